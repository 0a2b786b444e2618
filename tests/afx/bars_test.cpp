// The toolbar and the status bar of a frame: their layout along the frame's edges, what they
// tell the desktop (with the update handlers' states of that moment), the message pane.
#include <gtest/gtest.h>

#include <iterator>

#include "platform/afx/restables.h"
#include "tests/afx/afxtest.h"

using namespace afxtest;

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
const AfxToolButtonDef kButtons[] = {
    {ID_T_FRAME_ONLY, "Frame"}, {ID_SEPARATOR, nullptr}, {ID_T_NOBODY, "Nobody"}, {ID_T_CHILD_ONLY, "Child"}};
const AfxToolBarDef kBars[] = {{IDR_T_MAIN, kButtons, std::size(kButtons)}};

class BarsTest : public AfxTest {
protected:
    void SetUp() override
    {
        AfxTest::SetUp();
        AfxSetToolBarTables(kBars, std::size(kBars));
        MakeMainFrame();
        ASSERT_TRUE(toolBar.CreateEx(main, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS));
        ASSERT_TRUE(toolBar.LoadToolBar(IDR_T_MAIN));
        ASSERT_TRUE(statusBar.Create(main));
        ASSERT_TRUE(statusBar.SetIndicators(kIndicators, 4));
        main->EnableDocking(CBRS_ALIGN_ANY);
        main->DockControlBar(&toolBar);
    }
    void TearDown() override
    {
        // The bars are members of the test: their windows go before them.
        toolBar.DestroyWindow();
        statusBar.DestroyWindow();
        AfxTest::TearDown();
    }
    DeskPane Describe(CWnd& bar)
    {
        DeskPane pane;
        EXPECT_TRUE(bar.SendMessage(WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&pane)));
        return pane;
    }
    CToolBar toolBar;
    CStatusBar statusBar;
};

TEST_F(BarsTest, ToolbarShowsEachButtonWithTheStateOfThisMoment)
{
    main->m_checkFrameCmd = TRUE;
    DeskPane pane = Describe(toolBar);
    EXPECT_EQ(pane.kind, DeskPaneKind::ToolBar);
    ASSERT_EQ(pane.rows.size(), 4u);
    EXPECT_EQ(pane.rows[0].cells, (std::vector<std::string>{std::to_string(ID_T_FRAME_ONLY), "Frame"}));
    EXPECT_TRUE(pane.rows[0].enabled);
    EXPECT_TRUE(pane.rows[0].selected);  // checked
    EXPECT_EQ(pane.rows[1].cells, (std::vector<std::string>{"0", ""}));  // separator
    EXPECT_FALSE(pane.rows[2].enabled);  // no handler
    EXPECT_FALSE(pane.rows[3].enabled);  // the child frame's command, no child open

    ASSERT_NE(NewDocument(), nullptr);
    main->m_allowFrameCmd = FALSE;
    main->m_checkFrameCmd = FALSE;
    pane = Describe(toolBar);
    EXPECT_FALSE(pane.rows[0].enabled);
    EXPECT_FALSE(pane.rows[0].selected);
    EXPECT_TRUE(pane.rows[3].enabled);
}

TEST_F(BarsTest, StatusBarHasAMessagePaneAndIndicatorsAndTheBarsFrameTheClient)
{
    DeskPane pane = Describe(statusBar);
    EXPECT_EQ(pane.kind, DeskPaneKind::StatusBar);
    ASSERT_EQ(pane.rows.size(), 4u);
    // No lock key is on: the indicators are empty.
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(pane.rows[i].cells, std::vector<std::string>{""}) << i;

    // The frame's initial message, then text set directly.
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    EXPECT_EQ(statusBar.GetPaneText(0), "Ready");
    statusBar.SetPaneText(0, "[Class] Engine");
    EXPECT_EQ(Describe(statusBar).rows[0].cells, std::vector<std::string>{"[Class] Engine"});
    main->SetMessageText(ID_T_FRAME_ONLY);  // no prompt string: empty
    EXPECT_EQ(statusBar.GetPaneText(0), "");

    CRect client, top, bottom, mdi;
    main->GetClientRect(&client);
    toolBar.GetWindowRect(&top);
    statusBar.GetWindowRect(&bottom);
    CWnd::FromHandle(main->m_hWndMDIClient)->GetWindowRect(&mdi);
    main->ScreenToClient(&top);
    main->ScreenToClient(&bottom);
    main->ScreenToClient(&mdi);
    EXPECT_EQ(top, CRect(0, 0, client.right, 1));
    EXPECT_EQ(bottom, CRect(0, client.bottom - 1, client.right, client.bottom));
    EXPECT_EQ(mdi, CRect(0, 1, client.right, client.bottom - 1));

    // Hiding the toolbar through its command gives its line to the client.
    EXPECT_EQ(main->SendMessage(WM_DESK_QUERYCOMMAND, ID_VIEW_TOOLBAR), DESK_COMMAND_ENABLED | DESK_COMMAND_CHECKED);
    main->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_EQ(main->SendMessage(WM_DESK_QUERYCOMMAND, ID_VIEW_TOOLBAR), DESK_COMMAND_ENABLED);
    CWnd::FromHandle(main->m_hWndMDIClient)->GetWindowRect(&mdi);
    main->ScreenToClient(&mdi);
    EXPECT_EQ(mdi.top, 0);
}

}  // namespace
