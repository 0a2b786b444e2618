// Property rows of the list panes: one side's rows, and both sides side by side with each row's
// compare picture.
#include <gtest/gtest.h>

#include "core/vdmtreecomparer.h"
#include "tests/core/fake_elements.h"

namespace {

using Rows = std::vector<VdmHolder>;
using Out = std::vector<std::string>;

// P and T differ only in the kind they give the holder, and the cases below hang on it: plain rows
// pair by position, so "Other" against "Renamed" with the same value is no difference, while tool
// rows can pair by name.
VdmHolder P(const char* name, const char* value) { return VdmHolder(name, value, PlainProperty); }
VdmHolder T(const char* name, const char* value) { return VdmHolder(name, value, ToolProperty); }
VdmHolder SetOf(const char* caption, int kind) { return VdmHolder(caption, kind); }
// The set's name travels in the value and the name column is the same for every group, so groups
// "a" and "z" meet as one row whose values differ.
VdmHolder Group(const char* set) { return VdmHolder(" < Properties > ", (std::string(" < ") + set + " > ").c_str(), ToolBegin); }
VdmHolder GroupEnd() { return VdmHolder("Properties", ToolEnd); }

// Each member repeats the caption as its name, so members are told apart by value alone. {"a",
// "c"} becomes four rows: begin, a, c, end; an empty list still gives both markers. Pass the
// values in ascending order.
Rows Members(const char* caption, std::vector<const char*> values)
{
    Rows rows{SetOf(caption, SetBegin)};
    for (const char* v : values) rows.push_back(P(caption, v));
    rows.push_back(SetOf(caption, SetEnd));
    return rows;
}

Rows Cat(std::vector<Rows> parts)
{
    Rows all;
    for (Rows& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A side without a value leaves nothing between its bars, so "4|Doc||b" is a reference-only row
// and "2|Doc|a|" a base-only one. In the cases 1 goes with equal values and 8 with values that
// differ.
std::string Line(const VdmListRow& r)
{
    return std::to_string(r.picture) + "|" + std::string(r.name) + "|" + std::string(r.baseValue) + "|" +
           std::string(r.referenceValue);
}

// The Difference list of a pair whose sides give these rows.
Out DiffList(const Rows& base, const Rows& reference, BOOL showIdentical, bool withBase = true, bool withReference = true)
{
    FakeElement b = El(KindClass, "b"), r = El(KindClass, "r");
    b.rows = base;
    r.rows = reference;
    FakeWrapper* bw = new FakeWrapper(b);
    FakeWrapper* rw = new FakeWrapper(r);
    VdmBridge bd(bw), rd(rw);
    // Dropping a bridge makes a one-sided item. The status passed stays Different even then, so
    // the 2 or 4 in its rows has to come from the side that is missing, not from this argument.
    VdmBridge diff(withBase ? &bd : nullptr, withReference ? &rd : nullptr, Different);
    VdmListRows rows;
    // An ASSERT macro returns without a value and would not compile in a function that returns
    // Out, so a failure is recorded here and the rows are compared all the same.
    EXPECT_TRUE(diff.DiffListRows(rows, TRUE, showIdentical));
    Out out;
    for (const VdmListRow& row : rows) out.push_back(Line(row));
    return out;
}

struct DiffCase {
    const char* name;
    Rows base, reference;
    BOOL showIdentical;
    Out expected;
};

// Trace of the set merge, {a, c} against {b, c}: a sorts before b, so it is base only (2); b sorts
// before c, so it is reference only (4); c meets c and gives 1, a row that is dropped when
// showIdentical is FALSE.
TEST(DiffList, RowsAndPictures)
{
    // Trace of the tool rows a, b, c, only against a, c, b, new: a meets a by position (1); b
    // meets c, the first mismatch, so from there partners are found by name: b has 2 against 5
    // (8), c finds c (1), "only" finds nothing (2), and the unused "new" comes last (4). A paired
    // begin row is listed even with showIdentical FALSE and nothing differing below it, as groups
    // a and b show.
    const DiffCase cases[] = {
        {"plain rows compare values, not names",
         {P("Name", "a"), P("Other", "x"), P("Third", "1")},
         {P("Name", "b"), P("Renamed", "x"), P("Third", "1")},
         FALSE,
         {"8|Name|a|b"}},
        {"identical plain rows show when asked",
         {P("Name", "a"), P("Stereotype", "s")},
         {P("Name", "a"), P("Stereotype", "t")},
         TRUE,
         {"1|Name|a|a", "8|Stereotype|s|t"}},
        {"set members merge as sorted lists",
         Members("Doc", {"a", "c"}),
         Members("Doc", {"b", "c"}),
         TRUE,
         {"2|Doc|a|", "4|Doc||b", "1|Doc|c|c"}},
        {"identical set members are hidden",
         Cat({Members("Doc", {"a", "c"}), {P("After", "1")}}),
         Cat({Members("Doc", {"b", "c"}), {P("After", "2")}}),
         FALSE,
         {"2|Doc|a|", "4|Doc||b", "8|After|1|2"}},
        {"an empty set against a full one",
         Members("Doc", {}),
         Members("Doc", {"x", "y"}),
         FALSE,
         {"4|Doc||x", "4|Doc||y"}},
        {"a differing tool property shows with its group's begin row",
         {Group("cpp"), T("x", "1"), T("y", "2"), GroupEnd()},
         {Group("cpp"), T("x", "9"), T("y", "2"), GroupEnd()},
         FALSE,
         {"1| < Properties > | < cpp > | < cpp > ", "8|x|1|9"}},
        {"tool rows in another order pair by name from the first mismatch",
         {Group("cpp"), T("a", "1"), T("b", "2"), T("c", "3"), T("only", "o"), GroupEnd()},
         {Group("cpp"), T("a", "1"), T("c", "3"), T("b", "5"), T("new", "n"), GroupEnd()},
         TRUE,
         {"1| < Properties > | < cpp > | < cpp > ", "1|a|1|1", "8|b|2|5", "1|c|3|3", "2|only|o|", "4|new||n"}},
        {"a base group without counterpart shows whole, end row included",
         {Group("a"), GroupEnd(), Group("b"), GroupEnd(), Group("c"), T("p", "1"), GroupEnd()},
         {Group("a"), GroupEnd(), Group("b"), GroupEnd()},
         FALSE,
         {"1| < Properties > | < a > | < a > ", "1| < Properties > | < b > | < b > ",
          "2| < Properties > | < c > |", "2|p|1|", "2|Properties||"}},
        {"base rows left when the reference group ends",
         {Group("a"), T("p", "1"), T("q", "2"), GroupEnd()},
         {Group("a"), T("p", "1"), GroupEnd()},
         FALSE,
         {"1| < Properties > | < a > | < a > ", "2|q|2|"}},
        {"differently named groups still pair by position",
         {Group("a"), T("p", "1"), GroupEnd()},
         {Group("z"), T("p", "1"), GroupEnd()},
         FALSE,
         {"8| < Properties > | < a > | < z > "}},
        {"a missing end row counts as the end of the rows",
         {SetOf("Doc", SetBegin), P("Doc", "a")},
         {SetOf("Doc", SetBegin), P("Doc", "b")},
         FALSE,
         {"2|Doc|a|", "4|Doc||b"}},
        {"reference rows left over",
         {P("Name", "a")},
         {P("Name", "a"), P("Extra", "e")},
         FALSE,
         {"4|Extra||e"}},
    };
    for (const DiffCase& c : cases) EXPECT_EQ(DiffList(c.base, c.reference, c.showIdentical), c.expected) << c.name;
}

TEST(DiffList, OneSidedItemsListEveryShownRow)
{
    Rows rows = Cat({{P("Name", "a")}, Members("Doc", {"d"}), {Group("cpp"), T("x", "1"), GroupEnd()}});
    // Seven rows go in and four come out: the two set markers and the group's end row are left
    // out, while the group's begin row stays.
    const Out shown = {"|Name|a|", "|Doc|d|", "| < Properties > | < cpp > |", "|x|1|"};
    for (bool baseSide : {true, false}) {
        Out expected;
        for (const std::string& s : shown) {
            // picture|name|value|  ->  base: value in column 1; reference: value in column 2
            std::string name = s.substr(1, s.find('|', 1) - 1);
            // For "|Doc|d|" the second bar is at index 4, so the name is the three characters from
            // index 1 and the rest is "d|"; pop_back then drops the closing bar.
            std::string value = s.substr(s.find('|', 1) + 1);
            value.pop_back();
            expected.push_back(baseSide ? "2|" + name + "|" + value + "|" : "4|" + name + "||" + value);
        }
        // The show-identical setting does not hide them.
        EXPECT_EQ(DiffList(rows, rows, FALSE, baseSide, !baseSide), expected) << baseSide;
    }
}

TEST(List, OneSideShowsPlainRowsAndToolRowsOnlyWhenListed)
{
    FakeElement e = El(KindClass, "c");
    e.rows = Cat({{P("Name", "a")}, Members("Doc", {"d"}), {Group("cpp"), T("x", "1"), GroupEnd()}});
    FakeWrapper* w = new FakeWrapper(e);
    VdmBridge data(w);
    VdmListRows rows;
    ASSERT_TRUE(data.ListRows(rows, TRUE));
    Out out;
    for (const VdmListRow& r : rows) out.push_back(Line(r));
    EXPECT_EQ(out, (Out{"0|Name|a|", "0|Doc|d|", "0| < Properties > | < cpp > |", "0|x|1|"}));

    // The vector still holds four rows from the first call, so a size of 2 also shows that
    // ListRows replaces its content instead of adding to it.
    ASSERT_TRUE(data.ListRows(rows, FALSE));
    EXPECT_EQ(rows.size(), 2u);  // the kind gives no tool rows at all
}

// A list control that records what it is given.
struct RecordingList {
    struct Item {
        std::string text[3];
        int image = -1;
        UINT state = 0;
    };
    std::vector<Item> items;
    void DeleteAllItems() { items.clear(); }
    int InsertItem(int index, LPCTSTR text, int image = -1)
    {
        Item item;
        item.text[0] = text;
        item.image = image;
        items.insert(items.begin() + index, item);
        return index;
    }
    void SetItemText(int index, int column, LPCTSTR text) { items[index].text[column] = text; }
    // Bits named in mask are cleared before state is put in, so the row's other bits survive.
    void SetItemState(int index, UINT state, UINT mask) { items[index].state = (items[index].state & ~mask) | state; }
};

TEST(List, FillsTheControlAndSelectsTheFirstDifferenceRow)
{
    FakeElement b = El(KindClass, "b"), r = El(KindClass, "r");
    b.rows = {P("Name", "a"), P("Type", "int")};
    r.rows = {P("Name", "z"), P("Type", "long")};
    VdmBridge bd(new FakeWrapper(b)), rd(new FakeWrapper(r));
    VdmBridge diff(&bd, &rd, Different);
    RecordingList list;
    // This row must be gone after the fill: two differing properties give two items, and a
    // leftover would make three.
    list.InsertItem(0, "stale");
    ASSERT_TRUE(diff.FillDiffList(list, FALSE, FALSE));
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].text[0], "Type");
    EXPECT_EQ(list.items[1].text[1], "int");
    EXPECT_EQ(list.items[1].text[2], "long");
    EXPECT_EQ(list.items[1].image, Different);
    EXPECT_EQ(list.items[0].state, UINT(LVIS_SELECTED | LVIS_FOCUSED));

    ASSERT_TRUE(bd.FillList(list, FALSE));
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].text[1], "a");

    FakeElement none = El(KindClass, "n");
    none.noRows = true;
    VdmBridge nd(new FakeWrapper(none));
    // The list holds two rows from the call before. Failing to get rows must still empty it, so
    // that a pane does not go on showing the previous element.
    EXPECT_FALSE(nd.FillList(list, FALSE));
    EXPECT_TRUE(list.items.empty());
    // The reference side has two rows, yet the base side's failure fails the whole difference
    // list.
    VdmBridge ndiff(&nd, &rd, Different);
    EXPECT_FALSE(ndiff.FillDiffList(list, FALSE, FALSE));
    EXPECT_TRUE(list.items.empty());
}

