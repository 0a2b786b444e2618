/*
 * Lets an inherit relation take part in the tree, the comparison and the merge, with
 * kInheritFields as the one list behind its rows, comparison and copy. Unlike a has relationship,
 * it is told at construction which kind of element its supplier is, and keeps that until the
 * prerequisites are collected before a merge.
 */
#include "kinds/logical/vdminheritrelation.h"

#include "core/vdmfields.h"
#include "core/vdmkinds.h"
#include "kinds/logical/vdmrelation.h"
#include "vemo/vemo_relation.h"

namespace {

// Between the name and the unique id in the rows, first in the comparison, after the unique id
// in the copy (the supplier by its name).
const VdmField<IVemoInheritRelation> kInheritFields[] = {
    TextField(IDS_PROP_SUPPLIER_NAME, &IVemoInheritRelation::GetSupplierName, &IVemoInheritRelation::SetSupplierName),
    FlagField(IDS_PROP_VIRTUAL, &IVemoInheritRelation::GetVirtual, &IVemoInheritRelation::SetVirtual),
    FlagField(IDS_PROP_FRIENDSHIP_REQUIRED, &IVemoInheritRelation::GetFriendshipRequired,
              &IVemoInheritRelation::SetFriendshipRequired),
    EnumField(IDS_PROP_EXPORT_CONTROL, &IVemoInheritRelation::GetExportControl),
};

}  // namespace

// The kind is stored unchecked and is not read from the relation itself, so whoever creates the
// wrapper must know whether the supplier is, for example, a KindClass element.
VdmInheritRelation::VdmInheritRelation(LPDISPATCH relation, int supplierKind)
    : VdmAutoWrapper(relation, KindInherit), m_supplierKind(supplierKind)
{
}

VdmInheritRelation::~VdmInheritRelation() = default;

BOOL VdmInheritRelation::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return InsertRelationItem<IVemoInheritRelation>(*this, tree, parent, data);
}

BOOL VdmInheritRelation::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return GetFieldRows(*this, kInheritFields, rows, withToolProperties);
}

BOOL VdmInheritRelation::GetDocumentation(CString& text)
{
    // Read apart from the field table, which has no entry for the documentation.
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoInheritRelation> inherit(*this);
        text = inherit->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmInheritRelation::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return AreFieldElementsIdentical(*this, *reference, kInheritFields, compareToolProperties);
}

// Everything compared is copied, the supplier by its name: the pair is taken as identical.
BOOL VdmInheritRelation::MergeFrom(VdmAutoWrapper* reference)
{
    return CopyFieldElement<VdmInheritRelation>(*this, *reference, kInheritFields);
}

BOOL VdmInheritRelation::CollectPrerequisites(VdmTreeItemList& missing)
{
    // The supplier is asked for under the kind given at construction: a wrong kind there would
    // make this look for the wrong sort of element.
    return RequireSupplierInBase<IVemoInheritRelation>(*this, missing, m_supplierKind);
}

BOOL VdmInheritRelation::OpenSpecification(BOOL doIt)
{
    // A call with doIt FALSE only reports that a specification can be opened; nothing is opened.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoInheritRelation> inherit(*this);
        inherit->OpenSpecification();
        return TRUE;
    });
}
