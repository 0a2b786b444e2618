/*
 * Draws the program's windows as text cells and turns the terminal's keys and clicks into window
 * messages. Render rebuilds the whole canvas from the live windows and records where things landed
 * (menuTitles_, toolButtons_, panes_, windows_, dialogs_); the input handlers hit-test against
 * those records, so they work on the last drawn frame. Idle draws, waits for one event and handles
 * it; Poll reads without waiting during long work and redraws at intervals. Popup menus, message
 * boxes, help and the file dialog run their own loops instead: each pushes a drawing closure on
 * overlays_, repeats Render, Show and NextEvent, and pops the closure before it returns.
 */
#include "platform/desk/terminal.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/desk/terminal_files.h"
#include "platform/win/wininternal.h"

namespace term {

namespace {

// page: the lines the pane will be drawn with, when known.
bool Describe(HWND hwnd, DeskPane* pane, int page = 0)
{
    *pane = DeskPane{};
    pane->page = page;
    // False both for a window that does not handle the message and for one that answers with kind
    // None. DrawChild takes false as "look at its children instead", DrawDialog as "leave it out".
    return SendMessage(hwnd, WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(pane)) && pane->kind != DeskPaneKind::None;
}

// Turns edges into origin and size: left 10 and right 50 give x 10 and w 40. The result is in
// window coordinates, which need MapRect before they are canvas cells.
Rect ScreenRect(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// r in the cells of a window fromW by fromH, scaled into `to`.
Rect MapRect(const Rect& r, int fromW, int fromH, const Rect& to)
{
    // A window without a size gives no scale, and dividing by it would crash, so its contents take
    // the whole target.
    if (fromW <= 0 || fromH <= 0) return to;
    // Both edges are scaled, not the origin and the width, so neighbours that share an edge still
    // share it after rounding. From 100 units into 80 cells, a pane that ends at 33 and one that
    // starts at 33 both get cell 26.
    int x0 = to.x + r.x * to.w / fromW, x1 = to.x + r.Right() * to.w / fromW;
    int y0 = to.y + r.y * to.h / fromH, y1 = to.y + r.Bottom() * to.h / fromH;
    // Clamping both edges keeps x1 at or after x0, and a rect wholly outside the target shrinks to
    // width 0 at its border. DrawMdi and DrawChild then sort it out by its size.
    x0 = std::clamp(x0, to.x, to.Right());
    x1 = std::clamp(x1, to.x, to.Right());
    y0 = std::clamp(y0, to.y, to.Bottom());
    y1 = std::clamp(y1, to.y, to.Bottom());
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// A copy of one menu item, so a menu loop works on a fixed list while it sends messages. When
// popup is set the menu code opens it and does not post id.
struct MenuEntry {
    std::string text;
    UINT flags = 0;
    UINT id = 0;
    HMENU popup = nullptr;
    bool Separator() const { return flags & MF_SEPARATOR; }
    bool Enabled() const { return !(flags & (MF_GRAYED | MF_DISABLED)); }
};

// A handle with no item list gives an empty vector, which the callers treat as a menu with nothing
// to open.
std::vector<MenuEntry> MenuEntries(HMENU menu)
{
    std::vector<MenuEntry> entries;
    if (const std::vector<win::MenuItem>* items = win::MenuItems(menu))
        for (const win::MenuItem& item : *items)
            entries.push_back(MenuEntry{item.text, item.flags, static_cast<UINT>(item.id), item.popup});
    return entries;
}

// Decides where Tab stops and which dialog controls take a click. A kind that is not listed here
// counts as focusable, so a new display-only kind has to be added to the list.
bool Focusable(DeskPaneKind kind)
{
    switch (kind) {
    case DeskPaneKind::Static:
    case DeskPaneKind::GroupBox:
    case DeskPaneKind::Progress:
    case DeskPaneKind::None:
    case DeskPaneKind::ToolBar:
    case DeskPaneKind::StatusBar: return false;
    default: return true;
    }
}

// Buttons, check boxes and radio buttons: a click or Space presses them.
bool Pressable(DeskPaneKind kind)
{
    return kind == DeskPaneKind::Button || kind == DeskPaneKind::CheckBox || kind == DeskPaneKind::Radio;
}

// The focus may sit on a window inside the control, so a control made of several windows still
// counts as focused.
bool HasFocus(HWND hwnd)
{
    HWND focus = GetFocus();
    return focus && (focus == hwnd || IsChild(hwnd, focus));
}

// Layout, drawing and hit rects all measure this string, so the four extra cells are counted the
// same way everywhere.
std::string ButtonLabel(const std::string& caption) { return "< " + StripMnemonic(caption) + " >"; }

// Draws "< A >  < B >" centred in the row; returns the buttons' rects.
std::vector<Rect> DrawButtonRow(Canvas& canvas, int left, int width, int y, const std::vector<std::string>& captions,
                                int focused, const std::vector<bool>& enabled = {})
{
    // Counts a gap of two after each button, the last one too, and the + 2 in the centring takes
    // that one off again. For OK and Cancel the total is 6 + 2 + 10 + 2 = 20; in a width of 30 the
    // row starts 6 cells in and, being 18 wide, leaves 6 at the right.
    int total = 0;
    for (const std::string& c : captions) total += TextWidth(ButtonLabel(c)) + 2;
    int x = left + std::max((width - total + 2) / 2, 0);
    std::vector<Rect> rects;
    for (size_t i = 0; i < captions.size(); ++i) {
        std::string label = ButtonLabel(captions[i]);
        // An empty list means that every button is enabled; otherwise it must have an entry for
        // each caption.
        bool on = enabled.empty() || enabled[i];
        Role role = !on ? Role::Grey : static_cast<int>(i) == focused ? Role::DialogFocus : Role::Dialog;
        canvas.Text(x, y, label, role);
        rects.push_back(Rect{x, y, TextWidth(label), 1});
        x += TextWidth(label) + 2;
    }
    return rects;
}

// Shrinks the box to the canvas first, so the origin cannot go negative and the box does not stick
// out of a small terminal.
Rect Centred(const Canvas& canvas, int w, int h)
{
    w = std::min(w, canvas.Width());
    h = std::min(h, canvas.Height());
    return Rect{(canvas.Width() - w) / 2, (canvas.Height() - h) / 2, w, h};
}

// Where char is signed, bytes from 0x80 up are negative and fail the first test; the cast lets
// them through. Text arrives a byte per key, so a character of several bytes is put together over
// several calls.
bool IsPlainChar(const Key& key)
{
    return (key.ch >= ' ' || static_cast<unsigned char>(key.ch) >= 0x80) && !(key.mods & (MK_CONTROL | MK_ALT));
}

// The end of an edit field's text that fits in width cells (the start scrolls out of sight).
std::string TailFitting(const std::string& text, int width)
{
    // Drops whole code points from the front until the rest fits: "report.txt" in 5 cells shows as
    // "t.txt". The callers pass one cell less than the field has, which leaves room for the cursor
    // behind the text.
    size_t start = 0;
    while (start < text.size() && TextWidth(std::string_view(text).substr(start)) > width) NextCodePoint(text, &start);
    return text.substr(start);
}

// Backspace in a field: the last character goes, all bytes of it.
void DropLastCharacter(std::string& text)
{
    if (text.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so C3 A9 goes as one
    // character. The limit of 4 bytes keeps a malformed run of continuation bytes from being
    // erased in one stroke.
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 && text.size() - at < 4) --at;
    text.erase(at);
}

}  // namespace

// The canvas is sized through io_, not through the parameter, which is already moved from. That
// needs io_ to be declared ahead of canvas_ in the class, since members are initialised in the
// order of declaration.
TerminalDesktop::TerminalDesktop(std::unique_ptr<Io> io) : io_(std::move(io)), canvas_(io_->Columns(), io_->Rows()) {}

TerminalDesktop::~TerminalDesktop() = default;

// ---- Drawing -------------------------------------------------------------------------------------

const Canvas& TerminalDesktop::Render()
{
    // The size is read afresh for each frame, so the drawing fits the terminal even before a
    // resize event has been handled.
    int width = io_->Columns(), height = io_->Rows();
    if (width != canvas_.Width() || height != canvas_.Height()) canvas_.Resize(width, height);
    canvas_.Clear();
    // -1 stands for no cursor. A focused edit field or the file dialog's name field sets a place
    // later in the same frame.
    cursorX_ = cursorY_ = -1;
    // From here on, pointers and references into these lists are dead. A handler that holds a Spot
    // or a DialogLayout must not use it again after anything that may render, such as a menu loop.
    menuTitles_.clear();
    toolButtons_.clear();
    panes_.clear();
    windows_.clear();
    dialogs_.clear();
    mdi_ = nullptr;
    activeFrame_ = nullptr;
    // Fetched for each frame and dropped when the window is gone; the handlers that run before the
    // next frame test main_ for null.
    main_ = DeskGetMainWindow();
    if (main_ && !IsWindow(main_)) main_ = nullptr;

    if (main_ && IsWindowVisible(main_)) {
        DrawMenuBar();

        DeskPane toolbar, status;
        bool hasToolbar = false, hasStatus = false;
        for (HWND c : win::ChildrenOf(main_)) {
            if (!IsWindowVisible(c)) continue;
            if (win::ClassOf(c) == DESK_MDICLIENT_CLASS) {
                mdi_ = c;
                continue;
            }
            DeskPane pane;
            if (!Describe(c, &pane)) continue;
            // The first visible tool bar and the first visible status bar are used; further ones
            // are not drawn.
            if (pane.kind == DeskPaneKind::ToolBar && !hasToolbar) toolbar = pane, hasToolbar = true;
            if (pane.kind == DeskPaneKind::StatusBar && !hasStatus) status = pane, hasStatus = true;
        }
        // From the top: menu bar, tool bar, document area, status bar, key line. With 25 rows and
        // both bars, top is 2 and bottom is 23, so the documents get rows 2 to 22, the status bar
        // row 23 and the key line row 24. The key line goes first when the terminal is low, at 6
        // rows or fewer, and the tool bar at 3 or fewer.
        int keyLine = height > 6 ? 1 : 0;
        int top = 1, bottom = height - keyLine - (hasStatus ? 1 : 0);
        if (hasToolbar && height > 3) {
            DrawToolBar(toolbar);
            top = 2;
        }
        if (mdi_ && bottom > top) DrawMdi(mdi_, Rect{0, top, width, bottom - top});
        if (hasStatus) DrawStatusBar(status, height - 1 - keyLine);
    }

    // Dialogs on top, the topmost last.
    std::vector<HWND> tops = win::TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        // The main window is drawn already, and other top-level windows that are not dialogs are
        // left out.
        if (*it == main_ || !IsWindowVisible(*it) || !win::IsDialogWindow(*it)) continue;
        DialogLayout layout;
        DrawDialog(*it, &layout);
        dialogs_.push_back(std::move(layout));
    }
    // Overlays run in the order they were pushed, so a submenu covers its parent and the overwrite
    // question covers the file dialog. Running after the dialogs, they can also move the cursor to
    // their own field.
    for (const auto& overlay : overlays_) overlay();
    // Drawn after the overlays, so the hints stay readable on the last row whatever an overlay put
    // there.
    if (main_ && IsWindowVisible(main_) && height > 6) DrawKeyLine();
    return canvas_;
}

std::vector<DeskKeyHint> TerminalDesktop::KeyLineHints()
{
    // Hints set for a running view come first (ShowHelp sets and clears them), then those of a
    // modal dialog, then those of the focused pane.
    if (!keyHints_.empty()) return keyHints_;
    if (win::CurrentModalDialog())
        return {{"Tab", "Next"}, {"Space", "Tick"}, {"Enter", "OK"}, {"Esc", "Cancel"}};
    HWND focus = GetFocus();
    for (const Spot& s : panes_)
        if (s.hwnd == focus) return DeskKeyHints(s.pane.kind);
    // The focus on a window inside a document window that shows nothing itself: a splitter whose
    // bar the arrow keys move.
    if (focus && activeFrame_ && IsChild(activeFrame_, focus))
        return {{"Arrows", "Move the bar"}, {"Ctrl+Arrows", "Faster"}, {"Enter", "Keep"}, {"Esc", "Undo"}};
    return DeskKeyHints(DeskPaneKind::None);
}

void TerminalDesktop::DrawKeyLine()
{
    int y = canvas_.Height() - 1, width = canvas_.Width();
    canvas_.Fill(Rect{0, y, width, 1}, Role::Normal);
    int x = 0;
    for (const DeskKeyHint& hint : KeyLineHints()) {
        // A chord the terminal cannot send shows as the free key the menus show for it.
        std::string keys = hint.keys;
        Key chord;
        // MenuText rewrites the part of a menu text behind the tab, so the keys are passed as a
        // shortcut with an empty label, and substr(1) takes the tab off again.
        if (ParseChord(keys, &chord)) keys = bindings_.MenuText("\t" + keys).substr(1);
        // A hint without a command, or without a main window to ask, counts as enabled. The others
        // are asked about on each draw, so the greying follows the program's state.
        bool enabled = !hint.command || !main_ ||
                       (SendMessage(main_, WM_DESK_QUERYCOMMAND, hint.command, 0) & DESK_COMMAND_ENABLED);
        // Keys, a space, the label and a gap: "Tab" and "Next" need 3 + 1 + 4 + 1 = 9 cells. The
        // first hint that does not fit whole ends the row, so the earlier hints in the list matter
        // more.
        int need = TextWidth(keys) + 1 + TextWidth(hint.label) + 1;
        if (x + need > width) break;
        x += canvas_.Text(x, y, keys, Role::Normal);
        x += canvas_.Text(x, y, " " + hint.label, enabled ? Role::Bar : Role::BarGrey);
        ++x;
    }
}

void TerminalDesktop::DrawMenuBar()
{
    int width = canvas_.Width();
    canvas_.Fill(Rect{0, 0, width, 1}, Role::Bar);
    HMENU bar = GetMenu(main_);
    int x = 1;
    std::vector<MenuEntry> titles = bar ? MenuEntries(bar) : std::vector<MenuEntry>{};
    for (size_t i = 0; i < titles.size(); ++i) {
        int hot;
        std::string text = StripMnemonic(titles[i].text, &hot);
        bool open = static_cast<int>(i) == openMenu_;
        Role role = open ? Role::BarSelected : titles[i].Enabled() ? Role::Bar : Role::BarGrey;
        int w = TextWidth(text) + 2;
        canvas_.Text(x, 0, " " + text + " ", role);
        // The title has a space in front, hence the + 1 to reach the mnemonic letter, which is
        // drawn over the text already there. On an open or disabled title it gets no highlight.
        if (hot >= 0 && !open && titles[i].Enabled()) canvas_.Put(x + 1 + hot, 0, static_cast<unsigned char>(text[hot]), Role::BarHot);
        // The rect includes the spaces on both sides, so neighbouring titles leave no dead cells.
        // The position is the index MenuBarLoop uses for the same bar.
        menuTitles_.push_back(MenuTitle{Rect{x, 0, w, 1}, static_cast<int>(i)});
        x += w;
        // The shortcut texts of every popup, so a free key works before its menu is opened.
        if (titles[i].popup)
            for (const MenuEntry& e : MenuEntries(titles[i].popup)) bindings_.MenuText(e.text);
    }
    // The main window's title at the right, where it fits.
    std::string caption = win::TextOf(main_);
    if (!caption.empty() && x + TextWidth(caption) + 2 < width) canvas_.Text(width - TextWidth(caption) - 1, 0, caption, Role::Bar);
}

void TerminalDesktop::DrawToolBar(const DeskPane& toolbar)
{
    canvas_.Fill(Rect{0, 1, canvas_.Width(), 1}, Role::Bar);
    int x = 1;
    for (const DeskListRow& row : toolbar.rows) {
        // By the rows' layout, cell 0 holds the command id in decimal and cell 1 the label. Text
        // that is not a number reads as 0, which makes the row a separator below.
        UINT id = row.cells.empty() ? 0 : static_cast<UINT>(std::strtoul(row.cells[0].c_str(), nullptr, 10));
        bool separator = id == 0 || (row.image < 0 && (row.cells.size() < 2 || row.cells[1].empty()));
        if (separator) {
            canvas_.Put(x, 1, '|', Role::Bar);
            x += 2;
            continue;
        }
        // A pressed button shows as "[x]" before its label, and a button without a label cell
        // shows its id. Label "Open", pressed, at x 1 is 7 cells wide, so the next button starts
        // at 9.
        std::string label = (row.selected ? "[x]" : "") + (row.cells.size() > 1 ? row.cells[1] : std::to_string(id));
        canvas_.Text(x, 1, label, row.enabled ? Role::Bar : Role::BarGrey);
        toolButtons_.push_back(Button{Rect{x, 1, TextWidth(label), 1}, id, row.enabled});
        x += TextWidth(label) + 1;
    }
}

void TerminalDesktop::DrawStatusBar(const DeskPane& status, int y)
{
    canvas_.Fill(Rect{0, y, canvas_.Width(), 1}, Role::Bar);
    // The indicators right-aligned in their own fields, the message pane on the rest.
    int right = canvas_.Width() - 1;
    // Runs from the last row down to row 1; row 0 is the message and is drawn afterwards in what
    // is left. The test comes before the decrement, so an empty list ends at once.
    for (size_t i = status.rows.size(); i-- > 1;) {
        // A disabled indicator (Caps Lock off) shows an empty field.
        std::string text = status.rows[i].cells.empty() || !status.rows[i].enabled ? std::string() : status.rows[i].cells[0];
        // Fields are at least 3 cells wide, so an indicator of up to 3 cells that goes on or off
        // does not move the others.
        if (TextWidth(text) < 3) text.resize(text.size() + 3 - TextWidth(text), ' ');
        // Each field takes a bar, a space, the text and a trailing space. At width 80, right
        // starts at 79; a field of 3 cells puts the bar at 73 and the text at 75 to 77, and the
        // message may then fill columns 1 to 72.
        right -= TextWidth(text) + 3;
        canvas_.Put(right, y, '|', Role::Bar);
        canvas_.Text(right + 2, y, text, Role::Bar);
    }
    if (!status.rows.empty() && !status.rows[0].cells.empty())
        canvas_.Text(1, y, status.rows[0].cells[0], Role::Bar, std::max(right - 1, 0));
}

void TerminalDesktop::DrawMdi(HWND mdi, const Rect& area)
{
    std::vector<HWND> children;
    for (HWND c : win::ChildrenOf(mdi))
        if (IsWindowVisible(c)) children.push_back(c);
    if (children.empty()) return;
    HWND active = reinterpret_cast<HWND>(SendMessage(mdi, WM_MDIGETACTIVE, 0, 0));
    // The client may name no window, or one that is hidden; then the first visible child stands
    // in. activeFrame_ is set from this, and Tab moves among the panes of that frame.
    if (std::find(children.begin(), children.end(), active) == children.end()) active = children.front();
    activeFrame_ = active;
    // The other windows are not drawn behind a maximised one. They stay out of windows_ and panes_
    // too, so clicks cannot reach them.
    if (IsZoomed(active)) {
        DrawChild(active, area, true);
        return;
    }
    RECT client{};
    GetClientRect(mdi, &client);
    Rect origin = ScreenRect(mdi);
    auto place = [&](HWND c) {
        Rect r = ScreenRect(c);
        Rect m = MapRect(Rect{r.x - origin.x, r.y - origin.y, r.w, r.h}, client.right, client.bottom, area);
        // A window that would be too small to show a border and some content, or that lies outside
        // the area, is drawn over the whole area instead, so it stays reachable.
        return m.w < 6 || m.h < 3 ? area : m;
    };
    // The first child is on top: draw from the last, the active one last of all.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it != active) DrawChild(*it, place(*it), false);
    DrawChild(active, place(active), true);
}

void TerminalDesktop::DrawChild(HWND child, const Rect& r, bool active)
{
    canvas_.Fill(r, Role::Normal);
    Role frame = active ? Role::FrameFocus : Role::Frame;
    canvas_.Box(r, frame, win::TextOf(child), frame);
    Rect in{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
    RECT client{};
    GetClientRect(child, &client);
    Rect origin = ScreenRect(child);
    // Keeps both the cells and the window's own size, which CellToWindow needs to turn a click
    // back into window coordinates. It is recorded before the check for an empty inside, so a
    // window with no room for panes can still be clicked.
    windows_.push_back(Placed{child, r, in, origin, static_cast<int>(client.right), static_cast<int>(client.bottom)});
    if (in.Empty()) return;
    // The panes are the descendants that describe themselves; splitters are walked through.
    std::vector<HWND> stack = win::ChildrenOf(child);
    // The stack pops from the back, so children go on in reverse and come off in their own order.
    // The order of panes_ is also the Tab order, so it matters beyond the drawing.
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        HWND h = stack.back();
        stack.pop_back();
        if (!IsWindowVisible(h)) continue;
        Spot spot;
        Rect s = ScreenRect(h);
        spot.rect = MapRect(Rect{s.x - origin.x, s.y - origin.y, s.w, s.h}, client.right, client.bottom, in);
        // The page passed on is the pane's height less its two border rows, which a window needs
        // to describe only what will be seen.
        if (!Describe(h, &spot.pane, std::max(spot.rect.h - 2, 0))) {
            std::vector<HWND> inner = win::ChildrenOf(h);
            stack.insert(stack.end(), inner.rbegin(), inner.rend());
            continue;
        }
        if (spot.rect.w < 3 || spot.rect.h < 3) continue;  // a closed pane
        spot.hwnd = h;
        spot.frame = child;
        // The focus is shown only in the active frame.
        bool focused = active && HasFocus(h);
        DrawPane(canvas_, spot.rect, spot.pane, focused);
        // Remembers which line the first row showed; HandleClick needs it to turn a clicked row
        // into a line of a tree or list.
        spot.top = FirstShownLine(spot.pane, PaneLines(spot.rect, spot.pane));
        panes_.push_back(std::move(spot));
    }
}

namespace {

// The text a control shows for itself. Kinds that draw their contents, such as edits and lists,
// give an empty string, which the dialog layout measures as no width. A check value of 2 is the
// third state, shown as "[-]".
std::string ControlLabel(const DeskPane& p)
{
    switch (p.kind) {
    case DeskPaneKind::CheckBox: return std::string(p.check == 1 ? "[x] " : p.check == 2 ? "[-] " : "[ ] ") + StripMnemonic(p.title);
    case DeskPaneKind::Radio: return std::string(p.check ? "(*) " : "( ) ") + StripMnemonic(p.title);
    case DeskPaneKind::Static:
    case DeskPaneKind::GroupBox: return StripMnemonic(p.title);
    case DeskPaneKind::Button: return ButtonLabel(p.title);
    default: return std::string();
    }
}

}  // namespace

// r is in canvas cells. asHeading is set for a group box in the stacked layout of DrawDialog,
// where it is a title line and not a frame around other controls.
void TerminalDesktop::DrawControl(HWND hwnd, const DeskPane& pane, const Rect& r, bool asHeading)
{
    bool enabled = IsWindowEnabled(hwnd);
    bool focused = HasFocus(hwnd);
    Role role = !enabled ? Role::Grey : focused ? Role::DialogFocus : Role::Dialog;
    switch (pane.kind) {
    case DeskPaneKind::Edit: {
        canvas_.Fill(r, Role::Edit);
        std::string text = pane.text;
        text = TailFitting(text, r.w - 1);
        canvas_.Text(r.x, r.y, text, Role::Edit);
        if (focused) cursorX_ = r.x + TextWidth(text), cursorY_ = r.y;
        break;
    }
    case DeskPaneKind::Progress: {
        // An empty or reversed range shows 0 percent and avoids a division by zero. For 0 to 200
        // with value 50, percent is 25.
        int span = pane.upper - pane.lower;
        int percent = span > 0 ? std::clamp((pane.value - pane.lower) * 100 / span, 0, 100) : 0;
        // The 7 cells kept back are the two brackets, a space and up to four for "100%". A control
        // 27 cells wide gets a bar of 20, of which 5 are filled at 25 percent.
        int bar = std::max(r.w - 7, 1);
        int filled = bar * percent / 100;
        canvas_.Text(r.x, r.y, "[" + std::string(filled, '#') + std::string(bar - filled, '.') + "] " + std::to_string(percent) + "%",
                     Role::Dialog, r.w);
        break;
    }
    case DeskPaneKind::Tree:
    case DeskPaneKind::List:
    case DeskPaneKind::Text: DrawPane(canvas_, r, pane, focused); break;
    case DeskPaneKind::GroupBox:
        if (!asHeading) {
            canvas_.Box(r, Role::Dialog, StripMnemonic(pane.title), enabled ? Role::Dialog : Role::Grey);
            break;
        }
        [[fallthrough]];
    case DeskPaneKind::Static: {
        std::vector<std::string> lines = WrapText(ControlLabel(pane), r.w);
        for (int i = 0; i < r.h && i < static_cast<int>(lines.size()); ++i)
            canvas_.Text(r.x, r.y + i, lines[i], enabled ? Role::Dialog : Role::Grey, r.w);
        break;
    }
    case DeskPaneKind::Button: {
        std::string label = ControlLabel(pane);
        // A label wider than its control starts at the left edge, so its beginning is the part
        // that is seen.
        int x = r.x + std::max((r.w - TextWidth(label)) / 2, 0);
        canvas_.Text(x, r.y, label, role, r.w);
        break;
    }
    default: canvas_.Text(r.x, r.y, ControlLabel(pane), role, r.w);
    }
}

void TerminalDesktop::DrawDialog(HWND dialog, DialogLayout* layout)
{
    struct Item {
        HWND hwnd;
        DeskPane pane;
        Rect rect;  // in the dialog's cells
    };
    std::vector<Item> items;
    RECT client{};
    GetClientRect(dialog, &client);
    Rect origin = ScreenRect(dialog);
    // The controls stand where the dialog placed them when that fits inside its border; otherwise
    // they are laid out one under the other, the buttons in a row at the bottom.
    bool placed = client.right >= 10 && client.bottom >= 3 && client.right <= canvas_.Width() && client.bottom <= canvas_.Height();
    for (HWND c : win::ChildrenOf(dialog)) {
        if (!IsWindowVisible(c)) continue;
        Item item{c, {}, {}};
        if (!Describe(c, &item.pane)) continue;
        Rect s = ScreenRect(c);
        item.rect = Rect{s.x - origin.x, s.y - origin.y, s.w, s.h};
        // Row 0, column 0 and the last row and column belong to the border. One control that
        // touches them, or has no size, sends the whole dialog to the stacked layout, so the two
        // are not mixed.
        if (item.rect.w <= 0 || item.rect.h <= 0 || item.rect.x < 1 || item.rect.y < 1 || item.rect.Right() > client.right - 1 ||
            item.rect.Bottom() > client.bottom - 1)
            placed = false;
        items.push_back(std::move(item));
    }
    std::string caption = win::TextOf(dialog);
    Rect r;
    std::vector<bool> heading(items.size(), false);
    if (placed) {
        // A caption wider than its control (the cells of the template are narrower than the
        // text) widens the whole dialog, so the layout keeps its shape and no caption is cut.
        int width = client.right;
        for (const Item& item : items) {
            DeskPaneKind kind = item.pane.kind;
            if (!Pressable(kind) || item.rect.w <= 0) continue;
            int need = TextWidth(ControlLabel(item.pane));
            // Finds the width at which the scaled control holds its caption, rounded up. In a
            // dialog of 40 cells, a check box of 10 that needs 15 asks for (40 * 15 + 9) / 10 =
            // 60; the largest such width wins.
            if (need > item.rect.w) width = std::max(width, (client.right * need + item.rect.w - 1) / item.rect.w);
        }
        width = std::min(width, canvas_.Width());
        if (width > client.right) {
            for (Item& item : items) {
                int x0 = item.rect.x * width / client.right;
                // The left edge rounds down and the right edge rounds up, so rounding cannot take
                // back the room just gained. At 40 to 60, a control at 4 of width 10 goes to 6 and
                // ends at 21, which is the 15 cells it needs. The last column stays free for the
                // border.
                int x1 = std::min((item.rect.Right() * width + client.right - 1) / client.right, width - 1);
                item.rect.x = x0;
                item.rect.w = std::max(x1 - x0, 1);
            }
        }
        r = Centred(canvas_, width, client.bottom);
    } else {
        int content = std::max<int>(30, TextWidth(caption) + 4), buttonsWidth = 0, lines = 0;
        bool inGroup = false, anyButton = false;
        std::vector<int> indent(items.size(), 0);
        for (size_t i = 0; i < items.size(); ++i) {
            const DeskPane& p = items[i].pane;
            if (p.kind == DeskPaneKind::Button) {
                buttonsWidth += TextWidth(ControlLabel(p)) + 2;
                anyButton = true;
                continue;
            }
            // From the first group box on, the other controls are indented by 2 under the
            // headings, since the stacked layout draws no frames to show what belongs together.
            if (p.kind == DeskPaneKind::GroupBox) inGroup = true, heading[i] = true;
            else if (inGroup) indent[i] = 2;
            for (const std::string& line : WrapText(ControlLabel(p), 1 << 20))
                content = std::max(content, TextWidth(line) + indent[i]);
        }
        // Wide enough for the longest line and the button row, but 6 cells narrower than the
        // canvas; longer text is then wrapped to this width.
        content = std::min(std::max(content, buttonsWidth), std::max(canvas_.Width() - 6, 10));
        int y = 1;
        for (size_t i = 0; i < items.size(); ++i) {
            const DeskPane& p = items[i].pane;
            if (p.kind == DeskPaneKind::Button) continue;
            int w = content - indent[i];
            // Trees, lists and text views get a fixed 6 rows. Static text is wrapped here at the
            // same width DrawControl will use, so the row count matches what is drawn.
            int h = p.kind == DeskPaneKind::Tree || p.kind == DeskPaneKind::List || p.kind == DeskPaneKind::Text ? 6
                    : p.kind == DeskPaneKind::Static ? static_cast<int>(WrapText(ControlLabel(p), w).size())
                                                     : 1;
            items[i].rect = Rect{2 + indent[i], y, w, h};
            y += h;
            lines += h;
        }
        // Two rows for the border, and with buttons two more for a blank line and the button row.
        // Three lines of controls make a height of 7: controls on rows 1 to 3, buttons on row 5,
        // which is the r.h - 2 used below.
        r = Centred(canvas_, content + 4, lines + 2 + (anyButton ? 2 : 0));
        int x = 1 + std::max((r.w - 2 - buttonsWidth + 2) / 2, 0);
        for (Item& item : items) {
            if (item.pane.kind != DeskPaneKind::Button) continue;
            int w = TextWidth(ControlLabel(item.pane));
            item.rect = Rect{x, r.h - 2, w, 1};
            x += w + 2;
        }
    }
    canvas_.Fill(r, Role::Dialog);
    canvas_.Box(r, Role::Dialog, caption, Role::Dialog);
    canvas_.Shadow(r);
    layout->hwnd = dialog;
    layout->rect = r;
    for (size_t i = 0; i < items.size(); ++i) {
        Spot spot;
        spot.hwnd = items[i].hwnd;
        spot.frame = dialog;
        spot.rect = Rect{r.x + items[i].rect.x, r.y + items[i].rect.y, items[i].rect.w, items[i].rect.h};
        DrawControl(spot.hwnd, items[i].pane, spot.rect, heading[i]);
        // Moved only after DrawControl has read it. The controls keep the order of the dialog's
        // children, which Tab and RadioGroup depend on.
        spot.pane = std::move(items[i].pane);
        layout->controls.push_back(std::move(spot));
    }
}

// Also restarts the clock that Poll uses to limit its redraws, so a frame shown by any loop
// counts.
void TerminalDesktop::Show()
{
    io_->Show(canvas_, cursorX_, cursorY_);
    dirty_ = false;
    lastShown_ = GetTickCount();
}

// ---- Input ---------------------------------------------------------------------------------------

void TerminalDesktop::Idle(bool hasTimer, DWORD due)
{
    Render();
    Show();
    int timeout = -1;
    // The unsigned difference read as signed copes with the tick counter wrapping: due 5 at tick
    // 0xFFFFFFF6 is 15 ms ahead, while a time already past comes out negative and becomes 0.
    // Without a timer the wait has no limit.
    if (hasTimer) timeout = std::max(static_cast<int32_t>(due - GetTickCount()), 0);
    Event e = io_->Read(timeout);
    // hungUp_ stays set once the terminal is gone, so each later call comes here whatever Read
    // returns.
    if (e.type == Event::Type::Hangup || hungUp_)
        HungUp();
    else if (e.type != Event::Type::None)
        HandleEvent(e);
}

// Called once for each time the program waits with no terminal. It relies on the Render that Idle
// has just done, because InputDialog searches the dialogs of that frame.
void TerminalDesktop::HungUp()
{
    hungUp_ = true;
    // Each round the program waits again: a modal dialog is cancelled, then the main window is
    // closed; a program that still waits after that ends here, rather than wait for ever.
    ++hangupRounds_;
    if (const DialogLayout* dialog = InputDialog(); dialog && hangupRounds_ < 20) {
        Key escape;
        escape.vk = VK_ESCAPE;
        DialogKey(*dialog, escape);
        return;
    }
    // closePosted_ lets WM_CLOSE go out once. If the program answers with a dialog, the next
    // rounds cancel it; if it is still waiting with no dialog left, or 20 rounds have gone by, the
    // process ends with code 1.
    if (hangupRounds_ < 20 && !closePosted_ && main_ && IsWindow(main_)) {
        closePosted_ = true;
        PostMessage(main_, WM_CLOSE, 0, 0);
        return;
    }
    WinExitProcess(1);
}

void TerminalDesktop::Poll()
{
    // Waiting input goes before drawing, so a redraw happens only when nothing was read: after 50
    // ms when something changed, else after 250 ms. Without these limits, work that pumps the
    // queue often would spend its time drawing.
    Event e = io_->Read(0);
    if (e.type == Event::Type::Hangup) {
        hungUp_ = true;  // acted on when the work is done and the program waits again
    } else if (e.type != Event::Type::None) {
        HandleEvent(e);
    } else if (GetTickCount() - lastShown_ >= (dirty_ ? 50u : 250u)) {
        // Long work pumps the queue through PeekMessage: show its progress now and then.
        Render();
        Show();
    }
}

// The wait used by the loops that hold control themselves. A resize is returned too, so the caller
// goes round and draws again at the new size. After a hang-up each call gives Escape, which
// unwinds nested menus one level at a time.
Event TerminalDesktop::NextEvent(bool wheel)
{
    while (true) {
        Event e = io_->Read(-1);
        if (e.type == Event::Type::Resize) {
            ResizeMain();
            return e;
        }
        if (e.type == Event::Type::Hangup || hungUp_) {
            // Menus, file dialogs and message boxes give up as on Escape.
            hungUp_ = true;
            Event escape;
            escape.type = Event::Type::Key;
            escape.key.vk = VK_ESCAPE;
            return escape;
        }
        // The menus and boxes that wait here take presses and keys, not moves (nor the wheel,
        // unless they scroll).
        if (e.type == Event::Type::Click && (e.moved || (e.button > 3 && !wheel))) continue;
        if (e.type != Event::Type::None) return e;
    }
}

void TerminalDesktop::ResizeMain()
{
    dirty_ = true;
    // The program lays out its own windows when the main window changes size. The canvas itself
    // follows at the next Render.
    if (main_ && IsWindow(main_)) MoveWindow(main_, 0, 0, io_->Columns(), io_->Rows(), TRUE);
}

void TerminalDesktop::HandleEvent(const Event& e)
{
    // A key after a right click means that the next context menu was asked for from the keyboard,
    // so PopupMenu must use the position it is given.
    if (e.type == Event::Type::Key) rightClick_ = false;
    switch (e.type) {
    case Event::Type::Key: HandleKey(e.key); break;
    case Event::Type::Click: HandleClick(e); break;
    case Event::Type::Resize: ResizeMain(); break;
    case Event::Type::None:
    case Event::Type::Hangup: break;
    }
}

// Null means either that no dialog is modal or that the modal one was not drawn; callers that care
// ask CurrentModalDialog as well. The pointer leads into dialogs_ and lasts until the next Render.
const TerminalDesktop::DialogLayout* TerminalDesktop::InputDialog() const
{
    HWND modal = win::CurrentModalDialog();
    if (!modal) return nullptr;
    for (const DialogLayout& d : dialogs_)
        if (d.hwnd == modal) return &d;
    return nullptr;
}

void TerminalDesktop::PostKey(HWND target, const Key& key)
{
    if (!target || !win::InputAllowed(target)) return;
    bool alt = key.mods & MK_ALT;
    // The queue gives a key message the modifiers set last (GetKeyState reads them).
    win::SetKeyModifiers(key.mods);
    if (key.vk == 0) {
        // The cast keeps bytes from 0x80 up from being sign-extended into a huge WPARAM.
        if (key.ch) PostMessage(target, alt ? WM_SYSCHAR : WM_CHAR, static_cast<unsigned char>(key.ch), 0);
        return;
    }
    // Bit 29 of a key message's lParam: Alt was held.
    PostMessage(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key.vk, alt ? (1 << 29) | 1 : 1);
}

// Moves by step through the enabled, focusable controls in their drawn order, wrapping at both
// ends.
void TerminalDesktop::MoveFocus(const std::vector<Spot>& spots, int step)
{
    std::vector<const Spot*> stops;
    for (const Spot& s : spots)
        if (Focusable(s.pane.kind) && IsWindowEnabled(s.hwnd)) stops.push_back(&s);
    if (stops.empty()) return;
    int n = static_cast<int>(stops.size()), at = -1;
    for (int i = 0; i < n; ++i)
        if (HasFocus(stops[i]->hwnd)) at = i;
    // With no focus among the stops, forward starts at the first and backward at the last. C++
    // remainders keep the sign, so n is added back: from 0 with step -1 and 3 stops, -1 becomes 2.
    int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    SetFocus(stops[next]->hwnd);
    dirty_ = true;
}

// The first match wins: a modal dialog takes every key, then come the menu bar, switching windows
// and moving between panes, and the rest goes to the focused window.
void TerminalDesktop::HandleKey(const Key& key)
{
    dirty_ = true;
    if (const DialogLayout* d = InputDialog()) {
        DialogKey(*d, key);
        return;
    }
    // A modal dialog that is not in the last frame has no layout to work with, so the key goes
    // straight to the focus and the main window's shortcuts stay blocked.
    if (win::CurrentModalDialog()) {
        PostKey(GetFocus(), key);
        return;
    }
    if (!main_) return;
    DWORD mods = key.mods;
    if (key.vk == VK_F10 && mods == 0) {
        MenuBarLoop(0);
        return;
    }
    // An Alt letter that matches no enabled title falls through and is posted to the focus as an
    // Alt key.
    if ((mods & MK_ALT) && !(mods & MK_CONTROL) && key.vk >= 'A' && key.vk <= 'Z') {
        HMENU bar = GetMenu(main_);
        std::vector<MenuEntry> titles = bar ? MenuEntries(bar) : std::vector<MenuEntry>{};
        for (size_t i = 0; i < titles.size(); ++i)
            if (MnemonicOf(titles[i].text) == key.vk && titles[i].Enabled()) {
                MenuBarLoop(static_cast<int>(i));
                return;
            }
    }
    if (key.vk == VK_F6 && (mods & MK_CONTROL)) {
        if (mdi_) SendMessage(mdi_, WM_MDINEXT, 0, (mods & MK_SHIFT) ? 1 : 0);
        return;
    }
    // Ctrl+Tab is not taken here, because only Shift is allowed as a modifier; it goes on to the
    // focused window.
    if ((key.vk == VK_TAB || key.vk == VK_F6) && !(mods & ~MK_SHIFT)) {
        std::vector<Spot> spots;
        for (const Spot& s : panes_)
            if (s.frame == activeFrame_) spots.push_back(s);
        MoveFocus(spots, (mods & MK_SHIFT) ? -1 : 1);
        return;
    }
    HWND focus = GetFocus();
    // The bindings turn a free key into the chord it stands for here and not earlier, so keys
    // typed in a dialog are not translated.
    PostKey(focus ? focus : main_, bindings_.Translate(key));
}

std::vector<const TerminalDesktop::Spot*> TerminalDesktop::RadioGroup(const DialogLayout& dialog, HWND radio)
{
    // The run of radio buttons around it; a WS_GROUP style starts a new group.
    const std::vector<Spot>& cs = dialog.controls;
    auto at = std::find_if(cs.begin(), cs.end(), [&](const Spot& s) { return s.hwnd == radio; });
    if (at == cs.end()) return {};
    auto first = at;
    // Walks back until a button with WS_GROUP or a control that is not a radio button. With A
    // (WS_GROUP), B, C (WS_GROUP), D, asking for B gives A and B, and asking for D gives C and D.
    while (first != cs.begin() && !(GetWindowLong(first->hwnd, GWL_STYLE) & WS_GROUP) &&
           std::prev(first)->pane.kind == DeskPaneKind::Radio)
        --first;
    std::vector<const Spot*> group;
    for (auto it = first; it != cs.end() && it->pane.kind == DeskPaneKind::Radio; ++it) {
        if (it != first && (GetWindowLong(it->hwnd, GWL_STYLE) & WS_GROUP)) break;
        group.push_back(&*it);
    }
    return group;
}

// The new state is sent, so it is in place before the posted WM_COMMAND is handled and the dialog
// reads the new value. The command is posted so that the dialog's handler does not run inside the
// input code, which still holds pointers into dialogs_.
void TerminalDesktop::ActivateControl(const DialogLayout& dialog, const Spot& control)
{
    if (!IsWindowEnabled(control.hwnd)) return;
    SetFocus(control.hwnd);
    int id = GetDlgCtrlID(control.hwnd);
    WPARAM clicked = MAKEWPARAM(id, BN_CLICKED);
    switch (control.pane.kind) {
    case DeskPaneKind::CheckBox:
        // The third state counts as not ticked, so pressing a box that shows "[-]" ticks it.
        SendMessage(control.hwnd, BM_SETCHECK, control.pane.check == 1 ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case DeskPaneKind::Radio:
        for (const Spot* radio : RadioGroup(dialog, control.hwnd))
            SendMessage(radio->hwnd, BM_SETCHECK, radio->hwnd == control.hwnd ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case DeskPaneKind::Button: break;
    default: return;
    }
    PostMessage(dialog.hwnd, WM_COMMAND, clicked, reinterpret_cast<LPARAM>(control.hwnd));
}

void TerminalDesktop::DialogKey(const DialogLayout& dialog, const Key& key)
{
    const Spot* current = nullptr;
    for (const Spot& s : dialog.controls)
        if (HasFocus(s.hwnd)) current = &s;
    DeskPaneKind kind = current ? current->pane.kind : DeskPaneKind::None;
    DWORD mods = key.mods;
    // Works without a button of that id too: GetDlgItem then gives null, and the dialog still
    // hears the command.
    auto command = [&](int id) {
        PostMessage(dialog.hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog.hwnd, id)));
    };
    if (key.vk == VK_ESCAPE && mods == 0) {
        command(IDCANCEL);
        return;
    }
    if (key.vk == VK_TAB && !(mods & ~MK_SHIFT)) {
        MoveFocus(dialog.controls, (mods & MK_SHIFT) ? -1 : 1);
        return;
    }
    if (key.vk == VK_RETURN && mods == 0) {
        // Enter on a focused button presses that button, even when another one is the default.
        if (kind == DeskPaneKind::Button) {
            ActivateControl(dialog, *current);
            return;
        }
        // The default button: the one that says so, else OK.
        const Spot* def = nullptr;
        for (const Spot& s : dialog.controls)
            if (s.pane.kind == DeskPaneKind::Button && (SendMessage(s.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) def = &s;
        if (!def)
            for (const Spot& s : dialog.controls)
                if (s.pane.kind == DeskPaneKind::Button && GetDlgCtrlID(s.hwnd) == IDOK) def = &s;
        // A default button that is disabled makes Enter do nothing, since ActivateControl refuses
        // it. A dialog with neither a default nor an OK button still gets the IDOK command.
        if (def) ActivateControl(dialog, *def);
        else command(IDOK);
        return;
    }
    // True only when there is a focused control, because kind is None otherwise; this is what
    // allows *current to be used below.
    bool toggles = Pressable(kind);
    if (key.vk == VK_SPACE && mods == 0 && toggles) {
        ActivateControl(dialog, *current);
        return;
    }
    bool arrow = key.vk == VK_UP || key.vk == VK_LEFT || key.vk == VK_DOWN || key.vk == VK_RIGHT;
    int step = key.vk == VK_UP || key.vk == VK_LEFT ? -1 : 1;
    if (kind == DeskPaneKind::Radio && mods == 0 && arrow) {
        // Arrows choose within the radio group, wrapping around.
        std::vector<const Spot*> group;
        // Disabled buttons are skipped, but the current one is kept, because the loop below finds
        // its starting place by it.
        for (const Spot* s : RadioGroup(dialog, current->hwnd))
            if (IsWindowEnabled(s->hwnd) || s->hwnd == current->hwnd) group.push_back(s);
        int n = static_cast<int>(group.size());
        for (int i = 0; i < n; ++i)
            if (group[i]->hwnd == current->hwnd) ActivateControl(dialog, *group[((i + step) % n + n) % n]);
        return;
    }
    if (toggles && mods == 0 && arrow) {
        MoveFocus(dialog.controls, step);
        return;
    }
    if (kind == DeskPaneKind::Edit) {
        // One-line edits are edited here: the text is set and the dialog told of the change.
        std::string text = current->pane.text;
        // Other keys end here while an edit has the focus. Letters are typed into the field and do
        // not reach the mnemonic search further down.
        if (key.vk == VK_BACK && !text.empty()) DropLastCharacter(text);
        else if (IsPlainChar(key)) text += key.ch;
        else return;
        SetWindowText(current->hwnd, text.c_str());
        PostMessage(dialog.hwnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(current->hwnd), EN_CHANGE),
                    reinterpret_cast<LPARAM>(current->hwnd));
        return;
    }
    // A letter picks the control it is the mnemonic of.
    if (key.vk >= 'A' && key.vk <= 'Z' && !(mods & MK_CONTROL)) {
        // Alt is not needed: with the focus on a list or a button, the plain letter works as well.
        for (const Spot& s : dialog.controls) {
            if (Pressable(s.pane.kind) && MnemonicOf(s.pane.title) == key.vk) {
                ActivateControl(dialog, s);
                return;
            }
        }
    }
    if (current) PostKey(current->hwnd, key);
}

// The deepest visible window of `within` that holds the point (window coordinates).
HWND TerminalDesktop::WindowAt(HWND within, int x, int y)
{
    // Takes the first visible child that holds the point and goes down into it without trying its
    // siblings. With no such child the window itself is the answer, so the result is not null
    // unless within is.
    for (HWND c : win::ChildrenOf(within)) {
        if (!IsWindowVisible(c) || !ScreenRect(c).Contains(x, y)) continue;
        return WindowAt(c, x, y);
    }
    return within;
}

// x and y are window coordinates such as CellToWindow gives, made relative to the target here.
// Buttons other than 1 are sent as the right button, and a release carries no button in its key
// state.
void TerminalDesktop::PostMouse(HWND target, const Event& e, int x, int y)
{
    Rect r = ScreenRect(target);
    UINT msg = e.moved ? WM_MOUSEMOVE
               : e.button == 1 ? (e.released ? WM_LBUTTONUP : WM_LBUTTONDOWN)
                               : (e.released ? WM_RBUTTONUP : WM_RBUTTONDOWN);
    WPARAM keys = e.released && !e.moved ? 0 : e.button == 1 ? MK_LBUTTON : MK_RBUTTON;
    if (win::InputAllowed(target)) PostMessage(target, msg, keys, MAKELPARAM(x - r.x, y - r.y));
}

// The window coordinates of a cell of a drawn MDI window (the drawing may scale it).
// (The first window coordinate that is drawn in the cell.)
static void CellToWindow(const Rect& in, const Rect& origin, int clientW, int clientH, int px, int py, int* x, int* y)
{
    // Undoes the scaling of MapRect and rounds up, so the result maps back to the same cell. With
    // 40 cells for 100 units, cell 1 gives (100 + 39) / 40 = 3, and 3 * 40 / 100 is 1 again, where
    // 2 would fall in cell 0. Cells before the window, as in a drag past its edge, give negative
    // values: cell -1 gives -2.
    auto map = [](int cell, int from, int cells, int units) {
        if (cells <= 0 || units <= 0) return 0;
        int d = cell - from;
        return d >= 0 ? (d * units + cells - 1) / cells : -((-d * units) / cells);
    };
    *x = origin.x + map(px, in.x, in.w, clientW);
    *y = origin.y + map(py, in.y, in.h, clientH);
}

void TerminalDesktop::HandleClick(const Event& e)
{
    dirty_ = true;
    bool left = e.button == 1;
    bool wheel = e.button == 4 || e.button == 5;
    auto postMouse = [&](const Spot& s) {
        // A list with columns draws a header first, so its rows start one line lower. The + 1 in
        // the lines below skips the pane's border.
        int headerLines = s.pane.kind == DeskPaneKind::List && !s.pane.columns.empty() ? 1 : 0;
        int cx = e.x - (s.rect.x + 1);
        int line = e.y - (s.rect.y + 1 + headerLines);
        // The control counts lines from its own first visible one.
        int cy = s.pane.kind == DeskPaneKind::Tree || s.pane.kind == DeskPaneKind::List ? s.top + line - s.pane.scroll : line;
        if (wheel) {
            // A notch away from the user (button 4) scrolls up.
            if (win::InputAllowed(s.hwnd))
                PostMessage(s.hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(e.button == 4 ? WHEEL_DELTA : -WHEEL_DELTA)),
                            MAKELPARAM(cx, cy));
            return;
        }
        if (e.moved) return;
        UINT msg = left ? (e.released ? WM_LBUTTONUP : WM_LBUTTONDOWN) : (e.released ? WM_RBUTTONUP : WM_RBUTTONDOWN);
        if (msg == WM_LBUTTONDOWN) {
            // A second press on the same cell soon after the first is a double click.
            DWORD now = GetTickCount();
            // Forgetting the window after a double click makes a third quick press a new first
            // press, not another double click.
            bool twice = lastPressWindow_ == s.hwnd && lastPressX_ == e.x && lastPressY_ == e.y && now - lastPressTime_ <= 400;
            if (twice) msg = WM_LBUTTONDBLCLK;
            lastPressWindow_ = twice ? nullptr : s.hwnd;
            lastPressX_ = e.x;
            lastPressY_ = e.y;
            lastPressTime_ = now;
        }
        // Kept in canvas cells and noted before the release is posted, since it is the message
        // that may lead to PopupMenu.
        if (!left && e.released) {
            rightClick_ = true;
            rightClickX_ = e.x;
            rightClickY_ = e.y;
        }
        if (win::InputAllowed(s.hwnd)) PostMessage(s.hwnd, msg, left ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(cx, cy));
    };
    if (win::CurrentModalDialog()) {
        const DialogLayout* d = InputDialog();
        if (!d || !d->rect.Contains(e.x, e.y)) return;  // a modal dialog takes every click
        for (const Spot& s : d->controls) {
            // Static text and group boxes are passed over, so a group box does not swallow clicks
            // on the controls inside its frame.
            if (!s.rect.Contains(e.x, e.y) || !Focusable(s.pane.kind)) continue;
            if (Pressable(s.pane.kind)) {
                // Buttons act on the press; the release that follows finds the same control and
                // does nothing.
                if (left && !e.released && !e.moved) ActivateControl(*d, s);
            } else {
                if (!e.released && !wheel && !e.moved) SetFocus(s.hwnd);
                postMouse(s);
            }
            return;
        }
        return;
    }
    if (!main_) return;
    // A window that holds the mouse (a splitter bar being dragged) gets every move and the release.
    if (HWND capture = GetCapture(); capture && IsWindow(capture) && !wheel) {
        for (const Placed& w : windows_)
            if (w.hwnd == capture || IsChild(w.hwnd, capture)) {
                // A dragged bar keeps its distance from the pointer: the border cell pressed
                // follows it.
                int x, y;
                CellToWindow(w.in, w.origin, w.clientW, w.clientH, e.x + grabDx_, e.y + grabDy_, &x, &y);
                PostMouse(capture, e, x, y);
                return;
            }
        // The window that holds the mouse is in none of the drawn windows, so no cell can be
        // turned into its coordinates. The capture is given up and the event goes on as an
        // ordinary one.
        ReleaseCapture();
    }
    if (e.moved) return;
    bool press = !e.released && !wheel;
    if (press && left) {
        for (const MenuTitle& t : menuTitles_)
            if (t.rect.Contains(e.x, e.y)) {
                // The menu loop renders, which clears menuTitles_ and with it t, so nothing here
                // may be used after the call.
                MenuBarLoop(t.position);
                return;
            }
        for (const Button& b : toolButtons_)
            if (b.rect.Contains(e.x, e.y)) {
                // Asked again at the click, because the state may have changed since the button
                // was drawn.
                if (SendMessage(main_, WM_DESK_QUERYCOMMAND, b.id, 0) & DESK_COMMAND_ENABLED) PostMessage(main_, WM_COMMAND, b.id, 0);
                return;
            }
    }
    // The topmost window under the pointer takes the click: windows are drawn bottom first.
    auto under = std::find_if(windows_.rbegin(), windows_.rend(), [&](const Placed& w) { return w.rect.Contains(e.x, e.y); });
    if (under == windows_.rend()) return;
    HWND frame = under->hwnd;
    // Brings the window to the front on a press only, so the wheel scrolls a window in the
    // background without activating it.
    if (press && frame != activeFrame_ && mdi_) SendMessage(mdi_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame), 0);
    for (const Spot& s : panes_) {
        if (s.frame != frame || !s.rect.Contains(e.x, e.y)) continue;
        // A press on the border between two panes takes the splitter bar there.
        if (press) SetFocus(s.hwnd);
        if (press && left && OnPaneBorder(s, e.x, e.y)) {
            GrabSplitterBar(*under, s, e);
            return;
        }
        postMouse(s);
        return;
    }
    if (wheel) return;
    if (e.y == under->rect.y) {
        // The title line: a double click maximises the window or gives it back its place.
        if (press && left) {
            DWORD now = GetTickCount();
            // The column is not compared, so the pointer may slide along the title between the two
            // presses.
            bool twice = lastPressWindow_ == frame && lastPressY_ == e.y && now - lastPressTime_ <= 400;
            lastPressWindow_ = twice ? nullptr : frame;
            lastPressX_ = e.x;
            lastPressY_ = e.y;
            lastPressTime_ = now;
            if (twice && mdi_) SendMessage(mdi_, IsZoomed(frame) ? WM_MDIRESTORE : WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(frame), 0);
        }
        return;
    }
    // Elsewhere inside the window (a splitter's bar): the window there gets the mouse.
    if (!under->in.Contains(e.x, e.y)) return;
    int x, y;
    CellToWindow(under->in, under->origin, under->clientW, under->clientH, e.x, e.y, &x, &y);
    PostMouse(WindowAt(frame, x, y), e, x, y);
}

// A pane's frame is one cell thick, so its first and last columns and rows are border and the rest
// is content.
bool TerminalDesktop::OnPaneBorder(const Spot& s, int x, int y) const
{
    return x == s.rect.x || x == s.rect.Right() - 1 || y == s.rect.y || y == s.rect.Bottom() - 1;
}

void TerminalDesktop::GrabSplitterBar(const Placed& w, const Spot& s, const Event& e)
{
    // The point just outside the pressed border, where the bar of the splitter around the pane
    // lies (at the splitter's edge when the pane beyond it is closed); the splitter takes the
    // press when it has a bar there.
    Rect mine = ScreenRect(s.hwnd);
    int x, y;
    CellToWindow(w.in, w.origin, w.clientW, w.clientH, e.x, e.y, &x, &y);
    // The bar lies one cell outside the pressed border. These offsets are added to each later move
    // while the mouse is captured, and start from zero so that an earlier grab has no effect.
    grabDx_ = grabDy_ = 0;
    // A corner lies on two borders; the order of the tests gives it to the right or left one. Only
    // the coordinate across the border is replaced, the other stays where the press was.
    if (e.x == s.rect.Right() - 1) x = mine.Right(), grabDx_ = 1;
    else if (e.x == s.rect.x) x = mine.x - 1, grabDx_ = -1;
    else if (e.y == s.rect.Bottom() - 1) y = mine.Bottom(), grabDy_ = 1;
    else y = mine.y - 1, grabDy_ = -1;
    HWND target = WindowAt(w.hwnd, x, y);
    // When the point hits the frame itself or a window that does not contain the pane, the pane's
    // parent is taken. A pane that sits directly in the frame has no splitter around it, and then
    // nothing is posted.
    if (target == w.hwnd || !IsChild(target, s.hwnd)) target = GetParent(s.hwnd);
    if (target && target != w.hwnd) PostMouse(target, e, x, y);
}

// ---- Menus ---------------------------------------------------------------------------------------

void TerminalDesktop::MenuBarLoop(int start)
{
    HMENU bar = main_ ? GetMenu(main_) : nullptr;
    if (!bar) return;
    std::vector<MenuEntry> titles = MenuEntries(bar);
    int n = static_cast<int>(titles.size());
    if (n == 0) return;
    SendMessage(main_, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    int at = std::clamp(start, 0, n - 1);
    // One round per opened title. The window is checked each time, because the messages sent from
    // here run program code that may destroy it.
    while (IsWindow(main_)) {
        // Set before Render, which highlights the open title and refills menuTitles_, from which
        // the popup takes its column.
        openMenu_ = at;
        Render();
        int x = at < static_cast<int>(menuTitles_.size()) ? menuTitles_[at].rect.x : 0;
        UINT chosen = 0;
        MenuExit exit = MenuExit::Cancelled;
        if (titles[at].popup) {
            // Sent, not posted, and before RunPopup reads the items, so ticks and greying the
            // program sets in answer show in this very opening.
            SendMessage(main_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(titles[at].popup), at);
            exit = RunPopup(titles[at].popup, x, 1, &chosen, true);
        } else {
            // A command on the bar itself: Enter runs it.
            Show();
            Event e = NextEvent();
            if (e.type == Event::Type::Key && e.key.vk == VK_RETURN && titles[at].Enabled()) {
                chosen = titles[at].id;
                exit = MenuExit::Chosen;
            } else if (e.type == Event::Type::Key && e.key.vk == VK_LEFT) {
                exit = MenuExit::Left;
            } else if (e.type == Event::Type::Key && e.key.vk == VK_RIGHT) {
                exit = MenuExit::Right;
            }
        }
        if (exit == MenuExit::Left) at = (at + n - 1) % n;
        else if (exit == MenuExit::Right) at = (at + 1) % n;
        else {
            openMenu_ = -1;
            // Posted once the menu is closed, so the command runs from the program's message loop
            // and may open dialogs without a menu drawn over them.
            if (exit == MenuExit::Chosen && chosen) PostMessage(main_, WM_COMMAND, chosen, 0);
            dirty_ = true;
            return;
        }
    }
    openMenu_ = -1;
}

// Runs one popup until it closes; a submenu is a nested call. chosen is written only when a
// command is picked. inBar is true for a popup under the menu bar, where Left and Right leave it
// for the neighbouring title.
TerminalDesktop::MenuExit TerminalDesktop::RunPopup(HMENU menu, int x, int y, UINT* chosen, bool inBar)
{
    std::vector<MenuEntry> entries = MenuEntries(menu);
    if (entries.empty()) return MenuExit::Cancelled;
    struct Line {
        std::string label, shortcut;
        int hot = -1;
    };
    std::vector<Line> lines;
    int labelWidth = 0, shortcutWidth = 0;
    for (const MenuEntry& e : entries) {
        // The text may carry another shortcut than the menu resource, so widths are measured on
        // the translated text.
        std::string text = bindings_.MenuText(e.text);
        Line line;
        size_t tab = text.find('\t');
        line.label = StripMnemonic(text.substr(0, tab), &line.hot);
        if (tab != std::string::npos) line.shortcut = text.substr(tab + 1);
        labelWidth = std::max(labelWidth, TextWidth(line.label));
        shortcutWidth = std::max(shortcutWidth, TextWidth(line.shortcut));
        lines.push_back(line);
    }
    int n = static_cast<int>(entries.size());
    // Four cells before the label hold the border and the tick, three separate label and shortcut,
    // and two at the end hold the submenu arrow and the border. Label 6 and shortcut 6 give 21:
    // the label at 4 to 9, the shortcut at 13 to 18, the arrow at 19.
    int w = 4 + labelWidth + (shortcutWidth ? shortcutWidth + 3 : 0) + 2;
    Rect box{x, y, w, n + 2};
    int selected = 0;
    while (selected < n && entries[selected].Separator()) ++selected;
    if (selected == n) return MenuExit::Cancelled;  // nothing but separators
    // The main window hears which item is under the cursor (its status bar shows the prompt).
    int announced = -1;
    auto announce = [&] {
        if (selected == announced || !main_ || selected >= n) return;
        announced = selected;
        const MenuEntry& e = entries[selected];
        SendMessage(main_, WM_MENUSELECT, MAKEWPARAM(e.popup ? selected : e.id, e.flags & 0xFFFF),
                    reinterpret_cast<LPARAM>(menu));
    };
    // Skips separators but stops on disabled items, which can be looked at though not picked. The
    // loop is bounded by n, and at least one item is not a separator by now.
    auto move = [&](int step) {
        for (int i = 0; i < n; ++i) {
            selected = ((selected + step) % n + n) % n;
            if (!entries[selected].Separator()) return;
        }
    };
    auto draw = [&] {
        Rect r = box;
        r.x = std::max(std::min(r.x, canvas_.Width() - r.w - 1), 0);
        r.y = std::max(std::min(r.y, canvas_.Height() - r.h - 1), 0);
        // The moved box is kept, because the click test and the place of a submenu must match what
        // is on the screen.
        box = r;
        canvas_.Fill(r, Role::Dialog);
        canvas_.Box(r, Role::Dialog);
        canvas_.Shadow(r);
        for (int i = 0; i < n; ++i) {
            int ly = r.y + 1 + i;
            if (entries[i].Separator()) {
                for (int cx = r.x + 1; cx < r.Right() - 1; ++cx) canvas_.Put(cx, ly, kHLine, Role::Dialog);
                continue;
            }
            bool on = entries[i].Enabled();
            Role role = i == selected ? (on ? Role::BarSelected : Role::GreySelected) : on ? Role::Dialog : Role::Grey;
            canvas_.Fill(Rect{r.x + 1, ly, r.w - 2, 1}, role);
            canvas_.Text(r.x + 4, ly, lines[i].label, role);
            if (entries[i].flags & MF_CHECKED) canvas_.Put(r.x + 2, ly, kCheckMark, role);
            if (lines[i].hot >= 0 && entries[i].Enabled() && i != selected)
                canvas_.Put(r.x + 4 + lines[i].hot, ly, static_cast<unsigned char>(lines[i].label[lines[i].hot]), Role::BarHot);
            if (!lines[i].shortcut.empty()) canvas_.Text(r.Right() - 2 - TextWidth(lines[i].shortcut), ly, lines[i].shortcut, role);
            if (entries[i].popup) canvas_.Put(r.Right() - 2, ly, '>', role);
        }
    };
    // The closure refers to local variables, so from here on the function may return only through
    // done, which takes it off again.
    overlays_.push_back(draw);
    auto done = [&](MenuExit exit) {
        overlays_.pop_back();
        dirty_ = true;
        // The menu is closed: the main window's status bar goes back to its message.
        if (main_ && announced >= 0) SendMessage(main_, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        return exit;
    };
    // True only when a command was chosen, here or in a submenu. A submenu left without a choice
    // gives false, and this menu stays open.
    auto pick = [&](int i) -> bool {
        if (i < 0 || i >= n || entries[i].Separator() || !entries[i].Enabled()) return false;
        if (entries[i].popup) {
            HWND owner = main_;
            if (owner) SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(entries[i].popup), i);
            return RunPopup(entries[i].popup, box.Right() - 1, box.y + 1 + i, chosen, false) == MenuExit::Chosen;
        }
        *chosen = entries[i].id;
        return true;
    };
    while (true) {
        // Comes before the drawing, so the prompt the program puts in its status bar shows in the
        // same frame as the new selection.
        announce();
        Render();
        Show();
        Event e = NextEvent();
        if (e.type == Event::Type::Click) {
            // The release of the press that opened the menu arrives here first and must neither
            // choose nor close.
            if (e.released) continue;
            if (box.Contains(e.x, e.y)) {
                int i = e.y - box.y - 1;
                if (pick(i)) return done(MenuExit::Chosen);
                continue;
            }
            return done(MenuExit::Cancelled);
        }
        if (e.type != Event::Type::Key) continue;
        const Key& k = e.key;
        switch (k.vk) {
        case VK_UP: move(-1); continue;
        case VK_DOWN: move(1); continue;
        // Jumps to the far end and steps once across it, so a separator at the very start is
        // skipped as well.
        case VK_HOME: selected = n - 1, move(1); continue;
        case VK_END: selected = 0, move(-1); continue;
        case VK_RETURN:
        case VK_SPACE:
            if (pick(selected)) return done(MenuExit::Chosen);
            continue;
        case VK_ESCAPE:
        case VK_F10: return done(MenuExit::Cancelled);
        case VK_LEFT:
            if (inBar) return done(MenuExit::Left);
            return done(MenuExit::Cancelled);
        case VK_RIGHT:
            if (entries[selected].popup && pick(selected)) return done(MenuExit::Chosen);
            if (inBar) return done(MenuExit::Right);
            continue;
        default: break;
        }
        if (k.vk >= 'A' && k.vk <= 'Z' && !(k.mods & MK_CONTROL)) {
            for (int i = 0; i < n; ++i)
                if (!entries[i].Separator() && MnemonicOf(entries[i].text) == k.vk && entries[i].Enabled()) {
                    selected = i;
                    if (pick(i)) return done(MenuExit::Chosen);
                    break;
                }
        }
    }
}

UINT TerminalDesktop::PopupMenu(HMENU menu, HWND owner, int x, int y)
{
    // A context menu opened by a right click stands where the click was drawn (the window's own
    // cells can differ from the cells its pane is drawn in).
    if (rightClick_) {
        x = rightClickX_;
        y = rightClickY_;
        rightClick_ = false;
    }
    UINT chosen = 0;
    // 0 stands for no choice.
    return RunPopup(menu, x, y, &chosen, false) == MenuExit::Chosen ? chosen : 0;
}

// ---- Message boxes and file dialogs --------------------------------------------------------------

int TerminalDesktop::MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    struct Choice {
        int id;
        const char* caption;
    };
    std::vector<Choice> choices;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: choices = {{IDOK, "&OK"}, {IDCANCEL, "&Cancel"}}; break;
    case MB_ABORTRETRYIGNORE: choices = {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}}; break;
    case MB_YESNOCANCEL: choices = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "&Cancel"}}; break;
    case MB_YESNO: choices = {{IDYES, "&Yes"}, {IDNO, "&No"}}; break;
    case MB_RETRYCANCEL: choices = {{IDRETRY, "&Retry"}, {IDCANCEL, "&Cancel"}}; break;
    default: choices = {{IDOK, "&OK"}};
    }
    int n = static_cast<int>(choices.size());
    // The default button is kept in bits 8 and up: MB_DEFBUTTON3 is 0x200, so 2. On a Yes/No box
    // that is cut to 1, the last button.
    int focused = std::min(static_cast<int>((type & MB_DEFMASK) >> 8), n - 1);
    std::vector<std::string> captions;
    for (const Choice& c : choices) captions.push_back(c.caption);
    // Filled by the overlay on each Render and read by the click test below, so it follows a
    // resize.
    std::vector<Rect> buttonRects;
    overlays_.push_back([&] {
        int wrap = std::clamp(canvas_.Width() - 8, 10, 60);
        std::vector<std::string> lines = WrapText(text, wrap);
        int w = TextWidth(caption) + 4;
        for (const std::string& l : lines) w = std::max(w, TextWidth(l));
        int buttonsWidth = 0;
        for (const std::string& c : captions) buttonsWidth += TextWidth(ButtonLabel(c)) + 2;
        w = std::max(w, buttonsWidth);
        // Four extra rows: two of border, a blank one and the buttons. The buttons then stand on
        // the row above the bottom border.
        Rect r = Centred(canvas_, w + 4, static_cast<int>(lines.size()) + 4);
        canvas_.Fill(r, Role::Dialog);
        canvas_.Box(r, Role::Dialog, caption, Role::Dialog);
        canvas_.Shadow(r);
        for (size_t i = 0; i < lines.size(); ++i) canvas_.Text(r.x + 2, r.y + 1 + static_cast<int>(i), lines[i], Role::Dialog, r.w - 4);
        buttonRects = DrawButtonRow(canvas_, r.x + 1, r.w - 2, r.Bottom() - 2, captions, focused);
    });
    auto done = [&](int id) {
        overlays_.pop_back();
        dirty_ = true;
        return id;
    };
    auto indexOf = [&](int id) {
        for (int i = 0; i < n; ++i)
            if (choices[i].id == id) return i;
        return -1;
    };
    while (true) {
        Render();
        Show();
        Event e = NextEvent();
        // Checked before the event, because NextEvent gives Escape after a hang-up and a Yes/No
        // box does not answer Escape; the loop would not end.
        if (hungUp_) {
            // Nobody can answer: Cancel, else No, else the only button.
            int safe = indexOf(IDCANCEL) >= 0 ? IDCANCEL : indexOf(IDNO) >= 0 ? IDNO : choices[0].id;
            return done(safe);
        }
        if (e.type == Event::Type::Click && !e.released && e.button == 1) {
            for (int i = 0; i < n && i < static_cast<int>(buttonRects.size()); ++i)
                if (buttonRects[i].Contains(e.x, e.y)) return done(choices[i].id);
            continue;
        }
        if (e.type != Event::Type::Key) continue;
        const Key& k = e.key;
        if (k.vk == VK_RETURN || k.vk == VK_SPACE) return done(choices[focused].id);
        if (k.vk == VK_ESCAPE) {
            // Escape answers Cancel, or OK when that is the only button.
            if (indexOf(IDCANCEL) >= 0) return done(IDCANCEL);
            if (n == 1) return done(choices[0].id);
            continue;
        }
        if (k.vk == VK_LEFT || (k.vk == VK_TAB && (k.mods & MK_SHIFT))) focused = (focused + n - 1) % n;
        else if (k.vk == VK_RIGHT || k.vk == VK_TAB) focused = (focused + 1) % n;
        else if (k.vk >= 'A' && k.vk <= 'Z' && !(k.mods & MK_CONTROL))
            for (int i = 0; i < n; ++i)
                if (MnemonicOf(choices[i].caption) == k.vk) return done(choices[i].id);
    }
}

