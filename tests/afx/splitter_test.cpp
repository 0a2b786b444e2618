// Static splitters: the layout of ideal sizes, nested splitters in a frame, panes joining the
// document and the first update reaching every pane.
#include <gtest/gtest.h>

#include "tests/afx/afxtest.h"

using namespace afxtest;

namespace {

struct LayoutCase {
    const char* name;
    std::vector<int> ideal;
    std::vector<int> minimum;
    int total;
    std::vector<int> sizes;
};

class PaneLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PaneLayoutTest, GivesIdealSizesInOrderAndTheRestToTheLast)
{
    const LayoutCase& c = GetParam();
    std::vector<CSplitterWnd::CRowColInfo> info;
    for (size_t i = 0; i < c.ideal.size(); ++i) {
        CSplitterWnd::CRowColInfo one;
        one.nIdealSize = c.ideal[i];
        one.nMinSize = i < c.minimum.size() ? c.minimum[i] : 0;
        info.push_back(one);
    }
    EXPECT_EQ(AfxLayoutPanes(info, c.total, 1), c.sizes);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PaneLayoutTest,
    ::testing::Values(
        // A third for the tree, the rest (less the bar) for the right side.
        LayoutCase{"tree_third", {80 / 3, 0}, {}, 80, {26, 53}},
        // The list asks for more than the whole height: the text pane starts closed.
        LayoutCase{"list_over_height", {20 * 7 / 6, 0}, {}, 20, {20, 0}},
        LayoutCase{"two_texts", {60 * 15 / 32, 0}, {}, 60, {28, 31}},
        LayoutCase{"below_minimum_closes", {3, 0}, {5, 0}, 40, {0, 39}},
        LayoutCase{"single", {7}, {}, 30, {30}},
        LayoutCase{"no_room", {5, 5}, {}, 0, {0, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// A child frame with an outer splitter (tree | inner) and an inner one (list / text).
class CSplitFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CSplitFrame)
public:
    CSplitterWnd m_outer;
    CSplitterWnd m_inner;
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* ctx) override
    {
        CRect r;
        GetClientRect(&r);
        int w = r.Width(), h = r.Height();
        if (!m_outer.CreateStatic(this, 1, 2)) return FALSE;
        if (!m_outer.CreateView(0, 0, RUNTIME_CLASS(CTestView), CSize(w / 3, h), ctx)) return FALSE;
        if (!m_inner.CreateStatic(&m_outer, 2, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, m_outer.IdFromRowCol(0, 1)))
            return FALSE;
        if (!m_inner.CreateView(0, 0, RUNTIME_CLASS(CTestView), CSize(0, h * 7 / 6), ctx)) return FALSE;
        if (!m_inner.CreateView(1, 0, RUNTIME_CLASS(CTestView), CSize(0, 0), ctx)) return FALSE;
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CSplitFrame, CMDIChildWnd)

class SplitterTest : public AfxTest {};

TEST_F(SplitterTest, NestedPanesJoinTheDocumentAndGetTheFirstUpdateInOrder)
{
    MakeMainFrame();
    docTemplate->m_pFrameClass = RUNTIME_CLASS(CSplitFrame);
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    auto* frame = static_cast<CSplitFrame*>(main->MDIGetActive());
    ASSERT_NE(frame, nullptr);

    int views = 0;
    POSITION pos = doc->GetFirstViewPosition();
    while (pos) {
        doc->GetNextView(pos);
        ++views;
    }
    EXPECT_EQ(views, 3);
    // Tree first, then list, then text; the first pane is the active view.
    EXPECT_EQ(Log(), (std::vector<std::string>{"initial update 59648", "initial update 59648",
                                                "initial update 59664"}));
    EXPECT_EQ(frame->GetActiveView(), frame->m_outer.GetPane(0, 0));

    CRect client, tree, list, text;
    frame->GetClientRect(&client);
    frame->m_outer.GetPane(0, 0)->GetWindowRect(&tree);
    frame->m_inner.GetPane(0, 0)->GetWindowRect(&list);
    frame->m_inner.GetPane(1, 0)->GetWindowRect(&text);
    EXPECT_EQ(tree.Width(), client.Width() / 3);
    EXPECT_EQ(tree.Height(), client.Height());
    EXPECT_EQ(list.Height(), client.Height());
    EXPECT_EQ(text.Height(), 0);
    EXPECT_EQ(list.Width(), client.Width() - client.Width() / 3 - 1);

    // Updates reach every pane but the sender.
    Log().clear();
    doc->UpdateAllViews(static_cast<CView*>(frame->m_outer.GetPane(0, 0)), 7);
    EXPECT_EQ(Log(), (std::vector<std::string>{"update 59648 hint 7", "update 59664 hint 7"}));

    // The user opens the text pane: the sizes are set again.
    frame->m_inner.SetRowInfo(0, 5, 0);
    frame->m_inner.RecalcLayout();
    frame->m_inner.GetPane(1, 0)->GetWindowRect(&text);
    EXPECT_EQ(text.Height(), client.Height() - 5 - 1);

    // Next pane steps through the three views.
    CView* before = frame->GetActiveView();
    main->SendMessage(WM_COMMAND, ID_NEXT_PANE, 0);
    EXPECT_NE(frame->GetActiveView(), before);
    EXPECT_EQ(frame->GetActiveView(), frame->m_inner.GetPane(0, 0));
    main->SendMessage(WM_COMMAND, ID_PREV_PANE, 0);
    EXPECT_EQ(frame->GetActiveView(), before);
}

}  // namespace

namespace {

TEST_F(SplitterTest, BarsMoveWithTheMouseAndFromTheKeyboard)
{
    MakeMainFrame();
    docTemplate->m_pFrameClass = RUNTIME_CLASS(CSplitFrame);
    ASSERT_NE(NewDocument(), nullptr);
    auto* frame = static_cast<CSplitFrame*>(main->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    CWnd* treePane = frame->m_outer.GetPane(0, 0);
    CWnd* listPane = frame->m_inner.GetPane(0, 0);
    auto width = [&](CWnd* pane) {
        CRect r;
        pane->GetWindowRect(&r);
        return r.Width();
    };
    auto height = [&](CWnd* pane) {
        CRect r;
        pane->GetWindowRect(&r);
        return r.Height();
    };
    CRect client;
    frame->GetClientRect(&client);

    // Until a bar is moved, the panes keep their shares as the window grows.
    frame->MoveWindow(0, 0, client.Width() * 2, client.Height());
    frame->GetClientRect(&client);
    EXPECT_NEAR(width(treePane), client.Width() / 3, 1);
    EXPECT_EQ(height(frame->m_inner.GetPane(1, 0)), 0);  // the text pane stays closed

    // A press on the bar drags it until the release.
    int tree = width(treePane);
    HWND outer = frame->m_outer.m_hWnd;
    SendMessage(outer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tree, 3));
    EXPECT_EQ(GetCapture(), outer);
    SendMessage(outer, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(tree + 4, 3));
    EXPECT_EQ(width(treePane), tree + 4);
    SendMessage(outer, WM_LBUTTONUP, 0, MAKELPARAM(tree + 10, 3));
    EXPECT_EQ(width(treePane), tree + 10);
    EXPECT_EQ(GetCapture(), nullptr);
    // A press beside the bar takes nothing.
    SendMessage(outer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tree + 20, 3));
    EXPECT_EQ(GetCapture(), nullptr);

