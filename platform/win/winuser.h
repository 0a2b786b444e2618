// Windows-style user interface services: windows and window classes, messages and the message
// queue, timers, menus, message boxes and the end of the process. One thread, one queue; user input
// comes from the desktop (platform/desk), scripted or terminal.
//
// The calls keep the documented Win32 meaning. Where this layer differs or adds:
// - Coordinates are character cells (1 unit = 1 cell). A window has no non-client area: its
//   client rectangle is (0, 0, width, height) and its window rectangle is in screen cells.
// - No window class is predefined: the framework registers every class it creates windows of
//   ("#32770" for dialogs, "MDIClient", the controls).
// - SetCreateWindowHook: called for each new window before its first message (as a CBT hook).
// - RunModalLoop / EndModalLoop / GetModalWindow: a modal loop on the queue that the desktop knows
//   about (message boxes, dialogs, progress dialogs use it). A dialog of class "#32770" that runs
//   its own loop is still recognised as modal while its owner is disabled.
// - PeekMessage never takes a script action from the desktop; GetMessage does when the queue is
//   empty (see below).
// - MSG carries lPrivate: the modifier keys held for a key message (GetKeyState reads them).
// - WinExitProcess ends the process through the desktop (transcript flushed, "exit: CODE" last).
// - WinSetClock: a replaceable clock for tests.
#pragma once

#include "platform/win/wintypes.h"

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
    DWORD lPrivate;  // key messages: MK_SHIFT / MK_CONTROL / MK_ALT held when the key was given
};
typedef MSG* LPMSG;

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// ---- Messages --------------------------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_STYLECHANGED = 0x007D;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_KEYFIRST = WM_KEYDOWN;
constexpr UINT WM_KEYLAST = 0x0109;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_ENTERIDLE = 0x0121;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MOUSEWHEEL = 0x020A;  // HIWORD(wParam): the turn, WHEEL_DELTA a notch away from the user
constexpr int WHEEL_DELTA = 120;
constexpr UINT WM_MOUSELAST = 0x020E;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_ENTERMENULOOP = 0x0211;
constexpr UINT WM_EXITMENULOOP = 0x0212;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_MDICREATE = 0x0220;
constexpr UINT WM_MDIDESTROY = 0x0221;
constexpr UINT WM_MDIACTIVATE = 0x0222;
constexpr UINT WM_MDIRESTORE = 0x0223;
constexpr UINT WM_MDINEXT = 0x0224;
constexpr UINT WM_MDIMAXIMIZE = 0x0225;
constexpr UINT WM_MDITILE = 0x0226;
constexpr UINT WM_MDICASCADE = 0x0227;
constexpr UINT WM_MDIICONARRANGE = 0x0228;
constexpr UINT WM_MDIGETACTIVE = 0x0229;
constexpr UINT WM_MDISETMENU = 0x0230;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// WM_ACTIVATE
constexpr WORD WA_INACTIVE = 0;
constexpr WORD WA_ACTIVE = 1;
constexpr WORD WA_CLICKACTIVE = 2;
// WM_SIZE
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
// WM_SYSCOMMAND
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_NEXTWINDOW = 0xF040;
constexpr WPARAM SC_PREVWINDOW = 0xF050;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_RESTORE = 0xF120;
// Modifier flags of mouse messages' wParam and of MSG::lPrivate.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_ALT = 0x0020;  // this layer's own flag for MSG::lPrivate

// Buttons: messages, notifications (high word of WM_COMMAND's wParam), check states.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr WPARAM BST_INDETERMINATE = 2;
constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_DOUBLECLICKED = 5;
constexpr WORD BN_SETFOCUS = 6;
constexpr WORD BN_KILLFOCUS = 7;
// Edits: notifications and the messages every edit answers.
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETREADONLY = 0x00CF;
// WM_GETDLGCODE answers.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// ---- Window styles ---------------------------------------------------------------------------
// Without WS_CHILD the parent given at creation is the window's owner.
constexpr DWORD WS_OVERLAPPED = 0x00000000u;
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CHILD = 0x40000000u;
constexpr DWORD WS_MINIMIZE = 0x20000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;
constexpr DWORD WS_DISABLED = 0x08000000u;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000u;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000u;
constexpr DWORD WS_MAXIMIZE = 0x01000000u;
constexpr DWORD WS_CAPTION = 0x00C00000u;
constexpr DWORD WS_BORDER = 0x00800000u;
constexpr DWORD WS_DLGFRAME = 0x00400000u;
constexpr DWORD WS_VSCROLL = 0x00200000u;
constexpr DWORD WS_HSCROLL = 0x00100000u;
constexpr DWORD WS_SYSMENU = 0x00080000u;
constexpr DWORD WS_THICKFRAME = 0x00040000u;
constexpr DWORD WS_GROUP = 0x00020000u;
constexpr DWORD WS_TABSTOP = 0x00010000u;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000u;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000u;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_CHILDWINDOW = WS_CHILD;
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001u;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004u;
constexpr DWORD WS_EX_TOPMOST = 0x00000008u;
constexpr DWORD WS_EX_MDICHILD = 0x00000040u;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080u;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100u;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200u;
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000u;

