/*
 * Presents a use case as a tree item with a subtree, and compares, merges and extends it. One
 * table, kUseCaseChildren, serves two directions: InsertTreeItem reads the existing children
 * through it, and AddChild creates a new child from a reference child through it. A row without a
 * getter and inserter takes part in creation alone, because its kind comes out of the collection
 * read by the row before it. Merging covers the use case's own attributes; its relations are
 * compared but left alone, so a merge does not claim that the pair has become equal.
 */
#include "kinds/logical/vdmusecase.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmscenariodiagram.h"
#include "kinds/dynamic/vdmstatemachine.h"
#include "kinds/logical/vdmclassdiagram.h"
#include "kinds/logical/vdminheritrelation.h"
#include "vemo/vemo_relation.h"

namespace {

// A use case's children, in the order they are read: inherit relations (their suppliers are use
// cases), class and use-case diagrams, scenario diagrams, the state machine.
const VdmChildRow<IVemoUseCase> kUseCaseChildren[] = {
    {KindInherit, &IVemoUseCase::GetInheritRelations,
     [](CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH collection) {
         // A lambda is needed here because this inserter takes one more argument than the others:
         // the kind of the suppliers, which for a use case are use cases and not classes.
         return InsertChildren<VdmInheritRelation>(tree, parent, collection, static_cast<int>(KindUseCase));
     },
     [](IVemoUseCase& base, VdmAutoWrapper& reference) {
         // The reference relation is borrowed just to read the two names from which the tool makes
         // the new relation.
         VdmLent<IVemoInheritRelation> child(reference);
         // The new wrapper takes its supplier kind from the reference wrapper, so a relation
         // created here looks for its supplier among the same kind as the one it was made from.
         return WrapCreated<VdmInheritRelation>(base.AddInheritRelation(child->GetName(), child->GetSupplierName()),
                                                VdmKindCast<VdmInheritRelation>(reference).m_supplierKind);
     }},
    {KindClassDiagram, &IVemoUseCase::GetClassDiagrams, &InsertChildren<VdmClassDiagram>,
     &CreateClassDiagram<IVemoUseCase>},
    {KindUseCaseDiagram, nullptr, nullptr, &CreateClassDiagram<IVemoUseCase>},
    {KindSequenceDiagram, &IVemoUseCase::GetScenarioDiagrams, &InsertChildren<VdmScenarioDiagram>,
     &CreateScenarioDiagram<IVemoUseCase>},
    {KindCollaborationDiagram, nullptr, nullptr, &CreateScenarioDiagram<IVemoUseCase>},
    // Last the state machine, shown when it has states. The base's own is filled; a use case
    // cannot be given one.
    {KindStateDiagram, &IVemoUseCase::GetStateMachine, &InsertStateMachineItem,
     [](IVemoUseCase& base, VdmAutoWrapper&) { return WrapCreated<VdmStateMachine>(base.GetStateMachine()); }},
};

}  // namespace

VdmUseCase::VdmUseCase(LPDISPATCH useCase) : VdmAutoWrapper(useCase, KindUseCase) {}

VdmUseCase::~VdmUseCase() = default;

BOOL VdmUseCase::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        // Declared outside the block because the item outlives the borrowed driver. The driver is
        // given back at the end of the block, before the item is registered and the children are
        // read.
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoUseCase> useCase(*this);
            data->m_kind = m_kind;
            data->m_key = useCase->GetUniqueID();
            item = InsertElementItem(tree, parent, data, useCase->GetName());
        }
        // When registration fails the children are not read, and the item inserted above is left
        // in the tree by this method.
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        // The children go under the new item in the order of the table rows.
        return InsertChildrenOf(*this, kUseCaseChildren, tree, item);
    });
}

BOOL VdmUseCase::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUseCase> useCase(*this);
        AddRow(rows, IDS_PROP_NAME, useCase->GetName());
        AddRow(rows, IDS_PROP_RANK, useCase->GetRank());
        AddBoolRow(rows, IDS_PROP_ABSTRACT, useCase->GetAbstract());
        // Super use cases, roles and associations are listed as sets of items. Inherit relations
        // have no row here although IsIdentical compares them; they appear as child items instead.
        AppendItemSetRows(rows, IDS_PROP_SUPER_USE_CASE, useCase->GetSuperUseCases());
        AppendItemSetRows(rows, IDS_PROP_ROLE, useCase->GetRoles());
        AppendItemSetRows(rows, IDS_PROP_ASSOCIATION, useCase->GetAssociations());
        AddRow(rows, IDS_PROP_UNIQUE_ID, useCase->GetUniqueID());
        AppendStandardTail(*useCase, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmUseCase::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUseCase> useCase(*this);
        text = useCase->GetDocumentation();
        return TRUE;
    });
}

// Compares the plain attributes first, then four collections, then the standard tail, and stops at
// the first difference. The name is not tested in this body.
BOOL VdmUseCase::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUseCase> base(*this);
        VdmLent<IVemoUseCase> other(*reference);
        if (!(base->GetRank() == other->GetRank())) return FALSE;
        if (base->GetAbstract() != other->GetAbstract()) return FALSE;
        if (!AreItemCollectionsEqual(base->GetSuperUseCases(), other->GetSuperUseCases())) return FALSE;
        if (!AreItemCollectionsEqual(base->GetInheritRelations(), other->GetInheritRelations())) return FALSE;
        if (!AreItemCollectionsEqual(base->GetRoles(), other->GetRoles())) return FALSE;
        if (!AreItemCollectionsEqual(base->GetAssociations(), other->GetAssociations())) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// The super use cases, inherit relations, roles and associations are compared but not copied
// (they come with items and merges of their own): the pair is compared again afterwards.
BOOL VdmUseCase::MergeFrom(VdmAutoWrapper* reference)
{
    // The outcome of the guarded block is dropped on purpose of the return below: whether the copy
    // succeeds or fails, the caller gets the same answer.
    VdmGuarded([&]() {
        VdmLent<IVemoUseCase> base(*this);
        VdmLent<IVemoUseCase> other(VdmKindCast<VdmUseCase>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetRank(other->GetRank());
        base->SetAbstract(other->GetAbstract());
        CopyStandardTail(*base, *other);
    });
    // FALSE means "not known to be identical", not "failed". If, say, the rank was the sole
    // difference, the comparison made afterwards finds the pair equal.
    return FALSE;
}

BOOL VdmUseCase::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    // Use-case and collaboration diagrams have rows of their own in the table, so a reference
    // child of either kind finds a creator even though those rows read nothing.
    return AddChildOfKind(*this, kUseCaseChildren, created, referenceChild);
}

BOOL VdmUseCase::OpenSpecification(BOOL doIt)
{
    // With doIt FALSE this answers TRUE without borrowing the driver or opening a window.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUseCase> useCase(*this);
        useCase->OpenSpecification();
        return TRUE;
    });
}
