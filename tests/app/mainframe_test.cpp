// The main frame as start-up needs it: its bars, the Compare command's enabling, the message that
// the automation entry posts, and the status line of a selected item.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/vdmapp.h"
#include "core/vdmsession.h"
#include "core/vdmkinds.h"
#include "platform/desk/script.h"
#include "res/resource.h"
#include "res/ui_resource.h"
#include "ui/mainframe.h"

namespace {

// The tests build a real main frame over a scripted desktop, send it messages, and read the
// results from its bars, the session and the transcript. SendMessage returns after the handler has
// run, so the effects can be checked at once. File dialogs take the scripted answers in order,
// which makes the sequence of messages within a test matter. The session is process-wide, so
// TearDown clears the busy flag and the base.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterParvexResources();
        RegisterUiResources();
        // The compare tests rely on this order: the first cancel answers a posted start, then
        // reference.mdl is what the base dialog gets, and the last cancel is for the reference
        // dialog.
        previous = DeskInstall(std::make_unique<ScriptDesktop>(
            std::vector<std::string>{"file cancel", "file reference.mdl", "file cancel"}, transcript));
        frame = new VdmMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        theApp.m_pMainWnd = frame;
    }
    void TearDown() override
    {
        theApp.m_pMainWnd = nullptr;
        // A frame window deletes itself when its window is destroyed, so there is no delete, and
        // the application's pointer to it is cleared first.
        frame->DestroyWindow();
        DeskInstall(std::move(previous));
        VdmTheSession().m_busy = FALSE;
        VdmTheSession().m_basePath.Empty();
        VdmTheSession().m_baseName.Empty();
    }
    std::ostringstream transcript;
    std::unique_ptr<Desktop> previous;
    VdmMainFrame* frame = nullptr;
};

TEST_F(MainFrameTest, TheFrameHasTheToolbarAndTheFourStatusPanes)
{
    EXPECT_EQ(frame->m_wndStatusBar.GetCount(), 4);
    EXPECT_EQ(frame->m_wndStatusBar.GetItemID(0), ID_SEPARATOR);
    EXPECT_EQ(frame->m_wndStatusBar.GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(frame->m_wndStatusBar.GetItemID(2), ID_INDICATOR_NUM);
    EXPECT_EQ(frame->m_wndStatusBar.GetItemID(3), ID_INDICATOR_SCRL);
    // CommandToIndex gives -1 for a command without a button.
    EXPECT_GE(frame->m_wndToolBar.CommandToIndex(ID_COMPARE), 0);
}

TEST_F(MainFrameTest, CompareIsEnabledWhileNoComparisonIsBeingSetUp)
{
    EXPECT_TRUE(AfxQueryCommandState(frame, ID_COMPARE) & AFX_COMMAND_ENABLED);
    VdmTheSession().m_busy = TRUE;
    EXPECT_FALSE(AfxQueryCommandState(frame, ID_COMPARE) & AFX_COMMAND_ENABLED);
}

TEST_F(MainFrameTest, ThePostedStartAsksOnlyForTheReferenceAndACancelKeepsTheBase)
{
    VdmTheSession().m_basePath = "/models/base.mdl";
    VdmTheSession().m_baseName = "base.mdl";
    frame->SendMessage(WM_VDM_START_COMPARE);
    EXPECT_EQ(transcript.str(), "file-dialog: Give reference model [Models (*.mdl)|*.mdl] -> cancel\n");
    EXPECT_EQ(VdmTheSession().m_basePath, "/models/base.mdl");
    EXPECT_FALSE(VdmTheSession().m_busy);
}

TEST_F(MainFrameTest, ACancelledReferenceGivesTheEarlierBaseBack)
{
    VdmTheSession().m_basePath = "/earlier/base.mdl";
    VdmTheSession().m_baseName = "base.mdl";
    frame->SendMessage(WM_VDM_START_COMPARE);  // cancelled at once
    // The start above used up the first cancel. Its dialog line is dropped so that the check below
    // sees just what Compare asked.
    transcript.str("");
    // Compare: a new base is chosen, then the reference dialog is cancelled.
    frame->SendMessage(WM_COMMAND, ID_COMPARE);
    EXPECT_NE(transcript.str().find("file-dialog: Give base model"), std::string::npos) << transcript.str();
    // The base dialog was answered with reference.mdl, so the earlier path here shows that the
    // cancel undid that choice.
    EXPECT_EQ(VdmTheSession().m_basePath, "/earlier/base.mdl");
    EXPECT_EQ(VdmTheSession().m_baseName, "base.mdl");
    EXPECT_FALSE(VdmTheSession().m_busy);
}

TEST_F(MainFrameTest, TheStatusLineNamesTheSelectedItemsKindExceptForTheModel)
{
    frame->SetStatusItem("Logical View", KindCategory, 8);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "[Category] Logical View");
    // The pane still holds the category's text, so the empty result shows that selecting the model
    // clears it.
    frame->SetStatusItem("model.mdl", KindModel, 1);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "");
}

}  // namespace
