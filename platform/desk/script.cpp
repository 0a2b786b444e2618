// The scripted desktop.
#include "platform/desk/script.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/win/screen.h"
#include "platform/win/wininternal.h"

namespace {

// Plays a user from a list of script lines and writes what happens to a transcript. Idle takes one
// line each time the program waits and gives it to the modal dialog if there is one, otherwise to
// Run; message boxes, file dialogs and popup menus draw their answers from the same lines through
// PromptAnswer. All of them share the position m_next, so the script's order must match the order
// in which the program asks. Input that a user could not give is written as "refused" and the
// script goes on, while a line that makes no sense ends the run with this status.
constexpr int kScriptFailed = 70;

std::string Trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to keep, and the arithmetic below needs one.
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

bool SameText(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts are needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The whole text must be a number, and *value is left alone when it is not. Base 0 takes C
// notation: "0x10" is 16 and "010" is 8.
bool ParseNumber(const std::string& text, long* value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 0);
    if (!end || *end) return false;
    *value = v;
    return true;
}

// The captions and result ids of a message box, in the order the transcript lists them.
struct ButtonSet {
    std::vector<std::pair<const char*, int>> buttons;
};

ButtonSet ButtonsOf(UINT type)
{
    // The type also carries icon and default button bits, which the mask removes.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{{"OK", IDOK}, {"Cancel", IDCANCEL}}};
    case MB_ABORTRETRYIGNORE:
        return {{{"Abort", IDABORT}, {"Retry", IDRETRY}, {"Ignore", IDIGNORE}}};
    case MB_YESNOCANCEL:
        return {{{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}}};
    case MB_YESNO:
        return {{{"Yes", IDYES}, {"No", IDNO}}};
    case MB_RETRYCANCEL:
        return {{{"Retry", IDRETRY}, {"Cancel", IDCANCEL}}};
    default:
        return {{{"OK", IDOK}}};
    }
}

// A window that does not answer the message gets kind None, so callers can test the kind alone.
DeskPane Describe(HWND hwnd)
{
    DeskPane pane;
    if (!SendMessage(hwnd, WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&pane))) pane.kind = DeskPaneKind::None;
    return pane;
}

// Depth first, each window before its own children, hidden ones included; hwnd itself is not
// added.
void Descendants(HWND hwnd, std::vector<HWND>& out)
{
    for (HWND child : win::ChildrenOf(hwnd)) {
        out.push_back(child);
        Descendants(child, out);
    }
}

HWND FindControl(HWND dialog, int id)
{
    // A direct child wins; after that the first match among nested windows, such as the controls
    // of a page inside the dialog.
    if (HWND direct = GetDlgItem(dialog, id)) return direct;
    std::vector<HWND> all;
    Descendants(dialog, all);
    for (HWND h : all)
        if (GetDlgCtrlID(h) == id) return h;
    return nullptr;
}

bool IsButton(HWND hwnd, const DeskPane& pane)
{
    if (pane.kind == DeskPaneKind::Button) return true;
    // A window of class Button that does not describe itself still counts.
    return pane.kind == DeskPaneKind::None && SameText(win::ClassOf(hwnd), "Button");
}

// Packs the message as a real control does: notification code in the high word, control id in the
// low word. EN_CHANGE (0x300) from control 1001 (0x3E9) gives 0x030003E9. It is sent, not posted,
// so the parent has reacted before the next script line is read.
void NotifyParent(HWND control, WORD code)
{
    HWND parent = GetParent(control);
    WPARAM wParam = (static_cast<WPARAM>(code) << 16) | (static_cast<WPARAM>(GetDlgCtrlID(control)) & 0xFFFF);
    SendMessage(parent, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(control));
}

// The radio buttons of control's group: from the sibling with WS_GROUP before it to the next one.
std::vector<HWND> RadioGroup(HWND control)
{
    std::vector<HWND> siblings = win::ChildrenOf(GetParent(control));
    auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end()) return {};
    // With siblings A, B, C and D, where A and D have WS_GROUP, a start at C walks back to A and
    // the group is A, B and C. Without any WS_GROUP before the control the walk ends at the first
    // sibling.
    auto first = at;
    while (first != siblings.begin() && !(GetWindowLongPtr(*first, GWL_STYLE) & WS_GROUP)) --first;
    std::vector<HWND> group;
    for (auto it = first; it != siblings.end(); ++it) {
        // The first control may carry WS_GROUP itself, so the test begins with the one after it.
        if (it != first && (GetWindowLongPtr(*it, GWL_STYLE) & WS_GROUP)) break;
        if (Describe(*it).kind == DeskPaneKind::Radio) group.push_back(*it);
    }
    return group;
}

