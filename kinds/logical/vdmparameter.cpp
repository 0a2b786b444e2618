/*
 * Handles a parameter of an operation: its tree item, rows, comparison and merge. The properties
 * are read and written one by one instead of through a field table. The place among the parameters
 * lives in the wrapper, not in the tool object, so the merge has to carry it over separately.
 */
#include "kinds/logical/vdmparameter.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_class.h"

// Class parameters use this too, so the kind comes from the wrapper passed in. No key is set in
// data: a parameter is paired by its place, not by a unique id.
BOOL InsertParameterItem(VdmAutoWrapper& parameter, CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoParameter> element(parameter);
        data->m_kind = parameter.m_kind;
        InsertElementItem(tree, parent, data, element->GetName());
        return TRUE;
    });
}

VdmParameter::VdmParameter(LPDISPATCH parameter, int position)
    : VdmAutoWrapper(parameter, KindParameter), m_position(position)
{
}

VdmParameter::~VdmParameter() = default;

BOOL VdmParameter::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return InsertParameterItem(*this, tree, parent, data);
}

BOOL VdmParameter::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoParameter> parameter(*this);
        rows.RemoveAll();  // the rows replace whatever the array held
        AddRow(rows, IDS_PROP_NAME, parameter->GetName());
        AddBoolRow(rows, IDS_PROP_CONST, parameter->GetConst());
        AddRow(rows, IDS_PROP_TYPE, parameter->GetType());
        AddRow(rows, IDS_PROP_INIT_VALUE, parameter->GetInitValue());
        // Class parameters show no such tail; this one follows the setting for tool properties.
        AppendStandardTail(*parameter, rows, withToolProperties);
        return TRUE;
    });
}

// The name and the position are not compared: a parameter renamed in place is the same
// parameter (its "Name" rows still differ).
BOOL VdmParameter::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoParameter> base(*this);
        VdmLent<IVemoParameter> other(*reference);
        // The first difference decides. With equal const flags and type "int" on both sides,
        // initial values "0" and "1" give FALSE before the stereotype is read.
        if (base->GetConst() != other->GetConst()) return FALSE;
        if (!(base->GetType() == other->GetType())) return FALSE;
        if (!(base->GetInitValue() == other->GetInitValue())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments())) return FALSE;
        // Tool properties are read only when the caller asks for them; otherwise reaching this
        // line means TRUE.
        return !compareToolProperties || AreToolPropertiesEqual(*base, *other);
    });
}

BOOL VdmParameter::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        // The cast is needed for m_position, which the lent interface does not offer.
        VdmParameter& other = VdmKindCast<VdmParameter>(*reference);
        VdmLent<IVemoParameter> base(*this);
        VdmLent<IVemoParameter> source(other);
        // Copied although IsIdentical ignores it, so that the name rows agree after the merge.
        base->SetName(source->GetName());
        CopyUniqueId(*base, *source);
        base->SetConst(source->GetConst());
        base->SetType(source->GetType());
        base->SetInitValue(source->GetInitValue());
        base->SetStereotype(source->GetStereotype());
        ReplaceExternalDocuments(*base, *source);
        CopyToolProperties(*base, *source);
        // Changes the wrapper only: if the base held 3 and the reference 2, it now holds 2, but no
        // call here moves the parameter in the tool.
        m_position = other.m_position;
        return TRUE;
    });
}