// Class styles (kept, no effect here).
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_SAVEBITS = 0x0800;

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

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

// GetWindowLongPtr / SetWindowLongPtr slots; 0 and up address the class's extra window bytes.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;
constexpr int DWLP_MSGRESULT = 0;
constexpr int DLGWINDOWEXTRA = 48;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
// GetAncestor
constexpr UINT GA_PARENT = 1;
constexpr UINT GA_ROOT = 2;
constexpr UINT GA_ROOTOWNER = 3;

// SetWindowPos
#define HWND_TOP (reinterpret_cast<HWND>(static_cast<intptr_t>(0)))
#define HWND_BOTTOM (reinterpret_cast<HWND>(static_cast<intptr_t>(1)))
#define HWND_TOPMOST (reinterpret_cast<HWND>(static_cast<intptr_t>(-1)))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(static_cast<intptr_t>(-2)))
// GetMessage / PeekMessage filter for messages posted with no window.
#define HWND_THREAD (reinterpret_cast<HWND>(static_cast<intptr_t>(-1)))
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// ---- Window classes and windows ------------------------------------------------------------
struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;  // extra bytes per window, read with GetWindowLongPtr(hwnd, offset)
    HINSTANCE hInstance;
    void* hIcon;
    void* hCursor;
    void* hbrBackground;
    LPCTSTR lpszMenuName;
    LPCTSTR lpszClassName;
};
typedef ULONG_PTR ATOM;

// What WM_NCCREATE and WM_CREATE carry in lParam (fields in the Win32 order).
struct CREATESTRUCT {
    LPVOID lpCreateParams;  // the createParam given to CreateWindowEx
    HINSTANCE hInstance;
    HMENU hMenu;  // the control id for a child window
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
};

// Registers a class by name; 0 when the name is taken or the class is incomplete.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCTSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCTSTR className, WNDCLASS* wc);
// Copies the window's class name; returns its length.
int GetClassName(HWND hwnd, LPTSTR buffer, int maxCount);

// Creates a window of a registered class. WM_NCCREATE (FALSE fails), then WM_CREATE (-1 fails;
// the window then gets WM_DESTROY and WM_NCDESTROY and NULL is returned), both with a
// CREATESTRUCT in lParam; then WM_SIZE and WM_MOVE, and WM_SHOWWINDOW with WS_VISIBLE.
// WS_CHILD: parent is the parent and menuOrId the control id; otherwise parent is the owner and
// menuOrId the window's menu. CW_USEDEFAULT places a top-level window at (0, 0) with the
// screen's size. Handles are never reused, so IsWindow detects stale ones.
HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID createParam);
HWND CreateWindow(LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID createParam);
// A window of an internal class whose procedure is proc (default: DefWindowProc), with
// GWLP_USERDATA set to userData before the first message. For tests and simple helpers.
HWND CreateWindowHandle(LPCTSTR title, DWORD style, HWND parent, WNDPROC proc, LONG_PTR userData = 0);

// Called for each new window after its handle exists and before WM_NCCREATE; returns the
// previous hook. The framework attaches its window objects here.
typedef void (*CREATEWINDOWHOOK)(HWND hwnd, CREATESTRUCT* cs);
CREATEWINDOWHOOK SetCreateWindowHook(CREATEWINDOWHOOK hook);

// Destroys the windows it owns first, then sends WM_DESTROY to the window and then to its
// children (parents before children), then WM_NCDESTROY to the children and last to the window.
// Its timers and posted messages go with it; focus and activation move away from it.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
// The default processing: WM_NCCREATE stores the title; WM_SETTEXT / WM_GETTEXT /
// WM_GETTEXTLENGTH keep the text; WM_CLOSE destroys the window; WM_SYSCOMMAND SC_CLOSE sends
// WM_CLOSE; WM_CONTEXTMENU goes to the parent of a child window; all else gives 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

