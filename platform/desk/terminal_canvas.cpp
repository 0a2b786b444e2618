/*
 * Builds the character picture that the terminal desktop shows: a grid of cells, each with a
 * character, a role for its look and at most one combining mark. Text enters as UTF-8 and is
 * decoded and measured in cells, so a wide character takes a lead cell and a tail cell. Put is the
 * write that Fill, Box and Text share, and it keeps those two halves consistent, while Paint
 * changes roles alone. DrawPane composes these into a bordered tree, list or wrapped text, and the
 * scroll helpers it uses decide which line comes first. The mnemonic and wrapping helpers prepare
 * strings and touch no canvas.
 */
#include "platform/desk/terminal_canvas.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace term {

// Puts the high bits in a lead byte and six bits in each byte after it: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, int cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The size is at least 1 by 1, and the old picture is dropped, so everything has to be drawn again
// afterwards.
void Canvas::Resize(int width, int height)
{
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    cells_.assign(static_cast<size_t>(width_) * height_, Cell{});
}

void Canvas::Clear(Role role) { Fill(Rect{0, 0, width_, height_}, role); }

void Canvas::Put(int x, int y, int ch, Role role)
{
    // Cells outside the canvas are ignored, which lets callers draw boxes and text that hang
    // partly over an edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Cell* row = &cells_[y * width_];
    // Half of a wide character overwritten: the other half becomes a blank.
    if (row[x].ch == kWideTail && x > 0 && ch != kWideTail) row[x - 1] = Cell{' ', row[x - 1].role};
    // Only a wide character under x owns the tail at x + 1; without this check its right half
    // would stay behind alone.
    if (x + 1 < width_ && row[x + 1].ch == kWideTail && CellWidth(row[x].ch) == 2) row[x + 1] = Cell{' ', row[x + 1].role};
    row[x] = Cell{ch, role};
}

// Needs *at < s.size(). It moves *at forward by at least one byte, so loops over any bytes end. A
// malformed sequence gives kReplacement and uses up only its first byte; decoding resumes at the
// next one. E2 82 AC gives 0x20AC and moves *at by 3.
int NextCodePoint(std::string_view s, size_t* at)
{
    size_t i = *at;
    unsigned char b = static_cast<unsigned char>(s[i]);
    *at = i + 1;
    if (b < 0x80) return b;
    // C0 and C1 could only start overlong forms and F5 and above would exceed 0x10FFFF, so they
    // get length 0, as do stray continuation bytes.
    int length = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? (b < 0xF0 ? 3 : 0) : b >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > s.size()) return kReplacement;
    // Keeps the payload bits of the lead byte: for length 3 the mask is 0x0F, so E2 leaves 2.
    int cp = b & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The least value that needs each length, indexed by length. E0 80 AF decodes to 0x2F, below
    // 0x800, and is refused as overlong; surrogates are refused too.
    static constexpr int kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    *at = i + length;
    return cp;
}

