// The cost of one tool call through the drivers, for each shape the program makes most: a get of
// a string, a short, a boolean or an object with no arguments, an item by its index, and a list
// (a collection made for the call and released after it). Each
// shape runs the given number of calls; the time a call takes is printed. Run under
// `valgrind --tool=callgrind` with two call counts, the difference of the totals divided by the
// difference of the counts is the instructions a call.
//
//   bench_dispatch [--calls N] [SHAPE...]     SHAPE: string short bool object item list (default all)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/tool/vemotool.h"
#include "vemo/vemo_model.h"

namespace {

struct Tool {
    IVemoApplication app;
    IVemoCategory root;
    IVemoItemCollection packages;
};

// Whatever a call answers is added up here, so that no call can be left out.
long g_sink = 0;

void CallString(Tool& t) { g_sink += t.root.GetName().GetLength(); }
void CallShort(Tool& t) { g_sink += t.packages.GetCount(); }
void CallBool(Tool& t) { g_sink += t.root.IsControlled(); }
void CallObject(Tool& t)
{
    IVemoModel model(t.app.GetActiveModel());
    g_sink += model.m_lpDispatch != nullptr;
}
void CallItem(Tool& t)
{
    static short index = 0;
    index = static_cast<short>(index % 10 + 1);
    IVemoCategory package(t.packages.GetItem(index));
    g_sink += package.m_lpDispatch != nullptr;
}

void CallList(Tool& t)
{
    IVemoItemCollection packages(t.root.GetCategories());
    g_sink += packages.m_lpDispatch != nullptr;
}

struct Shape {
    const char* name;
    void (*call)(Tool&);
};
const Shape kShapes[] = {
    {"string", CallString}, {"short", CallShort}, {"bool", CallBool}, {"object", CallObject}, {"item", CallItem},
    {"list", CallList},
};

} // namespace

int main(int argc, char** argv)
{
    long calls = 1000000;
    std::vector<const Shape*> chosen;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--calls") == 0 && i + 1 < argc) {
            calls = std::atol(argv[++i]);
            continue;
        }
        const Shape* found = nullptr;
        for (const Shape& s : kShapes)
            if (std::strcmp(argv[i], s.name) == 0) found = &s;
        if (!found) {
            std::fprintf(stderr, "usage: bench_dispatch [--calls N] [string|short|bool|object|item|list]...\n");
            return 2;
        }
        chosen.push_back(found);
    }
    if (chosen.empty())
        for (const Shape& s : kShapes) chosen.push_back(&s);

    VemoToolRegisterServer();
    Tool tool;
    if (!tool.app.CreateDispatch("Vemo.Application")) {
        std::fprintf(stderr, "bench_dispatch: the tool does not start\n");
        return 1;
    }
    IVemoModel model(tool.app.GetActiveModel());
    tool.root = model.GetRootCategory();
    for (int i = 1; i <= 10; ++i) IVemoCategory(tool.root.AddCategory(("Package " + std::to_string(i)).c_str()));
    tool.packages = tool.root.GetCategories();

    for (const Shape* s : chosen) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < calls; ++i) s->call(tool);
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        std::printf("%-8s %8.1f ns a call\n", s->name, calls > 0 ? spent.count() / static_cast<double>(calls) : 0.0);
    }
    return g_sink == -1 ? 1 : 0;
}