struct KeyName {
    const char* name;
    int vk;
};

// Names for keys that are neither a single character nor F1 to F12; some keys have more than one
// spelling, and case is ignored.
constexpr KeyName kKeys[] = {
    {"Enter", VK_RETURN}, {"Return", VK_RETURN}, {"Tab", VK_TAB},      {"Escape", VK_ESCAPE}, {"Esc", VK_ESCAPE},
    {"Space", VK_SPACE},  {"Backspace", VK_BACK}, {"Delete", VK_DELETE}, {"Del", VK_DELETE},  {"Insert", VK_INSERT},
    {"Home", VK_HOME},    {"End", VK_END},        {"PgUp", VK_PRIOR},    {"PageUp", VK_PRIOR}, {"PgDn", VK_NEXT},
    {"PageDown", VK_NEXT}, {"Up", VK_UP},         {"Down", VK_DOWN},     {"Left", VK_LEFT},    {"Right", VK_RIGHT},
    {"Apps", VK_APPS},
};

// One key of a `key` action: "Ctrl+Shift+M", "F5", "Down", "a", "+". FALSE when unknown.
// *character is set for a printable character that has no virtual key (posted as WM_CHAR).
bool ParseKey(const std::string& token, int* vk, DWORD* modifiers, bool* character)
{
    *modifiers = 0;
    *character = false;
    std::string rest = token;
    for (;;) {
        size_t plus = rest.find('+');
        // A '+' at the very end is the key itself, not a separator: "Ctrl++" gives the modifier
        // Ctrl and the key "+".
        if (plus == std::string::npos || plus + 1 >= rest.size()) break;
        std::string modifier = rest.substr(0, plus);
        if (SameText(modifier, "Ctrl") || SameText(modifier, "Control"))
            *modifiers |= MK_CONTROL;
        else if (SameText(modifier, "Shift"))
            *modifiers |= MK_SHIFT;
        else if (SameText(modifier, "Alt"))
            *modifiers |= MK_ALT;
        else
            return false;
        rest = rest.substr(plus + 1);
    }
    if (rest.size() == 1) {
        unsigned char c = static_cast<unsigned char>(rest[0]);
        if (std::isalpha(c)) {
            *vk = std::toupper(c);  // a letter names its key; Shift is given as Shift+
            return true;
        }
        // The virtual key codes of the digits equal their character codes.
        if (std::isdigit(c)) {
            *vk = c;
            return true;
        }
        if (std::isprint(c)) {
            *vk = c;
            *character = true;
            return true;
        }
        return false;
    }
    // Single characters were dealt with above, so "F" alone is the letter. "F5" gives VK_F1 + 4;
    // "F13" fails the range and is then not found in the table either.
    if ((rest[0] == 'F' || rest[0] == 'f') && rest.size() <= 3) {
        long n = 0;
        if (ParseNumber(rest.substr(1), &n) && n >= 1 && n <= 12) {
            *vk = VK_F1 + static_cast<int>(n) - 1;
            return true;
        }
    }
    for (const KeyName& k : kKeys)
        if (SameText(rest, k.name)) {
            *vk = k.vk;
            return true;
        }
    return false;
}

}  // namespace

// The stream is borrowed and must outlive the desktop.
ScriptDesktop::ScriptDesktop(std::vector<std::string> scriptLines, std::ostream& transcript)
    : m_lines(std::move(scriptLines)), m_out(&transcript)
{
}

// Members are initialized in the order the class declares them, so m_ownedOut has to stand before
// m_out there.
ScriptDesktop::ScriptDesktop(std::vector<std::string> scriptLines, std::unique_ptr<std::ostream> transcript)
    : m_lines(std::move(scriptLines)), m_ownedOut(std::move(transcript)), m_out(m_ownedOut.get())
{
}

ScriptDesktop::~ScriptDesktop() = default;

void ScriptDesktop::Write(const std::string& line)
{
    *m_out << line << '\n';
    // Flushed at each line, so the transcript is complete up to the last event however the process
    // ends, and its lines keep their place beside the output of shell commands.
    m_out->flush();
}

void ScriptDesktop::Note(const std::string& line) { Write(line); }

