/*
 * Drives the merge, settings, progress and opening-file windows on a simulated desktop. DoModal
 * and UiRunProgress block, so a test first queues its actions with Then; they run inside the modal
 * loop, where they read and click controls by id and finally close the dialog or move the clock.
 * What the dialog did is checked afterwards in VdmSettings, in captured variables or in the
 * desktop's log. The settings are shared by the whole process, so SetUp puts them back to fixed
 * values, and the expected check states rest on those values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/vdmapp.h"
#include "core/vdmprogress.h"
#include "core/vdmdoc.h"
#include "core/vdmsettings.h"
#include "res/ui_dialogs.h"
#include "tests/afx/afxwintest.h"
#include "ui/mergedlg.h"
#include "ui/progress.h"
#include "ui/settingsdlg.h"

namespace {

// Dialog, Item, Click and Checked look up the modal window at each call, so they are of use only
// in an action that runs while a dialog is open.
class UiDialogTest : public FrameworkWindowTest {
protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        UiRegisterDialogs();
        // Every test starts from the same settings and no open comparison.
        VdmSettings().mergeChanged = TRUE;
        VdmSettings().mergeReferenceOnly = FALSE;
        VdmSettings().mergeDeep = TRUE;
        VdmSettings().mergeKeepBase = FALSE;
        // The settings dialog shows some of these values inverted: showIdenticalTreeItems TRUE
        // appears as an unticked hide box, and showProperties FALSE as a ticked one.
        VdmSettings().showIdenticalTreeItems = TRUE;
        VdmSettings().showIdenticalListItems = TRUE;
        VdmSettings().showMergeOptions = TRUE;
        VdmSettings().showProperties = FALSE;
        VdmSettings().compareProperties = FALSE;
        VdmSettings().compareControlledUnits = TRUE;
    }
    void TearDown() override
    {
        FrameworkWindowTest::TearDown();
    }
    static HWND Dialog() { return GetModalWindow(); }
    static HWND Item(int id) { return GetDlgItem(Dialog(), id); }
    // Sent, not posted, so the dialog has handled the click when this returns and the next line
    // can check its effect.
    static void Click(int id) { SendMessage(Item(id), BM_CLICK, 0, 0); }
    static UINT Checked(int id) { return IsDlgButtonChecked(Dialog(), id); }
    // Queue before the blocking call. The actions capture locals by reference, so those locals
    // must live until the dialog has closed.
    void Then(std::function<void()> action) { desk->actions.push_back(std::move(action)); }
};

}  // namespace

// Only mode 1 greys the depth radios. Mode 7 stands for a value outside 0 to 2 and must look the
// same as mode 0.
TEST_F(UiDialogTest, MergeDialogModesShowTheirCaptionsAndControls)
{
    struct Case {
        int mode;
        const char* caption;
        const char* okText;
        bool depthEnabled;
    };
    const Case cases[] = {
        {0, "Merge Options", "Apply", true},
        {1, "Automatic Merge", "Automatic Merge", false},
        {2, "Selective Merge", "Merge", true},
        {7, "Merge Options", "Apply", true},
    };
    // Every case ends with Cancel, so the settings stay as SetUp left them and the same check
    // states hold for the next mode.
    for (const Case& c : cases) {
        VdmMergeDialog dlg(nullptr, c.mode);
        Then([&] {
            EXPECT_EQ(win::TextOf(Dialog()), c.caption) << c.mode;
            EXPECT_EQ(win::TextOf(Item(IDOK)), c.okText) << c.mode;
            EXPECT_EQ(IsWindowEnabled(Item(IDC_MERGE_DEEP)) != FALSE, c.depthEnabled) << c.mode;
            EXPECT_EQ(IsWindowEnabled(Item(IDC_MERGE_SHALLOW)) != FALSE, c.depthEnabled) << c.mode;
            // The settings as the dialog starts: changed, not reference-only, deep, replace.
            EXPECT_EQ(Checked(IDC_MERGE_CHANGED), BST_CHECKED);
            EXPECT_EQ(Checked(IDC_MERGE_REFERENCE_ONLY), BST_UNCHECKED);
            EXPECT_EQ(Checked(IDC_MERGE_DEEP), BST_CHECKED);
            EXPECT_EQ(Checked(IDC_MERGE_REPLACE), BST_CHECKED);
            EXPECT_TRUE(IsWindowEnabled(Item(IDC_MERGE_KEEP_BASE)));
            Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

// Mode 1 greys the depth radios, yet OK must take their check state as it stands, whether or not
// they are enabled.
TEST_F(UiDialogTest, MergeDialogStoresOnOKEvenTheDisabledDepth)
{
    // The script's way: the depth radios are set while disabled, then OK.
    VdmMergeDialog dlg(nullptr, 1);
    Then([&] {
        // BM_SETCHECK changes one button and leaves its neighbours alone, so both radios are set
        // to keep exactly one checked. A real click would not do here, as the buttons are
        // disabled.
        SendMessage(Item(IDC_MERGE_DEEP), BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessage(Item(IDC_MERGE_SHALLOW), BM_SETCHECK, BST_CHECKED, 0);
        Click(IDC_MERGE_REFERENCE_ONLY);
        Click(IDC_MERGE_KEEP_BASE);
        Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(VdmSettings().mergeDeep);
    EXPECT_TRUE(VdmSettings().mergeReferenceOnly);
    EXPECT_TRUE(VdmSettings().mergeKeepBase);
    // This box was not touched, so its starting value must come back unchanged.
    EXPECT_TRUE(VdmSettings().mergeChanged);
}

// The choice between keeping the base and replacing it matters only while the changed box is
// ticked, so clearing the box must grey both radios and ticking it must enable them again.
TEST_F(UiDialogTest, MergeDialogChangedBoxEnablesTheKeepRadiosAndCancelStoresNothing)
{
    VdmMergeDialog dlg(nullptr, 2);
    Then([&] {
        Click(IDC_MERGE_CHANGED);
        EXPECT_EQ(Checked(IDC_MERGE_CHANGED), BST_UNCHECKED);
        EXPECT_FALSE(IsWindowEnabled(Item(IDC_MERGE_KEEP_BASE)));
        EXPECT_FALSE(IsWindowEnabled(Item(IDC_MERGE_REPLACE)));
        Click(IDC_MERGE_CHANGED);
        EXPECT_TRUE(IsWindowEnabled(Item(IDC_MERGE_KEEP_BASE)));
        // The third click leaves the box clear, and the next one picks shallow. Both now differ
        // from the stored settings, so the checks after Cancel would catch a dialog that stores
        // too early.
        Click(IDC_MERGE_CHANGED);
        Click(IDC_MERGE_SHALLOW);
        Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(VdmSettings().mergeChanged);
    EXPECT_TRUE(VdmSettings().mergeDeep);
}

// A hide box is the opposite of its show setting. The properties box starts ticked because
// showProperties is FALSE; one click clears it, and OK must then store TRUE.
TEST_F(UiDialogTest, SettingsDialogShowsTheHideBoxesInvertedAndStoresOnApply)
{
    VdmToolSettingsDialog dlg(nullptr);
    Then([&] {
        EXPECT_EQ(win::TextOf(Dialog()), "Tool Settings...");
        EXPECT_EQ(win::TextOf(Item(IDOK)), "Apply");
        EXPECT_EQ(Checked(IDC_HIDE_IDENTICAL_TREE), BST_UNCHECKED);
        EXPECT_EQ(Checked(IDC_HIDE_IDENTICAL_LIST), BST_UNCHECKED);
        EXPECT_EQ(Checked(IDC_HIDE_PROPERTIES), BST_CHECKED);
        EXPECT_EQ(Checked(IDC_SHOW_MERGE_OPTIONS), BST_CHECKED);
        EXPECT_EQ(Checked(IDC_COMPARE_PROPERTIES), BST_UNCHECKED);
        EXPECT_EQ(Checked(IDC_COMPARE_UNITS), BST_CHECKED);
        Click(IDC_HIDE_IDENTICAL_TREE);
        Click(IDC_HIDE_PROPERTIES);
        Click(IDC_SHOW_MERGE_OPTIONS);
        Click(IDC_COMPARE_UNITS);
        Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(VdmSettings().showIdenticalTreeItems);
    // The identical-list box and the compare-properties box were not clicked, so their settings
    // must keep the starting values.
    EXPECT_TRUE(VdmSettings().showIdenticalListItems);
    EXPECT_TRUE(VdmSettings().showProperties);
    EXPECT_FALSE(VdmSettings().showMergeOptions);
    EXPECT_FALSE(VdmSettings().compareProperties);
    EXPECT_FALSE(VdmSettings().compareControlledUnits);
    // The engine reads the same values.
    EXPECT_FALSE(VdmSettings().showIdenticalTreeItems);
    EXPECT_TRUE(VdmSettings().showIdenticalListItems);
    EXPECT_TRUE(VdmSettings().showProperties);
    EXPECT_FALSE(VdmSettings().compareControlledUnits);
}

// Replaces the document operations with recorders, to check which follow-up the dialog runs after
// OK. A changed compare rule brings the question first: Yes leaves the other follow-ups out, No
// lets them run. When tree and list settings both change, only the tree operation runs. Clicking
// one box twice restores its value and must count as no change.
TEST_F(UiDialogTest, SettingsFollowUpsOnTheOpenComparison)
{
    struct Case {
        const char* name;
        std::vector<int> clicks;
        int answer;                // to the re-compare question, when asked
        bool asked;                // the re-compare question was shown
        std::vector<std::string> ops;  // the document operations run
    };
    const Case cases[] = {
        {"compare rule changed, Yes: nothing else", {IDC_COMPARE_PROPERTIES, IDC_HIDE_IDENTICAL_TREE}, IDYES, true, {}},
        {"compare rule changed, No: the tree follows", {IDC_COMPARE_PROPERTIES, IDC_HIDE_IDENTICAL_TREE}, IDNO, true,
         {"hide"}},
        {"tree before lists", {IDC_HIDE_IDENTICAL_TREE, IDC_HIDE_IDENTICAL_LIST}, IDOK, false, {"hide"}},
        {"lists", {IDC_HIDE_PROPERTIES}, IDOK, false, {"refresh"}},
        {"units and merge options wait for the next run", {IDC_COMPARE_UNITS, IDC_SHOW_MERGE_OPTIONS}, IDOK, false, {}},
        {"ticking twice is no change", {IDC_HIDE_IDENTICAL_LIST, IDC_HIDE_IDENTICAL_LIST}, IDOK, false, {}},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once and calls TearDown again after the loop, so
        // both must bear being run twice in a row. The fresh start also has to empty the desktop's
        // log; otherwise the question asked in the first two cases would still be found in the
        // later ones.
        SetUp();  // the same settings for each case
        VdmDoc open;  // a comparison is open; only its presence counts
        // The answer the simulated message box gives. In the cases that expect no question, IDOK
        // is only a filler.
        desk->messageAnswer = c.answer;
        std::vector<std::string> ops;
        VdmToolSettingsDialog dlg(nullptr);
        dlg.m_hideIdenticalTreeItemsOp = [&] { ops.push_back("hide"); };
        dlg.m_showIdenticalTreeItemsOp = [&] { ops.push_back("show"); };
        dlg.m_refreshPropertyListsOp = [&] { ops.push_back("refresh"); };
        Then([&] {
            for (int id : c.clicks) Click(id);
            Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.name;
        bool asked = false;
        // The question can stand anywhere in the log, so every line is looked at and one match is
        // enough.
        for (const std::string& line : desk->log)
            asked |= line == "message Compare criteria changed. Do you want to re-compare the models?";
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(ops, c.ops) << c.name;
        FrameworkWindowTest::TearDown();
    }
}

// The work must not start when the dialog opens but from a timer. After the first action 60 has
// passed and the work has not run; after the second 120 has passed, which is beyond the 100 the
// work checks for.
TEST_F(UiDialogTest, ProgressWorkStartsFromTheTimerInsideTheVisibleDialog)
{
    // Taken before the dialog opens, so the difference measured in the work covers the whole wait.
    DWORD opened = clock.now;
    bool ran = false;
    // The user waits: time passes, and the work starts once its timer falls due.
    Then([&] { clock.now += 60; });
    Then([&] {
        EXPECT_FALSE(ran);
        clock.now += 60;
    });
    int result = UiRunProgress(70000, "Reading base model", [&](VdmProgressDialog& dialog) {
        ran = true;
        EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));
        EXPECT_EQ(GetModalWindow(), dialog.m_hWnd);
        EXPECT_GE(clock.now - opened, 100u);
        EXPECT_EQ(win::TextOf(dialog.m_hWnd), "Reading base model");
        EXPECT_EQ(win::TextOf(GetDlgItem(dialog.m_hWnd, IDC_PROGRESS_TEXT)), "No text");
        // The range went over as 16 bits.
        PBRANGE range{};
        SendMessage(GetDlgItem(dialog.m_hWnd, IDC_PROGRESS_BAR), PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
        // 70000 does not fit in 16 bits: 70000 - 65536 leaves 4464 as the upper end.
        EXPECT_EQ(range.iHigh, 70000 % 65536);
        dialog.StepIt();
        dialog.StepIt();
        dialog.SetText("Pkg");
        // Two steps give position 2, so each step adds one.
        EXPECT_EQ(SendMessage(GetDlgItem(dialog.m_hWnd, IDC_PROGRESS_BAR), PBM_GETPOS, 0, 0), 2);
        EXPECT_EQ(win::TextOf(GetDlgItem(dialog.m_hWnd, IDC_PROGRESS_TEXT)), "Pkg");
        // The value given to End is what UiRunProgress returns.
        dialog.End(1);
    }, [] { ADD_FAILURE() << "not cancelled"; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(result, 1);
}

// A cancel is noticed only when the work pumps messages. Escape is posted, so it waits in the
// queue until the first UiPumpMessage, which runs the cancel callback; the loop then stops after
// one item.
TEST_F(UiDialogTest, ProgressCancelReachesTheWorkThroughThePump)
{
    bool cancelled = false;
    int items = 0;
    Then([&] { clock.now += 100; });
    int result = UiRunProgress(10, "Comparing", [&](VdmProgressDialog& dialog) {
        // The user presses Escape while the work runs; the work pumps one message per item.
        PostMessage(dialog.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
        // The limit of 100 ends the loop if the cancel never arrives, so the test fails instead of
        // hanging.
        while (!cancelled && items < 100) {
            ++items;
            dialog.StepIt();
            UiPumpMessage();
        }
        dialog.End(1);  // the work stops; the dialog's result stays the cancel's
    }, [&] { cancelled = true; });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(items, 1);
    // 2 is IDCANCEL. The cancel came first, so the later End(1) does not replace it.
    EXPECT_EQ(result, 2);
}

// The same path seen from the engine: after the install call, VdmRunProgress opens the dialog and
// VdmPumpMessage delivers its messages, while the work sees only the VdmProgress interface.
TEST_F(UiDialogTest, EngineTasksRunInTheDialogAndPumpThroughIt)
{
    UiInstallProgressDialogs();
    Then([&] { clock.now += 100; });
    bool cancelled = false;
    VdmProgressTask task;
    task.range = 3;
    task.caption = "Refreshing";
    task.work = [&](VdmProgress& progress) {
        HWND dialog = GetModalWindow();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(win::TextOf(dialog), "Refreshing");
        progress.StepIt();
        progress.SetText("Class");
        EXPECT_EQ(SendMessage(GetDlgItem(dialog, IDC_PROGRESS_BAR), PBM_GETPOS, 0, 0), 1);
        EXPECT_EQ(win::TextOf(GetDlgItem(dialog, IDC_PROGRESS_TEXT)), "Class");
        // Cancel pressed while the engine pumps: the task's cancel hook runs.
        PostMessage(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        // The posted click is handled inside this call, so the cancel hook has run by the next
        // line.
        VdmPumpMessage();
        EXPECT_TRUE(cancelled);
        progress.End(1);
    };
    task.cancel = [&] { cancelled = true; };
    EXPECT_EQ(VdmRunProgress(task), 2);
    // Takes the runner and the pump out again, so they do not stay in place for tests that follow.
    VdmSetProgressRunner(nullptr);
    VdmSetMessagePump(nullptr);
}

// The notice is modeless: its constructor shows the window and returns, so no queued action is
// needed.
TEST_F(UiDialogTest, OpeningFileNoticeShowsWhileItLives)
{
    HWND window = NULL;
    {
        VdmOpeningFileNotice notice;
        window = notice.m_hWnd;
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(win::TextOf(window), "Opening File");
        EXPECT_EQ(win::TextOf(GetDlgItem(window, IDC_OPENING_TEXT)), "Opening file...this may take a while.");
        EXPECT_EQ(GetModalWindow(), nullptr);  // nothing waits for the user
        // Close destroys the window ahead of the destructor, which then runs on a notice that is
        // already closed. Afterwards no top-level window may remain.
        notice.Close();
        EXPECT_FALSE(IsWindow(window));
    }
    EXPECT_TRUE(win::TopLevelWindows().empty());
}
