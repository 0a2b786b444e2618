// The terminal desktop's ncurses side: raw input, mouse, colours, and the picture put on screen.
#include <curses.h>
#include <poll.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/desk/terminal.h"

namespace term {

namespace {

class CursesIo : public Io {
public:
    CursesIo()
    {
        std::setlocale(LC_ALL, "");
        // newterm, unlike initscr, lets a missing or unknown terminal be reported in our words.
        screen_ = newterm(nullptr, stdout, stdin);
        if (!screen_) {
            const char* term = std::getenv("TERM");
            std::fprintf(stderr, "parvex: the terminal desktop cannot start: the terminal \"%s\" is unknown; "
                                 "set TERM, or PARVEX_DESKTOP=script\n",
                         term ? term : "");
            std::fflush(stderr);
            std::_Exit(70);
        }
        // Raw mode: Ctrl+C, Ctrl+Z, Ctrl+S, Ctrl+Q, Ctrl+V and Ctrl+O reach the program as keys.
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        set_escdelay(25);
        curs_set(0);
        mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON3_PRESSED | BUTTON3_RELEASED |
                      BUTTON3_CLICKED,
                  nullptr);
        mouseinterval(0);
        if (has_colors()) {
            start_color();
            use_default_colors();
            colours_ = true;
        }
        SetUpAttributes();
    }

    Event Read(int timeoutMs) override
    {
        Event e;
        if (pendingRelease_) {
            // A click the terminal reported as one event: its release comes next.
            e = *pendingRelease_;
            pendingRelease_.reset();
            return e;
        }
        wtimeout(stdscr, timeoutMs);
        int code = wgetch(stdscr);
        if (code == ERR) {
            if (TerminalGone()) e.type = Event::Type::Hangup;
            return e;
        }
        if (code == KEY_RESIZE) {
            e.type = Event::Type::Resize;
            return e;
        }
        if (code == KEY_MOUSE) {
            MEVENT m;
            if (getmouse(&m) != OK) return e;
            e.type = Event::Type::Click;
            e.x = m.x;
            e.y = m.y;
            e.button = (m.bstate & (BUTTON3_PRESSED | BUTTON3_RELEASED | BUTTON3_CLICKED)) ? 3 : 1;
            e.released = m.bstate & (BUTTON1_RELEASED | BUTTON3_RELEASED);
            if (m.bstate & (BUTTON1_CLICKED | BUTTON3_CLICKED)) {
                pendingRelease_ = e;
                pendingRelease_->released = true;
            }
            return e;
        }
        bool alt = false;
        if (code == 27) {
            // Escape followed at once by a key is that key with Alt; by '[' or 'O', a sequence the
            // terminal description does not name.
            wtimeout(stdscr, 0);
            int next = wgetch(stdscr);
            if (next == '[' || next == 'O') {
                switch (ReadSequence(next == '[', &e.key)) {
                case Sequence::Key: e.type = Event::Type::Key; return e;
                case Sequence::Unknown: return e;  // swallowed, never typed
                case Sequence::None: break;        // Alt+[ or Alt+O
                }
            }
            if (next != ERR) {
                alt = true;
                code = next;
            }
        }
        const char* name = code >= KEY_MIN ? keyname(code) : nullptr;
        if (DecodeKey(code, name, alt, &e.key)) e.type = Event::Type::Key;
        return e;
    }

    void Show(const Canvas& canvas, int cursorX, int cursorY) override
    {
        int rows = std::min(canvas.Height(), LINES), columns = std::min(canvas.Width(), COLS);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                // The last cell of the screen scrolls the terminal when written; leave it.
                if (y == LINES - 1 && x == COLS - 1) continue;
                const Cell& cell = canvas.At(x, y);
                chtype ch;
                switch (cell.ch) {
                case kHLine: ch = ACS_HLINE; break;
                case kVLine: ch = ACS_VLINE; break;
                case kTopLeft: ch = ACS_ULCORNER; break;
                case kTopRight: ch = ACS_URCORNER; break;
                case kBottomLeft: ch = ACS_LLCORNER; break;
                case kBottomRight: ch = ACS_LRCORNER; break;
                default: ch = static_cast<unsigned char>(cell.ch);
                }
                mvaddch(y, x, ch | attributes_[static_cast<int>(cell.role)]);
            }
        }
        if (cursorX >= 0 && cursorY >= 0) {
            curs_set(1);
            move(cursorY, cursorX);
        } else {
            curs_set(0);
        }
        refresh();
    }

    int Columns() const override { return COLS > 0 ? COLS : 80; }
    int Rows() const override { return LINES > 0 ? LINES : 25; }

    void End() override
    {
        if (ended_) return;
        ended_ = true;
        endwin();
        delscreen(screen_);
    }

    ~CursesIo() override { End(); }

