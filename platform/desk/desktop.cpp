// The desktop in use, the main window, transcript helpers and the registered script actions.
#include "platform/desk/desktop.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/desk/script.h"
#include "platform/desk/terminal.h"
#include "platform/win/screen.h"

namespace {

// The window layer tells the desktop of every invalidation and every peek at the queue, so the
// desktop in use is also kept as a plain pointer, which DeskCurrent reads without the check
// that a function's static is made. The holder clears it as it goes, at the process's end.
Desktop* g_current = nullptr;

struct Holder {
    std::unique_ptr<Desktop> desktop;
    ~Holder() { g_current = nullptr; }
};

// A function's static is built at the first call, so a desktop can be installed or asked for
// before this file's own globals are set up.
std::unique_ptr<Desktop>& Slot()
{
    static Holder holder;
    return holder.desktop;
}

std::unique_ptr<Desktop> (*g_terminalFactory)() = term::MakeTerminalDesktop;
HWND g_mainWindow = nullptr;

std::map<std::string, DeskActionHandler>& Actions()
{
    // Built at first use, so an action may be registered from another file's static initializer.
    static std::map<std::string, DeskActionHandler> actions;
    return actions;
}

std::map<DeskPaneKind, std::vector<DeskKeyHint>>& KeyHints()
{
    static std::map<DeskPaneKind, std::vector<DeskKeyHint>> hints;
    return hints;
}

std::unique_ptr<Desktop> MakeFromEnvironment()
{
    const char* choice = std::getenv("PARVEX_DESKTOP");
    std::string name = choice ? choice : "";
    // Unset and empty mean the same. Both standard input and output must be terminals; with either
    // one redirected the script desktop is taken.
    if (name.empty()) name = isatty(0) && isatty(1) ? "terminal" : "script";
    if (name == "terminal") {
        // The factory is null after DeskSetTerminalFactory(nullptr), and the scripted desktop then
        // stands in.
        if (g_terminalFactory) return g_terminalFactory();
        std::fprintf(stderr, "parvex: the terminal desktop is not available; using the scripted desktop\n");
        return MakeScriptDesktopFromEnvironment();
    }
    if (name != "script") {
        std::fprintf(stderr, "parvex: PARVEX_DESKTOP is \"%s\"; it must be \"terminal\" or \"script\"\n", name.c_str());
        std::fflush(stderr);
        _exit(70);
    }
    return MakeScriptDesktopFromEnvironment();
}

}  // namespace

// The desktop is made at the first call, so a factory or environment variable set after that has
// no effect on it.
Desktop& DeskCurrent()
{
    if (g_current) return *g_current;
    auto& slot = Slot();
    if (!slot) slot = MakeFromEnvironment();
    g_current = slot.get();
    return *slot;
}

// The old desktop is moved out before the new one goes in, so the caller owns it and can put it
// back later. Installing null makes the next DeskCurrent choose from the environment again.
std::unique_ptr<Desktop> DeskInstall(std::unique_ptr<Desktop> desktop)
{
    std::unique_ptr<Desktop> previous = std::move(Slot());
    Slot() = std::move(desktop);
    g_current = Slot().get();
    return previous;
}

void DeskSetTerminalFactory(std::unique_ptr<Desktop> (*factory)()) { g_terminalFactory = factory; }

void DeskSetMainWindow(HWND hwnd) { g_mainWindow = hwnd; }
// The handle outlives its window, so a destroyed main window is reported as none.
HWND DeskGetMainWindow() { return IsWindow(g_mainWindow) ? g_mainWindow : nullptr; }

// Keeps one record on one line and leaves real tabs free to part cells. The backslash is doubled
// so that the result is unambiguous: a line break becomes \n, while a typed backslash and n become
// \\n.
std::string DeskEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void DeskNote(const std::string& line) { DeskCurrent().Note(line); }

void DeskFail(const std::string& line)
{
    DeskNote(line);
    WinExitProcess(70);
}

void DeskRegisterAction(const std::string& name, DeskActionHandler handler) { Actions()[name] = std::move(handler); }

const DeskActionHandler* DeskFindAction(const std::string& name)
{
    auto it = Actions().find(name);
    return it == Actions().end() ? nullptr : &it->second;
}

void DeskSetKeyHints(DeskPaneKind kind, std::vector<DeskKeyHint> hints) { KeyHints()[kind] = std::move(hints); }

const std::vector<DeskKeyHint>& DeskKeyHints(DeskPaneKind kind)
{
    // Gives the returned reference something lasting to refer to when the kind has no hints; find,
    // unlike [], adds no entry.
    static const std::vector<DeskKeyHint> none;
    auto it = KeyHints().find(kind);
    return it == KeyHints().end() ? none : it->second;
}
