#include "kinds/logical/vdminheritrelation.h"

#include "core/vdmkinds.h"
#include "kinds/logical/vdmrelation.h"
#include "vemo/vemo_relation.h"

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
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoInheritRelation> inherit(*this);
        AddRow(rows, IDS_PROP_NAME, inherit->GetName());
        AddRow(rows, IDS_PROP_SUPPLIER_NAME, inherit->GetSupplierName());
        AddBoolRow(rows, IDS_PROP_VIRTUAL, inherit->GetVirtual());
        AddBoolRow(rows, IDS_PROP_FRIENDSHIP_REQUIRED, inherit->GetFriendshipRequired());
        AddEnumRow(rows, IDS_PROP_EXPORT_CONTROL, inherit->GetExportControl());
        AddRow(rows, IDS_PROP_UNIQUE_ID, inherit->GetUniqueID());
        AppendStandardTail(*inherit, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmInheritRelation::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoInheritRelation> inherit(*this);
        text = inherit->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmInheritRelation::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoInheritRelation> base(*this);
        VdmLent<IVemoInheritRelation> other(*reference);
        if (!(base->GetSupplierName() == other->GetSupplierName())) return FALSE;
        if (base->GetVirtual() != other->GetVirtual()) return FALSE;
        if (base->GetFriendshipRequired() != other->GetFriendshipRequired()) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoInheritRelation::GetExportControl)) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// Everything compared is copied, the supplier by its name: the pair is taken as identical.
BOOL VdmInheritRelation::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoInheritRelation> base(*this);
        VdmLent<IVemoInheritRelation> other(VdmKindCast<VdmInheritRelation>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetSupplierName(other->GetSupplierName());
        base->SetVirtual(other->GetVirtual());
        base->SetFriendshipRequired(other->GetFriendshipRequired());
        CopyEnumValue(*base, *other, &IVemoInheritRelation::GetExportControl);
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
        return TRUE;
    });
}

BOOL VdmInheritRelation::CollectPrerequisites(VdmTreeItemList& missing)
{
    return RequireSupplierInBase<IVemoInheritRelation>(*this, missing, m_supplierKind);
}

BOOL VdmInheritRelation::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoInheritRelation> inherit(*this);
        inherit->OpenSpecification();
        return TRUE;
    });
}
