// The application object: the process entry, the message loop and its exit code, the command
// line as ParseCommandLine hands it over, idle-time updates and the help commands.
#include <gtest/gtest.h>

#include "tests/afx/afxtest.h"

using namespace afxtest;

namespace {

// Runs an application object from start-up to exit and checks its exit code, the order of its
// steps and what becomes of the main window. CStartApp chooses its way through InitInstance by a
// field set before AfxWinMain is called, and hands the command line to a recorder that writes
// arguments down instead of acting on them. The help test skips the loop and calls the object
// directly.
class CRecordingInfo : public CCommandLineInfo {
public:
    void ParseParam(LPCTSTR p, BOOL bFlag, BOOL bLast) override
    {
        calls.push_back(std::string(bFlag ? "-" : "") + p + (bLast ? " (last)" : ""));
    }
    std::vector<std::string> calls;
};

// An application whose start-up is chosen by the test.
class CStartApp : public CWinApp {
public:
    CStartApp() : CWinApp("Start") {}
    // Has to be set before AfxWinMain, since InitInstance reads it.
    enum class Start { Fail, FailWithWindow, QuitWith3, RunUntilClosed } start = Start::Fail;
    std::vector<std::string> steps;
    BOOL InitInstance() override
    {
        steps.push_back("init");
        CRecordingInfo info;
        ParseCommandLine(info);
        parsed = info.calls;
        if (start == Start::Fail) return FALSE;
        auto* frame = new CFrameWnd;
        frame->Create(NULL, "Start");
        m_pMainWnd = frame;
        if (start == Start::FailWithWindow) return FALSE;
        // The quit message is posted before the loop begins, so the loop ends with code 3 while
        // the window is still open.
        if (start == Start::QuitWith3) PostQuitMessage(3);
        return TRUE;
    }
    int ExitInstance() override
    {
        // Records whether the main window was still there when the run ended.
        steps.push_back(m_pMainWnd ? "exit with window" : "exit");
        return CWinApp::ExitInstance();
    }
    std::vector<std::string> parsed;
};

class WinAppTest : public WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        AfxResetWindowMapsForTests();
    }
    void TearDown() override
    {
        // A run that quits by code leaves its window open. The break prevents an endless loop when
        // a window cannot be destroyed.
        while (HWND top = GetTopWindow(NULL))
            if (!DestroyWindow(top)) break;
        AfxResetWindowMapsForTests();
        WinTest::TearDown();
    }
};

TEST_F(WinAppTest, EntryRunsTheLoopAndReturnsTheQuitCode)
{
    CStartApp app;
    app.start = CStartApp::Start::QuitWith3;
    const char* argv[] = {"/usr/local/bin/parvex", "-Automation", "base.mdl"};
    EXPECT_EQ(AfxWinMain(3, const_cast<char**>(argv)), 3);
    EXPECT_EQ(app.steps, (std::vector<std::string>{"init", "exit with window"}));
    EXPECT_EQ(app.parsed, (std::vector<std::string>{"-Automation", "base.mdl (last)"}));
    // The name is the last part of argv[0], the help file is the whole path with .hlp added, and
    // the command line leaves the program out.
    EXPECT_STREQ(app.m_pszExeName, "parvex");
    EXPECT_STREQ(app.m_pszHelpFilePath, "/usr/local/bin/parvex.hlp");
    EXPECT_STREQ(app.m_lpCmdLine, "-Automation base.mdl");
}

TEST_F(WinAppTest, AFailedStartDestroysTheMainWindowAndEndsWithCodeZero)
{
    for (auto start : {CStartApp::Start::Fail, CStartApp::Start::FailWithWindow}) {
        CStartApp app;
        app.start = start;
        const char* argv[] = {"parvex"};
        EXPECT_EQ(AfxWinMain(1, const_cast<char**>(argv)), 0);
        // The main window is gone before the end of the run.
        EXPECT_EQ(app.steps, (std::vector<std::string>{"init", "exit"}));
        EXPECT_EQ(GetTopWindow(NULL), nullptr);
        // The program's own name is not passed on as a parameter.
        EXPECT_TRUE(app.parsed.empty());
    }
}

TEST_F(WinAppTest, ClosingTheMainWindowEndsTheLoopWithCodeZero)
{
    CStartApp app;
    app.start = CStartApp::Start::RunUntilClosed;
    // The user closes the main window when the program first waits.
    desk->actions.push_back([&] { PostMessage(app.m_pMainWnd->m_hWnd, WM_CLOSE, 0, 0); });
    const char* argv[] = {"parvex"};
    EXPECT_EQ(AfxWinMain(1, const_cast<char**>(argv)), 0);
    EXPECT_EQ(app.steps, (std::vector<std::string>{"init", "exit"}));
    // The close request is posted during the first wait, and the loop ends without waiting again.
    EXPECT_EQ(desk->idleCalls, 1);
}

TEST_F(WinAppTest, HelpNamesTheHelpFileWhenNoViewerCanShowIt)
{
    CStartApp app;
    const char* argv[] = {"parvex"};
    app.SetCommandLine(1, argv);
    // The field owns a heap string, so the old one is freed and strdup supplies its replacement.
    free(const_cast<char*>(app.m_pszHelpFilePath));
    app.m_pszHelpFilePath = strdup("/nonexistent/help/parvex.hlp");
    app.OnHelpFinder();
    ASSERT_EQ(desk->log.size(), 1u);
    EXPECT_EQ(desk->log[0], "message The help file /nonexistent/help/parvex.hlp does not exist.");
}

}  // namespace
