/*
 * Lets a has relationship take part in the tree, the comparison and the merge. One field table
 * drives its rows, its comparison and its copy, so a property entered there reaches all three. The
 * tree item and the supplier check go through templates shared with the inherit relation, while
 * the documentation and the specification are taken straight from the tool object.
 */
#include "kinds/logical/vdmhasrelationship.h"

#include "core/vdmfields.h"
#include "core/vdmkinds.h"
#include "kinds/logical/vdmrelation.h"
#include "vemo/vemo_relation.h"

namespace {

// Between the name and the unique id in the rows, first in the comparison, after the unique id
// in the copy (the supplier by its name).
const VdmField<IVemoHasRelationship> kHasFields[] = {
    TextField(IDS_PROP_SUPPLIER_NAME, &IVemoHasRelationship::GetSupplierName, &IVemoHasRelationship::SetSupplierName),
    TextField(IDS_PROP_CLIENT_CARDINALITY, &IVemoHasRelationship::GetClientCardinality,
              &IVemoHasRelationship::SetClientCardinality),
    TextField(IDS_PROP_SUPPLIER_CARDINALITY, &IVemoHasRelationship::GetSupplierCardinality,
              &IVemoHasRelationship::SetSupplierCardinality),
    FlagField(IDS_PROP_STATIC, &IVemoHasRelationship::GetStatic, &IVemoHasRelationship::SetStatic),
    EnumField(IDS_PROP_EXPORT_CONTROL, &IVemoHasRelationship::GetExportControl),
    EnumField(IDS_PROP_CONTAINMENT, &IVemoHasRelationship::GetContainment),
};

}  // namespace

VdmHasRelationship::VdmHasRelationship(LPDISPATCH relation) : VdmAutoWrapper(relation, KindHas) {}

VdmHasRelationship::~VdmHasRelationship() = default;

BOOL VdmHasRelationship::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return InsertRelationItem<IVemoHasRelationship>(*this, tree, parent, data);
}

BOOL VdmHasRelationship::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return GetFieldRows(*this, kHasFields, rows, withToolProperties);
}

BOOL VdmHasRelationship::GetDocumentation(CString& text)
{
    // The documentation is not a field of kHasFields, so it is read on its own here.
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoHasRelationship> has(*this);
        text = has->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmHasRelationship::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return AreFieldElementsIdentical(*this, *reference, kHasFields, compareToolProperties);
}

// Everything compared is copied, the supplier by its name: the pair is taken as identical.
BOOL VdmHasRelationship::MergeFrom(VdmAutoWrapper* reference)
{
    return CopyFieldElement<VdmHasRelationship>(*this, *reference, kHasFields);
}

BOOL VdmHasRelationship::CollectPrerequisites(VdmTreeItemList& missing)
{
    // The merge sets the supplier by its name, so the supplier has to be in the base first. It is
    // always asked for as KindClass.
    return RequireSupplierInBase<IVemoHasRelationship>(*this, missing, KindClass);
}

BOOL VdmHasRelationship::OpenSpecification(BOOL doIt)
{
    // With doIt FALSE the answer is TRUE and the tool object is not touched, so a caller can ask
    // without opening anything.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoHasRelationship> has(*this);
        has->OpenSpecification();
        return TRUE;
    });
}
