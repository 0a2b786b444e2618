// The framework's command-line parsing: what ParseParam is given for each argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/winapp.h"

namespace {

// Records each call as "flag|plain:TEXT[:last]".
class CRecordingInfo : public CCommandLineInfo {
public:
    // The base ParseParam is not called, so the members it would fill stay as constructed and only
    // the raw calls are kept, in order. pszParam must not be null, since it is appended to a
    // std::string. A lone "-Automation" becomes "flag:Automation:last".
    void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast) override
    {
        calls.push_back(std::string(bFlag ? "flag:" : "plain:") + pszParam + (bLast ? ":last" : ""));
    }
    std::vector<std::string> calls;
};

struct ParseCase {
    const char* name;
    std::vector<const char*> args;  // after the program name
    std::vector<std::string> calls;
};

class CommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineTest, HandsEachArgumentOverWithItsFlags)
{
    const ParseCase& c = GetParam();
    // The first entry stands for the program name, which the parser skips: with nothing after it,
    // the "none" case expects no call at all.
    std::vector<const char*> argv{"/usr/bin/parvex"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    CRecordingInfo info;
    AfxParseCommandLine(info, static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(info.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        ParseCase{"none", {}, {}},
        ParseCase{"one_file", {"base.mdl"}, {"plain:base.mdl:last"}},
        ParseCase{"two_files", {"a.mdl", "b.mdl"}, {"plain:a.mdl", "plain:b.mdl:last"}},
        // The hyphen goes, and only one; the case of the switch is kept for ParseParam.
        ParseCase{"switch", {"-Automation"}, {"flag:Automation:last"}},
        ParseCase{"double_hyphen", {"--regserver"}, {"flag:-regserver:last"}},
        // A slash begins an absolute path here, never a switch.
        ParseCase{"absolute_path", {"/tmp/base.mdl", "-Embedding"}, {"plain:/tmp/base.mdl", "flag:Embedding:last"}},
        ParseCase{"files_then_switch", {"a.mdl", "b.mdl", "-Automation"},
                  {"plain:a.mdl", "plain:b.mdl", "flag:Automation:last"}},
        ParseCase{"bare_hyphen_and_empty", {"-", ""}, {"flag:", "plain::last"}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(CommandLineInfoTest, DefaultParseKnowsTheFrameworkSwitchesInAnyCase)
{
    // Switches in upper, lower and mixed case come before two plain arguments. The second of these
    // must not replace the file name taken from the first.
    std::vector<const char*> argv{"parvex", "-EMBEDDING", "-automation", "-RegServer", "model.mdl", "other.mdl"};
    CCommandLineInfo info;
    AfxParseCommandLine(info, static_cast<int>(argv.size()), argv.data());
    EXPECT_TRUE(info.m_bRunEmbedded);
    EXPECT_TRUE(info.m_bRunAutomated);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::AppRegister);
    EXPECT_EQ(info.m_strFileName, "model.mdl");  // the first plain argument

    CCommandLineInfo plain;
    // A fresh info object keeps the first parse from leaking into these checks. The switch stands
    // after a file name here, so a plain argument must not end the recognition of switches.
    std::vector<const char*> one{"parvex", "x.mdl", "-unregister"};
    AfxParseCommandLine(plain, static_cast<int>(one.size()), one.data());
    EXPECT_EQ(plain.m_nShellCommand, CCommandLineInfo::AppUnregister);
    EXPECT_FALSE(plain.m_bRunAutomated);
}

}  // namespace
