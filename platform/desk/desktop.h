// The desktop: where user input comes from and where what a person sees goes to.
// The window layer (platform/win) calls it; the scripted and the terminal desktops implement it.
#pragma once

#include <memory>
#include <string>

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

    // Notices from the window layer.
    virtual void ModalStarted(HWND window) {}
    virtual void ModalEnded(HWND window) {}
    virtual void WindowDestroying(HWND window) {}
    virtual void Invalidated(HWND window) {}

    // Writes the last lines ("exit: CODE") before the process ends.
    virtual void Finish(int code) = 0;

    // Screen size in cells.
    virtual int Columns() const { return 80; }
    virtual int Rows() const { return 25; }
};

// The desktop in use; made on first use from PARVEX_DESKTOP, PARVEX_SCRIPT and PARVEX_TRANSCRIPT.
Desktop& DeskCurrent();
// Replaces the desktop (tests); returns the previous one. NULL: the next use makes one from the
// environment again.
std::unique_ptr<Desktop> DeskInstall(std::unique_ptr<Desktop> desktop);