bool ScriptDesktop::ShowHelp(HWND, const std::string& path, const std::string& text)
{
    // A last line without a line break counts too: "a\nb" and "a\nb\n" are both 2 lines, and empty
    // text is 0.
    size_t lines = std::count(text.begin(), text.end(), '\n') + (!text.empty() && text.back() != '\n' ? 1 : 0);
    // Just the file name is written, so the transcript does not depend on the folder. Without a
    // '/' rfind gives npos, npos + 1 is 0, and the whole path is kept.
    Write("help: " + DeskEscape(path.substr(path.rfind('/') + 1)) + " " + std::to_string(lines));
    return true;
}

// Takes the next line that is neither blank nor a '#' comment and splits it at its first blank:
// "control 1001 New name" has the verb "control" and the argument "1001 New name". Returns false
// when the script is used up.
bool ScriptDesktop::NextLine(Line* line)
{
    while (m_next < m_lines.size()) {
        std::string text = Trim(m_lines[m_next]);
        // The position moves on before the line is acted upon, so a prompt opened by the action
        // reads the line after it. Skipped lines count as well, which makes the number the one an
        // editor shows, from 1.
        line->number = static_cast<int>(++m_next);
        if (text.empty() || text[0] == '#') continue;
        size_t space = text.find_first_of(" \t");
        line->text = text;
        line->verb = text.substr(0, space);
        line->argument = space == std::string::npos ? std::string() : Trim(text.substr(space));
        return true;
    }
    return false;
}

// Ends the run, because no user will come to answer the prompt and the program would wait forever.
void ScriptDesktop::Unanswered(const std::string& prompt)
{
    Write("unanswered: " + DeskEscape(prompt));
    WinExitProcess(kScriptFailed);
}

// Writes the complaint without ending the run; the callers go on to Fail or Unanswered.
void ScriptDesktop::Complain(const Line& line, const std::string& why)
{
    Write("script: line " + std::to_string(line.number) + ": " + DeskEscape(line.text) + ": " + why);
}

void ScriptDesktop::Fail(const Line& line, const std::string& why)
{
    Complain(line, why);
    WinExitProcess(kScriptFailed);
}

// Callers try this before their own verbs, so a registered action hides a built-in one of the same
// name.
bool ScriptDesktop::RunRegistered(const Line& line)
{
    const DeskActionHandler* handler = DeskFindAction(line.verb);
    if (!handler) return false;
    (*handler)(line.argument);
    return true;
}

// ---- Waiting for the user ----------------------------------------------------------------

void ScriptDesktop::Idle(bool, DWORD)
{
    // Timers set by the last action (a progress dialog's start) run before the next action.
    // (One already due was not taken: the queue is filtered to other windows.)
    DWORD due = 0;
    // The difference is read as signed so that the comparison survives the wrap of the millisecond
    // clock: due 5 at the time 0xFFFFFFFB is 10 ahead, not far in the past.
    if (win::NextTimerDue(true, &due) && static_cast<int32_t>(due - win::Now()) > 0) {
        win::SleepUntil(due);
        return;
    }
    // A modal dialog takes the line before the main window can. One line is used per call; the
    // dialog's loop comes back here for the next.
    if (HWND dialog = win::CurrentModalDialog()) {
        AnswerDialog(dialog);
        win::MarkTimersUnfired();
        return;
    }
    Line line;
    // The end of the script is treated as a request to quit.
    if (!NextLine(&line)) {
        UsedUp();
        return;
    }
    Run(line);
    win::MarkTimersUnfired();
}

void ScriptDesktop::UsedUp()
{
    HWND main = DeskGetMainWindow();
    // The first call asks the program to close. A second one means that it still waits for input
    // after that, which no further line can resolve. The quit action also sets the stage, so after
    // it the end of the script leads straight to "stuck".
    if (m_closeStage == 0) {
        // As a user who quits: close the main window.
        m_closeStage = 1;
        if (main)
            PostMessage(main, WM_CLOSE, 0, 0);
        else
            PostQuitMessage(0);
        return;
    }
    Write("stuck: the program still waits after the script asked it to close");
    WinExitProcess(kScriptFailed);
}

