// The ten settings in the registry store: defaults, the yes rule, the length limit, what is written
// back, and the help-file path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/settings.h"
#include "app/vdmapp.h"
#include "core/vdmsettings.h"
#include "res/resource.h"

namespace {

// The store these tests use, chosen before anything reads the registry; a death test's child
// process inherits it.
const bool kStoreChosen =
    setenv("PARVEX_REGISTRY", ("/tmp/parvex_settings_" + std::to_string(getpid()) + ".reg").c_str(), 0) == 0;
// Read back from the environment and not taken from the built name: setenv with 0 keeps a value
// that is already set, so a child process with another process id still gets its parent's file.
// The line must stay below kStoreChosen, since the two are initialised in the order they are
// written.
const std::string kStore = std::getenv("PARVEX_REGISTRY");

const char kKey[] = "SOFTWARE\\Kalvoran Software\\Parvex";

// One row ties a registry value name to its field and default. The pointer to member lets one loop
// reach all the fields.
struct Setting {
    const char* name;
    BOOL VdmSettingValues::*field;
    BOOL byDefault;
};
const Setting kSettings[] = {
    {"Merge Changed", &VdmSettingValues::mergeChanged, TRUE},
    {"Merge Reference Only", &VdmSettingValues::mergeReferenceOnly, TRUE},
    {"Merge Deep", &VdmSettingValues::mergeDeep, TRUE},
    {"Merge Keep Base", &VdmSettingValues::mergeKeepBase, TRUE},
    {"Show Identical Tree Items", &VdmSettingValues::showIdenticalTreeItems, TRUE},
    {"Show Identical List Items", &VdmSettingValues::showIdenticalListItems, TRUE},
    {"Show Merge Options", &VdmSettingValues::showMergeOptions, TRUE},
    {"Show Properties", &VdmSettingValues::showProperties, FALSE},
    {"Compare Properties", &VdmSettingValues::compareProperties, FALSE},
    {"Compare Controlled Units", &VdmSettingValues::compareControlledUnits, TRUE},
};

class SettingsTest : public ::testing::Test {
protected:
    // Deleting the key empties the store but leaves the settings in memory as the last test set
    // them. Tests that look for defaults therefore set the fields first.
    void SetUp() override
    {
        ASSERT_TRUE(kStoreChosen);
        RegisterParvexResources();
        RegDeleteKey(HKEY_CURRENT_USER, kKey);
    }
    static void TearDownTestSuite() { std::remove(kStore.c_str()); }

