/*
 * Runs a scripted desktop against real window calls and checks both what the program did and what
 * the transcript says. A test installs its script, creates windows whose procedures log into
 * shared globals, and then pumps messages or enters a modal loop; the desktop hands out script
 * lines when the program waits. Runs that must fail end the process with status 70, so they are
 * made in a death test's child process and leave their transcript in a file or on the error
 * stream. The order of steps matters: windows shown before Script is called are missing from the
 * transcript.
 */
#include <unistd.h>

#include <cstring>

#include "tests/desk/deskfixture.h"

namespace {

std::vector<std::string> g_events;

// A dialog that ends its loop with the id of the button clicked and logs notifications.
LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        // The low word is the control id and the high word the notification code, so a changed
        // edit control 30 is logged as "command 30 768".
        WORD id = wParam & 0xFFFF, code = static_cast<WORD>(wParam >> 16);
        g_events.push_back("command " + std::to_string(id) + " " + std::to_string(code));
        if (id == IDOK || id == IDCANCEL) EndModalLoop(hwnd, id);
    }
    if (message == WM_TIMER) {
        KillTimer(hwnd, wParam);
        g_events.push_back("timer");
        EndModalLoop(hwnd, 1);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND MakeDialog(const char* title, HWND owner)
{
    HWND dialog = CreateWindowEx(0, DESK_DIALOG_CLASS, title, WS_POPUP, 0, 0, 40, 10, owner, nullptr, nullptr, nullptr);
    // The procedure is replaced after creation, so creation messages go to the class's default
    // procedure. ProgressProc is put in the same way later.
    SetWindowLongPtr(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DialogProc));
    return dialog;
}

// The main window: commands 100 and 102 are enabled, 101 is not; WM_CLOSE ends the program unless
// refuseClose is set.
bool g_refuseClose = false;
LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESK_QUERYCOMMAND:
        return wParam == 101 ? 0 : DESK_COMMAND_ENABLED;
    case WM_COMMAND:
        g_events.push_back("main command " + std::to_string(wParam & 0xFFFF));
        return 0;
    case WM_CLOSE:
        g_events.push_back("main close");
        // Returning without destroying the window keeps the message loop alive, which is what the
        // stuck case needs.
        if (g_refuseClose) return 0;
        DestroyWindow(hwnd);
        PostQuitMessage(0);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        g_events.push_back(std::to_string(message) + " " + std::to_string(wParam) + " " +
                           std::to_string(GetKeyState(VK_CONTROL) < 0 ? 1 : 0));
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class ScriptTest : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        // Globals outlive a test; leftovers would show up in the next one's event list.
        g_events.clear();
        g_refuseClose = false;
    }
    HWND MakeMain()
    {
        HWND main = CreateWindowHandle("Parvex", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, MainProc);
        DeskSetMainWindow(main);
        return main;
    }
    void Pump()
    {
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
};

TEST(DeskEscape, WritesBackslashNewlineAndTabAsEscapes)
{
    // In the second case three characters, a, backslash, b, become four; escaping the backslash
    // too keeps a real newline apart from a backslash followed by n.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"plain", "plain"}, {"a\\b", "a\\\\b"}, {"one\ntwo", "one\\ntwo"}, {"c1\tc2", "c1\\tc2"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(DeskEscape(c.in), c.out);
}

TEST_F(ScriptTest, MessageBoxTakesTheNextAnswerAndShowsTextButtonsAndAnswer)
{
    // The comment and the blank line are skipped, and "no" matches the button No whatever its
    // letter case; the transcript shows the button's own label.
    Script({"# a comment", "", "answer no", "answer OK"});
    EXPECT_EQ(MessageBox(nullptr, "Save\tchanges\nto a.mdl?", "Parvex", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Done", "Parvex", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"message: Save\\tchanges\\nto a.mdl? [Yes No Cancel] -> No",
                                                      "message: Done [OK] -> OK"}));
}

TEST_F(ScriptTest, RegisteredActionRunsWhileAPromptWaits)
{
    std::string seen;
    // The text after the action's name is passed as its argument. The action does not answer the
    // prompt, which goes on to take the next line.
    DeskRegisterAction("tool-call", [&](const std::string& argument) { seen = argument; });
    Script({"tool-call /tmp/a.mdl", "answer Yes"});
    EXPECT_EQ(MessageBox(nullptr, "Go?", "", MB_YESNO), IDYES);
    EXPECT_EQ(seen, "/tmp/a.mdl");
}

