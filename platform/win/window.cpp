// The window manager: classes, windows and their tree, text, styles, geometry, visibility,
// enabling, activation and focus.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/desktop.h"
#include "platform/win/wininternal.h"

namespace win {
namespace {

// A class keeps its own copies of its names, and the string pointers inside wc point into them.
// The object must therefore stay where it is, which is why the class map holds it through a
// unique_ptr.
struct ClassInfo {
    WNDCLASS wc{};
    std::string name;
    std::string menuName;
};

// Windows refer to each other by handle, not by pointer, so a relation to a window that is gone
// fails at lookup. The Window object keeps its address until the table erases it.
struct Window {
    HWND handle = nullptr;
    // UnregisterClass refuses to drop a class while a window still points to it here.
    const ClassInfo* cls = nullptr;
    std::string className;
    // A copy of the class's procedure, so replacing it through GWLP_WNDPROC changes this window
    // alone.
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HWND parent = nullptr;  // WS_CHILD windows
    HWND owner = nullptr;   // top-level windows
    UINT_PTR id = 0;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    // The class's cbWndExtra bytes, zeroed at creation; Get/SetWindowLongPtr reach them by byte
    // offsets from 0 up.
    std::vector<unsigned char> extra;
    RECT rect{};  // relative to the parent's client area; screen cells for top-level windows
    std::vector<HWND> children;  // first created first
    // Set on the whole tree before WM_DESTROY goes out, so that a DestroyWindow call from a
    // handler returns at once instead of starting over.
    bool destroying = false;
    bool mdiClient = false;  // of the MDI client class: its children's texts are titles
};

// The windows by handle. Handles are handed out in steps from a base and never reused, so a
// handle's slot is found by arithmetic: every message looks its window up.
class WindowTable {
public:
    // Handle 0x10000 is slot 0, 0x10010 slot 1, 0x10020 slot 2. The base lies above kDesktopWindow
    // (0x100), so the root handle can't match a slot.
    static constexpr uintptr_t kBase = 0x10000, kStep = 0x10;

    Window* Find(HWND hwnd) const
    {
        const uintptr_t h = reinterpret_cast<uintptr_t>(hwnd);
        // Null and the desktop's handle fall below the base, and a value such as 0x10018 lies
        // between two steps; neither is a window. An erased slot passes the arithmetic but holds
        // null.
        if (h < kBase || (h - kBase) % kStep != 0) return nullptr;
        const size_t slot = (h - kBase) / kStep;
        return slot < m_slots.size() ? m_slots[slot].get() : nullptr;
    }
    void Put(HWND hwnd, std::unique_ptr<Window> window)
    {
        // The handle must be one that Create handed out, as it isn't checked here. Growing the
        // vector moves the owning pointers only, so Window pointers held by callers stay valid.
        const size_t slot = (reinterpret_cast<uintptr_t>(hwnd) - kBase) / kStep;
        if (slot >= m_slots.size()) m_slots.resize(slot + 1);
        m_slots[slot] = std::move(window);
    }
    void Erase(HWND hwnd)
    {
        const uintptr_t h = reinterpret_cast<uintptr_t>(hwnd);
        // The slot is emptied, not removed: removing it would shift the later windows away from
        // their handles.
        if (Find(hwnd)) m_slots[(h - kBase) / kStep].reset();
    }
    void Clear() { m_slots.clear(); }
    // Slots of destroyed windows are skipped, and the walk stops at the first window that passes
    // the test.
    template <class F>
    bool Any(F&& test) const
    {
        for (const auto& w : m_slots)
            if (w && test(*w)) return true;
        return false;
    }

private:
    std::vector<std::unique_ptr<Window>> m_slots;
};

// Every message looks its window up, so the table is no function's static: a lookup reads it
// without first checking that it is made.
WindowTable g_windows;

// The handles kept here don't clear themselves: DestroyWindow has to take a dying window out of
// the list, the focus, the activation and the capture.
struct State {
    std::map<std::string, std::unique_ptr<ClassInfo>> classes;
    std::vector<HWND> topLevel;  // first on top
    uintptr_t nextHandle = WindowTable::kBase;
    HWND focus = nullptr;
    // A top-level window or null; SetActiveWindow and SetFocus both turn a child into its
    // top-level window before storing it.
    HWND active = nullptr;
    HWND capture = nullptr;
    CREATEWINDOWHOOK hook = nullptr;
};

// Made at the first call, so it is ready whatever the order in which static objects of other files
// are built.
State& S()
{
    static State state;
    return state;
}

// The root of the window tree; its children are the top-level windows.
HWND const kDesktopWindow = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x100));

inline Window* Find(HWND hwnd) { return g_windows.Find(hwnd); }

bool IsChildStyle(const Window* w) { return (w->style & WS_CHILD) != 0; }

// The result refers to the live list, so don't hold it across a message, whose handler may create
// or destroy windows. The list is chosen through w->parent, so that field must still name the old
// parent when a window is unlinked.
std::vector<HWND>& SiblingList(Window* w)
{
    if (w->parent) {
        if (Window* p = Find(w->parent)) return p->children;
    }
    return S().topLevel;
}