void ScriptDesktop::Run(const Line& line)
{
    const std::string& verb = line.verb;
    if (RunRegistered(line)) return;
    if (verb == "shell") {
        // Another program at work while this one waits: its failure is shown, not fatal.
        std::fflush(nullptr);
        int status = std::system(line.argument.c_str());
        // The status packs exit code and signal together: exit 3 is shown as 3, an end by signal 9
        // as 128 + 9 = 137.
        if (status != 0)
            Write("shell: " + DeskEscape(line.argument) + ": status " +
                  std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)));
        return;
    }
    if (verb == "command") return Command(line);
    if (verb == "key") return Keys(line);
    if (verb == "interrupt") {
        // "Cancel 3" gives the count "3". Without a space find_last_of returns npos, npos + 1 is
        // 0, and the count is the whole argument.
        std::string count = line.argument.substr(line.argument.find_last_of(' ') + 1);
        long polls = 1;
        m_interruptButton = line.argument;
        // The last word is a count if it is a number and something stands before it. "Try again"
        // therefore stays one caption with a count of 1, and a number alone is taken as the
        // caption.
        if (count.size() < line.argument.size() && ParseNumber(count, &polls)) {
            m_interruptButton = Trim(line.argument.substr(0, line.argument.size() - count.size()));
            if (polls < 1) Fail(line, "interrupt BUTTON [N], N from 1");
        }
        if (m_interruptButton.empty()) Fail(line, "interrupt BUTTON [N]");
        // This only arms the interrupt; Poll counts it down and clicks.
        m_interruptPolls = polls;
        return;
    }
    if (verb == "quit") {
        // Marks the close as already asked for, so that UsedUp does not ask again.
        m_closeStage = 1;
        if (HWND main = DeskGetMainWindow())
            PostMessage(main, WM_CLOSE, 0, 0);
        else
            PostQuitMessage(0);
        return;
    }
    // Handled before the comparison windows, whose lookup would reject the name "Main".
    if (verb == "dump" && line.argument == "Main") {
        HWND main = DeskGetMainWindow();
        if (!main) Fail(line, "there is no main window");
        Write("dump: " + DeskEscape(win::StoredText(main)));
        for (const std::string& out : DeskDumpWindow(main)) Write(out);
        return;
    }
    if (verb == "select" || verb == "context" || verb == "dump" || verb == "close") {
        std::string rest;
        HWND window = FindComparisonWindow(line, &rest);
        // Looking is allowed while a modal dialog blocks the window; the input actions below are
        // not.
        if (verb == "dump") {
            Write("dump: " + DeskEscape(win::StoredText(window)));
            for (const std::string& out : DeskDumpWindow(window)) Write(out);
            return;
        }
        if (!win::InputAllowed(window)) {
            Write("refused: " + DeskEscape(line.text));
            return;
        }
        if (verb == "close") {
            PostMessage(window, WM_CLOSE, 0, 0);
            return;
        }
        std::vector<std::string> path;
        // Splits the item path at " > ", so names may contain spaces: "Root > My Folder > a.txt"
        // has three steps. The 3 is the length of the separator. A path without one is a single
        // step.
        for (size_t start = 0;;) {
            size_t sep = rest.find(" > ", start);
            path.push_back(rest.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
            if (sep == std::string::npos) break;
            start = sep + 3;
        }
        std::vector<HWND> all;
        Descendants(window, all);
        for (HWND pane : all) {
            // The first visible tree of the window gets the action.
            if (!IsWindowVisible(pane) || Describe(pane).kind != DeskPaneKind::Tree) continue;
            // The user clicks into the window: it becomes the active one, the tree takes the focus.
            for (HWND up = GetParent(window); up; up = GetParent(up))
                if (win::ClassOf(up) == DESK_MDICLIENT_CLASS) {
                    SendMessage(up, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
                    break;
                }
            SetFocus(pane);
            UINT message = verb == "select" ? WM_DESK_SELECT : WM_DESK_CONTEXTMENU;
            // The pane gets a pointer to the local path, which holds because SendMessage returns
            // after the message has been handled.
            if (!SendMessage(pane, message, 0, reinterpret_cast<LPARAM>(&path))) Fail(line, "no such item");
            return;
        }
        Fail(line, "the window shows no tree");
    }
    // These verbs are valid while a prompt is open, so they get a clearer complaint than an
    // unknown word.
    if (verb == "answer" || verb == "file" || verb == "control" || verb == "menu")
        Fail(line, "no prompt waits for an answer");
    Fail(line, "unknown action");
}

// Splits "Base Root > Sub" into the window name and the rest, and returns the open window of that
// name. It does not return without one, so callers need no null check.
HWND ScriptDesktop::FindComparisonWindow(const Line& line, std::string* rest)
{
    std::string name = line.argument.substr(0, line.argument.find(' '));
    *rest = name.size() < line.argument.size() ? Trim(line.argument.substr(name.size())) : std::string();
    if (name != "Base" && name != "Reference" && name != "Difference") Fail(line, "the window is Base, Reference or Difference");
    // dump and close act on the window itself and need no item.
    if ((line.verb == "select" || line.verb == "context") && rest->empty()) Fail(line, "no item path");
    std::vector<HWND> all;
    for (HWND top : win::TopLevelWindows()) {
        all.push_back(top);
        Descendants(top, all);
    }
    for (HWND h : all) {
        // Only direct children of the MDI client are candidates; other windows with a similar
        // title are passed over.
        if (win::ClassOf(GetParent(h)) != DESK_MDICLIENT_CLASS) continue;
        std::string title = win::StoredText(h);
        // The title is the name alone or the name followed by " - " and more, so "Baseline" does
        // not match Base.
        if (title == name || title.rfind(name + " - ", 0) == 0) return h;
    }
    // Fail ends the process, so no value is returned on this path.
    Fail(line, "no " + name + " window is open");
}

void ScriptDesktop::Command(const Line& line)
{
    long id = 0;
    // A command id has to fit the low word of WM_COMMAND; 0 is not accepted.
    if (!ParseNumber(line.argument, &id) || id <= 0 || id > 0xFFFF) Fail(line, "the command is a number");
    HWND main = DeskGetMainWindow();
    // The window is asked for the command's state first, as a user cannot pick a greyed item. A
    // missing or blocked main window leaves the state 0 and is refused in the same way.
    LRESULT state = main && win::InputAllowed(main) ? SendMessage(main, WM_DESK_QUERYCOMMAND, static_cast<WPARAM>(id), 0) : 0;
    if (!(state & DESK_COMMAND_ENABLED)) {
        Write("refused: command " + std::to_string(id));
        return;
    }
    // Posted so that the command starts from the program's message loop after Idle has returned. A
    // dialog it opens then asks for script lines in its own turn.
    PostMessage(main, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

void ScriptDesktop::Keys(const Line& line)
{
    std::istringstream tokens(line.argument);
    std::string token;
    bool any = false;
    while (tokens >> token) {
        any = true;
        int vk = 0;
        DWORD modifiers = 0;
        bool character = false;
        if (!ParseKey(token, &vk, &modifiers, &character)) Fail(line, "unknown key " + token);
        // Looked up again for each key. Without a focus window the active window gets the key.
        HWND target = GetFocus();
        if (!target) target = GetActiveWindow();
        if (!target || !win::InputAllowed(target)) {
            // A refused key is skipped and the remaining keys of the line are still tried.
            Write("refused: key " + token);
            continue;
        }
        if (character) {
            // A character without a virtual key goes in as a single character message, with no key
            // down or up.
            win::PostKeyMessage(target, (modifiers & MK_ALT) ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(vk), modifiers);
            continue;
        }
        // Windows reports keys pressed with Alt through the WM_SYS messages, and access keys
        // depend on them.
        const bool alt = (modifiers & MK_ALT) != 0;
        win::PostKeyMessage(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(vk), modifiers);
        win::PostKeyMessage(target, alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(vk), modifiers);
    }
    if (!any) Fail(line, "no keys");
}

// ---- Prompts -----------------------------------------------------------------------------

void ScriptDesktop::AnswerDialog(HWND dialog)
{
    // Copied before any action runs, since the action may change or close the dialog.
    const std::string title = win::TextOf(dialog);
    Line line;
    // Unanswered ends the process, so line is filled in below.
    if (!NextLine(&line)) Unanswered(title);
    // A registered action is not an answer; the dialog goes on waiting and asks for another line.
    if (RunRegistered(line)) return;
    if (line.verb == "control") return SetControl(dialog, line);
    if (line.verb == "key") return Keys(line);
    if (line.verb == "dump") {
        Write("dump: " + DeskEscape(title));
        for (const std::string& out : DeskDumpWindow(dialog)) Write(out);
        return;
    }
    if (line.verb == "answer") {
        ClickButton(dialog, line);
        return;
    }
    // Any other verb means the script expected no dialog here, so the run ends instead of sending
    // the line elsewhere.
    Complain(line, "the dialog waits");
    Unanswered(title);
}

void ScriptDesktop::SetControl(HWND dialog, const Line& line)
{
    std::string idText = line.argument.substr(0, line.argument.find(' '));
    // Exactly one space is taken off, so further leading spaces belong to the value. With no value
    // the text is empty, which clears an edit field.
    std::string value = idText.size() < line.argument.size() ? line.argument.substr(idText.size() + 1) : std::string();
    long id = 0;
    if (!ParseNumber(idText, &id)) Fail(line, "control ID VALUE");
    HWND control = FindControl(dialog, static_cast<int>(id));
    if (!control) Fail(line, "the dialog has no control " + idText);
    // A user could not reach such a control, so the line is refused and the dialog stays as it
    // was.
    if (!IsWindowEnabled(control) || !IsWindowVisible(control)) {
        Write("refused: control " + idText);
        return;
    }
    DeskPane pane = Describe(control);
    if (pane.kind == DeskPaneKind::CheckBox || pane.kind == DeskPaneKind::Radio) {
        long check = 0;
        // Besides 0 and 1 the value 2, the indeterminate state, is let through.
        if (!ParseNumber(value, &check) || check < 0 || check > 2) Fail(line, "a check box or radio button takes 0 or 1");
        // The others of the group are cleared before this one is set and the parent told, so that
        // its handler sees exactly one button checked.
        if (pane.kind == DeskPaneKind::Radio && check == 1)
            for (HWND other : RadioGroup(control))
                if (other != control) SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(check), 0);
        NotifyParent(control, BN_CLICKED);
        return;
    }
    // Every other kind of control is treated as a text field: the text is replaced as a whole and
    // the parent gets one EN_CHANGE.
    SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str()));
    NotifyParent(control, EN_CHANGE);
}

