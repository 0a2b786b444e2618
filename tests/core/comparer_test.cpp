// The Difference tree: pairing, states, pictures, root text, hiding and showing identical items,
// navigation and the top-level merge rule, on the engine's tree control without windows.
#include <gtest/gtest.h>

#include "core/vdmprogress.h"
#include "core/vdmtreecomparer.h"
#include "tests/core/fake_elements.h"

namespace {

using Lines_t = std::vector<std::string>;

// Reads two element trees and compares them in the constructor, so a test starts with all three
// trees filled. A progress runner that is to watch the comparison must be installed before this
// object is made.
struct Compared : FakeComparison {
    Compared(const FakeElement& baseRoot, const FakeElement& referenceRoot, BOOL showIdentical = TRUE)
    {
        ReadBoth(baseRoot, referenceRoot);
        result = Comparer().Compare(showIdentical);
    }
    // Makes a new comparer over the same trees at each call. Hiding and showing must therefore
    // work from what the trees hold, not from anything kept in the comparer object.
    VdmTreeComparer Comparer() { return VdmTreeComparer(base, reference, difference); }
    // Paths begin with the root's text, which depends on the outcome: "No Difference" or
    // "Difference found".
    HTREEITEM Diff(std::vector<std::string> path) { return FindPath(difference, path); }
    BOOL result = FALSE;
};

struct StateCase {
    const char* name;
    FakeElement base, reference;
    // "2 8 c" is an item at depth 2 with state 8 and text c. A pair shows the base element's text.
    Lines_t expected;  // the Difference tree with identical items shown: depth, state, text
};

TEST(Comparer, StatesOfEveryItem)
{
    // States are bits: 1 equal, 2 base only, 4 reference only, 8 own difference. A parent adds the
    // difference bits of its children to its own state. In the third case p differs itself (8) and
    // has a base-only child (2), which gives 10; the root, equal in itself, gets 1 + 2 + 8 = 11.
    // With the keyless notes, n1 equals r1, n2 differs from r2 and r3 is left over, so the root is
    // 1 + 8 + 4 = 13.
    const StateCase cases[] = {
        {"identical models",
         Model({El(KindCategory, "p", "", {El(KindClass, "c")})}),
         Model({El(KindCategory, "p", "", {El(KindClass, "c")})}),
         {"0 1 No Difference", "1 1 p", "2 1 c"}},
        {"a differing grandchild marks its ancestors 9",
         Model({El(KindCategory, "p", "", {El(KindClass, "c", "x")})}),
         Model({El(KindCategory, "p", "", {El(KindClass, "c", "y")})}),
         {"0 9 Difference found", "1 9 p", "2 8 c"}},
        {"own difference with a base-only child is 10",
         Model({El(KindCategory, "p", "x", {El(KindClass, "gone")})}),
         Model({El(KindCategory, "p", "y")}),
         {"0 11 Difference found", "1 10 p", "2 2 gone"}},
        {"one-sided subtrees keep their shape",
         Model({El(KindCategory, "p", "", {El(KindCategory, "old", "", {El(KindClass, "c1")})})}),
         Model({El(KindCategory, "p", "", {El(KindCategory, "new", "", {El(KindClass, "c2")})})}),
         {"0 7 Difference found", "1 7 p", "2 2 old", "3 2 c1", "2 4 new", "3 4 c2"}},
        // The reference class has a relationship the base lacks; the other groups still pair and
        // the reference-only run of a kind the base has no run of comes last.
        {"an extra run pairs nothing else away",
         Model({El(KindClass, "c", "", {El(KindAttribute, "a"), El(KindOperation, "o")})}),
         Model({El(KindClass, "c", "", {El(KindAttribute, "a"), El(KindHas, "h"), El(KindOperation, "o")})}),
         {"0 5 Difference found", "1 5 c", "2 1 a", "2 1 o", "2 4 h"}},
        {"diagrams stored in another order pair by unique id",
         Model({El(KindClassDiagram, "d1", "1"), El(KindClassDiagram, "d2", "2"), El(KindUseCaseDiagram, "u", "3")}),
         Model({El(KindUseCaseDiagram, "u", "3"), El(KindClassDiagram, "d2", "2"), El(KindClassDiagram, "d1", "1")}),
         {"0 1 No Difference", "1 1 d1", "1 1 d2", "1 1 u"}},
        {"keyless siblings pair in order of appearance",
         Model({Keyless(KindNote, "n1", "x"), Keyless(KindNote, "n2", "y")}),
         Model({Keyless(KindNote, "r1", "x"), Keyless(KindNote, "r2", "z"), Keyless(KindNote, "r3", "w")}),
         {"0 13 Difference found", "1 1 n1", "1 8 n2", "1 4 r3"}},
        {"same key of another kind does not pair",
         Model({El(KindClass, "k")}),
         Model({El(KindCategory, "k")}),
         {"0 7 Difference found", "1 2 k", "1 4 k"}},
        {"unpaired reference children follow their corresponding run",
         Model({El(KindClass, "a"), El(KindOperation, "o1"), El(KindClass, "b")}),
         Model({El(KindClass, "x"), El(KindClass, "a"), El(KindOperation, "o1"), El(KindClass, "b"), El(KindClass, "y")}),
         {"0 5 Difference found", "1 1 a", "1 4 x", "1 1 o1", "1 1 b", "1 4 y"}},
        {"keys compare case-sensitively",
         Model({El(KindClass, "Abc")}),
         Model({El(KindClass, "abc")}),
         {"0 7 Difference found", "1 2 Abc", "1 4 abc"}},
    };
    for (const StateCase& c : cases) {
        Compared cmp(c.base, c.reference);
        // The result says that the comparison ran to its end, not that the models are equal. It is
        // TRUE for the differing cases too.
        EXPECT_TRUE(cmp.result) << c.name;
        EXPECT_EQ(Lines(cmp.difference), c.expected) << c.name;
        // Every base and reference item carries the state of its difference item.
        for (CTreeCtrl* side : {&cmp.base, &cmp.reference})
            for (const std::string& line : Lines(*side)) EXPECT_NE(line.substr(2, 3), "16 ") << c.name << ": " << line;
    }
}

TEST(Comparer, StatePicturesAndRootImage)
{
    Compared cmp(Model({El(KindCategory, "p", "", {El(KindClass, "c", "x"), El(KindClass, "b")}),
                        El(KindCategory, "q", "x")}),
                 Model({El(KindCategory, "p", "", {El(KindClass, "c", "y"), El(KindClass, "r")}),
                        El(KindCategory, "q", "y")}));
    // p has a differing, a base-only and a reference-only child, so its state combines several
    // bits, and so does the root's. The picture shows a single one of them, and 8 wins over 2 and
    // 4.
    struct {
        std::vector<std::string> path;
        int picture;
    } expected[] = {
        {{"Difference found"}, 8}, {{"Difference found", "p"}, 8}, {{"Difference found", "p", "c"}, 8},
        {{"Difference found", "p", "b"}, 2}, {{"Difference found", "p", "r"}, 4}, {{"Difference found", "q"}, 8},
    };
    for (const auto& e : expected) {
        HTREEITEM item = cmp.Diff(e.path);
        // Stops the test when the path finds nothing, since the next line needs a real item.
        ASSERT_TRUE(item) << e.path.back();
        EXPECT_EQ(PictureOf(cmp.difference, item), e.picture) << e.path.back();
    }
    // The root's ordinary image is separate from its state picture. It is the same selected or
    // not, so selecting the root does not change it.
    int image = 0, selected = 0;
    cmp.difference.GetItemImage(cmp.difference.GetRootItem(), image, selected);
    EXPECT_EQ(image, ImageDifferenceRoot);
    EXPECT_EQ(selected, ImageDifferenceRoot);
}

TEST(Comparer, LinksBetweenTheThreeTrees)
{
    Compared cmp(Model({El(KindClass, "both"), El(KindClass, "b")}), Model({El(KindClass, "both"), El(KindClass, "r")}));
    HTREEITEM b = FindPath(cmp.base, {"model", "both"});
    HTREEITEM r = FindPath(cmp.reference, {"model", "both"});
    HTREEITEM d = cmp.Diff({"Difference found", "both"});
    // The counterparts of a pair form a ring: base to difference, difference to reference,
    // reference back to base. From any of the three items the other two are reached in two steps.
    EXPECT_EQ(BridgeOf(cmp.base, b)->m_counterpart, d);
    EXPECT_EQ(BridgeOf(cmp.difference, d)->m_counterpart, r);
    EXPECT_EQ(BridgeOf(cmp.reference, r)->m_counterpart, b);
    EXPECT_EQ(BridgeOf(cmp.difference, d)->m_base, BridgeOf(cmp.base, b)->m_base);
    // An item of the reference tree keeps its element in m_base, just as a base item does. Only
    // the difference item uses both fields, m_base for the base element and m_reference for the
    // reference one.
    EXPECT_EQ(BridgeOf(cmp.difference, d)->m_reference, BridgeOf(cmp.reference, r)->m_base);

    // With no partner the ring shrinks to two items that point at each other. The difference
    // item's pointer for the absent side is null, so code that follows it has to check first.
    HTREEITEM baseOnly = FindPath(cmp.base, {"model", "b"});
    HTREEITEM diffBaseOnly = cmp.Diff({"Difference found", "b"});
    EXPECT_EQ(BridgeOf(cmp.base, baseOnly)->m_counterpart, diffBaseOnly);
    EXPECT_EQ(BridgeOf(cmp.difference, diffBaseOnly)->m_counterpart, baseOnly);
    EXPECT_EQ(BridgeOf(cmp.difference, diffBaseOnly)->m_reference, nullptr);

    // The mirrored case: the element sits in m_reference, and m_base is null.
    HTREEITEM refOnly = FindPath(cmp.reference, {"model", "r"});
    HTREEITEM diffRefOnly = cmp.Diff({"Difference found", "r"});
    EXPECT_EQ(BridgeOf(cmp.reference, refOnly)->m_counterpart, diffRefOnly);
    EXPECT_EQ(BridgeOf(cmp.difference, diffRefOnly)->m_counterpart, refOnly);
    EXPECT_EQ(BridgeOf(cmp.difference, diffRefOnly)->m_base, nullptr);
    EXPECT_EQ(BridgeOf(cmp.difference, diffRefOnly)->m_reference, BridgeOf(cmp.reference, refOnly)->m_base);
}

TEST(Comparer, IdenticalModelsHiddenLeaveAnEmptyTreeAndComeBack)
{
    FakeElement model = Model({El(KindCategory, "p", "", {El(KindClass, "a"), El(KindClass, "b")}), El(KindCategory, "q")});
    Compared cmp(model, model, /*showIdentical=*/FALSE);
    EXPECT_TRUE(cmp.result);
    // When nothing differs, hiding removes the root as well.
    EXPECT_EQ(cmp.difference.GetCount(), 0u);
    // An empty difference tree answers TRUE here, while a visible tree of equal items answers
    // FALSE. The answer alone does not tell whether the models differ.
    EXPECT_TRUE(VdmTreeComparer::HasDifferences(cmp.difference));
    // Taken once both sides are read and compared. The rounds below must come back to this number,
    // neither losing wrappers nor piling them up.
    const int alive = FakeWrapper::s_alive;

    // While hidden, each base item links to its reference item.
    HTREEITEM b = FindPath(cmp.base, {"model", "p", "a"});
    EXPECT_EQ(BridgeOf(cmp.base, b)->m_counterpart, FindPath(cmp.reference, {"model", "p", "a"}));

    // Several rounds show that hiding and showing undo each other completely. The base item found
    // above stays valid throughout, because the difference tree is the one that loses and regains
    // items.
    for (int round = 0; round < 3; ++round) {
        cmp.Comparer().ShowIdentical();
        EXPECT_EQ(Lines(cmp.difference), (Lines_t{"0 1 No Difference", "1 1 p", "2 1 a", "2 1 b", "1 1 q"}));
        EXPECT_EQ(cmp.difference.GetSelectedItem(), cmp.difference.GetRootItem());
        HTREEITEM d = cmp.Diff({"No Difference", "p", "a"});
        // Showing puts the difference item back between the two sides, so the base item's direct
        // link to the reference item becomes a link through the difference tree.
        EXPECT_EQ(BridgeOf(cmp.base, b)->m_counterpart, d);
        EXPECT_EQ(BridgeOf(cmp.difference, d)->m_counterpart, FindPath(cmp.reference, {"model", "p", "a"}));
        cmp.Comparer().HideIdentical();
        EXPECT_EQ(cmp.difference.GetCount(), 0u);
        EXPECT_EQ(FakeWrapper::s_alive, alive);  // no wrapper goes while its items exist
    }
}

TEST(Comparer, HidingKeepsDifferencesAndShowingRestoresTheOrder)
{
    FakeElement base = Model({El(KindCategory, "p", "", {El(KindClass, "a"), El(KindClass, "c", "x"), El(KindClass, "e")}),
                              El(KindCategory, "q")});
    FakeElement reference = Model({El(KindCategory, "p", "", {El(KindClass, "a"), El(KindClass, "c", "y"), El(KindClass, "e")}),
                                   El(KindCategory, "q")});
    // Compared with identical items visible from the start, this tree gives the order that hiding
    // first and showing later must reproduce.
    Compared shown(base, reference, TRUE);
    Compared cmp(base, reference, FALSE);
    // What remains is the path down to the one differing class. a, e and q are gone, p stays
    // because its child differs, and its state is 1 + 8 = 9.
    EXPECT_EQ(Lines(cmp.difference), (Lines_t{"0 9 Difference found", "1 9 p", "2 8 c"}));
    EXPECT_EQ(cmp.difference.GetSelectedItem(), cmp.difference.GetRootItem());
    cmp.Comparer().ShowIdentical();
    // c must stand between a and e again. Adding the returning items at the end of their parent
    // would give c, a, e.
    EXPECT_EQ(Lines(cmp.difference), Lines(shown.difference));
}

// Navigation on:
//   root 9 > p1 1 (c1 1, c2 1) | p2 9 (d1 1, d2 8) | p3 1 (e1 1) | p4 1 (f1 1)
struct NavigationTree : Compared {
    // d2 is the one element with different content. Its 8 is passed up to p2 and the root, so
    // these three are the stops that navigation can find.
    NavigationTree()
        : Compared(Model({El(KindCategory, "p1", "", {El(KindClass, "c1"), El(KindClass, "c2")}),
                          El(KindCategory, "p2", "", {El(KindClass, "d1"), El(KindClass, "d2", "x")}),
                          El(KindCategory, "p3", "", {El(KindClass, "e1")}),
                          El(KindCategory, "p4", "", {El(KindClass, "f1")})}),
                   Model({El(KindCategory, "p1", "", {El(KindClass, "c1"), El(KindClass, "c2")}),
                          El(KindCategory, "p2", "", {El(KindClass, "d1"), El(KindClass, "d2", "y")}),
                          El(KindCategory, "p3", "", {El(KindClass, "e1")}),
                          El(KindCategory, "p4", "", {El(KindClass, "f1")})}))
    {
    }
    // Turns a null item into "none", so that found and not found are checked by the same text
    // comparison.
    std::string Name(HTREEITEM item) { return item ? std::string(difference.GetItemText(item)) : "none"; }
};

TEST(Navigation, NextAndPreviousFromEachItem)
{
    NavigationTree t;
    // Both directions look for the nearest line in display order whose state is not plain 1. From
    // c2 the next is p2; from d1 the previous is p2, the parent, since it carries its child's
    // difference. From f1 the search upward passes p4, e1 and p3 and stops at d2.
    struct Case {
        const char* selected;
        const char* next;
        const char* previous;
    } cases[] = {
        {"Difference found", "p2", "none"},
        {"p1", "p2", "Difference found"},
        {"c2", "p2", "Difference found"},
        {"p2", "d2", "Difference found"},
        {"d1", "d2", "p2"},
        {"d2", "none", "p2"},
        {"e1", "none", "d2"},  // the parent is identical: found inside the parent's previous sibling
        {"f1", "none", "d2"},
    };
    for (const Case& c : cases) {
        // The path is picked by its last text, which works because no two items of this tree share
        // a name. A name missing from the list leaves NULL for the assertion.
        HTREEITEM item = NULL;
        for (const auto& path : {std::vector<std::string>{"Difference found"},
                                 {"Difference found", "p1"}, {"Difference found", "p2"},
                                 {"Difference found", "p1", "c2"}, {"Difference found", "p2", "d1"},
                                 {"Difference found", "p2", "d2"}, {"Difference found", "p3", "e1"},
                                 {"Difference found", "p4", "f1"}})
            if (path.back() == c.selected) item = t.Diff(path);
        ASSERT_TRUE(item) << c.selected;
        // The search starts from the tree's selection. Both directions are asked after one
        // selection, so a search must return its item without selecting it: moving to d2 from p2
        // would make the previous one p2 instead of the root.
        t.difference.SelectItem(item);
        EXPECT_EQ(t.Name(VdmTreeComparer::NextDifference(t.difference)), c.next) << c.selected;
        EXPECT_EQ(t.Name(VdmTreeComparer::PreviousDifference(t.difference)), c.previous) << c.selected;
    }
}

TEST(Navigation, FirstLastAndNothingSelected)
{
    NavigationTree t;
    // The root counts as a stop itself, with its state 9.
    EXPECT_EQ(t.Name(VdmTreeComparer::FirstDifference(t.difference)), "Difference found");
    // The last line (f1) is identical: the previous difference is the last one.
    EXPECT_EQ(t.Name(VdmTreeComparer::LastDifference(t.difference)), "d2");
    EXPECT_TRUE(VdmTreeComparer::HasDifferences(t.difference));
    // Without a selection there is no starting point, and both searches give null even though the
    // tree has differences.
    t.difference.SelectItem(NULL);
    EXPECT_EQ(VdmTreeComparer::NextDifference(t.difference), nullptr);
    EXPECT_EQ(VdmTreeComparer::PreviousDifference(t.difference), nullptr);

    CTreeCtrl empty;
    EXPECT_EQ(VdmTreeComparer::FirstDifference(empty), nullptr);
    EXPECT_EQ(VdmTreeComparer::LastDifference(empty), nullptr);
    EXPECT_TRUE(VdmTreeComparer::HasDifferences(empty));

    FakeElement same = Model({El(KindCategory, "p")});
    Compared identical(same, same);
    // Here the root is visible and has state 1. That is what makes the answer FALSE, unlike in the
    // empty tree above.
    EXPECT_FALSE(VdmTreeComparer::HasDifferences(identical.difference));
    EXPECT_EQ(VdmTreeComparer::LastDifference(identical.difference), nullptr);
}

// Just the root's direct children are looked at, and only whether they lack a partner. In the
// third case c is missing below p, but p itself is paired and merely carries its child's bit (1 +
// 2 = 3), so merging stays possible.
TEST(Comparer, MergeIsDisabledOnlyByOneSidedTopLevelChildren)
{
    struct Case {
        const char* name;
        FakeElement base, reference;
        BOOL mergeable;
    } cases[] = {
        {"base-only top-level child", Model({El(KindCategory, "p"), El(KindCategory, "x")}), Model({El(KindCategory, "p")}), FALSE},
        {"reference-only top-level child", Model({El(KindCategory, "p")}), Model({El(KindCategory, "p"), El(KindCategory, "x")}), FALSE},
        {"one-sided grandchild", Model({El(KindCategory, "p", "", {El(KindClass, "c")})}), Model({El(KindCategory, "p")}), TRUE},
        {"differing top-level child", Model({El(KindCategory, "p", "x")}), Model({El(KindCategory, "p", "y")}), TRUE},
    };
    for (const Case& c : cases) {
        Compared cmp(c.base, c.reference);
        EXPECT_EQ(cmp.Comparer().TopLevelMergeable(), c.mergeable) << c.name;
    }
    CTreeCtrl a, b, d;
    EXPECT_TRUE(VdmTreeComparer(a, b, d).TopLevelMergeable());  // no root at all
}

// A progress runner that presses Cancel when the bar reaches a given step, as a click pumped
// during the work would.
struct CancellingRunner {
    // Run is installed as a plain function without an object, so its input and what it observed
    // are static. cancelAt is set beforehand, and the others are read after the comparison.
    static inline int cancelAt = 0;
    static inline int steps = 0;
    static inline UINT range = 0;
    static inline CString caption;
    // Does the work at once in the calling thread, without a dialog, and returns the result the
    // work ended with.
    static int Run(VdmProgressTask& task)
    {
        struct Progress : VdmProgress {
            VdmProgressTask& task;
            int result = 0;
            explicit Progress(VdmProgressTask& t) : task(t) {}
            void StepIt() override
            {
                // The step is counted before the comparison, so the first one is number 1 and a
                // cancelAt of 0 never cancels.
                if (++steps == cancelAt) task.cancel();
            }
            void SetText(LPCTSTR) override {}
            void End(int r) override
            {
                // The first result other than 0 stays; a later End cannot replace it.
                if (!result) result = r;
            }
        } progress(task);
        // Statics outlive a run, so counting must start again for each comparison.
        steps = 0;
        range = task.range;
        caption = task.caption;
        task.work(progress);
        return progress.result;
    }
};

struct RunnerScope {
    // Installing the runner returns the one before it, which the destructor puts back. That also
    // happens when a failed assertion leaves the test early, so later tests don't run with this
    // runner.
    explicit RunnerScope(int cancelAt) : previous(VdmSetProgressRunner(CancellingRunner::Run))
    {
        CancellingRunner::cancelAt = cancelAt;
    }
    ~RunnerScope() { VdmSetProgressRunner(previous); }
    VdmProgressRunner previous;
};

TEST(Comparer, ProgressCountsPairsAndOneSidedItems)
{
    RunnerScope scope(0);
    Compared cmp(Model({El(KindCategory, "p", "", {El(KindClass, "a")}), El(KindCategory, "b")}),
                 Model({El(KindCategory, "p", "", {El(KindClass, "a")}), El(KindCategory, "r")}));
    EXPECT_STREQ(CancellingRunner::caption, "Comparing base model with reference");
    // Each tree has four items: the model, p, a, and b or r. That makes a range of 4 + 4 = 8.
    EXPECT_EQ(CancellingRunner::range, 8u);  // both trees' items
    // A pair takes one step but stands for two items in the range: 3 x 2 + 2 = 8. The bar
    // therefore ends short of its range whenever something pairs.
    EXPECT_EQ(CancellingRunner::steps, 5);   // three pairs, two one-sided items
}

TEST(Comparer, CancelLeavesAPartialTreeWithoutRootText)
{
    // The pairs come parent first: model, p, then a. The cancel falls on a, so q is never reached.
    RunnerScope scope(3);  // the third pair
    Compared cmp(Model({El(KindCategory, "p", "x", {El(KindClass, "a")}), El(KindCategory, "q")}),
                 Model({El(KindCategory, "p", "y", {El(KindClass, "a")}), El(KindCategory, "q")}), FALSE);
    EXPECT_FALSE(cmp.result);
    // The root keeps the base root's text; pairs still being compared keep their own state.
    EXPECT_EQ(Lines(cmp.difference), (Lines_t{"0 1 model", "1 8 p"}));
}

}  // namespace

