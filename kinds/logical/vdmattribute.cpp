#include "kinds/logical/vdmattribute.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_class.h"

VdmAttribute::VdmAttribute(LPDISPATCH attribute) : VdmAutoWrapper(attribute, KindAttribute) {}

VdmAttribute::~VdmAttribute() = default;

// A leaf, not entered into the item map: reading it pumps no message.
BOOL VdmAttribute::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAttribute> attribute(*this);
        data->m_kind = m_kind;
        data->m_key = attribute->GetUniqueID();
        InsertElementItem(tree, parent, data, attribute->GetName());
        return TRUE;
    });
}

BOOL VdmAttribute::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAttribute> attribute(*this);
        AddRow(rows, IDS_PROP_NAME, attribute->GetName());
        AddRow(rows, IDS_PROP_INIT_VALUE, attribute->GetInitValue());
        AddRow(rows, IDS_PROP_TYPE, attribute->GetType());
        AddBoolRow(rows, IDS_PROP_STATIC, attribute->GetStatic());
        AddEnumRow(rows, IDS_PROP_EXPORT_CONTROL, attribute->GetExportControl());
        AddEnumRow(rows, IDS_PROP_CONTAINMENT, attribute->GetContainment());
        AddBoolRow(rows, IDS_PROP_DERIVED, attribute->GetDerived());
        AddRow(rows, IDS_PROP_UNIQUE_ID, attribute->GetUniqueID());
        AppendStandardTail(*attribute, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmAttribute::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAttribute> attribute(*this);
        text = attribute->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmAttribute::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAttribute> base(*this);
        VdmLent<IVemoAttribute> other(*reference);
        if (!(base->GetInitValue() == other->GetInitValue())) return FALSE;
        if (!(base->GetType() == other->GetType())) return FALSE;
        if (base->GetStatic() != other->GetStatic()) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoAttribute::GetExportControl)) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoAttribute::GetContainment)) return FALSE;
        if (base->GetDerived() != other->GetDerived()) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// Everything compared is copied: the pair is taken as identical afterwards.
BOOL VdmAttribute::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAttribute> base(*this);
        VdmLent<IVemoAttribute> other(VdmKindCast<VdmAttribute>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetInitValue(other->GetInitValue());
        base->SetType(other->GetType());
        base->SetStatic(other->GetStatic());
        CopyEnumValue(*base, *other, &IVemoAttribute::GetExportControl);
        CopyEnumValue(*base, *other, &IVemoAttribute::GetContainment);
        base->SetDerived(other->GetDerived());
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
        return TRUE;
    });
}

BOOL VdmAttribute::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAttribute> attribute(*this);
        attribute->OpenSpecification();
        return TRUE;
    });
}