namespace {
// The dialog's button with that caption ('&' left out, case ignored); OK and Cancel also find
// IDOK and IDCANCEL. *id is 0 when there is none; *button may be NULL for IDCANCEL (Escape).
HWND FindButton(HWND dialog, const std::string& wanted, int* id)
{
    std::vector<HWND> all;
    Descendants(dialog, all);
    // The visible caption is tried first; the fixed ids below serve dialogs whose buttons are
    // labelled differently or that have none.
    for (HWND h : all)
        if (IsWindowVisible(h) && IsButton(h, Describe(h)) && SameText(DeskCaption(win::TextOf(h)), wanted)) {
            *id = GetDlgCtrlID(h);
            return h;
        }
    *id = 0;
    // The comma sets *id even if no such control exists. The caller then sends the command to the
    // dialog itself, as the Enter key would.
    if (SameText(wanted, "OK")) return *id = IDOK, FindControl(dialog, IDOK);
    if (SameText(wanted, "Cancel")) return *id = IDCANCEL, FindControl(dialog, IDCANCEL);
    return nullptr;
}

// Wraps a button id as the wParam of its click. The mask keeps a negative id out of the high word.
WPARAM ClickedParam(int id) { return (static_cast<WPARAM>(BN_CLICKED) << 16) | (static_cast<WPARAM>(id) & 0xFFFF); }
}  // namespace

