// Class and use-case diagrams read, compared and merged through the substitute tool: where they
// stand in a package, the sets of what they show, the notes they hold, and a merge that shows the
// base counterparts of what the reference shows at the reference's places and sizes.
#include "tests/kinds/class_fixture.h"

#include "kinds/dynamic/vdmnoteview.h"
#include "kinds/logical/vdmclassdiagram.h"
#include "vemo/vemo_diagram.h"

namespace {

using classtest::ClassModels;
using classtest::Model;

// Adds to ClassModels a way to read a diagram's contents back from the model element itself. The
// element rows that Rows gives hold only sorted names, so the places, the sizes and the order of
// the views can be checked only through Shown.
class ClassDiagrams : public ClassModels {
protected:
    // What the diagram of that side's item shows of one kind, each as "NAME P1 P2 E1 E2", in
    // the tool's order.
    std::vector<std::string> Shown(CTreeCtrl& tree, const std::string& path, LPDISPATCH (IVemoClassDiagram::*get)())
    {
        // In a one-sided tree m_base holds that side's own element, so the same line serves the
        // Base and the Reference tree.
        VdmLent<IVemoClassDiagram> diagram(*BridgeOf(tree, Find(tree, path))->m_base);
        // The getter is passed as a member pointer, so one loop serves packages, classes, use
        // cases and associations alike.
        IVemoItemCollection shown(((*diagram).*get)());
        std::vector<std::string> out;
        // The tool's collections count from 1, so the last element is at GetCount() itself.
        for (short i = 1; i <= shown.GetCount(); ++i) {
            IVemoItem element(shown.GetItem(i));
            // Place and size belong to the view in this diagram, not to the element shown, so they
            // are asked of the diagram. An element without a name still gives a line, which then
            // starts with the blank: " 0 0 0 0".
            IVemoItemView view(diagram->GetViewOf(element));
            out.push_back(std::string(element.GetName()) + " " + std::to_string(view.GetPosition1()) + " " +
                          std::to_string(view.GetPosition2()) + " " + std::to_string(view.GetExtent1()) + " " +
                          std::to_string(view.GetExtent2()));
        }
        return out;
    }
};

// Main shows Sub, B and A but not Other, which leaves Other free for the variants to show instead.
// B comes before A among both the views and the classes, so a sorted result can be told from the
// file's order. The numbers 1 to 12 are all distinct, so two swapped coordinates would show.
const char* kPackage = R"(
    (object Class_Category "P" uid "P1"
      (object Class_Category "Sub" uid "P2")
      (object Class_Category "Other" uid "P3")
      (object ClassDiagram "Main" uid "D1"
        (object Note "first" uid "N1" text "one")
        (object Note "second" uid "N2" text "two" type 3)
        (object View element "P2" position1 1 position2 2 extent1 3 extent2 4)
        (object View element "C2" position1 5 position2 6 extent1 7 extent2 8)
        (object View element "C1" position1 9 position2 10 extent1 11 extent2 12))
      (object ClassDiagram "Uses" uid "D2" useCaseDiagram TRUE)
      (object Class "B" uid "C2")
      (object Class "A" uid "C1"))
)";

