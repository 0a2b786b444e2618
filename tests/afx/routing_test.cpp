// Command routing through windows: active view, its document, the child frame, the main frame,
// the application; update handlers for menus, the desktop's command query and disabled
// commands; message-map entries of window messages.
#include <gtest/gtest.h>

#include "tests/afx/afxtest.h"

using namespace afxtest;

namespace {

// Sends commands and window messages to real windows and checks who handled them by comparing the
// lines that the handlers leave behind. The command tests build the main frame first and open a
// document where a case needs one, because the route depends on the active child window. Two flags
// of the main frame, m_allowFrameCmd and m_checkFrameCmd, decide what its update handler reports,
// and the tests flip them between messages. Log() keeps growing, so it is cleared just before the
// message under test. The window message test uses its own window class, which records into a
// member instead.
class RoutingTest : public AfxTest {};

// One command sent in one of the two window states. The same id may appear once for each state,
// with a different handler expected.
struct RouteCase {
    UINT id;
    bool withDocument;
    const char* handledBy;  // the log line, or "" when nobody runs it
};

TEST_F(RoutingTest, CommandsGoViewDocumentChildMainApplicationInThatOrder)
{
    // ID_T_DOC_ONLY is answered by the document when there is one and by the application
    // otherwise, which shows that the document is asked first. ID_T_SHARED moves from the view to
    // the main frame in the same way.
    const RouteCase cases[] = {
        {ID_T_SHARED, true, "view shared 59648"},  // AFX_IDW_PANE_FIRST
        {ID_T_DOC_ONLY, true, "doc only"},
        {ID_T_CHILD_ONLY, true, "child only"},
        {ID_T_FRAME_ONLY, true, "main only"},
        {ID_T_APP_ONLY, true, "app only"},
        {ID_T_NOBODY, true, ""},
        {ID_T_SHARED, false, "main shared"},
        {ID_T_DOC_ONLY, false, "app only"},
        {ID_T_CHILD_ONLY, false, ""},
    };
    MakeMainFrame();
    // The round without a document has to come first: the document opened for the second round
    // stays open until the test ends.
    for (bool withDocument : {false, true}) {
        if (withDocument) {
            ASSERT_NE(NewDocument(), nullptr);
        }
        for (const RouteCase& c : cases) {
            if (c.withDocument != withDocument) continue;
            // Opening a document and the previous case both leave lines in the log, so each case
            // starts from an empty one.
            Log().clear();
            main->SendMessage(WM_COMMAND, c.id, 0);
            std::vector<std::string> expected;
            // An empty handledBy leaves the expected list empty. Comparing whole lists also fails
            // when a second handler runs after the right one.
            if (*c.handledBy) expected.push_back(c.handledBy);
            EXPECT_EQ(Log(), expected) << "command " << c.id << (withDocument ? " with" : " without") << " document";
        }
    }
}

TEST_F(RoutingTest, MenuPopupTakesItsStatesFromTheUpdateHandlers)
{
    MakeMainFrame();
    HMENU file = GetSubMenu(GetMenu(main->m_hWnd), 0);
    ASSERT_NE(file, nullptr);
    // Keeps just the two bits under test, so 0 means enabled and unchecked.
    auto state = [&](UINT id) { return GetMenuState(file, id, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED); };

    // Disabled and checked at once, to show that the two states are set independently.
    main->m_allowFrameCmd = FALSE;
    main->m_checkFrameCmd = TRUE;
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(state(ID_T_FRAME_ONLY), MF_GRAYED | MF_CHECKED);  // its update handler
    EXPECT_EQ(state(ID_T_PLAIN), 0u);                           // a handler, no update handler
    EXPECT_EQ(state(ID_T_NOBODY), MF_GRAYED);                   // no handler at all
    EXPECT_EQ(state(ID_T_APP_ONLY), 0u);                        // handled by the application

    // The second round shows that a refresh also removes grey and check marks left by an earlier
    // one.
    main->m_allowFrameCmd = TRUE;
    main->m_checkFrameCmd = FALSE;
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(state(ID_T_FRAME_ONLY), 0u);
}

TEST_F(RoutingTest, DesktopQueryAnswersFromTheSameHandlersAndDisabledCommandsDoNotRun)
{
    MakeMainFrame();
    auto query = [&](UINT id) { return main->SendMessage(WM_DESK_QUERYCOMMAND, id, 0); };
    EXPECT_EQ(query(ID_T_FRAME_ONLY), DESK_COMMAND_ENABLED);
    main->m_checkFrameCmd = TRUE;
    EXPECT_EQ(query(ID_T_FRAME_ONLY), DESK_COMMAND_ENABLED | DESK_COMMAND_CHECKED);
    EXPECT_EQ(query(ID_T_NOBODY), 0);
    EXPECT_EQ(query(ID_T_APP_ONLY), DESK_COMMAND_ENABLED);
    EXPECT_EQ(query(ID_T_CHILD_ONLY), 0);  // no child window open
    // The new document brings a child frame into the route, which turns the answer for
    // ID_T_CHILD_ONLY from 0 to enabled.
    ASSERT_NE(NewDocument(), nullptr);
    EXPECT_EQ(query(ID_T_CHILD_ONLY), DESK_COMMAND_ENABLED);

    // A disabled command that still arrives (an accelerator, a script) is not run.
    main->m_allowFrameCmd = FALSE;
    // A disabled command can still be checked, so the answer is not 0. The enabled bit has to be
    // tested by itself.
    EXPECT_EQ(query(ID_T_FRAME_ONLY), DESK_COMMAND_CHECKED);
    Log().clear();
    main->SendMessage(WM_COMMAND, ID_T_FRAME_ONLY, 0);
    EXPECT_TRUE(Log().empty());
    // The same message runs once the flag is back, so the empty log above came from the disabled
    // state and not from a missing handler.
    main->m_allowFrameCmd = TRUE;
    main->SendMessage(WM_COMMAND, ID_T_FRAME_ONLY, 0);
    EXPECT_EQ(Log(), std::vector<std::string>{"main only"});
}

// A window whose map handles a few window messages.
class CMessageWnd : public CWnd {
public:
    std::vector<std::string> seen;
    int OnCreate(LPCREATESTRUCT cs)
    {
        seen.push_back(std::string("create ") + cs->lpszName);
        return CWnd::OnCreate(cs);
    }
    void OnSize(UINT, int cx, int cy) { seen.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy)); }
    void OnRButtonUp(UINT, CPoint p) { seen.push_back("rbutton " + std::to_string(p.x) + "," + std::to_string(p.y)); }
    // The sum travels back as the result of SendMessage: 40 and 2 give 42.
    LRESULT OnCustom(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w + static_cast<WPARAM>(l)); }
    void OnDestroy()
    {
        seen.push_back("destroy");
        CWnd::OnDestroy();
    }
    // The last call the object gets for its window. It must not delete the object, which the test
    // keeps on the stack and reads afterwards.
    void PostNcDestroy() override { seen.push_back("gone"); }
    DECLARE_MESSAGE_MAP()
};
// The ON_WM_ macros bind to fixed method names and unpack the parameters, so those handlers cannot
// be renamed freely. ON_MESSAGE names its handler and passes both parameters raw.
BEGIN_MESSAGE_MAP(CMessageWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_RBUTTONUP()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_USER + 5, OnCustom)
END_MESSAGE_MAP()