// Each prompt without its answer ends the run with status 70 and the prompt's text.
TEST_F(ScriptTest, PromptWithoutAnswerEndsTheRunWithStatus70)
{
    // The cases are of three sorts: no line at all; a line that cannot serve the prompt, such as a
    // command, a button that is not there, or a message box answer given to a file dialog; and a
    // control line that is carried out but leaves the dialog waiting.
    struct Case {
        std::vector<std::string> script;
        int prompt;  // 0 message box, 1 file dialog, 2 popup menu, 3 modal dialog
        const char* last;
    } cases[] = {
        {{}, 0, "unanswered: Really?"},
        {{"command 100"}, 0, "unanswered: Really?"},
        {{"answer Maybe"}, 0, "unanswered: Really?"},
        {{"answer OK"}, 1, "unanswered: Give base model"},
        {{}, 2, "unanswered: popup menu: Merge | -"},
        {{"command 100"}, 3, "script: line 1: command 100: the dialog waits\nunanswered: Merge Options"},
        {{"control 10 1"}, 3, "unanswered: Merge Options"},
    };
    // mkstemp turns the X's into a unique name and creates the file; only the name is needed, so
    // the descriptor is closed at once.
    char pattern[] = "/tmp/parvex-transcript-XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    // EXPECT_EXIT runs its block in a child process, whose memory the test cannot see, so the
    // transcript goes through the file, emptied for each case by trunc. Getting past the prompt
    // reaches std::exit(0) and fails the test, since status 70 is expected.
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                auto file = std::make_unique<std::ofstream>(pattern, std::ios::trunc);
                DeskInstall(std::make_unique<ScriptDesktop>(c.script, std::move(file)));
                if (c.prompt == 0) MessageBox(nullptr, "Really?", "Parvex", MB_OKCANCEL);
                if (c.prompt == 1) {
                    char path[256] = "";
                    OPENFILENAME ofn{};
                    ofn.lpstrFile = path;
                    ofn.nMaxFile = sizeof path;
                    ofn.lpstrTitle = "Give base model";
                    GetOpenFileName(&ofn);
                }
                if (c.prompt == 3) {
                    HWND dialog = MakeDialog("Merge Options", nullptr);
                    Controls::Make(dialog, 10, DeskPaneKind::CheckBox, "Changed");
                    ShowWindow(dialog, SW_SHOW);
                    RunModalLoop(dialog, nullptr);
                }
                if (c.prompt == 2) {
                    HMENU menu = CreatePopupMenu();
                    AppendMenu(menu, 0, 5, "&Merge");
                    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
                    TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr);
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(70), "");
        std::string text = ReadFile(pattern);
        EXPECT_NE(text.find(std::string(c.last) + "\nexit: 70\n"), std::string::npos) << text;
    }
    unlink(pattern);
}

