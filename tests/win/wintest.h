// Shared pieces of the window-layer tests: a desktop that records what it is told and a clock
// that moves only when asked.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/desk/desktop.h"
#include "platform/win/wininternal.h"

// A test sets the answers and queued actions beforehand and reads the log and counters afterwards;
// nothing here waits for a user.
class RecordingDesktop : public Desktop {
public:
    std::vector<std::function<void()>> actions;  // run one per Idle, in order
    std::vector<std::string> log;
    int idleCalls = 0;
    int pollCalls = 0;
    UINT popupChoice = 0;
    int messageAnswer = IDOK;
    std::function<void()> onMessage;  // runs while a message box is shown

    void Idle(bool, DWORD) override
    {
        ++idleCalls;
        // With no action left a real wait would hang the test, so it is failed and a quit message
        // is posted to end the message loop.
        if (actions.empty()) {
            ADD_FAILURE() << "the program waits with nothing left to do";
            PostQuitMessage(99);
            return;
        }
        // Copied and removed before it runs, because the action may queue more actions or enter a
        // nested loop that calls Idle again.
        auto action = actions.front();
        actions.erase(actions.begin());
        action();
    }
    void Poll() override { ++pollCalls; }
    int MessageBox(HWND, const std::string& text, const std::string&, UINT) override
    {
        log.push_back("message " + text);
        if (onMessage) onMessage();
        return messageAnswer;
    }
    BOOL FileDialog(OPENFILENAME*, bool) override { return FALSE; }
    UINT PopupMenu(HMENU, HWND, int, int) override { return popupChoice; }
    void ModalStarted(HWND) override { log.push_back("modal started"); }
    void ModalEnded(HWND) override { log.push_back("modal ended"); }
    void Finish(int code) override { log.push_back("finish " + std::to_string(code)); }
};

class ManualClock : public WinClock {
public:
    DWORD now = 1000;
    DWORD Now() override { return now; }
    void SleepUntil(DWORD tick) override
    {
        // The signed difference orders ticks across the wrap of the counter: from 0xFFFFFFF0 to
        // 0x10 is +32, so the clock moves. A tick already past leaves it alone.
        if (static_cast<int32_t>(tick - now) > 0) now = tick;
    }
};

class WinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::ResetForTests();
        auto owned = std::make_unique<RecordingDesktop>();
        // Ownership goes to DeskInstall; this plain pointer is for use between SetUp and TearDown.
        desk = owned.get();
        DeskInstall(std::move(owned));
        WinSetClock(&clock);
    }
    void TearDown() override
    {
        // The reset comes first, while the test's desktop and clock are still installed.
        win::ResetForTests();
        WinSetClock(nullptr);
        DeskInstall(nullptr);
    }
    RecordingDesktop* desk = nullptr;
    ManualClock clock;
};
