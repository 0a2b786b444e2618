// The message queue of the one thread: posted messages, the quit request, timers, the clock,
// modal loops, key state and the end of the process.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <thread>
#include <vector>

#include "platform/win/desktop.h"
#include "platform/win/wininternal.h"

namespace win {
namespace {

// Feeds the single thread its messages: TakeQueued looks at posted messages first, then the quit
// request, then timers that are due. GetMessage waits in the desktop's Idle until there is
// something to take, while PeekMessage gives the desktop one Poll and returns. Timers are not
// queued; WM_TIMER is made up at the moment it is taken. RunModalLoop nests further message loops
// on a stack of entries that EndModalLoop marks as ended. WinExitProcess runs the exit hooks and
// lets the desktop finish before the process ends.
struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    DWORD due = 0;
    // Set when the timer's message is taken, cleared by MarkTimersUnfired; lets NextTimerDue skip
    // timers that have already run.
    bool fired = false;
};

// EndModalLoop only marks the entry; the loop itself sees the mark on its next turn and returns
// the result.
struct ModalEntry {
    HWND window = nullptr;
    bool ended = false;
    INT_PTR result = 0;
};

struct Queue {
    std::deque<MSG> posted;
    bool quitPending = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT_PTR nextTimerId = 1;
    std::vector<ModalEntry> modal;
    std::map<HWND, INT_PTR> endedEarly;  // EndModalLoop before the loop started
    DWORD modifiers = 0;
    DWORD messageTime = 0;
    std::vector<void (*)(int)> exitHooks;
    bool exiting = false;
};

Queue& Q()
{
    static Queue queue;
    return queue;
}

class MonotonicClock : public WinClock {
public:
    DWORD Now() override
    {
        using namespace std::chrono;
        // The 32-bit count wraps after about 49.7 days, so ticks are compared by their signed
        // difference, not with <.
        return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void SleepUntil(DWORD tick) override
    {
        // Works across the wrap: tick 5 seen from 0xFFFFFFFB is 10 ms ahead. A tick in the past
        // returns at once.
        int32_t wait = static_cast<int32_t>(tick - Now());
        if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
};

WinClock*& ClockSlot()
{
    static WinClock* clock = nullptr;
    return clock;
}

WinClock& Clock()
{
    static MonotonicClock monotonic;
    WinClock* c = ClockSlot();
    return c ? *c : monotonic;
}

// a is at or before b on the wrapping millisecond clock.
bool NotAfter(DWORD a, DWORD b) { return static_cast<int32_t>(a - b) <= 0; }

// A null filter takes everything, HWND_THREAD just messages without a window, and a window also
// takes those of its children.
bool WindowMatches(HWND filter, HWND hwnd)
{
    if (!filter) return true;
    if (filter == HWND_THREAD) return hwnd == nullptr;
    return hwnd == filter || IsChild(filter, hwnd);
}

bool RangeMatches(UINT minFilter, UINT maxFilter, UINT message)
{
    if (minFilter == 0 && maxFilter == 0) return true;
    return message >= minFilter && message <= maxFilter;
}

// Called on removal, not on a mere look, so GetKeyState follows the messages the program has taken
// rather than what has been typed since.
void Taken(MSG* msg)
{
    Queue& q = Q();
    q.messageTime = msg->time;
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) q.modifiers = msg->lPrivate;
}

// Nothing posted, no quit request and no timer: TakeQueued would find nothing.
bool Empty(const Queue& q) { return q.posted.empty() && !q.quitPending && q.timers.empty(); }

// Takes (or with remove false, copies) the next message the queue holds without asking the
// desktop. FALSE when there is none.
bool TakeQueued(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter, bool remove)
{
    Queue& q = Q();
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        if (!WindowMatches(hwnd, it->hwnd) || !RangeMatches(minFilter, maxFilter, it->message)) continue;
        *msg = *it;
        if (remove) {
            q.posted.erase(it);
            Taken(msg);
        }
        return true;
    }
    // Reached when no posted message matches, so the quit request does not overtake matching
    // messages. Neither the window nor the range filter holds WM_QUIT back.
    if (q.quitPending) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = static_cast<WPARAM>(q.quitCode);
        msg->time = Now();
        if (remove) q.quitPending = false;
        return true;
    }
    // No timer, no clock read: the engine peeks once per item it reads.
    if (q.timers.empty() || !RangeMatches(minFilter, maxFilter, WM_TIMER)) return false;
    const DWORD now = Now();
    Timer* best = nullptr;
    for (Timer& t : q.timers) {
        if (!WindowMatches(hwnd, t.hwnd) || !NotAfter(t.due, now)) continue;
        // The longest overdue timer goes first; on a tie, the one earlier in the list.
        if (!best || static_cast<int32_t>(t.due - best->due) < 0) best = &t;
    }
    if (!best) return false;
    *msg = MSG{};
    msg->hwnd = best->hwnd;
    msg->message = WM_TIMER;
    msg->wParam = best->id;
    msg->lParam = reinterpret_cast<LPARAM>(best->proc);
    msg->time = now;
    if (remove) {
        // Counted from now, so missed periods are not made up: a 100 ms timer due at 1000 and
        // taken at 1350 gives one message and is next due at 1450.
        best->due = now + best->elapse;
        best->fired = true;
        Taken(msg);
    }
    return true;
}

}  // namespace

