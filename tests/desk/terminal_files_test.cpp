// The terminal file dialog's folder listing, filters and path completion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/desk/terminal_files.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder holding two subfolders and six one-byte files, and the expected
// lists below depend on exactly these names.
class TerminalFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("parvex_terminal_files_" + std::to_string(::getpid()));
        // Process ids get reused, so a folder left by a run that died before TearDown could add
        // stray entries to the listings.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "models");
        fs::create_directories(dir_ / "more");
        for (const char* name : {"base.mdl", "ref.mdl", "unit.cat", "CAPS.MDL", "notes.txt", ".hidden.mdl"})
            std::ofstream(dir_ / name) << "x";
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Dir() const { return dir_.string(); }
    fs::path dir_;
};

// Flattens entries to strings, marking folders with a slash, so one vector comparison checks name,
// kind and order together.
std::vector<std::string> Names(const std::vector<term::FolderEntry>& entries)
{
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.folder ? e.name + "/" : e.name);
    return names;
}

TEST(TerminalFileFilters, ParsesTheDoubleZeroList)
{
    // Single zeros separate descriptions from patterns, and an empty description ends the list;
    // semicolons split one pattern string into several.
    const char filter[] = "Model files (*.mdl)\0*.mdl;*.MDL\0All files (*.*)\0*.*\0\0";
    auto filters = term::ParseFilters(filter);
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, "Model files (*.mdl)");
    EXPECT_EQ(filters[0].patterns, (std::vector<std::string>{"*.mdl", "*.MDL"}));
    EXPECT_EQ(filters[1].patterns, (std::vector<std::string>{"*.*"}));
    EXPECT_TRUE(term::ParseFilters(nullptr).empty());
    // A description without patterns at the end is dropped, not read past.
    const char cut[] = "Broken\0\0";
    EXPECT_TRUE(term::ParseFilters(cut).empty());
}

TEST_F(TerminalFiles, ListsFoldersThenMatchingFiles)
{
    term::FileFilter mdl{"Models", {"*.mdl"}};
    // CAPS.MDL is absent because matching is case-sensitive, and .hidden.mdl is absent although
    // its ending fits. Folders appear whatever the filter says.
    EXPECT_EQ(Names(term::ListFolder(Dir(), &mdl)), (std::vector<std::string>{"../", "models/", "more/", "base.mdl", "ref.mdl"}));
    term::FileFilter all{"All", {"*.*"}};
    // Capitals sort before lower case, so CAPS.MDL precedes base.mdl; the dot file stays out even
    // here.
    EXPECT_EQ(Names(term::ListFolder(Dir(), &all)),
              (std::vector<std::string>{"../", "models/", "more/", "CAPS.MDL", "base.mdl", "notes.txt", "ref.mdl", "unit.cat"}));
    EXPECT_TRUE(term::ListFolder(Dir() + "/missing", &mdl).empty());
    // The root has no parent to offer, so its first entry must not be "..".
    EXPECT_EQ(Names(term::ListFolder("/", &mdl)).front().substr(0, 2) == "..", false);
}

TEST_F(TerminalFiles, CompletesTypedPaths)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ba", "base.mdl"},       // the one match
        {"mo", "mo"},             // models/ and more/ share only "mo"
        {"mod", "models/"},       // a single folder gets its slash
        {"zz", "zz"},             // nothing matches
        {"", ""},                 // everything matches: nothing in common
        {"u", "unit.cat"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(term::CompletePath(typed, Dir()), expected) << typed;
    // An absolute path overrides the folder argument: "/" is ignored, and the typed directory
    // stays in front of the completed name.
    EXPECT_EQ(term::CompletePath(Dir() + "/re", "/"), Dir() + "/ref.mdl");
}

TEST(TerminalFilePaths, Joins)
{
    EXPECT_EQ(term::JoinPath("/a", "b"), "/a/b");
    EXPECT_EQ(term::JoinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(term::JoinPath("/a", "/c"), "/c");
    // An empty name leaves the folder as it is, with no slash added.
    EXPECT_EQ(term::JoinPath("/a", ""), "/a");
}

}  // namespace
