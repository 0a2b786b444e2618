// Merging classes and their members through the substitute tool: creating what only the
// reference has, filling what differs, the states afterwards, and what the saved base holds.
#include "tests/common/param_name.h"
#include "tests/kinds/class_fixture.h"

#include "tests/kinds/creates_nothing.h"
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
      (object Class "E" uid "C5")
      (object Class "Link" uid "C6")
      (object Association "" uid "AS1" linkClass "C6"
        (object Role "a" uid "R1" supplierName "Link" owner "C6") (object Role "b" uid "R2" supplierName "Link" owner "C6")))
)";

TEST_F(ClassModels, ReferenceOnlyMembersAreCreatedWhereTheyBelong)
{
    Load(Model(kBase), Model(kReference));
    ASSERT_EQ(LogicalLines(), (std::vector<std::string>{"1 5 P", "2 5 C", "3 1 a", "3 4 b", "3 5 f", "4 1 x", "4 4 y",
                                                     "3 4 g", "4 4 p", "4 4 q", "3 1 M", "3 4 N", "4 4 na", "3 4 T",
                                                     "2 1 E", "2 4 D", "2 4 Link", "2 4 ", "3 4 a : Link",
                                                     "3 4 b : Link"}));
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
        {"Logical View > P > Link", FALSE, Different},  // created, but no merge makes it a link class
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(Merge(difference, s.path, TRUE, FALSE, s.deep)) << s.path;
        EXPECT_EQ(State(s.path), s.state) << s.path;
    }
    // Each new base item follows the last item of its kind under its parent.
    EXPECT_EQ(SubtreeLines(base, "Logical View > P"),
              (std::vector<std::string>{"1 5 C", "2 1 a", "2 1 b", "2 1 f", "3 1 x", "3 1 y", "2 1 g", "3 1 p",
                                        "3 1 q", "2 1 M", "2 5 N", "2 1 T", "1 1 E", "1 1 D", "1 8 Link"}));
    // The new class is found under the reference's id on the base side.
    HTREEITEM d = doc.FindTreeItem(SideBase, KindClass, "C3");
    ASSERT_TRUE(d);
    EXPECT_EQ(std::string(base.GetItemText(d)), "D");
    // The created parameters took the reference's places.
    EXPECT_EQ(static_cast<VdmParameter*>(BridgeOf(base, Find(base, "Logical View > P > C > f > y"))->m_base)->m_position, 2);
    EXPECT_EQ(static_cast<VdmParameter*>(BridgeOf(base, Find(base, "Logical View > P > C > g > q"))->m_base)->m_position, 2);

    // What the merge promised is what the saved base holds: only the nested class's attribute,
    // which the shallow merge left, and the link class of the association left unmerged differ.
    EXPECT_EQ(SaveAndCompareAgain(),
              (std::vector<std::string>{"0 13 Difference found", "1 13 Logical View", "2 13 P", "3 5 C", "4 5 N",
                                        "5 4 na", "3 8 Link", "3 4 ", "4 4 a : Link", "4 4 b : Link"}));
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
    ASSERT_TRUE(VdmTreeComparer(doc).AutomaticMerge(FALSE, TRUE));
    EXPECT_EQ(LogicalLines(), (std::vector<std::string>{
                                  "1 7 P", "2 5 Renamed", "3 1 a2", "3 4 new", "3 1 f2", "4 1 x2", "3 1 T2",
                                  // the association's merge gives it its link class, which makes L a link
                                  // class as in the reference
                                  "2 1 L", "2 1 K", "2 2 Only", "2 1 ", "3 1 a : K", "3 1 b : K"}));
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

TEST_F(ClassModels, AFullMergeLeavesOnlyBaseOnlyItemsAndWhatIsNotCopied)
{
    VdmSettings().compareProperties = TRUE;
    Load(Model(kChangedBase), Model(kChangedReference));
    ASSERT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    const std::vector<std::string> left{"0 3 Difference found", "1 3 Logical View", "2 3 P", "3 2 Only"};
    EXPECT_EQ(SaveAndCompareAgain(), left);
}

// ---- A tool that creates nothing ----------------------------------------------------------

struct RefusedCase {
    const char* parent;  // the base element asked to create the child
    DISPID add;
    const char* child;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.child; }

