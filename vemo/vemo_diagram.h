// Drivers of the tool's diagrams and of the views that place elements on them. A diagram has
// only the name, unique id and property-set members of an element; its 203 is a flag of another
// meaning, which is never used. In a view, 202 to 205 are its place and size on the diagram.
#pragma once

#include "vemo/vemo_driver.h"

// The notes of a diagram. noteType passes unchanged from the reference note.
#define VEMO_DIAGRAM_NOTE_MEMBERS                                                                 \
    VEMO_METHOD(OBJ, AddNoteView, 218, (LPCTSTR text, short noteType), VTS_BSTR VTS_I2, text, noteType) \
    VEMO_METHOD0(OBJ, GetNoteViews, 220) /* IVemoItemCollection of note views */

// The view of an element on this diagram (IVemoItemView); the element belongs to the same model.
#define VEMO_GETVIEWOF VEMO_METHOD(OBJ, GetViewOf, 207, (LPDISPATCH element), VTS_DISPATCH, element)

// Place and size of a view, copied as they are from a reference view to a base view.
#define VEMO_VIEW_GEOMETRY                                                                        \
    VEMO_GET(SHORT, GetPosition1, 202)                                                            \
    VEMO_PUT(SHORT, SetPosition1, 202)                                                            \
    VEMO_GET(SHORT, GetPosition2, 203)                                                            \
    VEMO_PUT(SHORT, SetPosition2, 203)                                                            \
    VEMO_GET(SHORT, GetExtent1, 204)                                                              \
    VEMO_PUT(SHORT, SetExtent1, 204)                                                              \
    VEMO_GET(SHORT, GetExtent2, 205)                                                              \
    VEMO_PUT(SHORT, SetExtent2, 205)

// A class diagram or a use-case diagram.
class IVemoClassDiagram : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoClassDiagram)
    VEMO_NAME_ID_MEMBERS
    VEMO_PROPERTY_SET_MEMBERS
    VEMO_GETVIEWOF                                                      // of a class, package or use case
    VEMO_DIAGRAM_NOTE_MEMBERS
    VEMO_METHOD(BOOL, AddClass, 412, (LPDISPATCH cls), VTS_DISPATCH, cls)
    VEMO_METHOD(BOOL, AddCategory, 413, (LPDISPATCH category), VTS_DISPATCH, category)
    VEMO_METHOD0(OBJ, GetClasses, 416)                                  // IVemoItemCollection of classes
    VEMO_METHOD0(OBJ, GetCategories, 417)                               // ... of packages
    VEMO_METHOD(BOOL, AddAssociation, 418, (LPDISPATCH association), VTS_DISPATCH, association)
    VEMO_METHOD(BOOL, RemoveClass, 419, (LPDISPATCH cls), VTS_DISPATCH, cls)
    VEMO_METHOD(BOOL, RemoveCategory, 420, (LPDISPATCH category), VTS_DISPATCH, category)
    VEMO_METHOD(BOOL, RemoveAssociation, 421, (LPDISPATCH association), VTS_DISPATCH, association)
    VEMO_METHOD0(OBJ, GetAssociations, 422)                             // ... of associations
    VEMO_METHOD(BOOL, AddUseCase, 423, (LPDISPATCH useCase), VTS_DISPATCH, useCase)
    VEMO_METHOD(BOOL, RemoveUseCase, 424, (LPDISPATCH useCase), VTS_DISPATCH, useCase)
    VEMO_METHOD0(OBJ, GetUseCases, 425)                                 // ... of use cases
    VEMO_METHOD0(BOOL, IsUseCaseDiagram, 426)
};

// A sequence or collaboration diagram.
class IVemoScenarioDiagram : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoScenarioDiagram)
    VEMO_NAME_ID_MEMBERS
    VEMO_PROPERTY_SET_MEMBERS
    VEMO_GETVIEWOF                                                      // of an object instance
    VEMO_DIAGRAM_NOTE_MEMBERS
    VEMO_METHOD0(OBJ, GetObjects, 411)                                  // IVemoItemCollection of object instances
    VEMO_METHOD0(OBJ, GetMessages, 413)                                 // ... of messages
    // position: 1-based place among the diagram's messages.
    VEMO_METHOD(OBJ, AddMessage, 416, (LPCTSTR name, LPDISPATCH sender, LPDISPATCH receiver, short position),
                VTS_BSTR VTS_DISPATCH VTS_DISPATCH VTS_I2, name, sender, receiver, position) // IVemoMessage
    VEMO_METHOD0(SHORT, GetDiagramType, 418)                            // 1 a sequence diagram
    VEMO_METHOD(OBJ, AddObjectView, 419, (LPDISPATCH object, BOOL isClass), VTS_DISPATCH VTS_BOOL, object,
                isClass)                                                // IVemoItemView
    VEMO_METHOD(OBJ, AddObject, 422, (LPCTSTR name, LPCTSTR className), VTS_BSTR VTS_BSTR, name,
                className)                                              // IVemoObjectInstance
};

