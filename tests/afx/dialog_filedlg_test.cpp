/*
 * Checks how the file dialog and the message box talk to the installed desktop, with no real user
 * involved. Each test presets an answer on a FileDesktop, runs the dialog, and compares both what
 * the desktop was handed and what the dialog object makes of the chosen path. The fixture installs
 * a new desktop for each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/afx/filedlg.h"
#include "platform/afx/msgbox.h"
#include "tests/win/wintest.h"

namespace {

// Answers the file dialog with a path and notes what it was shown.
class FileDesktop : public RecordingDesktop {
public:
    std::string answer;  // empty: cancel
    // The filter is appended to on each call, so a test that runs two dialogs has to clear it in
    // between.
    std::string filter, title, defExt;
    bool save = false;
    DWORD flags = 0;
    BOOL FileDialog(OPENFILENAME* ofn, bool isSave) override
    {
        save = isSave;
        flags = ofn->Flags;
        title = ofn->lpstrTitle ? ofn->lpstrTitle : "";
        defExt = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
        // The list of pairs, each part ended by a NUL, the whole by a second one.
        for (LPCTSTR p = ofn->lpstrFilter; p && *p; p += std::strlen(p) + 1) filter += std::string(p) + "|";
        if (answer.empty()) return FALSE;
        // Copies at most nMaxFile - 1 characters, which keeps the last one of the caller's buffer
        // out of reach.
        std::strncpy(ofn->lpstrFile, answer.c_str(), ofn->nMaxFile - 1);
        return TRUE;
    }
};

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<FileDesktop>();
        // Ownership moves to the installed desktop on the next line; this plain pointer is good
        // until TearDown.
        desk = owned.get();
        DeskInstall(std::move(owned));
    }
    void TearDown() override { DeskInstall(nullptr); }
    FileDesktop* desk = nullptr;
};

}  // namespace

TEST_F(FileDialogTest, FilterTitleAndTheChosenPathsParts)
{
    CFileDialog dlg(TRUE, "mdl", NULL, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                    "Models (*.mdl)|*.mdl|Packages (*.cat)|*.cat||");
    dlg.m_ofn.lpstrTitle = "Give base model";
    desk->answer = "/models/v2/base.model.mdl";
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(desk->save);
    // The bars in the constructor's filter arrive as NULs. The four parts come back with one bar
    // each, and the closing second bar only ends the list.
    EXPECT_EQ(desk->filter, "Models (*.mdl)|*.mdl|Packages (*.cat)|*.cat|");
    EXPECT_EQ(desk->title, "Give base model");
    EXPECT_EQ(desk->defExt, "mdl");
    EXPECT_TRUE(desk->flags & OFN_FILEMUSTEXIST);
    EXPECT_EQ(dlg.GetPathName(), "/models/v2/base.model.mdl");
    EXPECT_EQ(dlg.GetFileName(), "base.model.mdl");
    EXPECT_EQ(dlg.GetFileExt(), "mdl");
    // Only the last dot splits the name: "base.model.mdl" gives "mdl" and "base.model".
    EXPECT_EQ(dlg.GetFileTitle(), "base.model");
}

TEST_F(FileDialogTest, CancelAndSaveAndNamesWithoutExtension)
{
    CFileDialog open(TRUE, NULL, NULL, 0, "All|*||");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(desk->filter, "All|*|");
    desk->filter.clear();

    CFileDialog save(FALSE, NULL, "old.mdl");
    EXPECT_EQ(save.GetPathName(), "old.mdl");  // the initial name
    desk->answer = "README";
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_TRUE(desk->save);
    // No filter was passed this time, so nothing is appended.
    EXPECT_EQ(desk->filter, "");
    EXPECT_EQ(save.GetFileExt(), "");
    EXPECT_EQ(save.GetFileTitle(), "README");
}

TEST_F(FileDialogTest, MessageBoxWithoutApplicationStillReachesTheDesktop)
{
    desk->messageAnswer = IDNO;
    EXPECT_EQ(AfxMessageBox("Wrong file type.", MB_YESNO), IDNO);
    ASSERT_FALSE(desk->log.empty());
    EXPECT_EQ(desk->log.back(), "message Wrong file type.");
}