TEST_F(ScriptTest, DialogTakesControlLinesThenItsAnswer)
{
    Script({"control 10 1", "control 21 1", "control 30 new name", "control 40 1", "dump", "answer Apply"});
    HWND main = MakeMain();
    HWND dialog = MakeDialog("Merge Options", main);
    HWND changed = Controls::Make(dialog, 10, DeskPaneKind::CheckBox, "&Changed");
    // WS_GROUP starts a radio group: Deep and Shallow form one, and the flag on "Other group"
    // begins the next. Both groups start with a choice made, so "control 21 1" has to clear Deep
    // and leave the other.
    HWND deep = Controls::Make(dialog, 20, DeskPaneKind::Radio, "Deep", WS_GROUP);
    HWND shallow = Controls::Make(dialog, 21, DeskPaneKind::Radio, "Shallow");
    HWND other = Controls::Make(dialog, 22, DeskPaneKind::Radio, "Other group", WS_GROUP);
    HWND name = Controls::Make(dialog, 30, DeskPaneKind::Edit, "old");
    HWND locked = Controls::Make(dialog, 40, DeskPaneKind::CheckBox, "Locked", WS_DISABLED);
    Controls::Make(dialog, IDOK, DeskPaneKind::Button, "&Apply");
    Controls::Make(dialog, IDCANCEL, DeskPaneKind::Button, "Cancel");
    SendMessage(deep, BM_SETCHECK, 1, 0);
    SendMessage(other, BM_SETCHECK, 1, 0);
    ShowWindow(dialog, SW_SHOW);
    // "answer Apply" is matched to the button "&Apply" without its ampersand; the loop's result is
    // that button's id, IDOK.
    EXPECT_EQ(RunModalLoop(dialog, main), IDOK);
    EXPECT_EQ(SendMessage(changed, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(deep, BM_GETCHECK, 0, 0), 0) << "the radio group has one choice";
    EXPECT_EQ(SendMessage(shallow, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), 1) << "another group is left alone";
    EXPECT_EQ(win::StoredText(name), "new name");
    EXPECT_EQ(SendMessage(locked, BM_GETCHECK, 0, 0), 0);
    // Control 40 is disabled, so its line is refused and no command is sent; the two initial
    // BM_SETCHECK calls do not notify either.
    EXPECT_EQ(g_events, (std::vector<std::string>{"command 10 0", "command 21 0", "command 30 768", "command 1 0"}));
    DestroyWindow(dialog);
    // The dump stands before the answer in the script, so it shows the values already changed by
    // the control lines, with a dash where a kind has no check state.
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"window: Parvex", "window: Merge Options", "refused: control 40",
                                                      "dump: Merge Options", "control: 10 check 1 Changed",
                                                      "control: 20 radio 0 Deep", "control: 21 radio 1 Shallow",
                                                      "control: 22 radio 1 Other group", "control: 30 edit - new name",
                                                      "control: 40 check 0,disabled Locked", "control: 1 button - Apply",
                                                      "control: 2 button - Cancel", "dialog: Merge Options -> Apply",
                                                      "closed: Merge Options"}));
}

TEST_F(ScriptTest, TimersOfAModalDialogRunBeforeTheScriptIsAsked)
{
    HWND main = MakeMain();
    HWND dialog = MakeDialog("Reading base model", main);
    // With an empty script, a dialog that asked for an answer first would end the run with status
    // 70; the due timer has to be served before.
    SetTimer(dialog, 1, 100, nullptr);
    Script({});
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(RunModalLoop(dialog, main), 1) << "the progress starts from its timer; no answer is needed";
    EXPECT_EQ(g_events, (std::vector<std::string>{"timer"}));
}

TEST_F(ScriptTest, CommandsAreRefusedWhenDisabledAndTheUsedUpScriptClosesTheMainWindow)
{
    // 0x66 is 102, so ids may be written in hex. MainProc reports 101 as disabled, hence it is
    // refused and never arrives as WM_COMMAND. After the last line the main window gets WM_CLOSE,
    // which lets Pump return.
    Script({"command 101", "command 100", "command 0x66"});
    MakeMain();
    Pump();
    EXPECT_EQ(g_events, (std::vector<std::string>{"main command 100", "main command 102", "main close"}));
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"window: Parvex", "refused: command 101", "closed: Parvex"}));
}

TEST_F(ScriptTest, ProgramThatDoesNotCloseStillEnds)
{
    char pattern[] = "/tmp/parvex-transcript-XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    // With no script lines the close request comes first and MainProc ignores it. The run must
    // then end by itself with a "stuck: " line and status 70 rather than wait for ever.
    EXPECT_EXIT(
        {
            DeskInstall(std::make_unique<ScriptDesktop>(std::vector<std::string>{},
                                                        std::make_unique<std::ofstream>(pattern)));
            g_refuseClose = true;
            MakeMain();
            Pump();
            std::exit(0);
        },
        ::testing::ExitedWithCode(70), "");
    std::string text = ReadFile(pattern);
    EXPECT_NE(text.find("stuck: "), std::string::npos) << text;
    EXPECT_NE(text.find("\nexit: 70\n"), std::string::npos) << text;
    unlink(pattern);
}

