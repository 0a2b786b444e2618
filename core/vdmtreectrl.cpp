/*
 * Keeps a tree as heap nodes linked to parent, siblings and first and last child, with a handle
 * being the address of its node. A handle therefore stays good while items around it come and go,
 * and dies with its own item. A hidden node above the root level lets root items link like other
 * children; it is neither counted nor handed out. The selection is one handle held by the control,
 * not a bit set in the nodes.
 */
#include "core/vdmtreectrl.h"

struct VdmTreeCtrl::Node : HTREEITEM__ {
    Node* parent = nullptr;
    Node* first = nullptr;
    Node* last = nullptr;
    Node* next = nullptr;
    Node* prev = nullptr;
    CString text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    ULONG_PTR data = 0;
};

namespace {
// These codes are numbers cast to handles, not addresses of nodes, so they must be sifted out
// before a handle is cast and read.
bool IsSpecial(HTREEITEM item)
{
    return item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST || item == TVI_SORT;
}
}  // namespace

// Gives no node for NULL and the special codes, which the other methods turn into a neutral
// result. The handle of a deleted item is not recognised.
VdmTreeCtrl::Node* VdmTreeCtrl::N(HTREEITEM item)
{
    return (item && !IsSpecial(item)) ? static_cast<Node*>(item) : nullptr;
}

HTREEITEM VdmTreeCtrl::H(Node* node) { return node; }

VdmTreeCtrl::VdmTreeCtrl() : m_root(new Node) {}

// The deletion handler still runs for the remaining items here, so whatever it captured must
// outlive the control.
VdmTreeCtrl::~VdmTreeCtrl()
{
    DeleteAllItems();
    delete m_root;
}

// NULL and the special codes all mean the hidden node, that is, the root level.
VdmTreeCtrl::Node* VdmTreeCtrl::Parent(HTREEITEM parent) const
{
    Node* p = N(parent);
    return p ? p : m_root;
}

// Fields left out of the mask are ignored and keep the node's defaults; an unset TVIF_TEXT gives
// an empty text.
HTREEITEM VdmTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state,
                                  UINT stateMask, LPARAM param, HTREEITEM parent, HTREEITEM after)
{
    Node* p = Parent(parent);
    Node* node = new Node;
    node->parent = p;
    if (mask & TVIF_TEXT) node->text = text;
    if (mask & TVIF_IMAGE) node->image = image;
    if (mask & TVIF_SELECTEDIMAGE) node->selectedImage = selectedImage;
    if (mask & TVIF_STATE) node->state = state & stateMask;
    if (mask & TVIF_PARAM) node->data = static_cast<ULONG_PTR>(param);

    Node* before = nullptr;  // the node the new one follows; none: first child
    if (after == TVI_FIRST) {
        before = nullptr;
    } else if (after == TVI_SORT) {
        before = nullptr;
        // Stops at the first greater text, so the siblings must already be in order. Equal texts
        // are passed over: a new "b" among "a", "b", "c" lands after the old "b".
        for (Node* c = p->first; c && c->text.str() <= node->text.str(); c = c->next) before = c;
    } else if (Node* a = N(after); a && a->parent == p) {
        before = a;
    } else {
        before = p->last;  // TVI_LAST, or an item that is not a child of the parent
    }
    // The new node takes its neighbours before they are pointed at it; changing before->next first
    // would lose the rest of the chain.
    node->prev = before;
    node->next = before ? before->next : p->first;
    if (node->next) node->next->prev = node; else p->last = node;
    if (before) before->next = node; else p->first = node;
    ++m_count;
    return H(node);
}

HTREEITEM VdmTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM VdmTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

// Leaves the node's parent pointer, its children and the item count as they were.
void VdmTreeCtrl::Unlink(Node* node)
{
    Node* p = node->parent;
    if (node->prev) node->prev->next = node->next; else p->first = node->next;
    if (node->next) node->next->prev = node->prev; else p->last = node->prev;
    node->prev = node->next = nullptr;
}

