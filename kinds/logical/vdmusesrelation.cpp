#include "kinds/logical/vdmusesrelation.h"

#include "core/vdmkinds.h"
#include "kinds/logical/vdmrelation.h"
#include "vemo/vemo_relation.h"

VdmUsesRelation::VdmUsesRelation(LPDISPATCH relation) : VdmAutoWrapper(relation, KindUses) {}

VdmUsesRelation::~VdmUsesRelation() = default;

BOOL VdmUsesRelation::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return InsertRelationItem<IVemoUsesRelation>(*this, tree, parent, data);
}

BOOL VdmUsesRelation::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUsesRelation> uses(*this);
        AddRow(rows, IDS_PROP_NAME, uses->GetName());
        AddRow(rows, IDS_PROP_SUPPLIER_NAME, uses->GetSupplierName());
        AddRow(rows, IDS_PROP_CLIENT_CARDINALITY, uses->GetClientCardinality());
        AddRow(rows, IDS_PROP_SUPPLIER_CARDINALITY, uses->GetSupplierCardinality());
        AddEnumRow(rows, IDS_PROP_EXPORT_CONTROL, uses->GetExportControl());
        AddBoolRow(rows, IDS_PROP_INVOLVES_FRIENDSHIP, uses->GetInvolvesFriendship());
        AddRow(rows, IDS_PROP_UNIQUE_ID, uses->GetUniqueID());
        AppendStandardTail(*uses, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmUsesRelation::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUsesRelation> uses(*this);
        text = uses->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmUsesRelation::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUsesRelation> base(*this);
        VdmLent<IVemoUsesRelation> other(*reference);
        if (!(base->GetSupplierName() == other->GetSupplierName())) return FALSE;
        if (!(base->GetClientCardinality() == other->GetClientCardinality())) return FALSE;
        if (!(base->GetSupplierCardinality() == other->GetSupplierCardinality())) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoUsesRelation::GetExportControl)) return FALSE;
        if (base->GetInvolvesFriendship() != other->GetInvolvesFriendship()) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// Everything compared is copied, the supplier by its name: the pair is taken as identical.
BOOL VdmUsesRelation::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUsesRelation> base(*this);
        VdmLent<IVemoUsesRelation> other(VdmKindCast<VdmUsesRelation>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetSupplierName(other->GetSupplierName());
        base->SetClientCardinality(other->GetClientCardinality());
        base->SetSupplierCardinality(other->GetSupplierCardinality());
        CopyEnumValue(*base, *other, &IVemoUsesRelation::GetExportControl);
        base->SetInvolvesFriendship(other->GetInvolvesFriendship());
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
        return TRUE;
    });
}

BOOL VdmUsesRelation::CollectPrerequisites(VdmTreeItemList& missing)
{
    return RequireSupplierInBase<IVemoUsesRelation>(*this, missing, KindClass);
}

BOOL VdmUsesRelation::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUsesRelation> uses(*this);
        uses->OpenSpecification();
        return TRUE;
    });
}