TEST_F(RoutingTest, WindowMessagesReachTheirMapEntriesAndTheObjectLetsGoAtTheEnd)
{
    CMessageWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "probe", WS_OVERLAPPED, 0, 0, 10, 4, NULL, NULL));
    // Kept in a local because m_hWnd is null after DestroyWindow, and the last lookup still needs
    // the old handle.
    HWND h = wnd.m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(h), &wnd);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 5, 40, 2), 42);
    wnd.MoveWindow(0, 0, 20, 6);
    wnd.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(3, 4));
    wnd.DestroyWindow();
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    // Create, size, right button, destroy and gone make five. The check also protects the step
    // back by two from the end below.
    ASSERT_GE(wnd.seen.size(), 5u);
    EXPECT_EQ(wnd.seen.front(), "create probe");
    EXPECT_NE(std::find(wnd.seen.begin(), wnd.seen.end(), "size 20x6"), wnd.seen.end());
    EXPECT_NE(std::find(wnd.seen.begin(), wnd.seen.end(), "rbutton 3,4"), wnd.seen.end());
    EXPECT_EQ(std::vector<std::string>(wnd.seen.end() - 2, wnd.seen.end()),
              (std::vector<std::string>{"destroy", "gone"}));
}

TEST_F(RoutingTest, AcceleratorsOfTheMainFrameSendTheirCommandWhenItIsEnabledNow)
{
    const ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'K', static_cast<WORD>(ID_T_PLAIN)},
                          {FVIRTKEY | FCONTROL, 'F', static_cast<WORD>(ID_T_FRAME_ONLY)}};
    WinSetAcceleratorResource(IDR_T_MAIN, keys, 2);
    MakeMainFrame();
    ASSERT_NE(NewDocument(), nullptr);
    CView* view = main->MDIGetActive()->GetActiveView();
    ASSERT_NE(view, nullptr);
    // The last field, lPrivate, carries the modifier keys held down, here Ctrl. The message is
    // addressed to the view, yet the main frame's table must still catch it.
    MSG msg{view->m_hWnd, WM_KEYDOWN, 'K', 0, 0, {0, 0}, static_cast<DWORD>(MK_CONTROL)};
    Log().clear();
    EXPECT_TRUE(app->PreTranslateMessage(&msg));
    EXPECT_EQ(Log(), std::vector<std::string>{"main plain"});
    msg.lPrivate = 0;  // K alone is no accelerator
    EXPECT_FALSE(app->PreTranslateMessage(&msg));

    // With no document open the frame's own menu holds the command. It was last shown while
    // the command was disabled; it is enabled now.
    main->MDIGetActive()->SendMessage(WM_CLOSE);
    ASSERT_EQ(main->MDIGetActive(), nullptr);
    HMENU file = GetSubMenu(GetMenu(main->m_hWnd), 0);
    main->m_allowFrameCmd = FALSE;
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    ASSERT_EQ(GetMenuState(file, ID_T_FRAME_ONLY, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    // The menu is not refreshed after this change, so its item is still grey. The key must go by
    // the handler's present answer, not by the item's old state.
    main->m_allowFrameCmd = TRUE;
    MSG frameKey{main->m_hWnd, WM_KEYDOWN, 'F', 0, 0, {0, 0}, static_cast<DWORD>(MK_CONTROL)};
    Log().clear();
    EXPECT_TRUE(app->PreTranslateMessage(&frameKey));
    EXPECT_EQ(Log(), std::vector<std::string>{"main only"});
    // And disabled again: the key is taken, the command does not run.
    main->m_allowFrameCmd = FALSE;
    Log().clear();
    // TRUE means that the message was consumed, not that a command ran.
    EXPECT_TRUE(app->PreTranslateMessage(&frameKey));
    EXPECT_TRUE(Log().empty());
}

}  // namespace