TEST_F(ScriptTest, KeysGoToTheFocusWithTheirModifiers)
{
    HWND main = MakeMain();
    SetFocus(main);
    // A letter gives key down and key up with the capital's code, so m and M are both 77. The lone
    // + has no key to join and comes as a character message, and Alt turns its pair into system
    // key messages.
    Script({"key Ctrl+M Ctrl+Shift+m F5 + Alt+F", "quit"});
    MSG msg;
    std::vector<std::string> keys;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)
            keys.push_back(std::to_string(msg.message) + " " + std::to_string(msg.wParam) + " " +
                           std::to_string(msg.lPrivate));
        DispatchMessage(&msg);
    }
    const std::string ctrl = std::to_string(MK_CONTROL), ctrlShift = std::to_string(MK_CONTROL | MK_SHIFT),
                      alt = std::to_string(MK_ALT);
    EXPECT_EQ(keys, (std::vector<std::string>{"256 77 " + ctrl, "257 77 " + ctrl, "256 77 " + ctrlShift,
                                              "257 77 " + ctrlShift, "256 116 0", "257 116 0", "258 43 0",
                                              "260 70 " + alt, "261 70 " + alt}));
    EXPECT_EQ(g_events.back(), "main close");
}

TEST_F(ScriptTest, FileDialogGivesTheFullPathAndShowsTitleFilterAndAnswer)
{
    Script({"file models/base.mdl", "file cancel"});
    char path[512] = "";
    char title[64] = "";
    OPENFILENAME ofn{};
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    ofn.lpstrTitle = "Give base model";
    // Label and pattern alternate, each closed by a null, and an empty string ends the list; the
    // transcript joins them with bars.
    ofn.lpstrFilter = "Models (*.mdl)\0*.mdl\0Units (*.cat)\0*.cat\0\0";
    ASSERT_TRUE(GetOpenFileName(&ofn));
    char cwd[512];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The relative path is completed from the working directory, while the transcript keeps it as
    // the script gave it.
    EXPECT_EQ(std::string(path), std::string(cwd) + "/models/base.mdl");
    EXPECT_STREQ(title, "base.mdl");
    EXPECT_STREQ(path + ofn.nFileOffset, "base.mdl");
    EXPECT_STREQ(path + ofn.nFileExtension, "mdl");
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(Transcript(),
              (std::vector<std::string>{"file-dialog: Give base model [Models (*.mdl)|*.mdl|Units (*.cat)|*.cat] -> models/base.mdl",
                                        "file-dialog: Give base model [Models (*.mdl)|*.mdl|Units (*.cat)|*.cat] -> cancel"}));
}

TEST(ChosenFile, DefaultExtensionAndBufferTooSmall)
{
    // Sixteen bytes hold "/m/new.mdl", ten characters and the null, but not the 26 characters of
    // the second path. The failing call has to leave the earlier result in place.
    char path[16] = "";
    OPENFILENAME ofn{};
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrDefExt = "mdl";
    ASSERT_TRUE(WinSetChosenFile(&ofn, "/m/new"));
    EXPECT_STREQ(path, "/m/new.mdl");
    EXPECT_FALSE(WinSetChosenFile(&ofn, "/a/very/long/path/name.mdl"));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    EXPECT_STREQ(path, "/m/new.mdl") << "untouched";
}

TEST_F(ScriptTest, PopupMenuShowsGreyingAndRefusesAGreyedChoice)
{
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, 0, 5, "&Merge");
    AppendMenu(menu, MF_GRAYED, 6, "Show &Identical");
    AppendMenu(menu, MF_CHECKED, 7, "Re&fresh\tF5");
    // Choices match without the ampersand, the letter case or the part after the tab, so "refresh"
    // finds the item with id 7. The greyed choice is refused and the same menu takes the next
    // line; the first call thus uses two lines and leaves the third for the second call.
    Script({"menu Show Identical", "menu refresh", "menu cancel"});
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 7);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);
    const std::string shown = "Merge | Show Identical (greyed) | Refresh (checked)";
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"refused: menu Show Identical", "popup-menu: " + shown + " -> Refresh",
                                                      "popup-menu: " + shown + " -> cancel"}));
}

}  // namespace

