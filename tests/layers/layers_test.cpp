// The layers of the source tree, as the includes between its folders must keep them: each folder
// includes only itself and the folders below it. From the bottom: the window layer; the framework
// and OLE on it; the desktop, the substitute tool and the tool's drivers on those; the
// resources; the engine (core, then the element kinds); the windows of Parvex (ui); the
// application (app). Tests, benchmarks and fuzzers may include anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::set<std::string> kFramework = {"platform/win", "platform/afx", "platform/ole"};

std::set<std::string> With(std::set<std::string> lower, std::initializer_list<const char*> more)
{
    lower.insert(more.begin(), more.end());
    return lower;
}

// What each layer may include (itself included).
const std::map<std::string, std::set<std::string>>& Layers()
{
    static const std::map<std::string, std::set<std::string>> layers = [] {
        std::map<std::string, std::set<std::string>> l;
        l["platform/win"] = {"platform/win"};
        l["platform/afx"] = kFramework;
        l["platform/ole"] = kFramework;
        l["platform/desk"] = With(kFramework, {"platform/desk"});
        l["platform/tool"] = With(kFramework, {"platform/tool"});
        l["vemo"] = With(kFramework, {"vemo"});
        l["res"] = {"platform/win", "platform/afx", "res"};
        l["core"] = With(kFramework, {"vemo", "res", "core"});
        l["kinds"] = With(l["core"], {"kinds"});
        l["ui"] = With(l["kinds"], {"ui"});
        l["app"] = With(l["ui"], {"platform/desk", "platform/tool", "app"});
        return l;
    }();
    return layers;
}

// The layer of a path inside the tree ("platform/win/queue.cpp" -> "platform/win",
// "kinds/logical/vdmclass.h" -> "kinds"), or "" for a path outside every layer.
std::string LayerOf(const std::string& path)
{
    for (const auto& [layer, allowed] : Layers())
        if (path.compare(0, layer.size() + 1, layer + "/") == 0) return layer;
    return "";
}

// TRUE when a file of the tree may include that project header.
bool MayInclude(const std::string& file, const std::string& header)
{
    const std::string from = LayerOf(file), to = LayerOf(header);
    if (from.empty() || to.empty()) return true;
    return Layers().at(from).count(to) > 0;
}

// The project headers a file includes by a quoted name.
std::vector<std::string> QuotedIncludes(const std::filesystem::path& file)
{
    std::vector<std::string> headers;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 8, "#include") != 0) continue;
        const auto open = line.find('"', start);
        const auto close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close != std::string::npos) headers.push_back(line.substr(open + 1, close - open - 1));
    }
    return headers;
}

struct IncludeCase {
    const char* name;
    const char* file;
    const char* header;
    bool allowed;
};

const IncludeCase kCases[] = {
    {"kinds_on_core", "kinds/logical/vdmclass.cpp", "core/vdmelement.h", true},
    {"ui_on_kinds", "ui/vdmdocument.cpp", "kinds/logical/vdmmodel.h", true},
    {"app_on_ui", "app/vdmapp.cpp", "ui/mainframe.h", true},
    {"desk_on_win", "platform/desk/script.cpp", "platform/win/screen.h", true},
    {"core_into_kinds", "core/vdmdoc.cpp", "kinds/logical/vdmmodel.h", false},
    {"core_into_ui", "core/vdmdoc.cpp", "ui/vdmdocument.h", false},
    {"kinds_into_app", "kinds/logical/vdmclass.cpp", "app/vdmapp.h", false},
    {"ui_into_app", "ui/mainframe.cpp", "app/vdmapp.h", false},
    {"win_into_desk", "platform/win/queue.cpp", "platform/desk/desktop.h", false},
    {"framework_into_core", "platform/afx/doc.h", "core/vdmdoc.h", false},
    {"tool_into_vemo", "platform/tool/element.cpp", "vemo/vemo_model.h", false},
    {"vemo_into_core", "vemo/vemo_model.h", "core/vdmholder.h", false},
    {"res_into_core", "res/strings.cpp", "core/vdmkinds.h", false},
};

class IncludeRule : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeRule, JudgesTheInclude)
{
    const IncludeCase& c = GetParam();
    EXPECT_EQ(MayInclude(c.file, c.header), c.allowed) << c.file << " includes " << c.header;
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<IncludeCase>& info) { return std::string(info.param.name); });

// Every include of the tree keeps to the layers; each one that does not is named.
TEST(Layers, TheTreeKeepsThem)
{
    namespace fs = std::filesystem;
    const fs::path root = PARVEX_SOURCE_DIR;
    int files = 0;
    for (const auto& [layer, allowed] : Layers()) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (const std::string& header : QuotedIncludes(entry.path()))
                EXPECT_TRUE(MayInclude(file, header)) << file << " includes " << header << " across its layer";
        }
    }
    EXPECT_GT(files, 100);  // the walk found the tree
}

}  // namespace
