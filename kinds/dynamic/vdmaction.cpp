#include "kinds/dynamic/vdmaction.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_statemachine.h"

namespace {
// Exactly "Action", letter case included: any other kind name is a signal effect.
BOOL IsPlainActionKind(LPDISPATCH action)
{
    IVemoAction reader;
    reader.AttachDispatch(action, FALSE);  // only looked at: the wrapper owns the interface
    CString plain;
    plain.LoadString(IDS_ACTION_KIND_NAME);
    return reader.GetKindName() == plain;
}
}  // namespace

VdmAction::VdmAction(LPDISPATCH action, UINT typeLabelId)
    : VdmAutoWrapper(action, KindOperationEffect), m_isPlainAction(IsPlainActionKind(action)), m_typeLabelId(typeLabelId)
{
    if (!m_isPlainAction) m_kind = KindSignalEffect;
}

VdmAction::~VdmAction() = default;

// A leaf, not entered into the item map: reading it pumps no message.
BOOL VdmAction::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAction> action(*this);
        data->m_kind = m_kind;
        data->m_key = action->GetUniqueID();
        InsertElementItem(tree, parent, data, action->GetName());
        return TRUE;
    });
}

// No stereotype and no external documents are listed, although both are compared and merged.
BOOL VdmAction::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAction> action(*this);
        CString type;
        type.LoadString(m_typeLabelId);
        AddRow(rows, IDS_PROP_NAME, action->GetName());
        AddRow(rows, IDS_PROP_TYPE, type);
        AddRow(rows, IDS_PROP_ARGUMENTS, action->GetArguments());
        AddRow(rows, IDS_PROP_TARGET, action->GetTarget());
        AddRow(rows, IDS_PROP_UNIQUE_ID, action->GetUniqueID());
        if (withToolProperties) AddToolProperties(*action, rows);
        return TRUE;
    });
}

BOOL VdmAction::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAction> action(*this);
        text = action->GetDocumentation();
        return TRUE;
    });
}

// Where the action was found is not compared; actions of the two kinds never pair.
BOOL VdmAction::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAction> base(*this);
        VdmLent<IVemoAction> other(*reference);
        if (!(base->GetArguments() == other->GetArguments())) return FALSE;
        if (!(base->GetTarget() == other->GetTarget())) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// Everything compared is copied: the pair is taken as identical afterwards.
BOOL VdmAction::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAction> base(*this);
        VdmLent<IVemoAction> other(VdmKindCast<VdmAction>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetArguments(other->GetArguments());
        base->SetTarget(other->GetTarget());
        CopyStandardTail(*base, *other);
        return TRUE;
    });
}

// An action has no children.
BOOL VdmAction::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    *created = NULL;
    return TRUE;
}

BOOL VdmAction::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAction> action(*this);
        action->OpenSpecification();
        return TRUE;
    });
}
