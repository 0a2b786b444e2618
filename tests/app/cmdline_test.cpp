// The command line as Parvex reads it: file names and switches, in every place and case that
// does not end the run. The usage errors end the process and are shown end to end.
#include <gtest/gtest.h>

#include <vector>

#include "app/cmdline.h"

namespace {

struct Case {
    std::vector<const char*> args;
    BOOL automated;
    BOOL regServer;
    BOOL unregServer;
    int files;
    const char* base;
    const char* reference;
};

const Case kCases[] = {
    {{}, FALSE, FALSE, FALSE, 0, "", ""},
    {{"a.mdl"}, FALSE, FALSE, FALSE, 1, "a.mdl", ""},
    {{"a.mdl", "b.mdl"}, FALSE, FALSE, FALSE, 2, "a.mdl", "b.mdl"},
    {{"/abs/a.mdl", "/abs/b.mdl"}, FALSE, FALSE, FALSE, 2, "/abs/a.mdl", "/abs/b.mdl"},
    {{"-Automation"}, TRUE, FALSE, FALSE, 0, "", ""},
    {{"-Embedding"}, TRUE, FALSE, FALSE, 0, "", ""},
    // Only the exact spelling starts an automated run; other switches are ignored.
    {{"-automation"}, FALSE, FALSE, FALSE, 0, "", ""},
    {{"-AUTOMATION", "a.mdl"}, FALSE, FALSE, FALSE, 1, "a.mdl", ""},
    {{"-desktop", "a.mdl", "b.mdl"}, FALSE, FALSE, FALSE, 2, "a.mdl", "b.mdl"},
    // The registration switches in any case.
    {{"-regserver"}, FALSE, TRUE, FALSE, 0, "", ""},
    {{"-RegServer"}, FALSE, TRUE, FALSE, 0, "", ""},
    {{"-REGSERVER"}, FALSE, TRUE, FALSE, 0, "", ""},
    {{"-unregserver"}, FALSE, FALSE, TRUE, 0, "", ""},
    {{"-UnRegServer"}, FALSE, FALSE, TRUE, 0, "", ""},
    // The framework's other spellings are not Parvex's.
    {{"-Register"}, FALSE, FALSE, FALSE, 0, "", ""},
    {{"-Unregister"}, FALSE, FALSE, FALSE, 0, "", ""},
    // A switch after a single file; files after a switch.
    {{"a.mdl", "-Automation"}, TRUE, FALSE, FALSE, 1, "a.mdl", ""},
    {{"-Automation", "a.mdl", "b.mdl"}, TRUE, FALSE, FALSE, 2, "a.mdl", "b.mdl"},
};

TEST(CommandLineTest, FilesAndSwitchesAreTakenAsTheyStand)
{
    for (const Case& c : kCases) {
        std::vector<const char*> argv = {"parvex"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(argv.begin(), argv.end())));
        VdmCommandLineInfo info;
        AfxParseCommandLine(info, static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(info.m_bAutomated, c.automated);
        EXPECT_EQ(info.m_bRegServer, c.regServer);
        EXPECT_EQ(info.m_bUnregServer, c.unregServer);
        EXPECT_EQ(info.m_nArgs, c.files);
        EXPECT_EQ(info.m_strBaseModel, c.base);
        EXPECT_EQ(info.m_strReferenceModel, c.reference);
        // The framework's own fields are left as they were.
        EXPECT_FALSE(info.m_bRunAutomated);
        EXPECT_FALSE(info.m_bRunEmbedded);
        EXPECT_TRUE(info.m_strFileName.IsEmpty());
        EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
    }
}

}  // namespace
