// Document windows in the main frame: activation, stepping, maximising, cascading and tiling,
// New Window, the frame's menu, and closing (the closing question on the last window).
#include <gtest/gtest.h>

#include "tests/afx/afxtest.h"

using namespace afxtest;

namespace {

// Adds shortcuts for the active document window; the main frame, the template, the log and the
// desktop come from AfxTest.
class MdiTest : public AfxTest {
protected:
    CMDIChildWnd* Active() { return main->MDIGetActive(); }
    // Empty when no document window is active, so it can be called at any point after
    // MakeMainFrame.
    std::string ActiveTitle()
    {
        CString text;
        if (Active()) Active()->GetWindowText(text);
        return text.str();
    }
};

TEST_F(MdiTest, NewDocumentsOpenActiveWithTheTemplatesMenuAndNumberedTitles)
{
    MakeMainFrame();
    EXPECT_EQ(DeskGetMainWindow(), main->m_hWnd);  // commands and the closing user go to it
    // Remembered before a document opens, because the frame then switches to the template's menu
    // and has to return to this one at the end.
    HMENU defaultMenu = GetMenu(main->m_hWnd);
    EXPECT_EQ(Active(), nullptr);
    CTestDoc* first = NewDocument();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTitle(), "Doc1");
    EXPECT_EQ(ActiveTitle(), "Doc1");
    EXPECT_EQ(GetMenu(main->m_hWnd), docTemplate->m_hMenuShared);
    CString mainTitle;
    main->GetWindowText(mainTitle);
    EXPECT_EQ(mainTitle, "Tester - Doc1");
    // One document gives exactly one initial update of its view.
    EXPECT_EQ(Log(), std::vector<std::string>{"initial update 59648"});

    ASSERT_NE(NewDocument(), nullptr);
    EXPECT_EQ(ActiveTitle(), "Doc2");
    EXPECT_EQ(ChildTitles().front(), "Doc2");  // the active window is on top

    // Closing both leaves the frame's own menu.
    Active()->SendMessage(WM_CLOSE);
    // Closing the active window hands activation to the remaining one.
    EXPECT_EQ(ActiveTitle(), "Doc1");
    Active()->SendMessage(WM_CLOSE);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(GetMenu(main->m_hWnd), defaultMenu);
    // Closing the last window of a document also destroys the document object.
    EXPECT_EQ(CTestDoc::s_alive, 0);
}

TEST_F(MdiTest, NextStepsThroughEveryWindowOnceAndBackToTheFirst)
{
    MakeMainFrame();
    for (int i = 0; i < 3; ++i) ASSERT_NE(NewDocument(), nullptr);
    // Starts with the newest window, which is active after creation.
    std::vector<std::string> seen{ActiveTitle()};
    for (int i = 0; i < 3; ++i) {
        // Steps from the newest window to the oldest, then wraps round.
        main->MDINext();
        seen.push_back(ActiveTitle());
    }
    // The count of windows is found by stepping until the first is active again.
    EXPECT_EQ(seen, (std::vector<std::string>{"Doc3", "Doc2", "Doc1", "Doc3"}));
    // From Doc3 the opposite direction wraps at once to Doc1, the far end of the order that Next
    // follows.
    main->MDIPrev();
    EXPECT_EQ(ActiveTitle(), "Doc1");
    // Commands follow the active window.
    Log().clear();
    // Sent to the main frame, but the log shows that the active child handled it.
    main->SendMessage(WM_COMMAND, ID_T_CHILD_ONLY, 0);
    EXPECT_EQ(Log(), std::vector<std::string>{"child only"});
}

