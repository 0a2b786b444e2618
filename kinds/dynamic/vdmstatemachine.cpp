#include "kinds/dynamic/vdmstatemachine.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmnoteview.h"
#include "kinds/dynamic/vdmstate.h"
#include "vemo/vemo_diagram.h"
#include "vemo/vemo_statemachine.h"

VdmStateMachine::VdmStateMachine(LPDISPATCH machine) : VdmAutoWrapper(machine, KindStateDiagram) {}

VdmStateMachine::~VdmStateMachine() = default;

BOOL InsertStateMachineItem(CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH machine)
{
    IVemoStateMachine owner(machine);
    if (!owner.m_lpDispatch) return TRUE;
    {
        IVemoItemCollection states(owner.GetStates());
        if (states.GetCount() <= 0) return TRUE;  // a machine without states is not shown
    }
    VdmStateMachine* wrapper = new VdmStateMachine(owner.DetachDispatch());
    return wrapper->InsertTreeItem(tree, parent, NewItemData(wrapper));
}

// Keyless and not entered into the item map: inserting it pumps no message.
BOOL VdmStateMachine::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        LPDISPATCH states = NULL;
        {
            VdmLent<IVemoStateMachine> machine(*this);
            IVemoStateDiagram diagram(machine->GetStateDiagram());
            data->m_kind = m_kind;
            item = InsertElementItem(tree, parent, data, diagram.GetName());
            states = machine->GetStates();
        }
        // Children: the top-level states, then the notes of the diagram.
        if (!InsertChildren<VdmState>(tree, item, states, this)) return FALSE;
        LPDISPATCH notes = NULL;
        {
            VdmLent<IVemoStateMachine> machine(*this);
            IVemoStateDiagram diagram(machine->GetStateDiagram());
            notes = diagram.GetNoteViews();
        }
        return InsertChildren<VdmNoteView>(tree, item, notes);
    });
}

// One row, whatever the tool-property setting says.
BOOL VdmStateMachine::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoStateMachine> machine(*this);
        IVemoStateDiagram diagram(machine->GetStateDiagram());
        AddRow(rows, IDS_PROP_STATE_DIAGRAM, diagram.GetName());
        return TRUE;
    });
}

BOOL VdmStateMachine::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoStateMachine> base(*this);
        VdmLent<IVemoStateMachine> other(*reference);
        if (!(base->GetName() == other->GetName())) return FALSE;
        IVemoStateDiagram baseDiagram(base->GetStateDiagram());
        IVemoStateDiagram otherDiagram(other->GetStateDiagram());
        if (!(baseDiagram.GetUniqueID() == otherDiagram.GetUniqueID())) return FALSE;
        return baseDiagram.GetName() == otherDiagram.GetName();
    });
}

// The machine's own name is compared but cannot be written: the pair is taken as identical only
// when the names already agree, else it is compared again and stays different.
BOOL VdmStateMachine::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoStateMachine> base(*this);
        VdmLent<IVemoStateMachine> other(VdmKindCast<VdmStateMachine>(*reference));
        CopyUniqueId(*base, *other);
        IVemoStateDiagram baseDiagram(base->GetStateDiagram());
        IVemoStateDiagram otherDiagram(other->GetStateDiagram());
        baseDiagram.SetName(otherDiagram.GetName());
        CopyUniqueId(baseDiagram, otherDiagram);
        return base->GetName() == other->GetName();
    });
}

BOOL VdmStateMachine::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    *created = NULL;
    return VdmGuarded([&]() -> BOOL {
        const int kind = referenceChild->m_kind;
        if (kind == KindNote) {
            // The note goes on the machine's diagram, named and typed as the reference note.
            LPDISPATCH note = NULL;
            {
                VdmLent<IVemoStateMachine> machine(*this);
                IVemoStateDiagram diagram(machine->GetStateDiagram());
                VdmLent<IVemoNoteView> other(*referenceChild);
                note = diagram.AddNoteView(other->GetName(), other->GetNoteType());
            }
            if (!note) return FALSE;
            *created = new VdmNoteView(note);
            return (*created)->MergeFrom(referenceChild);
        }
        if (kind != KindState) return TRUE;  // nothing else is made here
        VdmState& reference = VdmKindCast<VdmState>(*referenceChild);
        LPDISPATCH state = NULL;
        {
            VdmLent<IVemoStateMachine> machine(*this);
            VdmLent<IVemoState> other(reference);
            state = machine->AddState(other->GetName());
        }
        return VdmState::Place(created, state, this, reference);
    });
}
