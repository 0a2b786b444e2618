#include "kinds/logical/vdmclassparameter.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "kinds/logical/vdmparameter.h"
#include "vemo/vemo_class.h"

VdmClassParameter::VdmClassParameter(LPDISPATCH parameter, int position)
    : VdmAutoWrapper(parameter, KindParameter), m_position(position)
{
}

VdmClassParameter::~VdmClassParameter() = default;

BOOL VdmClassParameter::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return InsertParameterItem(*this, tree, parent, data);
}

// No stereotype, no external documents and no tool properties, whatever the setting.
BOOL VdmClassParameter::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoParameter> parameter(*this);
        rows.RemoveAll();  // the rows replace whatever the array held
        AddRow(rows, IDS_PROP_NAME, parameter->GetName());
        AddRow(rows, IDS_PROP_TYPE, parameter->GetType());
        AddRow(rows, IDS_PROP_INIT_VALUE, parameter->GetInitValue());
        return TRUE;
    });
}

// Only the type and the initial value: the name, the position and the tool properties never
// make two class parameters differ.
BOOL VdmClassParameter::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoParameter> base(*this);
        VdmLent<IVemoParameter> other(*reference);
        if (!(base->GetType() == other->GetType())) return FALSE;
        return base->GetInitValue() == other->GetInitValue();
    });
}

BOOL VdmClassParameter::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmClassParameter& other = VdmKindCast<VdmClassParameter>(*reference);
        VdmLent<IVemoParameter> base(*this);
        VdmLent<IVemoParameter> source(other);
        base->SetName(source->GetName());
        CopyUniqueId(*base, *source);
        base->SetType(source->GetType());
        base->SetInitValue(source->GetInitValue());
        m_position = other.m_position;
        return TRUE;
    });
}
