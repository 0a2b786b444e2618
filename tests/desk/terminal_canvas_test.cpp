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
