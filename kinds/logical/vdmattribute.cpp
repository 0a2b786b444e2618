#include "kinds/logical/vdmattribute.h"

#include "core/vdmfields.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_class.h"

namespace {

// Between the name and the unique id in the rows, first in the comparison, after the unique id
// in the copy.
const VdmField<IVemoAttribute> kAttributeFields[] = {
    TextField(IDS_PROP_INIT_VALUE, &IVemoAttribute::GetInitValue, &IVemoAttribute::SetInitValue),
    TextField(IDS_PROP_TYPE, &IVemoAttribute::GetType, &IVemoAttribute::SetType),
    FlagField(IDS_PROP_STATIC, &IVemoAttribute::GetStatic, &IVemoAttribute::SetStatic),
    EnumField(IDS_PROP_EXPORT_CONTROL, &IVemoAttribute::GetExportControl),
    EnumField(IDS_PROP_CONTAINMENT, &IVemoAttribute::GetContainment),
    FlagField(IDS_PROP_DERIVED, &IVemoAttribute::GetDerived, &IVemoAttribute::SetDerived),
};

}  // namespace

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
    return GetFieldRows(*this, kAttributeFields, rows, withToolProperties);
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
    return AreFieldElementsIdentical(*this, *reference, kAttributeFields, compareToolProperties);
}

// Everything compared is copied: the pair is taken as identical afterwards.
BOOL VdmAttribute::MergeFrom(VdmAutoWrapper* reference)
{
    return CopyFieldElement<VdmAttribute>(*this, *reference, kAttributeFields);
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