// kPackage with one stretch of its text replaced.
std::string Changed(const std::string& from, const std::string& to)
{
    // Works on a copy and replaces the first occurrence only, so a stretch that occurs more than
    // once has to be given with enough text around it.
    std::string text = kPackage;
    const size_t at = text.find(from);
    // Without this check a stretch that no longer matches would leave both sides equal, and a case
    // that expects Identical would pass without testing anything.
    EXPECT_NE(at, std::string::npos) << from;
    // replace() throws when it is given npos, so after a miss the unchanged text is returned and
    // the failure above is what gets reported.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Both sides are the same text, so every state is 1, Identical. The three views in Main give no
// tree items; only its two notes stand below it.
TEST_F(ClassDiagrams, StandAfterThePackagesWithTheirNotesAsChildren)
{
    Load(Model(kPackage), Model(kPackage));
    EXPECT_EQ(LogicalLines(), (std::vector<std::string>{"1 1 P", "2 1 Sub", "2 1 Other", "2 1 Main", "3 1 first",
                                                     "3 1 second", "2 1 Uses", "2 1 B", "2 1 A"}));
    struct Item {
        const char* path;
        int kind, image;
    } items[] = {
        {"Logical View > P > Main", KindClassDiagram, 2},
        {"Logical View > P > Uses", KindUseCaseDiagram, 10},
        {"Logical View > P > Main > second", KindNote, 41},
    };
    for (const Item& it : items) {
        HTREEITEM item = Find(base, it.path);
        EXPECT_EQ(BridgeOf(base, item)->m_kind, it.kind) << it.path;
        // Starting from -1 makes a call that sets nothing fail the comparison below.
        int image = -1, selected = -1;
        base.GetItemImage(item, image, selected);
        EXPECT_EQ(image, it.image) << it.path;
        EXPECT_EQ(selected, it.image) << it.path;
    }
    // The key is the model's unique id, not the name. That is why a renamed diagram still pairs
    // with its counterpart in the tests below.
    EXPECT_EQ(BridgeOf(base, Find(base, "Logical View > P > Main"))->m_key, "D1");
    // No documentation, no specification dialog.
    VdmAutoWrapper* main = BridgeOf(base, Find(base, "Logical View > P > Main"))->m_base;
    // The call answers TRUE and yet leaves the text alone, which only a value set beforehand can
    // show.
    CString text = "untouched";
    EXPECT_TRUE(main->GetDocumentation(text));
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(main->OpenSpecification(FALSE));
}

TEST_F(ClassDiagrams, RowsListWhatIsShownAsSortedSets)
{
    Load(Model(kPackage), Model(kPackage));
    // A row of kind 3 opens a set and one of kind 4 closes it, and both are there even when
    // nothing of that kind is shown, as for associations here. The classes come out as A, B
    // although the views stand in the order B, A. The notes and the view places are missing
    // because they take no part in the rows.
    EXPECT_EQ(Rows(base, "Logical View > P > Main"),
              (std::vector<std::string>{"0|Name|Main", "3|Category|", "0|Category|Sub", "4|Category|", "3|Class|",
                                        "0|Class|A", "0|Class|B", "4|Class|", "3|Association|", "4|Association|",
                                        "3|UseCase|", "4|UseCase|", "0|UniqueID|D1"}));
}

// Reference variants of the package above: what makes the diagram "Main" differ.
struct CompareCase {
    const char* name;
    const char* from;
    const char* to;
    int state;  // of the diagram's item
};

// Joins the fixture with the parameter, so each case loads and compares its own pair of models.
class DiagramComparison : public ClassDiagrams, public ::testing::WithParamInterface<CompareCase> {};

// The base is always the plain kPackage and only the reference varies. The path says Main in the
// renamed case too, because the difference item carries the base's name until a merge copies the
// other one.
TEST_P(DiagramComparison, ByWhatIsShownNeverByNameOrPlace)
{
    const CompareCase& c = GetParam();
    Load(Model(kPackage), Model(Changed(c.from, c.to)));
    // OwnState is asked rather than State alone, because an item's state also gathers the states
    // of what lies below it. In the NotesOnly case the changed note must not count against the
    // diagram.
    EXPECT_EQ(OwnState(State("Logical View > P > Main")), c.state);
}

// Each "from" must match kPackage to the letter. The Moved case also drops both extents, so sizes
// are covered along with places. OneMore puts a view of Other ahead of the one of A, which adds an
// element without removing any.
const CompareCase kCompareCases[] = {
    {"Renamed", "\"Main\" uid", "\"Renamed\" uid", Identical},
    {"Moved", "position1 1 position2 2 extent1 3 extent2 4", "position1 -1 position2 20", Identical},
    {"NotesOnly", "text \"one\"", "text \"uno\"", Identical},  // the note differs, not the diagram
    {"AnotherPackage", "element \"P2\"", "element \"P3\"", Different},
    {"OneClassLess", "(object View element \"C2\" position1 5 position2 6 extent1 7 extent2 8)", "", Different},
    {"OneMore", "(object View element \"C1\"", "(object View element \"P3\") (object View element \"C1\"", Different},
};

// The names become part of the test names, where GoogleTest allows only letters, digits and
// underscores, so no case name may hold a blank.
INSTANTIATE_TEST_SUITE_P(Cases, DiagramComparison, ::testing::ValuesIn(kCompareCases),
                         [](const ::testing::TestParamInfo<CompareCase>& info) { return info.param.name; });

// Dropping the flag leaves the id D2 on both sides but changes the kind, and the kind keeps them
// apart: one Uses is reference only (4), the other base only (2). The package gathers 1 + 2 + 4 =
// 7.
TEST_F(ClassDiagrams, AUseCaseDiagramPairsOnlyWithAUseCaseDiagram)
{
    Load(Model(kPackage), Model(Changed("uid \"D2\" useCaseDiagram TRUE", "uid \"D2\"")));
    // The reference's class diagram follows the base's class diagrams; the base's use-case
    // diagram stays alone.
    EXPECT_EQ(LogicalLines(), (std::vector<std::string>{"1 7 P", "2 1 Sub", "2 1 Other", "2 1 Main", "3 1 first",
                                                     "3 1 second", "2 4 Uses", "2 2 Uses", "2 1 B", "2 1 A"}));
}

// The reference diagram shows another package, a class of its own the base lacks, the classes
// in another order and at other places; the base's package and class views go.
const char* kMovedReference = R"(
    (object Class_Category "P" uid "P1"
      (object Class_Category "Sub" uid "P2")
      (object Class_Category "Other" uid "P3")
      (object ClassDiagram "Main, renamed" uid "D1"
        (object Note "first" uid "N1" text "one")
        (object Note "second" uid "N2" text "two" type 3)
        (object View element "C1" position1 -9 position2 32767 extent1 0 extent2 -32768)
        (object View element "P3" position1 21 position2 22 extent1 23 extent2 24)
        (object View element "C9" position1 31 position2 32 extent1 33 extent2 34))
      (object ClassDiagram "Uses" uid "D2" useCaseDiagram TRUE)
      (object Class "B" uid "C2")
      (object Class "A" uid "C1")
      (object Class "New" uid "C9" documentation "made first"))
)";

