// The model root and the package kind on stand-in tool objects: reading, rows, comparison,
// merge, creating children and the failure path.
#include <gtest/gtest.h>

#include "core/vdmfatal.h"
#include "core/vdmdoc.h"
#include "core/vdmprogress.h"
#include "core/vdmtreecomparer.h"
#include "kinds/logical/vdmcategory.h"
#include "kinds/logical/vdmmodel.h"
#include "res/resource.h"
#include "tests/core/fake_elements.h"
#include "tests/core/fake_tool.h"

namespace {

using faketool::Obj;
using faketool::Ref;

class Environment : public ::testing::Environment {
public:
    // GoogleTest calls this once before the first test, so the resources are registered by the
    // time a test needs them.
    void SetUp() override { RegisterParvexResources(); }
};
// The variable exists only to run the registration during static initialization, which comes
// before the tests start. GoogleTest takes ownership of the environment and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new Environment);

// Gives each row as "KIND|NAME|VALUE". Kinds 3 and 4 stand before and after a list such as the
// external documents and appear even when it is empty. With tool set to TRUE the rows of the
// tool's properties are added.
std::vector<std::string> Rows(VdmAutoWrapper& w, BOOL tool = FALSE)
{
    VdmRows rows;
    EXPECT_TRUE(w.GetProperties(rows, tool));
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        out.push_back(std::to_string(rows[i].m_kind) + "|" + std::string(rows[i].m_name) + "|" + std::string(rows[i].m_value));
    return out;
}

// The tree as lines "DEPTH IMAGE KIND TEXT STATE".
std::vector<std::string> TreeLines(const CTreeCtrl& tree)
{
    std::vector<std::string> out;
    ForEachLine(tree, [&](HTREEITEM item, int depth) {
        int image = 0, selected = 0;
        tree.GetItemImage(item, image, selected);
        // The kind and the state come from the bridge stored with the item, the image and the text
        // from the tree itself.
        const VdmBridge* data = BridgeOf(tree, item);
        out.push_back(std::to_string(depth) + " " + std::to_string(image) + " " + std::to_string(data->m_kind) + " " +
                      std::string(tree.GetItemText(item)) + " " + std::to_string(data->m_state));
    });
    return out;
}

// Two sides read into their trees under one document.
struct Sides {
    Sides()
    {
        // The trees take over their bridges, so deleting the items also frees the wrappers and the
        // tool references these hold. The counts of live objects rely on it.
        for (CTreeCtrl* t : {&base, &reference, &difference}) VdmOwnBridges(*t);
        doc.m_baseTree = &base;
        doc.m_referenceTree = &reference;
        doc.m_differenceTree = &difference;
    }
    // The new wrapper gets a reference of its own through AddRefDispatch, so the caller may drop
    // the model afterwards. The result is FALSE when reading is cancelled.
    static BOOL Read(CTreeCtrl& tree, const Ref& model, const char* path)
    {
        VdmModel* root = new VdmModel(model.AddRefDispatch(), path, FALSE);
        return root->InsertTreeItem(tree, NULL, new VdmBridge(root));
    }
    VdmAutoWrapper* WrapperAt(CTreeCtrl& tree, HTREEITEM item) { return reinterpret_cast<VdmBridge*>(tree.GetItemData(item))->m_base; }

