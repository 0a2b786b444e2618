// Menus of Parvex: the main frame's menu with no comparison open (128), the comparison windows'
// menu (129) and the tree pane's context menu (169).
#include <iterator>

#include "platform/win/winuser.h"
#include "res/ui_resource.h"

namespace {

constexpr UINT POPUP = MF_POPUP;
constexpr UINT SEP = MF_SEPARATOR;

// A row holds level, flags, command id and text. A level 0 row opens a popup, and the level 1 rows
// after it belong to that popup until the next level 0 row, so moving a row can move it to another
// popup. Separators have id 0 and no text.
const MENUTEMPLATEITEM kMainMenu[] = {
    {0, POPUP, 0, "&File"},
    {1, 0, ID_COMPARE, "&Compare"},
    {1, 0, ID_MERGE_OPTIONS, "Merge &Options.."},
    {1, 0, ID_SETTINGS, "Se&ttings"},
    {1, SEP, 0, nullptr},
    {1, 0, ID_APP_EXIT, "E&xit\tAlt+F4"},
    {0, POPUP, 0, "&View"},
    {1, 0, ID_VIEW_TOOLBAR, "&Toolbar"},
    {1, 0, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {0, POPUP, 0, "&Help"},
    {1, 0, ID_HELP_FINDER, "&Help Topics"},
    {1, SEP, 0, nullptr},
    {1, 0, ID_APP_ABOUT, "&About Parvex..."},
};

// The part of a text after the tab is only shown; the key itself works through the accelerator
// table, where Alt+Down has the row for ID_NEXT_DIFF. The letter after & should be unique within
// its popup: under View, H is taken by the tree item, so the list item uses L.
const MENUTEMPLATEITEM kComparisonMenu[] = {
    {0, POPUP, 0, "&File"},
    {1, 0, ID_FILE_CLOSE, "&Close\tCtrl+F4"},
    {1, 0, ID_FILE_SAVE, "&Save\tCtrl+S"},
    {1, 0, ID_FILE_SAVE_AS, "Save &As..."},
    {1, SEP, 0, nullptr},
    {1, 0, ID_APP_EXIT, "E&xit\tAlt+F4"},
    {0, POPUP, 0, "&Edit"},
    {1, 0, ID_NEXT_DIFF, "&Next Diff\tAlt+Down"},
    {1, 0, ID_PREVIOUS_DIFF, "P&revious Diff\tAlt+Up"},
    {1, 0, ID_FIRST_DIFF, "&First Diff\tAlt+Home"},
    {1, 0, ID_LAST_DIFF, "&Last Diff\tAlt+End"},
    {0, POPUP, 0, "&View"},
    {1, 0, ID_VIEW_TOOLBAR, "&Toolbar"},
    {1, 0, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {1, SEP, 0, nullptr},
    {1, 0, ID_HIDE_IDENTICAL_TREE, "&Hide Identical - Tree"},
    {1, 0, ID_HIDE_IDENTICAL_LIST, "Hide Identical - &List"},
    {0, POPUP, 0, "&Tools"},
    {1, 0, ID_COMPARE, "&Compare\tCtrl+K"},
    {1, 0, ID_MERGE, "&Merge\tCtrl+M"},
    {1, 0, ID_AUTOMATIC_MERGE, "&Automatic Merge\tCtrl+Shift+M"},
    {1, 0, ID_REFRESH, "&Refresh\tCtrl+R"},
    {1, 0, ID_SPECIFICATION, "Sp&ecification...\tCtrl+E"},
    {1, SEP, 0, nullptr},
    {1, 0, ID_MERGE_OPTIONS, "Merge &Options...\tCtrl+O"},
    {1, 0, ID_SETTINGS, "Se&ttings\tCtrl+T"},
    {0, POPUP, 0, "&Window"},
    {1, 0, ID_WINDOW_CASCADE, "&Cascade"},
    {1, 0, ID_WINDOW_TILE_HORZ, "Tile &Horizontally"},
    {1, 0, ID_WINDOW_TILE_VERT, "Tile &Vertically"},
    {1, 0, ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {1, 0, ID_WINDOW_SPLIT, "&Split"},
    {0, POPUP, 0, "&Help"},
    {1, 0, ID_HELP_FINDER, "&Help Topics"},
    {1, SEP, 0, nullptr},
    {1, 0, ID_APP_ABOUT, "&About Parvex..."},
};

// The commands sit under one level 0 popup, so they are in the submenu at position 0, not at the
// top of the menu. Each id here also occurs in the comparison menu, so both places send the same
// command.
const MENUTEMPLATEITEM kTreeContextMenu[] = {
    {0, POPUP, 0, "Tree"},
    {1, 0, ID_MERGE, "&Merge"},
    {1, 0, ID_AUTOMATIC_MERGE, "&Automatic Merge"},
    {1, 0, ID_REFRESH, "&Refresh"},
    {1, SEP, 0, nullptr},
    {1, 0, ID_NEXT_DIFF, "&Next Diff"},
    {1, 0, ID_PREVIOUS_DIFF, "P&revious Diff"},
    {1, 0, ID_FIRST_DIFF, "&First Diff"},
    {1, 0, ID_LAST_DIFF, "&Last Diff"},
    {1, SEP, 0, nullptr},
    {1, 0, ID_SPECIFICATION, "&Specification..."},
};

}  // namespace

// Defined here and declared again in ui_toolbar.cpp, so a change of signature has to be made in
// both.
void RegisterUiMenus()
{
    // The accelerators and the toolbar are registered under IDR_MAINFRAME too; each kind of
    // resource has its own registration call.
    WinSetMenuResource(IDR_MAINFRAME, kMainMenu, std::size(kMainMenu));
    WinSetMenuResource(IDR_VDMTYPE, kComparisonMenu, std::size(kComparisonMenu));
    WinSetMenuResource(IDR_TREE_CONTEXT, kTreeContextMenu, std::size(kTreeContextMenu));
}
