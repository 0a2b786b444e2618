// Every member of the relation, association, role and use-case drivers, as the tool receives it.
#pragma once

#include "tests/vemo/driver_table.h"
#include "vemo/vemo_relation.h"

namespace vemotest {

// Builds the list of expected calls for the relation, association, role and use-case drivers. Each
// CASE row pairs a driver call with its member number, the kind of invocation, the arguments in
// text form and the result type. The SHARED lines then take the same drivers once more, with a
// mask for the members that other elements have too. Argument text follows the call from left to
// right: AddScenarioDiagram(S1, 2) gives "s:n1 i:2", and TRUE gives "b:-1", since automation's
// true is -1. The list is returned by value, so each caller owns a fresh copy.
inline std::vector<Case> RelationCases()
{
    // A member number has meaning only together with its class: 412 is the supplier name on
    // IVemoRole but the abstract flag on IVemoUseCase, and 817 is a cardinality on
    // IVemoHasRelationship but a flag on IVemoInheritRelation. A getter and its setter share one
    // number and differ in GET against PUT. The kind can't be read off the name: GetKeys is a GET,
    // while GetAssociations is a METHOD without arguments. SetLinkClass passes an object and so is
    // PUTREF, not PUT. Setters expect VT_EMPTY, as they give nothing back.
    std::vector<Case> cases = {
        CASE(IVemoHasRelationship, GetSupplierName(), 412, GET, "", VT_BSTR),
        CASE(IVemoHasRelationship, SetSupplierName(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoHasRelationship, GetClientCardinality(), 817, GET, "", VT_BSTR),
        CASE(IVemoHasRelationship, SetClientCardinality(S1), 817, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoHasRelationship, GetSupplierCardinality(), 818, GET, "", VT_BSTR),
        CASE(IVemoHasRelationship, SetSupplierCardinality(S1), 818, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoHasRelationship, GetStatic(), 819, GET, "", VT_BOOL),
        CASE(IVemoHasRelationship, SetStatic(TRUE), 819, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoHasRelationship, GetExportControl(), 820, GET, "", VT_DISPATCH),
        CASE(IVemoHasRelationship, GetContainment(), 821, GET, "", VT_DISPATCH),
        CASE(IVemoHasRelationship, GetSupplierItem(), 12601, METHOD, "", VT_DISPATCH),

        CASE(IVemoInheritRelation, GetSupplierName(), 412, GET, "", VT_BSTR),
        CASE(IVemoInheritRelation, SetSupplierName(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoInheritRelation, GetVirtual(), 817, GET, "", VT_BOOL),
        CASE(IVemoInheritRelation, SetVirtual(TRUE), 817, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoInheritRelation, GetFriendshipRequired(), 818, GET, "", VT_BOOL),
        CASE(IVemoInheritRelation, SetFriendshipRequired(TRUE), 818, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoInheritRelation, GetExportControl(), 819, GET, "", VT_DISPATCH),
        CASE(IVemoInheritRelation, GetSupplierItem(), 12601, METHOD, "", VT_DISPATCH),

        CASE(IVemoUsesRelation, GetSupplierName(), 412, GET, "", VT_BSTR),
        CASE(IVemoUsesRelation, SetSupplierName(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoUsesRelation, GetClientCardinality(), 817, GET, "", VT_BSTR),
        CASE(IVemoUsesRelation, SetClientCardinality(S1), 817, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoUsesRelation, GetSupplierCardinality(), 818, GET, "", VT_BSTR),
        CASE(IVemoUsesRelation, SetSupplierCardinality(S1), 818, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoUsesRelation, GetInvolvesFriendship(), 819, GET, "", VT_BOOL),
        CASE(IVemoUsesRelation, SetInvolvesFriendship(TRUE), 819, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoUsesRelation, GetExportControl(), 820, GET, "", VT_DISPATCH),
        CASE(IVemoUsesRelation, GetSupplierItem(), 12601, METHOD, "", VT_DISPATCH),

        CASE(IVemoAssociation, GetRole1(), 413, GET, "", VT_DISPATCH),
        CASE(IVemoAssociation, GetRole2(), 414, GET, "", VT_DISPATCH),
        CASE(IVemoAssociation, GetLinkClass(), 415, GET, "", VT_DISPATCH),
        CASE(IVemoAssociation, SetLinkClass(O1), 415, PUTREF, "o:arg", VT_EMPTY),
        CASE(IVemoAssociation, GetDerived(), 419, GET, "", VT_BOOL),
        CASE(IVemoAssociation, SetDerived(TRUE), 419, PUT, "b:-1", VT_EMPTY),

        CASE(IVemoRole, GetSupplierName(), 412, GET, "", VT_BSTR),
        CASE(IVemoRole, SetSupplierName(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoRole, GetAggregate(), 614, GET, "", VT_BOOL),
        CASE(IVemoRole, SetAggregate(TRUE), 614, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoRole, GetStatic(), 615, GET, "", VT_BOOL),
        CASE(IVemoRole, SetStatic(TRUE), 615, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoRole, GetNavigable(), 616, GET, "", VT_BOOL),
        CASE(IVemoRole, SetNavigable(TRUE), 616, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoRole, GetCardinality(), 617, GET, "", VT_BSTR),
        CASE(IVemoRole, SetCardinality(S1), 617, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoRole, GetExportControl(), 618, GET, "", VT_DISPATCH),
        CASE(IVemoRole, GetContainment(), 619, GET, "", VT_DISPATCH),
        CASE(IVemoRole, GetAssociation(), 620, GET, "", VT_DISPATCH),
        CASE(IVemoRole, GetOwnerClass(), 621, GET, "", VT_DISPATCH),
        CASE(IVemoRole, GetKeys(), 622, GET, "", VT_DISPATCH),
        CASE(IVemoRole, AddKey(S1, S2), 623, METHOD, "s:n1 s:n2", VT_DISPATCH),
        CASE(IVemoRole, DeleteKey(O1), 624, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoRole, GetClassName(), 625, METHOD, "", VT_BSTR),
        CASE(IVemoRole, GetOwnerItem(), 626, GET, "", VT_DISPATCH),
        CASE(IVemoRole, GetOwnerUseCase(), 627, GET, "", VT_DISPATCH),
        CASE(IVemoRole, OwnerIsClass(), 628, METHOD, "", VT_BOOL),
        CASE(IVemoRole, GetConstraints(), 629, GET, "", VT_BSTR),
        CASE(IVemoRole, SetConstraints(S1), 629, PUT, "s:n1", VT_EMPTY),

        CASE(IVemoUseCase, GetAbstract(), 412, GET, "", VT_BOOL),
        CASE(IVemoUseCase, SetAbstract(TRUE), 412, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoUseCase, GetClassDiagrams(), 414, GET, "", VT_DISPATCH),
        CASE(IVemoUseCase, GetScenarioDiagrams(), 415, GET, "", VT_DISPATCH),
        CASE(IVemoUseCase, AddClassDiagram(S1), 416, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoUseCase, AddScenarioDiagram(S1, 2), 419, METHOD, "s:n1 i:2", VT_DISPATCH),
        CASE(IVemoUseCase, GetStateMachine(), 420, GET, "", VT_DISPATCH),
        CASE(IVemoUseCase, AddInheritRelation(S1, S2), 421, METHOD, "s:n1 s:n2", VT_DISPATCH),
        CASE(IVemoUseCase, GetAssociations(), 426, METHOD, "", VT_DISPATCH),
        CASE(IVemoUseCase, GetRank(), 427, GET, "", VT_BSTR),
        CASE(IVemoUseCase, SetRank(S1), 427, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoUseCase, AddAssociation(S1, S2), 430, METHOD, "s:n1 s:n2", VT_DISPATCH),
        CASE(IVemoUseCase, GetSuperUseCases(), 432, METHOD, "", VT_DISPATCH),
        CASE(IVemoUseCase, GetInheritRelations(), 433, METHOD, "", VT_DISPATCH),
        CASE(IVemoUseCase, GetRoles(), 434, METHOD, "", VT_DISPATCH),
    };
    // The mask selects which shared members a driver is listed with. All six drivers here take the
    // whole set, writing the name included, so those members need no rows above. A driver that
    // lacks one of them, or must not write it, needs a narrower mask, as IVemoTransition has in
    // StateMachineCases.
    SHARED(IVemoHasRelationship, kAllShared);
    SHARED(IVemoInheritRelation, kAllShared);
    SHARED(IVemoUsesRelation, kAllShared);
    SHARED(IVemoAssociation, kAllShared);
    SHARED(IVemoRole, kAllShared);
    // A driver added to the table needs a SHARED line too; its CASE rows alone would leave out its
    // name, id and property sets.
    SHARED(IVemoUseCase, kAllShared);
    return cases;
}

} // namespace vemotest
