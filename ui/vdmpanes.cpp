/*
 * Implements the panes and the commands they carry. The tree pane leads: its initial update has
 * the document fill it, each item's data holds a bridge that the tree deletes with the item, and a
 * selection passes that bridge to the frame, which fills the list and text panes. Those two panes
 * are also refilled by the document when an update arrives with a nonzero hint. Moving between
 * differences relies on VdmTreeComparer in the tree and on the row pictures in the list, and the
 * same tests serve both to enable a command and to guard its handler.
 */
#include "ui/vdmpanes.h"

#include "ui/mainframe.h"
#include "core/vdmbridge.h"
#include "core/vdmstate.h"
#include "core/vdmtreecomparer.h"
#include "platform/afx/gdi.h"
#include "platform/afx/menu.h"
#include "platform/win/screen.h"
#include "res/resource.h"
#include "res/text.h"
#include "res/ui_resource.h"
#include "ui/vdmdocument.h"
#include "ui/vdmframes.h"

// The splitters create the panes from their runtime class, which needs dynamic creation and a
// default constructor.
IMPLEMENT_DYNCREATE(VdmTreeView, CTreeView)
IMPLEMENT_DYNCREATE(VdmListView, CListView)
IMPLEMENT_DYNCREATE(VdmTextView, CEditView)
IMPLEMENT_DYNCREATE(VdmStartView, CView)

// ---- Tree pane --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(VdmTreeView, CTreeView)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelChanging)
    ON_COMMAND_RANGE(ID_NEXT_DIFF, ID_LAST_DIFF, OnNavigate)
    ON_UPDATE_COMMAND_UI_RANGE(ID_NEXT_DIFF, ID_LAST_DIFF, OnUpdateNavigate)
    ON_COMMAND(ID_SPECIFICATION, OnSpecification)
    ON_UPDATE_COMMAND_UI(ID_SPECIFICATION, OnUpdateSpecification)
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

namespace {
// The message map takes the whole range from ID_NEXT_DIFF to ID_LAST_DIFF; this keeps out a number
// in it that is not one of the four commands, which OnNavigate's default branch would treat as
// Last.
bool IsNavigationCommand(UINT id)
{
    return id == ID_NEXT_DIFF || id == ID_PREVIOUS_DIFF || id == ID_FIRST_DIFF || id == ID_LAST_DIFF;
}
}

// NULL when the view has no document or one of another class.
VdmDocument* VdmTreeView::GetDoc() const { return dynamic_cast<VdmDocument*>(GetDocument()); }

BOOL VdmTreeView::PreCreateWindow(CREATESTRUCT& cs)
{
    // TVS_SHOWSELALWAYS keeps the selected item marked while the focus is in the list or text
    // pane, so the user still sees which item they describe.
    cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    return CTreeView::PreCreateWindow(cs);
}

void VdmTreeView::OnInitialUpdate()
{
    CTreeView::OnInitialUpdate();
    VdmDocument* doc = GetDoc();
    // The view code and the frame must be set by now, as CreateTreeAndList does: the code tells
    // the document which side to read. The close is posted, not sent, so that this initial update
    // returns before the window goes.
    if (!doc || !doc->ReadSide(m_viewKind, this)) {
        if (m_pFrame) m_pFrame->PostMessage(WM_CLOSE);
    }
}

void VdmTreeView::OnDeleteItem(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTREEVIEW*>(header);
    // The item owns its bridge, and this is where a single deleted item releases it.
    VdmDeleteBridge(static_cast<ULONG_PTR>(info->itemOld.lParam));
    // Clearing the data keeps a later lookup through this item from reaching the deleted bridge.
    GetTreeCtrl().SetItemData(info->itemOld.hItem, 0);
    // The list and text panes may still show the item that is going.
    if (m_pFrame) m_pFrame->ClearPanes();
    *result = 0;
}

LRESULT VdmTreeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // At the window's end the items' data go all at once, without a deletion notification
    // routed through the window for each item.
    if (message == WM_DESTROY) {
        // Done before the base class handles the message, while the tree control still has its
        // items. If the whole frame is being destroyed, the ClearPanes below returns at once.
        GetTreeCtrl().DeleteAllItemsWith(&VdmDeleteBridge);
        if (m_pFrame) m_pFrame->ClearPanes();
    }
    return CTreeView::WindowProc(message, wParam, lParam);
}

void VdmTreeView::OnSelChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
    VdmBridge* bridge = BridgeOf(GetTreeCtrl(), item);
    // With no new selection, or an item without a bridge, the other panes and the status bar keep
    // their contents.
    if (!item || !bridge) return;
    CString text = GetTreeCtrl().GetItemText(item);
    if (m_pFrame) m_pFrame->ShowItem(bridge);
    if (VdmMainFrame* main = VdmGetMainFrame()) main->SetStatusItem(text, bridge->m_kind, bridge->m_state);
}

