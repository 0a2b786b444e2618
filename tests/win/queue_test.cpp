/*
 * Drives the message queue, timers, modal loops, message boxes and process exit with a clock the
 * tests move by hand and a desktop that records what it is asked. RecordProc notes timer and user
 * messages in g_events as they are dispatched, which makes the order of delivery visible. When
 * GetMessage has nothing to deliver it turns to desk->actions, so the tests put there what a user
 * would do or how time passes. Code that must look at the state inside a blocking call runs from
 * such an action or from desk->onMessage.
 */
#include <cstdio>

#include "tests/win/wintest.h"
#include "platform/win/winuser.h"

namespace {

std::vector<std::string> g_events;

LRESULT RecordProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) g_events.push_back("timer " + std::to_string(wParam));
    if (message == WM_USER) g_events.push_back("user " + std::to_string(wParam));
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class QueueTest : public WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        g_events.clear();
        window = CreateWindowHandle("w", WS_OVERLAPPED, nullptr, RecordProc);
    }
    // Runs the queue until WM_QUIT.
    int Pump()
    {
        // GetMessage returns 0 only for WM_QUIT, whose wParam is the code given to
        // PostQuitMessage. No window filter is passed, so the -1 for an unknown window cannot keep
        // this loop running.
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }
    HWND window = nullptr;
};

TEST_F(QueueTest, PostedMessagesComeFirstInOrderThenQuit)
{
    PostMessage(window, WM_USER, 1, 0);
    PostQuitMessage(3);
    // Posted after the quit, yet delivered before it: WM_QUIT is held back until the posted
    // messages are gone.
    PostMessage(window, WM_USER, 2, 0);
    EXPECT_EQ(Pump(), 3);
    EXPECT_EQ(g_events, (std::vector<std::string>{"user 1", "user 2"}));
    EXPECT_EQ(desk->idleCalls, 0);
    EXPECT_FALSE(PostMessage(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x9999)), WM_USER, 0, 0));
}

TEST_F(QueueTest, FiltersLimitWindowAndRange)
{
    HWND other = CreateWindowHandle("o", WS_OVERLAPPED, nullptr, RecordProc);
    PostMessage(other, WM_USER, 1, 0);
    PostMessage(window, WM_USER + 1, 2, 0);
    PostMessage(nullptr, WM_USER, 3, 0);
    MSG msg;
    // The older message for the other window is passed over and stays queued.
    ASSERT_TRUE(PeekMessage(&msg, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    // HWND_THREAD selects messages posted without a window, here the one with 3.
    ASSERT_TRUE(PeekMessage(&msg, HWND_THREAD, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    // Both 1 and 3 are in this range; the older one wins.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u) << "PM_NOREMOVE left it";
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(desk->idleCalls, 0) << "PeekMessage never asks for user actions";
    EXPECT_GT(desk->pollCalls, 0);
    // An unknown window gives -1, which is true in a plain loop condition, unlike the 0 for
    // WM_QUIT.
    EXPECT_EQ(GetMessage(&msg, reinterpret_cast<HWND>(static_cast<uintptr_t>(0x9999)), 0, 0), -1);
}

TEST_F(QueueTest, TimersFireEarliestFirstRestartAndStopWhenKilled)
{
    SetTimer(window, 1, 100, nullptr);
    SetTimer(window, 2, 50, nullptr);
    // The queue sleeps until the next timer; the desktop is asked only when nothing is due.
    desk->actions = {[&] { clock.now += 50; }, [&] { clock.now += 50; },
                     [&] {
                         KillTimer(window, 2);
                         SetTimer(window, 1, 10, nullptr);  // restarts timer 1
                         clock.now += 10;
                     },
                     [&] { PostQuitMessage(0); }};
    MSG msg;
    std::vector<std::string> fired;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        DispatchMessage(&msg);
        // The clock starts at 1000, so the suffix is the time since the start. Both timers are due
        // at 100 and timer 1 goes first; its restart with 10 then makes it fire at 110 instead of
        // 200.
        if (fired.size() != g_events.size()) fired.push_back(g_events.back() + "@" + std::to_string(clock.now - 1000));
        if (fired.size() == 4) {
            KillTimer(window, 1);
            PostQuitMessage(0);
        }
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"timer 2@50", "timer 1@100", "timer 2@100", "timer 1@110"}));
}

TEST_F(QueueTest, TimerCallbackIsCalledAndWindowTimersGoWithTheWindow)
{
    // The callback is a plain function pointer and can capture nothing, so the counter is static
    // and is reset for repeated runs.
    static int calls = 0;
    calls = 0;
    // With no window the id passed in is not used as given: the timer gets a new one, which
    // KillTimer needs later.
    UINT_PTR id = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { ++calls; });
    EXPECT_NE(id, 0u);
    SetTimer(window, 5, 10, nullptr);
    DestroyWindow(window);
    // Both timers would be due now, so the single WM_TIMER below shows that the window's was
    // removed.
    clock.now += 10;
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.hwnd, nullptr);
    // There is no window procedure to call; dispatching runs the timer's callback.
    DispatchMessage(&msg);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) << "the window's timer went with it";
    EXPECT_TRUE(KillTimer(nullptr, id));
    EXPECT_FALSE(KillTimer(nullptr, id));
}

