/*
 * Checks the window layer through its own calls: creation and destruction order, registered
 * classes, walks among windows, focus, visibility and coordinates. Make gives a window
 * LoggingProc, which appends a line for each watched message to the fixture's log through g_log. A
 * test that cares about order clears the log after its setup, acts once and compares the whole
 * sequence; the others compare return values and handles. The create-hook test keeps its own
 * record in g_hooked, because its hook replaces the window procedure that Make passed in.
 */
#include <cstring>

#include "tests/win/wintest.h"
#include "platform/win/winuser.h"

namespace {

// Points into the running fixture, since a plain window procedure has no other way to reach it.
// Null means nothing is recorded.
std::vector<std::string>* g_log = nullptr;

// Reads the title from the layer's stored text; the logs below rely on it still being there at
// WM_NCDESTROY.
std::string Name(HWND hwnd) { return win::StoredText(hwnd); }

// Logs the messages of window creation and destruction with the window's title.
LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stays null for messages that are not watched; those get default handling and no log line.
    const char* what = nullptr;
    switch (message) {
    case WM_NCCREATE:
        what = "nccreate";
        break;
    case WM_CREATE:
        what = "create";
        break;
    case WM_DESTROY:
        what = "destroy";
        break;
    case WM_NCDESTROY:
        what = "ncdestroy";
        break;
    case WM_SETFOCUS:
        what = "setfocus";
        break;
    case WM_KILLFOCUS:
        what = "killfocus";
        break;
    default:
        break;
    }
    // Default handling runs first, so messages it sends in turn are logged ahead of this one, and
    // the title is read as it stands afterwards.
    LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
    if (what && g_log) g_log->push_back(std::string(what) + " " + Name(hwnd));
    return result;
}

// Refuses creation with -1 before LoggingProc sees WM_CREATE, so the log has no create line, while
// the destruction that follows is still logged.
LRESULT FailingCreateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) return -1;
    return LoggingProc(hwnd, message, wParam, lParam);
}

class WindowTest : public WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        // Attached after the base reset and detached before the next one, so the log holds only
        // messages of the test itself.
        g_log = &log;
    }
    void TearDown() override
    {
        g_log = nullptr;
        WinTest::TearDown();
    }
    HWND Make(const char* title, DWORD style, HWND parent) { return CreateWindowHandle(title, style, parent, LoggingProc); }
    std::vector<std::string> log;
};

TEST_F(WindowTest, DestroyGoesOwnedFirstThenParentsBeforeChildrenAndNcDestroyLast)
{
    HWND frame = Make("frame", WS_OVERLAPPEDWINDOW, nullptr);
    HWND a = Make("a", WS_CHILD, frame);
    HWND a1 = Make("a1", WS_CHILD, a);
    HWND b = Make("b", WS_CHILD, frame);
    HWND popup = Make("popup", WS_POPUP, a);  // owned by a's top-level window
    ASSERT_TRUE(frame && a && a1 && b && popup);
    // The popup was made with the child a as parent, yet both calls give frame: an owner is a
    // top-level window, and GetParent reports the owner for a popup.
    EXPECT_EQ(GetParent(popup), frame);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), frame);
    log.clear();

    ASSERT_TRUE(DestroyWindow(frame));
    // The owned popup is finished entirely before frame begins. Then destroy runs down the tree,
    // a, its child a1, then the sibling b, and ncdestroy follows in exactly the reverse order, so
    // a parent outlasts its children.
    std::vector<std::string> expected = {"destroy popup", "ncdestroy popup", "destroy frame", "destroy a",
                                         "destroy a1",    "destroy b",       "ncdestroy b",   "ncdestroy a1",
                                         "ncdestroy a",   "ncdestroy frame"};
    EXPECT_EQ(log, expected);
    for (HWND h : {frame, a, a1, b, popup}) EXPECT_FALSE(IsWindow(h));
    // Handles are never reused, so a stale one stays stale.
    HWND next = Make("next", WS_OVERLAPPED, nullptr);
    for (HWND h : {frame, a, a1, b, popup}) EXPECT_NE(next, h);
}

