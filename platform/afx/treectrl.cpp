/*
 * Stores a tree of items as linked nodes and reports deletions and selection changes through
 * m_notify. Nodes come from a pool and their texts from an arena, so DeleteAllItemsWith can drop
 * both wholesale. A hidden node, m_root, is the parent of the top-level items, which spares
 * linking and walking a special case; callers asking for a top-level item's parent get NULL. N()
 * turns a caller's handle into a node or nullptr. Selection and drop highlight are single handles
 * kept beside the tree and merged into an item's state on reading. m_deleting refuses a second
 * deletion while one is running.
 */
#include "platform/afx/treectrl.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/afx/coll.h"

// 64 bytes, a cache line. The siblings' backward links close into a ring: the first child's prev
// is the last child, which saves a pointer per node and keeps appending O(1).
struct CTreeCtrl::Node : HTREEITEM__ {
    UINT state = 0;  // first: it fills the handle type's padding
    Node* parent = nullptr;
    Node* first = nullptr;
    Node* next = nullptr;
    Node* prev = nullptr;  // the previous sibling; the first child's is the last child
    DWORD_PTR data = 0;
    int image = 0;
    int selectedImage = 0;
    const char* text = "";  // NUL-terminated, in the control's text arena (or this empty text)

    std::string_view Text() const { return std::string_view(text); }
    // The ring makes this O(1): no walk along the siblings is needed.
    Node* Last() const { return first ? first->prev : nullptr; }
    // The first child's prev closes the ring and is no real predecessor, hence the test. Must not
    // be called on m_root, which has no parent.
    Node* Previous() const { return parent->first == this ? nullptr : prev; }
};

namespace {
bool IsSpecial(HTREEITEM item)
{
    // These handles are constants, not addresses of nodes, and must be sorted out before a cast to
    // Node.
    return item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST || item == TVI_SORT;
}
}  // namespace

CTreeCtrl::Node* CTreeCtrl::N(HTREEITEM item)
{
    // Other handles are cast unchecked, so the caller must pass an item that still exists in this
    // control.
    return (item && !IsSpecial(item)) ? static_cast<Node*>(item) : nullptr;
}

// Members are initialised in the order of their declaration, so m_nodes has to be declared before
// m_root, which is taken from it.
CTreeCtrl::CTreeCtrl() : m_nodes(new CNodePool<Node>), m_texts(new CTextArena), m_root(m_nodes->New())
{
    static_assert(sizeof(Node) <= 64, "a node fills one cache line at most");
}

CTreeCtrl::~CTreeCtrl()
{
    // Sends TVN_DELETEITEM for the remaining items, so an owner can still free their data. The
    // root goes last, as the items hang from it.
    DeleteAllItems();
    m_nodes->Delete(m_root);
}

// Without a handler the answer is 0, which ChangeSelection takes as consent.
LRESULT CTreeCtrl::SendNotify(NMHDR* header) { return m_notify ? m_notify(header) : 0; }

LRESULT CTreeCtrl::Notify(UINT code, NMTREEVIEW& nm)
{
    nm.hdr.code = code;
    return SendNotify(&nm.hdr);
}

void CTreeCtrl::SetText(Node* node, LPCTSTR text)
{
    const size_t length = text ? std::strlen(text) : 0;
    if (length == 0) {
        // The shared literal is never written to: its length is 0, so a non-empty text fails the
        // length test below and gets its own place.
        node->text = "";
    } else if (length <= std::strlen(node->text)) {
        // Fits where the old text was, a place in the arena that is this node's alone.
        char* own = const_cast<char*>(node->text);
        // memmove, because the new text may be part of the old one, for example the item's own
        // text from its third character on. The room is judged by the current text's length, not
        // by what the place first held.
        std::memmove(own, text, length);
        own[length] = '\0';
    } else {
        node->text = m_texts->Copy(text, length);
    }
}

