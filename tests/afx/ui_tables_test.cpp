// The menus, accelerators and toolbar of Parvex agree with each other: every key a menu item
// shows is an accelerator of that command, and every toolbar button's command is on the
// comparison windows' menu.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/afx/restables.h"
#include "res/ui_resource.h"
#include "tests/win/wintest.h"

namespace {

// "Ctrl+Shift+M" -> flags and key; false for a key name this test does not know.
bool ParseKey(const std::string& text, BYTE& flags, WORD& key)
{
    // Flags are later compared for equality with the table's fVirt, so FVIRTKEY has to be in from
    // the start. "Ctrl+Shift+M" ends as FVIRTKEY, FCONTROL and FSHIFT with the key 'M'.
    flags = FVIRTKEY;
    std::string rest = text;
    // Strips one modifier per turn, in whatever order they stand, until the text starts with none
    // of them.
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
    static const std::pair<const char*, int> named[] = {
        {"Up", VK_UP}, {"Down", VK_DOWN}, {"Home", VK_HOME}, {"End", VK_END}, {"F4", VK_F4},
    };
    for (const auto& [name, vk] : named)
        if (rest == name) {
            key = static_cast<WORD>(vk);
            return true;
        }
    // A single character is taken as its own key code, which holds for capital letters and digits.
    // Longer names must be in the list above; an unknown or empty one fails with key untouched.
    if (rest.size() != 1) return false;
    key = static_cast<WORD>(rest[0]);
    return true;
}

struct Item {
    UINT id;
    std::string text;
};

// Walks the menu depth first and appends its entries to items. A popup contributes its contents
// but no entry of its own.
void CollectItems(HMENU menu, std::vector<Item>& items)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU sub = GetSubMenu(menu, i)) {
            CollectItems(sub, items);
            continue;
        }
        char text[256] = {0};
        GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.push_back({GetMenuItemID(menu, i), text});
    }
}

class UiTablesTest : public WinTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the resources are registered so that the tests can load
        // them by id.
        WinTest::SetUp();
        RegisterUiResources();
    }
};

TEST_F(UiTablesTest, EveryShortcutShownInAMenuIsAnAccelerator)
{
    HACCEL accel = LoadAccelerators(NULL, IDR_MAINFRAME);
    ASSERT_NE(accel, nullptr);
    // With no buffer the call returns the number of entries, which sizes the vector for the real
    // copy.
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTable(accel, nullptr, 0)));
    CopyAcceleratorTable(accel, entries.data(), static_cast<int>(entries.size()));
    int shown = 0;
    for (UINT menuId : {IDR_MAINFRAME, IDR_VDMTYPE, IDR_TREE_CONTEXT}) {
        HMENU menu = LoadMenu(NULL, menuId);
        ASSERT_NE(menu, nullptr) << menuId;
        std::vector<Item> items;
        CollectItems(menu, items);
        EXPECT_FALSE(items.empty());
        for (const Item& item : items) {
            // The shortcut follows a tab in the item's text; an item without one shows no key and
            // is skipped.
            size_t tab = item.text.find('\t');
            if (tab == std::string::npos) continue;
            BYTE flags = 0;
            WORD key = 0;
            ASSERT_TRUE(ParseKey(item.text.substr(tab + 1), flags, key)) << item.text;
            bool found = false;
            // Flags, key and command must match in the same entry, so a key bound to another
            // command does not count.
            for (const ACCEL& a : entries) found = found || (a.fVirt == flags && a.key == key && a.cmd == item.id);
            EXPECT_TRUE(found) << item.text;
            ++shown;
        }
        DestroyMenu(menu);
    }
    // Without this the test would pass even if no menu showed a single shortcut.
    EXPECT_GT(shown, 0);
}

TEST_F(UiTablesTest, ToolbarCommandsAreOnTheComparisonMenuAndLabelled)
{
    HMENU menu = LoadMenu(NULL, IDR_VDMTYPE);
    ASSERT_NE(menu, nullptr);
    std::vector<Item> items;
    CollectItems(menu, items);
    // The ids and texts were copied into items, so the menu is no longer needed.
    DestroyMenu(menu);
    std::set<UINT> onMenu;
    for (const Item& item : items) onMenu.insert(item.id);

    const AfxToolBarDef* bar = AfxFindToolBar(IDR_MAINFRAME);
    ASSERT_NE(bar, nullptr);
    for (size_t i = 0; i < bar->count; ++i) {
        UINT id = bar->buttons[i].id;
        if (id == ID_SEPARATOR) continue;
        EXPECT_TRUE(onMenu.count(id)) << id;
        // Must come before the comparison below, which treats a null pointer as different from ""
        // and would let it pass.
        ASSERT_NE(bar->buttons[i].label, nullptr);
        EXPECT_STRNE(bar->buttons[i].label, "");
    }
}

}  // namespace
