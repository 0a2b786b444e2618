// A framework tree view as the terminal shows it: each item's picture as the glyph of its image
// strip, and the difference that lies only below an item as its view tells it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/afx/ctrls.h"
#include "platform/afx/restables.h"
#include "platform/afx/treeview.h"
#include "platform/desk/terminal_canvas.h"
#include "tests/afx/afxwintest.h"

namespace {

constexpr UINT kStrip = 9183;  // a bitmap of this test only
const LPCTSTR kStripGlyphs[] = {"Pk", "Cl", nullptr};
const AfxGlyphTable kTables[] = {{kStrip, kStripGlyphs, std::size(kStripGlyphs)}};

// Item data 9 stands for a pair whose own data are equal while something below differs.
class StateTreeView : public CTreeView {
protected:
    void DescribeItem(HTREEITEM item, DeskTreeLine& line) override
    {
        line.differentBelow = line.state == 8 && GetTreeCtrl().GetItemData(item) == 9;
    }
};

DeskPane Describe(HWND hwnd)
{
    DeskPane pane;
    EXPECT_TRUE(SendMessage(hwnd, WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&pane)));
    return pane;
}

class TerminalTreeTest : public FrameworkWindowTest {};

TEST_F(TerminalTreeTest, LinesCarryTheStripGlyphAndTheViewsOwnMarks)
{
    AfxSetGlyphTables(kTables, std::size(kTables));
    CImageList images;
    ASSERT_TRUE(images.Create(kStrip, 16, 0, 0));
    ASSERT_EQ(images.Add(reinterpret_cast<HICON>(1)), 3);  // an icon: the strip has no glyph for it

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 60, 20, NULL, NULL));
    auto* view = new StateTreeView;  // deletes itself with its window
    ASSERT_TRUE(view->Create(NULL, "Difference", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 10), &parent, 7));
    CTreeCtrl& tree = view->GetTreeCtrl();
    tree.SetImageList(&images, TVSIL_NORMAL);
    const UINT mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    HTREEITEM root = tree.InsertItem(mask, "Model", 3, 3, 0, 0, 9, TVI_ROOT, TVI_LAST);
    HTREEITEM pkg = tree.InsertItem(mask, "Sales", 0, 0, 0, 0, 8, root, TVI_LAST);
    tree.InsertItem(mask, "Order", 1, 1, 0, 0, 1, pkg, TVI_LAST);
    tree.InsertItem(mask, "Blank", 2, 2, 0, 0, 1, pkg, TVI_LAST);   // a null glyph
    tree.InsertItem(mask, "Beyond", 7, 7, 0, 0, 1, pkg, TVI_LAST);  // past the strip
    tree.SetItemState(root, INDEXTOSTATEIMAGEMASK(8), TVIS_STATEIMAGEMASK);
    tree.SetItemState(pkg, INDEXTOSTATEIMAGEMASK(8), TVIS_STATEIMAGEMASK);
    tree.Expand(root, TVE_EXPAND);
    tree.Expand(pkg, TVE_EXPAND);

    DeskPane pane = Describe(view->m_hWnd);
    ASSERT_EQ(pane.tree.size(), 5u);
    const struct {
        const char* glyph;
        bool differentBelow;
        const char* shown;
    } expected[] = {
        {"", true, "[-]  3 ~ Model"},  // the root's own data equal: only below
        {"Pk", false, "  [-] Pk * Sales"},
        {"Cl", false, "        Cl Order"},
        {"", false, "         2 Blank"},
        {"", false, "         7 Beyond"},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(pane.tree[i].glyph, expected[i].glyph) << pane.tree[i].text;
        EXPECT_EQ(pane.tree[i].differentBelow, expected[i].differentBelow) << pane.tree[i].text;
        EXPECT_EQ(term::TreeLineText(pane.tree[i]), expected[i].shown);
    }

    // A view with no image list has no glyphs.
    tree.SetImageList(nullptr, TVSIL_NORMAL);
    EXPECT_EQ(Describe(view->m_hWnd).tree[2].glyph, "");
    parent.DestroyWindow();
}