    // The marker keeps a value that cannot be read apart from one stored as empty text.
    static CString Stored(const char* name)
    {
        CString value;
        return ReadRegistryString(HKEY_CURRENT_USER, kKey, name, value) ? value : CString("<none>");
    }
};

TEST_F(SettingsTest, WithNoKeyEverySettingTakesItsDefault)
{
    // Values opposite to the defaults first, so that each one is seen to change.
    for (const Setting& s : kSettings) VdmSettings().*s.field = !s.byDefault;
    theApp.LoadSettings();
    for (const Setting& s : kSettings) EXPECT_EQ(VdmSettings().*s.field, s.byDefault) << s.name;
}

TEST_F(SettingsTest, AStoredTextIsYesWhenItBeginsWithYAndNoOtherwise)
{
    struct Case {
        std::string text;
        BOOL yes;
    };
    // The first character decides, without trimming: " Yes" begins with a space and is no. Empty
    // text is a stored no and not a missing value, so it turns off even settings whose default is
    // TRUE.
    const Case cases[] = {
        {"Yes", TRUE}, {"yes", TRUE}, {"Y", TRUE}, {"y", TRUE}, {"Yonder", TRUE}, {"yes please", TRUE},
        {"No", FALSE}, {"", FALSE}, {"n", FALSE}, {"True", FALSE}, {"1", FALSE}, {" Yes", FALSE},
        // 255 characters and the terminating zero still fit; one more is unreadable.
        {"y" + std::string(254, 'x'), TRUE}, {"n" + std::string(254, 'x'), FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        for (const Setting& s : kSettings) ASSERT_TRUE(WriteRegistryString(HKEY_CURRENT_USER, kKey, s.name, c.text.c_str()));
        theApp.LoadSettings();
        for (const Setting& s : kSettings) EXPECT_EQ(VdmSettings().*s.field, c.yes) << s.name;
    }
}

TEST_F(SettingsTest, AValueLongerThan255CharactersCountsAsUnreadable)
{
    for (char first : {'y', 'n'}) {
        // One character and 255 more make 256, one over the limit. Both letters are tried, so the
        // result can't have come from the first character.
        std::string text = first + std::string(255, 'x');
        for (const Setting& s : kSettings) WriteRegistryString(HKEY_CURRENT_USER, kKey, s.name, text.c_str());
        // With the fields reversed, a load that merely left them alone would fail the check below.
        for (const Setting& s : kSettings) VdmSettings().*s.field = !s.byDefault;
        theApp.LoadSettings();
        for (const Setting& s : kSettings) EXPECT_EQ(VdmSettings().*s.field, s.byDefault) << s.name << " " << first;
        CString value;
        EXPECT_FALSE(ReadRegistryString(HKEY_CURRENT_USER, kKey, "Merge Deep", value));
    }
}

TEST_F(SettingsTest, AllTenAreWrittenBackAsYesOrNo)
{
    WriteRegistryString(HKEY_CURRENT_USER, kKey, "Merge Deep", "yes indeed");
    WriteRegistryString(HKEY_CURRENT_USER, kKey, "Show Properties", "");
    // 300 characters are too many to read, so the default FALSE is loaded and "No" is written over
    // the long text, although it begins with y.
    WriteRegistryString(HKEY_CURRENT_USER, kKey, "Compare Properties", std::string(300, 'y').c_str());
    theApp.LoadSettings();
    VdmSettings().showMergeOptions = FALSE;  // as the settings dialog would
    theApp.SaveSettings();
    for (const Setting& s : kSettings) {
        // Three settings depart from the plain default rule: showMergeOptions was changed after
        // loading, the empty text of showProperties means no, and "yes indeed" in mergeDeep means
        // yes and comes back as "Yes".
        BOOL expected = s.byDefault;
        if (s.field == &VdmSettingValues::showMergeOptions || s.field == &VdmSettingValues::showProperties) expected = FALSE;
        if (s.field == &VdmSettingValues::mergeDeep) expected = TRUE;
        EXPECT_EQ(Stored(s.name), expected ? "Yes" : "No") << s.name;
    }
}

TEST_F(SettingsTest, SettingsNeverReadAreNotWrittenOverTheStoredOnes)
{
    // In this style the child starts the program anew and runs this test again up to the exit
    // statement. It repeats SetUp and the write of "No" itself, and no earlier test has loaded the
    // settings there. Leaving with _exit also skips the suite's teardown, which would remove the
    // shared store file.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteRegistryString(HKEY_CURRENT_USER, kKey, "Merge Deep", "No");
    EXPECT_EXIT(
        {
            // A fresh process: the run ends before the settings were read.
            RegisterParvexResources();
            theApp.SaveSettings();
            CString value;
            ReadRegistryString(HKEY_CURRENT_USER, kKey, "Merge Deep", value);
            CString other;
            BOOL written = ReadRegistryString(HKEY_CURRENT_USER, kKey, "Merge Changed", other);
            _exit(value == "No" && !written ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SettingsTest, TheHelpFileLiesInTheToolsHelpFolder)
{
    const char toolKey[] = "SOFTWARE\\Kalvoran Software\\Vemo";
    const char* before = theApp.m_pszHelpFilePath;
    // The text is copied because the calls below may replace the string behind the pointer. A null
    // path counts as empty text in both places.
    std::string kept = before ? before : "";
    // SetUp clears only the user's key, so the tool's machine-wide key has to be removed here.
    RegDeleteKey(HKEY_LOCAL_MACHINE, toolKey);
    theApp.ReadHelpFilePath();
    EXPECT_EQ(std::string(theApp.m_pszHelpFilePath ? theApp.m_pszHelpFilePath : ""), kept)
        << "without the tool's folder the framework's path stays";
    ASSERT_TRUE(WriteRegistryString(HKEY_LOCAL_MACHINE, toolKey, "HelpFileDir", "/opt/vemo/help"));
    theApp.ReadHelpFilePath();
    EXPECT_STREQ(theApp.m_pszHelpFilePath, "/opt/vemo/help/parvex.hlp");
}

}  // namespace
