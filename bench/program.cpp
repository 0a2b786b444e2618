// End-to-end benchmark: runs the real program on the scripted desktop as a user runs it (read both
// models, compare, and with --merge merge everything automatically and save the base, then quit)
// and GNU diff on the same two files, several times each, and prints min and median of both, the
// program's peak memory and the ratio of the minima. Then the instruction count of the
// 10,000-package run under callgrind.
// With more than one --parvex (LABEL=PATH), each row is measured for each program in turn.
//   bench_program [--parvex [LABEL=]PATH]... [--repeat R] [--merge] [--shaped N]... [--whole N]... [--corpus DIR]
//                 [--no-corpus] [--no-callgrind] [--transcripts DIR] [--work DIR] [N...]
// (default N: 10000 100000 packages; default --shaped and --whole 100000 elements)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/modelgen.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;  // the exit status, or -1 when the process did not exit
};

// Runs `argv` with `env` added to the environment, standard output to `out` (empty: /dev/null).
Run Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& out = "")
{
    std::vector<std::string> environment = env;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        const std::string name(*e, eq ? eq - *e : std::strlen(*e));
        bool replaced = false;
        for (const std::string& mine : env) replaced = replaced || mine.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced) environment.push_back(*e);
    }
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.empty() ? "/dev/null" : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    Run run;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

