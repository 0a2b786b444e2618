// Merging the reference into the base, automatically or item by item, and refreshing.
#include <gtest/gtest.h>

#include "core/vdmprogress.h"
#include "core/vdmtreecomparer.h"
#include "tests/core/fake_elements.h"

namespace {

using Lines_t = std::vector<std::string>;

// Runs the comparer's merge and refresh on small trees of fake elements and checks the trees and
// elements they leave. Merging reads both models and compares them, so a test that uses it starts
// with a filled difference tree; it then selects an item or merges automatically, and reads the
// result through Lines as depth, picture and name. Pictures are sums: 1 means equal in itself, 2
// base only, 4 reference only, 8 different in itself, and a parent adds the 2, 4 and 8 found below
// it. The display setting is shared, so the destructor puts it back to FALSE.
struct Merging : FakeComparison {
    Merging(const FakeElement& baseRoot, const FakeElement& referenceRoot, BOOL showIdentical = TRUE)
    {
        // Set before the comparison and to the value Compare gets, because merge and refresh take
        // no such argument of their own.
        VdmSettings().showIdenticalTreeItems = showIdentical;
        ReadBoth(baseRoot, referenceRoot);
        EXPECT_TRUE(Comparer().Compare(showIdentical));
    }
    ~Merging() { VdmSettings().showIdenticalTreeItems = FALSE; }
    // A new comparer per call: whatever carries over from one step of a test to the next lives in
    // doc and its trees.
    VdmTreeComparer Comparer() { return VdmTreeComparer(doc); }
    HTREEITEM Diff(std::vector<std::string> path) { return FindPath(difference, path); }
    BOOL Select(CTreeCtrl& tree, std::vector<std::string> path)
    {
        // EXPECT, not ASSERT, since ASSERT returns without a value and cannot stand in a function
        // that has a result. A wrong path is reported by its last name.
        HTREEITEM item = FindPath(tree, path);
        EXPECT_TRUE(item) << path.back();
        return tree.SelectItem(item);
    }
    // The base side as the element objects now hold it, for checking what the model got.
    FakeElement& BaseElement(std::vector<std::string> path)
    {
        // The cast is unchecked, so the item must have a base element and that element must be a
        // FakeWrapper. The result refers into the wrapper, so it shows what a merge wrote there.
        return static_cast<FakeWrapper*>(BridgeOf(base, FindPath(base, path))->m_base)->m_element;
    }
};

// The place is chosen by kind: z goes behind y, the last class, and not at the end behind the
// diagram d.
TEST(Merge, ReferenceOnlyItemLandsAfterTheLastOfItsKind)
{
    Merging m(Model({El(KindCategory, "p", "", {El(KindCategory, "sub"), El(KindClass, "x"), El(KindClass, "y"),
                                                 El(KindClassDiagram, "d")})}),
              Model({El(KindCategory, "p", "", {El(KindCategory, "sub"), El(KindClass, "x"), El(KindClass, "y"),
                                                 El(KindClass, "z", "zdata"), El(KindClassDiagram, "d")})}));
    // The root's text is part of the path, and it reads "Difference found" as long as anything
    // below differs.
    m.Select(m.difference, {"Difference found", "p", "z"});
    ASSERT_TRUE(VdmTreeComparer::CanMergeSelection(m.difference));
    EXPECT_TRUE(m.Comparer().SelectiveMerge(m.difference, TRUE, FALSE, FALSE));

    EXPECT_EQ(Lines(m.base), (Lines_t{"0 1 model", "1 1 p", "2 1 sub", "2 1 x", "2 1 y", "2 1 z", "2 1 d"}));
    EXPECT_EQ(Lines(m.difference)[0], "0 1 No Difference");
    HTREEITEM z = FindPath(m.base, {"model", "p", "z"});
    // The new item must also be found by side, kind and key, not only by walking the tree.
    EXPECT_EQ(m.doc.FindTreeItem(SideBase, KindClass, "z"), z);
    EXPECT_EQ(m.BaseElement({"model", "p", "z"}).data, "zdata");
    // Links: reference item to the new base item, base item to the difference item.
    HTREEITEM d = m.Diff({"No Difference", "p", "z"});
    EXPECT_EQ(BridgeOf(m.reference, FindPath(m.reference, {"model", "p", "z"}))->m_counterpart, z);
    EXPECT_EQ(BridgeOf(m.base, z)->m_counterpart, d);
    // The difference item and the new base item share one base wrapper, so a later merge or
    // refresh through either sees the same element.
    EXPECT_EQ(BridgeOf(m.difference, d)->m_base, BridgeOf(m.base, z)->m_base);
    EXPECT_EQ(PictureOf(m.difference, d), Identical);
}

// Creating an item does not by itself make it equal. The fake copies no data and answers FALSE, so
// z is compared again: empty data against "zdata" gives 8, and p and the root become 1 + 8 = 9.
TEST(Merge, CreatedItemThatDoesNotEqualTheReferenceShowsDifferent)
{
    FakeElement z = El(KindClass, "z", "zdata");
    z.mergeCopies = false;
    z.mergeReturns = false;
    Merging m(Model({El(KindCategory, "p")}), Model({El(KindCategory, "p", "", {z})}));
    m.Select(m.difference, {"Difference found", "p", "z"});
    EXPECT_TRUE(m.Comparer().SelectiveMerge(m.difference, TRUE, FALSE, FALSE));
    EXPECT_EQ(Lines(m.difference), (Lines_t{"0 9 Difference found", "1 9 p", "2 8 z"}));
    EXPECT_EQ(Lines(m.base), (Lines_t{"0 9 model", "1 9 p", "2 8 z"}));  // last: p had no class
}

// The children need a parent in the base to be put under, so "new" has to exist before a and b.
// One selection with the deep option brings all three.
TEST(Merge, DeepMergeCreatesTheParentFirstThenItsChildren)
{
    Merging m(Model({El(KindCategory, "p")}),
              Model({El(KindCategory, "p", "", {El(KindCategory, "new", "n", {El(KindClass, "a", "1"), El(KindClass, "b", "2")})})}));
    m.Select(m.difference, {"Difference found", "p", "new"});
    EXPECT_TRUE(m.Comparer().SelectiveMerge(m.difference, TRUE, FALSE, TRUE));
    EXPECT_EQ(Lines(m.base), (Lines_t{"0 1 model", "1 1 p", "2 1 new", "3 1 a", "3 1 b"}));
    EXPECT_EQ(Lines(m.difference), (Lines_t{"0 1 No Difference", "1 1 p", "2 1 new", "3 1 a", "3 1 b"}));
    // The element itself must have received both children, not just the tree that displays it.
    EXPECT_EQ(m.BaseElement({"model", "p", "new"}).children.size(), 2u);
}

TEST(Merge, ShallowMergeRules)
{
    // All cases start from the same trees: c differs (8) over an equal child k, r and its child rr
    // are reference only (4), so p shows 1 + 4 + 8 = 13. Merging r alone turns it into 1 + 4 = 5,
    // as rr is still missing; merging c takes the 8 away and leaves p at 5.
    struct Case {
        const char* name;
        std::vector<std::string> selected;
        // The two options are independent: the first permits creating items the base lacks, the
        // second permits filling pairs that differ.
        BOOL referenceOnly, changed;
        Lines_t expected;
    } cases[] = {
        {"reference-only item with Reference Only off: nothing", {"Difference found", "p", "r"}, FALSE, TRUE,
         {"0 13 Difference found", "1 13 p", "2 8 c", "3 1 k", "2 4 r", "3 4 rr"}},
        {"reference-only item: only the item itself", {"Difference found", "p", "r"}, TRUE, FALSE,
         {"0 13 Difference found", "1 13 p", "2 8 c", "3 1 k", "2 5 r", "3 4 rr"}},
        {"differing pair with Changed off: nothing", {"Difference found", "p", "c"}, TRUE, FALSE,
         {"0 13 Difference found", "1 13 p", "2 8 c", "3 1 k", "2 4 r", "3 4 rr"}},
        {"differing pair: filled", {"Difference found", "p", "c"}, FALSE, TRUE,
         {"0 5 Difference found", "1 5 p", "2 1 c", "3 1 k", "2 4 r", "3 4 rr"}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since a merge changes the trees.
        Merging m(Model({El(KindCategory, "p", "", {El(KindClass, "c", "old", {El(KindAttribute, "k")})})}),
                  Model({El(KindCategory, "p", "", {El(KindClass, "c", "new", {El(KindAttribute, "k")}),
                                                     El(KindCategory, "r", "", {El(KindClass, "rr")})})}));
        m.Select(m.difference, c.selected);
        // TRUE is expected even where the options leave the selected item alone: having nothing to
        // do is not a failure.
        EXPECT_TRUE(m.Comparer().SelectiveMerge(m.difference, c.referenceOnly, c.changed, FALSE)) << c.name;
        EXPECT_EQ(Lines(m.difference), c.expected) << c.name;
    }
}

// An operation brings its parameters along although the deep option is off, unlike the category r
// in the shallow rules, whose child stays behind. p1 cannot be merged by itself because its parent
// op is not in the base yet.
TEST(Merge, OperationsMergeTheirWholeSubtreeAndAChildOfAReferenceOnlyItemCannotBeSelected)
{
    Merging m(Model({El(KindClass, "c")}),
              Model({El(KindClass, "c", "", {El(KindOperation, "op", "", {El(KindParameter, "p1"), El(KindParameter, "p2")})})}));
    m.Select(m.difference, {"Difference found", "c", "op", "p1"});
    EXPECT_FALSE(VdmTreeComparer::CanMergeSelection(m.difference));
    m.Select(m.difference, {"Difference found", "c", "op"});
    EXPECT_TRUE(m.Comparer().SelectiveMerge(m.difference, TRUE, FALSE, /*deep=*/FALSE));
    EXPECT_EQ(Lines(m.base), (Lines_t{"0 1 model", "1 1 c", "2 1 op", "3 1 p1", "3 1 p2"}));
}

// A selected reference item has to lead to the same pair as its difference item, for a differing
// pair as well as for an item the base lacks.
TEST(Merge, SelectingInTheReferenceTreeMergesTheSamePair)
{
    for (bool fromReference : {false, true}) {
        Merging m(Model({El(KindCategory, "p", "", {El(KindClass, "c", "old")})}),
                  Model({El(KindCategory, "p", "", {El(KindClass, "c", "new"), El(KindClass, "r")})}));
        if (fromReference) {
            m.Select(m.reference, {"model", "p", "c"});
            EXPECT_TRUE(m.Comparer().SelectiveMerge(m.reference, TRUE, TRUE, FALSE));
            // The reference root keeps its name "model" throughout, whatever the merge does to the
            // difference root.
            m.Select(m.reference, {"model", "p", "r"});
            EXPECT_TRUE(m.Comparer().SelectiveMerge(m.reference, TRUE, TRUE, FALSE));
        } else {
            m.Select(m.difference, {"Difference found", "p", "c"});
            EXPECT_TRUE(m.Comparer().SelectiveMerge(m.difference, TRUE, TRUE, FALSE));
            // The path still begins with "Difference found": c is equal by now, but r is still
            // missing from the base.
            m.Select(m.difference, {"Difference found", "p", "r"});
            EXPECT_TRUE(m.Comparer().SelectiveMerge(m.difference, TRUE, TRUE, FALSE));
        }
        EXPECT_EQ(Lines(m.difference), (Lines_t{"0 1 No Difference", "1 1 p", "2 1 c", "2 1 r"})) << fromReference;
        EXPECT_EQ(m.BaseElement({"model", "p", "c"}).data, "new");
    }
}

// Before the merge p holds c (8), gone (2) and r (4), so it shows 1 + 2 + 4 + 8 = 15. Changed only
// removes the 8 and leaves 7, reference only removes the 4 and leaves 11, and both together leave
// 3.
TEST(Merge, AutomaticMergeUnderEachOption)
{
    struct Case {
        const char* name;
        BOOL referenceOnly, changed;
        Lines_t difference;
    } cases[] = {
        {"changed only: reference-only items stay", FALSE, TRUE,
         {"0 7 Difference found", "1 1 a", "1 7 p", "2 1 c", "2 2 gone", "2 4 r"}},
        {"reference only: differing pairs stay", TRUE, FALSE,
         {"0 11 Difference found", "1 1 a", "1 11 p", "2 8 c", "2 2 gone", "2 1 r"}},
        {"both", TRUE, TRUE,
         {"0 3 Difference found", "1 1 a", "1 3 p", "2 1 c", "2 2 gone", "2 1 r"}},
    };
    for (const Case& c : cases) {
        Merging m(Model({El(KindCategory, "a"), El(KindCategory, "p", "", {El(KindClass, "c", "old"), El(KindClass, "gone")})}),
                  Model({El(KindCategory, "a"), El(KindCategory, "p", "", {El(KindClass, "c", "new"), El(KindClass, "r")})}));
        EXPECT_TRUE(m.Comparer().AutomaticMerge(c.referenceOnly, c.changed)) << c.name;
        Lines_t lines = Lines(m.difference);
        // The base-only item is never touched, and the base-only mark stays with it.
        EXPECT_EQ(lines, c.difference) << c.name;
    }
}

// The picture follows the answer of the element's merge. FALSE leads to a new comparison, which
// finds "old" against "new" and keeps c at 8; TRUE is believed without comparing, so d shows 1
// although its data was not copied.
TEST(Merge, KindsThatAskForANewComparisonMayStayDifferent)
{
    FakeElement c = El(KindClass, "c", "new");
    c.mergeCopies = false;  // the kind copies only a part of what it compares
    c.mergeReturns = false;
    FakeElement d = El(KindClass, "d", "new");
    d.mergeCopies = false;  // copies nothing of it, yet answers TRUE: shown identical
    Merging m(Model({El(KindClass, "c", "old"), El(KindClass, "d", "old")}), Model({c, d}));
    EXPECT_TRUE(m.Comparer().AutomaticMerge(FALSE, TRUE));
    EXPECT_EQ(Lines(m.difference), (Lines_t{"0 9 Difference found", "1 8 c", "1 1 d"}));
}

// Merging only the diagram must also bring the class it shows, and the package q that holds that
// class, even with the deep option off.
TEST(Merge, ElementsAnotherElementNeedsAreCreatedFirst)
{
    // The reference diagram shows a class in a package the base lacks.
    FakeElement diagram = El(KindClassDiagram, "diag", "new");
    // "needed" exists in the reference under q. "nowhere" exists in neither model, and such an
    // entry must not make the merge fail.
    diagram.prerequisites = {{KindClass, "needed"}, {KindClass, "nowhere"}};
    Merging m(Model({El(KindCategory, "p", "", {El(KindClassDiagram, "diag", "old")})}),
              Model({El(KindCategory, "p", "", {El(KindClassDiagram, "diag", "new"),
                                                 El(KindCategory, "q", "", {El(KindClass, "needed")})})}));
    // The diagram's reference element is the one that names its prerequisites.
    static_cast<FakeWrapper*>(BridgeOf(m.reference, FindPath(m.reference, {"model", "p", "diag"}))->m_base)->m_element = diagram;
    m.Select(m.difference, {"Difference found", "p", "diag"});
    EXPECT_TRUE(m.Comparer().SelectiveMerge(m.difference, TRUE, TRUE, FALSE));
    // q stands behind diag because p had no category before, so there was no last one of its kind
    // to follow.
    EXPECT_EQ(Lines(m.base), (Lines_t{"0 1 model", "1 1 p", "2 1 diag", "2 1 q", "3 1 needed"}));
    EXPECT_EQ(Lines(m.difference), (Lines_t{"0 1 No Difference", "1 1 p", "2 1 diag", "2 1 q", "3 1 needed"}));
}

// When the base element refuses a child, c and the attribute below it both keep 4, and the merge
// still answers TRUE.
TEST(Merge, ABaseThatCannotHoldTheChildLeavesItReferenceOnly)
{
    FakeElement p = El(KindCategory, "p");
    p.refuseChildren = true;
    Merging m(Model({p}), Model({El(KindCategory, "p", "", {El(KindClass, "c", "", {El(KindAttribute, "a")})})}));
    EXPECT_TRUE(m.Comparer().AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(Lines(m.difference), (Lines_t{"0 5 Difference found", "1 5 p", "2 4 c", "3 4 a"}));
    // The root and p: no tree item may be left behind for the refused class.
    EXPECT_EQ(m.base.GetCount(), 2u);
}

// The class sits under p in the base and under q in the reference. It is reported twice, as base
// only and as reference only, but creating it under q would give the base two of the same element.
TEST(Merge, AnElementThatMovedIsNotCreatedTwice)
{
    Merging m(Model({El(KindCategory, "p", "", {El(KindClass, "moved")}), El(KindCategory, "q")}),
              Model({El(KindCategory, "p"), El(KindCategory, "q", "", {El(KindClass, "moved")})}));
    EXPECT_TRUE(m.Comparer().AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(Lines(m.difference), (Lines_t{"0 7 Difference found", "1 3 p", "2 2 moved", "1 5 q", "2 4 moved"}));
    // The root, p, moved and q, the same four as before the merge.
    EXPECT_EQ(m.base.GetCount(), 4u);
}

TEST(Merge, EmptyDifferenceTreeNeedsNoDialog)
{
    // Static, so that the lambda can count without capturing anything.
    static int runs = 0;
    // This runner only counts and never starts the task's work, so any call to it would show up in
    // runs.
    VdmProgressRunner previous = VdmSetProgressRunner([](VdmProgressTask& task) {
        ++runs;
        return 1;
    });
    FakeElement same = Model({El(KindCategory, "p")});
    FakeComparison c;
    // The models are read but not compared, which leaves the difference tree empty.
    c.ReadBoth(same, same);
    VdmTreeComparer comparer(c.base, c.reference, c.difference);
    EXPECT_TRUE(comparer.AutomaticMerge(TRUE, TRUE));
    EXPECT_TRUE(comparer.Refresh());
    EXPECT_EQ(runs, 0);
    // The runner is shared by the whole program, so the previous one has to return before other
    // tests run.
    VdmSetProgressRunner(previous);
}

// A refresh repeats the comparison just for items that carry the 8. p and the root show 9 because
// of what lies below them, and their pictures are worked out again from the children.
TEST(Refresh, ComparesAgainOnlyPairsDifferentInThemselves)
{
    Merging m(Model({El(KindCategory, "p", "", {El(KindClass, "c", "old"), El(KindClass, "d", "x")})}),
              Model({El(KindCategory, "p", "", {El(KindClass, "c", "new"), El(KindClass, "d", "y")})}));
    // The user changes c in the tool to equal the reference.
    static_cast<FakeWrapper*>(BridgeOf(m.base, FindPath(m.base, {"model", "p", "c"}))->m_base)->m_element.data = "new";
    // The counter is static and has already counted the first comparison, so only the growth from
    // here on is meaningful.
    const int before = FakeWrapper::s_comparisons;
    EXPECT_TRUE(m.Comparer().Refresh());
    EXPECT_EQ(FakeWrapper::s_comparisons - before, 2);  // c and d, not p nor the root
    EXPECT_EQ(Lines(m.difference), (Lines_t{"0 9 Difference found", "1 9 p", "2 1 c", "2 8 d"}));
    static_cast<FakeWrapper*>(BridgeOf(m.base, FindPath(m.base, {"model", "p", "d"}))->m_base)->m_element.data = "y";
    EXPECT_TRUE(m.Comparer().Refresh());
    EXPECT_EQ(Lines(m.difference), (Lines_t{"0 1 No Difference", "1 1 p", "2 1 c", "2 1 d"}));
}

// Presses Cancel when the bar reaches a given step.
struct CancelAt {
    // A test sets at before the run; steps counts from zero in each run.
    static inline int at = 0, steps = 0;
    // Does the work at once on the calling thread, without a dialog. It returns 1 even after a
    // cancel, so a FALSE from the comparer cannot stem from this value.
    static int Run(VdmProgressTask& task)
    {
        struct P : VdmProgress {
            VdmProgressTask& task;
            explicit P(VdmProgressTask& t) : task(t) {}
            void StepIt() override
            {
                // Cancels from inside the work, in the middle of an item. The equality test makes
                // it strike once.
                if (++steps == at) task.cancel();
            }
            void SetText(LPCTSTR) override {}
            void End(int) override {}
        } progress(task);
        steps = 0;
        task.work(progress);
        return 1;
    }
};

// A cancelled item must not pass for equal: its result is unknown, and the tree has to go on
// showing the difference.
TEST(Merge, ACancelNeverHidesADifference)
{
    struct Case {
        const char* name;
        // The difference tree holds the root, p and b, so the third step falls on b.
        int cancelAt;
        bool refresh;  // cancel a refresh rather than a merge
    } cases[] = {{"merge cancelled at the differing class", 3, false}, {"refresh cancelled at the differing class", 3, true}};
    for (const Case& c : cases) {
        // The only difference lies at the item where the cancel strikes.
        FakeElement b = El(KindClass, "b", "new");
        b.mergeCopies = false;
        b.mergeReturns = false;
        // Identical items are hidden, so a is not in the tree, and b would vanish from it if the
        // cancel let it count as equal.
        Merging m(Model({El(KindCategory, "p", "", {El(KindClass, "a", "same"), El(KindClass, "b", "old")})}),
                  Model({El(KindCategory, "p", "", {El(KindClass, "a", "same"), b})}), /*showIdentical=*/FALSE);
        CancelAt::at = c.cancelAt;
        VdmProgressRunner previous = VdmSetProgressRunner(CancelAt::Run);
        BOOL result = c.refresh ? m.Comparer().Refresh() : m.Comparer().AutomaticMerge(TRUE, TRUE);
        // Put back before the checks, so the cancelling runner does not outlive its case.
        VdmSetProgressRunner(previous);
        EXPECT_FALSE(result) << c.name;
        // The class still differs, so does everything above it.
        EXPECT_EQ(Lines(m.difference), (Lines_t{"0 9 Difference found", "1 9 p", "2 8 b"})) << c.name;
    }
}

// An item can be selected when a merge could change something at or below it and its parent exists
// in the base. q is equal in itself but has r missing below, so it qualifies; rc does not, as its
// parent r is missing; gone has no reference side to take anything from.
TEST(Merge, WhatMayBeSelected)
{
    Merging m(Model({El(KindCategory, "same"), El(KindCategory, "gone"), El(KindCategory, "p", "x"),
                     El(KindCategory, "q")}),
              Model({El(KindCategory, "same"), El(KindCategory, "p", "y"),
                     El(KindCategory, "q", "", {El(KindCategory, "r", "", {El(KindClass, "rc")})})}));
    struct Case {
        std::vector<std::string> path;
        BOOL mergeable;
    } cases[] = {
        {{"Difference found", "same"}, FALSE}, {{"Difference found", "gone"}, FALSE},
        {{"Difference found", "p"}, TRUE},     {{"Difference found", "q"}, TRUE},
        {{"Difference found", "q", "r"}, TRUE}, {{"Difference found", "q", "r", "rc"}, FALSE},
    };
    for (const Case& c : cases) {
        m.Select(m.difference, c.path);
        EXPECT_EQ(VdmTreeComparer::CanMergeSelection(m.difference), c.mergeable) << c.path.back();
    }
    // With nothing selected the answer is FALSE.
    m.difference.SelectItem(NULL);
    EXPECT_FALSE(VdmTreeComparer::CanMergeSelection(m.difference));
}

}  // namespace
