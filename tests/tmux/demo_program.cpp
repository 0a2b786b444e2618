// A small program on the window layer for driving the terminal desktop in tmux: a main window with
// a menu bar, a toolbar, a status bar, one maximised MDI window with a tree pane, and a modal
// dialog with a check box, two radio buttons, OK and Cancel.
// It shows in a real terminal what the desktop draws of windows and panes on their own; the
// other tmux test runs parvex itself.
#include "tests/tmux/demo_program.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/desk/desktop.h"
#include "platform/win/screen.h"

namespace {

// Registers six window classes, builds the frame and its panes from them, and runs the message
// loop until a quit message. The bars, the tree and the dialog's controls draw nothing themselves:
// the desktop sends WM_DESK_DESCRIBE and they fill the DeskPane that lParam points to. Actions
// report by writing g_status and invalidating a window, and the status bar reads that text when it
// is next described. The tmux test looks for these labels and status texts word for word, so a
// changed string here needs the same change there.
constexpr UINT kOptions = 100, kExit = 101, kMerge = 102, kCompare = 103;
constexpr int kCheck = 1002, kDeep = 1007, kShallow = 1008;

std::string g_status = "Ready";
// Set once while RunDemoProgram builds the windows; the procedures use them to name the active MDI
// child and to give the focus back to the tree.
HWND g_main = nullptr, g_child = nullptr, g_tree = nullptr;

std::string TextOf(HWND hwnd)
{
    // Starts empty so that a window without text yields an empty string; longer titles are cut to
    // 255 characters.
    char buffer[256] = "";
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

// Controls keep their kind in GWLP_USERDATA and their check state in the window's extra bytes.
LRESULT ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_DESK_DESCRIBE: {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        pane->kind = static_cast<DeskPaneKind>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
        pane->title = TextOf(hwnd);
        pane->check = static_cast<int>(GetWindowLongPtr(hwnd, 0));
        return TRUE;
    }
    case BM_SETCHECK: SetWindowLongPtr(hwnd, 0, static_cast<LONG_PTR>(wParam)); return 0;
    case BM_GETCHECK: return GetWindowLongPtr(hwnd, 0);
    // Marks OK as the default button, which is how Enter reaches it while the focus is on another
    // control.
    case WM_GETDLGCODE: return GetDlgCtrlID(hwnd) == IDOK ? DLGC_DEFPUSHBUTTON : 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // Ends the loop but leaves the window alive, because RunOptionsDialog still has to read
        // the controls.
        EndModalLoop(hwnd, LOWORD(wParam));
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT BarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_DESK_DESCRIBE) return DefWindowProc(hwnd, msg, wParam, lParam);
    auto* pane = reinterpret_cast<DeskPane*>(lParam);
    // One procedure serves both bars: RunDemoProgram stores 1 in the toolbar's user data, and the
    // status bar keeps the initial 0.
    if (GetWindowLongPtr(hwnd, GWLP_USERDATA) == 1) {
        pane->kind = DeskPaneKind::ToolBar;
        DeskListRow compare, separator, merge;
        // A toolbar row is the command id, then the label; the separator has id 0 and no label.
        compare.cells = {std::to_string(kCompare), "Compare"};
        separator.cells = {"0", ""};
        merge.cells = {std::to_string(kMerge), "Merge"};
        // Must agree with MainProc, which answers 0 for kMerge when asked about the command.
        merge.enabled = false;
        pane->rows = {compare, separator, merge};
    } else {
        pane->kind = DeskPaneKind::StatusBar;
        DeskListRow message, caps;
        message.cells = {g_status};
        caps.cells = {"CAP"};
        pane->rows = {message, caps};
    }
    return TRUE;
}