// Both sides of a pair share one counter through m_opened, which has to outlive the wrapper. The
// counter moves only when doIt is set and the specification is available, while the return value
// depends on availability alone.
class SpecWrapper : public FakeWrapper {
public:
    SpecWrapper(BOOL available, int& opened) : FakeWrapper(El(KindClass, "s")), m_available(available), m_opened(opened) {}
    BOOL OpenSpecification(BOOL doIt) override
    {
        if (doIt && m_available) ++m_opened;
        return m_available;
    }
    BOOL m_available;
    int& m_opened;
};

TEST(Bridge, SpecificationOfAPairOpensBaseThenReference)
{
    // The base goes first and a refusal stops the pair: {1, 0} opens one and fails, {0, 1} opens
    // none because the reference is not reached. A missing element is skipped, so {1, -1} succeeds
    // with one; with neither side the result is FALSE.
    struct Case {
        int base;       // -1 no element, 0 not available, 1 available
        int reference;
        BOOL result;
        int opened;
    } cases[] = {
        {1, 1, TRUE, 2}, {1, 0, FALSE, 1}, {0, 1, FALSE, 0}, {1, -1, TRUE, 1}, {-1, 1, TRUE, 1}, {-1, -1, FALSE, 0},
    };
    for (const Case& c : cases) {
        int opened = 0;
        VdmBridge b(new SpecWrapper(c.base == 1, opened)), r(new SpecWrapper(c.reference == 1, opened));
        VdmBridge diff(c.base >= 0 ? &b : nullptr, c.reference >= 0 ? &r : nullptr, Different);
        if (c.base < 0 && c.reference < 0) diff.m_base = diff.m_reference = nullptr;
        // Asking with FALSE must predict the result and leave the counter alone; the count checked
        // below then comes from the TRUE call only.
        EXPECT_EQ(diff.OpenSpecification(FALSE), c.result) << c.base << c.reference;
        EXPECT_EQ(diff.OpenSpecification(TRUE), c.result) << c.base << c.reference;
        EXPECT_EQ(opened, c.opened) << c.base << c.reference;
    }
}