// The number of cells a character takes: 0, 1 or 2. Layout and drawing both measure with it, so a
// change to the tables moves wrapping, clipping and the selection together.
int CellWidth(int cp)
{
    struct Range {
        int first, last;
    };
    // Combining marks and zero-width characters.
    static constexpr Range kZero[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
        {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
        {0x202A, 0x202E}, {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
        {0xFEFF, 0xFEFF},
    };
    // East Asian wide and full-width characters.
    static constexpr Range kWide[] = {
        {0x1100, 0x115F}, {0x231A, 0x231B}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
        {0xFE10, 0xFE19}, {0xFE30, 0xFE6F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F},
        {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    auto in = [cp](const auto& ranges) {
        return std::any_of(std::begin(ranges), std::end(ranges), [cp](const Range& r) { return cp >= r.first && cp <= r.last; });
    };
    // Control characters count as one cell here, which matches Text drawing them as blanks.
    if (cp < 0x300) return 1;
    if (in(kZero)) return 0;
    return in(kWide) ? 2 : 1;
}

int TextWidth(std::string_view text)
{
    int width = 0;
    for (size_t i = 0; i < text.size();) width += CellWidth(NextCodePoint(text, &i));
    return width;
}

// The longest beginning of text that fits in width cells, never cutting a character in two.
// Combining marks after the last character that fits are kept, since they add no width. One narrow
// and one wide character in width 2 give only the narrow one, because 1 + 2 > 2.
std::string_view FitWidth(std::string_view text, int width)
{
    int used = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t next = i;
        int w = CellWidth(NextCodePoint(text, &next));
        if (used + w > width) break;
        used += w;
        i = next;
    }
    return text.substr(0, i);
}

// Returns the cells used, which Box needs to place the blank after a title. A negative maxWidth
// means up to the right edge. With a negative x the cells left of the canvas still count, but Put
// drops them.
int Canvas::Text(int x, int y, std::string_view text, Role role, int maxWidth)
{
    int limit = maxWidth < 0 ? width_ - x : std::min(maxWidth, width_ - x);
    int n = 0;
    // Goes on while n equals limit, so that a combining mark after the last character that fits is
    // still applied.
    for (size_t i = 0; i < text.size() && n <= limit;) {
        int cp = NextCodePoint(text, &i);
        // Tabs, line ends and other control codes become blanks, so they never reach the canvas as
        // characters.
        if (cp < ' ' || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) cp = ' ';
        int w = CellWidth(cp);
        if (w == 0) {
            // A combining mark goes over the character before it.
            if (n > 0 && x + n - 1 >= 0 && x + n - 1 < width_ && y >= 0 && y < height_) {
                Cell& before = cells_[y * width_ + x + n - 1];
                // A cell holds one mark, so a second is dropped, and so is a mark after a wide
                // character, where the cell before is the tail.
                if (before.ch != kWideTail && !before.mark) before.mark = cp;
            }
            continue;
        }
        if (n + w > limit) {
            // A wide character that does not fit leaves its cell blank.
            if (n < limit) Put(x + n++, y, ' ', role);
            break;
        }
        Put(x + n, y, cp, role);
        // The tail must come after the lead: putting the lead over an old wide character blanks x
        // + n + 1, which would wipe out a tail written earlier.
        if (w == 2) Put(x + n + 1, y, kWideTail, role);
        n += w;
    }
    return std::max(n, 0);
}

// Writes through Put, so a wide character cut by the edge of the rectangle loses its other half as
// well.
void Canvas::Fill(const Rect& r, Role role, int ch)
{
    for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) Put(x, y, ch, role);
}

// Draws the border only and leaves the inside as it was. Below 2 by 2 there is no room for corners
// and nothing is drawn.
void Canvas::Box(const Rect& r, Role role, std::string_view title, Role titleRole)
{
    if (r.w < 2 || r.h < 2) return;
    for (int x = r.x + 1; x < r.Right() - 1; ++x) {
        Put(x, r.y, kHLine, role);
        Put(x, r.Bottom() - 1, kHLine, role);
    }
    for (int y = r.y + 1; y < r.Bottom() - 1; ++y) {
        Put(r.x, y, kVLine, role);
        Put(r.Right() - 1, y, kVLine, role);
    }
    Put(r.x, r.y, kTopLeft, role);
    Put(r.Right() - 1, r.y, kTopRight, role);
    Put(r.x, r.Bottom() - 1, kBottomLeft, role);
    Put(r.Right() - 1, r.Bottom() - 1, kBottomRight, role);
    if (!title.empty() && r.w > 4) {
        Put(r.x + 1, r.y, ' ', titleRole);
        // Room is kept for both corners, a blank on each side and one line cell. At width 20 the
        // title gets at most 15 cells, 2 to 16, with the blank at 17 and the line at 18.
        int n = Text(r.x + 2, r.y, title, titleRole, r.w - 5);
        Put(r.x + 2 + n, r.y, ' ', titleRole);
    }
}

// Darkens one column to the right and one row below, both shifted by one cell. What lies there
// keeps its characters, so it must be drawn before the shadow.
void Canvas::Shadow(const Rect& r)
{
    Paint(Rect{r.Right(), r.y + 1, 1, r.h}, Role::Shadow);
    Paint(Rect{r.x + 1, r.Bottom(), r.w, 1}, Role::Shadow);
}

// Clips for itself because it bypasses Put; characters and marks stay.
void Canvas::Paint(const Rect& r, Role role)
{
    for (int y = std::max(r.y, 0); y < std::min(r.Bottom(), height_); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.Right(), width_); ++x) cells_[y * width_ + x].role = role;
}

// A wide character adds one character for its two cells, so positions in the string can differ
// from columns.
std::string Canvas::Row(int y) const
{
    std::string s;
    for (int x = 0; x < width_; ++x) {
        const Cell& cell = At(x, y);
        switch (cell.ch) {
        case kHLine: s += '-'; break;
        case kVLine: s += '|'; break;
        case kTopLeft:
        case kTopRight:
        case kBottomLeft:
        case kBottomRight: s += '+'; break;
        case kThumb: s += '#'; break;
        case kCheckMark: s += 'x'; break;
        case kWideTail: break;
        default: AppendUtf8(s, cell.ch);
        }
        if (cell.mark) AppendUtf8(s, cell.mark);
    }
    // On a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole string is
    // erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Matches exact values, not bits: 0 and any combination fall to the blank mark. differentBelow
// matters for state 8 alone.
StateLook LookOfState(int state, bool differentBelow)
{
    switch (state) {
    case 1: return {'=', Role::Normal};
    case 2: return {'-', Role::BaseOnly};
    case 4: return {'+', Role::ReferenceOnly};
    case 8: return differentBelow ? StateLook{'~', Role::DifferentBelow} : StateLook{'*', Role::Different};
    default: return {' ', Role::Normal};
    }
}

std::string GlyphOfLine(const DeskTreeLine& line)
{
    // Without a glyph the image number modulo 100 stands in: image 107 gives " 7" after padding.
    std::string s = line.glyph.empty() ? std::to_string(line.image % 100) : line.glyph.substr(0, 2);
    return s.size() < 2 ? std::string(2 - s.size(), ' ') + s : s;
}

// The line's own text must stay last, because DrawPane finds its start by subtracting its width
// from the whole. Depth 1, collapsed, image 7 and no state give "  [+]  7 name"; a state inserts
// two more cells before the name.
std::string TreeLineText(const DeskTreeLine& line)
{
    std::string s(static_cast<size_t>(std::max(line.depth, 0)) * 2, ' ');
    s += line.hasChildren ? (line.expanded ? "[-]" : "[+]") : "   ";
    s += ' ';
    s += GlyphOfLine(line);
    s += ' ';
    if (line.state) {
        s += LookOfState(line.state, line.differentBelow).mark;
        s += ' ';
    }
    s += line.text;
    return s;
}

int ScrollToShow(int scroll, int selected, int height, int count)
{
    if (height <= 0) return 0;
    if (selected >= 0) {
        if (selected < scroll) scroll = selected;
        if (selected >= scroll + height) scroll = selected - height + 1;
    }
    return std::clamp(scroll, 0, std::max(count - height, 0));
}

int SelectedIndex(const DeskPane& pane)
{
    if (pane.kind == DeskPaneKind::Tree) {
        for (size_t i = 0; i < pane.tree.size(); ++i)
            if (pane.tree[i].selected) return static_cast<int>(i);
    } else {
        for (size_t i = 0; i < pane.rows.size(); ++i)
            if (pane.rows[i].selected) return static_cast<int>(i);
    }
    return -1;
}

// Has to agree with the room DrawPane leaves: two border rows, and a heading row for a list with
// columns. A list 10 rows high with headings has 7 lines.
int PaneLines(const Rect& r, const DeskPane& pane)
{
    int lines = r.h - 2;
    if (pane.kind == DeskPaneKind::List && !pane.columns.empty()) --lines;
    return std::max(lines, 0);
}

int FirstShownLine(const DeskPane& pane, int height)
{
    int count = pane.kind == DeskPaneKind::Tree ? static_cast<int>(pane.tree.size()) : static_cast<int>(pane.rows.size());
    // With freeScroll the selection may be out of sight; otherwise it pulls the view along.
    if (pane.freeScroll) return std::clamp(pane.scroll, 0, std::max(count - height, 0));
    return ScrollToShow(pane.scroll, SelectedIndex(pane), height, count);
}

namespace {

// The thumb on the right border of r: where lines top..top+shown stand among count.
void DrawThumb(Canvas& canvas, const Rect& r, int firstRow, int rows, int top, int shown, int count, Role role)
{
    if (count <= shown || rows <= 0) return;
    // With 10 rows, 10 shown of 40 and top 15 the thumb is 2 cells long and starts at row 4; at
    // top 30, the last position, it starts at 8 and touches the bottom.
    int size = std::max(rows * shown / count, 1);
    int at = std::min(rows - size, (rows - size) * top / std::max(count - shown, 1));
    for (int i = 0; i < size; ++i) canvas.Put(r.Right() - 1, firstRow + at + i, kThumb, role);
}

}  // namespace

void DrawPane(Canvas& canvas, const Rect& r, const DeskPane& pane, bool focused)
{
    canvas.Fill(r, Role::Normal);
    Role frame = focused ? Role::FrameFocus : Role::Frame;
    canvas.Box(r, frame, pane.title, frame);
    Rect in{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
    if (in.Empty()) return;
    Role selectedRole = focused ? Role::Selected : Role::SelectedDim;
    switch (pane.kind) {
    case DeskPaneKind::Tree: {
        int count = static_cast<int>(pane.tree.size());
        int top = FirstShownLine(pane, in.h);
        for (int i = 0; i < in.h && top + i < count; ++i) {
            const DeskTreeLine& line = pane.tree[top + i];
            StateLook look = LookOfState(line.state, line.differentBelow);
            int y = in.y + i;
            std::string text = TreeLineText(line);
            canvas.Text(in.x, y, text, look.role, in.w);
            if (line.selected) {
                // The selection covers the text only, so the state colour of the mark stays.
                int textStart = TextWidth(text) - TextWidth(line.text);
                // When the text starts beyond the pane the width turns negative and Paint does
                // nothing.
                canvas.Paint(Rect{in.x + textStart, y, std::min(TextWidth(line.text), in.w - textStart), 1}, selectedRole);
            }
        }
        DrawThumb(canvas, r, in.y, in.h, top, in.h, count, frame);
        break;
    }
    case DeskPaneKind::List: {
        // At least one column, so a list without headings still draws its first cell and the
        // division below has no zero.
        int columns = std::max<int>(pane.columns.size(), 1);
        int colWidth = std::max(in.w / columns, 1);
        // One row with a picture indents all rows and the headings, which keeps the columns
        // aligned.
        bool pictures = std::any_of(pane.rows.begin(), pane.rows.end(), [](const DeskListRow& row) { return row.image != 0; });
        int lead = pictures ? 2 : 0;
        int y = in.y;
        if (!pane.columns.empty()) {
            for (int c = 0; c < columns; ++c) {
                int x = in.x + lead + c * colWidth;
                // One cell is left as a gap between columns. The lead is not taken off colWidth,
                // so the last column gives way: 40 cells, two columns and a lead of 2 put the
                // second at 22 with 18 cells instead of 19.
                canvas.Text(x, y, pane.columns[c], Role::Bar, std::min(colWidth - 1, in.Right() - x));
            }
            ++y;
        }
        int height = in.Bottom() - y, count = static_cast<int>(pane.rows.size());
        int top = FirstShownLine(pane, height);
        int firstRow = y;
        for (int i = 0; i < height && top + i < count; ++i, ++y) {
            const DeskListRow& row = pane.rows[top + i];
            StateLook look = LookOfState(row.image);
            if (pictures) canvas.Put(in.x, y, look.mark, look.role);
            for (size_t c = 0; c < row.cells.size() && static_cast<int>(c) < columns; ++c) {
                int x = in.x + lead + static_cast<int>(c) * colWidth;
                canvas.Text(x, y, row.cells[c], look.role, std::min(colWidth - 1, in.Right() - x));
            }
            if (row.selected) canvas.Paint(Rect{in.x + lead, y, in.w - lead, 1}, selectedRole);
        }
        DrawThumb(canvas, r, firstRow, height, top, height, count, frame);
        break;
    }
    default: {
        std::vector<std::string> lines = WrapText(pane.text, in.w);
        int count = static_cast<int>(lines.size());
        // Here scroll counts wrapped lines, so the same value shows another place in the text once
        // the width changes.
        int top = std::clamp(pane.scroll, 0, std::max(count - in.h, 0));
        for (int i = 0; i < in.h && top + i < count; ++i) canvas.Text(in.x, in.y + i, lines[top + i], Role::Normal, in.w);
        DrawThumb(canvas, r, in.y, in.h, top, in.h, count, frame);
        break;
    }
    }
}

// A single & marks the next character and "&&" stands for one &. *hot is the byte index in the
// result of the first marked character, or -1: "Save &As" gives "Save As" and 5. An & at the very
// end is kept.
std::string StripMnemonic(std::string_view text, int* hot)
{
    std::string s;
    if (hot) *hot = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && hot && *hot < 0) *hot = static_cast<int>(s.size());
        }
        s += text[i];
    }
    return s;
}

