// Menus, menu resources, popup menus and accelerator tables.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/win/desktop.h"
#include "platform/win/wininternal.h"

namespace win {
namespace {

// Keeps menus, menu resources and accelerator tables in one process-wide state and hands out
// made-up handles as keys to it. A popup is a menu of its own, linked from the parent's item by
// handle. Calls such as ModifyMenu, DeleteMenu and GetMenuState find their item through Locate, by
// position or by command. TrackPopupMenu has the desktop show a popup and then posts or returns
// the chosen command, while TranslateAccelerator turns a key message into WM_COMMAND; both use
// GetMenuState to hold back greyed commands.
struct Menu {
    std::vector<MenuItem> items;
    bool popup = false;
};

// Borrows the table: items must stay valid as long as the resource is registered, since LoadMenu
// reads it each time.
struct MenuResource {
    const MENUTEMPLATEITEM* items;
    size_t count;
};

struct MenuState {
    std::map<HMENU, std::unique_ptr<Menu>> menus;
    // Handles only count up, even across ResetMenusForTests, so the handle of a destroyed menu is
    // not given to a new one.
    uintptr_t nextHandle = 0x20000;
    std::map<UINT, MenuResource> resources;
    std::map<HACCEL, std::vector<ACCEL>> accelerators;
    uintptr_t nextAccel = 0x30000;
    std::map<UINT, HACCEL> accelResources;
};

MenuState& M()
{
    static MenuState state;
    return state;
}

Menu* FindMenu(HMENU menu)
{
    auto it = M().menus.find(menu);
    return it == M().menus.end() ? nullptr : it->second.get();
}

HMENU NewMenu(bool popup)
{
    MenuState& m = M();
    auto handle = reinterpret_cast<HMENU>(m.nextHandle);
    m.nextHandle += 0x10;
    auto menu = std::make_unique<Menu>();
    menu->popup = popup;
    m.menus[handle] = std::move(menu);
    return handle;
}

// The item addressed by position or command; searches popups for MF_BYCOMMAND.
MenuItem* Locate(HMENU handle, UINT item, UINT flags, Menu** owner = nullptr, size_t* index = nullptr)
{
    // A search by position looks at this menu alone. A search by command takes the menu's own
    // items first, then its popups depth first; with a duplicate command the first one found wins.
    // owner and index are set only on success and name the menu that directly holds the item. The
    // returned pointer is good until that menu's items change.
    Menu* menu = FindMenu(handle);
    if (!menu) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) return nullptr;
        if (owner) *owner = menu;
        if (index) *index = item;
        return &menu->items[item];
    }
    for (size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& it = menu->items[i];
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == item) {
            if (owner) *owner = menu;
            if (index) *index = i;
            return &it;
        }
    }
    for (MenuItem& it : menu->items)
        if (it.flags & MF_POPUP)
            if (MenuItem* found = Locate(it.popup, item, flags, owner, index)) return found;
    return nullptr;
}

// These bits say where or how to place an item and are no part of its state, so MakeItem strips
// them.
constexpr UINT kPlacementFlags = MF_BYPOSITION | MF_APPEND | MF_CHANGE | MF_DELETE | MF_REMOVE;

MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    MenuItem item;
    item.flags = flags & ~kPlacementFlags;
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        if (Menu* p = FindMenu(item.popup)) p->popup = true;
    } else {
        item.id = idOrPopup;
    }
    if (text && !(flags & MF_SEPARATOR)) item.text = text;
    return item;
}

}  // namespace

// Null for an unknown menu. The vector belongs to the menu: destroying the menu ends it, and
// editing the menu changes it.
const std::vector<MenuItem>* MenuItems(HMENU menu)
{
    Menu* m = FindMenu(menu);
    return m ? &m->items : nullptr;
}

void ResetMenusForTests()
{
    M().menus.clear();
    M().resources.clear();
    M().accelerators.clear();
    M().accelResources.clear();
}

}  // namespace win

using namespace win;

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

BOOL DestroyMenu(HMENU menu)
{
    Menu* m = FindMenu(menu);
    if (!m) return FALSE;
    // The handles are copied first because erasing the menu frees its items. The menu goes before
    // its popups, so if it is reached again through one of them it is no longer found and the
    // recursion ends.
    std::vector<HMENU> popups;
    for (const MenuItem& it : m->items)
        if (it.flags & MF_POPUP) popups.push_back(it.popup);
    M().menus.erase(menu);
    for (HMENU p : popups) DestroyMenu(p);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    Menu* m = FindMenu(menu);
    if (!m) return FALSE;
    if ((flags & MF_POPUP) && !FindMenu(reinterpret_cast<HMENU>(idOrPopup))) return FALSE;
    m->items.push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
}

