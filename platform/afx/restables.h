// Resource tables of the running program beyond strings, menus and accelerators (which the
// window layer keeps): toolbars and image glyphs. The application hands its tables over once at start (by explicit calls); the
// framework looks them up by identifier, as it would look up a module's resources.
#pragma once

#include <cstddef>

#include "platform/win/wintypes.h"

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
void AfxSetToolBarTables(const AfxToolBarDef* bars, size_t count);
void AfxSetGlyphTables(const AfxGlyphTable* tables, size_t count);

// NULL when there is no such table.
const AfxToolBarDef* AfxFindToolBar(UINT id);
const AfxGlyphTable* AfxFindGlyphs(UINT id);
