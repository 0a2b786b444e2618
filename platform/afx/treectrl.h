// CTreeCtrl: the tree control, an in-process store of items that works with or without a window.
//
// Items carry text, image, selected image, state bits (TVIS_*, the state-image index in
// TVIS_STATEIMAGEMASK) and item data. Inserting as the last child and counting items cost O(1).
// The control owns no item data: each item deleted (DeleteItem, DeleteAllItems, the control's
// end) is first announced with TVN_DELETEITEM, children before their parent; only
// DeleteAllItemsWith takes every item without a notification. A selection change
// is announced with TVN_SELCHANGING (a nonzero answer keeps the old selection) and then
// TVN_SELCHANGED.
//
// Notifications go to the handler given with SetNotifyHandler (the tree view that shows the
// control routes them as its window's notifications); without one they are dropped.
#pragma once

#include <functional>
#include <memory>

#include "platform/afx/commctrl.h"
#include "platform/afx/cstring.h"

class CImageList;
template <class T>
class CNodePool;
class CTextArena;

class CTreeCtrl {
public:
    using NotifyHandler = std::function<LRESULT(NMHDR* header)>;

    CTreeCtrl();
    CTreeCtrl(const CTreeCtrl&) = delete;
    CTreeCtrl& operator=(const CTreeCtrl&) = delete;
    virtual ~CTreeCtrl();

    // Receives every notification (NMTREEVIEW for the TVN_ codes); it fills in the header's
    // window and id.
    void SetNotifyHandler(NotifyHandler handler) { m_notify = std::move(handler); }

    // Called after every change a person could see (the window redraws).
    void SetChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    HTREEITEM InsertItem(const TVINSERTSTRUCT* insert);
    HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM param, HTREEITEM parent, HTREEITEM after);
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // Deletes the item and its subtree; TVI_ROOT (or NULL) deletes every item. A deleted
    // selection moves to the next sibling, else the previous one, else the parent.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    // Deletes every item without announcing any: each item's data is handed to dropData (parents
    // before children), then the items go together. For the control's end, where its owner only
    // frees the data and a notification routed for each item would cost more than the rest.
    BOOL DeleteAllItemsWith(void (*dropData)(DWORD_PTR data));

    UINT GetCount() const { return m_count; }
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    // Items a person sees: the roots, and the children of expanded items, top to bottom.
    HTREEITEM GetFirstVisibleItem() const { return GetRootItem(); }
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    BOOL ItemHasChildren(HTREEITEM item) const;

    BOOL GetItem(TVITEM* item) const;
    BOOL SetItem(const TVITEM* item);
    CString GetItemText(HTREEITEM item) const;
    // The item's text lent, without a copy: valid until its text changes or the item goes ("" for
    // no item).
    LPCTSTR ItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT stateMask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT stateMask);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);

    // TVGN_CARET selects (with the notifications); other codes only remember the item.
    BOOL Select(HTREEITEM item, UINT code);
    BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
    HTREEITEM GetSelectedItem() const { return m_selected; }
    HTREEITEM GetDropHilightItem() const { return m_dropHilite; }
    BOOL SelectDropTarget(HTREEITEM item) { return Select(item, TVGN_DROPHILITE); }
    // The selection as the user changes it: the notifications carry the action given.
    BOOL SelectByUser(HTREEITEM item, UINT action) { return ChangeSelection(item, action); }

    BOOL Expand(HTREEITEM item, UINT code);
    // Expands every ancestor of the item.
    BOOL EnsureVisible(HTREEITEM item);
    // Depth of an item: 0 for a root item, -1 for no item.
    int GetItemDepth(HTREEITEM item) const;

    // TVSIL_NORMAL or TVSIL_STATE; returns the list given before. The lists are borrowed.
    CImageList* SetImageList(CImageList* list, int type);
    CImageList* GetImageList(int type) const;

protected:
    virtual LRESULT SendNotify(NMHDR* header);

private:
    struct Node;
    static Node* N(HTREEITEM item);
    Node* Parent(HTREEITEM parent) const;
    void Unlink(Node* node);
    void DeleteSubtree(Node* node);
    void NotifyDelete(Node* node);
    BOOL ChangeSelection(HTREEITEM item, UINT action);
    void FillItem(Node* node, TVITEM& item) const;
    void SetText(Node* node, LPCTSTR text);
    LRESULT Notify(UINT code, NMTREEVIEW& nm);
    void Changed() const
    {
        if (m_changed) m_changed();
    }

    std::unique_ptr<CNodePool<Node>> m_nodes;  // the storage of every node, the hidden one too
    std::unique_ptr<CTextArena> m_texts;       // the items' texts, freed together
    Node* m_root = nullptr;  // a hidden node above the root level
    HTREEITEM m_selected = NULL;
    HTREEITEM m_dropHilite = NULL;
    UINT m_count = 0;
    bool m_deleting = false;  // a deletion is under way: a TVN_DELETEITEM handler cannot delete more
    CImageList* m_normalImages = nullptr;
    CImageList* m_stateImages = nullptr;
    NotifyHandler m_notify;
    std::function<void()> m_changed;
};