// By position, a place past the end appends: position 7 in a menu of 3 items inserts at index 3.
// By command, the new item goes before the one found, perhaps inside a popup, and an unknown
// command fails. Position -1 appends to the menu itself.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    Menu* m = FindMenu(menu);
    if (!m) return FALSE;
    if ((flags & MF_POPUP) && !FindMenu(reinterpret_cast<HMENU>(idOrPopup))) return FALSE;
    Menu* owner = m;
    size_t index = m->items.size();
    if (position != static_cast<UINT>(-1)) {
        if (!Locate(menu, position, flags, &owner, &index)) {
            if (!(flags & MF_BYPOSITION)) return FALSE;
            owner = m;
            index = m->items.size();
        }
    }
    owner->items.insert(owner->items.begin() + static_cast<long>(index), MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    MenuItem* item = Locate(menu, position, flags);
    if (!item) return FALSE;
    if ((flags & MF_POPUP) && !FindMenu(reinterpret_cast<HMENU>(idOrPopup))) return FALSE;
    // When a plain item replaces a popup, the submenu goes with it.
    if ((item->flags & MF_POPUP) && !(flags & MF_POPUP)) DestroyMenu(item->popup);
    *item = MakeItem(flags, idOrPopup, text);
    return TRUE;
}

// Unlike DeleteMenu, this detaches a popup without destroying it; its handle stays valid and the
// caller has to destroy it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* owner = nullptr;
    size_t index = 0;
    if (!Locate(menu, position, flags, &owner, &index)) return FALSE;
    owner->items.erase(owner->items.begin() + static_cast<long>(index));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* owner = nullptr;
    size_t index = 0;
    MenuItem* item = Locate(menu, position, flags, &owner, &index);
    if (!item) return FALSE;
    // Read before the erase, after which item no longer points at this entry.
    HMENU popup = (item->flags & MF_POPUP) ? item->popup : nullptr;
    owner->items.erase(owner->items.begin() + static_cast<long>(index));
    if (popup) DestroyMenu(popup);
    return TRUE;
}

DWORD EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItem* it = Locate(menu, item, flags);
    if (!it) return static_cast<DWORD>(-1);
    DWORD previous = it->flags & (MF_GRAYED | MF_DISABLED);
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItem* it = Locate(menu, item, flags);
    if (!it) return static_cast<DWORD>(-1);
    DWORD previous = it->flags & MF_CHECKED;
    it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

// The low byte holds the item's flags; for a popup the next byte holds its item count, capped at
// 255, so 3 items add 0x300. Test for -1 before looking at single bits: it has all of them set.
UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuItem* it = Locate(menu, item, flags);
    if (!it) return static_cast<UINT>(-1);
    UINT state = it->flags & 0xFF;
    if (it->flags & MF_POPUP) {
        Menu* p = FindMenu(it->popup);
        state |= static_cast<UINT>(p ? std::min<size_t>(p->items.size(), 0xFF) : 0) << 8;
    }
    return state;
}

