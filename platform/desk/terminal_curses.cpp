// The terminal desktop's ncurses side: raw input, mouse, colours, and the picture put on screen.
//
// The wide-character library draws every cell as a character of the locale: with UTF-8, line
// glyphs are the box-drawing characters themselves, which every UTF-8 terminal shows (the
// alternate character set is not used, since tmux, screen and the Linux console show its letters
// in UTF-8 mode); without UTF-8 they are the terminal's line characters and text beyond ASCII
// shows as '?'.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <langinfo.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
        const char* codeset = nl_langinfo(CODESET);
        utf8_ = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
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
        set_escdelay(kSequenceWaitMs);
        curs_set(0);
        // Presses and releases of the left and right buttons, the wheel, and the pointer's moves
        // while a button is held (a splitter bar is dragged).
        mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON3_PRESSED | BUTTON3_RELEASED |
                      BUTTON3_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED | REPORT_MOUSE_POSITION,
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
        // Long work looks for input between items, hundreds of thousands of times, and each look
        // costs the terminal two system calls: a look that found nothing is not repeated within a
        // millisecond, which no typist notices.
        const auto now = std::chrono::steady_clock::now();
        if (timeoutMs == 0 && now - lastEmptyLook_ < std::chrono::milliseconds(1)) return e;
        wtimeout(stdscr, timeoutMs);
        int code = wgetch(stdscr);
        if (code == ERR) {
            if (TerminalGone()) e.type = Event::Type::Hangup;
            else if (timeoutMs == 0) lastEmptyLook_ = now;
            return e;
        }
        if (code == KEY_RESIZE) {
            // Everything is drawn again, the cells the old size left behind included.
            clearok(curscr, TRUE);
            e.type = Event::Type::Resize;
            return e;
        }
        if (code == KEY_MOUSE) {
            MEVENT m;
            if (getmouse(&m) != OK) return e;
            e.type = Event::Type::Click;
            e.x = m.x;
            e.y = m.y;
            if (m.bstate & (BUTTON4_PRESSED | BUTTON5_PRESSED)) {
                e.button = (m.bstate & BUTTON4_PRESSED) ? 4 : 5;
                return e;
            }
            if (m.bstate & REPORT_MOUSE_POSITION) {
                e.moved = true;
                return e;
            }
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
            // (The rest of a sequence follows at once; a busy machine or a slow link may still
            // split it, so a short wait, as for the sequences the description names.)
            wtimeout(stdscr, kSequenceWaitMs);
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
                const Cell& cell = canvas.At(x, y);
                if (cell.ch == kWideTail) continue;  // drawn with the character before it
                chtype attr = attributes_[static_cast<int>(cell.role)];
                bool wide = CellWidth(cell.ch) == 2;
                if (wide && (x + 1 >= columns || canvas.At(x + 1, y).ch != kWideTail)) {
                    PutChar(y, x, ' ', 0, attr);
                    continue;
                }
                PutChar(y, x, cell.ch, cell.mark, attr);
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

    // One cell. The bottom-right cell is written too: ncurses puts it without scrolling.
    void PutChar(int y, int x, int ch, int mark, chtype attr)
    {
        wchar_t text[3] = {L' ', 0, 0};
        chtype line = 0;
        switch (ch) {
        case kHLine: text[0] = 0x2500, line = ACS_HLINE; break;
        case kVLine: text[0] = 0x2502, line = ACS_VLINE; break;
        case kTopLeft: text[0] = 0x250C, line = ACS_ULCORNER; break;
        case kTopRight: text[0] = 0x2510, line = ACS_URCORNER; break;
        case kBottomLeft: text[0] = 0x2514, line = ACS_LLCORNER; break;
        case kBottomRight: text[0] = 0x2518, line = ACS_LRCORNER; break;
        case kThumb: text[0] = 0x2588, line = ACS_CKBOARD; break;
        case kCheckMark: text[0] = 0x2713, line = 'x'; break;
        default:
            text[0] = static_cast<wchar_t>(ch);
            if (!utf8_ && ch >= 0x80) text[0] = L'?';
            if (utf8_ && mark) text[1] = static_cast<wchar_t>(mark);
        }
        if (!utf8_ && line) {
            mvaddch(y, x, line | attr);
            return;
        }
        cchar_t cell;
        setcchar(&cell, text, attr & ~A_COLOR, static_cast<short>(PAIR_NUMBER(attr)), nullptr);
        mvadd_wch(y, x, &cell);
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

    static constexpr int kSequenceWaitMs = 30;
    static constexpr short kGrey = -2;  // the terminal's grey, chosen by its colours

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
            // Greyed items: a grey that is dimmer than the enabled items' black or white, where
            // the terminal has one; else the colour of the enabled items, dimmed.
            {Role::Grey, kGrey, COLOR_WHITE, 0, A_DIM},
            {Role::GreySelected, kGrey, COLOR_BLUE, 0, A_DIM | A_BOLD},
            {Role::BarGrey, kGrey, COLOR_CYAN, 0, A_DIM | A_REVERSE},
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
        short grey = COLORS >= 256 ? 244 : COLORS >= 16 ? 8 : -1;
        for (const Look& look : looks) {
            chtype a = look.mono;
            if (colours_) {
                a = look.extra;
                short fg = look.fg;
                if (fg == kGrey) {
                    fg = grey >= 0 ? grey : look.bg == COLOR_BLUE ? COLOR_WHITE : COLOR_BLACK;
                    if (grey < 0) a |= A_DIM;
                }
                if (fg != -1 || look.bg != -1) {
                    init_pair(pair, fg, look.bg);
                    a |= COLOR_PAIR(pair);
                    ++pair;
                }
            }
            attributes_[static_cast<int>(look.role)] = a;
        }
    }

    chtype attributes_[static_cast<int>(Role::Count)] = {};
    bool colours_ = false;
    bool utf8_ = false;
    bool ended_ = false;
    SCREEN* screen_ = nullptr;
    std::optional<Event> pendingRelease_;
    std::chrono::steady_clock::time_point lastEmptyLook_;
};

}  // namespace

std::unique_ptr<Io> MakeCursesIo() { return std::make_unique<CursesIo>(); }

}  // namespace term
