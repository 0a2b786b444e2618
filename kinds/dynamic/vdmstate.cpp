#include "kinds/dynamic/vdmstate.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmaction.h"
#include "kinds/dynamic/vdmevent.h"
#include "kinds/dynamic/vdmstatemachine.h"
#include "kinds/dynamic/vdmtransition.h"
#include "vemo/vemo_diagram.h"
#include "vemo/vemo_statemachine.h"

namespace {
// The picture of each state kind: initial, final, else the normal state's (a kind the tool adds
// shows as normal).
int ImageOfStateKind(short value)
{
    switch (value) {
    case 1: return 51;
    case 2: return 52;
    default: return VdmKindImage(KindState);
    }
}

// Takes the source state's view off the diagram of the state's machine and shows it again where
// it was, so that the tool draws the new transition. The removed view takes no further call.
void RedrawStateView(VdmState& state, LPDISPATCH source)
{
    VdmLent<IVemoState> holder(state);
    IVemoStateMachine machine(holder->GetStateMachine());
    IVemoStateDiagram diagram(machine.GetStateDiagram());
    IVemoStateView old(diagram.GetStateViewOf(source));
    if (!old.m_lpDispatch) return;  // not on the diagram: nothing to redraw
    const short position1 = old.GetPosition1(), position2 = old.GetPosition2();
    const short extent1 = old.GetExtent1(), extent2 = old.GetExtent2();
    diagram.RemoveStateViewOf(old.m_lpDispatch);
    old.ReleaseDispatch();
    IVemoStateView fresh(diagram.AddStateViewOf(source));
    if (!fresh.m_lpDispatch) return;
    fresh.SetPosition2(position2);
    fresh.SetPosition1(position1);
    fresh.SetExtent2(extent2);
    fresh.SetExtent1(extent1);
}

// Creates the reference transition on its base source state, to the base target state. Both
// states must be in the base: the tool refuses a transition to nowhere, so when either is
// missing nothing is created and the transition stays reference-only.
BOOL CreateTransition(VdmState& state, VdmAutoWrapper** created, VdmTransition& reference)
{
    CString targetId, eventName, sourceId;
    {
        VdmLent<IVemoTransition> other(reference);
        IVemoItem target(other->GetTargetState());
        targetId = target.GetUniqueID();
        IVemoEvent event(other->GetEvent());
        eventName = event.GetEventName();
        IVemoItem source(other->GetSourceState());
        sourceId = source.GetUniqueID();
    }
    VdmDoc* doc = VdmDoc::GetCurrent();
    if (!doc || targetId.IsEmpty() || sourceId.IsEmpty()) return FALSE;
    LPDISPATCH target = doc->FindElementDispatch(SideBase, KindState, targetId);
    LPDISPATCH source = doc->FindElementDispatch(SideBase, KindState, sourceId);
    if (!target || !source) return FALSE;

    LPDISPATCH transition = NULL;
    {
        IVemoState from;
        from.AttachDispatch(source, FALSE);  // lent by the item map
        transition = from.AddTransition(eventName, target);
        from.DetachDispatch();
    }
    if (!transition) return FALSE;
    RedrawStateView(state, source);
    doc->UpdateFoundDispatch(source);
    *created = new VdmTransition(transition);
    return (*created)->MergeFrom(&reference);
}
}  // namespace

VdmState::VdmState(LPDISPATCH state, VdmStateMachine* stateMachine)
    : VdmAutoWrapper(state, KindState), m_stateMachine(stateMachine)
{
}

VdmState::~VdmState() = default;

