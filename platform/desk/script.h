// The scripted desktop: user actions from a script, one per line; a transcript of what a person
// would see. The actions and transcript lines are described in platform/desk/SCRIPT.md.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desk/desktop.h"

class ScriptDesktop : public Desktop {
public:
    // script may be empty (no actions). The transcript stream must outlive the desktop.
    ScriptDesktop(std::vector<std::string> scriptLines, std::ostream& transcript);
    ScriptDesktop(std::vector<std::string> scriptLines, std::unique_ptr<std::ostream> transcript);
    ~ScriptDesktop() override;

    void Idle(bool hasTimer, DWORD due) override;
    void Poll() override;
    int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) override;
    BOOL FileDialog(OPENFILENAME* ofn, bool save) override;
    UINT PopupMenu(HMENU menu, HWND owner, int x, int y) override;
    // Writes "help: NAME LINES": the file's name and its number of lines; the user reads it and
    // closes it at once.
    bool ShowHelp(HWND owner, const std::string& path, const std::string& text) override;
    void WindowDestroying(HWND window) override;
    void WindowShown(HWND window) override;
    void WindowTextChanged(HWND window) override;
    void Finish(int code) override;
    void Note(const std::string& line) override;

private:
    struct Line {
        int number = 0;
        std::string verb;
        std::string argument;
        std::string text;
    };
    bool NextLine(Line* line);
    [[noreturn]] void Unanswered(const std::string& prompt);
    // The next line that answers the prompt (`verb ARGUMENT`), running registered actions on the
    // way; any other line, or none, fails the run.
    Line PromptAnswer(const std::string& prompt, const char* verb, const char* waiting);
    void Complain(const Line& line, const std::string& why);  // a "script: line N: ..." line
    [[noreturn]] void Fail(const Line& line, const std::string& why);
    void Run(const Line& line);
    bool RunRegistered(const Line& line);
    void AnswerDialog(HWND dialog);
    void SetControl(HWND dialog, const Line& line);
    bool ClickButton(HWND dialog, const Line& line);
    void Command(const Line& line);
    void Keys(const Line& line);
    HWND FindComparisonWindow(const Line& line, std::string* rest);
    void UsedUp();
    bool Announceable(HWND window) const;
    void Write(const std::string& line);

    std::vector<std::string> m_lines;
    size_t m_next = 0;
    std::unique_ptr<std::ostream> m_ownedOut;
    std::ostream* m_out;
    std::map<HWND, std::string> m_announced;
    int m_closeStage = 0;
    std::string m_interruptButton;  // armed by `interrupt`
    long m_interruptPolls = 0;
    bool m_finished = false;
};

// The desktop the environment asks for: PARVEX_SCRIPT (unset: no actions) and PARVEX_TRANSCRIPT
// (unset: standard output). A file that cannot be read or written ends the run with a message.
std::unique_ptr<Desktop> MakeScriptDesktopFromEnvironment();
