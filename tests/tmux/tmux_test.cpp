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
    bool Start(const std::string& command, int columns = 80, int rows = 25)
    {
        int status = 0;
        Tmux("-f /dev/null new-session -d -s t -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " \"" + command +
                 "\" \\; set-option -t t remain-on-exit on",
             &status);
        return status == 0;
    }
    void Keys(const std::string& keys) const { Tmux("send-keys -t t " + keys); }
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

}  // namespace

// The test program is also the program under test: started with PARVEX_TMUX_DEMO it runs the demo.
int main(int argc, char** argv)
{
    if (std::getenv("PARVEX_TMUX_DEMO")) RunDemoProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