DWORD Now() { return Clock().Now(); }
void SleepUntil(DWORD tick) { Clock().SleepUntil(tick); }

// *due is written only when the result is true.
bool NextTimerDue(bool unfiredOnly, DWORD* due)
{
    bool found = false;
    for (const Timer& t : Q().timers) {
        if (unfiredOnly && t.fired) continue;
        if (!found || static_cast<int32_t>(t.due - *due) < 0) *due = t.due;
        found = true;
    }
    return found;
}

void MarkTimersUnfired()
{
    for (Timer& t : Q().timers) t.fired = false;
}

void SetKeyModifiers(DWORD modifiers) { Q().modifiers = modifiers; }

// A null hwnd posts a message for the thread. The modifiers travel in lPrivate until the message
// is taken.
BOOL Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD modifiers)
{
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    MSG m{};
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = Now();
    m.lPrivate = modifiers;
    Q().posted.push_back(m);
    return TRUE;
}

BOOL PostKeyMessage(HWND hwnd, UINT message, WPARAM key, DWORD modifiers) { return Post(hwnd, message, key, 0, modifiers); }

// Matches this window alone, not its children. A modal loop entry is left in place: RunModalLoop
// checks by itself whether its window is gone.
void RemoveWindowFromQueue(HWND hwnd)
{
    Queue& q = Q();
    q.posted.erase(std::remove_if(q.posted.begin(), q.posted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
                   q.posted.end());
    q.timers.erase(std::remove_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                   q.timers.end());
}

void ResetQueueForTests()
{
    Queue& q = Q();
    q.posted.clear();
    q.quitPending = false;
    q.timers.clear();
    q.modal.clear();
    q.endedEarly.clear();
    q.modifiers = 0;
}

void ResetForTests()
{
    ResetWindowsForTests();
    ResetMenusForTests();
    ResetQueueForTests();
    DeskSetMainWindow(nullptr);
}

}  // namespace win

using namespace win;

BOOL GetMessage(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter)
{
    if (!msg) return -1;
    for (;;) {
        // Checked on each turn, since the window may be destroyed while the desktop is idle. -1 is
        // not zero, so a loop that just tests for nonzero goes on after it.
        if (hwnd && hwnd != HWND_THREAD && !IsWindow(hwnd)) return -1;
        if (TakeQueued(msg, hwnd, minFilter, maxFilter, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        DWORD due = 0;
        bool hasTimer = NextTimerDue(false, &due);
        DeskCurrent().Idle(hasTimer, due);
    }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter, UINT removeMsg)
{
    if (!msg) return FALSE;
    const bool remove = (removeMsg & PM_REMOVE) != 0;
    // Long work peeks once per item, mostly at an empty queue: one look says there is nothing
    // to take before the desktop is asked, and again after it.
    const Queue& q = Q();
    if (!Empty(q) && TakeQueued(msg, hwnd, minFilter, maxFilter, remove)) return TRUE;
    DeskCurrent().Poll();
    return !Empty(q) && TakeQueued(msg, hwnd, minFilter, maxFilter, remove) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const int vk = static_cast<int>(msg->wParam);
    const bool shift = (msg->lPrivate & MK_SHIFT) != 0, control = (msg->lPrivate & MK_CONTROL) != 0;
    // For letters Ctrl wins over Shift: C gives 3 with Ctrl, 'C' with Shift and 'c' alone. Keys
    // left at -1 produce no character.
    int ch = -1;
    if (vk >= 'A' && vk <= 'Z')
        ch = control ? vk - 'A' + 1 : (shift ? vk : vk - 'A' + 'a');
    else if (vk >= '0' && vk <= '9')
        ch = vk;
    else if (vk == VK_SPACE || vk == VK_RETURN || vk == VK_TAB || vk == VK_ESCAPE || vk == VK_BACK)
        ch = vk == VK_RETURN ? '\r' : vk;
    if (ch < 0) return FALSE;
    MSG c = *msg;
    c.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    c.wParam = static_cast<WPARAM>(ch);
    Q().posted.push_front(c);  // the character comes before anything posted later
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg) return 0;
    // A timer with a callback goes straight to it; the window procedure does not see the message.
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, static_cast<UINT_PTR>(msg->wParam), msg->time);
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool key = message >= WM_KEYFIRST && message <= WM_KEYLAST;
    // A posted key message takes over the current modifiers, so a forwarded key keeps its Shift,
    // Ctrl or Alt.
    return win::Post(hwnd, message, wParam, lParam, key ? Q().modifiers : 0);
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (threadId != GetCurrentThreadId()) return FALSE;
    return PostMessage(nullptr, message, wParam, lParam);
}

// Sets a flag instead of queueing a message; a second call before it is taken just replaces the
// code.
void PostQuitMessage(int exitCode)
{
    Q().quitPending = true;
    Q().quitCode = exitCode;
}

