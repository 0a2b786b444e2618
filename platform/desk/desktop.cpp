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

std::unique_ptr<Desktop>& Slot()
{
    static std::unique_ptr<Desktop> desktop;
    return desktop;
}

std::unique_ptr<Desktop> (*g_terminalFactory)() = term::MakeTerminalDesktop;
HWND g_mainWindow = nullptr;

std::map<std::string, DeskActionHandler>& Actions()
{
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
    if (name.empty()) name = isatty(0) && isatty(1) ? "terminal" : "script";
    if (name == "terminal") {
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

Desktop& DeskCurrent()
{
    auto& slot = Slot();
    if (!slot) slot = MakeFromEnvironment();
    return *slot;
}

std::unique_ptr<Desktop> DeskInstall(std::unique_ptr<Desktop> desktop)
{
    std::unique_ptr<Desktop> previous = std::move(Slot());
    Slot() = std::move(desktop);
    return previous;
}

void DeskSetTerminalFactory(std::unique_ptr<Desktop> (*factory)()) { g_terminalFactory = factory; }

void DeskSetMainWindow(HWND hwnd) { g_mainWindow = hwnd; }
HWND DeskGetMainWindow() { return IsWindow(g_mainWindow) ? g_mainWindow : nullptr; }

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
    static const std::vector<DeskKeyHint> none;
    auto it = KeyHints().find(kind);
    return it == KeyHints().end() ? none : it->second;
}