bool ScriptDesktop::ClickButton(HWND dialog, const Line& line)
{
    const std::string& wanted = line.argument;
    int id = 0;
    HWND button = FindButton(dialog, wanted, &id);
    // The id decides, not the handle, as a null button with an id is still a valid answer.
    if (!id) Fail(line, "the dialog has no such button");
    if (button && !IsWindowEnabled(button)) {
        Write("refused: answer " + wanted);
        return false;
    }
    // Written before the click, because the handler may destroy the dialog and its title with it.
    Write("dialog: " + DeskEscape(win::TextOf(dialog)) + " -> " + DeskEscape(wanted));
    // The command goes to the button's own parent, which can be a page inside the dialog.
    SendMessage(button ? GetParent(button) : dialog, WM_COMMAND, ClickedParam(id), reinterpret_cast<LPARAM>(button));
    return true;
}

void ScriptDesktop::Poll()
{
    // An armed interrupt clicks a button of the modal dialog while the program is busy in it.
    HWND dialog = m_interruptButton.empty() ? nullptr : win::CurrentModalDialog();
    // The count falls only while a modal dialog is up, because || stops at the first true test.
    // With N = 3 the first two polls return here and the third clicks.
    if (!dialog || --m_interruptPolls > 0) return;
    std::string wanted = m_interruptButton;
    // Disarmed before the click is tried, so an interrupt is used up even when it is refused.
    m_interruptButton.clear();
    int id = 0;
    HWND button = FindButton(dialog, wanted, &id);
    if (!id || (button && !IsWindowEnabled(button))) {
        Write("refused: interrupt " + DeskEscape(wanted));
        return;
    }
    Write("dialog: " + DeskEscape(win::TextOf(dialog)) + " -> " + DeskEscape(wanted) + " (while busy)");
    // Posted, not sent: the busy code sees the click when it next looks at its messages, not in
    // the middle of this poll.
    PostMessage(button ? GetParent(button) : dialog, WM_COMMAND, ClickedParam(id), reinterpret_cast<LPARAM>(button));
}

