// Drivers of the tool's application object, models, packages, elements of any kind and the
// small objects every element kind uses: collections, property sets, properties, enumerated
// values and external documents.
#pragma once

#include "vemo/vemo_driver.h"

// One tool instance; made by CreateDispatch("Vemo.Application") or from the object the tool
// passes when it starts Parvex. Not an element: none of the shared members.
class IVemoApplication : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoApplication)
    VEMO_GET(OBJ, GetActiveModel, 209)                                  // IVemoModel
    VEMO_METHOD(OBJ, LoadModel, 210, (LPCTSTR path), VTS_BSTR, path)    // IVemoModel, or none
    VEMO_METHOD0(OBJ, CreateNewModel, 211)                              // IVemoModel
    VEMO_METHOD0(VOID, QuitTool, 212)
    VEMO_METHOD(VOID, SaveModel, 214, (BOOL flag), VTS_BOOL, flag)
    VEMO_METHOD(VOID, SaveModelAs, 215, (LPCTSTR path, BOOL flag), VTS_BSTR VTS_BOOL, path, flag)
};

// A whole model. Its file name is no member: VemoGetModelFileName below.
class IVemoModel : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoModel)
    VEMO_NAME_ID_MEMBERS
    VEMO_PROPERTY_SET_MEMBERS
    VEMO_STEREOTYPE_DOCUMENT_MEMBERS
    VEMO_OPENSPECIFICATION
    VEMO_METHOD0(OBJ, ListAll412, 412)                                  // IVemoItemCollection
    VEMO_GET(OBJ, GetSecondRootCategory, 417)                           // IVemoCategory
    VEMO_GET(OBJ, GetRootSubsystem, 418)                                // IVemoSubsystem
    VEMO_GET(OBJ, GetDeploymentDiagram, 420)                            // IVemoDeploymentDiagram
    VEMO_GET(OBJ, GetRootCategory, 422)                                 // IVemoCategory
    VEMO_METHOD(OBJ, AddProcessor, 424, (LPCTSTR name), VTS_BSTR, name) // IVemoProcessor
    VEMO_METHOD(OBJ, AddDevice, 426, (LPCTSTR name), VTS_BSTR, name)    // IVemoDevice
    VEMO_METHOD0(OBJ, ListAll432, 432)                                  // IVemoItemCollection
    VEMO_METHOD0(OBJ, ListAll433, 433)                                  // IVemoItemCollection
    VEMO_METHOD0(OBJ, ListAll434, 434)                                  // IVemoItemCollection
    VEMO_METHOD0(OBJ, ListAll435, 435)                                  // IVemoItemCollection
    VEMO_METHOD0(OBJ, GetAllProcessors, 436)                            // IVemoItemCollection of processors
    VEMO_METHOD0(OBJ, GetAllDevices, 437)                               // IVemoItemCollection of devices
    VEMO_METHOD0(OBJ, ListAll439, 439)                                  // IVemoItemCollection
};

// What a package and a subsystem share as a controlled unit kept in a file of its own. Whether
// the unit's contents are loaded is asked differently by the two (see each class).
#define VEMO_CONTROLLED_UNIT_MEMBERS                                                              \
    VEMO_METHOD0(BOOL, IsRootPackage, 621)                                                        \
    VEMO_METHOD0(BOOL, IsControlled, 12433)                                                       \
    VEMO_METHOD(BOOL, MakeControlledUnit, 12434, (LPCTSTR path), VTS_BSTR, path) /* writes a new unit file */ \
    VEMO_METHOD0(BOOL, ReloadUnit, 12436)                                                         \
    VEMO_METHOD0(BOOL, IsModifiable, 12438)                                                       \
    VEMO_METHOD0(STR, GetFileName, 12441)                                                         \
    VEMO_METHOD0(BOOL, SaveUnit, 12442)                                                           \
    VEMO_METHOD(BOOL, SaveUnitAs, 12443, (LPCTSTR path), VTS_BSTR, path)

// The full path of the model's file; empty for a model never saved to a file.
inline CString VemoGetModelFileName(IVemoModel& model)
{
    CString path;
    model.InvokeWithoutArgs(VEMO_DISPID_GETMODELFILENAME, DISPATCH_METHOD, VT_BSTR, &path);
    return path;
}