private:
    // Whether input has ended for good: the terminal hung up (its window was closed, the
    // connection dropped) or the input was closed. With SIGHUP ignored, reads then fail at once.
    static bool TerminalGone()
    {
        pollfd input{0, POLLIN, 0};
        return poll(&input, 1, 0) == 1 && (input.revents & (POLLHUP | POLLERR | POLLNVAL));
    }

    enum class Sequence { Key, Unknown, None };
    // The rest of an escape sequence: parameter bytes, then the final byte.
    Sequence ReadSequence(bool csi, Key* key)
    {
        std::string params;
        while (true) {
            int c = wgetch(stdscr);
            if (c == ERR) return params.empty() ? Sequence::None : Sequence::Unknown;
            if (c >= 0x30 && c <= 0x3F) {
                params += static_cast<char>(c);
                continue;
            }
            if (c >= 0x40 && c <= 0x7E)
                return DecodeEscapeSequence(csi, params, static_cast<char>(c), key) ? Sequence::Key : Sequence::Unknown;
            return Sequence::Unknown;
        }
    }

    void SetUpAttributes()
    {
        struct Look {
            Role role;
            short fg, bg;
            chtype extra;
            chtype mono;  // without colours
        };
        const Look looks[] = {
            {Role::Normal, -1, -1, 0, 0},
            {Role::Bar, COLOR_BLACK, COLOR_CYAN, 0, A_REVERSE},
            {Role::BarHot, COLOR_RED, COLOR_CYAN, A_BOLD, A_REVERSE | A_UNDERLINE},
            {Role::BarSelected, COLOR_WHITE, COLOR_BLUE, A_BOLD, A_BOLD},
            {Role::Grey, COLOR_BLUE, COLOR_CYAN, 0, A_DIM},
            {Role::Frame, -1, -1, 0, 0},
            {Role::FrameFocus, COLOR_WHITE, -1, A_BOLD, A_BOLD},
            {Role::Selected, -1, -1, A_REVERSE, A_REVERSE},
            {Role::SelectedDim, -1, -1, A_UNDERLINE, A_UNDERLINE},
            {Role::Shadow, COLOR_WHITE, COLOR_BLACK, A_DIM, A_DIM},
            {Role::Dialog, COLOR_BLACK, COLOR_WHITE, 0, A_REVERSE},
            {Role::DialogFocus, COLOR_WHITE, COLOR_BLUE, A_BOLD, A_BOLD},
            {Role::BaseOnly, COLOR_RED, -1, A_BOLD, A_BOLD},
            {Role::ReferenceOnly, COLOR_GREEN, -1, A_BOLD, A_UNDERLINE},
            {Role::Different, COLOR_YELLOW, -1, A_BOLD, A_STANDOUT},
            {Role::DifferentBelow, COLOR_YELLOW, -1, A_DIM, A_DIM},
            {Role::Edit, COLOR_WHITE, COLOR_BLUE, 0, A_UNDERLINE},
        };
        short pair = 1;
        for (const Look& look : looks) {
            chtype a = look.mono;
            if (colours_) {
                a = look.extra;
                if (look.fg != -1 || look.bg != -1) {
                    init_pair(pair, look.fg, look.bg);
                    a |= COLOR_PAIR(pair);
                    ++pair;
                }
            }
            attributes_[static_cast<int>(look.role)] = a;
        }
    }

    chtype attributes_[static_cast<int>(Role::Count)] = {};
    bool colours_ = false;
    bool ended_ = false;
    SCREEN* screen_ = nullptr;
    std::optional<Event> pendingRelease_;
};

}  // namespace

std::unique_ptr<Io> MakeCursesIo() { return std::make_unique<CursesIo>(); }

}  // namespace term
