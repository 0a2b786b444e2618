// Read + compare benchmark: generates package model pairs of growing size, reads both sides
// through the document and the substitute tool, builds the Difference tree, and prints the time
// and the peak memory of each size beside the time of GNU diff on the same two files.
// With --merge it then merges every difference automatically and saves the base (beside it).
//   bench_read_compare [--changes F] [--breadth B] [--classes C] [--class-relations] [--diagrams G] [--states S] [--repeat R] [--merge] [N...]
// (default N: 1000 10000 100000; with classes N counts elements, else packages)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/modelgen.h"
#include "core/vdmdoc.h"
#include "core/vdmtreecomparer.h"
#include "kinds/logical/vdmmodel.h"
#include "platform/tool/vemotool.h"
#include "platform/win/winuser.h"
#include "res/resource.h"
#include "vemo/vemo_model.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

struct Figures {
    double mergeSeconds = 0, saveSeconds = 0;
    long mergedDifferenceItems = 0;
    double seconds = 0;
    double readReference = 0, readBase = 0, compare = 0;
    long peakKiB = 0;
    long differenceItems = 0;
    int ok = 0;
};

// Runs in a child process of its own, so that each size's peak memory is its own.
bool g_merge = false;

Figures ReadAndCompare(const std::string& basePath, const std::string& referencePath)
{
    Figures f;
    RegisterParvexResources();
    VemoToolRegisterServer();
    IVemoApplication baseTool, referenceTool;
    if (!baseTool.CreateDispatch("Vemo.Application") || !referenceTool.CreateDispatch("Vemo.Application")) return f;
    VdmDoc doc;
    CTreeCtrl base, reference, difference;
    for (CTreeCtrl* t : {&base, &reference, &difference}) VdmOwnBridges(*t);
    Clock::time_point start = Clock::now();
    f.ok = doc.ReadModelSide(SideReference, reference, referenceTool, referencePath.c_str(), &VdmModel::MakeRoot);
    f.readReference = Seconds(start);
    f.ok = f.ok && doc.ReadModelSide(SideBase, base, baseTool, basePath.c_str(), &VdmModel::MakeRoot);
    f.readBase = Seconds(start) - f.readReference;
    f.ok = f.ok && doc.CompareSides(difference, FALSE);
    f.seconds = Seconds(start);
    f.compare = f.seconds - f.readBase - f.readReference;
    f.differenceItems = difference.GetCount();
    if (f.ok && g_merge) {
        // Every difference merged, then the base saved.
        Clock::time_point mergeStart = Clock::now();
        f.ok = VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE);
        f.mergeSeconds = Seconds(mergeStart);
        f.mergedDifferenceItems = difference.GetCount();
        Clock::time_point saveStart = Clock::now();
        // Saved beside the base, so that every run of a size reads the same pair.
        baseTool.SaveModelAs((basePath + ".merged").c_str(), TRUE);
        f.saveSeconds = Seconds(saveStart);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    f.peakKiB = usage.ru_maxrss;
    return f;
}

double DiffSeconds(const std::string& basePath, const std::string& referencePath)
{
    std::string command = "diff '" + basePath + "' '" + referencePath + "' > /dev/null";
    Clock::time_point start = Clock::now();
    int status = std::system(command.c_str());
    double seconds = Seconds(start);
    return (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) ? -1 : seconds;
}

// Reads and compares (and merges) in a child process of its own. FALSE: the child failed.
bool RunChild(const std::string& basePath, const std::string& referencePath, Figures& f)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Figures mine = ReadAndCompare(basePath, referencePath);
        ssize_t written = write(pipeEnds[1], &mine, sizeof mine);
        _exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 1);
    }
    close(pipeEnds[1]);
    ssize_t got = read(pipeEnds[0], &f, sizeof f);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == static_cast<ssize_t>(sizeof f) && f.ok;
}

// The best of several runs: the fastest read + compare with its parts, the fastest merge and
// save, and the largest peak memory.
void KeepBest(Figures& best, const Figures& f, bool first)
{
    if (first) {
        best = f;
        return;
    }
    const long peak = std::max(best.peakKiB, f.peakKiB);
    const double merge = std::min(best.mergeSeconds, f.mergeSeconds), save = std::min(best.saveSeconds, f.saveSeconds);
    if (f.seconds < best.seconds) best = f;
    best.peakKiB = peak;
    best.mergeSeconds = merge;
    best.saveSeconds = save;
}

}  // namespace