class Refused : public ClassModels, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, AChildTheToolDoesNotCreateStaysReferenceOnly)
{
    const RefusedCase& c = GetParam();
    Load(Model(kBase), Model(kReference));
    const std::vector<std::string> before = SubtreeLines(base, c.parent);
    CreatesNothing* standIn = RefuseToCreate(*BridgeOf(base, Find(base, c.parent))->m_base, c.add);
    EXPECT_TRUE(Merge(difference, c.child, TRUE, FALSE, TRUE));
    EXPECT_EQ(standIn->m_refusals, 1);
    EXPECT_EQ(State(c.child), ReferenceOnly);
    EXPECT_EQ(SubtreeLines(base, c.parent), before);  // no base item for an element that does not exist
    EXPECT_EQ(BridgeOf(difference, Find(difference, c.child))->m_base, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Members, Refused,
                         ::testing::Values(RefusedCase{"Logical View > P > C", 428, "Logical View > P > C > b"},
                                           RefusedCase{"Logical View > P > C", 427, "Logical View > P > C > g"},
                                           RefusedCase{"Logical View > P > C", 447, "Logical View > P > C > N"},
                                           RefusedCase{"Logical View > P > C", 12667, "Logical View > P > C > T"},
                                           RefusedCase{"Logical View > P > C > f", 416, "Logical View > P > C > f > y"},
                                           RefusedCase{"Logical View > P", 421, "Logical View > P > D"}),
                         PrintedParamName());

TEST_F(ClassModels, AClassThatMovedIsNotCreatedTwice)
{
    const char* moved = R"(
        (object Class_Category "P" uid "P1" (object Class "C" uid "C1"))
        (object Class_Category "Q" uid "P2"))";
    const char* there = R"(
        (object Class_Category "P" uid "P1")
        (object Class_Category "Q" uid "P2" (object Class "C" uid "C1")))";
    Load(Model(moved), Model(there));
    EXPECT_TRUE(Merge(difference, "Logical View > Q > C", TRUE, FALSE, TRUE));
    EXPECT_EQ(State("Logical View > Q > C"), ReferenceOnly);
    EXPECT_EQ(SubtreeLines(base, "Logical View > Q"), std::vector<std::string>{});
    EXPECT_EQ(BaseFile().find("\"C\""), BaseFile().rfind("\"C\""));  // one class C in the model
}

// ---- Selections, deep merges and refresh ---------------------------------------------------

TEST_F(ClassModels, SelectionsOfTheMergeCommands)
{
    Load(Model(kBase), Model(kReference));
    // Reference Only off: a reference-only item is never added.
    EXPECT_TRUE(Merge(difference, "Logical View > P > C > b", FALSE, TRUE, FALSE));
    EXPECT_EQ(State("Logical View > P > C > b"), ReferenceOnly);
    // The reference item merges the same pair as its difference item.
    EXPECT_TRUE(Merge(reference, "Logical View > P > C > b", TRUE, FALSE, FALSE));
    EXPECT_EQ(State("Logical View > P > C > b"), Identical);
    EXPECT_TRUE(Merge(reference, "Logical View > P > C > N", TRUE, FALSE, TRUE));
    EXPECT_EQ(SubtreeLines(difference, "Logical View > P > C > N"), std::vector<std::string>{"1 1 na"});
    EXPECT_EQ(State("Logical View > P > C > N"), Identical);
}

TEST_F(ClassModels, ANewPackageComesFirstThenItsClasses)
{
    const char* withPackage = R"(
        (object Class_Category "P" uid "P1")
        (object Class_Category "Q" uid "P2"
          (object Class "QC" uid "C1" (object Attribute "qa" uid "A1") (object Operation "qf" uid "O1" (object Parameter "qp")))
          (object Class "QD" uid "C2")))";
    Load(Model("(object Class_Category \"P\" uid \"P1\")"), Model(withPackage));
    EXPECT_EQ(State("Logical View"), Identical | ReferenceOnly);
    EXPECT_TRUE(Merge(difference, "Logical View > Q", TRUE, FALSE, TRUE));
    EXPECT_EQ(LogicalLines(), (std::vector<std::string>{"1 1 P", "1 1 Q", "2 1 QC", "3 1 qa", "3 1 qf", "4 1 qp",
                                                        "2 1 QD"}));
    EXPECT_EQ(State("Logical View"), Identical);
    EXPECT_EQ(std::string(difference.GetItemText(difference.GetRootItem())), "No Difference");
    EXPECT_EQ(SubtreeLines(base, "Logical View"), LogicalLines());
}

TEST_F(ClassModels, RefreshAfterTheBaseWasMadeEqual)
{
    std::string changed = kBase;
    changed.replace(changed.find("type \"int\")"), 11, "type \"real\")");
    Load(Model(changed), Model(kBase));
    EXPECT_EQ(State("Logical View > P > C > a"), Different);
    EXPECT_EQ(State("Logical View"), Identical | Different);
    {
        VdmLent<IVemoAttribute> attribute(*BridgeOf(base, Find(base, "Logical View > P > C > a"))->m_base);
        attribute->SetType("int");
    }
    EXPECT_TRUE(VdmTreeComparer(doc).Refresh());
    EXPECT_EQ(State("Logical View > P > C > a"), Identical);
    EXPECT_EQ(State("Logical View > P > C"), Identical);
    EXPECT_EQ(State("Logical View"), Identical);
    EXPECT_EQ(std::string(difference.GetItemText(difference.GetRootItem())), "No Difference");
}

