/*
 * Checks how the list pane steps between differing rows, and how the document hands out window
 * codes, builds titles, guards its commands, saves and notices a lost model. The fixtures build on
 * each other: DocumentTest fills the process-wide session with names and paths, and
 * DocumentToolTest adds a running tool with a model loaded from a scratch folder. Tests then call
 * the view or the document directly and read the outcome from return values, the session, or the
 * messages in the desktop's log. Since the session outlives each test, the fixtures set it up and
 * clear its tool again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/vdmapp.h"
#include "core/vdmsession.h"
#include "platform/tool/vemotool.h"
#include "res/resource.h"
#include "res/ui_resource.h"
#include "tests/afx/afxwintest.h"
#include "ui/vdmdocument.h"
#include "ui/vdmpanes.h"
#include "vemo/vemo_model.h"

namespace {

// ---- List pane: stepping from differing row to differing row ------------------------------

class ListRowsTest : public FrameworkWindowTest {
protected:
    // The picture number alone tells whether a row differs; the text is the same in each row.
    // Deleting the old rows first also drops their selection and focus, which the tests count on
    // when they fill the list again.
    void Fill(const std::vector<int>& pictures)
    {
        CListCtrl& list = m_view.GetListCtrl();
        list.DeleteAllItems();
        for (size_t i = 0; i < pictures.size(); ++i) list.InsertItem(static_cast<int>(i), "row", pictures[i]);
    }
    std::vector<int> Selected() const
    {
        std::vector<int> rows;
        const CListCtrl& list = m_view.GetListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) rows.push_back(i);
        return rows;
    }
    // Rows selected earlier stay selected, so two calls in a row leave two selected rows.
    void Focus(int row) { m_view.GetListCtrl().SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED); }
    VdmListView m_view;
};

// With differing rows at 1 and 3, a walk up from 2 selects row 3, and a walk up from 4 finds
// nothing. Starts outside the five rows, such as -2 or 5, must answer FALSE and select nothing.
TEST_F(ListRowsTest, AWalkFindsTheFirstDifferingRowInItsDirectionAndNeverLeavesTheRows)
{
    struct Case {
        int start, step;
        BOOL found;
        std::vector<int> selected;
    };
    // Pictures: identical 1, base only 2, reference only 4, different 8.
    const std::vector<int> pictures = {1, 8, 1, 2, 1};
    const Case cases[] = {
        {0, +1, TRUE, {1}},  {2, +1, TRUE, {3}},  {4, +1, FALSE, {}}, {4, -1, TRUE, {3}},
        {0, -1, FALSE, {}},  // nothing before the first row
        {-1, -1, FALSE, {}},  // a Previous Diff with no selection starts before the rows: it selects nothing
        {-2, -1, FALSE, {}}, {5, +1, FALSE, {}},
    };
    for (const Case& c : cases) {
        // Filled again for each case, so a row selected by the case before cannot show up in this
        // one.
        Fill(pictures);
        EXPECT_EQ(m_view.SelectDiffRow(c.start, c.step), c.found) << "start " << c.start << " step " << c.step;
        EXPECT_EQ(Selected(), c.selected) << "start " << c.start << " step " << c.step;
    }
}

TEST_F(ListRowsTest, EnablingFollowsTheFocusedRowAndTheDifferingRows)
{
    Fill({1, 8, 1, 2, 1});
    // Whether differing rows exist does not depend on the focus, while stepping needs a focused
    // row to start from.
    EXPECT_TRUE(m_view.HasDiffRows());
    EXPECT_FALSE(m_view.CanSelectDiffRow(+1)) << "no focused row";
    EXPECT_FALSE(m_view.CanSelectDiffRow(-1)) << "no focused row";
    Focus(3);  // the last differing row
    EXPECT_FALSE(m_view.CanSelectDiffRow(+1));
    EXPECT_TRUE(m_view.CanSelectDiffRow(-1));
    Focus(1);
    // Row 3 is still selected from the earlier Focus call; it is cleared so that row 1 alone
    // decides the answer.
    m_view.GetListCtrl().SetItemState(3, 0, LVIS_FOCUSED | LVIS_SELECTED);
    EXPECT_TRUE(m_view.CanSelectDiffRow(+1));
    EXPECT_FALSE(m_view.CanSelectDiffRow(-1)) << "the first differing row";

    Fill({1, 1, 1});
    EXPECT_FALSE(m_view.HasDiffRows());
}

// The answer is the highest selected row, here 3 of rows 1 and 3, or -1 when nothing was selected.
// It is taken before the selection goes, so a caller can carry on from that row.
TEST_F(ListRowsTest, DeselectingAnswersTheLastSelectedRow)
{
    Fill({1, 8, 1, 2, 1});
    EXPECT_EQ(m_view.DeselectAllRows(), -1);
    Focus(1);
    Focus(3);
    EXPECT_EQ(m_view.DeselectAllRows(), 3);
    EXPECT_TRUE(Selected().empty());
}

// ---- The document: codes by role, titles, file types, commands that check their rules --------

class DocumentTest : public FrameworkWindowTest {
protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        RegisterParvexResources();
        // Cleared here because an earlier test may have left the shared session busy.
        VdmTheSession().m_busy = FALSE;
        VdmTheSession().m_baseName = "base.mdl";
        VdmTheSession().m_basePath = "/models/base.mdl";
        VdmTheSession().m_referenceName = "reference.mdl";
        VdmTheSession().m_referencePath = "/models/reference.mdl";
    }
    void TearDown() override
    {
        FrameworkWindowTest::TearDown();
    }
};

TEST_F(DocumentTest, WindowCodesGoByRoleAndEachRoleOnce)
{
    VdmDocument doc;
    // The first three-pane frame is the Reference window, the second the Base window; a frame
    // beyond the three gets no code (and is not built).
    EXPECT_EQ(doc.TakeWindowKind(FALSE), 0x20);
    // Asking with TRUE gives the Difference window's code and does not disturb the other sequence:
    // the next FALSE still gets 0x10. Once a code is taken, the document does not give it out
    // again.
    EXPECT_EQ(doc.TakeWindowKind(TRUE), 0x40);
    EXPECT_EQ(doc.TakeWindowKind(FALSE), 0x10);
    EXPECT_EQ(doc.TakeWindowKind(FALSE), 0);
    EXPECT_EQ(doc.TakeWindowKind(TRUE), 0);
}

// The codes are those handed out by TakeWindowKind. 0x11 is not one of them and must give an empty
// title.
TEST_F(DocumentTest, TitlesFollowTheNames)
{
    VdmDocument doc;
    doc.UpdateTitle();
    const struct {
        int window;
        const char* title;
    } cases[] = {
        {0x10, "Base - base.mdl"},
        {0x20, "Reference - reference.mdl"},
        {0x40, "Difference - base.mdl --- reference.mdl"},
        {0x11, ""},
    };
    for (const auto& c : cases) {
        CString title;
        doc.GetWindowTitle(c.window, title);
        EXPECT_STREQ(title, c.title) << c.window;
    }
}

// The inner block ends the document's life, so the last check sees that its destructor has cleared
// the current document.
TEST_F(DocumentTest, TheDocumentIsTheApplicationsWhileItLives)
{
    {
        VdmDocument doc;
        EXPECT_EQ(VdmCurrentDocument(), &doc);
        EXPECT_EQ(doc.m_fileType, VdmFileType::Model);
        EXPECT_TRUE(doc.m_suspendContactCheck) << "quiet until the three windows exist";
    }
    EXPECT_EQ(VdmDoc::GetCurrent(), nullptr);
}

// The match is on case and on the very end of the path: a.MDL and a.mdl.bak are both no known
// type, and neither is an empty path.
TEST(FileTypes, TheLastCharactersDecideExactly)
{
    // This test has no fixture, so it registers the resources itself.
    RegisterParvexResources();
    const struct {
        const char* path;
        VdmFileType type;
    } cases[] = {
        {"/m/a.mdl", VdmFileType::Model},   {"/m/a.cat", VdmFileType::Package},    {"/m/a.sub", VdmFileType::Subsystem},
        {"/m/a.MDL", VdmFileType::None},    {"/m/a.mdl.bak", VdmFileType::None}, {"/m/a", VdmFileType::None},
        {"", VdmFileType::None},            {"/m/a.Cat", VdmFileType::None},
    };
    for (const auto& c : cases) EXPECT_EQ(VdmFileTypeOfPath(c.path), c.type) << c.path;
}

TEST_F(DocumentTest, CommandsWithoutAComparisonDoNothingWhateverRoutesThem)
{
    // A key or a script can send a command that the menu would grey: the handler checks its rule.
    VdmDocument doc;
    EXPECT_FALSE(doc.CanMerge());
    EXPECT_FALSE(doc.CanAutomaticMerge());
    for (UINT id : {ID_AUTOMATIC_MERGE, ID_MERGE, ID_HIDE_IDENTICAL_TREE, ID_REFRESH}) {
        // TRUE means the command was handled, even though its handler found the rule unmet and did
        // nothing.
        EXPECT_TRUE(doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
        EXPECT_FALSE(doc.m_merged) << id;
        EXPECT_FALSE(doc.IsModified()) << id;
        EXPECT_FALSE(VdmTheSession().m_busy) << id;
        EXPECT_EQ(GetModalWindow(), nullptr) << id;
    }
}

}  // namespace

namespace {

// ---- The document against the tool: saving and the contact check -----------------------------

class DocumentToolTest : public DocumentTest {
protected:
    // The order matters: the server is registered before the tool is created, and the files are
    // written before the tool loads one. The document tests then start with the base model open in
    // the tool.
    void SetUp() override
    {
        DocumentTest::SetUp();
        VemoToolRegisterServer();
        VemoToolResetHooks();
        m_previousReporter = VemoToolSetReporter([](const char*, UINT) {});
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_dir = std::filesystem::temp_directory_path() / ("parvex-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        const char* model = "(object Model\n    uid \"5E00000000003001\"\n)\n";
        m_base = (m_dir / "base.mdl").string();
        m_other = (m_dir / "other.mdl").string();
        // The temporary stream closes at the semicolon, so the file is complete before the tool
        // reads it.
        std::ofstream(m_base) << model;
        std::ofstream(m_other) << model;
        VdmTheSession().m_basePath = m_base.c_str();
        // The session holds a plain pointer; TearDown deletes the driver and sets the pointer to
        // null.
        VdmTheSession().m_baseTool = new COleDispatchDriver;
        ASSERT_TRUE(VdmTheSession().m_baseTool->CreateDispatch("Vemo.Application"));
        IVemoModel loaded(Tool().LoadModel(VdmTheSession().m_basePath));
        ASSERT_TRUE(loaded.m_lpDispatch);
    }
    void TearDown() override
    {
        // The tool has to quit while the session's driver still exists, because Tool() borrows its
        // dispatch pointer.
        Tool().QuitTool();
        delete VdmTheSession().m_baseTool;
        VdmTheSession().m_baseTool = nullptr;
        VdmTheSession().m_busy = FALSE;
        VemoToolResetHooks();
        VemoToolSetReporter(m_previousReporter);
        std::filesystem::remove_all(m_dir);
        DocumentTest::TearDown();
    }
    IVemoApplication Tool()
    {
        IVemoApplication tool;
        // FALSE turns automatic release off: the reference belongs to the session's driver, and
        // releasing it here as well would drop it once too often.
        tool.AttachDispatch(VdmTheSession().m_baseTool->m_lpDispatch, FALSE);
        return tool;
    }
    std::string m_base, m_other;
    std::filesystem::path m_dir;
    VemoToolReporter m_previousReporter = nullptr;
};

TEST_F(DocumentToolTest, AFailedSaveSaysSoAndKeepsTheDocumentModified)
{
    VdmDocument doc;
    doc.SetModifiedFlag(TRUE);
    // Makes the very next call to the tool fail. The save must therefore be the first call the
    // command makes; an added call before it would take the failure instead.
    VemoToolSetFailCall(VemoToolCallCount() + 1);
    doc.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);
    VemoToolResetHooks();
    EXPECT_TRUE(doc.IsModified());
    ASSERT_FALSE(desk->log.empty());
    // The tool's own reason follows.
    const std::string said = "message The file " + m_base + " could not be saved. The changes are kept.\n\n";
    // Only the beginning is compared, as the tool's reason comes after it.
    EXPECT_EQ(desk->log.back().substr(0, said.size()), said);
    EXPECT_NE(desk->log.back().find("SaveModel failed (test hook)."), std::string::npos) << desk->log.back();

    // With the hook off the same command succeeds, which shows that the failed save left the
    // document able to try again.
    doc.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(doc.IsModified());
}

// The closing question: No gives the changes up and asks no more; Yes saves, and a save that fails
// keeps the comparison open with its changes.
TEST_F(DocumentToolTest, TheClosingQuestionStopsTheCloseOnlyWhenTheSaveFails)
{
    VdmDocument doc;
    doc.SetModifiedFlag(TRUE);
    desk->messageAnswer = IDYES;
    VemoToolSetFailCall(VemoToolCallCount() + 1);
    EXPECT_FALSE(doc.SaveModified());
    VemoToolResetHooks();
    EXPECT_TRUE(doc.IsModified());

    // The answer is still Yes, but the save now works, so the close may go on and the modified
    // flag is gone.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());

    doc.SetModifiedFlag(TRUE);
    desk->messageAnswer = IDNO;
    EXPECT_TRUE(doc.SaveModified());
    // The log's length after the No; a second question would add a line.
    const size_t asked = desk->log.size();
    EXPECT_TRUE(doc.SaveModified()) << "asked once";
    EXPECT_EQ(desk->log.size(), asked);
}

// The contact check has two brakes, the document's own suspend flag and the session's busy flag.
// Each is tried before the check is allowed to close the document.
TEST_F(DocumentToolTest, LostContactClosesTheDocumentOnlyWhenNoOperationRuns)
{
    auto* doc = new VdmDocument;  // closing deletes it
    EXPECT_FALSE(doc->CheckModelContact()) << "quiet while the comparison opens";
    doc->m_suspendContactCheck = FALSE;
    EXPECT_FALSE(doc->CheckModelContact()) << "the base model is still open";

    // Loading a second model takes the base model's place in the tool, and that is how contact is
    // lost.
    IVemoModel other(Tool().LoadModel(m_other.c_str()));
    other.ReleaseDispatch();
    VdmTheSession().m_busy = TRUE;  // a merge or a comparison is under way
    EXPECT_FALSE(doc->CheckModelContact());
    EXPECT_TRUE(desk->log.empty());
    EXPECT_EQ(VdmCurrentDocument(), doc);

    VdmTheSession().m_busy = FALSE;
    // From here doc points to a deleted object, so the checks below look only at the log and the
    // current document.
    EXPECT_TRUE(doc->CheckModelContact());
    ASSERT_EQ(desk->log.size(), 1u);
    EXPECT_EQ(desk->log[0], "message Contact with model \"" + m_base + "\" has been lost. Closing...");
    EXPECT_EQ(VdmCurrentDocument(), nullptr) << "the document is gone";
}

}  // namespace