namespace {

std::vector<std::string> g_selected;

// A tree pane: root "Logical View" with "Pkg" below it; selection by path is logged.
LRESULT TreeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESK_DESCRIBE) {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        pane->kind = DeskPaneKind::Tree;
        pane->tree = {{0, 3, 0, "Logical View"}, {1, 5, 2, "Pkg\tA"}};
        return TRUE;
    }
    if (message == WM_DESK_SELECT || message == WM_DESK_CONTEXTMENU) {
        const auto& path = *reinterpret_cast<const std::vector<std::string>*>(lParam);
        std::string joined = message == WM_DESK_SELECT ? "select " : "context ";
        for (const std::string& p : path) joined += "[" + p + "]";
        // Shows that the desktop moves the focus to the tree before it sends the request.
        if (GetFocus() == hwnd) joined += " focused";
        g_selected.push_back(joined);
        // Zero tells the desktop that there is no such item: "Nowhere > x" fails on its first
        // step.
        return path.size() <= 2 && path[0] == "Logical View";
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESK_DESCRIBE) {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        pane->kind = DeskPaneKind::List;
        pane->columns = {"Property", "Base"};
        pane->rows = {{1, {"Name", "A"}}, {2, {"Doc", "x\\y"}}};
        return TRUE;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ComparisonTest : public ScriptTest {
protected:
    void Build()
    {
        HWND main = MakeMain();
        client = CreateWindowEx(0, DESK_MDICLIENT_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, main, nullptr,
                                nullptr, nullptr);
        // The first word of each title is the role that script lines use to name the window.
        for (const char* title : {"Base - a.mdl", "Difference - a.mdl --- b.mdl"}) {
            HWND child = CreateWindowHandle(title, WS_CHILD | WS_VISIBLE, client, nullptr);
            HWND tree = CreateWindowHandle("", WS_CHILD | WS_VISIBLE, child, TreeProc);
            CreateWindowHandle("", WS_CHILD | WS_VISIBLE, child, ListProc);
            HWND text = Controls::Make(child, 3, DeskPaneKind::Text, "one\ntwo");
            (void)text;
            trees.push_back(tree);
            children.push_back(child);
        }
    }
    HWND client = nullptr;
    std::vector<HWND> trees, children;
};

TEST_F(ComparisonTest, SelectDumpAndCloseFindTheWindowByItsRole)
{
    g_selected.clear();
    Script({"select Difference Logical View > Pkg", "context Base Logical View", "dump Base", "close Base"});
    Build();
    Pump();
    EXPECT_EQ(g_selected, (std::vector<std::string>{"select [Logical View][Pkg] focused", "context [Logical View] focused"}));
    EXPECT_EQ(GetFocus(), nullptr) << "the main window closed at the end";
    // A tab inside an item's text is written as an escape, while the one between the cells of a
    // row is a real tab, so the two stay distinguishable. Closing the main window closes the
    // Difference window before Parvex itself is reported.
    EXPECT_EQ(Transcript(), (std::vector<std::string>{
                                "window: Parvex", "window: Base - a.mdl", "window: Difference - a.mdl --- b.mdl",
                                "dump: Base - a.mdl", "tree: 0 3 0 Logical View", "tree: 1 5 2 Pkg\\tA",
                                "row: 1 Name\tA", "row: 2 Doc\tx\\\\y", "text: - one\\ntwo", "closed: Base - a.mdl",
                                "closed: Difference - a.mdl --- b.mdl", "closed: Parvex"}));
}

TEST_F(ComparisonTest, MissingItemOrWindowFailsTheRun)
{
    // The windows are built once, and each death test below starts with them in place in its own
    // process.
    Build();
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"select Base Nowhere > x", "script: line 1: select Base Nowhere > x: no such item"},
        {"dump Reference", "no Reference window is open"},
        {"select Base", "no item path"},
        {"close Parvex", "the window is Base, Reference or Difference"},
    };
    // The desktop writes to std::cerr because EXPECT_EXIT matches its last argument against the
    // child's error output.
    for (const Case& c : cases)
        EXPECT_EXIT(
            {
                DeskInstall(std::make_unique<ScriptDesktop>(std::vector<std::string>{c.line}, std::cerr));
                MSG msg;
                GetMessage(&msg, nullptr, 0, 0);
                std::exit(0);
            },
            ::testing::ExitedWithCode(70), c.message);
}

}  // namespace

