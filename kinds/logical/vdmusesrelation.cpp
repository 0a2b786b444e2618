/*
 * Presents a uses relation as a tree leaf and lists, compares and copies it by way of one field
 * table, kUsesFields. A field added to that table reaches the rows, the comparison and the merge
 * together, so the three cannot drift apart. The item and the supplier check come from the
 * templates shared with the other relations. CollectPrerequisites has to run before the relation
 * is created in the base, since the supplier must be there first.
 */
#include "kinds/logical/vdmusesrelation.h"

#include "core/vdmfields.h"
#include "core/vdmkinds.h"
#include "kinds/logical/vdmrelation.h"
#include "vemo/vemo_relation.h"

namespace {

// Between the name and the unique id in the rows, first in the comparison, after the unique id
// in the copy (the supplier by its name).
const VdmField<IVemoUsesRelation> kUsesFields[] = {
    TextField(IDS_PROP_SUPPLIER_NAME, &IVemoUsesRelation::GetSupplierName, &IVemoUsesRelation::SetSupplierName),
    TextField(IDS_PROP_CLIENT_CARDINALITY, &IVemoUsesRelation::GetClientCardinality,
              &IVemoUsesRelation::SetClientCardinality),
    TextField(IDS_PROP_SUPPLIER_CARDINALITY, &IVemoUsesRelation::GetSupplierCardinality,
              &IVemoUsesRelation::SetSupplierCardinality),
    EnumField(IDS_PROP_EXPORT_CONTROL, &IVemoUsesRelation::GetExportControl),
    FlagField(IDS_PROP_INVOLVES_FRIENDSHIP, &IVemoUsesRelation::GetInvolvesFriendship,
              &IVemoUsesRelation::SetInvolvesFriendship),
};

}  // namespace

VdmUsesRelation::VdmUsesRelation(LPDISPATCH relation) : VdmAutoWrapper(relation, KindUses) {}

VdmUsesRelation::~VdmUsesRelation() = default;

BOOL VdmUsesRelation::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return InsertRelationItem<IVemoUsesRelation>(*this, tree, parent, data);
}

BOOL VdmUsesRelation::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return GetFieldRows(*this, kUsesFields, rows, withToolProperties);
}

BOOL VdmUsesRelation::GetDocumentation(CString& text)
{
    // Documentation is not in the field table and is read straight from the driver.
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUsesRelation> uses(*this);
        text = uses->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmUsesRelation::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    // Both relations are read through the same field table that drives the merge, so what is
    // compared there is also what is copied.
    return AreFieldElementsIdentical(*this, *reference, kUsesFields, compareToolProperties);
}

// Everything compared is copied, the supplier by its name: the pair is taken as identical.
BOOL VdmUsesRelation::MergeFrom(VdmAutoWrapper* reference)
{
    return CopyFieldElement<VdmUsesRelation>(*this, *reference, kUsesFields);
}

BOOL VdmUsesRelation::CollectPrerequisites(VdmTreeItemList& missing)
{
    // The supplier of a uses relation is looked for as a class. The template reads its unique id
    // and gives the driver back before searching the base.
    return RequireSupplierInBase<IVemoUsesRelation>(*this, missing, KindClass);
}

BOOL VdmUsesRelation::OpenSpecification(BOOL doIt)
{
    // With doIt FALSE the answer is TRUE and nothing is opened.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUsesRelation> uses(*this);
        uses->OpenSpecification();
        return TRUE;
    });
}