    // Declared first, so the count is taken before the document or a tree exists.
    long before = faketool::LiveObjects();
    // Members are destroyed in reverse order, so the trees go first, while the document that
    // points to them still exists.
    VdmDoc doc;
    CTreeCtrl base, reference, difference;
};

// Builds Logical View (Sub (Deep), Other) and Use Case View. The name and documentation of Sub are
// parameters, so that two samples can differ in just that package.
Ref SampleModel(const char* subName = "Sub", const char* subDoc = "")
{
    Ref logical = faketool::Package("Logical View", "L1");
    logical->rootPackage = TRUE;
    Ref sub = faketool::Package(subName, "S1");
    sub->documentation = subDoc;
    sub->categories = {faketool::Package("Deep", "D1")};
    logical->categories = {sub, faketool::Package("Other", "O1")};
    Ref useCases = faketool::Package("Use Case View", "U1");
    return faketool::Model("/models/a.mdl", logical, useCases);
}

TEST(ModelRoot, ReadsBothRootPackagesAndTheirSubtrees)
{
    Sides s;
    {
        // The test's own reference to the model ends with this block; the checks after it work on
        // what the tree holds.
        Ref model = SampleModel();
        ASSERT_TRUE(Sides::Read(s.base, model, "/models/a.mdl"));
    }
    // Children are read depth first, so Deep comes before Other. The last two items have an empty
    // text, hence the two spaces in their lines.
    EXPECT_EQ(TreeLines(s.base), (std::vector<std::string>{
                                     "0 53 0 /models/a.mdl 16", "1 0 6 Logical View 16", "2 0 6 Sub 16",
                                     "3 0 6 Deep 16", "2 0 6 Other 16", "1 0 6 Use Case View 16",
                                     "1 0 14  16", "1 22 18  16"}));
    // The lookup goes by kind and unique id. The chain of first children leads from the root to
    // Logical View, Sub and Deep.
    EXPECT_EQ(s.doc.FindTreeItem(SideBase, KindCategory, "D1"), s.base.GetChildItem(s.base.GetChildItem(s.base.GetChildItem(s.base.GetRootItem()))));
    // The tree has eight lines but the map six entries: the model's root and one of the two
    // nameless items are not entered.
    EXPECT_EQ(s.doc.m_itemMap.GetCount(), 6);  // the five packages and the root subsystem
}

TEST(ModelRoot, UnitContainerHoldsNothingAndCallsNothing)
{
    // With no tool object behind the wrapper, each method has to return its result without a call
    // to the tool. The two containers compare identical although their paths differ.
    VdmModel container(NULL, "/units/p.cat", TRUE);
    VdmModel other(NULL, "/units/q.cat", TRUE);
    VdmRows rows;
    EXPECT_TRUE(container.GetProperties(rows, TRUE));
    EXPECT_EQ(rows.GetSize(), 0);
    EXPECT_TRUE(container.IsIdentical(&other, TRUE));
    EXPECT_TRUE(container.MergeFrom(&other));
    EXPECT_TRUE(container.OpenSpecification(TRUE));
    CTreeCtrl tree;
    VdmOwnBridges(tree);
    // This one is created with new, unlike the two above, because the tree takes ownership of it
    // through its bridge.
    VdmModel* root = new VdmModel(NULL, "/units/p.cat", TRUE);
    EXPECT_TRUE(root->InsertTreeItem(tree, NULL, new VdmBridge(root)));
    EXPECT_EQ(tree.GetCount(), 1u);
    EXPECT_STREQ(tree.GetItemText(tree.GetRootItem()), "/units/p.cat");
}

TEST(ModelRoot, RowsComparisonAndMergeKeepTheBaseName)
{
    long before = faketool::LiveObjects();
    {
        Ref b = faketool::Model("/m/base.mdl", Ref(), Ref()), r = faketool::Model("/m/ref.mdl", Ref(), Ref());
        b->uniqueId = "base-id";
        r->uniqueId = "ref-id";
        // The reference has no external documents, so the merge must remove this one: the list is
        // replaced, not added to.
        b->documents = {{"old.txt", false}};
        r->stereotype = "system";
        // The entry "xSet" beside "x" is not treated as a property of its own: it gives no row
        // below and is not copied by the merge.
        r->propertySets = {{"cpp", {{"x", "1"}, {"xSet", "2"}}}};
        VdmModel base(b.AddRefDispatch(), "/m/base.mdl", FALSE), reference(r.AddRefDispatch(), "/m/ref.mdl", FALSE);

        EXPECT_EQ(Rows(reference, TRUE), (std::vector<std::string>{"0|Stereotype|system", "3|ExternalDocument|",
                                                                    "4|ExternalDocument|", "5| < Properties > | < cpp > ",
                                                                    "1|x|1", "6|Properties|"}));
        EXPECT_FALSE(base.IsIdentical(&reference, FALSE));
        EXPECT_TRUE(base.MergeFrom(&reference));
        EXPECT_EQ(b->name, "/m/base.mdl");  // the name is the file path: kept
        // Unlike the name, the unique id is taken over from the reference, although neither counts
        // in the comparison.
        EXPECT_EQ(b->uniqueId, "ref-id");
        EXPECT_EQ(b->stereotype, "system");
        EXPECT_TRUE(b->documents.empty());
        using Sets = decltype(b->propertySets);
        EXPECT_EQ(b->propertySets, (Sets{{"cpp", {{"x", "1"}}}}));
        EXPECT_TRUE(base.IsIdentical(&reference, TRUE));

        // Models that differ only in names and unique ids are identical.
        r->name = "other";
        r->uniqueId = "other-id";
        EXPECT_TRUE(base.IsIdentical(&reference, TRUE));
        EXPECT_TRUE(base.OpenSpecification(FALSE));
        EXPECT_TRUE(base.OpenSpecification(TRUE));
        // Both calls above return TRUE, but only the one with TRUE reaches the tool.
        EXPECT_EQ(b->specificationsOpened, 1);
    }
    // The wrappers and the test's references ended with the block, so a higher count here would
    // mean a reference that was not released.
    EXPECT_EQ(faketool::LiveObjects(), before);
}

TEST(Category, RowsInTheirOrder)
{
    Ref p = faketool::Package("Pkg", "P1");
    p->stereotype = "st";
    p->documents = {{"z.doc", false}};
    VdmCategory cat(p.AddRefDispatch());
    // The package has no file name yet, but the two rows around the file name are there all the
    // same.
    EXPECT_EQ(Rows(cat), (std::vector<std::string>{
                             "0|Name|Pkg", "0|Global|False", "0|IsRootPackage|False", "0|IsControlled|False",
                             "0|IsModifiable|True", "3|FileName|", "4|FileName|", "0|UniqueID|P1", "0|Stereotype|st",
                             "3|ExternalDocument|", "0|ExternalDocument|z.doc", "4|ExternalDocument|"}));
    p->controlled = TRUE;
    p->fileName = "/u/pkg.cat";
    // The wrapper was made before the package changed: the rows are read from the tool on each
    // call and not kept.
    std::vector<std::string> rows = Rows(cat);
    ASSERT_GT(rows.size(), 6u);
    EXPECT_EQ(rows[5], "3|FileName|");
    EXPECT_EQ(rows[6], "0|FileName|/u/pkg.cat");
    EXPECT_EQ(rows[7], "4|FileName|");
}

TEST(Category, ComparisonAndMerge)
{
    // Each case starts from two equal packages and changes one thing in the reference. The name
    // case, "Pkg" against "pkg", shows that letter case counts.
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(Obj& reference);
        BOOL identical;
        BOOL identicalAfterMerge;  // the flags the tool cannot set stay different
    } cases[] = {
        {"unique id only", [](Obj& r) { r.uniqueId = "other"; }, TRUE, TRUE},
        {"global", [](Obj& r) { r.global = TRUE; }, FALSE, TRUE},
        {"root package", [](Obj& r) { r.rootPackage = TRUE; }, FALSE, FALSE},
        {"controlled", [](Obj& r) { r.controlled = TRUE; }, FALSE, FALSE},
        {"modifiable", [](Obj& r) { r.modifiable = FALSE; }, FALSE, FALSE},
        {"name", [](Obj& r) { r.name = "pkg"; }, FALSE, TRUE},
        {"stereotype", [](Obj& r) { r.stereotype = "s"; }, FALSE, TRUE},
        {"documentation", [](Obj& r) { r.documentation = "d"; }, FALSE, TRUE},
        {"external documents", [](Obj& r) { r.documents = {{"x", true}}; }, FALSE, TRUE},
        {"tool property", [](Obj& r) { r.propertySets = {{"s", {{"p", "v"}}}}; }, FALSE, TRUE},
    };
    long before = faketool::LiveObjects();
    for (const Case& c : cases) {
        Ref b = faketool::Package("Pkg", "P1"), r = faketool::Package("Pkg", "P1");
        // Both sides start with the same property value, so only the last case, which sets another
        // value, differs in it.
        b->propertySets = {{"s", {{"p", "base"}}}};
        r->propertySets = {{"s", {{"p", "base"}}}};
        c.change(*r.get());
        VdmCategory base(b.AddRefDispatch()), reference(r.AddRefDispatch());
        EXPECT_EQ(base.IsIdentical(&reference, TRUE), c.identical) << c.name;
        // The merge reports success even where a flag could not be copied; only the comparison
        // after it tells.
        EXPECT_TRUE(base.MergeFrom(&reference)) << c.name;
        EXPECT_EQ(base.IsIdentical(&reference, TRUE), c.identicalAfterMerge) << c.name;
        // The id is copied in each case, even when the packages already compared identical.
        EXPECT_EQ(b->uniqueId, r->uniqueId) << c.name;
    }
    EXPECT_EQ(faketool::LiveObjects(), before);
}