// The places of A run to 32767 and -32768, the limits of a 16-bit number, and one extent is 0, so
// a merge that clipped or skipped such values would be noticed.
TEST_F(ClassDiagrams, MergeMakesTheMissingClassFirstThenShowsWhatTheReferenceShowsWhereItShowsIt)
{
    Load(Model(kPackage), Model(kMovedReference));
    ASSERT_EQ(State("Logical View > P > Main"), Different);
    ASSERT_EQ(State("Logical View > P > New"), ReferenceOnly);
    // Changed only: the class comes along because the diagram shows it.
    EXPECT_TRUE(Merge(difference, "Logical View > P > Main", FALSE, TRUE, FALSE));
    // The class became identical although Reference Only was off, since it was made as a
    // prerequisite of the diagram and not as a selected item.
    EXPECT_EQ(State("Logical View > P > New"), Identical);
    // The merge copied the name as well, so from here on the item is found only under the
    // reference's name.
    EXPECT_EQ(State("Logical View > P > Main, renamed"), Identical);
    EXPECT_EQ(Shown(base, "Logical View > P > Main, renamed", &IVemoClassDiagram::GetCategories),
              (std::vector<std::string>{"Other 21 22 23 24"}));
    // The order is that of the reference's views, C1 before C9. B is gone because the reference
    // does not show it.
    EXPECT_EQ(Shown(base, "Logical View > P > Main, renamed", &IVemoClassDiagram::GetClasses),
              (std::vector<std::string>{"A -9 32767 0 -32768", "New 31 32 33 34"}));
    // The notes were not touched.
    EXPECT_EQ(SubtreeLines(base, "Logical View > P > Main, renamed"),
              (std::vector<std::string>{"1 1 first", "1 1 second"}));
    EXPECT_TRUE(SaveAndCompareAgain().empty());  // identical: nothing left in view
}