// Takes the window out of its list but leaves its parent field alone; the caller then sets a new
// parent or erases the window.
void Unlink(Window* w)
{
    auto& list = SiblingList(w);
    list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
}

// Climbs the parents of WS_CHILD windows; a top-level window gives itself. The result is null for
// an unknown handle or when a parent on the way no longer exists.
HWND TopLevelOf(HWND hwnd)
{
    Window* w = Find(hwnd);
    while (w && IsChildStyle(w) && w->parent) w = Find(w->parent);
    return w ? w->handle : nullptr;
}

// The width goes in the low word and the height in the high word: 80 by 25 gives 0x00190050.
void SendSize(HWND hwnd, WPARAM kind)
{
    Window* w = Find(hwnd);
    if (!w) return;
    LONG cx = w->rect.right - w->rect.left, cy = w->rect.bottom - w->rect.top;
    SendMessage(hwnd, WM_SIZE, kind, static_cast<LPARAM>((static_cast<uint32_t>(cy & 0xFFFF) << 16) | (cx & 0xFFFF)));
}

// Negative positions survive as 16-bit values: left -1 and top 2 give 0x0002FFFF, so a receiver
// has to read each word as signed.
void SendMove(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w) return;
    SendMessage(hwnd, WM_MOVE, 0,
                static_cast<LPARAM>((static_cast<uint32_t>(w->rect.top & 0xFFFF) << 16) | (w->rect.left & 0xFFFF)));
}

LRESULT DefaultProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return DefWindowProc(hwnd, message, wParam, lParam); }

// Decides whether a text change is reported to the desktop at once: true for top-level windows,
// for windows with WS_EX_MDICHILD and for direct children of an MDI client.
bool Titled(const Window& w)
{
    if (!IsChildStyle(&w) || (w.exStyle & WS_EX_MDICHILD)) return true;
    const Window* parent = Find(w.parent);
    return parent && parent->mdiClient;
}

// Lists a window before its children. DestroyWindow relies on this order: read forwards it reaches
// parents first, read backwards children first.
void CollectTree(HWND hwnd, std::vector<HWND>& out)
{
    out.push_back(hwnd);
    if (Window* w = Find(hwnd)) {
        std::vector<HWND> children = w->children;
        for (HWND c : children) CollectTree(c, out);
    }
}

}  // namespace

// The reference points into the window itself and is good only while the window lives; an unknown
// handle gives a shared empty string.
const std::string& ClassOf(HWND hwnd)
{
    static const std::string none;
    Window* w = Find(hwnd);
    return w ? w->className : none;
}

// Reads the field without sending a message, so a procedure that answers WM_GETTEXT itself isn't
// asked; TextOf does ask it.
std::string StoredText(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w ? w->text : std::string();
}

std::string TextOf(HWND hwnd)
{
    if (!Find(hwnd)) return {};
    int length = static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
    if (length <= 0) return {};
    // One byte more than the length, because the size given with WM_GETTEXT counts the closing
    // null: for "OK" the buffer is 3 bytes and 2 characters are copied.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int got = static_cast<int>(SendMessage(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    // The procedure may report any number, even a negative one, so its answer is held within the
    // length asked for before the string is cut to it.
    text.resize(static_cast<size_t>(std::clamp(got, 0, length)));
    return text;
}

// Returns a copy, so a caller can create or destroy windows while it walks the list.
std::vector<HWND> TopLevelWindows() { return S().topLevel; }

std::vector<HWND> ChildrenOf(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w ? w->children : std::vector<HWND>();
}

HWND OwnerOf(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && !IsChildStyle(w) ? w->owner : nullptr;
}

bool IsDialogWindow(HWND hwnd) { return ClassOf(hwnd) == DESK_DIALOG_CLASS; }

bool IsTitledWindow(HWND hwnd)
{
    const Window* w = Find(hwnd);
    return w && Titled(*w);
}

// A modal window known to GetModalWindow comes first. Otherwise a visible dialog whose owner is
// disabled counts as modal, and the topmost one wins because the list runs from the top.
HWND CurrentModalDialog()
{
    if (HWND modal = GetModalWindow()) return modal;
    for (HWND top : S().topLevel) {
        Window* w = Find(top);
        if (!w || !IsDialogWindow(top) || !(w->style & WS_VISIBLE)) continue;
        if (w->owner && !IsWindowEnabled(w->owner)) return top;
    }
    return nullptr;
}

namespace {
// A count and not a flag, so that prompts can nest: input stays blocked until the last PromptShown
// object is gone.
int g_promptsShown = 0;
}

PromptShown::PromptShown() { ++g_promptsShown; }
PromptShown::~PromptShown() { --g_promptsShown; }

