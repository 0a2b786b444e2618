#include "kinds/logical/vdmhasrelationship.h"

#include "core/vdmkinds.h"
#include "kinds/logical/vdmrelation.h"
#include "vemo/vemo_relation.h"

VdmHasRelationship::VdmHasRelationship(LPDISPATCH relation) : VdmAutoWrapper(relation, KindHas) {}

VdmHasRelationship::~VdmHasRelationship() = default;

BOOL VdmHasRelationship::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return InsertRelationItem<IVemoHasRelationship>(*this, tree, parent, data);
}

BOOL VdmHasRelationship::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoHasRelationship> has(*this);
        AddRow(rows, IDS_PROP_NAME, has->GetName());
        AddRow(rows, IDS_PROP_SUPPLIER_NAME, has->GetSupplierName());
        AddRow(rows, IDS_PROP_CLIENT_CARDINALITY, has->GetClientCardinality());
        AddRow(rows, IDS_PROP_SUPPLIER_CARDINALITY, has->GetSupplierCardinality());
        AddBoolRow(rows, IDS_PROP_STATIC, has->GetStatic());
        AddEnumRow(rows, IDS_PROP_EXPORT_CONTROL, has->GetExportControl());
        AddEnumRow(rows, IDS_PROP_CONTAINMENT, has->GetContainment());
        AddRow(rows, IDS_PROP_UNIQUE_ID, has->GetUniqueID());
        AppendStandardTail(*has, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmHasRelationship::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoHasRelationship> has(*this);
        text = has->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmHasRelationship::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoHasRelationship> base(*this);
        VdmLent<IVemoHasRelationship> other(*reference);
        if (!(base->GetSupplierName() == other->GetSupplierName())) return FALSE;
        if (!(base->GetClientCardinality() == other->GetClientCardinality())) return FALSE;
        if (!(base->GetSupplierCardinality() == other->GetSupplierCardinality())) return FALSE;
        if (base->GetStatic() != other->GetStatic()) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoHasRelationship::GetExportControl)) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoHasRelationship::GetContainment)) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// Everything compared is copied, the supplier by its name: the pair is taken as identical.
BOOL VdmHasRelationship::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoHasRelationship> base(*this);
        VdmLent<IVemoHasRelationship> other(VdmKindCast<VdmHasRelationship>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetSupplierName(other->GetSupplierName());
        base->SetClientCardinality(other->GetClientCardinality());
        base->SetSupplierCardinality(other->GetSupplierCardinality());
        base->SetStatic(other->GetStatic());
        CopyEnumValue(*base, *other, &IVemoHasRelationship::GetExportControl);
        CopyEnumValue(*base, *other, &IVemoHasRelationship::GetContainment);
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
        return TRUE;
    });
}

BOOL VdmHasRelationship::CollectPrerequisites(VdmTreeItemList& missing)
{
    return RequireSupplierInBase<IVemoHasRelationship>(*this, missing, KindClass);
}

BOOL VdmHasRelationship::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoHasRelationship> has(*this);
        has->OpenSpecification();
        return TRUE;
    });
}
