// The screen model: what a window shows, as the desktops (scripted and terminal) read it.
// A window that has content answers WM_DESK_DESCRIBE by filling the DeskPane it is given and
// returning TRUE; the desktop walks the windows (GetWindow) and asks each one. Dialogs are the
// windows of class "#32770", the MDI area the window of class "MDIClient".
#pragma once

#include <string>
#include <vector>

#include "platform/win/winuser.h"

// lParam = DeskPane*; the window fills it and returns TRUE (DefWindowProc returns 0: nothing).
constexpr UINT WM_DESK_DESCRIBE = 0x03F0;
// Sent to the main window: wParam = command id. Returns DESK_COMMAND_ENABLED and
// DESK_COMMAND_CHECKED as they apply (the framework runs its update handlers).
constexpr UINT WM_DESK_QUERYCOMMAND = 0x03F1;
constexpr LRESULT DESK_COMMAND_ENABLED = 1;
constexpr LRESULT DESK_COMMAND_CHECKED = 2;
// Selects an item as a user's click would (with the notifications a click gives) and returns
// TRUE; FALSE when there is no such item. lParam = const std::vector<std::string>*: for a tree the
// item texts from the root down (collapsed ancestors are expanded); for a list one text, the
// first cell of the row.
constexpr UINT WM_DESK_SELECT = 0x03F2;
// The user right-clicks an item (lParam as for WM_DESK_SELECT): the control does what a right
// click on it does (its notification, then WM_CONTEXTMENU) and returns TRUE; FALSE when there is
// no such item.
constexpr UINT WM_DESK_CONTEXTMENU = 0x03F3;

// The class names the desktop looks for.
#define DESK_DIALOG_CLASS "#32770"
#define DESK_MDICLIENT_CLASS "MDIClient"

enum class DeskPaneKind {
    None,       // not filled in
    Tree,       // tree: the lines a person sees (children of collapsed items left out)
    List,       // columns and rows
    Text,       // read-only or editable multi-line text (text)
    Edit,       // a one-line edit field (text)
    Button,     // a push button (title = its caption)
    CheckBox,   // title = caption, check = 0/1/2
    Radio,      // title = caption, check = 0/1
    Static,     // a label (title = its text)
    Progress,   // value within lower..upper
    ToolBar,    // rows: one per button (cells[0] = command id, cells[1] = label; image; selected = checked)
    StatusBar,  // rows: one per pane (cells[0] = the pane's text)
    GroupBox,   // title = caption
};

struct DeskTreeLine {
    int depth = 0;  // 0 for a root item
    int image = 0;
    int state = 0;  // state-image index, 0 for none
    std::string text;
    bool selected = false;
    bool expanded = false;
    bool hasChildren = false;
    std::string glyph{};  // the image's short text from its image strip; empty when there is none
    // A "different" state picture whose difference lies only below the item: its own data are
    // equal. Only the program knows it (the picture is the same); its tree view says so.
    bool differentBelow = false;
};

struct DeskListRow {
    int image = 0;
    std::vector<std::string> cells;
    bool selected = false;
    bool enabled = true;  // toolbar buttons: greyed when false
};

struct DeskPane {
    DeskPaneKind kind = DeskPaneKind::None;
    std::string title;  // a pane's one-line title, a control's caption
    std::vector<DeskTreeLine> tree;
    std::vector<std::string> columns;
    std::vector<DeskListRow> rows;
    std::string text;
    int check = 0;  // check boxes and radio buttons
    int value = 0, lower = 0, upper = 100;  // progress bars
    int scroll = 0;  // first visible line or row
    // The user scrolled the view away from the selection (the wheel): the view stays where it is.
    bool freeScroll = false;
    // Set by the desktop before it asks: the lines or rows it shows of the pane (0: not known;
    // the pane then counts its own window's lines).
    int page = 0;
    bool readOnly = false;
};

// The program's main window: commands go to it, it is closed when the script is used up.
void DeskSetMainWindow(HWND hwnd);
HWND DeskGetMainWindow();