TEST_F(ClassDiagrams, AShownElementWithoutBaseCounterpartLeavesThePairToBeComparedAgain)
{
    Load(Model(kPackage), Model(kMovedReference));
    // Filled directly, without its prerequisites: the class "New" is not in the base.
    VdmAutoWrapper* baseDiagram = BridgeOf(base, Find(base, "Logical View > P > Main"))->m_base;
    VdmAutoWrapper* referenceDiagram = BridgeOf(reference, Find(reference, "Logical View > P > Main, renamed"))->m_base;
    // FALSE means that the pair has to be compared again. The view of C9 is passed over, while A
    // and Other are still shown, as the next two checks establish.
    EXPECT_FALSE(baseDiagram->MergeFrom(referenceDiagram));
    // The item is still found as Main: MergeFrom fills the element, and the text in the tree stays
    // as it was.
    EXPECT_EQ(Shown(base, "Logical View > P > Main", &IVemoClassDiagram::GetClasses),
              (std::vector<std::string>{"A -9 32767 0 -32768"}));
    EXPECT_EQ(Shown(base, "Logical View > P > Main", &IVemoClassDiagram::GetCategories),
              (std::vector<std::string>{"Other 21 22 23 24"}));
    EXPECT_FALSE(baseDiagram->IsIdentical(referenceDiagram, FALSE));
    // Everything else is copied and fits: shown at last, the pair is identical.
    EXPECT_TRUE(Merge(difference, "Logical View > P > New", TRUE, FALSE, FALSE));
    // A second fill now finds the counterpart of C9, so it answers TRUE. Filling the same pair
    // again is therefore harmless to what was already copied.
    EXPECT_TRUE(baseDiagram->MergeFrom(referenceDiagram));
    EXPECT_TRUE(baseDiagram->IsIdentical(referenceDiagram, TRUE));
}

TEST_F(ClassDiagrams, PrerequisitesAreEverythingShownInTheBase)
{
    Load(Model(kPackage), Model(kMovedReference));
    VdmTreeItemList missing;
    VdmAutoWrapper* referenceDiagram = BridgeOf(reference, Find(reference, "Logical View > P > Main, renamed"))->m_base;
    // Of the shown A, Other and New only New has no base counterpart. The answer is FALSE and the
    // list names exactly that item.
    EXPECT_FALSE(referenceDiagram->CollectPrerequisites(missing));
    ASSERT_EQ(missing.GetCount(), 1);
    // The caller owns the entries and must delete them. Taking the entry off also empties the
    // list, so it can be used again for the second call.
    VdmTreeItem* entry = missing.RemoveHead();
    EXPECT_EQ(entry->m_item, Find(reference, "Logical View > P > New"));
    delete entry;
    VdmAutoWrapper* baseDiagram = BridgeOf(base, Find(base, "Logical View > P > Main"))->m_base;
    // Whatever the base diagram shows is in the base already, so asking it gives TRUE and adds
    // nothing.
    EXPECT_TRUE(baseDiagram->CollectPrerequisites(missing));
    EXPECT_TRUE(missing.IsEmpty());
}

// The first note has another name and another id, yet it pairs with "first" by its place and is
// identical, since its text is the same. The second differs (8) and the third has no partner (4).
TEST_F(ClassDiagrams, NotesPairInOrderAndCompareByText)
{
    // The first note renamed and re-identified, the second's text changed, a third added.
    std::string notes = Changed("(object Note \"first\" uid \"N1\" text \"one\")\n        (object Note \"second\" uid "
                                "\"N2\" text \"two\" type 3)",
                                "(object Note \"1st\" uid \"X1\" text \"one\") (object Note \"second\" uid \"N2\" text "
                                "\"zwei\" type 3) (object Note \"third\" uid \"N3\" text \"three\" type 5 position1 7 "
                                "extent2 -2)");
    // The replaced stretch spans a line break and the eight blanks after it, so a change to the
    // indentation of kPackage has to be made here too.
    Load(Model(kPackage), Model(notes));
    EXPECT_EQ(SubtreeLines(difference, "Logical View > P > Main"),
              (std::vector<std::string>{"1 1 first", "1 8 second", "1 4 third"}));
    // The two merges need different selections: the third note exists only in the reference, the
    // second exists on both sides with different text.
    EXPECT_TRUE(Merge(difference, "Logical View > P > Main > third", TRUE, FALSE, FALSE));
    EXPECT_TRUE(Merge(difference, "Logical View > P > Main > second", FALSE, TRUE, FALSE));
    EXPECT_EQ(SubtreeLines(difference, "Logical View > P > Main"),
              (std::vector<std::string>{"1 1 first", "1 1 second", "1 1 third"}));
    VdmLent<IVemoNoteView> made(*BridgeOf(base, Find(base, "Logical View > P > Main > third"))->m_base);
    EXPECT_EQ(std::string(made->GetText()), "three");
    EXPECT_EQ(made->GetNoteType(), 5);
    EXPECT_EQ(made->GetPosition1(), 7);
    EXPECT_EQ(made->GetExtent2(), -2);
}