// Climbs from the window's top-level window through its owners. With dialog D modal, a button in a
// box owned by D reaches D and is allowed; the main window has no owner to climb to and is
// refused.
bool InputAllowed(HWND hwnd)
{
    if (!Find(hwnd) || g_promptsShown > 0) return false;
    HWND modal = CurrentModalDialog();
    if (!modal) return true;
    // The modal window, its children and the windows it owns take input; nothing else does.
    for (HWND top = TopLevelOf(hwnd); top; top = OwnerOf(top))
        if (top == modal) return true;
    return false;
}

void ResetWindowsForTests()
{
    // Windows vanish without WM_DESTROY. nextHandle isn't set back, so a handle kept from before
    // the reset can't come to name a new window.
    g_windows.Clear();
    S().classes.clear();
    S().topLevel.clear();
    S().focus = S().active = S().capture = nullptr;
    S().hook = nullptr;
}

}  // namespace win

using namespace win;

// ---- Classes ---------------------------------------------------------------------------------

ATOM RegisterClass(const WNDCLASS* wc)
{
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
    auto& classes = S().classes;
    // A second registration under the same name fails and leaves the first as it was.
    if (classes.count(wc->lpszClassName)) return 0;
    auto info = std::make_unique<ClassInfo>();
    info->wc = *wc;
    info->name = wc->lpszClassName;
    if (wc->lpszMenuName) info->menuName = wc->lpszMenuName;
    // The pointers are moved to the class's own copies, so the caller's strings may go once this
    // returns.
    info->wc.lpszClassName = info->name.c_str();
    info->wc.lpszMenuName = wc->lpszMenuName ? info->menuName.c_str() : nullptr;
    classes[info->name] = std::move(info);
    // The count of classes after the insertion, so not zero for the first one. Classes are found
    // by name here, not by this number.
    return static_cast<ATOM>(classes.size());
}

BOOL UnregisterClass(LPCTSTR className, HINSTANCE)
{
    if (!className) return FALSE;
    auto& classes = S().classes;
    auto it = classes.find(className);
    if (it == classes.end()) return FALSE;
    const ClassInfo* cls = it->second.get();
    // Each window keeps a pointer to its class, which would dangle if the class went first.
    if (g_windows.Any([cls](const Window& w) { return w.cls == cls; })) return FALSE;  // still in use
    classes.erase(it);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR className, WNDCLASS* wc)
{
    if (!className || !wc) return FALSE;
    // The structure is copied but its strings are not: they belong to the class and last until it
    // is unregistered.
    auto it = S().classes.find(className);
    if (it == S().classes.end()) return FALSE;
    *wc = it->second->wc;
    return TRUE;
}