// Frees everything below the node but only reports the node itself, which DeleteItem then unlinks
// and frees. For A with children B and C the handler hears B, C, A.
void VdmTreeCtrl::DeleteSubtree(Node* node)
{
    // Iterative post-order, so a deep tree cannot exhaust the stack.
    Node* top = node;
    Node* cur = node;
    for (;;) {
        while (cur->first) cur = cur->first;
        Node* parent = cur->parent;
        bool done = cur == top;
        // Unlinking moves the parent's first child on to the next sibling, so the next descent
        // from the parent takes that one, or the parent itself once it has none.
        if (!done) Unlink(cur);
        if (H(cur) == m_selected) m_selected = NULL;
        // The node is still allocated here, so the handler can read its text, but the item is no
        // longer selected and, below the top, no longer among its siblings.
        if (m_onDelete) m_onDelete(H(cur), cur->data);
        --m_count;
        if (done) break;
        delete cur;
        cur = parent;
    }
}

BOOL VdmTreeCtrl::DeleteItem(HTREEITEM item)
{
    // NULL counts as the root here and empties the whole tree.
    if (item == TVI_ROOT || item == NULL) {
        while (m_root->first) DeleteItem(H(m_root->first));
        return TRUE;
    }
    Node* node = N(item);
    if (!node) return FALSE;
    DeleteSubtree(node);
    Unlink(node);
    delete node;
    return TRUE;
}

HTREEITEM VdmTreeCtrl::GetRootItem() const { return H(m_root->first); }

HTREEITEM VdmTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (item == TVI_ROOT || item == NULL) return GetRootItem();
    Node* node = N(item);
    return node ? H(node->first) : NULL;
}

HTREEITEM VdmTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    Node* node = N(item);
    return node ? H(node->next) : NULL;
}

HTREEITEM VdmTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    Node* node = N(item);
    return node ? H(node->prev) : NULL;
}

HTREEITEM VdmTreeCtrl::GetParentItem(HTREEITEM item) const
{
    Node* node = N(item);
    // Root items answer NULL, which keeps the hidden node from reaching callers and ends an upward
    // walk.
    if (!node || node->parent == m_root) return NULL;
    return H(node->parent);
}

HTREEITEM VdmTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return m_selected;
    default: return NULL;
    }
}

CString VdmTreeCtrl::GetItemText(HTREEITEM item) const
{
    Node* node = N(item);
    return node ? node->text : CString();
}

BOOL VdmTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    Node* node = N(item);
    if (!node) return FALSE;
    node->text = text;
    return TRUE;
}

BOOL VdmTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    Node* node = N(item);
    if (!node) return FALSE;
    image = node->image;
    selectedImage = node->selectedImage;
    return TRUE;
}

BOOL VdmTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    Node* node = N(item);
    if (!node) return FALSE;
    node->image = image;
    node->selectedImage = selectedImage;
    return TRUE;
}

UINT VdmTreeCtrl::GetItemState(HTREEITEM item, UINT stateMask) const
{
    Node* node = N(item);
    if (!node) return 0;
    UINT state = node->state;
    // The selected bit is added on reading, from the control's one selection.
    if (H(node) == m_selected) state |= TVIS_SELECTED;
    return state & stateMask;
}

BOOL VdmTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT stateMask)
{
    Node* node = N(item);
    if (!node) return FALSE;
    // Bits outside the mask survive: 0x1020 set to 0x2000 under mask 0xF000 becomes 0x2020.
    node->state = (node->state & ~stateMask) | (state & stateMask);
    return TRUE;
}

ULONG_PTR VdmTreeCtrl::GetItemData(HTREEITEM item) const
{
    Node* node = N(item);
    return node ? node->data : 0;
}

BOOL VdmTreeCtrl::SetItemData(HTREEITEM item, ULONG_PTR data)
{
    Node* node = N(item);
    if (!node) return FALSE;
    node->data = data;
    return TRUE;
}

BOOL VdmTreeCtrl::SelectItem(HTREEITEM item)
{
    // NULL or a special code clears the selection.
    m_selected = N(item) ? item : NULL;
    return TRUE;
}

BOOL VdmTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    Node* node = N(item);
    if (!node) return FALSE;
    if (code == TVE_EXPAND) node->state |= TVIS_EXPANDED;
    else if (code == TVE_COLLAPSE) node->state &= ~TVIS_EXPANDED;
    else if (code == TVE_TOGGLE) node->state ^= TVIS_EXPANDED;
    return TRUE;
}

BOOL VdmTreeCtrl::EnsureVisible(HTREEITEM item)
{
    // Expands the ancestors, not the item itself; without a node the walk starts at the hidden
    // node and ends at once.
    for (Node* p = N(item) ? N(item)->parent : m_root; p != m_root; p = p->parent) p->state |= TVIS_EXPANDED;
    return N(item) != nullptr;
}
