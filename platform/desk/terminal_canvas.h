// The terminal desktop's picture: a grid of cells, each a character and a role (what it shows),
// drawn without ncurses so the layout can be read back as text. The terminal maps the roles to
// colours and the line glyphs to the terminal's line characters.
//
// Text is UTF-8. A cell holds one character (a code point, with at most one combining mark) and
// characters take the cells of their display width: an East Asian wide character two, a
// combining mark none. A byte that is not part of valid UTF-8 shows as U+FFFD, one cell, so a
// broken name never shifts the rest of its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/screen.h"

namespace term {

enum class Role : unsigned char {
    Normal,
    Bar,          // menu bar, toolbar and status bar
    BarHot,       // a mnemonic letter in the menu bar
    BarSelected,  // the open menu, the item under the cursor
    Grey,         // disabled items in menus and dialogs
    GreySelected, // a disabled menu item under the cursor
    BarGrey,      // disabled items on the menu bar and the toolbar
    Frame,        // borders of windows and panes
    FrameFocus,   // the border of the pane with the focus
    Selected,     // the selected line of the focused pane
    SelectedDim,  // the selected line of another pane
    Shadow,
    Dialog,
    DialogFocus,  // the control with the focus
    BaseOnly,     // tree and list states
    ReferenceOnly,
    Different,
    DifferentBelow,
    Edit,         // an edit field
    Count
};

// Line glyphs and marks, above the code points; the rest of the cell values are characters.
constexpr int kHLine = 0x110000, kVLine = 0x110001, kTopLeft = 0x110002, kTopRight = 0x110003,
              kBottomLeft = 0x110004, kBottomRight = 0x110005,
              kThumb = 0x110006,     // where a pane's view stands in its list, on its right border
              kCheckMark = 0x110007,  // a checked menu item
              kWideTail = 0x1100FF;   // the right half of a wide character
// The character shown for bytes that are not UTF-8.
constexpr int kReplacement = 0xFFFD;

struct Cell {
    int ch = ' ';
    Role role = Role::Normal;
    int mark = 0;  // a combining mark drawn over ch, 0 for none
};

// The next code point of s from *at (advanced past it); kReplacement for a byte that does not
// start a valid sequence (overlong forms, surrogates and values above U+10FFFF included), which
// then counts as one byte.
int NextCodePoint(std::string_view s, size_t* at);
// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, int codePoint);
// Cells a code point takes: 0 (combining marks, zero-width characters), 1, or 2 (wide).
int CellWidth(int codePoint);
// Cells a UTF-8 text takes; control characters count as one cell (they show as blanks).
int TextWidth(std::string_view text);
// The longest start of text that fits in width cells, cut between characters.
std::string_view FitWidth(std::string_view text, int width);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
};

class Canvas {
public:
    Canvas(int width = 80, int height = 25) { Resize(width, height); }
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Clear(Role role = Role::Normal);
    void Put(int x, int y, int ch, Role role);
    // Writes text from (x, y), at most maxWidth cells (-1: to the edge); returns the cells written.
    int Text(int x, int y, std::string_view text, Role role, int maxWidth = -1);
    void Fill(const Rect& r, Role role, int ch = ' ');
    // A border with an optional title on its top line.
    void Box(const Rect& r, Role role, std::string_view title = {}, Role titleRole = Role::Frame);
    // The shadow of a box: a column right of it and a row below it.
    void Shadow(const Rect& r);
    // Changes the role of the cells of r without changing their characters.
    void Paint(const Rect& r, Role role);

    const Cell& At(int x, int y) const { return cells_[y * width_ + x]; }
    // The row as UTF-8 text, line glyphs as '-', '|' and '+', the thumb as '#', a check mark as
    // 'x', trailing blanks removed.
    std::string Row(int y) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Cell> cells_;
};

// The mark and the role of a tree item's or a list row's state picture: 1 identical, 2 base only,
// 4 reference only, 8 different; 0 no picture.
struct StateLook {
    char mark;
    Role role;
};
StateLook LookOfState(int state, bool differentBelow = false);

// A tree line's picture in two cells: the glyph of its image strip, or the image's index when the
// strip has none.
std::string GlyphOfLine(const DeskTreeLine& line);

// One tree line as the tree pane shows it: indentation, expand mark, glyph, state mark, text.
std::string TreeLineText(const DeskTreeLine& line);

// The selected tree line or list row, -1 for none.
int SelectedIndex(const DeskPane& pane);

// The first visible line so that `selected` stays in a window of `height` lines from `scroll`.
int ScrollToShow(int scroll, int selected, int height, int count);

// The lines of a tree or list pane, or the wrapped lines of a text pane, that fit in r.
int PaneLines(const Rect& r, const DeskPane& pane);

// The first line a pane shows in `height` lines: the pane's own scroll, moved so that the
// selection is in sight unless the user scrolled away from it.
int FirstShownLine(const DeskPane& pane, int height);

// Draws a tree, list or text pane inside r: a border with the pane's title, bright when focused,
// its lines from FirstShownLine, and a thumb on the right border when not all lines fit.
void DrawPane(Canvas& canvas, const Rect& r, const DeskPane& pane, bool focused);

// Removes the mnemonic marks ("&Compare" -> "Compare"); *hot gets the index of the marked letter
// in the result (-1 for none).
std::string StripMnemonic(std::string_view text, int* hot = nullptr);
// The mnemonic letter, upper case (0 for none).
char MnemonicOf(std::string_view text);

// Text wrapped into lines of at most width cells (at spaces where it can, at newlines always).
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace term
