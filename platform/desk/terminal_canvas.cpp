#include "platform/desk/terminal_canvas.h"

#include <algorithm>
#include <cctype>

namespace term {

void Canvas::Resize(int width, int height)
{
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    cells_.assign(static_cast<size_t>(width_) * height_, Cell{});
}

void Canvas::Clear(Role role) { Fill(Rect{0, 0, width_, height_}, role); }

void Canvas::Put(int x, int y, int ch, Role role)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cells_[y * width_ + x] = Cell{ch, role};
}

int Canvas::Text(int x, int y, std::string_view text, Role role, int maxWidth)
{
    int limit = maxWidth < 0 ? width_ - x : std::min(maxWidth, width_ - x);
    int n = 0;
    for (char c : text) {
        if (n >= limit) break;
        unsigned char u = static_cast<unsigned char>(c);
        Put(x + n, y, u < ' ' ? ' ' : u, role);
        ++n;
    }
    return std::max(n, 0);
}

void Canvas::Fill(const Rect& r, Role role, int ch)
{
    for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) Put(x, y, ch, role);
}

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
        int n = Text(r.x + 2, r.y, title, titleRole, r.w - 5);
        Put(r.x + 2 + n, r.y, ' ', titleRole);
    }
}

void Canvas::Shadow(const Rect& r)
{
    Paint(Rect{r.Right(), r.y + 1, 1, r.h}, Role::Shadow);
    Paint(Rect{r.x + 1, r.Bottom(), r.w, 1}, Role::Shadow);
}

void Canvas::Paint(const Rect& r, Role role)
{
    for (int y = std::max(r.y, 0); y < std::min(r.Bottom(), height_); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.Right(), width_); ++x) cells_[y * width_ + x].role = role;
}

std::string Canvas::Row(int y) const
{
    std::string s;
    for (int x = 0; x < width_; ++x) {
        int ch = At(x, y).ch;
        switch (ch) {
        case kHLine: s += '-'; break;
        case kVLine: s += '|'; break;
        case kTopLeft:
        case kTopRight:
        case kBottomLeft:
        case kBottomRight: s += '+'; break;
        default: s += static_cast<char>(ch);
        }
    }
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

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
    std::string s = line.glyph.empty() ? std::to_string(line.image % 100) : line.glyph.substr(0, 2);
    return s.size() < 2 ? std::string(2 - s.size(), ' ') + s : s;
}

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
        int top = ScrollToShow(pane.scroll, SelectedIndex(pane), in.h, count);
        for (int i = 0; i < in.h && top + i < count; ++i) {
            const DeskTreeLine& line = pane.tree[top + i];
            StateLook look = LookOfState(line.state, line.differentBelow);
            int y = in.y + i;
            canvas.Text(in.x, y, TreeLineText(line), look.role, in.w);
            if (line.selected) {
                // The selection covers the text only, so the state colour of the mark stays.
                int textStart = static_cast<int>(TreeLineText(line).size() - line.text.size());
                canvas.Paint(Rect{in.x + textStart, y, std::min<int>(line.text.size(), in.w - textStart), 1}, selectedRole);
            }
        }
        break;
    }
    case DeskPaneKind::List: {
        int columns = std::max<int>(pane.columns.size(), 1);
        int colWidth = std::max(in.w / columns, 1);
        bool pictures = std::any_of(pane.rows.begin(), pane.rows.end(), [](const DeskListRow& row) { return row.image != 0; });
        int lead = pictures ? 2 : 0;
        int y = in.y;
        if (!pane.columns.empty()) {
            for (int c = 0; c < columns; ++c) {
                int x = in.x + lead + c * colWidth;
                canvas.Text(x, y, pane.columns[c], Role::Bar, std::min(colWidth - 1, in.Right() - x));
            }
            ++y;
        }
        int height = in.Bottom() - y, count = static_cast<int>(pane.rows.size());
        int top = ScrollToShow(pane.scroll, SelectedIndex(pane), height, count);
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
        break;
    }
    default: {
        std::vector<std::string> lines = WrapText(pane.text, in.w);
        int count = static_cast<int>(lines.size());
        int top = std::clamp(pane.scroll, 0, std::max(count - in.h, 0));
        for (int i = 0; i < in.h && top + i < count; ++i) canvas.Text(in.x, in.y + i, lines[top + i], Role::Normal, in.w);
        break;
    }
    }
}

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

char MnemonicOf(std::string_view text)
{
    int hot;
    std::string s = StripMnemonic(text, &hot);
    return hot < 0 ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(s[hot])));
}

std::vector<std::string> WrapText(std::string_view text, int width)
{
    std::vector<std::string> lines;
    width = std::max(width, 1);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        do {
            if (static_cast<int>(para.size()) <= width) {
                lines.emplace_back(para);
                break;
            }
            size_t cut = para.rfind(' ', width);
            if (cut == std::string_view::npos || cut == 0) cut = width;
            lines.emplace_back(para.substr(0, cut));
            para.remove_prefix(cut);
            if (!para.empty() && para.front() == ' ') para.remove_prefix(1);
        } while (!para.empty());
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace term
