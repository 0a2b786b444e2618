// The unit read never loses the user's file: a unit comparison is run once for every tool call
// with that call failing, and after each run both unit files are back at their paths, byte for
// byte, and no ".tmp" file is left beside them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct UnitCase {
    const char* name;
    const char* extension;
    const char* base;
    const char* reference;
};

const UnitCase kCases[] = {
    {"Package", ".cat",
     "(object Class_Category \"Orders\"\n    uid \"5E00000000002010\"\n    (object Class \"Order\"\n"
     "        uid \"5E00000000002011\"\n    )\n)\n",
     "(object Class_Category \"Orders\"\n    uid \"5E00000000002010\"\n    documentation \"Placed.\"\n)\n"},
    {"Subsystem", ".sub",
     "(object SubSystem \"Billing\"\n    uid \"5E00000000003010\"\n    (object SubSystem \"Tax\"\n"
     "        uid \"5E00000000003011\"\n    )\n)\n",
     "(object SubSystem \"Billing\"\n    uid \"5E00000000003010\"\n    documentation \"Paid.\"\n)\n"},
};

// Runs the comparison of the two files in folder with the Nth tool call failing (0: none);
// the process's status. Nothing is scripted: the run ends at the first question, or once the
// comparison is shown.
int RunComparison(const fs::path& folder, const UnitCase& unit, int failCall)
{
    const std::string base = std::string("base") + unit.extension;
    const std::string reference = std::string("reference") + unit.extension;
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("PARVEX_DESKTOP", "script", 1);
        setenv("PARVEX_SCRIPT", (folder / "script").c_str(), 1);
        setenv("PARVEX_TRANSCRIPT", (folder / "transcript").c_str(), 1);
        setenv("PARVEX_REGISTRY", (folder / "registry").c_str(), 1);
        unsetenv("VEMO_STOP_CALL");
        unsetenv("VEMO_STOP_AT");
        unsetenv("VEMO_NO_SERVER");
        if (failCall > 0)
            setenv("VEMO_FAIL_CALL", std::to_string(failCall).c_str(), 1);
        else
            unsetenv("VEMO_FAIL_CALL");
        // Leak checks would report what a process ending in a failure leaves: not what is tested.
        setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
        execl(PARVEX_EXE, PARVEX_EXE, base.c_str(), reference.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class UnitReadUnderFailure : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitReadUnderFailure, EveryFailingCallLeavesTheUnitFilesAsTheyWere)
{
    const UnitCase& unit = GetParam();
    const fs::path folder = fs::temp_directory_path() / ("parvex_unit_fail_" + std::string(unit.name) + "_" +
                                                        std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path base = folder / (std::string("base") + unit.extension);
    const fs::path reference = folder / (std::string("reference") + unit.extension);
    std::ofstream(folder / "script") << "# nothing: the run ends at the first question\n";

    // The comparison without a failure shows how it should go.
    std::ofstream(base, std::ios::binary) << unit.base;
    std::ofstream(reference, std::ios::binary) << unit.reference;
    ASSERT_EQ(RunComparison(folder, unit, 0), 0) << ReadAll(folder / "transcript");

    int failCall = 1;
    for (; failCall < 5000; ++failCall) {
        SCOPED_TRACE("call " + std::to_string(failCall) + " fails");
        const int status = RunComparison(folder, unit, failCall);
        EXPECT_LT(status, 128) << "the run ends by its own exit, not by a signal";
        EXPECT_EQ(ReadAll(base), unit.base);
        EXPECT_EQ(ReadAll(reference), unit.reference);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        if (HasFailure()) break;
        // A run that reaches its normal end made fewer calls than the one that would fail.
        if (status == 0) break;
    }
    EXPECT_GT(failCall, 10) << "the unit read makes tool calls that fail";
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Units, UnitReadUnderFailure, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

}  // namespace
