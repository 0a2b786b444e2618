// The terminal desktop when its terminal goes away: the program runs on a pseudo-terminal with
// SIGHUP ignored (as under nohup), the terminal is closed while a file dialog waits, and the run
// must end by itself, as a user who quits, instead of waiting for input that never comes.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Reads what the program draws until text appears; false when it does not within the wait.
bool ReadUntil(int master, const std::string& text, std::chrono::seconds wait)
{
    std::string seen;
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[4096];
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(TerminalHangup, TheRunEndsWhenItsTerminalGoesAway)
{
    const fs::path dir = fs::temp_directory_path() / ("parvex-hangup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string registry = (dir / "registry.reg").string();

    int master = -1;
    winsize size{25, 80, 0, 0};
    pid_t child = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGHUP, SIG_IGN);
        setenv("PARVEX_DESKTOP", "terminal", 1);
        setenv("TERM", "xterm", 1);
        setenv("PARVEX_REGISTRY", registry.c_str(), 1);
        if (chdir(dir.c_str()) != 0) _exit(127);
        execl(PARVEX_EXE, PARVEX_EXE, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Without models the program asks for the base model: its file dialog waits for keys.
    const bool asked = ReadUntil(master, "Give base model", std::chrono::seconds(60));
    EXPECT_TRUE(asked) << "the file dialog was not drawn";
    close(master);

    int status = 0;
    pid_t ended = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ADD_FAILURE() << "the program still ran after its terminal went away";
    } else {
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "as a user who quits";
    }
    fs::remove_all(dir);
}

}  // namespace
