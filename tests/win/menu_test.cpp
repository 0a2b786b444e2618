/*
 * Checks menus built from flat tables, popup tracking and accelerator keys, with the fixture's
 * desktop supplying the user's choice. The owner windows run OwnerProc, which turns the messages
 * it receives into strings in g_seen, and the tests compare that list with what should have
 * arrived. The list is shared by the tests, so SetUp empties it and the accelerator test empties
 * it again before every key.
 */
#include "tests/win/wintest.h"
#include "platform/win/winuser.h"

namespace {

// The first field is the depth: an entry belongs to the popup above it that is one level up.
// "&Open", the separator, "Recent" and "E&xit" become File's four items, "none" at depth 2 goes
// into Recent, and the bar itself has two.
const MENUTEMPLATEITEM kMenu[] = {
    {0, MF_POPUP, 0, "&File"},
    {1, 0, 100, "&Open"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, "Recent"},
    {2, MF_GRAYED, 110, "none"},
    {1, 0, 101, "E&xit"},
    {0, MF_POPUP, 0, "&Help"},
    {1, MF_CHECKED, 200, "&About"},
};

std::vector<std::string> g_seen;

// The low 16 bits of WM_COMMAND's wParam are the command, the high ones its source: 0 for a menu,
// 1 for an accelerator. Item 10 picked from a menu is thus recorded as "command 10 0".
LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITMENUPOPUP) g_seen.push_back("initmenupopup");
    if (message == WM_COMMAND) g_seen.push_back("command " + std::to_string(wParam & 0xFFFF) + " " + std::to_string(wParam >> 16));
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class MenuTest : public WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        g_seen.clear();
    }
};

TEST_F(MenuTest, TableBuildsNestedMenusAndStateIsFoundByCommandInPopups)
{
    WinSetMenuResource(128, kMenu, std::size(kMenu));
    HMENU bar = LoadMenu(nullptr, 128);
    ASSERT_TRUE(IsMenu(bar));
    EXPECT_EQ(LoadMenu(nullptr, 999), nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(GetMenuItemID(file, 0), 100u);
    EXPECT_EQ(GetMenuItemID(file, 1), 0u) << "separator";
    EXPECT_EQ(GetMenuItemID(file, 2), static_cast<UINT>(-1)) << "popup";
    // The bar's positions are 0 and 1, so 2 is just past the end.
    EXPECT_EQ(GetMenuState(bar, 2, MF_BYPOSITION), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION) >> 8, 1u) << "a popup's item count";

    // A search by command goes down through popups: 110 is found from the bar by way of File and
    // Recent.
    EXPECT_EQ(GetMenuState(bar, 110, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    // The return value is the state before the call, hence MF_GRAYED from a call that enables.
    EXPECT_EQ(EnableMenuItem(bar, 110, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(bar, 110, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(CheckMenuItem(bar, 200, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(bar, 555, MF_GRAYED), static_cast<DWORD>(-1));
    char text[16];
    EXPECT_EQ(GetMenuString(bar, 101, text, sizeof text, MF_BYCOMMAND), 5);
    EXPECT_STREQ(text, "E&xit");

    // The handle is taken before the removal, since a detached popup can no longer be reached from
    // the bar and has to be destroyed on its own.
    HMENU recent = GetSubMenu(file, 2);
    EXPECT_TRUE(RemoveMenu(file, 2, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(recent)) << "RemoveMenu keeps the popup";
    EXPECT_TRUE(DestroyMenu(recent));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(file)) << "popups go with their menu";

    // Depth 2 directly after depth 0 has no popup to go into, so the whole table is refused.
    const MENUTEMPLATEITEM jump[] = {{0, 0, 1, "a"}, {2, 0, 2, "b"}};
    EXPECT_EQ(LoadMenuTable(jump, std::size(jump)), nullptr);
}

TEST_F(MenuTest, PopupMenuAsksTheOwnerFirstAndNeverRunsAGreyedItem)
{
    HWND owner = CreateWindowHandle("owner", WS_OVERLAPPED, nullptr, OwnerProc);
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 10, "Merge");
    AppendMenu(popup, MF_GRAYED, 11, "Refresh");
    desk->popupChoice = 10;
    EXPECT_TRUE(TrackPopupMenu(popup, TPM_RIGHTBUTTON, 0, 0, 0, owner, nullptr));
    MSG msg;
    // The command is posted, not sent: it reaches OwnerProc only once it is taken from the queue
    // and dispatched.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    DispatchMessage(&msg);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"initmenupopup", "command 10 0"}));
    desk->popupChoice = 11;
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
    desk->popupChoice = 10;
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, 0, owner, nullptr), 10);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) << "TPM_RETURNCMD posts nothing";
}

TEST_F(MenuTest, AcceleratorsMatchTheExactModifiers)
{
    const ACCEL table[] = {
        {FVIRTKEY | FCONTROL, 'M', 1}, {FVIRTKEY | FCONTROL | FSHIFT, 'M', 2}, {FVIRTKEY, VK_F5, 3}, {0, '+', 4},
    };
    WinSetAcceleratorResource(128, table, static_cast<int>(std::size(table)));
    HACCEL accel = LoadAccelerators(nullptr, 128);
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(CopyAcceleratorTable(accel, nullptr, 0), 4);
    HWND frame = CreateWindowHandle("frame", WS_OVERLAPPED, nullptr, OwnerProc);
    struct Case {
        UINT message;
        WPARAM key;
        DWORD modifiers;
        int command;  // 0: not translated
    } cases[] = {
        {WM_KEYDOWN, 'M', MK_CONTROL, 1}, {WM_KEYDOWN, 'M', MK_CONTROL | MK_SHIFT, 2}, {WM_KEYDOWN, 'M', 0, 0},
        {WM_KEYDOWN, VK_F5, 0, 3},        {WM_KEYDOWN, VK_F5, MK_SHIFT, 0},             {WM_CHAR, '+', 0, 4},
        {WM_KEYUP, VK_F5, 0, 0},
    };
    for (const Case& c : cases) {
        g_seen.clear();
        MSG msg{};
        msg.hwnd = frame;
        msg.message = c.message;
        msg.wParam = c.key;
        msg.lPrivate = c.modifiers;
        EXPECT_EQ(TranslateAccelerator(frame, accel, &msg) != 0, c.command != 0) << c.key << " " << c.modifiers;
        std::vector<std::string> expected;
        if (c.command) expected.push_back("command " + std::to_string(c.command) + " 1");
        // Nothing is pumped here, so the command must have been sent to the window during the
        // call.
        EXPECT_EQ(g_seen, expected);
    }
    // A command greyed in the window's menu is swallowed, not sent.
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_GRAYED, 3, "Refresh");
    SetMenu(frame, bar);
    g_seen.clear();
    MSG f5{};
    f5.message = WM_KEYDOWN;
    f5.wParam = VK_F5;
    // The key still counts as translated, so a message loop would not handle it a second time.
    EXPECT_TRUE(TranslateAccelerator(frame, accel, &f5));
    EXPECT_TRUE(g_seen.empty());
}

}  // namespace
