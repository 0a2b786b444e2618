// The terminal desktop: what a person runs. It draws the screen model (menu bar, toolbar, the MDI
// windows with their panes, status bar, dialogs) with ncurses and turns keys and mouse clicks into
// the window messages of the window layer.
//
// Keys: F10 or Alt+letter open the menus (arrows, Enter, Escape, the underlined letters); Tab and F6
// (Shift for back) move between the panes of the active window, Ctrl+F6 to the next window; every
// other key goes to the pane with the focus as WM_KEYDOWN (WM_SYSKEYDOWN with Alt, then WM_CHAR from
// TranslateMessage), punctuation as WM_CHAR, so the accelerators and the panes see them. A chord
// the terminal cannot send (Ctrl+M is Enter, Ctrl+Shift+M is Ctrl+M) gets a free function key,
// shown in the menus in its place. In a modal dialog: Tab between controls, Space presses, Enter is
// the default button, Escape is Cancel, arrows move within a radio group. Mouse: the left button
// opens menus, presses toolbar buttons and dialog controls, activates windows and gives panes
// their button messages; the right button gives a pane its right-button messages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desk/desktop.h"
#include "platform/desk/terminal_canvas.h"
#include "platform/desk/terminal_keys.h"

namespace term {

// One input of the terminal.
struct Event {
    // Hangup: the terminal has gone away; no input will come any more.
    enum class Type { None, Key, Click, Resize, Hangup } type = Type::None;
    Key key;
    int x = 0, y = 0;
    int button = 1;  // 1 left, 3 right, 4 and 5 the wheel away from and towards the user
    bool released = false;
    bool moved = false;  // the pointer moved with the button held
};

// The terminal itself: ncurses in the program, a fake in tests.
class Io {
public:
    virtual ~Io() = default;
    // The next input, waiting at most timeoutMs (-1: as long as it takes); Type::None when none came.
    virtual Event Read(int timeoutMs) = 0;
    // Shows the picture; the cursor at (cursorX, cursorY), hidden when cursorX < 0.
    virtual void Show(const Canvas& canvas, int cursorX, int cursorY) = 0;
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    // Gives the terminal back (the process ends).
    virtual void End() {}
};

// ncurses on the process's terminal, in raw mode (every control key reaches the program).
std::unique_ptr<Io> MakeCursesIo();

class TerminalDesktop : public Desktop {
public:
    explicit TerminalDesktop(std::unique_ptr<Io> io);
    ~TerminalDesktop() override;

    void Idle(bool hasTimer, DWORD due) override;
    void Poll() override;
    int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) override;
    BOOL FileDialog(OPENFILENAME* ofn, bool save) override;
    UINT PopupMenu(HMENU menu, HWND owner, int x, int y) override;
    // The help text in a window over the whole screen: arrows, PgUp/PgDn, Home/End and the wheel
    // scroll it; Escape, Enter or q closes it.
    bool ShowHelp(HWND owner, const std::string& path, const std::string& text) override;
    void ModalStarted(HWND window) override { dirty_ = true; }
    void ModalEnded(HWND window) override { dirty_ = true; }
    void Invalidated(HWND window) override { dirty_ = true; }
    void Finish(int code) override;
    int Columns() const override { return io_->Columns(); }
    int Rows() const override { return io_->Rows(); }

    // Draws the screen as it is now (tests read it back).
    const Canvas& Render();

    // Where things were drawn, for the mouse and for moving between panes.
    struct Spot {
        HWND hwnd = nullptr;
        HWND frame = nullptr;  // the MDI window or dialog it is in
        Rect rect;
        DeskPane pane;
        int top = 0;  // first line drawn (trees and lists)
    };
    struct Button {
        Rect rect;
        UINT id = 0;
        bool enabled = true;
    };
    // An MDI window as drawn: its cells, the cells inside its border, and its window geometry.
    struct Placed {
        HWND hwnd = nullptr;
        Rect rect, in;
        Rect origin;  // the window's rectangle in window coordinates
        int clientW = 0, clientH = 0;
    };
    struct DialogLayout {
        HWND hwnd = nullptr;
        Rect rect;
        std::vector<Spot> controls;  // in tab order
    };

private:
    struct MenuTitle {
        Rect rect;
        int position = 0;
    };
    enum class MenuExit { Chosen, Cancelled, Left, Right };

