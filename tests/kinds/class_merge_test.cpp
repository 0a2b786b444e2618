// Merging classes and their members through the substitute tool: creating what only the
// reference has, filling what differs, the states afterwards, and what the saved base holds.
#include "tests/kinds/class_fixture.h"

#include "vemo/vemo_component.h"

namespace {

using classtest::ClassModels;
using classtest::FailureReports;
using classtest::Model;

const char* kBase = R"(
    (object Class_Category "P" uid "P1"
      (object Class "C" uid "C1" cardinality "1"
        (object Attribute "a" uid "A1" type "int")
        (object Operation "f" uid "O1" (object Parameter "x" type "int"))
        (object Class "M" uid "C4"))
      (object Class "E" uid "C5"))
)";

const char* kReference = R"(
    (object Class_Category "P" uid "P1"
      (object Class "C" uid "C1" cardinality "1"
        (object Attribute "a" uid "A1" type "int")
        (object Attribute "b" uid "A2" type "long" initValue "7" static TRUE exportControl 2 documentation "B"
          (object PropertySet "cpp" (object Property "Mutable" "yes")))
        (object Operation "f" uid "O1" (object Parameter "x" type "int") (object Parameter "y" type "T" initValue "0" const TRUE))
        (object Operation "g" uid "O2" returnType "R" exportControl 2 (object Parameter "p" type "P") (object Parameter "q" type "Q"))
        (object Class "M" uid "C4")
        (object Class "N" uid "C2" (object Attribute "na" uid "A3"))
        (object ClassParameter "T" type "class"))
      (object Class "D" uid "C3" stereotype "new" (object ExternalDocument link "http://d"))
      (object Class "E" uid "C5"))
)";

TEST_F(ClassModels, ReferenceOnlyMembersAreCreatedWhereTheyBelong)
{
    Load(Model(kBase), Model(kReference));
    ASSERT_EQ(LogicalLines(), (std::vector<std::string>{"1 5 P", "2 5 C", "3 1 a", "3 4 b", "3 5 f", "4 1 x", "4 4 y",
                                                     "3 4 g", "4 4 p", "4 4 q", "3 1 M", "3 4 N", "4 4 na", "3 4 T",
                                                     "2 1 E", "2 4 D"}));
    struct Step {
        const char* path;
        BOOL deep;
        int state;  // of the merged item afterwards
    } steps[] = {
        {"Logical View > P > C > b", FALSE, Identical},
        {"Logical View > P > C > f > y", FALSE, Identical},
        {"Logical View > P > C > g", FALSE, Identical},  // an operation takes its parameters along
        {"Logical View > P > C > N", FALSE, Identical | ReferenceOnly},  // shallow: its attribute stays
        {"Logical View > P > C > T", FALSE, Identical},
        {"Logical View > P > D", FALSE, Identical},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(Merge(difference, s.path, TRUE, FALSE, s.deep)) << s.path;
        EXPECT_EQ(State(s.path), s.state) << s.path;
    }
    // Each new base item follows the last item of its kind under its parent.
    EXPECT_EQ(SubtreeLines(base, "Logical View > P"),
              (std::vector<std::string>{"1 5 C", "2 1 a", "2 1 b", "2 1 f", "3 1 x", "3 1 y", "2 1 g", "3 1 p",
                                        "3 1 q", "2 1 M", "2 5 N", "2 1 T", "1 1 E", "1 1 D"}));
    // The new class is found under the reference's id on the base side.
    HTREEITEM d = doc.FindTreeItem(SideBase, KindClass, "C3");
    ASSERT_TRUE(d);
    EXPECT_EQ(std::string(base.GetItemText(d)), "D");
    // The created parameters took the reference's places.
    EXPECT_EQ(static_cast<VdmParameter*>(BridgeOf(base, Find(base, "Logical View > P > C > f > y"))->m_base)->m_position, 2);
    EXPECT_EQ(static_cast<VdmParameter*>(BridgeOf(base, Find(base, "Logical View > P > C > g > q"))->m_base)->m_position, 2);

    // What the merge promised is what the saved base holds: only the nested class's attribute,
    // which the shallow merge left, differs.
    EXPECT_EQ(SaveAndCompareAgain(),
              (std::vector<std::string>{"0 5 Difference found", "1 5 Logical View", "2 5 P", "3 5 C", "4 5 N",
                                        "5 4 na"}));
}