namespace {

int g_visited = 0;
bool g_cancelled = false;

// A progress dialog: its work starts from its timer and pumps one message per item; Cancel
// stops it.
LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        KillTimer(hwnd, wParam);
        // Each round counts first and then pumps, so a click can arrive between two items;
        // DispatchMessage enters ProgressProc again, which sets g_cancelled, and the loop
        // condition sees it. A cancel in the third round thus leaves g_visited at 3.
        for (int i = 0; i < 10 && !g_cancelled; ++i) {
            ++g_visited;
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
        }
        // After a cancel the modal loop has already been ended with 2, so it must not be ended
        // again with 1.
        if (!g_cancelled) EndModalLoop(hwnd, 1);
        return 0;
    }
    if (message == WM_COMMAND && (wParam & 0xFFFF) == IDCANCEL) {
        g_cancelled = true;
        EndModalLoop(hwnd, 2);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(ScriptTest, InterruptClicksAButtonWhileTheProgramIsBusy)
{
    // The number is the busy round in which the click comes, 1 if left out. A button that is not
    // in the dialog is refused and all ten items run, with result 1.
    struct Case {
        const char* line;
        int visited;
        INT_PTR result;
        const char* transcript;  // the last line, "" for none
    } cases[] = {
        {"interrupt Cancel 3", 3, 2, "dialog: Comparing -> Cancel (while busy)"},
        {"interrupt Cancel", 1, 2, "dialog: Comparing -> Cancel (while busy)"},
        {"interrupt Stop", 10, 1, "refused: interrupt Stop"},
        {"# none", 10, 1, "window: Comparing"},
    };
    for (const Case& c : cases) {
        g_visited = 0;
        g_cancelled = false;
        Script({c.line});
        HWND main = DeskGetMainWindow() ? DeskGetMainWindow() : MakeMain();
        MSG msg;
        if (c.line[0] != '#') {
            // The action is taken when the program first waits, before the dialog exists (the
            // used-up script then asks the main window to close: that message is dropped).
            ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
            EXPECT_EQ(msg.message, WM_CLOSE);
        }
        HWND dialog = MakeDialog("Comparing", main);
        SetWindowLongPtr(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProgressProc));
        Controls::Make(dialog, IDCANCEL, DeskPaneKind::Button, "Cancel");
        SetTimer(dialog, 1, 100, nullptr);
        ShowWindow(dialog, SW_SHOW);
        EXPECT_EQ(RunModalLoop(dialog, main), c.result) << c.line;
        EXPECT_EQ(g_visited, c.visited) << c.line;
        // Read before DestroyWindow, which would add a "closed:" line at the end.
        EXPECT_EQ(Transcript().back(), c.transcript) << c.line;
        DestroyWindow(dialog);
    }
}

}  // namespace

namespace {

TEST_F(ScriptTest, FilteredWaitWithATimerOfAnotherWindowStillTakesTheScript)
{
    HWND main = MakeMain();
    HWND other = CreateWindowHandle("other", WS_OVERLAPPED, nullptr, nullptr);
    // The script is asked when the program would have to wait; a due timer that the filter rejects
    // must not count as work, or the script's turn would never come.
    SetTimer(other, 1, 100, nullptr);
    Script({"command 100"});
    MSG msg;
    // Waiting for the main window's messages only: the other window's timer falls due but is
    // not taken; the script's command must still come.
    ASSERT_TRUE(GetMessage(&msg, main, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(msg.wParam, 100u);
}

}  // namespace

namespace {

TEST_F(ScriptTest, WindowsShownInsideAHiddenFrameAppearWithItAndTitleChangesAreShown)
{
    Script({});
    // Without WS_VISIBLE the frame starts hidden, and the child inside it cannot be seen either
    // despite its own flag, so nothing is written until ShowWindow, which then reports the frame
    // first.
    HWND main = CreateWindowHandle("Parvex", WS_OVERLAPPEDWINDOW, nullptr, MainProc);
    HWND client = CreateWindowEx(0, DESK_MDICLIENT_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, main, nullptr,
                                 nullptr, nullptr);
    HWND child = CreateWindowHandle("Base - a.mdl", WS_CHILD | WS_VISIBLE, client, nullptr);
    CreateWindowHandle("a pane", WS_CHILD | WS_VISIBLE, child, nullptr);  // not a window a person names
    EXPECT_TRUE(Transcript().empty());
    ShowWindow(main, SW_SHOW);
    SetWindowText(child, "Base - b.mdl");
    // Setting the same title again adds no line, so the transcript has one "title:" entry.
    SetWindowText(child, "Base - b.mdl");
    DestroyWindow(child);
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"window: Parvex", "window: Base - a.mdl", "title: Base - b.mdl",
                                                      "closed: Base - b.mdl"}));
}

}  // namespace