TEST(Category, ToolPropertiesAreComparedOnlyWhenAsked)
{
    Ref b = faketool::Package("Pkg", "P1"), r = faketool::Package("Pkg", "P1");
    // The extra set "t" is empty, yet it makes the packages differ: the sets themselves are
    // compared, not just the properties in them.
    b->propertySets = {{"s", {}}, {"t", {}}};
    r->propertySets = {{"s", {}}};
    VdmCategory base(b.AddRefDispatch()), reference(r.AddRefDispatch());
    EXPECT_FALSE(base.IsIdentical(&reference, TRUE));
    EXPECT_TRUE(base.IsIdentical(&reference, FALSE));
}

TEST(Category, AddChildCreatesTheSubPackageUnderTheBase)
{
    long before = faketool::LiveObjects();
    {
        Ref b = faketool::Package("Pkg", "P1"), child = faketool::Package("New", "N1");
        child->documentation = "doc";
        VdmCategory base(b.AddRefDispatch());
        VdmCategory referenceChild(child.AddRefDispatch());
        // Starts as a non-null dummy, so the checks prove that AddChild writes the pointer itself,
        // also when it fails.
        VdmAutoWrapper* created = reinterpret_cast<VdmAutoWrapper*>(0x1);
        EXPECT_TRUE(base.AddChild(&created, &referenceChild));
        ASSERT_NE(created, nullptr);
        ASSERT_EQ(b->categories.size(), 1u);
        EXPECT_EQ(b->categories[0]->name, "New");
        EXPECT_EQ(b->categories[0]->uniqueId, "N1");
        EXPECT_EQ(b->categories[0]->documentation, "doc");
        // The wrapper AddChild hands out belongs to the caller; without this the count of live
        // objects at the end would be off.
        delete created;

        // A tool that makes nothing: nothing is wrapped.
        b->refuseAdd = true;
        created = reinterpret_cast<VdmAutoWrapper*>(0x1);
        // A refusal by the tool gives FALSE and a null pointer, whereas the unsupported kind
        // further down gives TRUE with a null pointer. A caller therefore has to test the pointer
        // and not just the result.
        EXPECT_FALSE(base.AddChild(&created, &referenceChild));
        EXPECT_EQ(created, nullptr);

        // A child of a kind a package does not create.
        VdmModel notAChild(NULL, "x", TRUE);
        EXPECT_TRUE(base.AddChild(&created, &notAChild));
        EXPECT_EQ(created, nullptr);
    }
    EXPECT_EQ(faketool::LiveObjects(), before);
}

