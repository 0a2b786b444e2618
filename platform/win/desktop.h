// The desktop as the window layer sees it: where user input comes from and where what a person
// sees goes to. The window layer calls it; the desktops of platform/desk implement it and make
// the one in use (DeskCurrent), so that the window layer includes nothing of them.
#pragma once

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
    // A window became visible or hidden; the text of a titled window (win::IsTitledWindow)
    // changed (WM_SETTEXT reached DefWindowProc). A control's new text is read when the
    // control is drawn.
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

// A transcript text with backslash, newline and tab written as \\, \n and \t.
std::string DeskEscape(const std::string& text);
// Writes one line to the transcript of the desktop in use.
void DeskNote(const std::string& line);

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
