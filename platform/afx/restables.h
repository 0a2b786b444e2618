// Resource tables of the running program beyond strings: menus, accelerators, toolbars and
// image glyphs. The application hands its tables over once at start (by explicit calls); the
// framework looks them up by identifier, as it would look up a module's resources.
#pragma once

#include <cstddef>

#include "platform/win/wintypes.h"

// One line of a menu table. Level 0 items are the entries of the menu bar (or, for a popup
// menu resource, its popups); an item with MF_POPUP opens the items of the next level that
// follow it. Separators carry MF_SEPARATOR and no text.
struct AfxMenuItemDef {
    int level;
    UINT flags;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED...
    UINT id;     // command id (0 for popups and separators)
    LPCTSTR text;
};
struct AfxMenuDef {
    UINT id;
    const AfxMenuItemDef* items;
    size_t count;
};

// Accelerator flags: the key is a virtual key; the modifiers that must be held (exactly).
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct AfxAccelDef {
    BYTE fVirt;
    WORD key;  // virtual key ('A'..'Z', '0'..'9', VK_F1...)
    WORD cmd;
};
struct AfxAccelTable {
    UINT id;
    const AfxAccelDef* entries;
    size_t count;
};

// A toolbar: its buttons from left to right; ID_SEPARATOR (0) stands for a separator. label is
// the short text a terminal shows for the button's picture.
struct AfxToolButtonDef {
    UINT id;
    LPCTSTR label;
};
struct AfxToolBarDef {
    UINT id;
    const AfxToolButtonDef* buttons;
    size_t count;
};

// An image strip (bitmap or icon): one short glyph per image, as a terminal shows it.
struct AfxGlyphTable {
    UINT id;
    const LPCTSTR* glyphs;
    size_t count;
};

// Installs tables; a later table with the same id replaces the earlier one. Tables must outlive
// the program.
void AfxSetMenuTables(const AfxMenuDef* menus, size_t count);
void AfxSetAcceleratorTables(const AfxAccelTable* tables, size_t count);
void AfxSetToolBarTables(const AfxToolBarDef* bars, size_t count);
void AfxSetGlyphTables(const AfxGlyphTable* tables, size_t count);

// NULL when there is no such table.
const AfxMenuDef* AfxFindMenu(UINT id);
const AfxAccelTable* AfxFindAccelerators(UINT id);
const AfxToolBarDef* AfxFindToolBar(UINT id);
const AfxGlyphTable* AfxFindGlyphs(UINT id);
