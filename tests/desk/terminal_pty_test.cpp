// The terminal desktop's picture as a real terminal gets it: the program draws into a
// pseudo-terminal under several terminal types with a UTF-8 locale, and the bytes are read back.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/desk/terminal.h"

namespace {

// Runs the terminal's drawing of one canvas in a child on a pseudo-terminal of 40 by 10 cells;
// returns every byte the child wrote.
std::string DrawInPty(const char* term, const term::Canvas& canvas)
{
    struct winsize size{};
    size.ws_col = 40;
    size.ws_row = 10;
    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) return "forkpty failed";
    if (child == 0) {
        setenv("TERM", term, 1);
        setenv("LANG", "C.UTF-8", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        std::unique_ptr<term::Io> io = term::MakeCursesIo();
        io->Show(canvas, -1, -1);
        io->End();
        _exit(0);
    }
    std::string out;
    char buffer[4096];
    while (true) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) break;  // EIO once the child is gone
        out.append(buffer, static_cast<size_t>(n));
    }
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    return out;
}

TEST(TerminalInPty, BordersAreLineCharactersAndTextIsUtf8InEveryTerminalType)
{
    term::Canvas canvas(40, 10);
    canvas.Box(term::Rect{0, 0, 30, 6}, term::Role::Frame, "Caf\xC3\xA9");
    canvas.Text(2, 2, "Stra\xC3\x9F" "e, \xE6\x97\xA5\xE6\x9C\xAC", term::Role::Normal);
    canvas.Text(2, 3, "bad\xFF" "byte", term::Role::Normal);
    canvas.Put(39, 9, 'Z', term::Role::Normal);  // the bottom-right cell is drawn too
    for (const char* termName : {"tmux-256color", "screen", "linux", "xterm-256color"}) {
        if (std::system((std::string("infocmp ") + termName + " >/dev/null 2>&1").c_str()) != 0) {
            ADD_FAILURE() << "no terminal description for " << termName;
            continue;
        }
        std::string out = DrawInPty(termName, canvas);
        SCOPED_TRACE(termName);
        // The box-drawing characters themselves, in UTF-8.
        for (const char* glyph : {"\xE2\x94\x8C", "\xE2\x94\x80", "\xE2\x94\x90", "\xE2\x94\x82", "\xE2\x94\x94", "\xE2\x94\x98"})
            EXPECT_NE(out.find(glyph), std::string::npos) << glyph;
        // Never the alternate character set, whose letters such terminals show in UTF-8 mode.
        EXPECT_EQ(out.find("lqq"), std::string::npos);
        EXPECT_EQ(out.find("qqk"), std::string::npos);
        EXPECT_EQ(out.find('\x0E'), std::string::npos);  // shift out
        EXPECT_EQ(out.find("\x1B(0"), std::string::npos);
        // Text beyond ASCII as it was given; a byte that is not UTF-8 as the replacement character.
        EXPECT_NE(out.find("Caf\xC3\xA9"), std::string::npos);
        EXPECT_NE(out.find("Stra\xC3\x9F" "e, \xE6\x97\xA5\xE6\x9C\xAC"), std::string::npos);
        EXPECT_NE(out.find("bad\xEF\xBF\xBD" "byte"), std::string::npos);
        EXPECT_NE(out.find('Z'), std::string::npos);
    }
}

}  // namespace