// A module diagram of a subsystem.
class IVemoModuleDiagram : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoModuleDiagram)
    VEMO_NAME_ID_MEMBERS
    VEMO_PROPERTY_SET_MEMBERS
    VEMO_GETVIEWOF                                                      // of a module or subsystem
    VEMO_DIAGRAM_NOTE_MEMBERS
    VEMO_METHOD0(OBJ, GetModules, 418)                                  // IVemoItemCollection of modules
    VEMO_METHOD0(OBJ, GetSubsystems, 419)                               // ... of subsystems
    VEMO_GET(OBJ, GetModuleViews, 422)                                  // ... of IVemoModuleView
    VEMO_GET(OBJ, GetSubsystemViews, 423)                               // ... of IVemoSubsystemView
    VEMO_METHOD(OBJ, AddModule, 424, (LPDISPATCH module), VTS_DISPATCH, module) // IVemoItemView
    VEMO_METHOD(BOOL, RemoveModuleView, 425, (LPDISPATCH moduleView), VTS_DISPATCH, moduleView)
    VEMO_METHOD(OBJ, AddSubsystem, 426, (LPDISPATCH subsystem), VTS_DISPATCH, subsystem) // IVemoItemView
    VEMO_METHOD(BOOL, RemoveSubsystemView, 427, (LPDISPATCH subsystemView), VTS_DISPATCH, subsystemView)
};

// The model's deployment diagram.
class IVemoDeploymentDiagram : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoDeploymentDiagram)
    VEMO_NAME_ID_MEMBERS
    VEMO_GETPROPERTYSET
    VEMO_GETPROPERTYSETNAMES
    VEMO_GETVIEWOF                                                      // of a processor or device
    VEMO_DIAGRAM_NOTE_MEMBERS
    VEMO_METHOD0(OBJ, GetProcessors, 411)                               // IVemoItemCollection of processors
    VEMO_METHOD0(OBJ, GetDevices, 412)                                  // ... of devices
    // Callers pass the reference view's Position2 as first and its Position1 as second.
    VEMO_METHOD(OBJ, AddProcessorView, 413, (LPDISPATCH processor, short first, short second),
                VTS_DISPATCH VTS_I2 VTS_I2, processor, first, second) // IVemoItemView
    VEMO_METHOD(OBJ, AddDeviceView, 414, (LPDISPATCH device, short first, short second),
                VTS_DISPATCH VTS_I2 VTS_I2, device, first, second) // IVemoItemView
    VEMO_METHOD(BOOL, RemoveProcessor, 415, (LPDISPATCH processor), VTS_DISPATCH, processor)
    VEMO_METHOD(BOOL, RemoveDevice, 416, (LPDISPATCH device), VTS_DISPATCH, device)
};

// The state diagram of a state machine.
class IVemoStateDiagram : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoStateDiagram)
    VEMO_NAME_ID_MEMBERS
    VEMO_DIAGRAM_NOTE_MEMBERS
    VEMO_METHOD(OBJ, AddStateViewOf, 421, (LPDISPATCH state), VTS_DISPATCH, state) // IVemoStateView
    // view: what GetStateViewOf gave.
    VEMO_METHOD(BOOL, RemoveStateViewOf, 422, (LPDISPATCH view), VTS_DISPATCH, view)
    VEMO_METHOD(OBJ, GetStateViewOf, 426, (LPDISPATCH state), VTS_DISPATCH, state) // IVemoStateView
};

// The view of one element on a class, module, scenario or deployment diagram.
class IVemoItemView : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoItemView)
    VEMO_VIEW_GEOMETRY
};

// A free note on a diagram; its name is the note's text in the tree.
class IVemoNoteView : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoNoteView)
    VEMO_GETNAME
    VEMO_GETUNIQUEID
    VEMO_VIEW_GEOMETRY
    VEMO_GET(STR, GetText, 423)
    VEMO_PUT(STR, SetText, 423)
    VEMO_METHOD0(SHORT, GetNoteType, 424)
};

// The view of a state on a state diagram.
class IVemoStateView : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoStateView)
    VEMO_VIEW_GEOMETRY
};

// The views of modules and subsystems on a module diagram: only handed back to its remove members.
class IVemoModuleView : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoModuleView)
};

class IVemoSubsystemView : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoSubsystemView)
};