int GetClassName(HWND hwnd, LPTSTR buffer, int maxCount)
{
    Window* w = Find(hwnd);
    if (!w || !buffer || maxCount <= 0) return 0;
    // Leaves room for the null: "MDIClient" with maxCount 4 gives "MDI" and returns 3.
    size_t n = std::min(w->className.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, w->className.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

CREATEWINDOWHOOK SetCreateWindowHook(CREATEWINDOWHOOK hook)
{
    // The old hook is returned so that the caller can put it back or call on to it.
    CREATEWINDOWHOOK previous = S().hook;
    S().hook = hook;
    return previous;
}

// ---- Creation and destruction ----------------------------------------------------------------

namespace {

// Common to CreateWindowEx and CreateWindowHandle. The window enters the table and its sibling
// list before the hook or any message sees it, so handlers can already use its handle. The result
// is null when the procedure refuses creation or the window is destroyed on the way.
HWND Create(const ClassInfo& cls, DWORD exStyle, LPCTSTR windowName, DWORD style, int x, int y, int width, int height,
            HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID createParam, LONG_PTR userData)
{
    State& s = S();
    const bool child = (style & WS_CHILD) != 0;
    // A child can't exist without a living parent, whereas a top-level window given a dead owner
    // is simply made without one.
    if (child && !Find(parent)) return nullptr;
    if (parent && !child && !Find(parent)) parent = nullptr;
    if (!child && parent) parent = TopLevelOf(parent);  // an owner is always a top-level window

    auto window = std::make_unique<Window>();
    Window* w = window.get();
    w->handle = reinterpret_cast<HWND>(s.nextHandle);
    // The counter moves on even if creation fails later, which keeps handles from being used
    // twice.
    s.nextHandle += WindowTable::kStep;
    w->cls = &cls;
    w->className = cls.name;
    w->mdiClient = cls.name == DESK_MDICLIENT_CLASS;
    w->proc = cls.wc.lpfnWndProc;
    // WS_VISIBLE is held back until the end. If it were set now, ShowWindow would find nothing to
    // change and would neither send WM_SHOWWINDOW nor tell the desktop.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->instance = instance;
    // Stored before the first message, so the procedure can already read it in WM_NCCREATE.
    w->userData = userData;
    w->extra.assign(static_cast<size_t>(std::max(0, cls.wc.cbWndExtra)), 0);
    // One argument serves two purposes: a control id for a child, a menu handle for a top-level
    // window.
    if (child) {
        w->parent = parent;
        w->id = reinterpret_cast<UINT_PTR>(menuOrId);
    } else {
        w->owner = parent;
        w->menu = menuOrId;
    }
    // A default x sets y to 0 as well, and a default width replaces the height too. A top-level
    // window then fills the screen, while a child gets size 0 by 0 until it is laid out.
    if (!child && x == CW_USEDEFAULT) x = y = 0;
    if (!child && width == CW_USEDEFAULT) {
        width = GetSystemMetrics(SM_CXSCREEN);
        height = GetSystemMetrics(SM_CYSCREEN);
    }
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    // Negative sizes count as 0: x 2, y 1, width -5 and height 3 give the rectangle 2, 1, 2, 4.
    w->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
    HWND hwnd = w->handle;
    g_windows.Put(hwnd, std::move(window));
    // A new child goes to the end of its parent's list, a new top-level window to the front, which
    // is the top.
    if (child)
        Find(parent)->children.push_back(hwnd);
    else
        s.topLevel.insert(s.topLevel.begin(), hwnd);

    CREATESTRUCT cs{};
    cs.lpCreateParams = createParam;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    // The style as asked for, with WS_VISIBLE still in it, although the window's own style lacks
    // that bit at this point.
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = cls.name.c_str();
    cs.dwExStyle = exStyle;
    // Runs before any message, so a hook that replaces the procedure sees everything from
    // WM_NCCREATE on.
    if (s.hook) s.hook(hwnd, &cs);
    // The hook and every handler may destroy the window, so the handle is looked up again after
    // each step; w must not be used from here on.
    if (!IsWindow(hwnd)) return nullptr;
    // DefWindowProc stores the title while answering this message. A procedure that answers it
    // alone leaves the text empty, and one that returns 0 refuses the window.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        // The normal teardown runs even for a refused window, so its procedure still receives
        // WM_DESTROY and WM_NCDESTROY.
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!IsWindow(hwnd)) return nullptr;
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!IsWindow(hwnd)) return nullptr;
    SendSize(hwnd, SIZE_RESTORED);
    SendMove(hwnd);
    if (style & WS_VISIBLE) ShowWindow(hwnd, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID createParam)
{
    if (!className) return nullptr;
    auto it = S().classes.find(className);
    if (it == S().classes.end()) return nullptr;
    // The class entry is passed by reference and the new window keeps its address.
    return Create(*it->second, exStyle, windowName, style, x, y, width, height, parent, menuOrId, instance, createParam,
                  0);
}

HWND CreateWindow(LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID createParam)
{
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, instance,
                          createParam);
}

namespace {
WNDPROC g_handleProc = nullptr;  // the procedure of the window CreateWindowHandle is making

// Receives the first message of a window made by CreateWindowHandle, puts the real procedure in
// its place and hands that same message on. Later messages go straight to the real one.
LRESULT HandleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(hwnd);
    if (w && w->proc == HandleProc) w->proc = g_handleProc ? g_handleProc : DefaultProc;
    return CallWindowProc(w ? w->proc : DefaultProc, hwnd, message, wParam, lParam);
}
}  // namespace

HWND CreateWindowHandle(LPCTSTR title, DWORD style, HWND parent, WNDPROC proc, LONG_PTR userData)
{
    // This class is not in the class map, so it can't be found by name, used with CreateWindowEx
    // or unregistered.
    static ClassInfo info = [] {
        ClassInfo c;
        c.name = "#ParvexWindow";  // the class of windows made by CreateWindowHandle
        c.wc.lpfnWndProc = HandleProc;
        return c;
    }();
    // Creating a window may create others inside it, so the outer call's procedure is saved and
    // put back afterwards.
    WNDPROC saved = g_handleProc;
    g_handleProc = proc;
    HWND hwnd = Create(info, 0, title, style, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr, userData);
    g_handleProc = saved;
    return hwnd;
}