BOOL HasPendingMessages()
{
    MSG m;
    return TakeQueued(&m, nullptr, 0, 0, false) ? TRUE : FALSE;
}

DWORD GetMessageTime() { return Q().messageTime; }
DWORD GetCurrentThreadId() { return 1; }
DWORD GetTickCount() { return Now(); }
void Sleep(DWORD milliseconds) { SleepUntil(Now() + milliseconds); }

short GetKeyState(int virtualKey)
{
    DWORD m = Q().modifiers;
    bool down = (virtualKey == VK_SHIFT && (m & MK_SHIFT)) || (virtualKey == VK_CONTROL && (m & MK_CONTROL)) ||
                (virtualKey == VK_MENU && (m & MK_ALT));
    // -128 sets the high bit of the short, the one that means the key is down.
    return down ? static_cast<short>(-128) : 0;
}

short GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (hwnd && !IsWindow(hwnd)) return 0;
    Queue& q = Q();
    if (elapse == 0) elapse = 10;
    if (!hwnd) id = q.nextTimerId++;
    Timer t;
    t.hwnd = hwnd;
    t.id = id;
    t.elapse = elapse;
    t.proc = proc;
    t.due = Now() + elapse;
    // The same window and id restart the timer in place, with its new period and callback.
    auto same = std::find_if(q.timers.begin(), q.timers.end(), [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
    if (same != q.timers.end())
        *same = t;
    else
        q.timers.push_back(t);
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    Queue& q = Q();
    auto it = std::find_if(q.timers.begin(), q.timers.end(), [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
    if (it == q.timers.end()) return FALSE;
    q.timers.erase(it);
    // A WM_TIMER already taken is not called back; one that was not is gone with the timer.
    return TRUE;
}

// The clock stays the caller's and must outlive its use; nullptr brings back the monotonic one.
void WinSetClock(WinClock* clock) { ClockSlot() = clock; }

// ---- Modal loops -----------------------------------------------------------------------------

INT_PTR RunModalLoop(HWND window, HWND owner, MODALFILTER filter)
{
    Queue& q = Q();
    if (!IsWindow(window)) return -1;
    // The window was ended before its loop began, so the owner is not disabled at all.
    if (auto early = q.endedEarly.find(window); early != q.endedEarly.end()) {
        INT_PTR result = early->second;
        q.endedEarly.erase(early);
        return result;
    }
    // An owner that is already disabled, as in a nested loop, is not enabled again here.
    const bool disabledOwner = owner && IsWindow(owner) && IsWindowEnabled(owner);
    if (disabledOwner) EnableWindow(owner, FALSE);
    q.modal.push_back({window, false, 0});
    // An index rather than a reference, because nested loops push onto the vector and may move it.
    const size_t depth = q.modal.size();
    DeskCurrent().ModalStarted(window);
    INT_PTR result = -1;
    for (;;) {
        if (q.modal.size() >= depth && q.modal[depth - 1].ended) {
            result = q.modal[depth - 1].result;
            break;
        }
        // Destroyed without EndModalLoop: the result stays -1.
        if (!IsWindow(window)) break;
        MSG msg;
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop ends too
            break;
        }
        if (filter && filter(window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (q.modal.size() >= depth) q.modal.erase(q.modal.begin() + static_cast<long>(depth - 1), q.modal.end());
    // A leftover result would end the next loop for the same handle before it starts.
    q.endedEarly.erase(window);
    if (disabledOwner && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        if (IsWindowVisible(owner)) SetActiveWindow(owner);
    }
    DeskCurrent().ModalEnded(window);
    return result;
}

// Ends the innermost loop of this window. An outer loop marked here returns only once the loops
// nested in it have returned.
void EndModalLoop(HWND window, INT_PTR result)
{
    Queue& q = Q();
    for (auto it = q.modal.rbegin(); it != q.modal.rend(); ++it) {
        if (it->window == window) {
            it->ended = true;
            it->result = result;
            PostMessage(window, WM_NULL, 0, 0);  // wakes the loop when it waits for input
            return;
        }
    }
    if (IsWindow(window)) q.endedEarly[window] = result;
}

HWND GetModalWindow()
{
    const Queue& q = Q();
    for (auto it = q.modal.rbegin(); it != q.modal.rend(); ++it)
        if (!it->ended && IsWindow(it->window)) return it->window;
    return nullptr;
}

// ---- Process end -----------------------------------------------------------------------------

void WinAddExitHook(void (*hook)(int code))
{
    if (hook) Q().exitHooks.push_back(hook);
}

[[noreturn]] void WinExitProcess(int code)
{
    Queue& q = Q();
    // A nested call from a hook skips this block and ends the process with its own code.
    if (!q.exiting) {
        q.exiting = true;
        // A hook that ends the process itself cuts the rest short; each runs once.
        while (!q.exitHooks.empty()) {
            // The hook added last runs first.
            auto hook = q.exitHooks.back();
            q.exitHooks.pop_back();
            hook(code);
        }
    }
    DeskCurrent().Finish(code);
    // _exit writes out no stdio buffers and runs no static destructors, so the streams are flushed
    // here.
    std::fflush(nullptr);
    _exit(code);
}