TEST(Category, SavesAsAUnit)
{
    Ref p = faketool::Package("Pkg", "P1");
    VdmCategory cat(p.AddRefDispatch());
    EXPECT_TRUE(cat.SaveUnit());
    EXPECT_TRUE(cat.SaveUnitAs("/u/new.cat"));
    // The two ways of saving are recorded apart: SaveUnitAs sets savedAs and does not add to this
    // count.
    EXPECT_EQ(p->saves, 1);
    EXPECT_EQ(p->savedAs, "/u/new.cat");
    EXPECT_TRUE(cat.OpenSpecification(FALSE));
    EXPECT_EQ(p->specificationsOpened, 0);
}

TEST(ModelRoot, CancelInTheFirstPackageKeepsItsItemsAndDropsTheRest)
{
    Sides s;
    {
        Ref model = SampleModel();
        // Cancel once the second package is registered.
        struct Pump {
            // Static because the message pump hook takes a plain function, which cannot carry the
            // test's state; the document is therefore fetched through GetCurrent.
            static void Run()
            {
                VdmDoc* doc = VdmDoc::GetCurrent();
                // Logical View is entry 1 and Sub entry 2, so the cancel falls after Sub and
                // before its child Deep is read.
                if (doc && doc->m_itemMap.GetCount() >= 2) doc->m_cancelled = TRUE;
            }
        };
        VdmMessagePump previous = VdmSetMessagePump(Pump::Run);
        EXPECT_FALSE(Sides::Read(s.base, model, "/models/a.mdl"));
        // The pump is a process-wide setting, so it is put back before later tests read a model.
        VdmSetMessagePump(previous);
    }
    EXPECT_EQ(TreeLines(s.base), (std::vector<std::string>{"0 53 0 /models/a.mdl 16", "1 0 6 Logical View 16",
                                                            "2 0 6 Sub 16"}));
    // The items that were kept still hold tool references, so they must go before the count is
    // compared.
    s.base.DeleteAllItems();
    EXPECT_EQ(faketool::LiveObjects(), s.before);  // the unread root package's wrapper was deleted
}