TEST_F(WindowTest, CreateFailingInWmCreateIsDestroyedAndGivesNull)
{
    HWND hwnd = CreateWindowHandle("bad", WS_OVERLAPPED, nullptr, FailingCreateProc);
    EXPECT_EQ(hwnd, nullptr);
    // WM_NCCREATE had succeeded, so the window already existed and both destruction messages must
    // still reach it.
    std::vector<std::string> expected = {"nccreate bad", "destroy bad", "ncdestroy bad"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(win::TopLevelWindows().empty());
}

TEST_F(WindowTest, RegisteredClassGetsCreateStructAndExtraBytes)
{
    // Static so that the lambda below can fill it without a capture; only a lambda without
    // captures converts to a plain window procedure.
    static CREATESTRUCT seen;
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_CREATE) seen = *reinterpret_cast<CREATESTRUCT*>(lParam);
        return DefWindowProc(hwnd, message, wParam, lParam);
    };
    // Makes room for the dialog slots: DWLP_MSGRESULT lies inside these bytes, while the offset
    // DLGWINDOWEXTRA is the first one past them.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = "TestClass";
    ASSERT_NE(RegisterClass(&wc), 0u);
    EXPECT_EQ(RegisterClass(&wc), 0u) << "a taken name";
    int param = 7;
    HWND parent = CreateWindowHandle("p", WS_OVERLAPPED, nullptr, nullptr);
    // For a child window the menu argument carries the control's number, here 1234, which
    // GetDlgCtrlID and GetDlgItem then use.
    HWND hwnd = CreateWindowEx(0, "TestClass", "title", WS_CHILD, 1, 2, 30, 40, parent,
                               reinterpret_cast<HMENU>(static_cast<uintptr_t>(1234)), nullptr, &param);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(seen.lpCreateParams, &param);
    EXPECT_EQ(seen.cx, 30);
    EXPECT_EQ(seen.cy, 40);
    EXPECT_STREQ(seen.lpszClass, "TestClass");
    EXPECT_EQ(GetDlgCtrlID(hwnd), 1234);
    EXPECT_EQ(GetDlgItem(parent, 1234), hwnd);
    EXPECT_EQ(win::ClassOf(hwnd), "TestClass");

    EXPECT_EQ(GetWindowLongPtr(hwnd, DWLP_MSGRESULT), 0);
    // The return value is the slot's former content, 0 here, which looks the same as a failure;
    // only reading the slot back proves the write.
    EXPECT_EQ(SetWindowLongPtr(hwnd, DWLP_MSGRESULT, 55), 0);
    EXPECT_EQ(GetWindowLongPtr(hwnd, DWLP_MSGRESULT), 55);
    EXPECT_EQ(SetWindowLongPtr(hwnd, DLGWINDOWEXTRA, 1), 0) << "past the extra bytes";
    EXPECT_EQ(SetWindowLongPtr(hwnd, GWLP_USERDATA, 9), 0);
    EXPECT_EQ(GetWindowLongPtr(hwnd, GWLP_USERDATA), 9);
    // Room for three characters and the closing zero, so "title" is cut to "tit" and the count
    // returned is 3.
    char text[4];
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 3);
    EXPECT_STREQ(text, "tit");
    EXPECT_FALSE(UnregisterClass("TestClass", nullptr)) << "a window still uses it";
}

TEST_F(WindowTest, GetWindowWalksSiblingsChildrenAndTopLevelOrder)
{
    HWND frame = Make("frame", WS_OVERLAPPED, nullptr);
    HWND a = Make("a", WS_CHILD, frame);
    HWND b = Make("b", WS_CHILD, frame);
    HWND c = Make("c", WS_CHILD, frame);
    struct Case {
        HWND from;
        UINT relation;
        HWND expected;
    } cases[] = {
        {frame, GW_CHILD, a}, {a, GW_HWNDNEXT, b}, {c, GW_HWNDNEXT, nullptr}, {b, GW_HWNDPREV, a},
        {a, GW_HWNDPREV, nullptr}, {b, GW_HWNDFIRST, a}, {a, GW_HWNDLAST, c}, {a, GW_OWNER, nullptr},
    };
    for (const Case& k : cases) EXPECT_EQ(GetWindow(k.from, k.relation), k.expected) << Name(k.from) << " " << k.relation;
    // Raising c puts it ahead of a among the siblings. The two flags make the zero position and
    // size count for nothing.
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), c);
    HWND other = Make("other", WS_OVERLAPPED, nullptr);
    EXPECT_EQ(GetTopWindow(nullptr), other) << "the newest top-level window is on top";
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);
    EXPECT_TRUE(IsChild(frame, a));
    EXPECT_FALSE(IsChild(frame, other));
    EXPECT_EQ(GetAncestor(a, GA_ROOT), frame);
}