// Works in phases: owned windows go first, then the tree is marked and hidden, the desktop is
// told, focus and capture are dropped, the two destroy messages are sent, and last the entries are
// erased. Handles stay valid until the last phase, so handlers can still query the windows.
BOOL DestroyWindow(HWND hwnd)
{
    Window* w = Find(hwnd);
    // TRUE for a window already being destroyed, with nothing done twice; FALSE for an unknown
    // handle.
    if (!w || w->destroying) return w ? TRUE : FALSE;
    State& s = S();
    // Windows it owns go first.
    if (!IsChildStyle(w)) {
        // Collected before anything is destroyed, because each destruction changes the top-level
        // list being walked.
        std::vector<HWND> owned;
        for (HWND top : s.topLevel)
            if (Window* o = Find(top); o && o->owner == hwnd) owned.push_back(top);
        for (HWND o : owned) DestroyWindow(o);
        // Handlers of the owned windows may have destroyed this one too, so the old pointer can't
        // be relied on.
        w = Find(hwnd);
        if (!w) return TRUE;
    }
    std::vector<HWND> tree;
    CollectTree(hwnd, tree);
    for (HWND h : tree)
        if (Window* x = Find(h)) x->destroying = true;
    if (w->style & WS_VISIBLE) {
        // Cleared before the desktop is told, so that it already finds the window hidden if it
        // asks.
        w->style &= ~WS_VISIBLE;
        DeskCurrent().WindowHidden(hwnd);
    }
    // The desktop sees the children go before the window itself.
    for (size_t i = 1; i < tree.size(); ++i) DeskCurrent().WindowDestroying(tree[i]);
    DeskCurrent().WindowDestroying(hwnd);
    // Focus and activation move away before the window goes.
    if (s.focus && std::find(tree.begin(), tree.end(), s.focus) != tree.end()) {
        HWND old = s.focus;
        // Cleared before WM_KILLFOCUS goes out, so a handler that asks for the focus doesn't get
        // the dying window.
        s.focus = nullptr;
        SendMessage(old, WM_KILLFOCUS, 0, 0);
    }
    if (s.capture && std::find(tree.begin(), tree.end(), s.capture) != tree.end()) s.capture = nullptr;
    // Parents hear WM_DESTROY before their children, while the whole tree still exists.
    for (HWND h : tree) SendMessage(h, WM_DESTROY, 0, 0);
    // Backwards through the list, so children get WM_NCDESTROY before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        RemoveWindowFromQueue(*it);
        SendMessage(*it, WM_NCDESTROY, 0, 0);
    }
    // Activation is passed on only when the root, last in this order, has been erased. The
    // messages that SetActiveWindow sends then find none of the tree left in the table.
    bool wasActive = false;
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        Window* x = Find(*it);
        if (!x) continue;
        if (s.active == *it) {
            s.active = nullptr;
            wasActive = true;
        }
        // Read before Erase frees the window.
        HWND owner = x->owner;
        Unlink(x);
        g_windows.Erase(*it);
        if (*it == hwnd && wasActive) {
            // Activation goes to the owner, else to the next visible top-level window.
            HWND next = IsWindow(owner) && IsWindowVisible(owner) ? owner : nullptr;
            // Not entered when the owner was chosen. Only this search requires the window to be
            // enabled; a visible owner is taken either way.
            for (size_t i = 0; !next && i < s.topLevel.size(); ++i)
                if (IsWindowVisible(s.topLevel[i]) && IsWindowEnabled(s.topLevel[i])) next = s.topLevel[i];
            if (next) SetActiveWindow(next);
        }
    }
    if (hwnd == DeskGetMainWindow()) DeskSetMainWindow(nullptr);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        // The first title is stored directly, without WM_SETTEXT and so without a report to the
        // desktop.
        if (cs && cs->lpszName) w->text = cs->lpszName;
        return TRUE;
    }
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        // A control's text is read when the desktop next draws the control (long work sets one
        // per item); a title is news at once.
        if (Titled(*w)) DeskCurrent().WindowTextChanged(hwnd);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam) return 0;
        // wParam counts the closing null: "Hello" with wParam 4 copies "Hel" and returns 3.
        size_t n = std::min(w->text.size(), static_cast<size_t>(wParam - 1));
        auto* buffer = reinterpret_cast<char*>(lParam);
        std::memcpy(buffer, w->text.data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are reserved for the system and are masked off before
        // the comparison.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_CONTEXTMENU:
        // Climbs parent by parent until a procedure handles the message; at a top-level window the
        // default answer is 0.
        if (IsChildStyle(w) && w->parent) return SendMessage(w->parent, message, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Calls the procedure directly and returns its answer. An unknown or null handle gives 0,
    // which the dialog item functions use when a control doesn't exist. A caller must look its
    // window up again afterwards, as the procedure may have destroyed it.
    Window* w = Find(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(hwnd, message, wParam, lParam);
}

// ---- Text ------------------------------------------------------------------------------------

BOOL SetWindowText(HWND hwnd, LPCTSTR text)
{
    if (!IsWindow(hwnd)) return FALSE;
    // Goes through the window's procedure, so a control can react to its new text; a null text is
    // sent as an empty one.
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount)
{
    if (!buffer || maxCount <= 0) return 0;
    // Emptied first, so the caller gets a valid string even if the window is gone or its procedure
    // writes nothing.
    buffer[0] = '\0';
    if (!IsWindow(hwnd)) return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

// ---- Relations -------------------------------------------------------------------------------

HWND GetParent(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    // For a top-level window this is the owner; GetAncestor with GA_PARENT gives the desktop
    // window instead.
    return IsChildStyle(w) ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND newParent)
{
    Window* w = Find(child);
    // A window can't go under itself or one of its descendants: that would close a ring, and the
    // loops that climb parents would not end.
    if (!w || !IsChildStyle(w) || !Find(newParent) || newParent == child || IsChild(child, newParent)) return nullptr;
    HWND previous = w->parent;
    // Must come before the parent changes, since Unlink finds the old list through it. The
    // rectangle is left alone, so the window keeps the same offset within its new parent.
    Unlink(w);
    w->parent = newParent;
    Find(newParent)->children.push_back(child);
    return previous;
}

HWND GetAncestor(HWND hwnd, UINT flags)
{
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    switch (flags) {
    case GA_PARENT:
        return IsChildStyle(w) ? w->parent : kDesktopWindow;
    case GA_ROOT:
        return TopLevelOf(hwnd);
    case GA_ROOTOWNER: {
        // Climbs owners as well as parents: a button in a dialog owned by the main window leads to
        // the main window.
        HWND top = TopLevelOf(hwnd);
        while (HWND owner = OwnerOf(top)) top = owner;
        return top;
    }
    default:
        return nullptr;
    }
}

// True at any depth below the parent, but not for the parent itself.
BOOL IsChild(HWND parent, HWND hwnd)
{
    Window* w = Find(hwnd);
    while (w && IsChildStyle(w) && w->parent) {
        if (w->parent == parent) return TRUE;
        w = Find(w->parent);
    }
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation)
{
    // The desktop window has no table entry, so it is answered before the lookup; its one relation
    // is the topmost top-level window.
    if (hwnd == kDesktopWindow) return relation == GW_CHILD && !S().topLevel.empty() ? S().topLevel.front() : nullptr;
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    if (relation == GW_OWNER) return OwnerOf(hwnd);
    if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    const auto& list = SiblingList(w);
    auto it = std::find(list.begin(), list.end(), hwnd);
    if (it == list.end()) return nullptr;
    switch (relation) {
    case GW_HWNDFIRST:
        return list.front();
    case GW_HWNDLAST:
        return list.back();
    case GW_HWNDNEXT:
        return it + 1 == list.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return it == list.begin() ? nullptr : *(it - 1);
    default:
        return nullptr;
    }
}

// Null stands for the desktop, so it gives the topmost top-level window.
HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd ? hwnd : kDesktopWindow, GW_CHILD); }
HWND GetDesktopWindow() { return kDesktopWindow; }

// ---- Window data -----------------------------------------------------------------------------

LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case GWLP_ID:
        return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA:
        return w->userData;
    default:
        // The whole value must fit: with 16 extra bytes and an 8-byte LONG_PTR, offsets 0 to 8
        // work and 9 gives 0.
        if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extra.size()) return 0;
        LONG_PTR value;
        // Copied by bytes because the offset need not be aligned for a LONG_PTR.
        std::memcpy(&value, w->extra.data() + index, sizeof value);
        return value;
    }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = Find(hwnd);
    if (!w) return 0;
    // Read before the change and returned, so a caller that replaces the procedure can pass
    // messages on to the old one. A result of 0 may mean failure or an old value of 0.
    LONG_PTR previous = GetWindowLongPtr(hwnd, index);
    switch (index) {
    case GWLP_WNDPROC:
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        w->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWLP_HWNDPARENT:
        // Changes the owner of a top-level window only; a child is moved with SetParent.
        if (!IsChildStyle(w)) w->owner = reinterpret_cast<HWND>(value);
        break;
    case GWLP_ID:
        w->id = static_cast<UINT_PTR>(value);
        break;
    case GWL_STYLE: {
        DWORD visible = w->style & WS_VISIBLE;
        w->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | visible;  // ShowWindow changes visibility
        break;
    }
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(value);
        break;
    case GWLP_USERDATA:
        w->userData = value;
        break;
    default:
        if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extra.size()) return 0;
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        break;
    }
    return previous;
}

