/*
 * Drives tree, list and edit views through window messages and checks what each one shows
 * afterwards. A test creates a view as the child of a plain parent window, sends it keys, clicks,
 * characters or desktop requests, and reads the result from a DeskPane that the view fills in, or
 * from the control behind it. In the tree test the view and its parent write into one shared
 * Events record, which shows the order of notifications and which of the two windows received
 * them. Each test ends by destroying the parent, and the view's window goes with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/editview.h"
#include "platform/afx/listview.h"
#include "platform/afx/treeview.h"
#include "tests/afx/afxwintest.h"

namespace {

// Records what the tree's notifications tell the view itself and its parent.
struct Events {
    // The lParam given at insertion, in the order in which the items go.
    std::vector<LPARAM> deleted;
    std::vector<std::string> selected;  // "text/action"
    std::vector<UINT> atParent;
};

// Takes two tree notifications by reflection, so the view handles them itself and they do not
// travel on to the parent.
class RecordingTreeView : public CTreeView {
public:
    explicit RecordingTreeView(Events& events) : m_events(events) {}
    void OnDeleteItem(NMHDR* header, LRESULT*)
    {
        // A deletion describes its item in itemOld; a selection change names the newly selected
        // one in itemNew.
        m_events.deleted.push_back(reinterpret_cast<NMTREEVIEW*>(header)->itemOld.lParam);
    }
    void OnSelChanged(NMHDR* header, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        EXPECT_EQ(header->hwndFrom, m_hWnd);
        // 7 is the child id that the tree test passes to Create, so the two must change together.
        EXPECT_EQ(header->idFrom, 7u);
        m_events.selected.push_back(GetTreeCtrl().GetItemText(nm->itemNew.hItem).str() + "/" + std::to_string(nm->action));
    }
    Events& m_events;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingTreeView, CTreeView)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
END_MESSAGE_MAP()

// A parent that notes the notifications that reach it.
class Parent : public CWnd {
public:
    explicit Parent(Events& events) : m_events(events) {}
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // Noted before the base class routes it on; the tree test expects only codes without a
        // reflected handler to get this far.
        m_events.atParent.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    Events& m_events;
};

// Uses EXPECT, because a fatal assertion cannot stand in a function that returns a value. If the
// window does not answer, the caller gets a default pane and its own comparisons fail.
DeskPane Describe(HWND hwnd)
{
    DeskPane pane;
    EXPECT_TRUE(SendMessage(hwnd, WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&pane)));
    return pane;
}

// Puts the tree into one comparable string of depth, image, state image and text, with a star for
// the selected line. "1 4 8 Pkg*;" is a selected item at depth 1 with image 4 and state image 8.
std::string Lines(const DeskPane& pane)
{
    std::string out;
    for (const DeskTreeLine& l : pane.tree)
        out += std::to_string(l.depth) + " " + std::to_string(l.image) + " " + std::to_string(l.state) + " " + l.text +
               (l.selected ? "*" : "") + ";";
    return out;
}

void Key(HWND hwnd, int vk) { SendMessage(hwnd, WM_KEYDOWN, static_cast<WPARAM>(vk), 0); }

class ViewTest : public FrameworkWindowTest {};

}  // namespace

TEST_F(ViewTest, TreeViewShowsItsLinesAndRoutesTheNotifications)
{
    // Declared before the parent so that it is destroyed after it: both windows keep a reference
    // and still record while they are being destroyed.
    Events events;
    Parent parent(events);
    ASSERT_TRUE(parent.CreateEx(0, NULL, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 60, 20, NULL, NULL));
    auto* view = new RecordingTreeView(events);  // a view deletes itself with its window
    ASSERT_TRUE(view->Create(NULL, "Base", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 10), &parent, 7));
    CTreeCtrl& tree = view->GetTreeCtrl();
    HTREEITEM root = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, "Model", 53, 53, 0, 0, 1,
                                     TVI_ROOT, TVI_LAST);
    // Image 3 is the normal one and 4 the selected one, so the image number in the descriptions
    // below changes with the selection.
    HTREEITEM pkg = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, "Pkg", 3, 4, 0, 0, 2, root,
                                    TVI_LAST);
    // No image flags here, which is why this line is described with image 0.
    tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "Class", 0, 0, 0, 0, 3, pkg, TVI_LAST);
    tree.SetItemState(pkg, INDEXTOSTATEIMAGEMASK(8), TVIS_STATEIMAGEMASK);
    // Only the root is opened. The package stays closed, so "Class" is missing from the first
    // description.
    tree.Expand(root, TVE_EXPAND);

    EXPECT_EQ(Lines(Describe(view->m_hWnd)), "0 53 0 Model;1 3 8 Pkg;");
    EXPECT_EQ(Describe(view->m_hWnd).title, "Base");

    // Keys: down to the package, right opens it, right again goes to its child, left goes back.
    Key(view->m_hWnd, VK_DOWN);
    // With nothing selected, the first Down took the root; this one reaches the package.
    Key(view->m_hWnd, VK_DOWN);
    Key(view->m_hWnd, VK_RIGHT);
    EXPECT_EQ(Lines(Describe(view->m_hWnd)), "0 53 0 Model;1 4 8 Pkg*;2 0 0 Class;");
    Key(view->m_hWnd, VK_RIGHT);
    Key(view->m_hWnd, VK_LEFT);
    SendMessage(view->m_hWnd, WM_CHAR, '-', 0);  // collapses the package
    EXPECT_EQ(Lines(Describe(view->m_hWnd)), "0 53 0 Model;1 4 8 Pkg*;");
    const std::string keyboard = "/" + std::to_string(TVC_BYKEYBOARD);
    // Five arrow keys give four entries, because the first Right only opened the package and left
    // the selection alone.
    EXPECT_EQ(events.selected, (std::vector<std::string>{"Model" + keyboard, "Pkg" + keyboard, "Class" + keyboard,
                                                          "Pkg" + keyboard}));
    // A click selects the line under the pointer (line 0: the model).
    SendMessage(view->m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(3, 0));
    EXPECT_EQ(events.selected.back(), "Model/" + std::to_string(TVC_BYMOUSE));

    // The desktop's selection by path opens the collapsed package.
    std::vector<std::string> path{"Model", "Pkg", "Class"};
    // The message carries a pointer to the local vector, which works because SendMessage returns
    // only after the view has handled it.
    EXPECT_TRUE(SendMessage(view->m_hWnd, WM_DESK_SELECT, 0, reinterpret_cast<LPARAM>(&path)));
    EXPECT_EQ(Lines(Describe(view->m_hWnd)), "0 53 0 Model;1 3 8 Pkg;2 0 0 Class*;");
    // A selection made by the desktop is reported with the mouse as its cause, just like a click.
    EXPECT_EQ(events.selected.back(), "Class/" + std::to_string(TVC_BYMOUSE));
    // The first part exists and the second does not; a partial match counts as a failure.
    std::vector<std::string> missing{"Model", "Other"};
    EXPECT_FALSE(SendMessage(view->m_hWnd, WM_DESK_SELECT, 0, reinterpret_cast<LPARAM>(&missing)));

    // What the view does not take itself reaches the parent.
    EXPECT_FALSE(events.atParent.empty());
    for (UINT code : events.atParent) EXPECT_EQ(code, TVN_SELCHANGING);

    // The window's end deletes every item while the view still handles the notifications.
    parent.DestroyWindow();
    // Children go before their parents: Class (3), Pkg (2), then Model (1).
    EXPECT_EQ(events.deleted, (std::vector<LPARAM>{3, 2, 1}));
}

TEST_F(ViewTest, ListViewShowsRowsAndMovesTheSelection)
{
    Events events;
    Parent parent(events);
    ASSERT_TRUE(parent.CreateEx(0, NULL, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 60, 20, NULL, NULL));
    auto* view = new CListView;
    // The height of 4 leaves three rows under the heading, which the scroll check below depends
    // on.
    ASSERT_TRUE(view->Create(NULL, "List", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 4), &parent, 8));
    CListCtrl& list = view->GetListCtrl();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 20);
    list.InsertColumn(1, "Value", LVCFMT_LEFT, 20);
    for (int i = 0; i < 6; ++i) {
        // Row 2 alone gets image 8, so a mix-up of rows would show.
        list.InsertItem(i, ("row" + std::to_string(i)).c_str(), i == 2 ? 8 : 1);
        list.SetItemText(i, 1, "v");
    }
    DeskPane pane = Describe(view->m_hWnd);
    EXPECT_EQ(pane.kind, DeskPaneKind::List);
    EXPECT_EQ(pane.columns, (std::vector<std::string>{"Name", "Value"}));
    // Fatal, since the next checks index into the rows.
    ASSERT_EQ(pane.rows.size(), 6u);
    EXPECT_EQ(pane.rows[2].image, 8);
    EXPECT_EQ(pane.rows[2].cells, (std::vector<std::string>{"row2", "v"}));

    Key(view->m_hWnd, VK_DOWN);  // no focus yet: the first row
    Key(view->m_hWnd, VK_DOWN);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
    // The arrow moves the selection instead of extending it.
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    // End goes to index 5. With three of six rows visible, the top one is then 6 - 3 = 3.
    Key(view->m_hWnd, VK_END);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 5);
    // Three rows fit below the heading: the last row stays in sight.
    EXPECT_EQ(Describe(view->m_hWnd).scroll, 3);
    Key(view->m_hWnd, VK_DOWN);  // nothing below the last row
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 5);
    // For a list the path has one part, the text of the row's first cell.
    std::vector<std::string> row{"row3"}, none{"row9"};
    EXPECT_TRUE(SendMessage(view->m_hWnd, WM_DESK_SELECT, 0, reinterpret_cast<LPARAM>(&row)));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_FALSE(SendMessage(view->m_hWnd, WM_DESK_SELECT, 0, reinterpret_cast<LPARAM>(&none)));
    parent.DestroyWindow();
}

TEST_F(ViewTest, EditViewKeepsItsTextAndHonoursReadOnly)
{
    Events events;
    Parent parent(events);
    ASSERT_TRUE(parent.CreateEx(0, NULL, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 60, 20, NULL, NULL));
    auto* view = new CEditView;
    ASSERT_TRUE(view->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 4), &parent, 9));
    view->SetWindowText("line one\r\nline two");
    DeskPane pane = Describe(view->m_hWnd);
    EXPECT_EQ(pane.kind, DeskPaneKind::Text);
    EXPECT_EQ(pane.text, "line one\r\nline two");
    EXPECT_EQ(view->GetEditCtrl().GetLineCount(), 2);

    // The character lands behind the last line, so the insertion point is at the end of the text
    // that was set.
    SendMessage(view->m_hWnd, WM_CHAR, '!', 0);
    EXPECT_EQ(Describe(view->m_hWnd).text, "line one\r\nline two!");
    view->GetEditCtrl().SetReadOnly(TRUE);
    // The same message as before, but a read-only control drops it and the text stays as it was.
    SendMessage(view->m_hWnd, WM_CHAR, '?', 0);
    pane = Describe(view->m_hWnd);
    EXPECT_EQ(pane.text, "line one\r\nline two!");
    EXPECT_TRUE(pane.readOnly);
    parent.DestroyWindow();
}
