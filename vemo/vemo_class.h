// Drivers of a class of the logical view and its members: attributes, operations and their
// parameters, and the class parameters of a parameterised class.
#pragma once

#include "vemo/vemo_driver.h"

// A class; also the owner on which a merge re-creates an association.
class IVemoClass : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoClass)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(BOOL, GetAbstract, 412)
    VEMO_PUT(BOOL, SetAbstract, 412)
    VEMO_GET(STR, GetCardinality, 413)
    VEMO_PUT(STR, SetCardinality, 413)
    VEMO_GET(BOOL, GetPersistence, 414)
    VEMO_PUT(BOOL, SetPersistence, 414)
    VEMO_GET(OBJ, GetAttributes, 416)                                   // IVemoItemCollection of attributes
    VEMO_GET(OBJ, GetOperations, 417)                                   // ... of operations
    VEMO_GET(OBJ, GetExportControl, 418)                                // IVemoEnumValue
    VEMO_GET(OBJ, GetClassKind, 419)                                    // IVemoEnumValue
    VEMO_GET(OBJ, GetConcurrency, 420)                                  // IVemoEnumValue
    VEMO_GET(BOOL, GetFundamentalType, 421)
    VEMO_PUT(BOOL, SetFundamentalType, 421)
    VEMO_METHOD0(OBJ, GetHasRelationships, 422)                         // ... of has relationships
    VEMO_METHOD0(OBJ, GetInheritRelations, 423)                         // ... of inherit relations
    VEMO_METHOD0(OBJ, GetAssociations, 425)                             // ... of associations
    VEMO_METHOD0(OBJ, GetUsesRelations, 426)                            // ... of uses relations
    VEMO_METHOD(OBJ, AddOperation, 427, (LPCTSTR name, LPCTSTR returnType), VTS_BSTR VTS_BSTR, name,
                returnType)                                             // IVemoOperation
    VEMO_METHOD(OBJ, AddAttribute, 428, (LPCTSTR name, LPCTSTR type, LPCTSTR initValue),
                VTS_BSTR VTS_BSTR VTS_BSTR, name, type, initValue)      // IVemoAttribute
    VEMO_METHOD(OBJ, AddAssociation, 429, (LPCTSTR roleName, LPCTSTR supplierName), VTS_BSTR VTS_BSTR,
                roleName, supplierName)                                 // IVemoAssociation
    // Which of the two texts is the name is the tool's; callers pass the supplier name in both.
    VEMO_METHOD(OBJ, AddHasRelationship, 430, (LPCTSTR text1, LPCTSTR text2), VTS_BSTR VTS_BSTR, text1,
                text2)                                                  // IVemoHasRelationship
    VEMO_METHOD(OBJ, AddUsesRelation, 431, (LPCTSTR text1, LPCTSTR text2), VTS_BSTR VTS_BSTR, text1,
                text2)                                                  // IVemoUsesRelation
    VEMO_METHOD(OBJ, AddInheritRelation, 437, (LPCTSTR name, LPCTSTR supplierName), VTS_BSTR VTS_BSTR, name,
                supplierName)                                           // IVemoInheritRelation
    VEMO_METHOD0(BOOL, IsLinkClass, 439)
    VEMO_METHOD0(OBJ, GetNestedClasses, 446)                            // ... of classes
    VEMO_METHOD(OBJ, AddNestedClass, 447, (LPCTSTR name), VTS_BSTR, name) // IVemoClass
    VEMO_GET(STR, GetSpace, 449)
    VEMO_PUT(STR, SetSpace, 449)
    VEMO_GET(OBJ, GetStateMachine, 463)                                 // IVemoStateMachine, or none
    VEMO_METHOD0(OBJ, GetAssignedModules, 12491)                        // ... (IVemoModuleCollection) of modules
    VEMO_METHOD(VOID, AddAssignedModule, 12522, (LPDISPATCH module), VTS_DISPATCH, module)
    VEMO_METHOD(VOID, RemoveAssignedModule, 12526, (LPDISPATCH module), VTS_DISPATCH, module)
    VEMO_METHOD0(VOID, CreateStateMachine, 12598)
    VEMO_GET(OBJ, GetClassParameters, 12666)                            // ... of parameters
    // position: 1-based place among the class parameters.
    VEMO_METHOD(OBJ, AddClassParameter, 12667, (LPCTSTR name, LPCTSTR type, LPCTSTR initValue, short position),
                VTS_BSTR VTS_BSTR VTS_BSTR VTS_I2, name, type, initValue, position) // IVemoParameter
};

// An attribute of a class; the keys of a role are attributes too.
class IVemoAttribute : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoAttribute)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetInitValue, 412)
    VEMO_PUT(STR, SetInitValue, 412)
    VEMO_GET(STR, GetType, 413)
    VEMO_PUT(STR, SetType, 413)
    VEMO_GET(BOOL, GetStatic, 414)
    VEMO_PUT(BOOL, SetStatic, 414)
    VEMO_GET(OBJ, GetExportControl, 415)                                // IVemoEnumValue
    VEMO_GET(OBJ, GetContainment, 416)                                  // IVemoEnumValue
    VEMO_GET(BOOL, GetDerived, 417)
    VEMO_PUT(BOOL, SetDerived, 417)
};

// An operation of a class.
class IVemoOperation : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoOperation)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetReturnType, 412)
    VEMO_PUT(STR, SetReturnType, 412)
    VEMO_GET(OBJ, GetParameters, 413)                                   // IVemoItemCollection of parameters
    VEMO_GET(OBJ, GetExportControl, 414)                                // IVemoEnumValue
    VEMO_GET(OBJ, GetConcurrency, 415)                                  // IVemoEnumValue
    // position: 1-based place among the operation's parameters.
    VEMO_METHOD(OBJ, AddParameter, 416, (LPCTSTR name, LPCTSTR type, LPCTSTR initValue, short position),
                VTS_BSTR VTS_BSTR VTS_BSTR VTS_I2, name, type, initValue, position) // IVemoParameter
    VEMO_GET(STR, GetPreconditions, 418)
    VEMO_PUT(STR, SetPreconditions, 418)
    VEMO_GET(STR, GetSemantics, 419)
    VEMO_PUT(STR, SetSemantics, 419)
    VEMO_GET(STR, GetPostconditions, 420)
    VEMO_PUT(STR, SetPostconditions, 420)
    VEMO_GET(STR, GetProtocol, 421)
    VEMO_PUT(STR, SetProtocol, 421)
    VEMO_GET(STR, GetQualifications, 422)
    VEMO_PUT(STR, SetQualifications, 422)
    VEMO_GET(STR, GetExceptions, 423)
    VEMO_PUT(STR, SetExceptions, 423)
    VEMO_GET(STR, GetSize, 424)
    VEMO_PUT(STR, SetSize, 424)
    VEMO_GET(STR, GetTime, 425)
    VEMO_PUT(STR, SetTime, 425)
};

// A parameter of an operation, or a class parameter of a parameterised class. Its documentation
// and specification dialog are never used.
class IVemoParameter : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoParameter)
    VEMO_NAME_ID_MEMBERS
    VEMO_PROPERTY_SET_MEMBERS
    VEMO_STEREOTYPE_DOCUMENT_MEMBERS
    VEMO_GET(BOOL, GetConst, 412)
    VEMO_PUT(BOOL, SetConst, 412)
    VEMO_GET(STR, GetType, 413)
    VEMO_PUT(STR, SetType, 413)
    VEMO_GET(STR, GetInitValue, 414)
    VEMO_PUT(STR, SetInitValue, 414)
};
