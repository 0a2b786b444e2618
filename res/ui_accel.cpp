// The accelerators of the main frame (128).
#include <iterator>

#include "platform/win/desktop.h"
#include "platform/win/winuser.h"
#include "res/ui_resource.h"

namespace {

// These four carry FVIRTKEY, so the key field holds a virtual-key code, not a character. A
// letter's code is its capital, which is why the rows below write 'K' and not 'k': a lower-case
// letter would name another key.
constexpr BYTE V = FVIRTKEY;
constexpr BYTE CTRL = FVIRTKEY | FCONTROL;
constexpr BYTE SHIFT = FVIRTKEY | FSHIFT;
constexpr BYTE ALT = FVIRTKEY | FALT;

// A command may have several rows, as copy has with Ctrl+C and Ctrl+Insert. Ctrl+M and
// Ctrl+Shift+M share the code 'M' and differ only in FSHIFT. The menus and the key hints repeat
// these keys as plain text, so a changed key has to be changed there as well.
const ACCEL kMainAccelerators[] = {
    {CTRL, 'K', ID_COMPARE},
    {CTRL, 'O', ID_MERGE_OPTIONS},
    {CTRL, 'T', ID_SETTINGS},
    {V, VK_F1, ID_HELP},
    {SHIFT, VK_F1, ID_CONTEXT_HELP},
    {CTRL, 'S', ID_FILE_SAVE},
    {CTRL, 'M', ID_MERGE},
    {CTRL | FSHIFT, 'M', ID_AUTOMATIC_MERGE},
    {CTRL, 'R', ID_REFRESH},
    {CTRL, 'E', ID_SPECIFICATION},
    {CTRL, 'C', ID_EDIT_COPY},
    {CTRL, VK_INSERT, ID_EDIT_COPY},
    {CTRL, 'X', ID_EDIT_CUT},
    {SHIFT, VK_DELETE, ID_EDIT_CUT},
    {CTRL, 'V', ID_EDIT_PASTE},
    {SHIFT, VK_INSERT, ID_EDIT_PASTE},
    {CTRL, 'Z', ID_EDIT_UNDO},
    {ALT, VK_BACK, ID_EDIT_UNDO},
    {CTRL, 'P', ID_FILE_PRINT},
    {V, VK_F6, ID_NEXT_PANE},
    {SHIFT, VK_F6, ID_PREV_PANE},
    // Stepping through the differences, with the keys of common diff tools.
    {ALT, VK_DOWN, ID_NEXT_DIFF},
    {ALT, VK_UP, ID_PREVIOUS_DIFF},
    {ALT, VK_HOME, ID_FIRST_DIFF},
    {ALT, VK_END, ID_LAST_DIFF},
    // Closing as on the original platform: the comparison, and the program.
    {CTRL, VK_F4, ID_FILE_CLOSE},
    {ALT, VK_F4, ID_APP_EXIT},
};

}  // namespace

void RegisterUiAccelerators()
{
    // The table has no end marker, so its length goes along with it.
    WinSetAcceleratorResource(IDR_MAINFRAME, kMainAccelerators, static_cast<int>(std::size(kMainAccelerators)));
    // The terminal's key line: what a person needs first in each kind of pane.
    DeskSetKeyHints(DeskPaneKind::None, {{"F1", "Help"}, {"F10", "Menu"}, {"Ctrl+K", "Compare", ID_COMPARE}, {"Alt+F4", "Quit"}});
    // A hint with a third value names the command it stands for, and that command has a row with
    // the same key above, as Alt+Down has for ID_NEXT_DIFF. The others are a key and a label only;
    // F10, Tab and * have no row in the accelerator table.
    DeskSetKeyHints(DeskPaneKind::Tree, {{"F1", "Help"},
                                         {"Alt+Down", "Next", ID_NEXT_DIFF},
                                         {"Alt+Up", "Prev", ID_PREVIOUS_DIFF},
                                         {"Ctrl+M", "Merge", ID_MERGE},
                                         {"Ctrl+S", "Save", ID_FILE_SAVE},
                                         {"*", "Open all"},
                                         {"Tab", "Pane"},
                                         {"F10", "Menu"},
                                         {"Ctrl+F4", "Close"}});
    DeskSetKeyHints(DeskPaneKind::List, {{"F1", "Help"},
                                         {"Alt+Down", "Next", ID_NEXT_DIFF},
                                         {"Alt+Up", "Prev", ID_PREVIOUS_DIFF},
                                         {"Tab", "Pane"},
                                         {"F10", "Menu"},
                                         {"Ctrl+F4", "Close"}});
    DeskSetKeyHints(DeskPaneKind::Text, {{"F1", "Help"}, {"PgDn", "Scroll"}, {"Tab", "Pane"}, {"F10", "Menu"}, {"Ctrl+F4", "Close"}});
}