LONG GetWindowLong(HWND hwnd, int index) { return static_cast<LONG>(GetWindowLongPtr(hwnd, index)); }
LONG SetWindowLong(HWND hwnd, int index, LONG value)
{
    LONG_PTR v = value;
    // A style with its top bit set, such as WS_POPUP, is negative as a LONG; going through DWORD
    // keeps the sign from spreading into a wider LONG_PTR.
    if (index == GWL_STYLE || index == GWL_EXSTYLE) v = static_cast<LONG_PTR>(static_cast<DWORD>(value));
    return static_cast<LONG>(SetWindowLongPtr(hwnd, index, v));
}

HWND GetDlgItem(HWND dialog, int id)
{
    Window* w = Find(dialog);
    if (!w) return nullptr;
    // Looks at direct children only, and the first in list order wins if two share an id.
    for (HWND c : w->children)
        if (Window* x = Find(c); x && static_cast<int>(x->id) == id) return c;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && IsChildStyle(w) ? static_cast<int>(w->id) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCTSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPTSTR buffer, int maxCount)
{
    return static_cast<UINT>(GetWindowText(GetDlgItem(dialog, id), buffer, maxCount));
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    // A missing control gives 0, the same as an unchecked one.
    return static_cast<UINT>(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

// ---- Enabling, visibility, geometry ----------------------------------------------------------

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // Already in the wanted state: no WM_ENABLE and no redraw. The result tells whether the window
    // was disabled before, not whether the call worked.
    if (static_cast<bool>(enable) == !wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        // A disabled window loses the focus.
        State& s = S();
        // Also when a descendant holds the focus, since it can't stay inside a disabled window.
        if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) SetFocus(nullptr);
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    DeskCurrent().Invalidated(hwnd);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Window* w = Find(hwnd);
    // Looks at the window's own flag only; a disabled parent doesn't count.
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int cmdShow)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    const bool show = cmdShow != SW_HIDE;
    // The message and the desktop's notice go out only on a real change; the size states below are
    // handled even for a window that was visible already.
    if (show != static_cast<bool>(wasVisible)) {
        if (show)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
        SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        w = Find(hwnd);
        if (!w) return wasVisible;
        if (show)
            DeskCurrent().WindowShown(hwnd);
        else
            DeskCurrent().WindowHidden(hwnd);
    }
    switch (cmdShow) {
    case SW_SHOWMAXIMIZED: {
        w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        // A maximized child fills its parent's client area, a top-level window the whole screen.
        if (IsChildStyle(w) && w->parent) GetClientRect(w->parent, &area);
        w->rect = area;
        SendSize(hwnd, SIZE_MAXIMIZED);
        break;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        SendSize(hwnd, SIZE_MINIMIZED);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        // WM_SIZE is sent only if the window really was maximized or minimized.
        if (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) {
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            SendSize(hwnd, SIZE_RESTORED);
        }
        break;
    default:
        break;
    }
    if (!IsWindow(hwnd)) return wasVisible;
    // These commands show or minimize a window without making it the active one; a child is never
    // activated here either.
    const bool activate = show && cmdShow != SW_SHOWNOACTIVATE && cmdShow != SW_SHOWNA &&
                          cmdShow != SW_SHOWMINNOACTIVE && cmdShow != SW_MINIMIZE;
    if (activate && !IsChildStyle(Find(hwnd))) SetActiveWindow(hwnd);
    // Hiding the active window passes activation to the topmost other window that is visible and
    // enabled, or to none.
    if (!show && S().active == hwnd) {
        State& s = S();
        HWND next = nullptr;
        for (HWND top : s.topLevel)
            if (top != hwnd && IsWindowVisible(top) && IsWindowEnabled(top)) {
                next = top;
                break;
            }
        if (next)
            SetActiveWindow(next);
        else
            s.active = nullptr;
    }
    DeskCurrent().Invalidated(hwnd);
    return wasVisible;
}

// Each window up to the top-level one must be visible, so a shown child of a hidden parent gives
// FALSE.
BOOL IsWindowVisible(HWND hwnd)
{
    Window* w = Find(hwnd);
    while (w) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!IsChildStyle(w) || !w->parent) return TRUE;
        w = Find(w->parent);
    }
    return FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL)
{
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    DeskCurrent().Invalidated(hwnd);
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) { return IsWindow(hwnd); }
BOOL RedrawWindow(HWND hwnd) { return InvalidateRect(hwnd, nullptr, TRUE); }

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    if (!(flags & SWP_NOZORDER)) {
        auto& list = SiblingList(w);
        // Taken out before the new place is searched: in A, B, C, moving A after C searches B, C
        // and gives B, C, A. An insertAfter that isn't a sibling puts the window first.
        list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
        if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
            list.insert(list.begin(), hwnd);
        } else if (insertAfter == HWND_BOTTOM) {
            list.push_back(hwnd);
        } else {
            auto it = std::find(list.begin(), list.end(), insertAfter);
            list.insert(it == list.end() ? list.begin() : it + 1, hwnd);
        }
    }
    RECT old = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        // A move keeps the size, so right and bottom shift along with left and top.
        LONG cx = w->rect.right - w->rect.left, cy = w->rect.bottom - w->rect.top;
        w->rect = {x, y, x + cx, y + cy};
    }
    // Measured from the left and top as already moved, so the size has to be applied after the
    // position.
    if (!(flags & SWP_NOSIZE)) w->rect.right = w->rect.left + std::max(0, width), w->rect.bottom = w->rect.top + std::max(0, height);
    // Compared with the old rectangle, so a call that changes nothing sends neither WM_MOVE nor
    // WM_SIZE.
    const bool moved = old.left != w->rect.left || old.top != w->rect.top;
    const bool sized = old.right - old.left != w->rect.right - w->rect.left || old.bottom - old.top != w->rect.bottom - w->rect.top;
    if (moved) SendMove(hwnd);
    if (sized) SendSize(hwnd, IsZoomed(hwnd) ? SIZE_MAXIMIZED : SIZE_RESTORED);
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    if (IsWindow(hwnd)) DeskCurrent().Invalidated(hwnd);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Reorders the window among its siblings without activating it; SetActiveWindow calls this for the
// window it activates.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// The client area is the whole window: nothing is taken off for a border or title.
BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    Window* w = Find(hwnd);
    if (!w || !rect) return FALSE;
    *rect = {0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    Window* w = Find(hwnd);
    if (!w || !rect) return FALSE;
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    *rect = {origin.x, origin.y, origin.x + w->rect.right - w->rect.left, origin.y + w->rect.bottom - w->rect.top};
    return TRUE;
}