// A package of the logical view, also as a controlled unit. Whether the unit is loaded is no
// member: VemoIsLoaded below.
class IVemoCategory : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoCategory)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(BOOL, GetGlobal, 412)
    VEMO_PUT(BOOL, SetGlobal, 412)
    VEMO_GET(OBJ, GetClasses, 413)                                      // IVemoItemCollection of classes
    VEMO_GET(OBJ, GetCategories, 414)                                   // ... of categories
    VEMO_GET(OBJ, GetClassDiagrams, 416)                                // ... of class diagrams
    VEMO_GET(OBJ, GetAssociations, 417)                                 // ... of associations
    VEMO_GET(OBJ, GetScenarioDiagrams, 418)                             // ... of scenario diagrams
    VEMO_METHOD(OBJ, AddClass, 421, (LPCTSTR name), VTS_BSTR, name)     // IVemoClass
    VEMO_METHOD(OBJ, AddClassDiagram, 422, (LPCTSTR name), VTS_BSTR, name) // IVemoClassDiagram
    VEMO_METHOD(OBJ, AddCategory, 423, (LPCTSTR name), VTS_BSTR, name)  // IVemoCategory
    VEMO_METHOD(OBJ, AddScenarioDiagram, 430, (LPCTSTR name, short diagramType), VTS_BSTR VTS_I2, name,
                diagramType)                                            // IVemoScenarioDiagram
    VEMO_GET(OBJ, GetUseCases, 446)                                     // IVemoItemCollection of use cases
    VEMO_METHOD(OBJ, AddUseCase, 448, (LPCTSTR name), VTS_BSTR, name)   // IVemoUseCase
    VEMO_CONTROLLED_UNIT_MEMBERS
};

// FALSE for a controlled unit whose contents are not loaded.
inline BOOL VemoIsLoaded(IVemoCategory& category)
{
    BOOL loaded = FALSE;
    category.InvokeWithoutArgs(VEMO_DISPID_ISLOADED, DISPATCH_METHOD, VT_BOOL, &loaded);
    return loaded;
}

// Any element held without its kind; only its name and unique id are read.
class IVemoItem : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoItem)
    VEMO_GETNAME
    VEMO_GETUNIQUEID
};

// Collections: a count and an accessor by index from 1 to the count. Each item carries one
// reference for the receiver.
class IVemoItemCollection : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoItemCollection)
    VEMO_GET(SHORT, GetCount, 202)
    VEMO_METHOD(OBJ, GetItem, 203, (short index), VTS_I2, index)
};

class IVemoModuleCollection : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoModuleCollection)
    VEMO_GET(SHORT, GetCount, 202)
    VEMO_METHOD(OBJ, GetItem, 203, (short index), VTS_I2, index)        // IVemoModule
};

// The names of an element's property sets.
class IVemoStringCollection : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoStringCollection)
    VEMO_GET(SHORT, GetCount, 50)
    VEMO_METHOD(STR, GetString, 51, (short index), VTS_I2, index)
};

// One named property set of an element.
class IVemoPropertyCollection : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoPropertyCollection)
    VEMO_GET(SHORT, GetCount, 202)
    VEMO_METHOD(OBJ, GetItem, 203, (short index), VTS_I2, index)        // IVemoProperty
};

// One named property of a property set.
class IVemoProperty : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoProperty)
    VEMO_GET(STR, GetName, 202)
    VEMO_GET(STR, GetValue, 203)
};

// The value of an enumerated element property.
class IVemoEnumValue : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoEnumValue)
    VEMO_GET(SHORT, GetValue, 202)
    VEMO_PUT(SHORT, SetValue, 202)
    VEMO_GET(STR, GetName, 203)
};

// One external document of an element: a file (its path) or a link (its text).
class IVemoExternalDocument : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoExternalDocument)
    VEMO_GET(STR, GetPath, 1)
    VEMO_GET(STR, GetLink, 2)
    VEMO_METHOD0(BOOL, IsLink, 4)
};