TEST_F(MdiTest, TheWindowMenuListsTheWindowsAndSwitchesBetweenThem)
{
    MakeMainFrame();
    // The handle is taken while the frame's own menu is set, and stays usable when a document's
    // menu replaces it.
    HMENU window = GetSubMenu(GetMenu(main->m_hWnd), 1);  // the frame's own menu: File, Window
    // Reads the menu afresh on each call. A separator has no text and appears as an empty string;
    // the ticked entry gets " [x]".
    auto items = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < GetMenuItemCount(window); ++i) {
            char text[128] = {0};
            GetMenuString(window, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            bool checked = GetMenuState(window, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED;
            out.push_back(std::string(text) + (checked ? " [x]" : ""));
        }
        return out;
    };
    EXPECT_EQ(items(), std::vector<std::string>{"&Cascade"});
    ASSERT_NE(NewDocument(), nullptr);
    ASSERT_NE(NewDocument(), nullptr);
    // The document menu has no Window menu; back on the frame's menu for the check.
    SetMenu(main->m_hWnd, main->m_hMenuDefault);
    // Stands for the user opening the popup, which is when the list of windows is brought up to
    // date.
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(window), 1);
    // The entries are numbered in order of creation, not by which window is on top; the tick marks
    // the active one.
    EXPECT_EQ(items(), (std::vector<std::string>{"&Cascade", "", "&1 Doc1", "&2 Doc2 [x]"}));
    main->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD, 0);
    EXPECT_EQ(ActiveTitle(), "Doc1");
    SetMenu(main->m_hWnd, main->m_hMenuDefault);
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(window), 1);
    // Still four entries: the list is replaced on each opening, not appended to.
    EXPECT_EQ(items(), (std::vector<std::string>{"&Cascade", "", "&1 Doc1 [x]", "&2 Doc2"}));
    EXPECT_EQ(main->SendMessage(WM_DESK_QUERYCOMMAND, AFX_IDM_FIRST_MDICHILD + 1), DESK_COMMAND_ENABLED);
    // Two windows use the first two ids, so the third is not available.
    EXPECT_EQ(main->SendMessage(WM_DESK_QUERYCOMMAND, AFX_IDM_FIRST_MDICHILD + 2), 0);
}

TEST_F(MdiTest, AMaximisedWindowHandsItsStateToTheNextActiveOne)
{
    MakeMainFrame();
    ASSERT_NE(NewDocument(), nullptr);
    ASSERT_NE(NewDocument(), nullptr);
    CMDIChildWnd* second = Active();
    main->MDIMaximize(second);
    // MDIGetActive reports through this optional argument whether the active window is maximised.
    BOOL maximized = FALSE;
    EXPECT_EQ(main->MDIGetActive(&maximized), second);
    EXPECT_TRUE(maximized);
    EXPECT_TRUE(second->IsZoomed());
    CRect client, child;
    CWnd::FromHandle(main->m_hWndMDIClient)->GetClientRect(&client);
    second->GetWindowRect(&child);
    // Only sizes are compared, as one rectangle is in client coordinates and the other in screen
    // coordinates.
    EXPECT_EQ(child.Width(), client.Width());
    EXPECT_EQ(child.Height(), client.Height());

    main->MDINext();
    CMDIChildWnd* first = Active();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsZoomed());
    // The state moves on, so the window left behind goes back to its normal size.
    EXPECT_FALSE(second->IsZoomed());

    main->MDIRestore(first);
    // The active window stays the same after restoring; only the flag changes.
    main->MDIGetActive(&maximized);
    EXPECT_FALSE(maximized);
    EXPECT_FALSE(first->IsZoomed());
}

