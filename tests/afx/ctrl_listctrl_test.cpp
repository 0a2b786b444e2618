/*
 * Exercises the report list control and the image list without a window. Rows turns the state of a
 * list into one string, so a single comparison covers order, images and cells after inserts and
 * deletions. Other tests follow selection and focus through GetNextItem and check that image lists
 * are kept by type. The last test registers a glyph table before creating an image list from its
 * bitmap id, because the number of images comes from that table.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/ctrls.h"
#include "platform/afx/listctrl.h"
#include "platform/afx/restables.h"

namespace {
// Each row as "image:cell|cell|...".
std::string Rows(const CListCtrl& list)
{
    // The image is fetched through the structure form and the cells through GetItemText, so both
    // ways of reading are used. A row with image 2, text "Doc" and two empty cells becomes
    // "2:Doc||;".
    std::string out;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        LVITEM item{};
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        list.GetItem(&item);
        out += std::to_string(item.iImage) + ":";
        for (int c = 0; c < list.GetColumnCount(); ++c) out += (c ? "|" : "") + list.GetItemText(i, c).str();
        out += ";";
    }
    return out;
}
}  // namespace

TEST(ListCtrlTest, ReportRowsKeepTheirCellsAndImages)
{
    CListCtrl list;
    EXPECT_EQ(list.InsertColumn(0, "Name", LVCFMT_LEFT, 30), 0);
    EXPECT_EQ(list.InsertColumn(1, "Base Value", LVCFMT_LEFT, 30), 1);
    EXPECT_EQ(list.InsertColumn(9, "Reference Value", LVCFMT_LEFT, 30), 2);  // past the end appends
    EXPECT_EQ(list.GetColumnHeading(2), "Reference Value");

    EXPECT_EQ(list.InsertItem(0, "Name", 1), 0);
    EXPECT_TRUE(list.SetItemText(0, 1, "A"));
    EXPECT_TRUE(list.SetItemText(0, 2, "B"));
    EXPECT_EQ(list.InsertItem(list.GetItemCount(), "Stereotype", 8), 1);
    list.SetItemText(1, 2, "x");
    // Inserting at 1 pushes the "Stereotype" row to index 2, and its image and its "x" must move
    // with it.
    EXPECT_EQ(list.InsertItem(1, "Doc", 2), 1);  // inserted in between
    EXPECT_EQ(Rows(list), "1:Name|A|B;2:Doc||;8:Stereotype||x;");

    // A cell beyond the columns, or of no row, is refused.
    EXPECT_FALSE(list.SetItemText(0, 3, "no column"));
    EXPECT_FALSE(list.SetItemText(3, 1, "no row"));
    EXPECT_EQ(list.GetItemText(7, 0), "");

    EXPECT_TRUE(list.DeleteItem(1));
    EXPECT_EQ(Rows(list), "1:Name|A|B;8:Stereotype||x;");
    // Deleting column 1 takes that cell out of every row and moves later cells left: "Name|A|B"
    // becomes "Name|B".
    EXPECT_TRUE(list.DeleteColumn(1));
    EXPECT_EQ(Rows(list), "1:Name|B;8:Stereotype|x;");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnCount(), 2);
}

TEST(ListCtrlTest, SelectionAndFocusWalks)
{
    CListCtrl list;
    list.InsertColumn(0, "Name");
    for (int i = 0; i < 5; ++i) list.InsertItem(i, "row");

    // The last argument names the bits that may change and the one before it gives their new
    // values.
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Only one row keeps the focus; both stay selected.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 3);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    // The search begins after the given row, so passing the last hit finds the next one; -1 starts
    // before the first row.
    EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), 3);
    EXPECT_EQ(list.GetNextItem(3, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetSelectedCount(), 2u);

    // -1 changes every row.
    list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), -1);

    EXPECT_EQ(list.GetNextItem(-1, LVNI_ALL), 0);
    EXPECT_EQ(list.GetNextItem(2, LVNI_BELOW), 3);
    EXPECT_EQ(list.GetNextItem(0, LVNI_ABOVE), -1);
    EXPECT_EQ(list.GetNextItem(4, LVNI_BELOW), -1);
}

TEST(ListCtrlTest, ImageListsArePerType)
{
    CListCtrl list;
    CImageList small, normal;
    ASSERT_TRUE(small.Create(16, 16, 0, 0, 0));
    EXPECT_EQ(list.SetImageList(&small, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.SetImageList(&normal, LVSIL_NORMAL), nullptr);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &small);
    // Setting a list hands back the one it replaces, and null empties the slot.
    EXPECT_EQ(list.SetImageList(nullptr, LVSIL_SMALL), &small);
    // 7 is not a list type the control knows, so nothing is stored and the lookup below gives null
    // too.
    EXPECT_EQ(list.SetImageList(&small, 7), nullptr);
    EXPECT_EQ(list.GetImageList(7), nullptr);
}

TEST(ImageListTest, BitmapGivesOneImagePerGlyphAndIconsFollow)
{
    static const LPCTSTR glyphs[] = {"a", "b", "c"};
    // Bitmap id 4711 is given three glyphs, so creating a list from that id must yield images 0 to
    // 2.
    static const AfxGlyphTable tables[] = {{4711, glyphs, 3}};
    AfxSetGlyphTables(tables, 1);

    CImageList list;
    EXPECT_EQ(list.GetSafeHandle(), nullptr);
    // The icon handles are bare numbers, used here for comparison and not as real icons.
    EXPECT_EQ(list.Add(reinterpret_cast<HICON>(1)), -1);  // not created yet
    ASSERT_TRUE(list.Create(4711, 16, 0, 0xFFFFFF));
    ASSERT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.GetImage(2)->bitmapId, 4711u);
    EXPECT_EQ(list.GetImage(2)->index, 2);
    EXPECT_EQ(list.Add(reinterpret_cast<HICON>(8)), 3);  // the next index
    EXPECT_EQ(list.GetImage(3)->icon, reinterpret_cast<HICON>(8));
    EXPECT_EQ(list.GetImage(4), nullptr);

    CImageList unknown;
    // An id without a glyph table still creates a list, but an empty one, which is different from
    // a failed creation.
    ASSERT_TRUE(unknown.Create(4712, 16, 0, 0));
    EXPECT_EQ(unknown.GetImageCount(), 0);
}
