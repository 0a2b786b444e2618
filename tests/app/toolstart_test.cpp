// The automated start with the substitute tool: the tool calls the server object, the reference
// instance is connected (again, when the caller's own instance comes back), and the end of the run
// quits the reference instance but never the caller's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/automation.h"
#include "app/vdmapp.h"
#include "core/vdmsession.h"
#include "platform/tool/vemotool.h"
#include "res/resource.h"
#include "tests/common/param_name.h"
#include "vemo/vemo_model.h"

namespace {

// TRUE while the instance still answers; a quit instance answers no more.
BOOL Answers(LPDISPATCH app)
{
    IVemoApplication driver;
    driver.AttachDispatch(app, FALSE);
    try {
        IVemoModel model(driver.GetActiveModel());
        return TRUE;
    } catch (COleException* e) {
        e->Delete();
        return FALSE;
    }
}

class ToolStartTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        RegisterParvexResources();
        VemoToolRegisterServer();
        VemoToolResetHooks();
        ASSERT_TRUE(VdmAutomationServer::Factory().Register());
        char name[] = "/tmp/parvex_toolstart_XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
        std::ofstream(path) << "(object Model\n    uid \"5E0000000000A001\"\n)\n";
        if (GetParam()) setenv("VEMO_HAND_BACK", "1", 1);
        else unsetenv("VEMO_HAND_BACK");
    }
    void TearDown() override
    {
        unsetenv("VEMO_HAND_BACK");
        theApp.DisconnectToolWhileEnding();
        VdmTheSession().m_basePath.Empty();
        VdmTheSession().m_baseName.Empty();
        VemoToolQuitRunning();
        VemoToolResetHooks();
        std::remove(path.c_str());
    }
    std::string path;
};

TEST_P(ToolStartTest, TheCallersInstanceBecomesTheBaseAndOnlyTheReferenceIsQuit)
{
    long liveBefore = VemoToolLiveObjects();
    long callsBefore = VemoToolCallCount();
    ASSERT_EQ(VemoToolAutomatedStart(path.c_str()), S_OK);
    // The base model and its name, the reference's model, and once more for a handed-back caller.
    EXPECT_EQ(VemoToolCallCount() - callsBefore, GetParam() ? 4 : 3);
    ASSERT_NE(VdmTheSession().m_baseTool, nullptr);
    ASSERT_NE(VdmTheSession().m_referenceTool, nullptr);
    EXPECT_FALSE(theApp.m_ownsBaseTool);
    EXPECT_EQ(VdmTheSession().m_basePath, CString(path.c_str()));

    LPDISPATCH caller = VdmTheSession().m_baseTool->m_lpDispatch;
    LPDISPATCH reference = VdmTheSession().m_referenceTool->m_lpDispatch;
    ASSERT_NE(reference, nullptr);
    EXPECT_NE(reference, caller) << "the caller's own instance was handed back and connected again";
    caller->AddRef();
    reference->AddRef();

    theApp.DisconnectTool();
    EXPECT_TRUE(Answers(caller)) << "the caller's instance keeps running";
    EXPECT_FALSE(Answers(reference)) << "the reference instance was quit";
    caller->Release();
    reference->Release();
    VemoToolQuitRunning();
    EXPECT_EQ(VemoToolLiveObjects(), liveBefore) << "every object of the tool was released";
}

INSTANTIATE_TEST_SUITE_P(HandBack, ToolStartTest, ::testing::Bool(), PrintedParamName());

}  // namespace