TEST(Bridge, DocumentationOfEachSide)
{
    FakeElement b = El(KindClass, "b"), r = El(KindClass, "r");
    b.documentation = "base text";
    r.documentation = "reference text";
    VdmBridge bd(new FakeWrapper(b)), rd(new FakeWrapper(r));
    VdmBridge pair(&bd, &rd, Different), refOnly(nullptr, &rd, ReferenceOnly);
    CString text = "stale";
    EXPECT_TRUE(pair.GetDocumentationText(text, TRUE));
    EXPECT_STREQ(text, "base text");
    EXPECT_TRUE(pair.GetDocumentationText(text, FALSE));
    EXPECT_STREQ(text, "reference text");
    EXPECT_TRUE(refOnly.GetDocumentationText(text, TRUE));  // no element on that side
    // The call before left "reference text" here, so an empty string shows that an absent side
    // clears the caller's text while still returning TRUE.
    EXPECT_STREQ(text, "");
}

}  // namespace

namespace {

struct RecordingEdit {
    std::string text;
    bool readOnly = false;
    void SetWindowText(LPCTSTR t) { text = t; }
    void SetReadOnly(BOOL r) { readOnly = r != FALSE; }
};

TEST(Panes, EachPaneShowsItsWindowsSelection)
{
    FakeComparison c;
    FakeElement b = El(KindClass, "c"), r = El(KindClass, "c");
    b.rows = {P("Name", "base name")};
    r.rows = {P("Name", "reference name")};
    b.documentation = "base doc";
    r.documentation = "reference doc";
    c.ReadBoth(b, r);
    VdmTreeComparer(c.base, c.reference, c.difference).Compare(TRUE);

    RecordingList list;
    RecordingEdit edit;
    c.doc.ShowProperties(ViewBaseList, list);  // nothing selected yet
    EXPECT_TRUE(list.items.empty());

    // Each window keeps its own selection, and the view id passed to the document decides which
    // window's selection is shown.
    c.base.SelectItem(c.base.GetRootItem());
    c.reference.SelectItem(c.reference.GetRootItem());
    c.difference.SelectItem(c.difference.GetRootItem());
    c.doc.ShowProperties(ViewReferenceList, list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].text[1], "reference name");
    c.doc.ShowProperties(ViewDifferenceList, list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].text[2], "reference name");
    EXPECT_EQ(list.items[0].image, Different);

    c.doc.ShowDocumentation(ViewBaseText, edit);
    EXPECT_EQ(edit.text, "base doc");
    EXPECT_TRUE(edit.readOnly);
    c.doc.ShowDocumentation(ViewDifferenceReferenceText, edit);
    EXPECT_EQ(edit.text, "reference doc");
    c.doc.ShowDocumentation(ViewDifferenceBaseText, edit);
    EXPECT_EQ(edit.text, "base doc");
    // The marker can stay only if the pane is not written at all; writing it would have put
    // "reference doc" there.
    edit.text = "untouched";
    c.doc.ShowDocumentation(ViewReferenceText, edit);  // the reference side never changes
    EXPECT_EQ(edit.text, "untouched");
}

}  // namespace