namespace {

// The sibling rule written out plainly (a scan for each partner, a count for each run), to check
// the comparer's indexed pairing on sets of siblings of every size.
Lines_t PlainSiblingRule(const std::vector<FakeElement>& base, const std::vector<FakeElement>& reference)
{
    // Elements without a key share one fixed text here. They thus pair among themselves, within a
    // kind, in order of appearance.
    auto keyOf = [](const FakeElement& e) { return e.key.empty() ? std::string("Refresh the states of the tree items") : e.key; };
    // The index of the paired reference sibling; -1 marks a base-only element.
    std::vector<long> partner(base.size(), -1);
    std::vector<bool> taken(reference.size(), false);
    // Each base element takes the first free reference element of its kind and key. With equal
    // keys the first goes to the first: two base elements k1 against a single reference k1 give
    // one pair and one base-only item.
    for (size_t b = 0; b < base.size(); ++b)
        for (size_t r = 0; r < reference.size(); ++r)
            if (!taken[r] && reference[r].kind == base[b].kind && keyOf(reference[r]) == keyOf(base[b])) {
                partner[b] = static_cast<long>(r);
                taken[r] = true;
                break;
            }
    // Splits siblings into runs of neighbours of one kind, as half-open index ranges. Kinds A A B
    // A give 0-2, 2-3 and 3-4; the last A starts a new run because B lies between.
    auto runs = [](const std::vector<FakeElement>& v) {
        std::vector<std::pair<size_t, size_t>> out;
        for (size_t k = 0; k < v.size(); ++k)
            if (out.empty() || v[out.back().first].kind != v[k].kind) out.push_back({k, k + 1});
            else out.back().second = k + 1;
        return out;
    };
    auto baseRuns = runs(base), referenceRuns = runs(reference);
    std::vector<bool> used(referenceRuns.size(), false);
    Lines_t out;
    // Paired elements are skipped, since they were already written with their base partner.
    auto refOnly = [&](std::pair<size_t, size_t> run) {
        for (size_t k = run.first; k < run.second; ++k)
            if (!taken[k]) out.push_back("1 4 " + reference[k].text);
    };
    for (auto run : baseRuns) {
        for (size_t k = run.first; k < run.second; ++k)
            out.push_back(partner[k] >= 0 ? "1 1 " + base[k].text : "1 2 " + base[k].text);
        int kind = base[run.first].kind;
        // The rank counts the earlier base runs of the same kind. For base a, o1, b with o1 of
        // another kind, the run of b has rank 1 and belongs to the reference's second run of that
        // kind.
        size_t rank = 0;
        for (auto other : baseRuns) {
            if (other == run) break;
            if (base[other.first].kind == kind) ++rank;
        }
        // seen goes up only for runs of the wanted kind, because the kind is tested first. The run
        // whose number equals the rank is marked used, and its unpaired elements follow the base
        // run.
        for (size_t r = 0, seen = 0; r < referenceRuns.size(); ++r)
            if (reference[referenceRuns[r].first].kind == kind && seen++ == rank) {
                used[r] = true;
                refOnly(referenceRuns[r]);
                break;
            }
    }
    // Reference runs without a corresponding base run come last, in the reference's order.
    for (size_t r = 0; r < referenceRuns.size(); ++r)
        if (!used[r]) refOnly(referenceRuns[r]);
    return out;
}

TEST(Comparer, PairingOfManySiblingsFollowsThePlainRule)
{
    // The fixed seed gives the same sets in each run of the program, so a failing round can be
    // repeated.
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
        // Unsigned arithmetic wraps without harm. The upper bits are used because the low bits of
        // such a generator repeat after a few steps. The result lies between 0 and n - 1.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const int kinds[] = {KindClass, KindCategory, KindClassDiagram};
    for (int round = 0; round < 40; ++round) {
        // Gives 2 to 81 siblings on each side.
        const unsigned size = 2 + next(80);  // below and above the size where the index takes over
        std::vector<FakeElement> base, reference;
        for (auto* side : {&base, &reference}) {
            for (unsigned k = 0; k < size; ++k) {
                // Even rounds draw from two kinds and odd rounds from three, which changes how
                // long the runs get.
                int kind = kinds[next(round % 2 ? 3 : 2)];
                // About one element in four has no key. The others draw from as many keys as there
                // are siblings, so repeated keys and keys found on one side both turn up.
                FakeElement e = next(4) == 0 ? Keyless(kind, "") : El(kind, "k" + std::to_string(next(size)));
                // The text names the side and the position, so a wrong line points to its element.
                // It takes no part in the comparison: b3 paired with r7 still has state 1.
                e.text = (side == &base ? "b" : "r") + std::to_string(k);
                side->push_back(e);
            }
        }
        Compared cmp(Model(base), Model(reference));
        Lines_t lines = Lines(cmp.difference);
        // The plain rule lists the children alone, so the root line is taken off before comparing.
        lines.erase(lines.begin());  // the root
        EXPECT_EQ(lines, PlainSiblingRule(base, reference)) << "round " << round << ", " << size << " siblings";
    }
}

}  // namespace
