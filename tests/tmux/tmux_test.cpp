// Drives the terminal desktop in a real terminal: a program started in tmux, keys sent with
// send-keys, the screen read back with capture-pane.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/tmux/demo_program.h"

namespace {

// Runs a shell command; returns its standard output.
std::string Run(const std::string& command, int* status = nullptr)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    int rc = pclose(pipe);
    if (status) *status = rc;
    return out;
}

std::string SelfPath()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, n) : std::string();
}

// Whether one line of the screen holds both texts, the first before the second.
bool LineWith(const std::string& screen, const std::string& first, const std::string& second)
{
    size_t start = 0;
    while (start < screen.size()) {
        size_t end = screen.find('\n', start);
        std::string line = screen.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t a = line.find(first);
        if (a != std::string::npos && line.find(second, a + first.size()) != std::string::npos) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

class TmuxSession {
public:
    TmuxSession() : socket_("parvex-test-" + std::to_string(getpid())) {}
    ~TmuxSession() { Tmux("kill-server 2>/dev/null"); }

    std::string Tmux(const std::string& args, int* status = nullptr) const
    {
        return Run("tmux -L " + socket_ + " " + args, status);
    }
    bool Start(const std::string& command, int columns = 80, int rows = 25) const
    {
        int status = 0;
        Tmux("-f /dev/null new-session -d -s t -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " \"" + command +
                 "\" \\; set-option -t t remain-on-exit on",
             &status);
        return status == 0;
    }
    void Keys(const std::string& keys) const { Tmux("send-keys -t t " + keys); }
    // A mouse event as a terminal sends it for TERM=screen: ESC [ M, then the button code, column
    // and line, each plus 32 (the column and line counted from 1). Buttons: 0 left press, 3
    // release, 64 and 65 the wheel away from and towards the user, 32 a move with the left
    // button held.
    void Mouse(int button, int x, int y) const
    {
        // As bytes (-H): typed as text, a ';' would end the tmux command.
        char bytes[32];
        std::snprintf(bytes, sizeof bytes, "1b 5b 4d %02x %02x %02x", (32 + button) & 0xFF, (33 + x) & 0xFF, (33 + y) & 0xFF);
        Tmux(std::string("send-keys -t t -H ") + bytes);
    }
    void Click(int x, int y) const
    {
        Mouse(0, x, y);
        Mouse(3, x, y);
    }
    // The line y of the screen.
    std::string Line(int y) const
    {
        std::string screen = Screen();
        size_t start = 0;
        for (int i = 0; i < y && start != std::string::npos; ++i) {
            start = screen.find('\n', start);
            if (start != std::string::npos) ++start;
        }
        if (start == std::string::npos) return std::string();
        return screen.substr(start, screen.find('\n', start) - start);
    }
    std::string Screen() const { return Tmux("capture-pane -p -t t"); }
    // Waits for the text to appear on the screen (or, with present false, to go); gives the
    // screen as last seen.
    bool WaitFor(const std::string& text, std::string* screen, bool present = true) const
    {
        for (int i = 0; i < 400; ++i) {
            *screen = Screen();
            if ((screen->find(text) != std::string::npos) == present) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool WaitForExit(int* code) const
    {
        for (int i = 0; i < 400; ++i) {
            std::string dead = Tmux("display-message -p -t t '#{pane_dead} #{pane_dead_status}'");
            if (dead.rfind("1 ", 0) == 0) {
                *code = std::atoi(dead.c_str() + 2);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    std::string socket_;
};

// Opens a menu by its keys, finds each label on one line with its shortcut, and closes the menu
// with Escape.
void CheckMenu(const TmuxSession& tmux, const std::string& keys, const std::vector<std::pair<std::string, std::string>>& lines)
{
    std::string screen;
    tmux.Keys(keys);
    ASSERT_TRUE(tmux.WaitFor(lines.front().second, &screen)) << screen;
    for (const auto& [label, shortcut] : lines) EXPECT_TRUE(LineWith(screen, label, shortcut)) << label << "\n" << screen;
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor(lines.front().second, &screen, false)) << screen;
}

// Runs the small program of demo_program.cpp: an MDI window with a tree pane and a dialog of every
// control kind, on the window layer alone.
TEST(TerminalInTmux, MenusDialogAndQuit)
{
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    TmuxSession tmux;
    // TERM=screen names no modified function keys: Ctrl+F6 then comes as a raw escape sequence.
    ASSERT_TRUE(tmux.Start("env TERM=screen PARVEX_TMUX_DEMO=1 PARVEX_DESKTOP=terminal ASAN_OPTIONS=detect_leaks=0 " + SelfPath()));
    std::string screen;

    // Start: menu bar, toolbar with the disabled button, the maximised window with its tree, status bar.
    ASSERT_TRUE(tmux.WaitFor("Ready", &screen)) << screen;
    EXPECT_NE(screen.find(" File  Tools"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Compare | Merge"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Difference - demo"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[-]  1 * Model"), std::string::npos) << screen;
    EXPECT_NE(screen.find("    3 - Customer"), std::string::npos) << screen;

    // Arrow keys reach the focused tree.
    tmux.Keys("Down");
    ASSERT_TRUE(tmux.WaitFor("Logical View  ", &screen)) << screen;  // the status bar names it

    // Ctrl+F6 asks the MDI area for the next window.
    tmux.Keys("C-F6");
    ASSERT_TRUE(tmux.WaitFor("Next window", &screen)) << screen;

    // The Tools menu by Alt+T: the chord a terminal cannot send is shown as its free key.
    CheckMenu(tmux, "M-t", {{"Compare ", " Ctrl+K"}, {"Merge ", " F7"}, {"Automatic Merge ", " F8"}});

    // F10 opens the File menu; Enter opens the dialog; Space ticks the focused check box; Escape cancels.
    tmux.Keys("F10");
    ASSERT_TRUE(tmux.WaitFor("Merge Options...", &screen)) << screen;
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("< OK >", &screen)) << screen;
    EXPECT_NE(screen.find("[ ] Changed"), std::string::npos) << screen;
    EXPECT_NE(screen.find("(*) Deep"), std::string::npos) << screen;
    EXPECT_NE(screen.find("< Cancel >"), std::string::npos) << screen;
    tmux.Keys("Space");
    ASSERT_TRUE(tmux.WaitFor("[x] Changed", &screen)) << screen;
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor("Dialog: Cancel changed", &screen)) << screen;
    EXPECT_EQ(screen.find("< OK >"), std::string::npos) << screen;

    // Again, a radio button by its letter and OK by Enter.
    tmux.Keys("F10 Enter");
    ASSERT_TRUE(tmux.WaitFor("< OK >", &screen)) << screen;
    tmux.Keys("s");
    ASSERT_TRUE(tmux.WaitFor("(*) Shallow", &screen)) << screen;
    EXPECT_NE(screen.find("( ) Deep"), std::string::npos) << screen;
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Dialog: OK shallow", &screen)) << screen;

    // Quit by the File menu's mnemonic.
    tmux.Keys("M-f x");
    int code = -1;
    ASSERT_TRUE(tmux.WaitForExit(&code)) << tmux.Screen();
    EXPECT_EQ(code, 0);
}

// A temporary folder, removed at the end.
struct TempDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("parvex-tmux-" + std::to_string(getpid()));
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// parvex itself on the two example models, with a registry of its own.
TEST(TerminalInTmux, ParvexMenusDialogsAndQuit)
{
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    TempDir dir;
    const std::string examples = std::string(PARVEX_SOURCE_DIR) + "/examples/";
    TmuxSession tmux;
    ASSERT_TRUE(tmux.Start("env TERM=screen PARVEX_DESKTOP=terminal PARVEX_REGISTRY='" + (dir.path / "registry").string() +
                           "' ASAN_OPTIONS=detect_leaks=0 '" + PARVEX_EXE + "' '" + examples + "base.mdl' '" + examples +
                           "reference.mdl'",
                           120, 30));  // wide enough for the tree pane's lines
    std::string screen;

    // The comparison opens with the Difference window maximised; its root's own data are equal,
    // so the difference lies below it.
    ASSERT_TRUE(tmux.WaitFor("Difference - base.mdl --- reference.mdl", &screen)) << screen;
    ASSERT_TRUE(tmux.WaitFor("~ Difference found", &screen)) << screen;
    EXPECT_NE(screen.find(" File  Edit  View  Tools  Window  Help"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Compare Merge AutoMerge"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Base Value"), std::string::npos) << screen;  // the list pane's columns

    // Arrows reach the tree: Down selects the root, Right opens it.
    tmux.Keys("Down Right");
    ASSERT_TRUE(tmux.WaitFor("~ Logical", &screen)) << screen;
    EXPECT_NE(screen.find("[-]"), std::string::npos) << screen;

    // The Tools menu by Alt+T: the chords a terminal cannot send show their free keys.
    CheckMenu(tmux, "M-t", {{"Compare ", " Ctrl+K"}, {"Merge ", " F7"}, {"Merge Options... ", " Ctrl+O"}, {"Settings ", " Ctrl+T"}});

    // The settings dialog from the Tools menu: a ticked box is forgotten when it is cancelled.
    const std::string unticked = "[ ] Hide identical tree items", ticked = "[x] Hide identical tree items";
    tmux.Keys("M-t t");
    ASSERT_TRUE(tmux.WaitFor("< Cancel >", &screen)) << screen;
    ASSERT_NE(screen.find(unticked), std::string::npos) << screen;
    tmux.Keys("Space");
    ASSERT_TRUE(tmux.WaitFor(ticked, &screen)) << screen;
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor("< Cancel >", &screen, false)) << screen;
    tmux.Keys("M-t t");
    ASSERT_TRUE(tmux.WaitFor("< Cancel >", &screen)) << screen;
    EXPECT_NE(screen.find(unticked), std::string::npos) << screen;
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor("< Cancel >", &screen, false)) << screen;

    // The About dialog from the Help menu, closed by Enter on OK.
    tmux.Keys("M-h a");
    ASSERT_TRUE(tmux.WaitFor("< OK >", &screen)) << screen;
    EXPECT_NE(screen.find("About Parvex"), std::string::npos) << screen;
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("< OK >", &screen, false)) << screen;

    // Exit from the File menu ends the program normally.
    tmux.Keys("M-f x");
    int code = -1;
    ASSERT_TRUE(tmux.WaitForExit(&code)) << tmux.Screen();
    EXPECT_EQ(code, 0);
}

// The display column of the first `what` in a line of the screen (UTF-8: one column a
// character), -1 when it is not there.
int Column(const std::string& line, const std::string& what)
{
    size_t at = line.find(what);
    if (at == std::string::npos) return -1;
    int column = 0;
    for (size_t i = 0; i < at; ++i) column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return column;
}

// parvex on copies of the example models, in a UTF-8 terminal, its comparison open.
class ParvexInTmux : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    }
    void Start(int columns, int rows)
    {
        for (const char* name : {"base.mdl", "reference.mdl"})
            std::filesystem::copy_file(std::string(PARVEX_SOURCE_DIR) + "/examples/" + name, dir.path / name,
                                       std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(tmux.Start("env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=screen PARVEX_DESKTOP=terminal PARVEX_REGISTRY='" +
                                   (dir.path / "registry").string() + "' ASAN_OPTIONS=detect_leaks=0 '" + PARVEX_EXE + "' '" +
                                   (dir.path / "base.mdl").string() + "' '" + (dir.path / "reference.mdl").string() + "'",
                               columns, rows));
        ASSERT_TRUE(tmux.WaitFor("~ Difference found", &screen)) << screen;
    }

    TempDir dir;
    TmuxSession tmux;
    std::string screen;  // as last seen
};

// The help window, and Alt+Down through every difference of the samples.
TEST_F(ParvexInTmux, HelpAndEveryDifferenceByKeys)
{
    Start(100, 30);

    // F1 opens the help file shipped beside the program; it scrolls, and Escape closes it.
    tmux.Keys("F1");
    ASSERT_TRUE(tmux.WaitFor("Help - parvex.hlp", &screen)) << screen;
    ASSERT_TRUE(tmux.WaitFor("Esc Close", &screen)) << screen;  // its key line, drawn with it or just after
    EXPECT_NE(screen.find("Parvex help"), std::string::npos) << screen;
    tmux.Keys("PgDn");
    ASSERT_TRUE(tmux.WaitFor("Parvex help", &screen, false)) << screen;
    tmux.Keys("End");
    ASSERT_TRUE(tmux.WaitFor("HelpFileDir", &screen)) << screen;
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor("Help - parvex.hlp", &screen, false)) << screen;

    // The menus show the keys of the differences; the key line names the first of them.
    CheckMenu(tmux, "M-e", {{"First Diff ", " Alt+Home"}, {"Next Diff ", " Alt+Down"}, {"Previous Diff ", " Alt+Up"},
                            {"Last Diff ", " Alt+End"}});
    EXPECT_TRUE(LineWith(tmux.Screen(), "F1 Help", "Alt+Down Next")) << tmux.Screen();

    // From the root, Alt+Down visits every difference in order; at the last one it stays.
    tmux.Keys("Down");
    const char* differences[] = {
        "[Category] Logical View", "[Category] Orders",   "[Class] Order",    "[Attribute] placed",
        "[Operation] total",       "[Parameter] withTax", "[Class] Discount", "[Category] Customers",
        "[Category] Legacy",       "[Class] ReportRow",   "[Category] Billing", "[Class] Invoice",
        "[Category] Use Case View", "[Category] Actors",
    };
    for (const char* status : differences) {
        tmux.Keys("M-Down");
        ASSERT_TRUE(tmux.WaitFor(status, &screen)) << status << "\n" << screen;
    }
    tmux.Keys("M-Down M-Up");
    ASSERT_TRUE(tmux.WaitFor("[Category] Use Case View", &screen)) << screen;
    tmux.Keys("M-Home");
    ASSERT_TRUE(tmux.WaitFor("[Category] Use Case View", &screen, false)) << screen;  // the root: no kind shown
    tmux.Keys("M-End");
    ASSERT_TRUE(tmux.WaitFor("[Category] Actors", &screen)) << screen;

    // Alt+F4 closes the main window.
    tmux.Keys("M-F4");
    int code = -1;
    ASSERT_TRUE(tmux.WaitForExit(&code)) << tmux.Screen();
    EXPECT_EQ(code, 0);
}

// Keypad '*' opens the whole tree, typed letters find items, the wheel scrolls the pane under the
// pointer without moving the selection.
TEST_F(ParvexInTmux, TreeKeysTypeAheadAndWheel)
{
    Start(120, 20);

    tmux.Keys("Down '*'");
    ASSERT_TRUE(tmux.WaitFor("Pa + withTax", &screen)) << screen;  // three levels down

    // "cu" finds the first visible item that begins so; after a pause, "o" starts a new search
    // from the selection, and "o" again steps on to the next item with that letter.
    tmux.Keys("c u");
    ASSERT_TRUE(tmux.WaitFor("[Parameter] currency", &screen)) << screen;
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    tmux.Keys("o");
    ASSERT_TRUE(tmux.WaitFor("[Class] OrderLine", &screen)) << screen;
    tmux.Keys("o");
    ASSERT_TRUE(tmux.WaitFor("[Category] Orders", &screen)) << screen;

    // The wheel over the tree scrolls it: the root line goes out of sight and comes back; the
    // selection stays.
    int y = 8;
    tmux.Mouse(65, 5, y);
    tmux.Mouse(65, 5, y);
    ASSERT_TRUE(tmux.WaitFor("Difference found", &screen, false)) << screen;
    EXPECT_NE(screen.find("[Category] Orders"), std::string::npos) << screen;
    tmux.Mouse(64, 5, y);
    tmux.Mouse(64, 5, y);
    ASSERT_TRUE(tmux.WaitFor("Difference found", &screen)) << screen;

    // The wheel over the list pane scrolls the list, not the tree.
    tmux.Keys("M-Home M-Down M-Down M-Down");  // the class Order: more rows than the list shows
    ASSERT_TRUE(tmux.WaitFor("[Class] Order ", &screen)) << screen;
    std::string before = tmux.Line(5);
    tmux.Mouse(65, 80, 8);
    ASSERT_TRUE(tmux.WaitFor(before, &screen, false)) << screen;
    EXPECT_NE(screen.find("Difference found"), std::string::npos) << screen;
}

// After Cascade a click goes to the topmost window; a window is maximised again with Ctrl+F10;
// the bar between the tree and the list moves with the mouse and from the keyboard.
TEST_F(ParvexInTmux, ClickAfterCascadeAndMovingASplitter)
{
    Start(100, 30);

    tmux.Keys("Down Right");
    ASSERT_TRUE(tmux.WaitFor("~ Use Case View", &screen)) << screen;
    tmux.Keys("M-w c");
    ASSERT_TRUE(tmux.WaitFor("Base - base.mdl", &screen)) << screen;
    // The Difference window is on top; the two below reach under its whole area. A click on its
    // line of "Use Case View" selects that item there.
    int y = -1, x = -1;
    for (int line = 0; line < 30 && y < 0; ++line)
        if ((x = Column(tmux.Line(line), "Use Case View")) >= 0) y = line;
    ASSERT_GE(y, 0) << tmux.Screen();
    tmux.Click(x + 2, y);
    ASSERT_TRUE(tmux.WaitFor("[Category] Use Case View", &screen)) << screen;
    EXPECT_NE(screen.find("Difference - base.mdl"), std::string::npos) << screen;

    // Ctrl+F10 maximises it again: the title of the window below goes.
    tmux.Keys("C-F10");
    ASSERT_TRUE(tmux.WaitFor("Base - base.mdl", &screen, false)) << screen;

    // The tree pane's right border, on the line of the panes' top borders.
    auto border = [&] { return Column(tmux.Line(3), "\u2510"); };
    int before = border();
    ASSERT_GT(before, 0) << tmux.Screen();
    tmux.Mouse(0, before, 10);
    tmux.Mouse(3, before + 15, 10);
    for (int i = 0; i < 400 && border() == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int dragged = border();
    EXPECT_EQ(dragged, before + 15) << tmux.Screen();

    // Window > Split, then the arrows: five cells back, kept with Enter.
    tmux.Keys("M-w s");
    ASSERT_TRUE(tmux.WaitFor("Move the bar", &screen)) << screen;
    tmux.Keys("Left Left Left Left Left Enter");
    ASSERT_TRUE(tmux.WaitFor("Move the bar", &screen, false)) << screen;
    EXPECT_EQ(border(), dragged - 5) << screen;

    // The documentation panes start closed below the list; its bottom border (the panes' last
    // line, 26 of 30) drags them open: their top borders appear in the middle of the window.
    auto textPanesOpen = [&] {
        for (int line = 4; line < 26; ++line)
            if (tmux.Line(line).find("\u2510") != std::string::npos) return true;
        return false;
    };
    ASSERT_FALSE(textPanesOpen()) << tmux.Screen();
    tmux.Mouse(0, 60, 26);
    tmux.Mouse(3, 60, 18);
    for (int i = 0; i < 400 && !textPanesOpen(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(textPanesOpen()) << tmux.Screen();
}

}  // namespace

// The test program is also the program under test: started with PARVEX_TMUX_DEMO it runs the demo.
int main(int argc, char** argv)
{
    if (std::getenv("PARVEX_TMUX_DEMO")) RunDemoProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