// Adds the offset of each window up to the top-level one: in a child at 2, 3 of a window at 10, 5,
// the point 1, 1 becomes 13, 9.
BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    Window* w = Find(hwnd);
    if (!w || !point) return FALSE;
    for (; w; w = IsChildStyle(w) ? Find(w->parent) : nullptr) {
        point->x += w->rect.left;
        point->y += w->rect.top;
    }
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    if (!point) return FALSE;
    // Converting the window's own corner gives the total offset, which is then subtracted.
    POINT origin{0, 0};
    if (!ClientToScreen(hwnd, &origin)) return FALSE;
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// Sizes are in the desktop's columns and rows, not pixels.
int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
        return DeskCurrent().Columns();
    case SM_CYSCREEN:
        return DeskCurrent().Rows();
    default:
        return 0;
    }
}

// ---- Activation and focus --------------------------------------------------------------------

HWND SetActiveWindow(HWND hwnd)
{
    State& s = S();
    // A child stands for its top-level window; null deactivates, while an unknown handle leaves
    // the activation as it is.
    HWND top = hwnd ? TopLevelOf(hwnd) : nullptr;
    if (hwnd && !top) return nullptr;
    HWND previous = s.active;
    if (top == previous) return previous;
    // Set before the messages go out, so a handler that activates the same window again returns
    // early and doesn't recurse.
    s.active = top;
    if (previous && IsWindow(previous)) {
        SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(top));
    }
    if (top && IsWindow(top)) {
        BringWindowToTop(top);
        SendMessage(top, WM_NCACTIVATE, TRUE, 0);
        SendMessage(top, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
        // Activation gives the window the focus unless it or one of its children took it.
        if (IsWindow(top) && (!s.focus || TopLevelOf(s.focus) != top)) {
            // The window is already the active one here, so SetFocus doesn't send WM_ACTIVATE a
            // second time.
            if (IsWindowEnabled(top)) SetFocus(top);
        }
    }
    return previous;
}

