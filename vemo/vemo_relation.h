// Drivers of the relations between classes (has, inherit and uses), associations with their
// two roles, and use cases.
#pragma once

#include "vemo/vemo_driver.h"

// A has relationship of a class.
class IVemoHasRelationship : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoHasRelationship)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetSupplierName, 412)
    VEMO_PUT(STR, SetSupplierName, 412)
    VEMO_GET(STR, GetClientCardinality, 817)
    VEMO_PUT(STR, SetClientCardinality, 817)
    VEMO_GET(STR, GetSupplierCardinality, 818)
    VEMO_PUT(STR, SetSupplierCardinality, 818)
    VEMO_GET(BOOL, GetStatic, 819)
    VEMO_PUT(BOOL, SetStatic, 819)
    VEMO_GET(OBJ, GetExportControl, 820)                                // IVemoEnumValue
    VEMO_GET(OBJ, GetContainment, 821)                                  // IVemoEnumValue
    VEMO_METHOD0(OBJ, GetSupplierItem, 12601)                           // IVemoItem
};

// An inherit relation of a class or a use case.
class IVemoInheritRelation : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoInheritRelation)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetSupplierName, 412)
    VEMO_PUT(STR, SetSupplierName, 412)
    VEMO_GET(BOOL, GetVirtual, 817)
    VEMO_PUT(BOOL, SetVirtual, 817)
    VEMO_GET(BOOL, GetFriendshipRequired, 818)
    VEMO_PUT(BOOL, SetFriendshipRequired, 818)
    VEMO_GET(OBJ, GetExportControl, 819)                                // IVemoEnumValue
    VEMO_METHOD0(OBJ, GetSupplierItem, 12601)                           // IVemoItem
};

// A uses relation of a class.
class IVemoUsesRelation : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoUsesRelation)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetSupplierName, 412)
    VEMO_PUT(STR, SetSupplierName, 412)
    VEMO_GET(STR, GetClientCardinality, 817)
    VEMO_PUT(STR, SetClientCardinality, 817)
    VEMO_GET(STR, GetSupplierCardinality, 818)
    VEMO_PUT(STR, SetSupplierCardinality, 818)
    VEMO_GET(BOOL, GetInvolvesFriendship, 819)
    VEMO_PUT(BOOL, SetInvolvesFriendship, 819)
    VEMO_GET(OBJ, GetExportControl, 820)                                // IVemoEnumValue
    VEMO_METHOD0(OBJ, GetSupplierItem, 12601)                           // IVemoItem
};

// An association of a package; its two roles are its children.
class IVemoAssociation : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoAssociation)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(OBJ, GetRole1, 413)                                        // IVemoRole
    VEMO_GET(OBJ, GetRole2, 414)                                        // IVemoRole
    VEMO_GET(OBJ, GetLinkClass, 415)                                    // IVemoItem, or none
    VEMO_PUT(OBJ, SetLinkClass, 415)                                    // put by reference
    VEMO_GET(BOOL, GetDerived, 419)
    VEMO_PUT(BOOL, SetDerived, 419)
};

// One end of an association.
class IVemoRole : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoRole)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetSupplierName, 412)
    VEMO_PUT(STR, SetSupplierName, 412)
    VEMO_GET(BOOL, GetAggregate, 614)
    VEMO_PUT(BOOL, SetAggregate, 614)
    VEMO_GET(BOOL, GetStatic, 615)
    VEMO_PUT(BOOL, SetStatic, 615)
    VEMO_GET(BOOL, GetNavigable, 616)
    VEMO_PUT(BOOL, SetNavigable, 616)
    VEMO_GET(STR, GetCardinality, 617)
    VEMO_PUT(STR, SetCardinality, 617)
    VEMO_GET(OBJ, GetExportControl, 618)                                // IVemoEnumValue
    VEMO_GET(OBJ, GetContainment, 619)                                  // IVemoEnumValue
    VEMO_GET(OBJ, GetAssociation, 620)                                  // IVemoItem
    VEMO_GET(OBJ, GetOwnerClass, 621)                                   // IVemoItem
    VEMO_GET(OBJ, GetKeys, 622)                                         // IVemoItemCollection of attributes
    VEMO_METHOD(OBJ, AddKey, 623, (LPCTSTR name, LPCTSTR type), VTS_BSTR VTS_BSTR, name, type) // IVemoAttribute
    VEMO_METHOD(BOOL, DeleteKey, 624, (LPDISPATCH key), VTS_DISPATCH, key)
    VEMO_METHOD0(STR, GetClassName, 625)
    VEMO_GET(OBJ, GetOwnerItem, 626)                                    // IVemoItem
    VEMO_GET(OBJ, GetOwnerUseCase, 627)                                 // IVemoItem
    VEMO_METHOD0(BOOL, OwnerIsClass, 628)                               // FALSE: a use case owns the role
    VEMO_GET(STR, GetConstraints, 629)
    VEMO_PUT(STR, SetConstraints, 629)
};

// A use case of a package; it also owns associations through its roles.
class IVemoUseCase : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoUseCase)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(BOOL, GetAbstract, 412)
    VEMO_PUT(BOOL, SetAbstract, 412)
    VEMO_GET(OBJ, GetClassDiagrams, 414)                                // IVemoItemCollection of class diagrams
    VEMO_GET(OBJ, GetScenarioDiagrams, 415)                             // ... of scenario diagrams
    VEMO_METHOD(OBJ, AddClassDiagram, 416, (LPCTSTR name), VTS_BSTR, name) // IVemoClassDiagram
    VEMO_METHOD(OBJ, AddScenarioDiagram, 419, (LPCTSTR name, short diagramType), VTS_BSTR VTS_I2, name,
                diagramType)                                            // IVemoScenarioDiagram
    VEMO_GET(OBJ, GetStateMachine, 420)                                 // IVemoStateMachine, or none
    VEMO_METHOD(OBJ, AddInheritRelation, 421, (LPCTSTR name, LPCTSTR supplierName), VTS_BSTR VTS_BSTR, name,
                supplierName)                                           // IVemoInheritRelation
    VEMO_METHOD0(OBJ, GetAssociations, 426)                             // ... of associations
    VEMO_GET(STR, GetRank, 427)
    VEMO_PUT(STR, SetRank, 427)
    VEMO_METHOD(OBJ, AddAssociation, 430, (LPCTSTR roleName, LPCTSTR supplierName), VTS_BSTR VTS_BSTR,
                roleName, supplierName)                                 // IVemoAssociation
    VEMO_METHOD0(OBJ, GetSuperUseCases, 432)                            // ... of use cases
    VEMO_METHOD0(OBJ, GetInheritRelations, 433)                         // ... of inherit relations
    VEMO_METHOD0(OBJ, GetRoles, 434)                                    // ... of roles
};