// kPackage and two diagrams of the reference's own: a class diagram and a use-case diagram.
std::string NewDiagrams()
{
    // The new text ends with the same opening of class B that it replaces, so the rest of that
    // line still closes the object properly and the classes keep their order.
    return Changed("      (object Class \"B\"", R"(
      (object ClassDiagram "Fresh" uid "D3" (object Note "n" uid "N9" text "note text")
        (object View element "C1" position1 4 position2 3 extent1 2 extent2 1))
      (object ClassDiagram "Actors" uid "D4" useCaseDiagram TRUE)
      (object Class "B")");
}

TEST_F(ClassDiagrams, AReferenceOnlyClassDiagramIsMadeAndAUseCaseDiagramIsNot)
{
    Load(Model(kPackage), Model(NewDiagrams()));
    // The merge is deep so that the note inside the new diagram comes along with it.
    EXPECT_TRUE(Merge(difference, "Logical View > P > Fresh", TRUE, FALSE, TRUE));
    EXPECT_EQ(State("Logical View > P > Fresh"), Identical);
    EXPECT_EQ(State("Logical View > P > Fresh > n"), Identical);
    EXPECT_EQ(BridgeOf(base, Find(base, "Logical View > P > Fresh"))->m_kind, KindClassDiagram);
    EXPECT_EQ(Shown(base, "Logical View > P > Fresh", &IVemoClassDiagram::GetClasses),
              (std::vector<std::string>{"A 4 3 2 1"}));
    EXPECT_TRUE(doc.TakeMergeNotes().empty());

    // A diagram that cannot be made is no failure of the merge, which still answers TRUE. The
    // refusal is told only through the merge note and the state that stays reference only.
    EXPECT_TRUE(Merge(difference, "Logical View > P > Actors", TRUE, FALSE, TRUE));
    EXPECT_EQ(State("Logical View > P > Actors"), ReferenceOnly);
    EXPECT_EQ(doc.TakeMergeNotes(), std::vector<UINT>{IDS_MSG_USE_CASE_DIAGRAM_NOT_MADE});
    // Nothing stray was made: compared again, only the use-case diagram is missing.
    EXPECT_EQ(SaveAndCompareAgain(), (std::vector<std::string>{"0 5 Difference found", "1 5 Logical View",
                                                               "2 5 P", "3 4 Actors"}));
}

// Packages, classes and use cases shown, an association between the two classes, and a use case
// holding diagrams of its own; {GEOMETRY} stands for the places and sizes of one side.
const char* kShownKinds = R"(
    (object Class_Category "P" uid "P1"
      (object Class_Category "Sub" uid "P2")
      (object ClassDiagram "Main" uid "D1"
        {VIEWS})
      (object Class "A" uid "C1")
      (object Class "B" uid "C2")
      (object Association "" uid "AS1"
        (object Role "a" uid "R1" supplierName "B" owner "C1") (object Role "b" uid "R2" supplierName "A" owner "C2"))
      (object UseCase "U" uid "U1"
        (object ClassDiagram "Inner" uid "D5" useCaseDiagram TRUE (object View element "U1"))
        {INNER}))
)";

// Gives a whole model, already wrapped by Model, so the result goes to Load as it is.
std::string ShownKinds(const std::string& views, const std::string& inner = "")
{
    // The 7 is the length of both placeholders, {VIEWS} and {INNER}; a renamed placeholder needs
    // its own length here.
    std::string text = kShownKinds;
    text.replace(text.find("{VIEWS}"), 7, views);
    text.replace(text.find("{INNER}"), 7, inner);
    return Model(text);
}

