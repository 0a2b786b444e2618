// The terminal's picture of panes: tree lines, list rows, text, borders and the state colours.
#include <gtest/gtest.h>

#include "platform/desk/terminal_canvas.h"

using term::Canvas;
using term::Rect;
using term::Role;

namespace {

DeskTreeLine Line(int depth, int image, int state, const char* text, bool hasChildren = false, bool expanded = false,
                  bool selected = false)
{
    DeskTreeLine l;
    l.depth = depth;
    l.image = image;
    l.state = state;
    l.text = text;
    l.hasChildren = hasChildren;
    l.expanded = expanded;
    l.selected = selected;
    return l;
}

DeskTreeLine WithGlyph(DeskTreeLine line, const char* glyph, bool differentBelow = false)
{
    line.glyph = glyph;
    line.differentBelow = differentBelow;
    return line;
}

TEST(TerminalCanvas, TreeLinesShowIndentExpandMarkGlyphAndState)
{
    const std::pair<DeskTreeLine, const char*> cases[] = {
        // Without a glyph the image's index stands in.
        {Line(0, 1, 8, "Model", true, true), "[-]  1 * Model"},
        {Line(1, 3, 0, "Logical View", true, false), "  [+]  3 Logical View"},
        {Line(2, 12, 2, "Gone"), "        12 - Gone"},
        {Line(2, 12, 4, "New"), "        12 + New"},
        {Line(2, 12, 1, "Same"), "        12 = Same"},
        // The strip's glyph, cut or padded to two cells.
        {WithGlyph(Line(1, 1, 1, "Order"), "Cl"), "      Cl = Order"},
        {WithGlyph(Line(1, 1, 1, "Order"), "Class"), "      Cl = Order"},
        {WithGlyph(Line(1, 1, 1, "Order"), "C"), "       C = Order"},
        // A difference only below the item has its own mark; without the state picture it has none.
        {WithGlyph(Line(0, 53, 8, "Model", true, true), "Md", true), "[-] Md ~ Model"},
        {WithGlyph(Line(0, 53, 8, "Model", true, true), "Md", false), "[-] Md * Model"},
        {WithGlyph(Line(0, 53, 0, "Model", true, true), "Md", true), "[-] Md Model"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(term::TreeLineText(line), expected) << line.text << " " << line.glyph;
}

TEST(TerminalCanvas, EachStateHasItsMarkAndColour)
{
    const std::tuple<int, bool, char, Role> cases[] = {
        {1, false, '=', Role::Normal},          {2, false, '-', Role::BaseOnly},
        {4, false, '+', Role::ReferenceOnly},   {8, false, '*', Role::Different},
        {8, true, '~', Role::DifferentBelow},   {0, false, ' ', Role::Normal},
    };
    for (const auto& [state, below, mark, role] : cases) {
        term::StateLook look = term::LookOfState(state, below);
        EXPECT_EQ(look.mark, mark) << state;
        EXPECT_EQ(look.role, role) << state;
    }
}

TEST(TerminalCanvas, TreePaneScrollsToTheSelectionAndColoursByState)
{
    DeskPane pane;
    pane.kind = DeskPaneKind::Tree;
    pane.title = "Difference";
    for (int i = 0; i < 10; ++i) pane.tree.push_back(Line(1, 2, i == 8 ? 2 : 1, ("Item" + std::to_string(i)).c_str()));
    pane.tree[8].selected = true;
    pane.tree[6].state = 8;
    pane.tree[6].differentBelow = true;
    pane.tree[7].state = 8;
    Canvas canvas(30, 6);  // four lines inside the border
    term::DrawPane(canvas, Rect{0, 0, 30, 6}, pane, true);
    EXPECT_EQ(canvas.Row(0), "+ Difference ----------------+");
    EXPECT_EQ(canvas.Row(1), "|       2 = Item5            |");
    EXPECT_EQ(canvas.Row(4), "|       2 - Item8            |");
    EXPECT_EQ(canvas.Row(5), "+----------------------------+");
    EXPECT_EQ(canvas.At(0, 0).role, Role::FrameFocus);
    // The state mark keeps the state's colour; the selection covers the text.
    EXPECT_EQ(canvas.At(10, 4).role, Role::BaseOnly);
    EXPECT_EQ(canvas.At(12, 4).role, Role::Selected);
    EXPECT_EQ(canvas.At(10, 1).role, Role::Normal);
    // A difference below the item is drawn apart from a difference of its own, text and all.
    EXPECT_EQ(canvas.Row(2), "|       2 ~ Item6            |");
    EXPECT_EQ(canvas.At(12, 2).role, Role::DifferentBelow);
    EXPECT_EQ(canvas.At(12, 3).role, Role::Different);

    term::DrawPane(canvas, Rect{0, 0, 30, 6}, pane, false);
    EXPECT_EQ(canvas.At(0, 0).role, Role::Frame);
    EXPECT_EQ(canvas.At(12, 4).role, Role::SelectedDim);
}

TEST(TerminalCanvas, ListPaneShowsColumnsAndRowPictures)
{
    DeskPane pane;
    pane.kind = DeskPaneKind::List;
    pane.columns = {"Name", "Base Value", "Reference Value"};
    DeskListRow a;
    a.image = 8;
    a.cells = {"Documentation", "old", "new"};
    DeskListRow b;
    b.image = 4;
    b.cells = {"Stereotype", "", "entity"};
    pane.rows = {a, b};
    Canvas canvas(47, 5);
    term::DrawPane(canvas, Rect{0, 0, 47, 5}, pane, false);
    EXPECT_EQ(canvas.Row(1), "|  Name           Base Value     Reference Val|");
    EXPECT_EQ(canvas.Row(2), "|* Documentation  old            new          |");
    EXPECT_EQ(canvas.Row(3), "|+ Stereotype                    entity       |");
    EXPECT_EQ(canvas.At(1, 2).role, Role::Different);
    EXPECT_EQ(canvas.At(34, 3).role, Role::ReferenceOnly);
}

TEST(TerminalCanvas, TextPaneWrapsAndKeepsLines)
{
    DeskPane pane;
    pane.kind = DeskPaneKind::Text;
    pane.text = "first line\nsecond line is long enough to wrap";
    Canvas canvas(20, 6);
    term::DrawPane(canvas, Rect{0, 0, 20, 6}, pane, false);
    EXPECT_EQ(canvas.Row(1), "|first line        |");
    EXPECT_EQ(canvas.Row(2), "|second line is    |");
    EXPECT_EQ(canvas.Row(3), "|long enough to    |");
    EXPECT_EQ(canvas.Row(4), "|wrap              |");
}

TEST(TerminalCanvas, DrawingIsClippedToTheCanvas)
{
    Canvas canvas(10, 3);
    canvas.Box(Rect{5, 1, 20, 10}, Role::Frame, "A very long title");
    canvas.Text(8, 0, "overflowing", Role::Normal);
    canvas.Shadow(Rect{5, 1, 20, 10});
    EXPECT_EQ(canvas.Row(0), "        ov");
    EXPECT_EQ(canvas.Row(1), "     + A v");
}

TEST(TerminalCanvas, ShadowDarkensRightAndBelow)
{
    Canvas canvas(10, 5);
    canvas.Text(0, 0, "abcdefghij", Role::Normal);
    canvas.Text(0, 3, "abcdefghij", Role::Normal);
    Rect box{1, 0, 4, 3};
    canvas.Shadow(box);
    EXPECT_EQ(canvas.At(5, 1).role, Role::Shadow);
    EXPECT_EQ(canvas.At(5, 0).role, Role::Normal);  // the top right corner casts none
    EXPECT_EQ(canvas.At(2, 3).role, Role::Shadow);
    EXPECT_EQ(canvas.At(1, 3).role, Role::Normal);
    EXPECT_EQ(canvas.Row(3), "abcdefghij");  // characters stay
}

TEST(TerminalCanvas, Mnemonics)
{
    int hot;
    EXPECT_EQ(term::StripMnemonic("Se&ttings", &hot), "Settings");
    EXPECT_EQ(hot, 2);
    EXPECT_EQ(term::MnemonicOf("Se&ttings"), 'T');
    EXPECT_EQ(term::StripMnemonic("Fish && Chips", &hot), "Fish & Chips");
    EXPECT_EQ(hot, -1);
    EXPECT_EQ(term::MnemonicOf("Plain"), 0);
}

TEST(TerminalCanvas, ScrollKeepsSelectionVisible)
{
    const std::tuple<int, int, int, int, int> cases[] = {
        // scroll, selected, height, count, expected
        {0, 3, 5, 20, 0}, {0, 7, 5, 20, 3}, {10, 4, 5, 20, 4}, {18, -1, 5, 20, 15}, {0, 0, 5, 2, 0}, {3, 1, 0, 10, 0},
    };
    for (const auto& [scroll, selected, height, count, expected] : cases)
        EXPECT_EQ(term::ScrollToShow(scroll, selected, height, count), expected) << scroll << " " << selected;
}

}  // namespace

namespace {

// UTF-8 text takes cells by display width: accents one cell, East Asian characters two, combining
// marks none; bytes that are not UTF-8 show one replacement character each.
TEST(TerminalCanvas, TextTakesCellsByDisplayWidth)
{
    const std::string cafe = "Caf\xC3\xA9, Stra\xC3\x9F" "e, \xE6\x97\xA5\xE6\x9C\xAC";  // "Café, Straße, 日本"
    const std::string replacement = "\xEF\xBF\xBD";
    const std::tuple<std::string, int, std::string> cases[] = {
        // text, width, the row as read back
        {cafe, 18, cafe},
        {"e\xCC\x81t\xC3\xA9", 3, "e\xCC\x81t\xC3\xA9"},                     // a combining accent over its letter
        {"ab\xFF" "cd", 5, "ab" + replacement + "cd"},                       // a stray byte
        {"\xC3(x", 3, replacement + "(x"},                                    // a sequence cut short
        {"\xE0\x80\xAFz", 4, replacement + replacement + replacement + "z"},  // an overlong form
        {"\xED\xA0\x80", 3, replacement + replacement + replacement},         // a surrogate
        {"tab\there", 8, "tab here"},                                         // control characters are blanks
    };
    for (const auto& [text, width, row] : cases) {
        EXPECT_EQ(term::TextWidth(text), width) << text;
        Canvas canvas(20, 1);
        EXPECT_EQ(canvas.Text(0, 0, text, Role::Normal), width) << text;
        EXPECT_EQ(canvas.Row(0), row) << text;
    }

    // A wide character that does not fit is left out, its cell blank; drawing over half of one
    // blanks the other half.
    Canvas canvas(8, 2);
    EXPECT_EQ(canvas.Text(0, 0, "abc\xE6\x97\xA5\xE6\x9C\xAC", Role::Normal, 6), 6);
    EXPECT_EQ(canvas.Row(0), "abc\xE6\x97\xA5");  // the blank at the end is trimmed
    canvas.Text(0, 1, "\xE6\x97\xA5\xE6\x9C\xAC", Role::Normal);
    canvas.Put(1, 1, 'x', Role::Normal);
    EXPECT_EQ(canvas.Row(1), " x\xE6\x9C\xAC");
    EXPECT_EQ(std::string(term::FitWidth(cafe, 16)), "Caf\xC3\xA9, Stra\xC3\x9F" "e, \xE6\x97\xA5");
}

TEST(TerminalCanvas, PanesWrapCutAndSelectByDisplayWidth)
{
    // A text pane wraps wide text by cells.
    DeskPane text;
    text.kind = DeskPaneKind::Text;
    text.text = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE6\x97\xA5\xE6\x9C\xAC";  // "日本語 日本"
    Canvas canvas(9, 4);
    term::DrawPane(canvas, Rect{0, 0, 9, 4}, text, false);
    EXPECT_EQ(canvas.Row(1), "|\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E |");
    EXPECT_EQ(canvas.Row(2), "|\xE6\x97\xA5\xE6\x9C\xAC   |");

    // A tree line's selection covers its text, counted in cells.
    DeskPane tree;
    tree.kind = DeskPaneKind::Tree;
    tree.tree.push_back(Line(0, 1, 8, "Caf\xC3\xA9", false, false, true));
    Canvas wide(20, 3);
    term::DrawPane(wide, Rect{0, 0, 20, 3}, tree, true);
    EXPECT_EQ(wide.Row(1), "|     1 * Caf\xC3\xA9     |");
    EXPECT_EQ(wide.At(8, 1).role, Role::Different);
    EXPECT_EQ(wide.At(10, 1).role, Role::Selected);
    EXPECT_EQ(wide.At(13, 1).role, Role::Selected);
    EXPECT_EQ(wide.At(14, 1).role, Role::Normal);
}

// A pane whose lines do not all fit shows a thumb on its right border where its view stands; the
// wheel's scroll stays where it is even when the selection is out of sight.
TEST(TerminalCanvas, LongPanesShowWhereTheViewStands)
{
    DeskPane pane;
    pane.kind = DeskPaneKind::Tree;
    for (int i = 0; i < 20; ++i) pane.tree.push_back(Line(0, 1, 1, ("Item" + std::to_string(i)).c_str()));
    pane.tree[0].selected = true;
    pane.scroll = 16;  // the last four of twenty lines
    pane.freeScroll = true;
    Canvas canvas(12, 6);
    term::DrawPane(canvas, Rect{0, 0, 12, 6}, pane, true);
    EXPECT_EQ(canvas.Row(1), "|     1 = I|");
    EXPECT_EQ(canvas.At(11, 4).ch, term::kThumb);  // at the bottom
    EXPECT_EQ(canvas.At(11, 1).ch, term::kVLine);
    pane.freeScroll = false;  // the selection is followed again
    term::DrawPane(canvas, Rect{0, 0, 12, 6}, pane, true);
    EXPECT_EQ(canvas.At(11, 1).ch, term::kThumb);
    EXPECT_EQ(canvas.At(11, 4).ch, term::kVLine);
}

}  // namespace