    void DrawMenuBar();
    void DrawToolBar(const DeskPane& toolbar);
    void DrawStatusBar(const DeskPane& status, int y);
    // The key line on the bottom line: the keys of the pane with the focus (or of what is open).
    void DrawKeyLine();
    std::vector<DeskKeyHint> KeyLineHints();
    void DrawDialog(HWND dialog, DialogLayout* layout);
    // One dialog control in r; a group box as a heading line when asHeading, else as a box.
    void DrawControl(HWND hwnd, const DeskPane& pane, const Rect& r, bool asHeading);
    void DrawMdi(HWND mdi, const Rect& area);
    void DrawChild(HWND child, const Rect& r, bool active);
    void HandleEvent(const Event& e);
    void HandleKey(const Key& key);
    void HandleClick(const Event& e);
    static HWND WindowAt(HWND within, int x, int y);
    void PostMouse(HWND target, const Event& e, int x, int y);
    bool OnPaneBorder(const Spot& s, int x, int y) const;
    void GrabSplitterBar(const Placed& w, const Spot& s, const Event& e);
    void DialogKey(const DialogLayout& dialog, const Key& key);
    void ActivateControl(const DialogLayout& dialog, const Spot& control);
    static std::vector<const Spot*> RadioGroup(const DialogLayout& dialog, HWND radio);
    void MoveFocus(const std::vector<Spot>& spots, int step);
    void PostKey(HWND target, const Key& key);
    void MenuBarLoop(int start);
    // Runs a popup at (x, y) until a command is chosen (*chosen) or it is left.
    MenuExit RunPopup(HMENU menu, int x, int y, UINT* chosen, bool inBar);
    void Show();
    void ResizeMain();
    const DialogLayout* InputDialog() const;
    // The next input for a loop that waits for the user; wheel: the wheel's events too.
    Event NextEvent(bool wheel = false);
    // The terminal has gone: ends the run as a user who closes the main window would, with every
    // question that follows answered Cancel or No (nothing is saved that nobody agreed to).
    void HungUp();

    bool hungUp_ = false;
    int hangupRounds_ = 0;  // times the program waited for input since the terminal went
    bool closePosted_ = false;

    std::unique_ptr<Io> io_;
    Canvas canvas_;
    KeyBindings bindings_;
    bool dirty_ = true;
    DWORD lastShown_ = 0;
    int cursorX_ = -1, cursorY_ = -1;
    int openMenu_ = -1;  // the menu bar title shown open
    bool rightClick_ = false;  // the last input was a right button's release, at:
    int rightClickX_ = 0, rightClickY_ = 0;
    HWND lastPressWindow_ = nullptr;  // the last left press, for double clicks
    int lastPressX_ = 0, lastPressY_ = 0;
    DWORD lastPressTime_ = 0;
    // Drawn over the windows: the open menus, message box and file dialog.
    std::vector<std::function<void()>> overlays_;
    std::vector<DeskKeyHint> keyHints_;  // the key line of an open overlay (the help window)

    // The last picture's layout.
    HWND main_ = nullptr;
    HWND mdi_ = nullptr;
    HWND activeFrame_ = nullptr;
    std::vector<MenuTitle> menuTitles_;
    std::vector<Button> toolButtons_;
    std::vector<Spot> panes_;                  // panes of the active window, in drawing order
    std::vector<Placed> windows_;              // the MDI windows, bottom first
    int grabDx_ = 0, grabDy_ = 0;              // a dragged bar's cell less the pressed border cell
    std::vector<DialogLayout> dialogs_;        // bottom first
};

// The terminal desktop on the process's terminal.
std::unique_ptr<Desktop> MakeTerminalDesktop();

}  // namespace term