// Upper case, or 0 when nothing is marked, so callers should compare with an upper-case key.
char MnemonicOf(std::string_view text)
{
    int hot;
    std::string s = StripMnemonic(text, &hot);
    return hot < 0 ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(s[hot])));
}

// Returns at least one line, even for empty text, and a final newline adds an empty line.
std::vector<std::string> WrapText(std::string_view text, int width)
{
    std::vector<std::string> lines;
    width = std::max(width, 1);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // The body runs once even for an empty paragraph, so blank lines survive.
        do {
            std::string_view fits = FitWidth(para, width);
            if (fits.size() == para.size()) {
                lines.emplace_back(para);
                break;
            }
            // Cut at the last blank that fits, or the blank right after the part that fits.
            size_t cut = para.rfind(' ', fits.size());
            // A word longer than the line is cut inside: "abcdefgh" at width 3 gives "abc", "def",
            // "gh". A blank at position 0 is no use as a cut, since it would give an empty line.
            if (cut == std::string_view::npos || cut == 0) cut = std::max<size_t>(fits.size(), 1);
            if (cut == 1 && fits.empty()) {
                // Not even one character fits (a wide one in one cell): it gets a line of its own.
                size_t next = 0;
                NextCodePoint(para, &next);
                cut = next;
            }
            lines.emplace_back(para.substr(0, cut));
            para.remove_prefix(cut);
            // Drops just the blank at the break: "hello world" at width 5 gives "hello" and
            // "world". Further blanks stay at the start of the next line.
            if (!para.empty() && para.front() == ' ') para.remove_prefix(1);
        } while (!para.empty());
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace term