// A clock the test moves: type-ahead counts the time between characters.
struct StepClock : WinClock {
    DWORD now = 1000;
    DWORD Now() override { return now; }
    void SleepUntil(DWORD tick) override { now = tick; }
};

TEST_F(TerminalTreeTest, KeypadKeysTypeAheadAndTheWheel)
{
    StepClock clock;
    WinSetClock(&clock);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 60, 20, NULL, NULL));
    auto* view = new CTreeView;
    ASSERT_TRUE(view->Create(NULL, "Tree", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 10), &parent, 7));
    CTreeCtrl& tree = view->GetTreeCtrl();
    HTREEITEM model = tree.InsertItem("Model");
    HTREEITEM sales = tree.InsertItem("Sales", model);
    HTREEITEM order = tree.InsertItem("Order", sales);
    HTREEITEM orbit = tree.InsertItem("Orbit", sales);
    HTREEITEM stock = tree.InsertItem("Stock", model);
    tree.InsertItem("Item", stock);
    tree.SelectItem(model);
    HWND hwnd = view->m_hWnd;
    auto typed = [&](char c) { SendMessage(hwnd, WM_CHAR, static_cast<unsigned char>(c), 0); };

    // '*' opens everything below the selection; '-' and '+' close and open the selected item.
    typed('*');
    EXPECT_EQ(Describe(hwnd).tree.size(), 6u);
    tree.SelectItem(sales);
    typed('-');
    EXPECT_EQ(Describe(hwnd).tree.size(), 4u);
    typed('+');
    EXPECT_EQ(Describe(hwnd).tree.size(), 6u);
    SendMessage(hwnd, WM_KEYDOWN, VK_SUBTRACT, 0);  // the keypad's key as a key
    EXPECT_EQ(Describe(hwnd).tree.size(), 4u);
    SendMessage(hwnd, WM_KEYDOWN, VK_MULTIPLY, 0);
    EXPECT_EQ(Describe(hwnd).tree.size(), 6u);

    // Characters typed together find the item that begins with them, case aside.
    tree.SelectItem(model);
    typed('o');
    EXPECT_EQ(tree.GetSelectedItem(), order);
    typed('R');
    EXPECT_EQ(tree.GetSelectedItem(), order);  // "or": still Order
    typed('b');
    EXPECT_EQ(tree.GetSelectedItem(), orbit);
    // After a pause a new search starts from the next item; one letter again steps on, around
    // the end.
    clock.now += 1500;
    typed('s');
    EXPECT_EQ(tree.GetSelectedItem(), stock);
    typed('s');
    EXPECT_EQ(tree.GetSelectedItem(), sales);
    typed('z');  // nothing begins so: the selection stays
    EXPECT_EQ(tree.GetSelectedItem(), sales);

    // The wheel scrolls the view of three lines; the selection stays where it is, out of sight,
    // until it moves.
    DeskPane asked;
    asked.page = 3;
    SendMessage(hwnd, WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&asked));
    EXPECT_EQ(asked.scroll, 0);
    SendMessage(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    DeskPane wheeled;
    wheeled.page = 3;
    SendMessage(hwnd, WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&wheeled));
    EXPECT_EQ(wheeled.scroll, 3);  // the last three of six lines
    EXPECT_TRUE(wheeled.freeScroll);
    EXPECT_EQ(tree.GetSelectedItem(), sales);
    SendMessage(hwnd, WM_KEYDOWN, VK_DOWN, 0);
    DeskPane moved;
    moved.page = 3;
    SendMessage(hwnd, WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&moved));
    EXPECT_FALSE(moved.freeScroll);
    EXPECT_EQ(moved.scroll, 2);  // the new selection (Order, line 2) is in sight again
    parent.DestroyWindow();
    WinSetClock(nullptr);
}

}  // namespace