TEST_F(QueueTest, TranslateMessagePostsCharactersForCharacterKeys)
{
    // Letters come out lower case unless shift is down, and control turns a letter into its place
    // in the alphabet: M is the 13th, so Ctrl+M gives 13.
    struct Case {
        int vk;
        DWORD modifiers;
        int expected;  // -1: no character
    } cases[] = {
        {'A', 0, 'a'}, {'A', MK_SHIFT, 'A'}, {'M', MK_CONTROL, 13}, {'7', 0, '7'}, {VK_RETURN, 0, '\r'},
        {VK_ESCAPE, 0, 27}, {VK_F5, 0, -1}, {VK_DOWN, 0, -1},
    };
    for (const Case& c : cases) {
        MSG key{};
        key.hwnd = window;
        key.message = WM_KEYDOWN;
        key.wParam = static_cast<WPARAM>(c.vk);
        key.lPrivate = c.modifiers;
        EXPECT_EQ(TranslateMessage(&key), c.expected >= 0) << c.vk;
        MSG out;
        // The key message was never queued itself, so whatever is found here was posted by
        // TranslateMessage.
        bool got = PeekMessage(&out, nullptr, 0, 0, PM_REMOVE);
        EXPECT_EQ(got, c.expected >= 0) << c.vk;
        if (got) {
            EXPECT_EQ(out.message, WM_CHAR);
            EXPECT_EQ(out.wParam, static_cast<WPARAM>(c.expected));
        }
    }
}

TEST_F(QueueTest, KeyStateFollowsTheKeyMessageTaken)
{
    win::PostKeyMessage(window, WM_KEYDOWN, 'X', MK_CONTROL | MK_SHIFT);
    MSG msg;
    // The key state changes when the message is taken, not when it is posted. A key that is down
    // reads as negative because the high bit is set.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_MENU), 0);
}

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) EndModalLoop(hwnd, static_cast<INT_PTR>(wParam));
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(QueueTest, ModalLoopBlocksOtherWindowsAndRestoresTheOwner)
{
    ShowWindow(window, SW_SHOW);
    HWND other = CreateWindowHandle("other", WS_OVERLAPPED | WS_VISIBLE, nullptr, nullptr);
    HWND dialog = CreateWindowHandle("dialog", WS_POPUP | WS_VISIBLE, window, DialogProc);
    HWND button = CreateWindowHandle("button", WS_CHILD | WS_VISIBLE, dialog, nullptr);
    // Runs inside RunModalLoop once the queue is empty, while the other windows are blocked. The
    // command it posts makes DialogProc end the loop with 42.
    desk->actions = {[&] {
        EXPECT_EQ(GetModalWindow(), dialog);
        EXPECT_EQ(win::CurrentModalDialog(), dialog);
        EXPECT_FALSE(IsWindowEnabled(window));
        EXPECT_FALSE(win::InputAllowed(window));
        EXPECT_FALSE(win::InputAllowed(other)) << "not only the owner is blocked";
        EXPECT_TRUE(win::InputAllowed(button));
        PostMessage(dialog, WM_COMMAND, 42, 0);
    }};
    EXPECT_EQ(RunModalLoop(dialog, window), 42);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetModalWindow(), nullptr);
    EXPECT_TRUE(win::InputAllowed(other));
    EXPECT_EQ(desk->log, (std::vector<std::string>{"modal started", "modal ended"}));
}

TEST_F(QueueTest, ModalLoopEndsOnQuitAndPassesItOn)
{
    HWND dialog = CreateWindowHandle("dialog", WS_POPUP | WS_VISIBLE, window, DialogProc);
    PostQuitMessage(4);
    // A quit is already pending, so the loop gives up with -1 instead of a dialog result.
    EXPECT_EQ(RunModalLoop(dialog, window), -1);
    EXPECT_EQ(Pump(), 4) << "the outer loop sees the quit too";
    // Ended before it ran: the loop returns at once.
    EndModalLoop(dialog, 8);
    EXPECT_EQ(RunModalLoop(dialog, window), 8);
}

TEST_F(QueueTest, MessageBoxGoesToTheDesktopWithItsOwnerDisabled)
{
    desk->messageAnswer = IDNO;
    ShowWindow(window, SW_SHOW);
    HWND other = CreateWindowHandle("other", WS_OVERLAPPED | WS_VISIBLE, nullptr, nullptr);
    // Called while the box is open, the only time the blocking can be seen.
    desk->onMessage = [&] {
        EXPECT_FALSE(IsWindowEnabled(window));
        EXPECT_FALSE(win::InputAllowed(window));
        EXPECT_FALSE(win::InputAllowed(other)) << "a message box blocks every window";
    };
    EXPECT_EQ(MessageBox(window, "Save?", "Parvex", MB_YESNO), IDNO);
    EXPECT_TRUE(win::InputAllowed(other));
    EXPECT_EQ(desk->log.back(), "message Save?");
    EXPECT_TRUE(IsWindowEnabled(window));
}

// Writes the log to standard error when the process ends, so a death test can read the order.
class ExitDesktop : public RecordingDesktop {
public:
    void Finish(int code) override
    {
        // The base class goes first so that its own "finish 5" entry is in the log before the log
        // is printed.
        RecordingDesktop::Finish(code);
        for (const std::string& line : log) std::fprintf(stderr, "%s\n", line.c_str());
    }
};

// Exit hooks here capture nothing and reach the desktop through this pointer. It does not own the
// object, which is handed to DeskInstall.
ExitDesktop* g_exitDesktop = nullptr;

TEST(ExitProcess, RunsHooksLastFirstThenFinishesWithTheCode)
{
    // The block runs in a child process, so ending it leaves the test program alive; the log comes
    // back through standard error.
    EXPECT_EXIT(
        {
            auto owned = std::make_unique<ExitDesktop>();
            g_exitDesktop = owned.get();
            DeskInstall(std::move(owned));
            WinAddExitHook([](int code) { g_exitDesktop->log.push_back("first " + std::to_string(code)); });
            WinAddExitHook([](int code) { g_exitDesktop->log.push_back("second " + std::to_string(code)); });
            WinExitProcess(5);
        },
        ::testing::ExitedWithCode(5), "second 5\nfirst 5\nfinish 5");
}

}  // namespace