bool TerminalDesktop::ShowHelp(HWND owner, const std::string& path, const std::string& text)
{
    // The overlay computes count and shown from the current size, and the keys below use them to
    // move top.
    int top = 0, shown = 1, count = 0;
    // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    std::string title = "Help - " + path.substr(path.rfind('/') + 1);
    keyHints_ = {{"Up", "Line"}, {"PgDn", "Page"}, {"Home", "Start"}, {"End", "End"}, {"Esc", "Close"}};
    overlays_.push_back([&] {
        // Row 0 and the last row stay free for the menu bar and the key line.
        Rect r{0, 1, canvas_.Width(), std::max(canvas_.Height() - 2, 3)};
        canvas_.Fill(r, Role::Normal);
        canvas_.Box(r, Role::FrameFocus, title, Role::FrameFocus);
        Rect in{r.x + 2, r.y + 1, r.w - 4, r.h - 2};
        std::vector<std::string> lines = WrapText(text, std::max(in.w, 1));
        count = static_cast<int>(lines.size());
        shown = std::max(in.h, 1);
        // Clamped while drawing too: a resize wraps the text anew and changes the line count, and
        // the wheel changes top without passing the clamp at the end of the loop.
        top = std::clamp(top, 0, std::max(count - shown, 0));
        for (int i = 0; i < in.h && top + i < count; ++i) canvas_.Text(in.x, in.y + i, lines[top + i], Role::Normal, in.w);
        // Where the view stands, on the right border and as a line number on the bottom one.
        int rows = r.h - 2;
        if (count > shown) {
            int size = std::max(rows * shown / count, 1);
            // Scaled so that the thumb touches the bottom exactly at the last page. With 20 rows,
            // 100 lines and 20 shown, size is 4; top 40 puts it at 8 and top 80 at 16.
            int at = std::min(rows - size, (rows - size) * top / std::max(count - shown, 1));
            for (int i = 0; i < size; ++i) canvas_.Put(r.Right() - 1, r.y + 1 + at + i, kThumb, Role::FrameFocus);
        }
        std::string where = " " + std::to_string(std::min(top + shown, count)) + "/" + std::to_string(count) + " ";
        canvas_.Text(r.Right() - 2 - TextWidth(where), r.Bottom() - 1, where, Role::FrameFocus);
    });
    auto done = [&] {
        overlays_.pop_back();
        keyHints_.clear();
        dirty_ = true;
        return true;
    };
    while (true) {
        Render();
        Show();
        Event e = NextEvent(true);
        if (e.type == Event::Type::Click && (e.button == 4 || e.button == 5)) top += e.button == 4 ? -3 : 3;
        if (e.type != Event::Type::Key) continue;
        switch (e.key.vk) {
        case VK_UP: --top; break;
        case VK_DOWN: ++top; break;
        // A page is one line less than the view, so the reader keeps one line of context.
        case VK_PRIOR: top -= shown - 1; break;
        case VK_NEXT:
        case VK_SPACE: top += shown - 1; break;
        case VK_HOME: top = 0; break;
        // Past the end on purpose; the clamp below brings it back to the last full page.
        case VK_END: top = count; break;
        case VK_ESCAPE:
        case VK_RETURN:
        case VK_F1: return done();
        default:
            if (e.key.ch == 'q' || e.key.ch == 'Q') return done();
        }
        top = std::clamp(top, 0, std::max(count - shown, 0));
    }
}

