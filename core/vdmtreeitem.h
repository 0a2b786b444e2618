// A holder of one tree-item handle: the value type of the document's item map and the element
// of the lists of missing prerequisites. Whoever removes an entry from such a list deletes it.
#pragma once

#include "platform/afx/coll.h"
#include "platform/win/wintypes.h"

class VdmTreeItem : public CObject {
public:
    explicit VdmTreeItem(HTREEITEM item) : m_item(item) {}
    ~VdmTreeItem() override = default;

    HTREEITEM m_item;  // may be NULL
};

typedef CTypedPtrList<CPtrList, VdmTreeItem*> VdmTreeItemList;

// Deletes every entry of the list and empties it.
inline void VdmDeleteTreeItems(VdmTreeItemList& list)
{
    while (!list.IsEmpty()) delete list.RemoveHead();
}