TEST_F(ClassDiagrams, MergeGivesPackagesClassesAndUseCasesTheReferencePlacesAndAssociationsNone)
{
    // The base shows A at 1 1 1 1, so the merge has to overwrite an existing place and not just
    // fill in new views.
    const std::string baseModel = ShownKinds(R"((object View element "C1" position1 1 position2 1 extent1 1 extent2 1)
                                           (object View element "AS1"))");
    const std::string referenceModel = ShownKinds(R"((object View element "P2" position1 10 position2 11 extent1 12 extent2 13)
        (object View element "C2" position1 20 position2 21 extent1 22 extent2 23)
        (object View element "C1" position1 -30 position2 31 extent1 -32 extent2 33)
        (object View element "U1" position1 40 position2 41 extent1 42 extent2 43)
        (object View element "AS1" position1 50 position2 51 extent1 52 extent2 53))");
    Load(baseModel, referenceModel);
    // The association has no name, so its row ends in an empty value, and only its place between
    // the opening and closing rows tells that one is shown.
    EXPECT_EQ(Rows(reference, "Logical View > P > Main"),
              (std::vector<std::string>{"0|Name|Main", "3|Category|", "0|Category|Sub", "4|Category|", "3|Class|",
                                        "0|Class|A", "0|Class|B", "4|Class|", "3|Association|", "0|Association|",
                                        "4|Association|", "3|UseCase|", "0|UseCase|U", "4|UseCase|",
                                        "0|UniqueID|D1"}));
    ASSERT_EQ(State("Logical View > P > Main"), Different);
    EXPECT_TRUE(Merge(difference, "Logical View > P > Main", FALSE, TRUE, FALSE));
    EXPECT_EQ(State("Logical View > P > Main"), Identical);
    const std::string path = "Logical View > P > Main";
    EXPECT_EQ(Shown(base, path, &IVemoClassDiagram::GetCategories), (std::vector<std::string>{"Sub 10 11 12 13"}));
    EXPECT_EQ(Shown(base, path, &IVemoClassDiagram::GetClasses),
              (std::vector<std::string>{"B 20 21 22 23", "A -30 31 -32 33"}));
    EXPECT_EQ(Shown(base, path, &IVemoClassDiagram::GetUseCases), (std::vector<std::string>{"U 40 41 42 43"}));
    // The reference has the association at 50 51 52 53, and none of it arrives: the base view
    // stays at zeros. The leading blank comes from the empty name.
    EXPECT_EQ(Shown(base, path, &IVemoClassDiagram::GetAssociations), (std::vector<std::string>{" 0 0 0 0"}));
}

TEST_F(ClassDiagrams, AUseCaseHoldsItsDiagramsAndMakesOnlyClassDiagrams)
{
    // The view of B gives only position1, so its other three numbers read as 0 on both sides and
    // stay 0 in the merged diagram.
    const std::string inner = R"((object ClassDiagram "Sketch" uid "D6" (object View element "C2" position1 3))
                                 (object ClassDiagram "Flows" uid "D7" useCaseDiagram TRUE))";
    Load(ShownKinds(""), ShownKinds("", inner));
    EXPECT_EQ(SubtreeLines(difference, "Logical View > P > U"),
              (std::vector<std::string>{"1 1 Inner", "1 4 Sketch", "1 4 Flows"}));
    EXPECT_TRUE(Merge(difference, "Logical View > P > U > Sketch", TRUE, FALSE, FALSE));
    EXPECT_TRUE(Merge(difference, "Logical View > P > U > Flows", TRUE, FALSE, FALSE));
    EXPECT_EQ(SubtreeLines(difference, "Logical View > P > U"),
              (std::vector<std::string>{"1 1 Inner", "1 1 Sketch", "1 4 Flows"}));
    EXPECT_EQ(Shown(base, "Logical View > P > U > Sketch", &IVemoClassDiagram::GetClasses),
              (std::vector<std::string>{"B 3 0 0 0"}));
    // Two merges and a single note: Sketch was made without one, and Flows left the refusal.
    EXPECT_EQ(doc.TakeMergeNotes(), std::vector<UINT>{IDS_MSG_USE_CASE_DIAGRAM_NOT_MADE});
    EXPECT_EQ(SaveAndCompareAgain(), (std::vector<std::string>{"0 5 Difference found", "1 5 Logical View", "2 5 P",
                                                               "3 5 U", "4 4 Flows"}));
}

}  // namespace
