// The framework under the scripted desktop: scripted commands ask the main frame's update
// handlers first, run through command routing, and a used-up script closes the main window,
// which ends the message loop.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/desk/script.h"
#include "tests/afx/afxtest.h"

using namespace afxtest;

namespace {

class ScriptedTest : public AfxTest {
protected:
    void Install(std::vector<std::string> lines)
    {
        DeskInstall(std::make_unique<ScriptDesktop>(std::move(lines), transcript));
    }
    std::ostringstream transcript;
};

TEST_F(ScriptedTest, CommandsRunWhenEnabledAndTheUsedUpScriptEndsTheLoop)
{
    MakeMainFrame();
    main->m_allowFrameCmd = FALSE;
    Install({"command " + std::to_string(ID_T_FRAME_ONLY), "command " + std::to_string(ID_T_APP_ONLY),
             "command " + std::to_string(ID_FILE_NEW), "command " + std::to_string(ID_T_CHILD_ONLY)});
    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"app only", "initial update 59648", "child only"}));
    EXPECT_NE(transcript.str().find("refused: command " + std::to_string(ID_T_FRAME_ONLY)), std::string::npos)
        << transcript.str();
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(CTestDoc::s_alive, 0);
}

}  // namespace
