// Drivers of the component view (subsystems, modules and the visibility relations of modules)
// and of the deployment view (processors, devices and processes). Connections between nodes
// are no objects: a node lists the nodes connected to it, and one end connects the other.
#pragma once

#include "vemo/vemo_model.h"

// A subsystem, the model's root subsystem included, also as a controlled unit. Unlike a
// package's, its IsLoaded is a member of the driver.
class IVemoSubsystem : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoSubsystem)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(OBJ, GetModules, 412)                                      // IVemoItemCollection of modules
    VEMO_GET(OBJ, GetSubsystems, 413)                                   // ... of subsystems
    VEMO_GET(OBJ, GetParentSubsystem, 414)                              // IVemoSubsystem; none for the outermost
    VEMO_GET(OBJ, GetModuleDiagrams, 415)                               // ... of module diagrams
    VEMO_METHOD(OBJ, AddModule, 416, (LPCTSTR name), VTS_BSTR, name)    // IVemoModule
    VEMO_METHOD(OBJ, AddModuleDiagram, 418, (LPCTSTR name), VTS_BSTR, name) // IVemoModuleDiagram
    VEMO_METHOD(OBJ, AddSubsystem, 419, (LPCTSTR name), VTS_BSTR, name) // IVemoSubsystem
    VEMO_METHOD0(OBJ, GetAllSubsystems, 424)                            // ... of subsystems
    VEMO_METHOD0(OBJ, GetAssignedClasses, 426)                          // ... of classes
    VEMO_METHOD0(OBJ, GetVisibleSubsystems, 427)                        // ... of subsystems
    VEMO_METHOD0(BOOL, Query429, 429)
    VEMO_CONTROLLED_UNIT_MEMBERS
    VEMO_METHOD0(BOOL, IsLoaded, 12435)
};

// A module of a subsystem.
class IVemoModule : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoModule)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetPath, 412)
    VEMO_PUT(STR, SetPath, 412)
    VEMO_GET(OBJ, GetParentSubsystem, 413)                              // IVemoSubsystem
    VEMO_GET(STR, GetDeclarations, 416)
    VEMO_PUT(STR, SetDeclarations, 416)
    VEMO_METHOD0(OBJ, GetAssignedClasses, 418)                          // IVemoItemCollection of classes
    VEMO_METHOD(OBJ, AddVisibilityToModule, 419, (LPDISPATCH supplier), VTS_DISPATCH,
                supplier)                                               // IVemoModuleVisibilityRelationship
    VEMO_METHOD(OBJ, GetVisibilityRelationsTo, 423, (LPDISPATCH subsystem), VTS_DISPATCH,
                subsystem)                                              // ... of visibility relationships
    VEMO_METHOD(OBJ, AddVisibilityToSubsystem, 428, (LPDISPATCH supplier), VTS_DISPATCH,
                supplier)                                               // IVemoModuleVisibilityRelationship
    VEMO_GET(STR, GetAssignedLanguage, 12566)
    VEMO_PUT(STR, SetAssignedLanguage, 12566)
};

// A module's visibility of a module or of a subsystem.
class IVemoModuleVisibilityRelationship : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoModuleVisibilityRelationship)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetSupplierName, 412)
    VEMO_PUT(STR, SetSupplierName, 412)
    VEMO_GET(OBJ, GetSupplierModule, 615)                               // IVemoModule
    VEMO_GET(OBJ, GetSupplierSubsystem, 618)                            // IVemoSubsystem
};

// A processor of the model.
class IVemoProcessor : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoProcessor)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(OBJ, GetProcesses, 412)                                    // IVemoItemCollection of processes
    VEMO_GET(STR, GetCharacteristics, 413)
    VEMO_PUT(STR, SetCharacteristics, 413)
    VEMO_GET(OBJ, GetScheduling, 414)                                   // IVemoEnumValue
    VEMO_METHOD0(OBJ, GetConnectedDevices, 415)                         // ... of devices
    VEMO_METHOD0(OBJ, GetConnectedProcessors, 416)                      // ... of processors
    VEMO_METHOD(OBJ, AddProcess, 417, (LPCTSTR name), VTS_BSTR, name)   // IVemoProcess
    VEMO_METHOD(BOOL, AddProcessorConnection, 419, (LPDISPATCH processor), VTS_DISPATCH, processor)
    VEMO_METHOD(BOOL, AddDeviceConnection, 421, (LPDISPATCH device), VTS_DISPATCH, device)
};

// A device of the model. A processor-device connection is made from the processor.
class IVemoDevice : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoDevice)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetCharacteristics, 412)
    VEMO_PUT(STR, SetCharacteristics, 412)
    VEMO_METHOD0(OBJ, GetConnectedDevices, 414)                         // IVemoItemCollection of devices
    VEMO_METHOD(BOOL, AddDeviceConnection, 417, (LPDISPATCH device), VTS_DISPATCH, device)
};

// A process of a processor.
class IVemoProcess : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoProcess)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(OBJ, GetMyProcessor, 412)                                  // IVemoProcessor
    VEMO_GET(STR, GetPriority, 413)
    VEMO_PUT(STR, SetPriority, 413)
};
