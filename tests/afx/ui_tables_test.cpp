// The menus, accelerators and toolbar of Parvex agree with each other: every key a menu item
// shows is an accelerator of that command, and every toolbar button's command is on a menu.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/afx/restables.h"
#include "platform/win/winuser.h"
#include "res/ui_resource.h"

namespace {

// "Ctrl+Shift+M" -> flags and key; FALSE for a name this test does not know.
bool ParseKey(const std::string& text, BYTE& flags, WORD& key)
{
    flags = FVIRTKEY;
    std::string rest = text;
    for (;;) {
        if (rest.rfind("Ctrl+", 0) == 0) {
            flags |= FCONTROL;
            rest = rest.substr(5);
        } else if (rest.rfind("Shift+", 0) == 0) {
            flags |= FSHIFT;
            rest = rest.substr(6);
        } else if (rest.rfind("Alt+", 0) == 0) {
            flags |= FALT;
            rest = rest.substr(4);
        } else {
            break;
        }
    }
    if (rest.size() == 1) {
        key = static_cast<WORD>(rest[0]);
        return true;
    }
    return false;
}

bool HasAccelerator(const AfxAccelTable* table, BYTE flags, WORD key, UINT cmd)
{
    for (size_t i = 0; i < table->count; ++i) {
        const AfxAccelDef& a = table->entries[i];
        if (a.fVirt == flags && a.key == key && a.cmd == cmd) return true;
    }
    return false;
}

class UiTablesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterUiResources(); }
};

TEST_F(UiTablesTest, EveryShortcutShownInAMenuIsAnAccelerator)
{
    const AfxAccelTable* accel = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(accel, nullptr);
    int shown = 0;
    for (UINT menuId : {IDR_MAINFRAME, IDR_VDMTYPE, IDR_TREE_CONTEXT}) {
        const AfxMenuDef* menu = AfxFindMenu(menuId);
        ASSERT_NE(menu, nullptr) << menuId;
        for (size_t i = 0; i < menu->count; ++i) {
            const AfxMenuItemDef& item = menu->items[i];
            if (!item.text) continue;
            std::string text = item.text;
            size_t tab = text.find('\t');
            if (tab == std::string::npos) continue;
            BYTE flags;
            WORD key;
            ASSERT_TRUE(ParseKey(text.substr(tab + 1), flags, key)) << text;
            EXPECT_TRUE(HasAccelerator(accel, flags, key, item.id)) << text;
            ++shown;
        }
    }
    EXPECT_GT(shown, 0);
}

TEST_F(UiTablesTest, MenusNestUnderPopupsAndToolbarCommandsAreOnTheComparisonMenu)
{
    std::set<UINT> onMenu;
    for (UINT menuId : {IDR_MAINFRAME, IDR_VDMTYPE, IDR_TREE_CONTEXT}) {
        const AfxMenuDef* menu = AfxFindMenu(menuId);
        ASSERT_NE(menu, nullptr);
        ASSERT_GT(menu->count, 0u);
        EXPECT_EQ(menu->items[0].level, 0);
        for (size_t i = 0; i < menu->count; ++i) {
            const AfxMenuItemDef& item = menu->items[i];
            // Top-level entries are popups; commands sit one level below.
            EXPECT_EQ(item.level == 0, (item.flags & MF_POPUP) != 0) << menuId << " item " << i;
            if (menuId == IDR_VDMTYPE && item.id) onMenu.insert(item.id);
        }
    }
    const AfxToolBarDef* bar = AfxFindToolBar(IDR_MAINFRAME);
    ASSERT_NE(bar, nullptr);
    for (size_t i = 0; i < bar->count; ++i) {
        UINT id = bar->buttons[i].id;
        if (id == ID_SEPARATOR) continue;
        EXPECT_TRUE(onMenu.count(id)) << id;
        EXPECT_NE(bar->buttons[i].label, nullptr);
    }
}

}  // namespace
