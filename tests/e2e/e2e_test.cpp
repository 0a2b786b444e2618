// Golden end-to-end cases: each folder under tests/e2e/ runs the real executable through the
// scripted desktop with a registry store of its own, and compares what a person would have seen
// with the expected transcript.
//
// A case folder holds:
//   script             the user's actions (may be missing: no actions); $CASE in it names the run's folder
//   args               command-line arguments, one per line (may be missing)
//   env                extra environment, NAME=VALUE per line (may be missing)
//   registry.reg       the registry store at the start (may be missing: an empty registry)
//   expected           the transcript; its last line "exit: CODE" is also the process's status
//   registry.expected  the registry store at the end (optional)
//   setup              shell commands run in the copy before the run (file modes, pipes, links)
//   limits             limits of the run, one per line: "fsize BYTES" (the largest file it may write)
//   unprivileged       (empty) run as the unprivileged user "nobody" when the tests run as the
//                      superuser, who may write every file: the case shows a refusal
//   after              shell commands run in the copy after the run; their output is compared with
//   after.expected     (what the run left on disk)
//   anything else      models and files the case uses; the run's working folder is a copy of the
//                      case folder, so relative names in args and script reach them
// In the output the copy's path reads $CASE and the executable's path $PARVEX. The run, setup and
// after find the executable as $PARVEX in their environment (a script's shell action may start a
// second run).
// PARVEX_ACCEPT=1 writes the output of every case as its new expectation.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(PARVEX_SOURCE_DIR) / "tests" / "e2e";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::vector<std::string> CaseNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCases))
        if (entry.is_directory() && fs::exists(entry.path() / "expected")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct RunResult {
    int status = -1;
    std::string transcript;
    std::string registry;
    std::string after;  // the output of the case's after commands
};

// The unprivileged user and group a case may ask for.
constexpr uid_t kNobody = 65534;

// Runs a case's shell commands in its copy; their standard output.
std::string RunShell(const fs::path& work, const std::string& file)
{
    const std::string command = "cd '" + work.string() + "' && PARVEX='" + std::string(PARVEX_EXE) + "' sh -e " + file + " 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// Runs the executable in a copy of the case folder.
RunResult RunCase(const fs::path& source, const fs::path& work)
{
    fs::remove_all(work);
    fs::copy(source, work, fs::copy_options::recursive);
    for (const char* name : {"expected", "registry.expected", "after.expected"}) fs::remove(work / name);
    const fs::path transcript = work / ".transcript";
    const fs::path registry = work / ".registry";
    if (fs::exists(work / "registry.reg")) fs::rename(work / "registry.reg", registry);
    // A script names the copy's folder as $CASE (the root item of a side is the model's full path).
    if (fs::exists(work / "script")) {
        std::string script = ReadFile(work / "script");
        ReplaceAll(script, "$CASE", fs::canonical(work).string());
        WriteFile(work / "script", script);
    }

    if (fs::exists(work / "setup")) {
        const std::string out = RunShell(work, "setup");
        EXPECT_EQ(out, "") << "setup";
    }
    const bool unprivileged = fs::exists(work / "unprivileged") && geteuid() == 0;
    if (unprivileged) {
        for (const auto& entry : fs::recursive_directory_iterator(work))
            if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << entry.path();
        if (lchown(work.c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << work;
    }
    rlim_t fileSize = RLIM_INFINITY;
    for (const std::string& line : Lines(ReadFile(work / "limits")))
        if (line.rfind("fsize ", 0) == 0) fileSize = std::stoul(line.substr(6));

    std::vector<std::string> args = {PARVEX_EXE};
    for (const std::string& a : Lines(ReadFile(work / "args"))) args.push_back(a);
    std::vector<std::string> env = {
        "PARVEX_DESKTOP=script",
        "PARVEX_SCRIPT=" + (work / "script").string(),
        "PARVEX_TRANSCRIPT=" + transcript.string(),
        "PARVEX_REGISTRY=" + registry.string(),
        std::string("PARVEX=") + PARVEX_EXE,
    };
    for (const std::string& e : Lines(ReadFile(work / "env"))) env.push_back(e);

    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(work.c_str()) != 0) _exit(127);
        for (const char* name : {"PARVEX_DESKTOP", "PARVEX_SCRIPT", "PARVEX_TRANSCRIPT", "PARVEX_REGISTRY",
                                 "VEMO_FAIL_CALL", "VEMO_STOP_CALL", "VEMO_STOP_AT", "VEMO_NO_SERVER"})
            unsetenv(name);
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        if (fileSize != RLIM_INFINITY) {
            rlimit limit{fileSize, fileSize};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        if (unprivileged && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(127);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    RunResult result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.transcript = ReadFile(transcript);
    result.registry = ReadFile(registry);
    if (fs::exists(work / "after")) result.after = RunShell(work, "after");
    for (std::string* text : {&result.transcript, &result.registry, &result.after}) {
        ReplaceAll(*text, fs::canonical(PARVEX_EXE).string(), "$PARVEX");
        ReplaceAll(*text, fs::canonical(work).string(), "$CASE");
        ReplaceAll(*text, work.string(), "$CASE");
    }
    return result;
}

// One test for all cases, so that a case folder added later runs without a new build.
TEST(GoldenCases, EachShowsWhatIsExpected)
{
    const std::vector<std::string> names = CaseNames();
    EXPECT_FALSE(names.empty());
    const char* accept = std::getenv("PARVEX_ACCEPT");
    for (const std::string& name : names) {
        SCOPED_TRACE("case " + name);
        const fs::path source = kCases / name;
        const fs::path work = fs::temp_directory_path() / ("parvex_e2e_" + name + "_" + std::to_string(getpid()));
        RunResult result = RunCase(source, work);
        fs::remove_all(work);

        if (accept && std::string(accept) == "1") {
            WriteFile(source / "expected", result.transcript);
            if (fs::exists(source / "registry.expected")) WriteFile(source / "registry.expected", result.registry);
            if (fs::exists(source / "after")) WriteFile(source / "after.expected", result.after);
        }

        EXPECT_EQ(result.transcript, ReadFile(source / "expected"));
        const std::vector<std::string> lines = Lines(result.transcript);
        if (lines.empty()) {
            ADD_FAILURE() << "no transcript";
            continue;
        }
        EXPECT_EQ(lines.back(), "exit: " + std::to_string(result.status)) << "the process ends with the code it shows";
        if (fs::exists(source / "registry.expected")) {
            EXPECT_EQ(result.registry, ReadFile(source / "registry.expected"));
        }
        if (fs::exists(source / "after")) {
            EXPECT_EQ(result.after, ReadFile(source / "after.expected")) << "what the run left on disk";
        }
    }
}

}  // namespace
