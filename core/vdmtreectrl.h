// The tree control the engine builds and walks: the Base, Reference and Difference trees.
//
// It offers the framework tree control's members under their usual names (InsertItem,
// GetChildItem, GetNextSiblingItem, SetItemState with the state-image mask, ...), so the engine
// reads as it would on the framework control. It is a plain in-process structure without a
// window, so the comparer and the merge are tested on it directly. The control owns no item
// data; every item deleted (by DeleteItem, DeleteAllItems or the control's end) is first handed
// to the deletion handler, as the framework tells the tree's owner through TVN_DELETEITEM.
//
// Inserting as the last child costs O(1); counting items costs O(1).
#pragma once

#include <functional>

#include "platform/afx/cstring.h"
#include "platform/win/wintypes.h"

// Insert-after codes and navigation codes, as the framework control takes them.
#ifndef TVI_ROOT
#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)
#endif
#ifndef TVIF_TEXT
#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#endif
#ifndef TVIS_SELECTED
#define TVIS_SELECTED 0x0002
#define TVIS_EXPANDED 0x0020
#define TVIS_STATEIMAGEMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) ((UINT)(i) << 12)
#endif
#ifndef TVGN_ROOT
#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_CARET 0x0009
#endif
#ifndef TVE_COLLAPSE
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#endif

class VdmTreeCtrl {
public:
    using DeleteHandler = std::function<void(HTREEITEM item, ULONG_PTR data)>;

    VdmTreeCtrl();
    VdmTreeCtrl(const VdmTreeCtrl&) = delete;
    VdmTreeCtrl& operator=(const VdmTreeCtrl&) = delete;
    ~VdmTreeCtrl();

    // Called for each item before it goes, children before their parent.
    void SetDeleteItemHandler(DeleteHandler handler) { m_onDelete = std::move(handler); }

    HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM param, HTREEITEM parent, HTREEITEM after);
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // Deletes the item and its subtree; TVI_ROOT deletes every item.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }

    UINT GetCount() const { return m_count; }
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != NULL; }

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT stateMask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT stateMask);
    ULONG_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, ULONG_PTR data);

    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const { return m_selected; }
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL EnsureVisible(HTREEITEM item);

private:
    struct Node;
    static Node* N(HTREEITEM item);
    static HTREEITEM H(Node* node);
    Node* Parent(HTREEITEM parent) const;
    void Unlink(Node* node);
    void DeleteSubtree(Node* node);

    Node* m_root = nullptr;  // a hidden node above the root level
    HTREEITEM m_selected = NULL;
    UINT m_count = 0;
    DeleteHandler m_onDelete;
};