void VdmTreeView::DescribeItem(HTREEITEM item, DeskTreeLine& line)
{
    VdmBridge* bridge = BridgeOf(GetTreeCtrl(), item);
    // An item drawn as Different while its bridge's own state counts as identical gets the mark;
    // without a bridge it does not.
    line.differentBelow = bridge && line.state == Different && HasOwnIdentical(bridge->m_state);
}

void VdmTreeView::OnSelChanging(NMHDR*, LRESULT* result)
{
    *result = 0;  // always allowed
}

BOOL VdmTreeView::CanNavigate(UINT id) const
{
    // The Base and Reference trees show one side each, so the commands stay disabled there.
    if (!IsDifferenceTree()) return FALSE;
    const CTreeCtrl& tree = GetTreeCtrl();
    switch (id) {
    case ID_NEXT_DIFF: return VdmTreeComparer::NextDifference(tree) != NULL;
    case ID_PREVIOUS_DIFF: return VdmTreeComparer::PreviousDifference(tree) != NULL;
    // First and Last share a test, since one difference anywhere in the tree is enough for both.
    case ID_FIRST_DIFF:
    case ID_LAST_DIFF: return VdmTreeComparer::HasDifferences(tree);
    default: return FALSE;
    }
}

void VdmTreeView::OnNavigate(UINT id)
{
    // Tested again here, because a command can arrive without its enabling state having been
    // refreshed.
    if (!IsNavigationCommand(id) || !CanNavigate(id)) return;
    const CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM target = NULL;
    switch (id) {
    case ID_NEXT_DIFF: target = VdmTreeComparer::NextDifference(tree); break;
    case ID_PREVIOUS_DIFF: target = VdmTreeComparer::PreviousDifference(tree); break;
    case ID_FIRST_DIFF: target = VdmTreeComparer::FirstDifference(tree); break;
    default: target = VdmTreeComparer::LastDifference(tree); break;
    }
    // Selecting the item raises TVN_SELCHANGED, and OnSelChanged then updates the other panes and
    // the status bar; nothing more is needed here.
    if (target) GetTreeCtrl().SelectItem(target);
}

void VdmTreeView::OnUpdateNavigate(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanNavigate(pCmdUI->m_nID));
}

BOOL VdmTreeView::CanOpenSpecification() const
{
    const CTreeCtrl& tree = GetTreeCtrl();
    VdmBridge* bridge = BridgeOf(tree, tree.GetSelectedItem());
    // FALSE asks whether the specification can be opened, without opening it; TRUE, in
    // OnSpecification, opens it. This query runs on each command update, so it has to stay free of
    // side effects.
    return bridge && bridge->OpenSpecification(FALSE);
}

void VdmTreeView::OnSpecification()
{
    if (!CanOpenSpecification()) return;
    // The bridge needs no null test, as CanOpenSpecification has just found it for the same
    // selected item.
    BridgeOf(GetTreeCtrl(), GetTreeCtrl().GetSelectedItem())->OpenSpecification(TRUE);
}

void VdmTreeView::OnUpdateSpecification(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanOpenSpecification());
}