LRESULT TreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    static int selected = 0;
    const char* texts[] = {"Model", "Logical View", "Customer", "Order"};
    const int depths[] = {0, 1, 2, 2}, states[] = {8, 8, 2, 4};
    switch (msg) {
    case WM_DESK_DESCRIBE: {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        pane->kind = DeskPaneKind::Tree;
        pane->title = "Difference";
        for (int i = 0; i < 4; ++i) {
            DeskTreeLine line;
            line.depth = depths[i];
            // Images count from 1, so Customer at index 2 shows as 3 in the line the test expects.
            line.image = i + 1;
            line.state = states[i];
            line.text = texts[i];
            line.hasChildren = i < 2;
            line.expanded = i < 2;
            line.selected = i == selected;
            pane->tree.push_back(line);
        }
        return TRUE;
    }
    case WM_KEYDOWN:
        // The selection stays within 0 to 3. The first Down moves it from 0 to 1 and the status
        // becomes "Logical View"; Up at 0 leaves it on "Model".
        if (wParam == VK_DOWN && selected < 3) ++selected;
        if (wParam == VK_UP && selected > 0) --selected;
        g_status = texts[selected];
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_MDIGETACTIVE) return reinterpret_cast<LRESULT>(g_child);
    if (msg == WM_MDINEXT) {
        // There is just one child, so nothing is switched; the text proves that Ctrl+F6 arrived.
        g_status = "Next window";
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

HWND Control(HWND dialog, DeskPaneKind kind, const char* text, int id, DWORD style = 0)
{
    HWND c = CreateWindowEx(0, "DemoControl", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 20, 1, dialog,
                            reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
    // The kind can be stored only once the window exists, so a description asked for during
    // creation would see kind 0.
    SetWindowLongPtr(c, GWLP_USERDATA, static_cast<LONG_PTR>(kind));
    return c;
}

void RunOptionsDialog(HWND owner)
{
    HWND dialog = CreateWindowEx(0, DESK_DIALOG_CLASS, "Merge Options", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 5, 40, 12,
                                 owner, nullptr, nullptr, nullptr);
    HWND changed = Control(dialog, DeskPaneKind::CheckBox, "&Changed", kCheck);
    Control(dialog, DeskPaneKind::GroupBox, "Merge depth", 0);
    // WS_GROUP begins the radio group, and Shallow joins it by not having the style.
    HWND deep = Control(dialog, DeskPaneKind::Radio, "&Deep", kDeep, WS_GROUP);
    Control(dialog, DeskPaneKind::Radio, "&Shallow", kShallow);
    Control(dialog, DeskPaneKind::Button, "OK", IDOK);
    Control(dialog, DeskPaneKind::Button, "Cancel", IDCANCEL);
    SendMessage(deep, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(changed);
    INT_PTR result = RunModalLoop(dialog, owner);
    // The check states live in the controls' extra bytes, so they must be read before
    // DestroyWindow.
    bool checked = SendDlgItemMessage(dialog, kCheck, BM_GETCHECK, 0, 0) == BST_CHECKED;
    bool shallow = SendDlgItemMessage(dialog, kShallow, BM_GETCHECK, 0, 0) == BST_CHECKED;
    DestroyWindow(dialog);
    // The boxes are reported whatever the result: Space and then Escape gives "Dialog: Cancel
    // changed".
    g_status = std::string("Dialog: ") + (result == IDOK ? "OK" : "Cancel") + (checked ? " changed" : "") +
               (shallow ? " shallow" : "");
    InvalidateRect(owner, nullptr, TRUE);
    // Without this the arrow keys would not reach the tree after the dialog.
    SetFocus(g_tree);
}

// The frame and the MDI child are both of class DemoMain, so a change here affects both.
LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kOptions: RunOptionsDialog(hwnd); return 0;
        case kExit: DestroyWindow(hwnd); return 0;
        case kCompare:
            g_status = "Compare chosen";
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
        return 0;
    case WM_DESK_QUERYCOMMAND: return LOWORD(wParam) == kMerge ? 0 : DESK_COMMAND_ENABLED;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void Register(const char* name, WNDPROC proc, int extra = 0)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extra;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

[[noreturn]] void RunDemoProgram()
{
    Register("DemoMain", MainProc);
    // The extra bytes hold the check state at offset 0; without them BM_SETCHECK has nowhere to
    // store it.
    Register("DemoControl", ControlProc, sizeof(LONG_PTR));
    Register("DemoBar", BarProc);
    Register("DemoTree", TreeProc);
    Register(DESK_DIALOG_CLASS, DialogProc, DLGWINDOWEXTRA);
    Register(DESK_MDICLIENT_CLASS, MdiClientProc);

    HMENU bar = CreateMenu(), file = CreatePopupMenu(), tools = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kOptions, "Merge &Options...\tCtrl+O");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, kExit, "E&xit");
    AppendMenu(tools, MF_STRING, kCompare, "&Compare\tCtrl+K");
    // A terminal sends Ctrl+M as Enter, so the test expects the desktop to show F7 here instead.
    AppendMenu(tools, MF_STRING, kMerge, "&Merge\tCtrl+M");
    AppendMenu(tools, MF_STRING | MF_GRAYED, kMerge + 10, "&Automatic Merge\tCtrl+Shift+M");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(tools), "&Tools");

    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    g_main = CreateWindowEx(0, "DemoMain", "Demo", WS_OVERLAPPEDWINDOW, 0, 0, w, h, nullptr, bar, nullptr, nullptr);
    DeskSetMainWindow(g_main);
    HWND toolbar = CreateWindowEx(0, "DemoBar", "", WS_CHILD | WS_VISIBLE, 0, 0, w, 1, g_main, nullptr, nullptr, nullptr);
    SetWindowLongPtr(toolbar, GWLP_USERDATA, 1);
    CreateWindowEx(0, "DemoBar", "", WS_CHILD | WS_VISIBLE, 0, h - 1, w, 1, g_main, nullptr, nullptr, nullptr);
    // With 25 rows the toolbar takes row 0, this area rows 2 to 23 (height 22) and the status bar
    // row 24.
    HWND mdi = CreateWindowEx(0, DESK_MDICLIENT_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 2, w, h - 3, g_main, nullptr, nullptr, nullptr);
    g_child = CreateWindowEx(WS_EX_MDICHILD, "DemoMain", "Difference - demo", WS_CHILD | WS_VISIBLE | WS_MAXIMIZE, 0, 0, w,
                             h - 3, mdi, nullptr, nullptr, nullptr);
    ShowWindow(g_child, SW_SHOWMAXIMIZED);
    g_tree = CreateWindowEx(0, "DemoTree", "", WS_CHILD | WS_VISIBLE, 0, 0, w / 2, h - 3, g_child, nullptr, nullptr, nullptr);
    ShowWindow(g_main, SW_SHOW);
    SetFocus(g_tree);

    MSG msg;
    // Stops at 0 for WM_QUIT and also at -1 for an error.
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // Passes on the 0 given to PostQuitMessage, which the test checks as the exit code.
    WinExitProcess(static_cast<int>(msg.wParam));
}