// Returns the next line with the wanted verb and a non-empty argument, which callers rely on.
// Registered actions on the way are run and passed over; any other line ends the run.
ScriptDesktop::Line ScriptDesktop::PromptAnswer(const std::string& prompt, const char* verb, const char* waiting)
{
    for (;;) {
        Line line;
        if (!NextLine(&line)) Unanswered(prompt);
        if (RunRegistered(line)) continue;
        if (line.verb == verb && !line.argument.empty()) return line;
        Complain(line, waiting);
        Unanswered(prompt);
    }
}

// Returns the id of the button whose caption the script names, ignoring case. A caption the box
// does not have ends the run, as the loop's Unanswered does not return.
int ScriptDesktop::MessageBox(HWND, const std::string& text, const std::string&, UINT type)
{
    ButtonSet set = ButtonsOf(type);
    std::string names;
    for (const auto& [name, id] : set.buttons) names += (names.empty() ? "" : " ") + std::string(name);
    for (;;) {
        Line line = PromptAnswer(text, "answer", "a message box waits");
        for (const auto& [name, id] : set.buttons)
            if (SameText(line.argument, name)) {
                Write("message: " + DeskEscape(text) + " [" + names + "] -> " + name);
                return id;
            }
        Complain(line, "the buttons are " + names);
        Unanswered(text);
    }
}

BOOL ScriptDesktop::FileDialog(OPENFILENAME* ofn, bool save)
{
    std::string title = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? "Save As" : "Open");
    std::string head = "file-dialog: " + DeskEscape(title) + " [" + DeskEscape(WinFilterText(ofn->lpstrFilter)) + "] -> ";
    // A relative name is taken from the folder the dialog shows: the working directory, until a
    // folder's name is given, which opens it.
    std::string folder;
    std::vector<char> cwd(4096);
    if (getcwd(cwd.data(), cwd.size())) folder = cwd.data();
    for (;;) {
        Line line = PromptAnswer(title, "file", "a file dialog waits");
        if (line.argument == "cancel") {
            Write(head + "cancel");
            return FALSE;
        }
        Write(head + DeskEscape(line.argument));
        std::string path = line.argument;
        // The argument is not empty here, so its first character can be read.
        if (path[0] != '/') path = folder + "/" + path;
        // As a real dialog, it hands back the path without "." and ".." steps.
        path = std::filesystem::path(path).lexically_normal().string();
        // Normalizing can leave a slash at the end: "/work/sub/.." becomes "/work/", and then
        // "/work". The root "/" is kept.
        if (path.size() > 1 && path.back() == '/') path.pop_back();
        std::error_code error;
        // Naming a folder opens it and the dialog waits on: from /work, "file sub" and then "file
        // a.txt" choose /work/sub/a.txt. With the error argument a path that does not exist counts
        // as no folder instead of throwing.
        if (std::filesystem::is_directory(path, error)) {
            folder = path;
            continue;
        }
        // When the name cannot be stored in the structure, the caller gets the same result as for
        // a cancel.
        if (!WinSetChosenFile(ofn, path)) return FALSE;
        // As the terminal's dialog, a save asks before it names a file that is there.
        const std::string chosen = ofn->lpstrFile;
        // The question is asked through this desktop's MessageBox, so the script needs an "answer"
        // line here. After "No" the dialog waits for another "file" line.
        if (save && (ofn->Flags & OFN_OVERWRITEPROMPT) && std::filesystem::exists(chosen, error) &&
            MessageBox(ofn->hwndOwner, chosen.substr(chosen.rfind('/') + 1) + " already exists.\nDo you want to replace it?",
                       title, MB_YESNO) != IDYES)
            continue;
        return TRUE;
    }
}