// ---- Filling what differs ------------------------------------------------------------------

const char* kChangedBase = R"(
    (object Class_Category "P" uid "P1"
      (object Class "C" uid "C1" cardinality "1" space "s" exportControl 1 classKind 0 concurrency 0
        documentation "old" (object ExternalDocument file "/old.txt") (object ExternalDocument file "/old2.txt")
        (object PropertySet "cpp" (object Property "Inline" "no") (object Property "CodeSet" "base"))
        (object Attribute "a" uid "A1" type "int" exportControl 1 containment 0)
        (object Operation "f" uid "O1" returnType "void" concurrency 0 (object Parameter "x" type "int"))
        (object ClassParameter "T" type "class"))
      (object Class "L" uid "C2")
      (object Class "K" uid "C7")
      (object Class "Only" uid "C9")
      (object Association "" uid "AS1"
        (object Role "a" uid "R1" supplierName "K" owner "C7") (object Role "b" uid "R2" supplierName "K" owner "C7")))
)";

const char* kChangedReference = R"(
    (object Class_Category "P" uid "P1"
      (object Class "Renamed" uid "C1" cardinality "n" space "heap" persistence TRUE abstract TRUE fundamental TRUE
        exportControl 2 classKind 3 concurrency 2 documentation "new" (object ExternalDocument link "http://new")
        (object PropertySet "cpp" (object Property "Inline" "yes") (object Property "CodeSet" "reference"))
        (object Attribute "a2" uid "A1" type "long" initValue "1" static TRUE derived TRUE exportControl 2 containment 1)
        (object Operation "f2" uid "O1" returnType "int" concurrency 3 semantics "s" size "9"
          (object Parameter "x2" type "long" const TRUE stereotype "in"))
        (object ClassParameter "T2" type "int" initValue "0")
        (object Attribute "new" uid "A9"))
      (object Class "L" uid "C2")
      (object Class "K" uid "C7")
      (object Association "" uid "AS1" linkClass "C2"
        (object Role "a" uid "R1" supplierName "K" owner "C7") (object Role "b" uid "R2" supplierName "K" owner "C7")))
)";

TEST_F(ClassModels, ChangedItemsTakeTheReferenceValues)
{
    VdmSettings().compareProperties = TRUE;
    Load(Model(kChangedBase), Model(kChangedReference));
    // Changed on, Reference Only off: what differs is filled, what is new stays new.
    ASSERT_TRUE(VdmTreeComparer(base, reference, difference).AutomaticMerge(FALSE, TRUE));
    EXPECT_EQ(LogicalLines(), (std::vector<std::string>{
                                  "1 15 P", "2 5 Renamed", "3 1 a2", "3 4 new", "3 1 f2", "4 1 x2", "3 1 T2",
                                  // the link-class flag and the associations are not copied: both stay different
                                  "2 8 L", "2 1 K", "2 2 Only"}));
    // Enumerated values were set by number and read back under the tool's names.
    struct Row {
        const char* path;
        size_t index;
        const char* row;
    } rows[] = {{"Logical View > P > Renamed", 7, "0|ExportControl|Private"},
                {"Logical View > P > Renamed", 8, "0|ClassKind|ClassUtility"},
                {"Logical View > P > Renamed", 9, "0|Concurrency|Active"},
                {"Logical View > P > Renamed > a2", 4, "0|ExportControl|Private"},
                {"Logical View > P > Renamed > a2", 5, "0|Containment|ByValue"},
                {"Logical View > P > Renamed > f2", 3, "0|Concurrency|Synchronous"}};
    for (const Row& r : rows) {
        std::vector<std::string> got = Rows(base, r.path);
        ASSERT_GT(got.size(), r.index) << r.path;
        EXPECT_EQ(got[r.index], r.row) << r.path;
    }
    // The external documents were replaced, the tool properties written (the "Set" one is not).
    std::vector<std::string> cls = Rows(base, "Logical View > P > Renamed", TRUE);
    std::vector<std::string> tail(cls.end() - 6, cls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"3|ExternalDocument|", "0|ExternalDocument|http://new",
                                              "4|ExternalDocument|", "5| < Properties > | < cpp > ", "1|Inline|yes",
                                              "6|Properties|"}));
}

}  // namespace