TEST_F(WindowTest, FocusMovesWithKillAndSetAndSkipsDisabledWindows)
{
    HWND frame = Make("frame", WS_OVERLAPPED | WS_VISIBLE, nullptr);
    HWND a = Make("a", WS_CHILD | WS_VISIBLE, frame);
    HWND b = Make("b", WS_CHILD | WS_VISIBLE, frame);
    SetFocus(a);
    log.clear();
    // SetFocus returns the window that had the focus before; the loser is told before the winner.
    EXPECT_EQ(SetFocus(b), a);
    std::vector<std::string> expected = {"killfocus a", "setfocus b"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(GetFocus(), b);

    EnableWindow(a, FALSE);
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(GetFocus(), b) << "a disabled window takes no focus";
    EnableWindow(b, FALSE);
    EXPECT_EQ(GetFocus(), nullptr) << "disabling the focus window removes the focus";

    EnableWindow(b, TRUE);
    SetFocus(b);
    // Destroying the focus window leaves no focus at all, but its top-level window stays active.
    DestroyWindow(b);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetActiveWindow(), frame);
}

TEST_F(WindowTest, ShowMaximisedChildFillsParentAndVisibilityFollowsAncestors)
{
    HWND frame = CreateWindowHandle("frame", WS_OVERLAPPED, nullptr, nullptr);
    MoveWindow(frame, 0, 0, 60, 20, TRUE);
    HWND child = CreateWindowHandle("child", WS_CHILD | WS_VISIBLE, frame, nullptr);
    EXPECT_FALSE(IsWindowVisible(child)) << "its parent is hidden";
    // ShowWindow returns whether the window was visible before, not whether the call worked, so
    // FALSE is right for a hidden frame.
    EXPECT_FALSE(ShowWindow(frame, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_EQ(GetActiveWindow(), frame);
    ShowWindow(child, SW_SHOWMAXIMIZED);
    RECT r;
    // A client rectangle starts at 0,0, so right and bottom are the width and height, the parent's
    // full 60 by 20.
    GetClientRect(child, &r);
    EXPECT_EQ(r.right, 60);
    EXPECT_EQ(r.bottom, 20);
    EXPECT_TRUE(IsZoomed(child));
}

}  // namespace

namespace {

// Shared by the hook and AttachedProc, neither of which can capture. It outlives each test, hence
// the clear at the start.
std::vector<std::string> g_hooked;

LRESULT AttachedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) g_hooked.push_back("attached proc sees nccreate");
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(WindowTest, CreateHookAttachesBeforeTheFirstMessage)
{
    g_hooked.clear();
    CREATEWINDOWHOOK previous = SetCreateWindowHook([](HWND hwnd, CREATESTRUCT* cs) {
        g_hooked.push_back(std::string("hook ") + (cs->lpszName ? cs->lpszName : "") + (IsWindow(hwnd) ? " live" : ""));
        // Replaces LoggingProc before any message is sent, so AttachedProc already receives
        // WM_NCCREATE.
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AttachedProc));
    });
    EXPECT_EQ(previous, nullptr);
    HWND hwnd = Make("framed", WS_OVERLAPPED, nullptr);
    // Taken off before the ASSERT below, which may leave the test early; a hook left in place
    // would act on the windows of later tests.
    SetCreateWindowHook(nullptr);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(g_hooked, (std::vector<std::string>{"hook framed live", "attached proc sees nccreate"}));
    EXPECT_EQ(Name(hwnd), "framed");
}

TEST_F(WindowTest, CoordinatesAddUpThroughParentsAndSetParentMovesTheChild)
{
    HWND frame = Make("frame", WS_OVERLAPPED, nullptr);
    MoveWindow(frame, 2, 3, 50, 20, TRUE);
    HWND pane = Make("pane", WS_CHILD, frame);
    MoveWindow(pane, 4, 5, 10, 6, TRUE);
    HWND other = Make("other", WS_CHILD, frame);
    POINT p{1, 1};
    ASSERT_TRUE(ClientToScreen(pane, &p));
    // Client offsets add up along the parents: x is 1 + 4 + 2 = 7 and y is 1 + 5 + 3 = 9, with
    // nothing added for borders.
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 9);
    ScreenToClient(pane, &p);
    EXPECT_EQ(p.x, 1);
    RECT r;
    GetWindowRect(pane, &r);
    // Screen coordinates again: left is 2 + 4 = 6, bottom is 3 + 5 plus the height 6, which makes
    // 14.
    EXPECT_EQ(r.left, 6);
    EXPECT_EQ(r.bottom, 14);
    // SetParent returns the former parent. With pane gone below it, other becomes the first child
    // of frame.
    EXPECT_EQ(SetParent(pane, other), frame);
    EXPECT_EQ(GetParent(pane), other);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), other);
    EXPECT_EQ(SetParent(other, pane), nullptr) << "a window cannot go below its own child";
}

}  // namespace
