/*
 * Shows an event of a state as a tree item, lists its rows, and compares it or merges it with its
 * reference counterpart. Each operation reaches the tool's event through a VdmLent made for that
 * call, inside a VdmGuarded block whose result it returns. Insertion goes on from the event to its
 * action, which becomes a child item with a wrapper of its own.
 */
#include "kinds/dynamic/vdmevent.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmaction.h"
#include "vemo/vemo_statemachine.h"

VdmEvent::VdmEvent(LPDISPATCH event) : VdmAutoWrapper(event, KindEvent) {}

VdmEvent::~VdmEvent() = default;

BOOL VdmEvent::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        // The handle lives outside the inner block because the registration and the action's item
        // both need it after the lent event has gone.
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoEvent> event(*this);
            data->m_kind = m_kind;
            data->m_key = event->GetUniqueID();
            item = InsertElementItem(tree, parent, data, event->GetEventName());
        }
        // A failed registration ends the insertion here, so no action is hung below an item that
        // was not registered.
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        LPDISPATCH action = NULL;
        {
            VdmLent<IVemoEvent> event(*this);
            action = event->GetAction();
        }
        if (!action) return TRUE;  // an event without an action has no child
        VdmAction* child = new VdmAction(action, IDS_ACTION_TYPE_UPON_EVENT);
        return child->InsertTreeItem(tree, item, NewItemData(child));
    });
}

BOOL VdmEvent::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoEvent> event(*this);
        AddRow(rows, IDS_PROP_NAME, event->GetEventName());
        AddRow(rows, IDS_PROP_ARGUMENTS, event->GetArguments());
        AddRow(rows, IDS_PROP_CONDITION, event->GetCondition());
        AddRow(rows, IDS_PROP_UNIQUE_ID, event->GetUniqueID());
        if (withToolProperties) AddToolProperties(*event, rows);
        return TRUE;
    });
}

// The action is an item of its own and is not compared here.
BOOL VdmEvent::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoEvent> base(*this);
        VdmLent<IVemoEvent> other(*reference);
        if (!(base->GetEventName() == other->GetEventName())) return FALSE;
        if (!(base->GetArguments() == other->GetArguments())) return FALSE;
        if (!(base->GetCondition() == other->GetCondition())) return FALSE;
        // When compareToolProperties is FALSE the answer is TRUE here without the tool properties
        // being read. A differing unique id does not make two events differ.
        return !compareToolProperties || AreToolPropertiesEqual(*base, *other);
    });
}

BOOL VdmEvent::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoEvent> base(*this);
        VdmLent<IVemoEvent> other(VdmKindCast<VdmEvent>(*reference));
        base->SetEventName(other->GetEventName());
        // The unique id, which InsertTreeItem uses as the item's key, is carried over although
        // IsIdentical does not look at it.
        CopyUniqueId(*base, *other);
        base->SetArguments(other->GetArguments());
        base->SetCondition(other->GetCondition());
        CopyToolProperties(*base, *other);
        return TRUE;
    });
}