HWND GetActiveWindow() { return S().active; }
// SetActiveWindow returns the previously active window, so for one that was active already the
// result comes from the second IsWindow.
BOOL SetForegroundWindow(HWND hwnd) { return IsWindow(hwnd) && SetActiveWindow(hwnd) != hwnd ? TRUE : IsWindow(hwnd); }
HWND GetForegroundWindow() { return S().active; }

HWND SetFocus(HWND hwnd)
{
    State& s = S();
    // Refused for unknown and disabled windows, with the focus left where it was; null is allowed
    // and clears it.
    if (hwnd && (!IsWindow(hwnd) || !IsWindowEnabled(hwnd))) return nullptr;
    HWND previous = s.focus;
    if (hwnd == previous) return previous;
    s.focus = hwnd;
    if (previous && IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The WM_KILLFOCUS handler may have moved the focus elsewhere or destroyed the window; the
    // newer change then stands.
    if (hwnd && s.focus == hwnd && IsWindow(hwnd)) {
        HWND top = TopLevelOf(hwnd);
        if (top != s.active) {
            HWND oldActive = s.active;
            // Focusing a window also activates its top-level window, but without raising it or
            // sending WM_NCACTIVATE as SetActiveWindow does.
            s.active = top;
            if (oldActive && IsWindow(oldActive))
                SendMessage(oldActive, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(top));
            SendMessage(top, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(oldActive));
        }
        // Checked again, because the activation handlers may also have moved the focus.
        if (s.focus == hwnd && IsWindow(hwnd)) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    DeskCurrent().Invalidated(nullptr);
    return previous;
}

HWND GetFocus() { return S().focus; }

HWND SetCapture(HWND hwnd)
{
    HWND previous = S().capture;
    // An unknown or null handle clears the capture. No message is sent to the window that loses
    // it.
    S().capture = IsWindow(hwnd) ? hwnd : nullptr;
    return previous;
}

BOOL ReleaseCapture()
{
    S().capture = nullptr;
    return TRUE;
}

HWND GetCapture() { return S().capture; }

// ---- Menus attached to windows ---------------------------------------------------------------

BOOL SetMenu(HWND hwnd, HMENU menu)
{
    Window* w = Find(hwnd);
    // A child has no menu: the argument that carries one at creation is its control id.
    if (!w || IsChildStyle(w)) return FALSE;
    w->menu = menu;
    DeskCurrent().Invalidated(hwnd);
    return TRUE;
}

HMENU GetMenu(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && !IsChildStyle(w) ? w->menu : nullptr;
}

BOOL DrawMenuBar(HWND hwnd)
{
    if (!IsWindow(hwnd)) return FALSE;
    DeskCurrent().Invalidated(hwnd);
    return TRUE;
}