UINT ScriptDesktop::PopupMenu(HMENU menu, HWND, int, int)
{
    const auto* items = win::MenuItems(menu);
    // An unknown menu gives 0, the same as a cancelled one.
    if (!items) return 0;
    std::string shown;
    for (const win::MenuItem& item : *items) {
        if (!shown.empty()) shown += " | ";
        if (item.flags & MF_SEPARATOR) {
            shown += "-";
            continue;
        }
        // The list of items goes into both the prompt and the result line, with captions as a
        // person reads them.
        shown += DeskEscape(DeskCaption(item.text));
        if (item.flags & (MF_GRAYED | MF_DISABLED)) shown += " (greyed)";
        if (item.flags & MF_CHECKED) shown += " (checked)";
    }
    for (;;) {
        Line line = PromptAnswer("popup menu: " + shown, "menu", "a popup menu waits");
        if (line.argument == "cancel") {
            Write("popup-menu: " + shown + " -> cancel");
            return 0;
        }
        long id = 0;
        const win::MenuItem* chosen = nullptr;
        // A number is matched against the command ids, any other text against the captions.
        bool byId = ParseNumber(line.argument, &id);
        for (const win::MenuItem& item : *items) {
            // Separators and items that open a submenu carry no command and cannot be chosen.
            if (item.flags & (MF_SEPARATOR | MF_POPUP)) continue;
            if (byId ? item.id == static_cast<UINT_PTR>(id) : SameText(DeskCaption(item.text), line.argument)) {
                chosen = &item;
                break;
            }
        }
        if (!chosen) Fail(line, "the menu has no such item");
        // A greyed item leaves the menu open, so another "menu" line is awaited; an item that does
        // not exist ended the run above.
        if (chosen->flags & (MF_GRAYED | MF_DISABLED)) {
            Write("refused: menu " + DeskEscape(line.argument));
            continue;
        }
        Write("popup-menu: " + shown + " -> " + DeskEscape(DeskCaption(chosen->text)));
        return static_cast<UINT>(chosen->id);
    }
}

// ---- Windows as a person sees them -------------------------------------------------------

bool ScriptDesktop::Announceable(HWND window) const
{
    // A window without a title is not announced yet; WindowTextChanged does that once it gets one.
    return win::IsTitledWindow(window) && IsWindowVisible(window) && !win::StoredText(window).empty();
}

void ScriptDesktop::WindowShown(HWND window)
{
    // Windows inside it that were shown while it was hidden appear with it.
    std::vector<HWND> windows{window};
    Descendants(window, windows);
    for (HWND h : windows) {
        // Showing a window again writes nothing, since it stays in m_announced until it is
        // destroyed.
        if (m_announced.count(h) || !Announceable(h)) continue;
        m_announced[h] = win::StoredText(h);
        Write("window: " + DeskEscape(m_announced[h]));
    }
}

void ScriptDesktop::WindowTextChanged(HWND window)
{
    auto it = m_announced.find(window);
    if (it == m_announced.end()) {
        // A window that gets its first title while visible appears now; the text of a window
        // changes nothing for the windows inside it, which were shown (or not) on their own.
        if (Announceable(window)) WindowShown(window);
        return;
    }
    std::string title = win::StoredText(window);
    // Setting the same title again is no change. An emptied title is ignored too, and the last one
    // written stays on record.
    if (title == it->second || title.empty()) return;
    it->second = title;
    Write("title: " + DeskEscape(title));
}

// Pairs each "window:" line with one "closed:" line under the last title written. The entry must
// go, as the handle's value could later belong to another window.
void ScriptDesktop::WindowDestroying(HWND window)
{
    auto it = m_announced.find(window);
    if (it == m_announced.end()) return;
    Write("closed: " + DeskEscape(it->second));
    m_announced.erase(it);
}

void ScriptDesktop::Finish(int code)
{
    // The exit line is written once, with the code of the first call.
    if (m_finished) return;
    m_finished = true;
    Write("exit: " + std::to_string(code));
}

// Reads the whole script into memory before the program starts to wait. Without PARVEX_SCRIPT
// there are no lines, so the first wait that finds no dialog asks the program to close.
std::unique_ptr<Desktop> MakeScriptDesktopFromEnvironment()
{
    std::vector<std::string> lines;
    if (const char* script = std::getenv("PARVEX_SCRIPT"); script && *script) {
        std::ifstream in(script);
        if (!in) {
            std::fprintf(stderr, "parvex: cannot read the script \"%s\"\n", script);
            std::fflush(stderr);
            // There is no desktop yet to write a transcript, so the message goes to standard error
            // and the process ends at once.
            _exit(kScriptFailed);
        }
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    if (const char* transcript = std::getenv("PARVEX_TRANSCRIPT"); transcript && *transcript) {
        // An earlier transcript of that name is overwritten.
        auto out = std::make_unique<std::ofstream>(transcript, std::ios::trunc);
        if (!*out) {
            std::fprintf(stderr, "parvex: cannot write the transcript \"%s\"\n", transcript);
            std::fflush(stderr);
            _exit(kScriptFailed);
        }
        return std::make_unique<ScriptDesktop>(std::move(lines), std::move(out));
    }
    // Standard output is borrowed through the constructor that does not own its stream.
    return std::make_unique<ScriptDesktop>(std::move(lines), std::cout);
}