// A stand-in base item for a module of the base model, entered into the item map as reading
// the module would.
class ModuleItem : public VdmAutoWrapper {
public:
    using VdmAutoWrapper::VdmAutoWrapper;
    BOOL InsertTreeItem(CTreeCtrl&, HTREEITEM, VdmBridge*) override { return TRUE; }
    BOOL GetProperties(VdmRows&, BOOL) override { return TRUE; }
    BOOL IsIdentical(VdmAutoWrapper*, BOOL) override { return TRUE; }
    BOOL MergeFrom(VdmAutoWrapper*) override { return TRUE; }
};

const char* kModules = R"(  (object SubSystem "Component View" uid "CV"
    (object Module "m1" uid "MOD1") (object Module "m2" uid "MOD2") (object Module "m3" uid "MOD3"))
)";

TEST_F(ClassModels, AssignedModulesAreReplacedByTheBaseCounterparts)
{
    const char* assigned = R"((object Class_Category "P" uid "P1" (object Class "C" uid "C1" assignedModule "MOD1")))";
    const char* reassigned = R"((object Class_Category "P" uid "P1"
        (object Class "C" uid "C1" assignedModule "MOD3" assignedModule "MOD9" assignedModule "MOD2")
        (object Class "D" uid "C2" assignedModule "MOD9" assignedModule "MOD2")))";
    std::string referenceModules = kModules;
    referenceModules.insert(referenceModules.rfind(')'), " (object Module \"m9\" uid \"MOD9\")");
    Load(Model(assigned, kModules), Model(reassigned, referenceModules));
    // The base's modules, each under its id, as their own items would be.
    IVemoModel model(BridgeOf(base, base.GetRootItem())->m_base->m_dispatch);
    model.m_bAutoRelease = FALSE;
    IVemoSubsystem components(model.GetRootSubsystem());
    IVemoItemCollection modules(components.GetModules());
    for (short i = 1; i <= modules.GetCount(); ++i) {
        VdmAutoWrapper* module = new ModuleItem(modules.GetItem(i));
        VdmBridge* data = new VdmBridge(module);
        HTREEITEM item = base.InsertItem(TVIF_TEXT | TVIF_PARAM, "module", 0, 0, 0, 0, reinterpret_cast<LPARAM>(data),
                                         base.GetRootItem(), TVI_LAST);
        IVemoItem named(module->m_dispatch);
        named.m_bAutoRelease = FALSE;
        doc.RegisterTreeItem(base, item, KindModule, named.GetUniqueID());
    }

    // Prerequisites: every assigned module is looked at; one the base lacks makes the answer FALSE.
    VdmTreeItemList missing;
    EXPECT_FALSE(BridgeOf(reference, Find(reference, "Logical View > P > D"))->m_base->CollectPrerequisites(missing));
    EXPECT_EQ(missing.GetCount(), 1);
    VdmDeleteTreeItems(missing);

    // The merge leaves exactly the base counterparts, in the reference's order; a module the
    // base does not hold is not assigned.
    EXPECT_TRUE(Merge(difference, "Logical View > P > C", TRUE, TRUE, FALSE));
    VdmLent<IVemoClass> cls(*BridgeOf(base, Find(base, "Logical View > P > C"))->m_base);
    IVemoItemCollection now(cls->GetAssignedModules());
    std::vector<std::string> ids;
    for (short i = 1; i <= now.GetCount(); ++i) ids.push_back(std::string(IVemoItem(now.GetItem(i)).GetUniqueID()));
    EXPECT_EQ(ids, (std::vector<std::string>{"MOD3", "MOD2"}));
    EXPECT_EQ(State("Logical View > P > C"), Different);  // it still lacks the module m9
}

// Modules that no item of the base stands for (they were not read): an assignment both sides
// share is kept, one only the base had goes, one the base cannot match is not made.
TEST_F(ClassModels, SharedAssignmentsSurviveWhenModulesWereNotRead)
{
    const char* assigned = R"((object Class_Category "P" uid "P1"
        (object Class "C" uid "C1" assignedModule "MOD1" assignedModule "MOD2")))";
    const char* reassigned = R"((object Class_Category "P" uid "P1"
        (object Class "C" uid "C1" assignedModule "MOD3" assignedModule "MOD1")))";
    Load(Model(assigned, kModules), Model(reassigned, kModules));
    // As in a package-unit comparison, which reads no modules: none is in the item map.
    std::vector<CString> modules;
    POSITION pos = doc.m_itemMap.GetStartPosition();
    while (pos) {
        CString key;
        VdmTreeItem* entry = nullptr;
        doc.m_itemMap.GetNextAssoc(pos, key, entry);
        if (std::string(key).find(" 16 ") != std::string::npos) modules.push_back(key);
    }
    for (const CString& key : modules) {
        VdmTreeItem* entry = nullptr;
        doc.m_itemMap.Lookup(key, entry);
        delete entry;
        doc.m_itemMap.RemoveKey(key);
    }
    EXPECT_TRUE(Merge(difference, "Logical View > P > C", TRUE, TRUE, FALSE));
    VdmLent<IVemoClass> cls(*BridgeOf(base, Find(base, "Logical View > P > C"))->m_base);
    IVemoItemCollection now(cls->GetAssignedModules());
    std::vector<std::string> ids;
    for (short i = 1; i <= now.GetCount(); ++i) ids.push_back(std::string(IVemoItem(now.GetItem(i)).GetUniqueID()));
    EXPECT_EQ(ids, (std::vector<std::string>{"MOD1"}));
}