double Min(std::vector<double> v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One model pair, in a folder of its own under the work folder, with the pristine base kept
// beside it so that a merge run can save over its copy.
struct Pair {
    std::string name;   // what the row says
    std::string label;  // the folder's name, and the transcripts' names
    fs::path dir;
};

const char kCompareScript[] = "# read and compare, then quit\n";
// Every difference merged (reference-only items added, changed items taken from the reference),
// then the base saved; the used-up script then quits.
const char kMergeBeforeSave[] =
    "command 32779\n"
    "control 1005 1\n"
    "answer Automatic Merge\n";
const char kSave[] = "command 57603\n";

struct Program {
    std::string label, path;
};

struct Bench {
    std::vector<Program> programs;
    fs::path work;
    fs::path transcripts;  // empty: not kept
    int repeat = 5;
    bool merge = false;
    int failures = 0;

    // A pair's own script of the mode (one that answers the messages its merge shows), else the
    // common one.
    std::vector<std::string> Environment(const Pair& pair, const char* mode) const
    {
        return {"PARVEX_DESKTOP=script", "PARVEX_SCRIPT=" + (pair.dir / (std::string(mode) + ".script")).string(),
                "PARVEX_TRANSCRIPT=" + (pair.dir / "transcript").string(),
                "PARVEX_REGISTRY=" + (pair.dir / "registry.reg").string()};
    }

    // Puts the base back, so that every run reads the same pair. The settings store stays from
    // run to run, as a user's does.
    void Reset(const Pair& pair) const
    {
        fs::copy_file(pair.dir / "base.pristine", pair.dir / "base.mdl", fs::copy_options::overwrite_existing);
    }

    // Runs each program and diff on one pair and prints a row for each program. GNU diff runs as
    // often as the program did; its times stay for the pair's next mode.
    void Measure(const Pair& pair, const char* mode, std::vector<double>& diffTimes)
    {
        for (const Program& program : programs) {
            std::vector<double> times = Times(program, pair, mode);
            if (times.empty()) {
                ++failures;
                continue;
            }
            while (diffTimes.size() < times.size()) {
                const Run run =
                    Spawn({"diff", (pair.dir / "base.pristine").string(), (pair.dir / "reference.mdl").string()}, {});
                if (run.status < 0 || run.status > 1) {
                    std::printf("%-34s diff failed\n", pair.name.c_str());
                    ++failures;
                    return;
                }
                diffTimes.push_back(run.seconds);
            }
            std::printf("%-34s %-8s %-7s %4zu %9.3f %9.3f %9.1f %9.3f %9.3f %7.2f\n", pair.name.c_str(), mode,
                        program.label.c_str(), times.size(), Min(times), Median(times), m_peak / 1024.0, Min(diffTimes),
                        Median(diffTimes), Min(diffTimes) > 0 ? Min(times) / Min(diffTimes) : 0.0);
            std::fflush(stdout);
        }
    }

    long m_peak = 0;

    // The times of the program's runs on the pair (empty: it failed); its peak memory in m_peak.
    std::vector<double> Times(const Program& program, const Pair& pair, const char* mode)
    {
        std::vector<double> times;
        long peak = 0;
        std::string transcript;
        bool ok = true;
        double spent = 0;
        const std::vector<std::string> argv = {program.path, "base.mdl", "reference.mdl"};
        // At least `repeat` runs; past 3 runs a size stops once it spent a minute, and a program
        // that took more than two minutes runs once.
        for (int r = 0; ok && r < repeat && (r < 3 || spent < 60) && spent < 120; ++r) {
            Reset(pair);
            const fs::path here = fs::current_path();
            fs::current_path(pair.dir);
            const Run run = Spawn(argv, Environment(pair, mode));
            fs::current_path(here);
            std::string text = ReadAll(pair.dir / "transcript");
            if (run.status != 0) {
                std::printf("%-34s %-8s %-7s failed with status %d:\n%s", pair.name.c_str(), mode, program.label.c_str(),
                            run.status, text.c_str());
                ok = false;
                break;
            }
            if (r > 0 && text != transcript) {
                std::printf("%-34s %-8s %-7s transcripts differ between runs\n", pair.name.c_str(), mode,
                            program.label.c_str());
                ok = false;
            }
            transcript = std::move(text);
            times.push_back(run.seconds);
            peak = std::max(peak, run.peakKiB);
            spent += run.seconds;
        }
        if (!ok) return {};
        m_peak = peak;
        if (!transcripts.empty()) {
            // The work folder reads $WORK, so that transcripts of different invocations compare.
            const std::string from = work.string();
            for (size_t at = transcript.find(from); at != std::string::npos; at = transcript.find(from, at))
                transcript.replace(at, from.size(), "$WORK");
            WriteAll(transcripts / (pair.label + "." + mode + "." + program.label), transcript);
        }
        return times;
    }

    void MeasureAll(const Pair& pair)
    {
        std::vector<double> diffTimes;
        Measure(pair, "compare", diffTimes);
        if (merge) Measure(pair, "merge", diffTimes);
    }

    // The pair's folder with its scripts. `afterMerge`: the lines that answer what the merge of
    // this pair asks before the save.
    Pair Prepare(const std::string& name, const std::string& label, const std::string& afterMerge = "")
    {
        Pair pair{name, label, work / label};
        fs::create_directories(pair.dir);
        fs::remove(pair.dir / "registry.reg");
        WriteAll(pair.dir / "compare.script", kCompareScript);
        WriteAll(pair.dir / "merge.script", std::string(kMergeBeforeSave) + afterMerge + kSave);
        return pair;
    }

    bool Generate(const ModelGenOptions& options, const Pair& pair) const
    {
        return GenerateModelPair(options, (pair.dir / "base.pristine").string(), (pair.dir / "reference.mdl").string());
    }

    // The instruction count of one whole run under callgrind, or -1. The malloc setting is the
    // one a program that starts itself again with it would otherwise set before it runs.
    long long Instructions(const Program& program, const Pair& pair)
    {
        Reset(pair);
        const fs::path out = work / "callgrind.out";
        const fs::path here = fs::current_path();
        fs::current_path(pair.dir);
        std::vector<std::string> env = Environment(pair, "compare");
        env.push_back("GLIBC_TUNABLES=glibc.malloc.hugetlb=1");
        const Run run = Spawn({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out.string(),
                               "--log-file=" + (work / "valgrind.log").string(), program.path, "base.mdl", "reference.mdl"},
                              env);
        fs::current_path(here);
        if (run.status != 0) return -1;
        std::istringstream in(ReadAll(out));
        for (std::string line; std::getline(in, line);)
            if (line.rfind("summary: ", 0) == 0) return std::atoll(line.c_str() + 9);
        return -1;
    }
};

// The corpus folder: given, or ../shared/corpus beside the project (or beside its worktrees).
fs::path FindCorpus(const std::string& given)
{
    if (!given.empty()) return given;
    for (const char* up : {"../shared/corpus", "../../shared/corpus"}) {
        const fs::path dir = fs::path(PARVEX_SOURCE_DIR) / up;
        if (fs::exists(dir / "whole-corpus" / "base.mdl.xz")) return fs::canonical(dir);
    }
    return {};
}

bool Decompress(const fs::path& from, const fs::path& to)
{
    // Into the work folder: the corpus folder itself stays as it is.
    return Spawn({"xz", "-d", "-c", from.string()}, {}, to.string()).status == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Bench bench;
    std::vector<long> sizes, shaped, whole;
    std::string corpusGiven;
    bool corpus = true, callgrind = true;
    fs::path work;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--parvex") && more) {
            const std::string given = argv[++i];
            const size_t eq = given.find('=');
            bench.programs.push_back(eq == std::string::npos ? Program{"", given}
                                                             : Program{given.substr(0, eq), given.substr(eq + 1)});
        }
        else if (!std::strcmp(argv[i], "--repeat") && more) bench.repeat = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--merge")) bench.merge = true;
        else if (!std::strcmp(argv[i], "--shaped") && more) shaped.push_back(std::atol(argv[++i]));
        else if (!std::strcmp(argv[i], "--whole") && more) whole.push_back(std::atol(argv[++i]));
        else if (!std::strcmp(argv[i], "--corpus") && more) corpusGiven = argv[++i];
        else if (!std::strcmp(argv[i], "--no-corpus")) corpus = false;
        else if (!std::strcmp(argv[i], "--no-callgrind")) callgrind = false;
        else if (!std::strcmp(argv[i], "--transcripts") && more) bench.transcripts = argv[++i];
        else if (!std::strcmp(argv[i], "--work") && more) work = argv[++i];
        else if (argv[i][0] >= '0' && argv[i][0] <= '9') sizes.push_back(std::atol(argv[i]));
        else {
            std::fprintf(stderr, "usage: bench_program [--parvex [LABEL=]PATH]... [--repeat R] [--merge] [--shaped N]... [--whole N]...\n"
                                 "                     [--corpus DIR] [--no-corpus] [--no-callgrind] [--transcripts DIR] [--work DIR] [N...]\n");
            return 2;
        }
    }
    if (sizes.empty()) sizes = {10000, 100000};
    if (shaped.empty()) shaped = {100000};
    if (whole.empty()) whole = {100000};
    // The program is built beside the benchmark's folder.
    if (bench.programs.empty())
        bench.programs.push_back({"", (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "parvex").string()});
    for (size_t k = 0; k < bench.programs.size(); ++k) {
        Program& program = bench.programs[k];
        program.path = fs::absolute(program.path).string();
        if (program.label.empty()) program.label = bench.programs.size() > 1 ? std::to_string(k + 1) : "-";
    }
    const bool keep = !work.empty();
    if (work.empty()) work = fs::temp_directory_path() / ("parvex-bench-program-" + std::to_string(getpid()));
    fs::create_directories(work);
    bench.work = fs::canonical(work);
    if (!bench.transcripts.empty()) fs::create_directories(bench.transcripts);

    std::printf("the program end to end on the scripted desktop, beside GNU diff on the same files\n");
    for (const Program& program : bench.programs) std::printf("  %s: %s\n", program.label.c_str(), program.path.c_str());
    std::printf("%-34s %-8s %-7s %4s %9s %9s %9s %9s %9s %7s\n", "models", "run", "program", "runs", "min s", "median s",
                "peak MiB", "diff min", "diff med", "ratio");

    Pair samples = bench.Prepare("samples (examples/)", "samples");
    fs::copy_file(fs::path(PARVEX_SOURCE_DIR) / "examples" / "base.mdl", samples.dir / "base.pristine",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(PARVEX_SOURCE_DIR) / "examples" / "reference.mdl", samples.dir / "reference.mdl",
                  fs::copy_options::overwrite_existing);
    bench.MeasureAll(samples);

    Pair tenThousand;
    for (long n : sizes) {
        ModelGenOptions options;
        options.packages = n;
        Pair pair = bench.Prepare(std::to_string(n) + " packages", "packages" + std::to_string(n));
        if (!bench.Generate(options, pair)) {
            std::fprintf(stderr, "cannot write the models in %s\n", pair.dir.c_str());
            return 1;
        }
        if (n == 10000) tenThousand = pair;
        bench.MeasureAll(pair);
    }
    for (long n : shaped) {
        ModelGenOptions options = ShapedOptions();
        options.packages = std::max(1L, n / ElementsPerPackage(options));
        Pair pair = bench.Prepare(std::to_string(options.packages * ElementsPerPackage(options)) + " elements, shaped",
                                  "shaped" + std::to_string(n));
        if (!bench.Generate(options, pair)) {
            std::fprintf(stderr, "cannot write the models in %s\n", pair.dir.c_str());
            return 1;
        }
        bench.MeasureAll(pair);
    }
    for (long n : whole) {
        // Every kind the generator writes: classes with members, relations and associations, use
        // cases, state machines, class and sequence diagrams, and the deployment view's nodes
        // (each processor with its process, a device for every second one, their diagram).
        ModelGenOptions options;
        options.classes = 4;
        options.classRelations = true;
        options.diagrams = 1;
        options.states = 2;
        options.scenarios = 1;
        options.nodes = 1000;
        const long nodeElements = 2 * options.nodes + options.nodes / 2 + 1;
        options.packages = std::max(1L, (n - nodeElements) / ElementsPerPackage(options));
        Pair pair = bench.Prepare(std::to_string(options.packages * ElementsPerPackage(options) + nodeElements) +
                                      " elements, whole model",
                                  "whole" + std::to_string(n));
        if (!bench.Generate(options, pair)) {
            std::fprintf(stderr, "cannot write the models in %s\n", pair.dir.c_str());
            return 1;
        }
        bench.MeasureAll(pair);
    }
    const fs::path corpusDir = corpus ? FindCorpus(corpusGiven) : fs::path();
    if (!corpusDir.empty()) {
        // Its edits move elements to other packages: the merge says which of them it leaves
        // reference-only, since their ids are already in the base, and which associations it left
        // because their owner lies in another package.
        Pair pair = bench.Prepare("whole corpus (101,520 elements)", "corpus", "answer OK\nanswer OK\n");
        const fs::path whole = corpusDir / "whole-corpus";
        if (Decompress(whole / "base.mdl.xz", pair.dir / "base.pristine") &&
            Decompress(whole / "reference.mdl.xz", pair.dir / "reference.mdl"))
            bench.MeasureAll(pair);
        else std::printf("cannot decompress the corpus of %s\n", whole.c_str());
    }
    if (callgrind && !tenThousand.dir.empty()) {
        for (const Program& program : bench.programs) {
            const long long count = bench.Instructions(program, tenThousand);
            if (count < 0)
                std::printf("callgrind %s: the run failed (see %s)\n", program.label.c_str(), (bench.work / "valgrind.log").c_str());
            else
                std::printf("callgrind %s, 10000 packages, read + compare: %lld instructions\n", program.label.c_str(), count);
        }
    }
    if (!keep) fs::remove_all(bench.work);
    return bench.failures ? 1 : 0;
}