// The popup's owner is this pane, and MFC runs the update handlers of a menu from a frame window,
// so the states are set by hand before the menu is shown. Without a document both merge commands
// are greyed.
void VdmTreeView::GreyContextItems(CMenu& popup)
{
    VdmDocument* doc = GetDoc();
    auto grey = [&popup](UINT id, BOOL enabled) {
        popup.EnableMenuItem(id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    grey(ID_MERGE, doc && doc->CanMerge());
    grey(ID_AUTOMATIC_MERGE, doc && doc->CanAutomaticMerge());
    for (UINT id : {ID_NEXT_DIFF, ID_PREVIOUS_DIFF, ID_FIRST_DIFF, ID_LAST_DIFF}) grey(id, CanNavigate(id));
    grey(ID_SPECIFICATION, CanOpenSpecification());
}

void VdmTreeView::ShowContextMenu(CPoint clientPoint)
{
    // The popup belongs to this local menu, which must live until TrackPopupMenu returns.
    CMenu menu;
    if (!menu.LoadMenu(IDR_TREE_CONTEXT)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    GreyContextItems(*popup);
    CPoint screen = clientPoint;
    // TrackPopupMenu takes screen coordinates, while the mouse messages give client ones.
    ClientToScreen(&screen);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void VdmTreeView::OnRButtonDown(UINT, CPoint)
{
    // The capture brings the button's release here even when the pointer has left the pane. The
    // base class is not called: the tree control's own handling waits for the release itself and
    // would keep WM_RBUTTONUP from OnRButtonUp.
    SetCapture();
}

void VdmTreeView::OnRButtonUp(UINT, CPoint point)
{
    ::ReleaseCapture();
    // The selection stays: the menu acts on the item selected before.
    ShowContextMenu(point);
}

// Walks down one level for each text: the first is looked for among the root items, the next among
// the children of the item found, and so on. A path of "A", "B" thus gives the first child "B" of
// the first root "A". Among siblings with equal text the first wins; an empty path or a text not
// found gives NULL.
HTREEITEM VdmTreeView::ItemAtPath(const std::vector<std::string>& path) const
{
    const CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM item = NULL;
    for (const std::string& text : path) {
        HTREEITEM child = item ? tree.GetChildItem(item) : tree.GetRootItem();
        while (child && tree.GetItemText(child).str() != text) child = tree.GetNextSiblingItem(child);
        if (!child) return NULL;
        item = child;
    }
    return item;
}

LRESULT VdmTreeView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // lParam points to the sender's path of item texts and is read during the call, so it must
    // stay valid until the answer. The path is only checked for existence: the item is not
    // selected, and the menu acts on the current selection as with the mouse. FALSE tells the
    // sender that no such item exists.
    if (message == WM_DESK_CONTEXTMENU) {
        if (!ItemAtPath(*reinterpret_cast<const std::vector<std::string>*>(lParam))) return FALSE;
        ShowContextMenu(CPoint(0, 0));
        return TRUE;
    }
    return CTreeView::DefWindowProc(message, wParam, lParam);
}

// ---- List pane --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(VdmListView, CListView)
    ON_COMMAND(ID_FIRST_DIFF, OnFirstDiff)
    ON_COMMAND(ID_LAST_DIFF, OnLastDiff)
    ON_COMMAND(ID_NEXT_DIFF, OnNextDiff)
    ON_COMMAND(ID_PREVIOUS_DIFF, OnPreviousDiff)
    ON_UPDATE_COMMAND_UI(ID_FIRST_DIFF, OnUpdateFirstLast)
    ON_UPDATE_COMMAND_UI(ID_LAST_DIFF, OnUpdateFirstLast)
    ON_UPDATE_COMMAND_UI(ID_NEXT_DIFF, OnUpdateNext)
    ON_UPDATE_COMMAND_UI(ID_PREVIOUS_DIFF, OnUpdatePrevious)
END_MESSAGE_MAP()

void VdmListView::OnInitialUpdate()
{
    // The base class sends an update with hint 0 from here, which OnUpdate below does not answer
    // by filling rows.
    CListView::OnInitialUpdate();
    CListCtrl& list = GetListCtrl();
    CRect outer;
    GetWindowRect(&outer);
    const int width = outer.Width();
    // The window part of the code decides the columns, so the frame must have set it before. The
    // column widths add up to more than the pane: at 400 wide, three columns of 200 here or two of
    // 240 in the other windows, and the list scrolls sideways.
    if ((m_viewKind & VdmWindowMask) == WindowDifference) {
        list.InsertColumn(0, VdmLoadText(IDS_COLUMN_NAME), LVCFMT_LEFT, width / 2);
        list.InsertColumn(1, VdmLoadText(IDS_COLUMN_BASE_VALUE), LVCFMT_LEFT, width / 2);
        list.InsertColumn(2, VdmLoadText(IDS_COLUMN_REFERENCE_VALUE), LVCFMT_LEFT, width / 2);
    } else {
        list.InsertColumn(0, VdmLoadText(IDS_COLUMN_NAME), LVCFMT_LEFT, width * 6 / 10);
        list.InsertColumn(1, VdmLoadText(IDS_COLUMN_VALUE), LVCFMT_LEFT, width * 6 / 10);
    }
}

void VdmListView::OnUpdate(CView* sender, LPARAM hint, CObject* object)
{
    // A nonzero hint asks for the rows to be filled again by the document; the framework's own
    // initial update carries 0.
    if (hint) {
        if (auto* doc = dynamic_cast<VdmDocument*>(GetDocument())) doc->ShowProperties(static_cast<int>(m_viewKind), GetListCtrl());
    }
    CListView::OnUpdate(sender, hint, object);
}

void VdmListView::DeleteAllRows() { GetListCtrl().DeleteAllItems(); }

int VdmListView::PictureOf(int row) const
{
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    // The picture field means nothing when the row cannot be read, so -1 is returned in its place.
    if (!GetListCtrl().GetItem(&item)) return -1;
    return item.iImage;
}

// The result is where OnNextDiff and OnPreviousDiff continue. With rows 2 and 5 selected it is 5,
// so Next starts at 6 and Previous at 4. The focus mark is left alone.
int VdmListView::DeselectAllRows()
{
    CListCtrl& list = GetListCtrl();
    int last = -1;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) {
            list.SetItemState(row, 0, LVIS_SELECTED);
            last = row;
        }
    }
    return last;
}

BOOL VdmListView::SelectDiffRow(int start, int step)
{
    CListCtrl& list = GetListCtrl();
    // A walk that starts outside the rows finds nothing (row -1 would stand for every row).
    for (int row = start; row >= 0 && row < list.GetItemCount(); row += step) {
        if (PictureOf(row) != Identical) {
            // Only adds the mark, so callers clear the old selection first. The focus moves along
            // because CanSelectDiffRow measures from the focused row.
            list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL VdmListView::CanSelectDiffRow(int step) const
{
    const CListCtrl& list = GetListCtrl();
    int focused = list.GetNextItem(-1, LVNI_FOCUSED);
    // Without a focused row there is no place to count from, so neither direction is offered.
    if (focused < 0) return FALSE;
    // The focused row itself is left out: with four rows and the focus on row 1, step +1 looks at
    // rows 2 and 3, step -1 at row 0.
    for (int row = focused + step; row >= 0 && row < list.GetItemCount(); row += step)
        if (PictureOf(row) != Identical) return TRUE;
    return FALSE;
}

BOOL VdmListView::HasDiffRows() const
{
    for (int row = 0; row < GetListCtrl().GetItemCount(); ++row)
        if (PictureOf(row) != Identical) return TRUE;
    return FALSE;
}

void VdmListView::OnFirstDiff()
{
    // Tested before deselecting, so a list without differences keeps its selection.
    if (!HasDiffRows()) return;
    DeselectAllRows();
    SelectDiffRow(0, +1);
}

void VdmListView::OnLastDiff()
{
    if (!HasDiffRows()) return;
    DeselectAllRows();
    // Walks upwards from the bottom row, so the first hit is the last difference.
    SelectDiffRow(GetListCtrl().GetItemCount() - 1, -1);
}

void VdmListView::OnNextDiff()
{
    if (!CanSelectDiffRow(+1)) return;
    // The argument is worked out before the call, so the old marks are gone when the new row is
    // selected. With nothing selected the walk starts at row 0.
    SelectDiffRow(DeselectAllRows() + 1, +1);
}

void VdmListView::OnPreviousDiff()
{
    if (!CanSelectDiffRow(-1)) return;
    SelectDiffRow(DeselectAllRows() - 1, -1);
}

// These use the same tests as the handlers, so a command is enabled exactly when its handler would
// go past its first line.
void VdmListView::OnUpdateFirstLast(CCmdUI* pCmdUI) { pCmdUI->Enable(HasDiffRows()); }
void VdmListView::OnUpdateNext(CCmdUI* pCmdUI) { pCmdUI->Enable(CanSelectDiffRow(+1)); }
void VdmListView::OnUpdatePrevious(CCmdUI* pCmdUI) { pCmdUI->Enable(CanSelectDiffRow(-1)); }

// ---- Text pane --------------------------------------------------------------------------------

VdmTextView::~VdmTextView() { delete m_pFont; }

// Read-only bars typing by the user, not text set by the program.
void VdmTextView::Clear() { SetWindowText(""); }

void VdmTextView::OnInitialUpdate()
{
    CEditView::OnInitialUpdate();
    LOGFONT description{};
    description.lfHeight = 90;  // tenths of a point
    // CreatePointFontIndirect converts the height alone from points to device units; the width is
    // used as given.
    description.lfWidth = 5;
    description.lfWeight = 400;
    auto* font = new CFont;
    if (!font->CreatePointFontIndirect(&description)) {
        delete font;
        return;
    }
    // The control uses the font without owning it, so the new one is set before the old one is
    // deleted, and m_pFont keeps it until the pane's destructor.
    SetFont(font, TRUE);
    delete m_pFont;
    m_pFont = font;
    GetEditCtrl().SetReadOnly(TRUE);
}

void VdmTextView::OnUpdate(CView* sender, LPARAM hint, CObject* object)
{
    // As in the list pane, a nonzero hint has the document write the text again, chosen by this
    // pane's code.
    if (hint) {
        if (auto* doc = dynamic_cast<VdmDocument*>(GetDocument())) doc->ShowDocumentation(m_viewKind, GetEditCtrl());
    }
    CEditView::OnUpdate(sender, hint, object);
}

// ---- Start view -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(VdmStartView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()
