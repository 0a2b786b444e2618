// The framework's default texts: status prompts of the standard commands, indicator texts and
// the framework's own messages. The application's string table takes precedence.
#include <iterator>

#include "platform/afx/afxres.h"
#include "platform/afx/resource.h"

namespace {
// One default text and the identifier it belongs to. The table is searched from the top, so if an
// identifier were entered twice the first entry would win.
struct FrameworkString {
    UINT id;
    // Points at a string literal, which lasts as long as the program, so the pointer can be handed
    // out without a copy.
    LPCTSTR text;
};
// Command texts have two parts split by a line break: the long prompt, then the short tool tip,
// which the toolbar cuts out for its labels. A %1 is handed out as it stands, for the caller to
// fill in. Some identifiers of the header, such as ID_EDIT_FIND and AFX_IDS_APP_TITLE, have no
// entry and depend on the application's table.
const FrameworkString kFrameworkStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {AFX_IDS_HELPMODEMESSAGE, "Select an object on which to get Help"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_NO_HELP_VIEWER, "No help viewer is available to show the help file %1."},
    {AFX_IDP_NO_HELP_FILE, "The help file %1 does not exist."},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_HELP_INDEX, "Opens Help\nHelp Topics"},
    {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
    {ID_HELP_USING, "Display instructions about how to use help\nHelp"},
    {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
    {ID_HELP, "Display help for current task or command\nHelp"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
    {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
    {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
    {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {ID_WINDOW_TILE_VERT, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
    {ID_EDIT_CLEAR, "Erase the selection\nErase"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
};
}  // namespace

// The result is never null, so callers may build a string from it directly.
LPCTSTR AfxFrameworkString(UINT id)
{
    // The test is on the pointer and not on the text: an empty string found in the application's
    // table still replaces the default.
    if (LPCTSTR text = AfxFindString(id)) return text;
    // A linear search is enough for a table this short, and the entries need no particular order.
    for (const FrameworkString& entry : kFrameworkStrings)
        if (entry.id == id) return entry.text;
    // An unknown identifier ends here, as does ID_SEPARATOR unless the application defines a
    // string for 0.
    return "";
}