// A failing tool call goes to the fatal reporter (which a real run never comes back from); the
// operation then answers failed and creates nothing.
TEST_F(ClassModels, AFailingToolCallIsReportedAndCreatesNothing)
{
    Load(Model(kBase), Model(kReference));
    struct Case {
        const char* parent;
        const char* child;
    } cases[] = {{"Logical View > P > C", "Logical View > P > C > b"},
                 {"Logical View > P > C", "Logical View > P > C > T"},
                 {"Logical View > P > C > f", "Logical View > P > C > f > y"},
                 {"Logical View > P", "Logical View > P > D"}};
    for (const Case& c : cases) {
        VdmAutoWrapper* parent = BridgeOf(base, Find(base, c.parent))->m_base;
        VdmAutoWrapper* child = BridgeOf(reference, Find(reference, c.child))->m_base;  // one-sided data
        FailureReports() = 0;
        VemoToolSetFailCall(VemoToolCallCount() + 1);
        VdmAutoWrapper* created = reinterpret_cast<VdmAutoWrapper*>(&created);  // anything but NULL
        EXPECT_FALSE(parent->AddChild(&created, child)) << c.child;
        EXPECT_EQ(created, nullptr) << c.child;
        EXPECT_EQ(FailureReports(), 1) << c.child;
    }
    VemoToolResetHooks();
    // A merge that fails half-way answers "compare again".
    FailureReports() = 0;
    VemoToolSetFailCall(VemoToolCallCount() + 3);
    VdmBridge* attribute = BridgeOf(difference, Find(difference, "Logical View > P > C > a"));
    EXPECT_FALSE(attribute->m_base->MergeFrom(attribute->m_reference));
    EXPECT_EQ(FailureReports(), 1);
}

// ---- Parameters merge in order -------------------------------------------------------------

struct ParameterCase {
    const char* name;
    const char* base;       // the parameters of the base operation
    const char* reference;  // ... of the reference operation
    std::vector<std::string> merged;  // the base operation's parameters afterwards, "name:type"
};
void PrintTo(const ParameterCase& c, std::ostream* out) { *out << c.name; }

class ParameterMerge : public ClassModels, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(ParameterMerge, TheBaseEndsWithTheReferenceParameters)
{
    const ParameterCase& c = GetParam();
    auto model = [](const char* parameters) {
        return Model(std::string("(object Class_Category \"P\" uid \"P1\" (object Class \"C\" uid \"C1\" "
                                 "(object Operation \"f\" uid \"O1\" ") +
                     parameters + ")))");
    };
    Load(model(c.base), model(c.reference));
    ASSERT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(State("Logical View"), Identical);
    VdmLent<IVemoOperation> operation(*BridgeOf(base, Find(base, "Logical View > P > C > f"))->m_base);
    IVemoItemCollection parameters(operation->GetParameters());
    std::vector<std::string> got;
    for (short i = 1; i <= parameters.GetCount(); ++i) {
        IVemoParameter parameter(parameters.GetItem(i));
        got.push_back(std::string(parameter.GetName()) + ":" + std::string(parameter.GetType()));
    }
    EXPECT_EQ(got, c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ParameterMerge,
    ::testing::Values(
        ParameterCase{"one added at the end", R"((object Parameter "x" type "X"))",
                      R"((object Parameter "x" type "X") (object Parameter "y" type "Y"))", {"x:X", "y:Y"}},
        ParameterCase{"one added in the middle", R"((object Parameter "x" type "X") (object Parameter "z" type "Z"))",
                      R"((object Parameter "x" type "X") (object Parameter "y" type "Y") (object Parameter "z" type "Z"))",
                      {"x:X", "y:Y", "z:Z"}},
        // A rename alone leaves the pair identical: nothing is merged and the base keeps its name.
        ParameterCase{"a rename only", R"((object Parameter "x" type "X"))", R"((object Parameter "renamed" type "X"))",
                      {"x:X"}}),
    PrintedParamName());

}  // namespace