BOOL VdmState::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoState> state(*this);
            data->m_kind = m_kind;
            data->m_key = state->GetUniqueID();
            IVemoEnumValue kind(state->GetStateKind());
            item = InsertElementItem(tree, parent, data, state->GetName(), ImageOfStateKind(kind.GetValue()));
        }
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        // Children, one collection after the other: entry, exit and do actions, events,
        // sub-states, transitions. Each collection is asked for when its turn comes.
        auto collection = [this](LPDISPATCH (IVemoState::*get)()) {
            VdmLent<IVemoState> state(*this);
            return ((*state).*get)();
        };
        if (!InsertChildren<VdmAction>(tree, item, collection(&IVemoState::GetOnEntryActions), IDS_ACTION_TYPE_ON_ENTRY))
            return FALSE;
        if (!InsertChildren<VdmAction>(tree, item, collection(&IVemoState::GetOnExitActions), IDS_ACTION_TYPE_ON_EXIT))
            return FALSE;
        if (!InsertChildren<VdmAction>(tree, item, collection(&IVemoState::GetEntryUntilExitActions),
                                       IDS_ACTION_TYPE_ENTRY_UNTIL_EXIT))
            return FALSE;
        if (!InsertChildren<VdmEvent>(tree, item, collection(&IVemoState::GetEvents))) return FALSE;
        if (!InsertChildren<VdmState>(tree, item, collection(&IVemoState::GetSubStates), m_stateMachine)) return FALSE;
        return InsertChildren<VdmTransition>(tree, item, collection(&IVemoState::GetTransitions));
    });
}

BOOL VdmState::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoState> state(*this);
        AddRow(rows, IDS_PROP_NAME, state->GetName());
        AddBoolRow(rows, IDS_PROP_HISTORY, state->GetHistory());
        AddEnumRow(rows, IDS_PROP_STATE_KIND, state->GetStateKind());
        AddRow(rows, IDS_PROP_UNIQUE_ID, state->GetUniqueID());
        AppendStandardTail(*state, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmState::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoState> state(*this);
        text = state->GetDocumentation();
        return TRUE;
    });
}

// Actions, events, sub-states and transitions are items of their own and are not compared here.
BOOL VdmState::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoState> base(*this);
        VdmLent<IVemoState> other(*reference);
        if (base->GetHistory() != other->GetHistory()) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoState::GetStateKind)) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// Everything compared is copied. The base item keeps its picture when the state kind changes.
BOOL VdmState::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoState> base(*this);
        VdmLent<IVemoState> other(VdmKindCast<VdmState>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetHistory(other->GetHistory());
        CopyEnumValue(*base, *other, &IVemoState::GetStateKind);
        CopyStandardTail(*base, *other);
        return TRUE;
    });
}

// A state creates its sub-states and the transitions that leave it; its actions and events are
// not created in the base.
BOOL VdmState::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    *created = NULL;
    return VdmGuarded([&]() -> BOOL {
        const int kind = referenceChild->m_kind;
        if (kind == KindTransition) return CreateTransition(*this, created, VdmKindCast<VdmTransition>(*referenceChild));
        if (kind != KindState) return TRUE;
        VdmState& reference = VdmKindCast<VdmState>(*referenceChild);
        LPDISPATCH state = NULL;
        {
            VdmLent<IVemoState> base(*this);
            VdmLent<IVemoState> other(reference);
            state = base->AddSubState(other->GetName());
        }
        return Place(created, state, m_stateMachine, reference);
    });
}

BOOL VdmState::Place(VdmAutoWrapper** created, LPDISPATCH state, VdmStateMachine* stateMachine, VdmState& reference)
{
    IVemoState added(state);
    if (!added.m_lpDispatch) return FALSE;  // the tool made nothing: nothing to wrap
    {
        VdmLent<IVemoStateMachine> machine(*stateMachine);
        IVemoStateDiagram diagram(machine->GetStateDiagram());
        IVemoStateView view(diagram.AddStateViewOf(added.m_lpDispatch));
        VdmLent<IVemoStateMachine> otherMachine(*reference.m_stateMachine);
        IVemoStateDiagram otherDiagram(otherMachine->GetStateDiagram());
        VdmLent<IVemoState> other(reference);
        IVemoStateView otherView(otherDiagram.GetStateViewOf(other->m_lpDispatch));
        if (view.m_lpDispatch && otherView.m_lpDispatch) CopyViewGeometry(view, otherView);
    }
    *created = new VdmState(added.DetachDispatch(), stateMachine);
    return (*created)->MergeFrom(&reference);
}

BOOL VdmState::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoState> state(*this);
        state->OpenSpecification();
        return TRUE;
    });
}
