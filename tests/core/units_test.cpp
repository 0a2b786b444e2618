// Controlled units: the unit-name line, and setting the user's unit file aside and back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/vdmunits.h"
#include "platform/afx/fileops.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are on disk, so contents compare byte for byte; a file that
// cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class UnitFiles : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("parvex_units_" + std::to_string(getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        // A parameterized test's name has the form Test/Param, so m_dir can be two levels deep and
        // create_directories is needed to make both.
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        // Comes before the directory is removed: a test that failed halfway may still have a unit
        // set aside, and it must not stay pending into the next test.
        VdmRestorePendingUnit();
        fs::remove_all(m_dir);
    }
    CString Write(const char* name, const std::string& text)
    {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return CString((m_dir / name).string());
    }
    fs::path m_dir;
};

struct NameCase {
    const char* name;
    const char* text;
    bool found;
    const char* unit;
};

// A line that stops right after the opening quote is found with an empty name, so the BOOL result,
// not the name, tells whether the file names a unit. With a Windows line end both the closing
// quote and the carriage return must be dropped.
const NameCase kNameCases[] = {
    {"FirstLine", "(object Class_Category \"Orders\"\n    uid \"1\"\n)\n", true, "Orders"},
    {"LaterLine", "# a comment\n(object Class_Category \"Orders\"\n)\n", true, "Orders"},
    {"WindowsLineEnd", "(object Class_Category \"Orders\"\r\n)\r\n", true, "Orders"},
    {"ExactlyThePrefix", "(object Class_Category \"\n)\n", true, ""},
    {"Indented", "  (object Class_Category \"Orders\"\n)\n", false, ""},
    {"OtherLetterCase", "(object class_category \"Orders\"\n)\n", false, ""},
    {"OtherKind", "(object SubSystem \"Orders\"\n)\n", false, ""},
    {"Empty", "", false, ""},
};

class UnitNameLine : public UnitFiles, public testing::WithParamInterface<NameCase> {};

TEST_P(UnitNameLine, IsTheFirstLineThatBeginsWithThePrefixExactly)
{
    const NameCase& c = GetParam();
    CString name("untouched");
    EXPECT_EQ(ReadUnitName(Write("unit.cat", c.text), kVdmPackageUnitPrefix, name), c.found ? TRUE : FALSE);
    if (c.found) {
        EXPECT_EQ(std::string(name), c.unit);
    }
}

// The test names are built from these strings, so they have to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, UnitNameLine, testing::ValuesIn(kNameCases),
                         [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(UnitFiles, AMissingFileNamesNoUnit)
{
    CString name;
    EXPECT_FALSE(ReadUnitName(CString((m_dir / "none.cat").string()), kVdmPackageUnitPrefix, name));
    EXPECT_FALSE(fs::exists(m_dir / "none.cat"));  // never created
}

// The rename never replaces a file, so a ".tmp" left by an interrupted run survives.
TEST_F(UnitFiles, RenameRefusesAnExistingTargetAndChangesNothing)
{
    const CString unit = Write("unit.cat", "mine");
    const CString aside = Write("unit.cat.tmp", "left before");
    EXPECT_THROW(
        {
            try {
                CFile::Rename(unit, aside);
            } catch (CFileException* e) {
                // CFile throws a pointer, which the catcher must free with Delete(). An int is
                // thrown afterwards so that EXPECT_THROW has a plain type to match and nothing
                // leaks.
                e->Delete();
                throw 1;
            }
        },
        int);
    EXPECT_EQ(ReadAll(m_dir / "unit.cat"), "mine");
    EXPECT_EQ(ReadAll(m_dir / "unit.cat.tmp"), "left before");
}

// Set aside, the tool's file written in its place, put back in one step over it.
TEST_F(UnitFiles, TheFileSetAsideComesBackOverTheToolsFile)
{
    const CString unit = Write("unit.cat", "the user's unit");
    {
        // The inner scope makes the destructor run after a successful PutBack; the checks below
        // show that it leaves the returned file alone.
        VdmUnitAside aside;
        aside.SetAside(unit);
        EXPECT_FALSE(fs::exists(m_dir / "unit.cat"));
        Write("unit.cat", "the tool's unit");
        CString failure;
        EXPECT_TRUE(aside.PutBack(&failure));
        EXPECT_TRUE(failure.IsEmpty());
    }
    EXPECT_EQ(ReadAll(m_dir / "unit.cat"), "the user's unit");
    EXPECT_FALSE(fs::exists(m_dir / "unit.cat.tmp"));
}

// Leaving the scope early (a failure) puts the file back; so does the process's last call.
TEST_F(UnitFiles, EveryWayOutPutsTheFileBack)
{
    const CString unit = Write("unit.cat", "the user's unit");
    {
        VdmUnitAside aside;
        aside.SetAside(unit);
    }
    EXPECT_EQ(ReadAll(m_dir / "unit.cat"), "the user's unit");
    // This object outlives both calls to VdmRestorePendingUnit, so the file comes back without the
    // help of its destructor, and the second call finds nothing to do.
    VdmUnitAside aside;
    aside.SetAside(unit);
    EXPECT_TRUE(VdmRestorePendingUnit().IsEmpty());
    EXPECT_EQ(ReadAll(m_dir / "unit.cat"), "the user's unit");
    EXPECT_TRUE(VdmRestorePendingUnit().IsEmpty());  // nothing pending any more
}

// A file under the aside name that is not the one set aside is never moved; the message names
// both files.
TEST_F(UnitFiles, AnotherFileUnderTheAsideNameIsLeftAndBothAreNamed)
{
    const CString unit = Write("unit.cat", "the user's unit");
    VdmUnitAside aside;
    aside.SetAside(unit);
    // The user's file moves away and another takes the name "unit.cat.tmp", so the name alone
    // cannot decide what PutBack may move.
    fs::rename(m_dir / "unit.cat.tmp", m_dir / "moved.cat");
    Write("unit.cat.tmp", "someone else's");
    CString failure;
    EXPECT_FALSE(aside.PutBack(&failure));
    EXPECT_NE(std::string(failure).find(std::string(unit)), std::string::npos);
    EXPECT_NE(std::string(failure).find(std::string(unit) + ".tmp"), std::string::npos);
    EXPECT_EQ(ReadAll(m_dir / "unit.cat.tmp"), "someone else's");
}

}  // namespace
