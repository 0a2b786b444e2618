// Windows-style user interface services: messages, the message queue, timers and message boxes.
// They are served by the desktop (platform/desk), scripted or terminal.
#pragma once

#include "platform/win/wintypes.h"

struct POINT {
    LONG x;
    LONG y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_USER = 0x0400;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Message box styles and answers.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr UINT WM_KEYFIRST = WM_KEYDOWN;
constexpr UINT WM_KEYLAST = 0x0109;

// Window styles. Without WS_CHILD the parent given at creation is the window's owner.
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CHILD = 0x40000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;
constexpr DWORD WS_DISABLED = 0x08000000u;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// GetWindowLongPtr / SetWindowLongPtr slots.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWLP_USERDATA = -21;

// Virtual keys.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
constexpr int VK_F12 = 0x7B;

// Button notification carried in the high word of WM_COMMAND's wParam.
constexpr WORD BN_CLICKED = 0;

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// What WM_CREATE carries in lParam.
struct CREATESTRUCT {
    LPVOID lpCreateParams;  // the user data given at creation
    HWND hwndParent;
    LONG style;
    LPCTSTR lpszName;
};

// ---- Windows -------------------------------------------------------------------------------
// A window is a handle with a title, a procedure, a parent (WS_CHILD) or owner, and user data.
// Creation sends WM_CREATE (a result of -1 fails the creation and returns NULL); WS_DISABLED
// and WS_VISIBLE set the first states. Handles are never reused, so IsWindow detects stale ones.
HWND CreateWindowHandle(LPCTSTR title, DWORD style, HWND parent, WNDPROC proc, LONG_PTR userData = 0);
// Sends WM_DESTROY to the window, destroys its children and owned windows, then sends
// WM_NCDESTROY; its timers and posted messages go with it.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL SetWindowText(HWND hwnd, LPCTSTR text);
int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount);  // copies at most maxCount-1 bytes and a zero
int GetWindowTextLength(HWND hwnd);
HWND GetParent(HWND hwnd);  // the parent of a child window, the owner of any other
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);  // returns the previous value
HWND GetDlgItem(HWND dialog, int id);  // the child window with that control id
int GetDlgCtrlID(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);  // returns TRUE when the window was disabled before
BOOL IsWindowEnabled(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmdShow);  // returns TRUE when the window was visible before
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL UpdateWindow(HWND hwnd);
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
// Moves the keyboard focus (WM_KILLFOCUS to the old window, WM_SETFOCUS to the new one);
// returns the window that had it.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// State of a modifier key (VK_SHIFT, VK_CONTROL, VK_MENU) for the key message last taken from
// the queue: negative while it is held.
short GetKeyState(int virtualKey);

// ---- The message queue -----------------------------------------------------------------------
// One thread, one queue. GetMessage takes, in this order: posted messages, WM_QUIT (after
// PostQuitMessage), due timers; when none is there it lets the desktop deliver the next user
// action, sleeping until the next timer is due while it waits. It returns 0 for WM_QUIT,
// -1 for a filter window that does not exist, else nonzero. A filter window limits the messages
// to that window; (HWND)-1 to messages posted with no window. minFilter..maxFilter (both 0: all)
// limits the message numbers; WM_QUIT passes every filter.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter);
// As GetMessage but never waits; the desktop is only polled (a script gives no action to it).
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter, UINT removeMsg);
// Posts WM_CHAR (WM_SYSCHAR with Alt) for a key message that stands for a character.
BOOL TranslateMessage(const MSG* msg);
// Hands the message to its window's procedure; WM_TIMER with a TIMERPROC in lParam calls that.
LRESULT DispatchMessage(const MSG* msg);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A NULL window posts a thread message (GetMessage returns it with hwnd NULL).
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Milliseconds of the monotonic clock.
DWORD GetTickCount();

// Timers run on the monotonic clock. With a window, the timer is that window's id (setting
// it again restarts it); without one, a new id is returned. Each due timer gives one WM_TIMER
// and falls due again elapse milliseconds after it was taken.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// ---- Modal loops -----------------------------------------------------------------------------
// Runs the queue until EndModalLoop(window, ...) is called. The owner (when given and enabled)
// is disabled for the time of the loop and enabled again after it. While the loop runs the
// desktop gives user input only to the window and its children. Returns the result given to
// EndModalLoop, or -1 when WM_QUIT arrived (posted again, so the outer loop ends too) or the
// window was destroyed.
INT_PTR RunModalLoop(HWND window, HWND owner);
void EndModalLoop(HWND window, INT_PTR result);
// The window of the innermost modal loop, or NULL.
HWND GetModalWindow();

// Shows a modal message box and returns the button chosen (IDOK, IDYES, ...).
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