BOOL SetWindowText(HWND hwnd, LPCTSTR text);                // sends WM_SETTEXT
int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount);  // sends WM_GETTEXT; maxCount-1 bytes and a zero
int GetWindowTextLength(HWND hwnd);                         // sends WM_GETTEXTLENGTH
HWND GetParent(HWND hwnd);  // the parent of a child window, the owner of any other
HWND SetParent(HWND child, HWND newParent);  // returns the previous parent; the child goes last
HWND GetAncestor(HWND hwnd, UINT flags);
BOOL IsChild(HWND parent, HWND hwnd);  // hwnd is a descendant of parent through WS_CHILD links
// Child order: creation order (the first created child is GW_CHILD / GW_HWNDFIRST), changed by
// SetWindowPos and BringWindowToTop. Top-level windows form one list the same way.
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND hwnd);  // first child; NULL: the first top-level window
HWND GetDesktopWindow();       // the root: its GW_CHILD is the first top-level window
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);  // returns the previous value
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
HWND GetDlgItem(HWND dialog, int id);  // the direct child with that control id
int GetDlgCtrlID(HWND hwnd);
BOOL SetDlgItemText(HWND dialog, int id, LPCTSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPTSTR buffer, int maxCount);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL EnableWindow(HWND hwnd, BOOL enable);  // sends WM_ENABLE; TRUE when the window was disabled before
BOOL IsWindowEnabled(HWND hwnd);
// Sends WM_SHOWWINDOW when the visibility changes; maximising a child fills its parent's client
// area (WM_SIZE SIZE_MAXIMIZED). Showing a top-level window activates it unless the command says
// not to. Returns TRUE when the window was visible before.
BOOL ShowWindow(HWND hwnd, int cmdShow);
BOOL IsWindowVisible(HWND hwnd);  // the window and all its ancestors are visible
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
// Marks the window for redrawing; the terminal desktop redraws when it next waits.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);  // WM_MOVE, WM_SIZE on change
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL BringWindowToTop(HWND hwnd);
BOOL GetClientRect(HWND hwnd, RECT* rect);  // (0, 0, width, height)
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // in screen cells
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
// Screen size in cells (the terminal's, 80 by 25 for the scripted desktop).
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int index);

// Activation of top-level windows: WM_ACTIVATE (WA_INACTIVE to the old one, WA_ACTIVE to the new).
HWND SetActiveWindow(HWND hwnd);  // returns the previously active window
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
// Moves the keyboard focus (WM_KILLFOCUS to the old window, WM_SETFOCUS to the new one) and
// activates the new window's top-level window; returns the window that had it. A disabled or
// missing window takes no focus (NULL, nothing changes); NULL removes the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
// State of a key (VK_SHIFT, VK_CONTROL, VK_MENU) for the key message last taken from the queue:
// negative while it is held.
short GetKeyState(int virtualKey);
short GetAsyncKeyState(int virtualKey);

// Virtual keys.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_CANCEL = 0x03;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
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
constexpr int VK_APPS = 0x5D;
constexpr int VK_MULTIPLY = 0x6A;  // the keypad's keys
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;
// Letters and digits are their upper-case ASCII codes ('A'..'Z', '0'..'9').

// ---- The message queue -----------------------------------------------------------------------
// One thread, one queue. GetMessage takes, in this order: posted messages (first posted, first
// taken), WM_QUIT (after PostQuitMessage, once no posted message is left), due timers (earliest
// first). When none is there it lets the desktop deliver the next user action; while the
// desktop has none it sleeps until the next timer is due. It returns 0 for WM_QUIT, -1 for a filter
// window that does not exist, else nonzero. A filter window limits the messages to that window
// and its descendants; HWND_THREAD to messages posted with no window. minFilter..maxFilter (both
// 0: all) limits the message numbers; WM_QUIT passes every filter.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter);
// As GetMessage but never waits and never takes a script action: posted messages, WM_QUIT and
// due timers only, then the desktop is polled (the terminal may deliver a pending key, e.g. a
// cancel). PM_NOREMOVE leaves the message in the queue (a timer stays due).
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter, UINT removeMsg);
// Posts WM_CHAR (WM_SYSCHAR with Alt) for a WM_KEYDOWN / WM_SYSKEYDOWN that stands for a
// character (letters, digits, printable ASCII, Enter, Tab, Escape, Backspace).
BOOL TranslateMessage(const MSG* msg);
// Hands the message to its window's procedure; WM_TIMER with a TIMERPROC in lParam calls that.
LRESULT DispatchMessage(const MSG* msg);
// Calls the window's procedure at once; 0 for a window that does not exist.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A NULL window posts a thread message (GetMessage returns it with hwnd NULL). FALSE for a
// window that does not exist.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// TRUE when the queue holds a posted message, a quit or a due timer.
BOOL HasPendingMessages();
DWORD GetMessageTime();
DWORD GetCurrentThreadId();
// Milliseconds of the monotonic clock (the replaceable clock, see WinSetClock).
DWORD GetTickCount();
void Sleep(DWORD milliseconds);

