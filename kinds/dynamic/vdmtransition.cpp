#include "kinds/dynamic/vdmtransition.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_statemachine.h"

namespace {
// What a transition shows and compares of its trigger event, its two actions and its states, in
// the order of its rows. A value read through an element the transition lacks is empty.
struct TransitionValues {
    enum { Event, Arguments, Condition, Action, SendEvent, SendArguments, SendTarget, From, To, Count };
    CString value[Count];
};

const UINT kCaptions[TransitionValues::Count] = {
    IDS_PROP_EVENT,          IDS_PROP_ARGUMENTS,   IDS_PROP_CONDITION, IDS_PROP_ACTION, IDS_PROP_SEND_EVENT,
    IDS_PROP_SEND_ARGUMENTS, IDS_PROP_SEND_TARGET, IDS_PROP_FROM,      IDS_PROP_TO,
};

TransitionValues ReadValues(IVemoTransition& transition)
{
    TransitionValues v;
    {
        IVemoEvent event(transition.GetEvent());
        v.value[TransitionValues::Event] = event.GetEventName();
        v.value[TransitionValues::Arguments] = event.GetArguments();
        v.value[TransitionValues::Condition] = event.GetCondition();
    }
    {
        IVemoAction action(transition.GetAction());
        v.value[TransitionValues::Action] = action.GetName();
    }
    {
        IVemoAction send(transition.GetSendAction());
        v.value[TransitionValues::SendEvent] = send.GetName();
        v.value[TransitionValues::SendArguments] = send.GetArguments();
        v.value[TransitionValues::SendTarget] = send.GetTarget();
    }
    IVemoItem source(transition.GetSourceState());
    v.value[TransitionValues::From] = source.GetName();
    IVemoItem target(transition.GetTargetState());
    v.value[TransitionValues::To] = target.GetName();
    return v;
}

}  // namespace

VdmTransition::VdmTransition(LPDISPATCH transition) : VdmAutoWrapper(transition, KindTransition) {}

VdmTransition::~VdmTransition() = default;

// Not entered into the item map: reading it pumps no message.
BOOL VdmTransition::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoTransition> transition(*this);
        data->m_kind = m_kind;
        data->m_key = transition->GetUniqueID();
        IVemoEvent event(transition->GetEvent());
        InsertElementItem(tree, parent, data, event.GetEventName());
        return TRUE;
    });
}

// The transition's own name is shown in no row.
BOOL VdmTransition::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoTransition> transition(*this);
        const TransitionValues values = ReadValues(*transition);
        for (int i = 0; i < TransitionValues::Count; ++i) AddRow(rows, kCaptions[i], values.value[i]);
        AddRow(rows, IDS_PROP_UNIQUE_ID, transition->GetUniqueID());
        AppendStandardTail(*transition, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmTransition::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoTransition> transition(*this);
        text = transition->GetDocumentation();
        return TRUE;
    });
}

// The states are compared by name only; the unique ids of the event, the actions and the states
// are not compared.
BOOL VdmTransition::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoTransition> base(*this);
        VdmLent<IVemoTransition> other(*reference);
        const TransitionValues baseValues = ReadValues(*base);
        const TransitionValues otherValues = ReadValues(*other);
        for (int i = 0; i < TransitionValues::Count; ++i)
            if (!(baseValues.value[i] == otherValues.value[i])) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// The name, the source and the target are compared but not copied: the pair is always compared
// again afterwards.
BOOL VdmTransition::MergeFrom(VdmAutoWrapper* reference)
{
    VdmGuarded([&]() {
        VdmLent<IVemoTransition> base(*this);
        VdmLent<IVemoTransition> other(VdmKindCast<VdmTransition>(*reference));
        CopyUniqueId(*base, *other);
        // A part is written only when both transitions have it: what the reference lacks leaves
        // the base's part as it is, rather than blanking it.
        {
            IVemoEvent baseEvent(base->GetEvent());
            IVemoEvent otherEvent(other->GetEvent());
            if (baseEvent.m_lpDispatch && otherEvent.m_lpDispatch) {
                baseEvent.SetEventName(otherEvent.GetEventName());
                CopyUniqueId(baseEvent, otherEvent);
                baseEvent.SetArguments(otherEvent.GetArguments());
                baseEvent.SetCondition(otherEvent.GetCondition());
            }
        }
        {
            IVemoAction baseAction(base->GetAction());
            IVemoAction otherAction(other->GetAction());
            if (baseAction.m_lpDispatch && otherAction.m_lpDispatch) {
                baseAction.SetName(otherAction.GetName());
                CopyUniqueId(baseAction, otherAction);
            }
        }
        {
            IVemoAction baseSend(base->GetSendAction());
            IVemoAction otherSend(other->GetSendAction());
            if (baseSend.m_lpDispatch && otherSend.m_lpDispatch) {
                baseSend.SetName(otherSend.GetName());
                CopyUniqueId(baseSend, otherSend);
                baseSend.SetArguments(otherSend.GetArguments());
                baseSend.SetTarget(otherSend.GetTarget());
            }
        }
        base->SetString412(other->GetString412());
        CopyStandardTail(*base, *other);
    });
    return FALSE;
}

// Both states must be in the base; both are asked for.
BOOL VdmTransition::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoTransition> transition(*this);
        IVemoItem source(transition->GetSourceState());
        IVemoItem target(transition->GetTargetState());
        const BOOL haveSource = RequireInBase(missing, KindState, source.GetUniqueID());
        const BOOL haveTarget = RequireInBase(missing, KindState, target.GetUniqueID());
        return haveSource && haveTarget;
    });
}

BOOL VdmTransition::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoTransition> transition(*this);
        transition->OpenSpecification();
        return TRUE;
    });
}