int GetMenuItemCount(HMENU menu)
{
    Menu* m = FindMenu(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    Menu* m = FindMenu(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return static_cast<UINT>(-1);
    const MenuItem& it = m->items[static_cast<size_t>(position)];
    if (it.flags & MF_POPUP) return static_cast<UINT>(-1);
    if (it.flags & MF_SEPARATOR) return 0;
    return static_cast<UINT>(it.id);
}

HMENU GetSubMenu(HMENU menu, int position)
{
    Menu* m = FindMenu(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return nullptr;
    const MenuItem& it = m->items[static_cast<size_t>(position)];
    return (it.flags & MF_POPUP) ? it.popup : nullptr;
}

int GetMenuString(HMENU menu, UINT item, LPTSTR buffer, int maxCount, UINT flags)
{
    MenuItem* it = Locate(menu, item, flags);
    if (!it) return 0;
    // Without a buffer the result is the full length. Otherwise the text is cut to leave room for
    // the null: "Save As" in 5 bytes gives "Save" and returns 4.
    if (!buffer || maxCount <= 0) return static_cast<int>(it->text.size());
    size_t n = std::min(it->text.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, it->text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

HMENU LoadMenuTable(const MENUTEMPLATEITEM* items, size_t count)
{
    if (!items && count) return nullptr;
    HMENU root = CreateMenu();
    std::vector<HMENU> stack{root};  // stack[d]: the menu that takes items of depth d
    for (size_t i = 0; i < count; ++i) {
        const MENUTEMPLATEITEM& item = items[i];
        // An item may go one level deeper only right after a popup. Popups are attached as soon as
        // they are made, so destroying the root frees what was built so far.
        if (item.depth < 0 || static_cast<size_t>(item.depth) >= stack.size()) {
            DestroyMenu(root);
            return nullptr;
        }
        // Closes the deeper popups: after a popup at depth 0 and its items at depth 1, the next
        // item of depth 0 cuts the stack back to the root.
        stack.resize(static_cast<size_t>(item.depth) + 1);
        HMENU target = stack.back();
        if (item.flags & MF_POPUP) {
            HMENU popup = CreatePopupMenu();
            AppendMenu(target, item.flags, reinterpret_cast<UINT_PTR>(popup), item.text);
            stack.push_back(popup);
        } else {
            AppendMenu(target, item.flags, item.id, item.text);
        }
    }
    return root;
}

void WinSetMenuResource(UINT id, const MENUTEMPLATEITEM* items, size_t count) { M().resources[id] = {items, count}; }

HMENU LoadMenu(HINSTANCE, UINT id)
{
    auto it = M().resources.find(id);
    return it == M().resources.end() ? nullptr : LoadMenuTable(it->second.items, it->second.count);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    if (!FindMenu(menu)) return FALSE;
    if (owner && !(flags & TPM_NONOTIFY)) SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    // The WM_INITMENUPOPUP handler may have destroyed the menu.
    if (!FindMenu(menu)) return FALSE;
    UINT command = 0;
    {
        win::PromptShown shown;
        command = DeskCurrent().PopupMenu(menu, owner, x, y);
    }
    // A greyed or missing item is never chosen.
    if (command) {
        UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
        if (state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED))) command = 0;
    }
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(command);
    // Posted, so the command runs after this call has returned.
    if (command && owner) PostMessage(owner, WM_COMMAND, command, 0);
    return command ? TRUE : FALSE;
}

// ---- Accelerators ----------------------------------------------------------------------------

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count)
{
    if (!entries || count <= 0) return nullptr;
    MenuState& m = M();
    auto handle = reinterpret_cast<HACCEL>(m.nextAccel);
    m.nextAccel += 0x10;
    m.accelerators[handle].assign(entries, entries + count);
    return handle;
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    MenuState& m = M();
    for (const auto& [id, shared] : m.accelResources)
        if (shared == table) return TRUE;  // a resource table stays for the whole run
    return m.accelerators.erase(table) ? TRUE : FALSE;
}

int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count)
{
    auto it = M().accelerators.find(table);
    if (it == M().accelerators.end()) return 0;
    const auto& list = it->second;
    if (!entries) return static_cast<int>(list.size());
    int n = std::min(count, static_cast<int>(list.size()));
    std::copy(list.begin(), list.begin() + std::max(0, n), entries);
    return std::max(0, n);
}

void WinSetAcceleratorResource(UINT id, const ACCEL* entries, int count)
{
    MenuState& m = M();
    // Erased directly, because DestroyAcceleratorTable keeps resource tables. A handle loaded
    // earlier then finds no table, and an empty new table just removes the resource.
    if (auto old = m.accelResources.find(id); old != m.accelResources.end()) {
        m.accelerators.erase(old->second);
        m.accelResources.erase(old);
    }
    if (HACCEL table = CreateAcceleratorTable(entries, count)) m.accelResources[id] = table;
}

HACCEL LoadAccelerators(HINSTANCE, UINT id)
{
    auto it = M().accelResources.find(id);
    return it == M().accelResources.end() ? nullptr : it->second;
}

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg)
{
    if (!msg || !IsWindow(hwnd)) return 0;
    auto it = M().accelerators.find(table);
    if (it == M().accelerators.end()) return 0;
    const bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    const bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!keyDown && !character) return 0;
    // The modifiers come from the message itself, not from the current key state.
    BYTE held = 0;
    if (msg->lPrivate & MK_SHIFT) held |= FSHIFT;
    if (msg->lPrivate & MK_CONTROL) held |= FCONTROL;
    if (msg->lPrivate & MK_ALT) held |= FALT;
    for (const ACCEL& a : it->second) {
        bool match = false;
        // A virtual key needs exactly the same modifiers: Ctrl+Shift+S does not trigger an entry
        // for Ctrl+S. For a character only Alt is compared, since Shift and Ctrl have already
        // shaped the character.
        if (a.fVirt & FVIRTKEY)
            match = keyDown && a.key == msg->wParam && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == held;
        else
            match = character && a.key == msg->wParam && ((a.fVirt & FALT) != 0) == ((held & FALT) != 0);
        if (!match) continue;
        if (HMENU menu = GetMenu(hwnd)) {
            UINT state = GetMenuState(menu, a.cmd, MF_BYCOMMAND);
            // The key is used up although the greyed command does not run; a command that is not
            // in the menu at all is still sent.
            if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return 1;
        }
        // The 1 in the high word marks an accelerator: command 100 gives 0x10064.
        SendMessage(hwnd, WM_COMMAND, (static_cast<WPARAM>(1) << 16) | a.cmd, 0);
        return 1;
    }
    return 0;
}