int main(int argc, char** argv)
{
    ModelGenOptions options;
    std::vector<long> sizes;
    int repeat = 5;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--changes") && i + 1 < argc) options.changes = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--breadth") && i + 1 < argc) options.breadth = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--classes") && i + 1 < argc) options.classes = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--diagrams") && i + 1 < argc) options.diagrams = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--states") && i + 1 < argc) options.states = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc) repeat = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--merge")) g_merge = true;
        else if (!std::strcmp(argv[i], "--class-relations")) options.classRelations = true;
        else sizes.push_back(std::atol(argv[i]));
    }
    if (sizes.empty()) sizes = {1000, 10000, 100000};
    if (options.classes < 0 || options.classes > 16383 || options.diagrams < 0 || options.diagrams > 16383) {
        std::fprintf(stderr, "--classes and --diagrams take 0 to 16383\n");
        return 2;
    }
    // With classes the sizes count elements (packages, classes, attributes, operations,
    // parameters, diagrams and their notes), else packages.
    const long perPackage = ElementsPerPackage(options);
    const char* unit = options.classes > 0 ? "elements" : "packages";

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("parvex-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::printf("read + compare%s of two models (%.0f%% changed, breadth %d", g_merge ? " + merge + save" : "",
                options.changes * 100, options.breadth);
    if (options.classes > 0)
        std::printf(", %d classes a package with %d attributes and %d operations of %d parameters", options.classes,
                    options.attributes, options.operations, options.parameters);
    if (options.classRelations) std::printf(", relations, associations and use cases");
    if (options.classes > 0 && options.states > 0)
        std::printf(", a machine of %d states a class", options.states);
    if (options.classes > 0 && options.diagrams > 0)
        std::printf(", %d diagrams a package showing %.0f%% of its classes", options.diagrams, options.shown * 100);
    std::printf("; best of at least %d runs)\n", repeat);
    std::printf("%10s %10s %12s %12s %10s %10s %8s   %s\n", unit, "seconds", options.classes > 0 ? "us/element" : "us/package",
                "peak MiB", "diff s", "ratio", "items", "(read reference, read base, compare per unit, us)");
    int failures = 0;
    for (long n : sizes) {
        options.packages = std::max(1L, n / perPackage);
        const long count = options.packages * perPackage;
        std::string basePath = (dir / ("base" + std::to_string(n) + ".mdl")).string();
        std::string referencePath = (dir / ("reference" + std::to_string(n) + ".mdl")).string();
        if (!GenerateModelPair(options, basePath, referencePath)) {
            std::fprintf(stderr, "cannot write the models in %s\n", dir.c_str());
            return 1;
        }
        // Small sizes run more often (up to a second of runs, at most 30): a few milliseconds of
        // work are easily swamped by other work on the machine.
        Figures f;
        bool ok = true;
        double spent = 0;
        for (int r = 0; ok && (r < repeat || (spent < 1.0 && r < 30)); ++r) {
            Figures run;
            ok = RunChild(basePath, referencePath, run);
            if (ok) KeepBest(f, run, r == 0);
            spent += run.seconds;
        }
        double diff = -1;
        for (int r = 0; r < repeat; ++r) {
            double d = DiffSeconds(basePath, referencePath);
            if (d >= 0 && (diff < 0 || d < diff)) diff = d;
        }
        if (!ok) {
            std::printf("%10ld  failed\n", count);
            ++failures;
            continue;
        }
        std::printf("%10ld %10.3f %12.2f %12.1f %10.3f %10.2f %8ld   (%.2f, %.2f, %.2f)\n", count, f.seconds,
                    f.seconds * 1e6 / count, f.peakKiB / 1024.0, diff, diff > 0 ? f.seconds / diff : 0.0,
                    f.differenceItems, f.readReference * 1e6 / count, f.readBase * 1e6 / count, f.compare * 1e6 / count);
        if (g_merge)
            std::printf("%10s merge %.3f s, save %.3f s, merge + save %.3f s, difference items left %ld\n", "",
                        f.mergeSeconds, f.saveSeconds, f.mergeSeconds + f.saveSeconds, f.mergedDifferenceItems);
        std::fflush(stdout);
        std::filesystem::remove(basePath);
        std::filesystem::remove(basePath + ".merged");
        std::filesystem::remove(referencePath);
    }
    std::filesystem::remove_all(dir);
    return failures ? 1 : 0;
}