BOOL TerminalDesktop::FileDialog(OPENFILENAME* ofn, bool save)
{
    namespace fs = std::filesystem;
    std::vector<FileFilter> filters = ParseFilters(ofn->lpstrFilter);
    // nFilterIndex counts from 1, and 0 counts as the first filter here. -1 means there are no
    // filters and the list is not filtered.
    int filter = filters.empty() ? -1 : std::clamp(static_cast<int>(ofn->nFilterIndex ? ofn->nFilterIndex - 1 : 0), 0,
                                                   static_cast<int>(filters.size()) - 1);
    std::error_code ec;
    std::string folder = ofn->lpstrInitialDir && *ofn->lpstrInitialDir ? ofn->lpstrInitialDir : fs::current_path(ec).string();
    std::string typed = ofn->lpstrFile ? ofn->lpstrFile : "";
    if (size_t slash = typed.rfind('/'); slash != std::string::npos) {
        // A path in the file buffer overrides the initial folder: "/home/x/a.txt" splits into
        // "/home/x" and "a.txt", while "/a.txt" keeps "/" as its folder.
        folder = typed.substr(0, slash ? slash : 1);
        typed = typed.substr(slash + 1);
    }
    std::string title = ofn->lpstrTitle && *ofn->lpstrTitle ? ofn->lpstrTitle : save ? "Save As" : "Open";
    std::string message;
    std::vector<FolderEntry> entries;
    // selected is -1 while the name field is being edited, and the cursor is drawn only then.
    int selected = -1, top = 0, listHeight = 1;
    Rect listRect;
    auto reload = [&] {
        entries = ListFolder(folder, filter >= 0 ? &filters[filter] : nullptr);
        selected = -1;
        top = 0;
    };
    reload();
    overlays_.push_back([&] {
        Rect r = Centred(canvas_, std::min(canvas_.Width() - 2, 72), std::min(canvas_.Height() - 2, 22));
        canvas_.Fill(r, Role::Dialog);
        canvas_.Box(r, Role::Dialog, title, Role::Dialog);
        canvas_.Shadow(r);
        int x = r.x + 2, w = r.w - 4;
        canvas_.Text(x, r.y + 1, "Folder: " + folder, Role::Dialog, w);
        canvas_.Text(x, r.y + 2, "Name:", Role::Dialog);
        Rect field{x + 8, r.y + 2, w - 8, 1};
        canvas_.Fill(field, Role::Edit);
        std::string shown = TailFitting(typed, field.w - 1);
        canvas_.Text(field.x, field.y, shown, Role::Edit);
        if (selected < 0) cursorX_ = field.x + TextWidth(shown), cursorY_ = field.y;
        canvas_.Text(x, r.y + 3, "Type:   " + (filter >= 0 ? filters[filter].description : std::string("All files")), Role::Dialog, w);
        // Three lines above the list, two below it and the border take 7 rows. In the full height
        // of 22 the list box has 15 rows and shows 13 entries. The rect is kept for the click
        // test.
        listRect = Rect{x, r.y + 4, w, r.h - 7};
        canvas_.Box(listRect, Role::Dialog);
        listHeight = std::max(listRect.h - 2, 1);
        top = ScrollToShow(top, selected, listHeight, static_cast<int>(entries.size()));
        for (int i = 0; i < listHeight && top + i < static_cast<int>(entries.size()); ++i) {
            const FolderEntry& e = entries[top + i];
            canvas_.Text(x + 1, listRect.y + 1 + i, e.folder ? e.name + "/" : e.name, top + i == selected ? Role::DialogFocus : Role::Dialog,
                         w - 2);
        }
        canvas_.Text(x, r.Bottom() - 3, message, Role::Dialog, w);
        canvas_.Text(x, r.Bottom() - 2, "Enter: open/choose  Tab: complete  F2: type  Esc: cancel", Role::Grey, w);
    });
    auto done = [&](BOOL result) {
        overlays_.pop_back();
        dirty_ = true;
        return result;
    };
    // Copies the entry's name into the name field, so Enter works the same for typed and chosen
    // names. Out-of-range indexes are clamped: Up with nothing selected asks for -2 and gets the
    // first entry.
    auto choose = [&](int i) {
        if (entries.empty()) return;
        selected = std::clamp(i, 0, static_cast<int>(entries.size()) - 1);
        typed = entries[selected].folder ? entries[selected].name + "/" : entries[selected].name;
    };
    while (true) {
        Render();
        Show();
        Event e = NextEvent();
        if (e.type == Event::Type::Click) {
            if (!e.released && listRect.Contains(e.x, e.y)) {
                int i = top + e.y - listRect.y - 1;
                // Checked here because choose clamps: a click on the blank rows below the last
                // entry would select that entry.
                if (i >= 0 && i < static_cast<int>(entries.size())) choose(i);
            }
            continue;
        }
        if (e.type != Event::Type::Key) continue;
        const Key& k = e.key;
        // A message stays until the next key.
        message.clear();
        if (k.vk == VK_ESCAPE) return done(FALSE);
        if (k.vk == VK_UP) choose(selected - 1);
        else if (k.vk == VK_DOWN) choose(selected + 1);
        else if (k.vk == VK_PRIOR) choose(selected - listHeight);
        else if (k.vk == VK_NEXT) choose(std::max(selected, 0) + listHeight);
        else if (k.vk == VK_HOME && selected >= 0) choose(0);
        else if (k.vk == VK_END && selected >= 0) choose(static_cast<int>(entries.size()) - 1);
        else if (k.vk == VK_F2 && !filters.empty()) {
            filter = (filter + 1) % static_cast<int>(filters.size());
            reload();
        } else if (k.vk == VK_TAB) {
            typed = CompletePath(typed, folder);
            selected = -1;
        } else if (k.vk == VK_BACK) {
            DropLastCharacter(typed);
            selected = -1;
        } else if (k.vk == VK_RETURN) {
            if (typed.empty()) continue;
            fs::path path = fs::path(JoinPath(folder, typed)).lexically_normal();
            if (fs::is_directory(path, ec)) {
                folder = path.string();
                // The normal form of a path that ends in ".." keeps a trailing slash ("/home/x/.."
                // gives "/home/"). It is cut off, except for the root, which would become empty.
                if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
                typed.clear();
                reload();
                continue;
            }
            std::string name = path.filename().string();
            // Added before the checks below, so the question about replacing names the file that
            // will be written. "notes" with "txt" becomes "notes.txt", while "v1.2" has a dot and
            // stays as it is.
            if (save && ofn->lpstrDefExt && *ofn->lpstrDefExt && name.find('.') == std::string::npos) {
                name += std::string(".") + ofn->lpstrDefExt;
                path.replace_filename(name);
            }
            bool exists = fs::exists(path, ec);
            if (!fs::is_directory(path.parent_path().empty() ? fs::path(".") : path.parent_path(), ec)) {
                message = "The folder does not exist: " + path.parent_path().string();
                continue;
            }
            if (!save && (ofn->Flags & OFN_FILEMUSTEXIST) && !exists) {
                message = "File not found: " + name;
                continue;
            }
            // The question runs as a nested loop drawn over this dialog. Any answer but Yes comes
            // back here with the typed name kept.
            if (save && exists && (ofn->Flags & OFN_OVERWRITEPROMPT) &&
                MessageBox(ofn->hwndOwner, name + " already exists.\nDo you want to replace it?", title, MB_YESNO) != IDYES)
                continue;
            std::string full = fs::absolute(path, ec).lexically_normal().string();
            // The caller's buffer must hold the full path and its closing zero; a path that does
            // not fit ends the dialog with FALSE and leaves the buffer as it was.
            if (!ofn->lpstrFile || full.size() + 1 > ofn->nMaxFile) return done(FALSE);
            std::memcpy(ofn->lpstrFile, full.c_str(), full.size() + 1);
            size_t nameAt = full.rfind('/') + 1;
            size_t dot = full.rfind('.');
            ofn->nFileOffset = static_cast<WORD>(nameAt);
            // Both offsets count from the start of the path. In "/home/x/a.txt" the name is at 8
            // and the extension at 10; the comparison with nameAt keeps a dot in a folder name
            // from counting, so "/a.b/c" gives 0.
            ofn->nFileExtension = static_cast<WORD>(dot != std::string::npos && dot >= nameAt ? dot + 1 : 0);
            if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
                // The title is cut to fit its buffer with the closing zero, where a full path that
                // is too long is refused.
                std::string fileTitle = full.substr(nameAt).substr(0, ofn->nMaxFileTitle - 1);
                std::memcpy(ofn->lpstrFileTitle, fileTitle.c_str(), fileTitle.size() + 1);
            }
            // Hands the filter picked with F2 back to the caller, counted from 1 again.
            if (filter >= 0) ofn->nFilterIndex = static_cast<DWORD>(filter + 1);
            return done(TRUE);
        } else if (IsPlainChar(k)) {
            typed += k.ch;
            selected = -1;
        }
    }
}

// The exit code is not used here; only the terminal session is ended.
void TerminalDesktop::Finish(int code) { io_->End(); }

std::unique_ptr<Desktop> MakeTerminalDesktop() { return std::make_unique<TerminalDesktop>(MakeCursesIo()); }

}  // namespace term