TEST_F(MdiTest, TileAndCascadeShareTheAreaWithoutOverlapOrOffsetEachWindow)
{
    MakeMainFrame();
    for (int i = 0; i < 3; ++i) ASSERT_NE(NewDocument(), nullptr);
    CRect area;
    CWnd* client = CWnd::FromHandle(main->m_hWndMDIClient);
    client->GetClientRect(&area);
    // Collects the document windows from the top down, in the client area's coordinates so that
    // they can be compared with the area.
    auto rects = [&] {
        std::vector<CRect> out;
        for (HWND c = GetWindow(client->m_hWnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            CRect r;
            GetWindowRect(c, &r);
            client->ScreenToClient(&r);
            out.push_back(r);
        }
        return out;
    };
    struct TileCase {
        UINT command;
        bool sideBySide;
    };
    for (TileCase c : {TileCase{ID_WINDOW_TILE_VERT, true}, TileCase{ID_WINDOW_TILE_HORZ, false}}) {
        main->SendMessage(WM_COMMAND, c.command, 0);
        std::vector<CRect> r = rects();
        ASSERT_EQ(r.size(), 3u);
        int sum = 0;
        for (const CRect& one : r) {
            // Along the split the sizes must add up to the whole area, including what the division
            // leaves over. A width of 80 split by three into 26 each would give only 78 and fail.
            sum += c.sideBySide ? one.Width() : one.Height();
            // Across the split each window takes the full extent.
            EXPECT_EQ(c.sideBySide ? one.Height() : one.Width(), c.sideBySide ? area.Height() : area.Width());
        }
        EXPECT_EQ(sum, c.sideBySide ? area.Width() : area.Height()) << c.command;
    }
    main->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
    std::vector<CRect> r = rects();
    ASSERT_EQ(r.size(), 3u);
    // Neighbours in the stack must start at different corners, or one would hide the other's edge.
    EXPECT_NE(r[0].TopLeft(), r[1].TopLeft());
    EXPECT_NE(r[1].TopLeft(), r[2].TopLeft());
    for (const CRect& one : r) {
        // The offset must not push a window out of the area.
        EXPECT_GE(one.left, 0);
        EXPECT_LE(one.right, area.right);
        EXPECT_LE(one.bottom, area.bottom);
    }
}

TEST_F(MdiTest, NewWindowShowsTheSameDocumentAndOnlyTheLastWindowAsksToSave)
{
    MakeMainFrame();
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    EXPECT_EQ(Active()->GetActiveDocument(), doc);
    // With a second window both titles get a number, and the new window is on top.
    EXPECT_EQ(ActiveTitle(), "Doc1:2");
    EXPECT_EQ(ChildTitles(), (std::vector<std::string>{"Doc1:2", "Doc1:1"}));

    doc->SetModifiedFlag(TRUE);
    Active()->SendMessage(WM_CLOSE);  // another window still shows it: no question
    EXPECT_TRUE(desk->log.empty());
    // With a single window left, the number disappears from the title.
    EXPECT_EQ(ChildTitles(), std::vector<std::string>{"Doc1"});

    // The preset reply to the question whether to save.
    desk->messageAnswer = IDCANCEL;
    Active()->SendMessage(WM_CLOSE);
    EXPECT_EQ(desk->log, std::vector<std::string>{"message Save changes to Doc1?"});
    EXPECT_EQ(CTestDoc::s_alive, 1);  // cancelled: the window stays

    // No gives up the changes and lets the window and its document go.
    desk->messageAnswer = IDNO;
    Active()->SendMessage(WM_CLOSE);
    EXPECT_EQ(CTestDoc::s_alive, 0);
    EXPECT_EQ(Active(), nullptr);
}

TEST_F(MdiTest, ClosingTheMainWindowAsksEveryModifiedDocumentAndEndsTheLoop)
{
    MakeMainFrame();
    CTestDoc* a = NewDocument();
    CTestDoc* b = NewDocument();
    ASSERT_TRUE(a && b);
    // Only one of the two documents is modified, yet cancelling its question keeps both open.
    a->SetModifiedFlag(TRUE);
    desk->messageAnswer = IDCANCEL;
    main->SendMessage(WM_CLOSE);
    EXPECT_TRUE(IsWindow(main->m_hWnd));
    EXPECT_EQ(CTestDoc::s_alive, 2);

    desk->messageAnswer = IDNO;
    // Copied now, because the frame object must not be used once its window has been destroyed.
    HWND h = main->m_hWnd;
    main->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(CTestDoc::s_alive, 0);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    // Empties the queue and remembers whether the quit message was among what it held.
    MSG msg;
    bool quit = false;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) quit = quit || msg.message == WM_QUIT;
    EXPECT_TRUE(quit);
}

}  // namespace
