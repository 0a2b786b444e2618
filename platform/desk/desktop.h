// The desktop: where user input comes from and where what a person sees goes to.
// The window layer (platform/win) calls it; the scripted and the terminal desktops implement it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/commdlg.h"
#include "platform/win/screen.h"

class Desktop {
public:
    virtual ~Desktop() = default;

    // GetMessage found the queue empty. Deliver the next user action (post or send its
    // messages), or wait: until the tick `due` when hasTimer, else as long as it takes. Returns
    // when the queue may have something.
    virtual void Idle(bool hasTimer, DWORD due) = 0;
    // PeekMessage found the queue empty: never a script action; the terminal may take a key
    // that is already typed.
    virtual void Poll() {}

    virtual int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) = 0;
    virtual BOOL FileDialog(OPENFILENAME* ofn, bool save) = 0;
    // Shows a popup menu; returns the chosen command, 0 when cancelled.
    virtual UINT PopupMenu(HMENU menu, HWND owner, int x, int y) = 0;
    // Shows the text of a help file until the user closes it; FALSE when the desktop has no help
    // window.
    virtual bool ShowHelp(HWND owner, const std::string& path, const std::string& text) { return false; }

    // Notices from the window layer.
    virtual void ModalStarted(HWND window) {}
    virtual void ModalEnded(HWND window) {}
    virtual void WindowDestroying(HWND window) {}
    virtual void Invalidated(HWND window) {}
    // A window became visible or hidden; a window's text changed (WM_SETTEXT reached
    // DefWindowProc).
    virtual void WindowShown(HWND window) {}
    virtual void WindowHidden(HWND window) {}
    virtual void WindowTextChanged(HWND window) {}

    // Writes the last lines ("exit: CODE") before the process ends.
    virtual void Finish(int code) = 0;
    // One line of the transcript (the scripted desktop writes it; others may ignore it).
    virtual void Note(const std::string& line) {}

    // Screen size in cells.
    virtual int Columns() const { return 80; }
    virtual int Rows() const { return 25; }
};

// The desktop in use; made on first use from PARVEX_DESKTOP, PARVEX_SCRIPT and PARVEX_TRANSCRIPT.
Desktop& DeskCurrent();
// Replaces the desktop (tests); returns the previous one. NULL: the next use makes one from the
// environment again.
std::unique_ptr<Desktop> DeskInstall(std::unique_ptr<Desktop> desktop);

// The terminal desktop is made through this factory when it is chosen; the program installs it
// at start. Without one the scripted desktop is used.
void DeskSetTerminalFactory(std::unique_ptr<Desktop> (*factory)());

// A transcript text with backslash, newline and tab written as \\, \n and \t.
std::string DeskEscape(const std::string& text);
// Writes one line to the transcript of the desktop in use.
void DeskNote(const std::string& line);
// Writes the line to the transcript and ends the run with exit status 70 (a failed script).
[[noreturn]] void DeskFail(const std::string& line);

// A script action of the scripted desktop: `name ARGUMENT` runs handler(ARGUMENT). Actions run
// when the program waits for the user, and also while a prompt waits for its answer (they are
// not user input: e.g. a call from another program). A later registration of a name replaces it.
using DeskActionHandler = std::function<void(const std::string& argument)>;
void DeskRegisterAction(const std::string& name, DeskActionHandler handler);
// The handler of a registered action, or nullptr.
const DeskActionHandler* DeskFindAction(const std::string& name);

// A caption as a person reads it: the '&' that marks the access key left out ("&&" is one '&'),
// and a menu item's shortcut after a tab left out.
std::string DeskCaption(const std::string& text);

// The panes of a window and its descendants as transcript lines, in child order: "tree: DEPTH
// IMAGE STATE TEXT", "row: IMAGE CELL\tCELL...", "text: PANE TEXT"; dialog controls as
// "control: ID KIND STATE TEXT".
std::vector<std::string> DeskDumpWindow(HWND hwnd);

// The key line at the bottom of the terminal: the few keys that matter in the pane with the
// focus. A hint with a command is greyed while the command is disabled; its keys are a chord as
// the menus write it ("Ctrl+M", "Alt+Down"), shown as the terminal delivers it.
struct DeskKeyHint {
    std::string keys;
    std::string label;
    UINT command = 0;
};
// The program's hints for a kind of pane (DeskPaneKind::None: no pane has the focus).
void DeskSetKeyHints(DeskPaneKind kind, std::vector<DeskKeyHint> hints);
const std::vector<DeskKeyHint>& DeskKeyHints(DeskPaneKind kind);
