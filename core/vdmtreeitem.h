// A holder of one tree-item handle: the value type of the document's item map and the element
// of the lists of missing prerequisites. Whoever removes an entry from such a list deletes it.
#pragma once

#include "core/vdmpool.h"
#include "platform/afx/coll.h"
#include "platform/win/wintypes.h"

class VdmTreeItem final : public CObject {
public:
    explicit VdmTreeItem(HTREEITEM item) : m_item(item) {}
    ~VdmTreeItem() override = default;

    // One for every item read: from a pool, so that the item map's end frees no holder alone.
    static void* operator new(size_t) { return VdmSlotPool<VdmTreeItem>::ForObject(); }
    static void operator delete(void* item) { VdmSlotPool<VdmTreeItem>::ForObjectDelete(item); }

    HTREEITEM m_item;  // may be NULL
};

typedef CTypedPtrList<CPtrList, VdmTreeItem*> VdmTreeItemList;

// Deletes every entry of the list and empties it.
inline void VdmDeleteTreeItems(VdmTreeItemList& list)
{
    while (!list.IsEmpty()) delete list.RemoveHead();
}