TEST(Comparison, TwoModelsThroughTheComparer)
{
    Sides s;
    {
        // The two models are built alike except for the documentation of Sub.
        Ref b = SampleModel("Sub", "old"), r = SampleModel("Sub", "new");
        ASSERT_TRUE(Sides::Read(s.base, b, "/m/base.mdl"));
        ASSERT_TRUE(Sides::Read(s.reference, r, "/m/ref.mdl"));
    }
    VdmTreeComparer comparer(s.base, s.reference, s.difference);
    ASSERT_TRUE(comparer.Compare(FALSE));
    // With FALSE the identical items Deep, Other and Use Case View are left out. Logical View does
    // not differ itself but stays as the parent of Sub.
    EXPECT_EQ(TreeLines(s.difference), (std::vector<std::string>{"0 54 0 Difference found 9", "1 0 6 Logical View 9",
                                                                  "2 0 6 Sub 8"}));
    EXPECT_TRUE(comparer.TopLevelMergeable());
    HTREEITEM sub = s.difference.GetChildItem(s.difference.GetChildItem(s.difference.GetRootItem()));
    VdmListRows rows;
    // Sub is marked as different, yet no row shows why; the change is visible only through the
    // documentation text fetched below.
    ASSERT_TRUE(reinterpret_cast<VdmBridge*>(s.difference.GetItemData(sub))->DiffListRows(rows, FALSE, FALSE));
    EXPECT_TRUE(rows.empty());  // documentation is not a row
    CString text;
    reinterpret_cast<VdmBridge*>(s.difference.GetItemData(sub))->GetDocumentationText(text, FALSE);
    EXPECT_STREQ(text, "new");
}

// The reporters are plain functions, so their lambda cannot capture a local counter.
int g_fatal = 0;
TEST(Failure, ToolFailureGoesToTheDispatchReporter)
{
    VdmFatalReporters previous = VdmSetFatalReporters({[](COleDispatchException* e) {
                                                           ++g_fatal;
                                                           EXPECT_STREQ(e->m_strDescription, "fake failure");
                                                       },
                                                       nullptr, nullptr});
    Ref p = faketool::Package("Pkg", "P1");
    VdmCategory cat(p.AddRefDispatch());
    // The failure is set relative to the calls made so far, so GetProperties gets through some of
    // its tool calls before one fails.
    faketool::FailAtCall() = faketool::CallCount() + 3;
    VdmRows rows;
    EXPECT_FALSE(cat.GetProperties(rows, FALSE));
    // Switched off again, so that later calls, in this test and the next ones, do not fail.
    faketool::FailAtCall() = 0;
    EXPECT_EQ(g_fatal, 1);
    VdmSetFatalReporters(previous);
    // The lent interface came back to the wrapper.
    EXPECT_EQ(cat.m_dispatch, static_cast<LPDISPATCH>(p.get()));
}

// Counterpart of g_fatal for the third reporter, which gets failures that are not dispatch
// exceptions.
int g_otherFailures = 0;
// A reference of another class than the base's is a fault: it ends as any other failure, and
// nothing is copied.
TEST(Failure, AReferenceOfAnotherClassGoesToTheOtherReporter)
{
    VdmFatalReporters previous = VdmSetFatalReporters({nullptr, nullptr, [] { ++g_otherFailures; }});
    Ref p = faketool::Package("Pkg", "P1");
    VdmCategory cat(p.AddRefDispatch());
    VdmModel notAPackage(NULL, "x", TRUE);
    // Taken after both wrappers exist, so that only calls made by MergeFrom itself could change
    // the count.
    const long calls = faketool::CallCount();
    cat.MergeFrom(&notAPackage);
    EXPECT_EQ(g_otherFailures, 1);
    // The wrong class is noticed before the tool is called at all, so the base package cannot end
    // up half merged.
    EXPECT_EQ(faketool::CallCount(), calls);
    EXPECT_EQ(cat.m_dispatch, static_cast<LPDISPATCH>(p.get()));
    VdmSetFatalReporters(previous);
}

}  // namespace