    // Window > Split takes the bar next to the pane with the focus: arrows move it, Escape undoes.
    treePane->SetFocus();
    main->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT, 0);
    EXPECT_EQ(GetFocus(), outer);
    SendMessage(outer, WM_KEYDOWN, VK_LEFT, 0);
    SendMessage(outer, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(width(treePane), tree + 8);
    SendMessage(outer, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(width(treePane), tree + 10);
    EXPECT_EQ(GetFocus(), treePane->m_hWnd);

    // From the list the bar is the one above the closed text pane; Up opens it, Enter keeps it.
    listPane->SetFocus();
    main->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT, 0);
    HWND inner = frame->m_inner.m_hWnd;
    EXPECT_EQ(GetFocus(), inner);
    int list = height(listPane);
    for (int i = 0; i < 4; ++i) SendMessage(inner, WM_KEYDOWN, VK_UP, 0);
    SendMessage(inner, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(height(listPane), list - 4);
    EXPECT_EQ(height(frame->m_inner.GetPane(1, 0)), 3);  // less the bar
    EXPECT_EQ(GetFocus(), listPane->m_hWnd);
}

// A view whose first update finds nothing to show and closes its frame at once.
class CClosingView : public CTestView {
    DECLARE_DYNCREATE(CClosingView)
public:
    void OnInitialUpdate() override { GetParentFrame()->DestroyWindow(); }
};
IMPLEMENT_DYNCREATE(CClosingView, CTestView)

TEST_F(SplitterTest, AFrameClosedByItsFirstUpdateIsLeftAlone)
{
    MakeMainFrame();
    docTemplate->m_pViewClass = RUNTIME_CLASS(CClosingView);
    main->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    EXPECT_EQ(main->MDIGetActive(), nullptr);
    EXPECT_EQ(CTestDoc::s_alive, 0);
}

}  // namespace