// Timers run on the monotonic clock. With a window, the timer is that window's id (setting it
// again restarts it); without one, a new id is returned. Each due timer gives one WM_TIMER
// (hwnd, wParam = id, lParam = the TIMERPROC) and falls due again elapse milliseconds after it
// was taken. elapse 0 counts as 10 ms.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// ---- Modal loops -----------------------------------------------------------------------------
// Runs the queue (GetMessage, the window's own key handling through filter, TranslateMessage,
// DispatchMessage) until EndModalLoop(window, ...) is called. The owner (when given and enabled)
// is disabled for the time of the loop and enabled and activated again after it. While the loop
// runs the desktop gives user input only to the window and its children, and a script answers it.
// filter (may be NULL) sees each message first; TRUE means it was handled (a dialog's keys).
// Returns the result given to EndModalLoop, or -1 when WM_QUIT arrived (posted again, so the
// outer loop ends too) or the window was destroyed.
typedef BOOL (*MODALFILTER)(HWND window, MSG* msg);
INT_PTR RunModalLoop(HWND window, HWND owner, MODALFILTER filter = nullptr);
void EndModalLoop(HWND window, INT_PTR result);
// The window of the innermost modal loop, or NULL.
HWND GetModalWindow();

// ---- Menus -----------------------------------------------------------------------------------
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and its popups.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// MF_POPUP: idOrPopup is the HMENU of the popup (the popup then belongs to this menu).
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCTSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);  // a popup is kept
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);  // a popup is destroyed
// MF_BYCOMMAND searches the popups too. Return the previous state, or -1 (0xFFFFFFFF) when
// there is no such item.
DWORD EnableMenuItem(HMENU menu, UINT item, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags (MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR...); for a popup the high byte
// holds its item count. -1 when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // -1 for a popup or a bad position, 0 for a separator
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, LPTSTR buffer, int maxCount, UINT flags);
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
BOOL DrawMenuBar(HWND hwnd);
// Modal. Sends WM_INITMENUPOPUP (wParam = menu) to the owner, then the desktop shows the menu.
// TPM_RETURNCMD: returns the chosen command (0 when cancelled); otherwise posts WM_COMMAND to the
// owner and returns TRUE when a command was chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

// Menu resources: res/ code hands each menu over as a flat table in which a popup's items follow
// it one level deeper (depth 0: the items of the menu bar). flags as for AppendMenu; MF_POPUP
// marks a popup (its id is not used), MF_SEPARATOR a separator.
struct MENUTEMPLATEITEM {
    int depth;
    UINT flags;
    UINT id;
    LPCTSTR text;
};
// Builds a new menu from a table; NULL when the table is malformed (a depth that jumps).
HMENU LoadMenuTable(const MENUTEMPLATEITEM* items, size_t count);
// Registers a menu resource under its identifier (the table must outlive the program).
void WinSetMenuResource(UINT id, const MENUTEMPLATEITEM* items, size_t count);
// A new menu built from the registered resource; NULL when there is none.
HMENU LoadMenu(HINSTANCE instance, UINT id);

// Accelerator tables.
struct HACCEL__ {
    int unused;
};
typedef HACCEL__* HACCEL;
constexpr BYTE FVIRTKEY = 0x01;  // key is a virtual key; else a character (matched on WM_CHAR)
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Copies up to count entries (all with entries NULL); returns the number of entries.
int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count);
void WinSetAcceleratorResource(UINT id, const ACCEL* entries, int count);
// The table of the registered resource (one table per identifier, shared); NULL when none.
HACCEL LoadAccelerators(HINSTANCE instance, UINT id);
// A key message (virtual keys: WM_KEYDOWN / WM_SYSKEYDOWN with the exact modifiers held;
// characters: WM_CHAR) that matches an entry sends WM_COMMAND (high word 1, the command id) to
// hwnd and returns nonzero; a command whose item in hwnd's menu is greyed is not sent.
int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);

// ---- Message boxes ---------------------------------------------------------------------------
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
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows a modal message box through the desktop and returns the button chosen (IDOK, IDYES...).
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
// Kept for the framework's error paths; the desktop may show nothing.
constexpr UINT MB_BEEP_DEFAULT = 0xFFFFFFFFu;
BOOL MessageBeep(UINT type);

// ---- Process end -----------------------------------------------------------------------------
// Runs the exit hooks (last added first), flushes the transcript, writes "exit: CODE" and ends
// the process with that code. Never returns.
[[noreturn]] void WinExitProcess(int code);
// A hook run by WinExitProcess before the transcript is closed (e.g. quitting tool instances).
void WinAddExitHook(void (*hook)(int code));

// ---- Clock (tests) ---------------------------------------------------------------------------
// The clock behind GetTickCount, timers and the queue's waiting. A test installs one whose
// sleep advances its own time, so that timers are tested without waiting. NULL restores the
// monotonic clock.
struct WinClock {
    virtual ~WinClock() = default;
    virtual DWORD Now() = 0;
    // Waits until Now() >= tick (or less, when input may have arrived).
    virtual void SleepUntil(DWORD tick) = 0;
};
void WinSetClock(WinClock* clock);