CTreeCtrl::Node* CTreeCtrl::Parent(HTREEITEM parent) const
{
    // NULL and the special handles stand for the root, so a top-level item gets m_root as its
    // parent.
    Node* p = N(parent);
    return p ? p : m_root;
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* insert)
{
    if (!insert) return NULL;
    const TVITEM& it = insert->item;
    return InsertItem(it.mask, it.pszText, it.iImage, it.iSelectedImage, it.state, it.stateMask, it.lParam,
                      insert->hParent, insert->hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM param, HTREEITEM parent, HTREEITEM after)
{
    Node* p = Parent(parent);
    Node* node = m_nodes->New();
    node->parent = p;
    if (mask & TVIF_TEXT) SetText(node, text);
    if (mask & TVIF_IMAGE) node->image = image;
    if (mask & TVIF_SELECTEDIMAGE) node->selectedImage = selectedImage;
    // The selected bit is not stored, as m_selected alone decides it.
    if (mask & TVIF_STATE) node->state = state & stateMask & ~TVIS_SELECTED;
    if (mask & TVIF_PARAM) node->data = static_cast<DWORD_PTR>(param);

    Node* before = nullptr;  // the node the new one follows; none: first child
    if (after == TVI_FIRST) {
        before = nullptr;
    } else if (after == TVI_SORT) {
        // Stops at the first sibling whose text is greater, so an equal text goes after those
        // already there: a new "b" among "a", "b", "c" lands just before "c". The comparison is
        // bytewise, with "Z" before "a", and expects the siblings to be sorted already.
        for (Node* c = p->first; c && c->Text() <= node->Text(); c = c->next) before = c;
    } else if (Node* a = N(after); a && a->parent == p) {
        before = a;
    } else {
        before = p->Last();  // TVI_LAST, or an item that is not a child of the parent
    }
    if (before) {
        node->prev = before;
        node->next = before->next;
        // Either the following sibling points back to the new node or, when there is none, the
        // first child does, which keeps the ring closed.
        if (node->next) node->next->prev = node; else p->first->prev = node;  // the new last
        before->next = node;
    } else {
        node->next = p->first;
        // Read before the next line overwrites the old first child's prev, which still names the
        // last child here. A lone child is its own prev, so Last() works for it too.
        node->prev = p->first ? p->first->prev : node;  // the last child, or itself alone
        if (p->first) p->first->prev = node;
        p->first = node;
    }
    ++m_count;
    Changed();
    return node;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

void CTreeCtrl::Unlink(Node* node)
{
    Node* p = node->parent;
    if (node == p->first) {
        p->first = node->next;
        // With children A and B, B's prev becomes A's prev, which is B itself: the ring of a lone
        // child.
        if (node->next) node->next->prev = node->prev;  // the last child stays the ring's end
    } else {
        node->prev->next = node->next;
        if (node->next) node->next->prev = node->prev; else p->first->prev = node->prev;  // the new last
    }
    node->prev = node->next = nullptr;
}

// Sent while the node is still linked and its data readable, so the handler can release what
// lParam refers to.
void CTreeCtrl::NotifyDelete(Node* node)
{
    NMTREEVIEW nm{};
    nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
    nm.itemOld.hItem = node;
    nm.itemOld.lParam = static_cast<LPARAM>(node->data);
    Notify(TVN_DELETEITEM, nm);
}

void CTreeCtrl::DeleteSubtree(Node* top)
{
    // Iterative post-order, so a deep tree cannot exhaust the stack.
    Node* cur = top;
    for (;;) {
        while (cur->first) cur = cur->first;
        // The handles are cleared before the notification, so a handler that asks for the
        // selection does not get the dying item.
        if (cur == m_selected) m_selected = NULL;
        if (cur == m_dropHilite) m_dropHilite = NULL;
        NotifyDelete(cur);
        // Parent and end test are taken now, because the node's memory is gone after Delete. Back
        // at the parent, the loop descends into its next remaining child.
        Node* parent = cur->parent;
        bool done = cur == top;
        Unlink(cur);
        m_nodes->Delete(cur);
        --m_count;
        if (done) break;
        cur = parent;
    }
}

BOOL CTreeCtrl::DeleteAllItems()
{
    // A TVN_DELETEITEM handler may call back into the control; a nested deletion would free nodes
    // that the running one still walks.
    if (m_deleting) return FALSE;
    m_deleting = true;
    while (m_root->first) DeleteSubtree(m_root->first);
    // Comes after the last node, as the nodes point into the arena.
    m_texts->Clear();  // no item is left to show a text
    m_deleting = false;
    Changed();
    return TRUE;
}

// The quick way to empty the tree: dropData is called with the data of each item, zero included,
// and no TVN_DELETEITEM is sent.
BOOL CTreeCtrl::DeleteAllItemsWith(void (*dropData)(DWORD_PTR data))
{
    if (m_deleting) return FALSE;
    m_deleting = true;
    // Pre-order without unlinking: the nodes are not touched again once their data went.
    for (Node* cur = m_root->first; cur;) {
        dropData(cur->data);
        if (cur->first) {
            cur = cur->first;
            continue;
        }
        while (cur != m_root && !cur->next) cur = cur->parent;
        // Climbing ends either at a node with a next sibling or at the root, which means that the
        // walk is over.
        cur = cur == m_root ? nullptr : cur->next;
    }
    // The nodes hold nothing of their own: the pool and the arena free them block by block.
    static_assert(std::is_trivially_destructible_v<Node>, "a node needs no destructor");
    m_nodes = std::make_unique<CNodePool<Node>>();
    // The old root went with the old pool, so a new one is needed before the tree is used again.
    m_root = m_nodes->New();
    m_texts->Clear();
    m_selected = m_dropHilite = NULL;
    m_count = 0;
    m_deleting = false;
    Changed();
    return TRUE;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (item == TVI_ROOT || item == NULL) return DeleteAllItems();
    Node* node = N(item);
    if (!node || m_deleting) return FALSE;

    bool selectionGoes = false;
    // Walks up from the selected item: the selection is lost when the deleted node is that item or
    // one of its ancestors.
    for (Node* n = N(m_selected); n && n != m_root; n = n->parent) selectionGoes |= n == node;
    // Chosen before the deletion, while the links exist: next sibling, else previous, else parent.
    // For the last remaining top-level item this gives the root, which cannot be selected.
    Node* successor = node->next ? node->next : node->Previous() ? node->Previous() : node->parent;
    if (successor == m_root) successor = nullptr;

    m_deleting = true;
    DeleteSubtree(node);
    m_deleting = false;
    Changed();
    // Runs with m_deleting off and the old selection already cleared, so the notification carries
    // an empty itemOld. A handler that refuses the change leaves nothing selected.
    if (selectionGoes && successor) ChangeSelection(successor, TVC_UNKNOWN);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const { return m_root->first; }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (item == TVI_ROOT || item == NULL) return GetRootItem();
    Node* node = N(item);
    return node ? node->first : NULL;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    Node* node = N(item);
    return node ? node->next : NULL;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    Node* node = N(item);
    return node ? node->Previous() : NULL;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    Node* node = N(item);
    if (!node || node->parent == m_root) return NULL;
    return node->parent;
}

// Visible here means reached through expanded items, whatever part of the list is scrolled into
// view.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const
{
    Node* node = N(item);
    if (!node) return NULL;
    if (node->first && (node->state & TVIS_EXPANDED)) return node->first;
    // With no open children, the next item is the nearest following sibling of the node itself or
    // of an ancestor.
    for (; node != m_root; node = node->parent)
        if (node->next) return node->next;
    return NULL;
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const
{
    Node* node = N(item);
    if (!node) return NULL;
    // The item above is the previous sibling's deepest last child along expanded branches, or the
    // parent when there is no previous sibling.
    Node* cur = node->Previous();
    if (!cur) return node->parent == m_root ? NULL : node->parent;
    while (cur->first && (cur->state & TVIS_EXPANDED)) cur = cur->Last();
    return cur;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_FIRSTVISIBLE: return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE: return GetNextVisibleItem(item);
    case TVGN_PREVIOUSVISIBLE: return GetPrevVisibleItem(item);
    case TVGN_DROPHILITE: return m_dropHilite;
    case TVGN_CARET: return m_selected;
    default: return NULL;
    }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const { return N(item) && N(item)->first; }

void CTreeCtrl::FillItem(Node* node, TVITEM& item) const
{
    if (item.mask & TVIF_TEXT && item.pszText && item.cchTextMax > 0) {
        // cchTextMax counts the terminator: a buffer of 5 receives "fold" from "folder".
        size_t n = std::min(static_cast<size_t>(item.cchTextMax - 1), std::strlen(node->text));
        std::memcpy(item.pszText, node->text, n);
        item.pszText[n] = '\0';
    }
    if (item.mask & TVIF_IMAGE) item.iImage = node->image;
    if (item.mask & TVIF_SELECTEDIMAGE) item.iSelectedImage = node->selectedImage;
    if (item.mask & TVIF_STATE) item.state = GetItemState(node, item.stateMask);
    if (item.mask & TVIF_PARAM) item.lParam = static_cast<LPARAM>(node->data);
    if (item.mask & TVIF_CHILDREN) item.cChildren = node->first ? 1 : 0;
}

BOOL CTreeCtrl::GetItem(TVITEM* item) const
{
    Node* node = item ? N(item->hItem) : nullptr;
    if (!node) return FALSE;
    FillItem(node, *item);
    return TRUE;
}

BOOL CTreeCtrl::SetItem(const TVITEM* item)
{
    Node* node = item ? N(item->hItem) : nullptr;
    if (!node) return FALSE;
    if (item->mask & TVIF_TEXT) SetText(node, item->pszText);
    if (item->mask & TVIF_IMAGE) node->image = item->iImage;
    if (item->mask & TVIF_SELECTEDIMAGE) node->selectedImage = item->iSelectedImage;
    if (item->mask & TVIF_STATE) SetItemState(node, item->state, item->stateMask);
    if (item->mask & TVIF_PARAM) node->data = static_cast<DWORD_PTR>(item->lParam);
    Changed();
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    Node* node = N(item);
    return node ? CString(node->text) : CString();
}

LPCTSTR CTreeCtrl::ItemText(HTREEITEM item) const
{
    // Points at the node's own text, so it holds until that text is changed or the item is
    // deleted.
    Node* node = N(item);
    return node ? node->text : "";
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    Node* node = N(item);
    if (!node) return FALSE;
    SetText(node, text);
    Changed();
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    Node* node = N(item);
    if (!node) return FALSE;
    image = node->image;
    selectedImage = node->selectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    Node* node = N(item);
    if (!node) return FALSE;
    node->image = image;
    node->selectedImage = selectedImage;
    Changed();
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT stateMask) const
{
    Node* node = N(item);
    if (!node) return 0;
    UINT state = node->state;
    // Selected and highlighted are added from the two handles, so moving either needs no change to
    // the old or new node.
    if (item == m_selected) state |= TVIS_SELECTED;
    if (item == m_dropHilite) state |= TVIS_DROPHILITED;
    return state & stateMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT stateMask)
{
    Node* node = N(item);
    if (!node) return FALSE;
    // The selection is the caret, changed only through Select.
    stateMask &= ~TVIS_SELECTED;
    // Bits outside the mask keep their value: state TVIS_BOLD with mask TVIS_BOLD | TVIS_CUT sets
    // bold, clears cut and leaves the expanded bit alone.
    node->state = (node->state & ~stateMask) | (state & stateMask);
    Changed();
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    Node* node = N(item);
    return node ? node->data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    Node* node = N(item);
    if (!node) return FALSE;
    node->data = data;
    return TRUE;
}

BOOL CTreeCtrl::ChangeSelection(HTREEITEM item, UINT action)
{
    Node* node = N(item);
    // NULL is valid and clears the selection; the special handles are refused.
    if (item && !node) return FALSE;
    if (item == m_selected) return TRUE;

    NMTREEVIEW nm{};
    nm.action = action;
    nm.itemOld.mask = nm.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    // The full mask makes FillItem report the whole state of both items.
    nm.itemOld.stateMask = nm.itemNew.stateMask = ~0u;
    if (Node* old = N(m_selected)) {
        nm.itemOld.hItem = old;
        FillItem(old, nm.itemOld);
    }
    if (node) {
        nm.itemNew.hItem = node;
        FillItem(node, nm.itemNew);
    }
    // A nonzero answer vetoes the change before anything is altered.
    if (Notify(TVN_SELCHANGING, nm)) return FALSE;
    m_selected = item;
    EnsureVisible(item);
    Changed();
    // Reuses the structure filled before the change, so itemOld still shows the selected bit and
    // itemNew does not.
    Notify(TVN_SELCHANGED, nm);
    return TRUE;
}

BOOL CTreeCtrl::Select(HTREEITEM item, UINT code)
{
    switch (code) {
    case TVGN_CARET: return ChangeSelection(item, TVC_UNKNOWN);
    case TVGN_DROPHILITE:
        if (item && !N(item)) return FALSE;
        m_dropHilite = item;
        Changed();
        return TRUE;
    case TVGN_FIRSTVISIBLE: return EnsureVisible(item);
    default: return FALSE;
    }
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    Node* node = N(item);
    if (!node) return FALSE;
    // The mask drops extra flags. TVE_TOGGLE is TVE_COLLAPSE and TVE_EXPAND together, so the three
    // cases stay distinct and a code with neither bit fails.
    switch (code & TVE_TOGGLE) {
    case TVE_EXPAND: node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE; break;
    case TVE_COLLAPSE: node->state &= ~TVIS_EXPANDED; break;
    case TVE_TOGGLE: node->state ^= TVIS_EXPANDED; node->state |= TVIS_EXPANDEDONCE; break;
    default: return FALSE;
    }
    Changed();
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    Node* node = N(item);
    if (!node) return FALSE;
    // Opens the ancestors and leaves the item's own state as it is.
    for (Node* p = node->parent; p != m_root; p = p->parent) p->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    Changed();
    return TRUE;
}

int CTreeCtrl::GetItemDepth(HTREEITEM item) const
{
    Node* node = N(item);
    if (!node) return -1;
    int depth = 0;
    // The root is not counted: a top-level item has depth 0 and its child depth 1.
    for (Node* p = node->parent; p != m_root; p = p->parent) ++depth;
    return depth;
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int type)
{
    // Types other than TVSIL_STATE share the normal slot. The former list goes back to the caller
    // and is not deleted here.
    CImageList*& slot = type == static_cast<int>(TVSIL_STATE) ? m_stateImages : m_normalImages;
    CImageList* old = slot;
    slot = list;
    return old;
}

CImageList* CTreeCtrl::GetImageList(int type) const
{
    return type == static_cast<int>(TVSIL_STATE) ? m_stateImages : m_normalImages;
}
