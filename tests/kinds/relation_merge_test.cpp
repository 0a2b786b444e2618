// Merging relations, associations with their roles and keys, and use cases through the
// substitute tool: what is created first, where an association may be created, the link class,
// the keys, and what the saved base holds.
#include "tests/kinds/creates_nothing.h"
#include "tests/kinds/relation_fixture.h"

namespace {

using classtest::Model;
using classtest::RelationModels;

// ---- Creating what only the reference has ----------------------------------------------------

const char* kBase = R"(
    (object Class_Category "P" uid "P1"
      (object Class "A" uid "CA")
      (object UseCase "U" uid "UC1"))
)";

// The base has only A and U. The relations h, i and u on A need B, which stands after A, and "is"
// on U needs V, which comes last, so creating items in plain document order would meet missing
// suppliers. "n" names a supplier that no model holds. The association ab joins two classes and ua
// two use cases.
const char* kReference = R"(
    (object Class_Category "P" uid "P1"
      (object Class "A" uid "CA"
        (object HasRelationship "h" uid "H1" supplierName "B" clientCardinality "1" supplierCardinality "n" static TRUE
          exportControl 2 containment 1 documentation "has")
        (object InheritRelation "i" uid "I1" supplierName "B" virtual TRUE friendshipRequired TRUE exportControl 1)
        (object UsesRelation "u" uid "U1" supplierName "B" involvesFriendship TRUE exportControl 3)
        (object HasRelationship "n" uid "H2" supplierName "Nowhere"))
      (object Class "B" uid "CB")
      (object Association "ab" uid "AS1" derived TRUE stereotype "s"
        (object Role "ra" uid "R1" supplierName "A" owner "CA" navigable TRUE (object Key "k" uid "K1" type "int"))
        (object Role "rb" uid "R2" supplierName "B" owner "CB" cardinality "0..1"))
      (object Association "ua" uid "AS2"
        (object Role "ru" uid "R3" supplierName "U" owner "UC1") (object Role "rv" uid "R4" supplierName "V" owner "UC2"))
      (object UseCase "U" uid "UC1" rank "1" (object InheritRelation "is" uid "I2" supplierName "V"))
      (object UseCase "V" uid "UC2"))
)";

TEST_F(RelationModels, SuppliersAndEndsAreCreatedFirstThenTheRelationsAndAssociations)
{
    Load(Model(kBase), Model(kReference));
    // The use case is filled before its association exists; the refresh after the merge finds
    // that it agrees.
    EXPECT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    // Depth counts from P, so A is at 1 and its relations at 2. The relation n is created too,
    // although its supplier exists nowhere: a supplier that cannot be found does not stop a has
    // relationship.
    EXPECT_EQ(Items(base, "Logical View > P"),
              (std::vector<std::string>{
                  "1 1 11 A", "2 14 3 h : B", "2 14 3 n : Nowhere", "2 32 4 i : B", "2 31 5 u : B",
                  "1 1 11 B",  // the has relationship's supplier, created before it
                  "1 26 12 U", "2 32 4 is : V",
                  "1 26 12 V",  // the inherit relation's supplier and the second association's end
                  // each association made on its first role's owner, a class and a use case
                  "1 29 13 ab", "2 33 23 ra : A", "2 33 23 rb : B", "1 29 13 ua", "2 33 23 ru : U", "2 33 23 rv : V"}));
    // The same wrapper class serves the inherit relations of classes and of use cases, so the
    // supplier's kind has to be checked separately: here it must be a use case.
    EXPECT_EQ(static_cast<VdmInheritRelation&>(Element(base, "Logical View > P > U > is : V")).m_supplierKind, KindUseCase);
    EXPECT_EQ(std::string(difference.GetItemText(difference.GetRootItem())), "No Difference");
    EXPECT_TRUE(doc.TakeMergeNotes().empty());
    // The saved base holds everything: a fresh comparison finds no difference.
    EXPECT_EQ(SaveAndCompareAgain(), std::vector<std::string>{});
}

// Counts the tool calls of one member.
DISPID g_watched = 0;
// Global because the observer is a plain function with no context argument. Each test sets it back
// to 0 before it installs the observer.
int g_watchedCalls = 0;
// Only the member id is compared, not the object or interface called. Ids repeat between
// interfaces: 430 adds a has relationship on a class and an association on a use case, so a
// watched id must not occur on another interface during the same merge.
void CountWatched(DISPID member, WORD, const DISPPARAMS*)
{
    if (member == g_watched) ++g_watchedCalls;
}

// An association is made on its first role's owner, so creating it here would put it in the
// package where the base holds that owner, Q, and not in P where the reference has it.
TEST_F(RelationModels, AnAssociationWhoseOwnerLiesInAnotherPackageIsNotCreated)
{
    // The owner moved to another package: the base holds it in Q, the reference in P.
    const char* inQ = R"(
        (object Class_Category "P" uid "P1" (object Class "B" uid "CB"))
        (object Class_Category "Q" uid "P2" (object Class "A" uid "CA")))";
    // Both associations have A as their first role's owner, so both meet the same obstacle in one
    // merge, which lets the test check that the note is given once.
    const char* inP = R"(
        (object Class_Category "P" uid "P1"
          (object Class "A" uid "CA") (object Class "B" uid "CB")
          (object Association "ab" uid "AS1" (object Role "ra" uid "R1" supplierName "A" owner "CA")
            (object Role "rb" uid "R2" supplierName "B" owner "CB"))
          (object Association "ba" uid "AS2" (object Role "rc" uid "R3" supplierName "A" owner "CA")
            (object Role "rd" uid "R4" supplierName "B" owner "CB")))
        (object Class_Category "Q" uid "P2"))";
    Load(Model(inQ), Model(inP));
    g_watched = 429;  // IVemoClass::AddAssociation
    g_watchedCalls = 0;
    VemoToolSetCallObserver(CountWatched);
    EXPECT_TRUE(Merge(difference, "Logical View > P", TRUE, FALSE, TRUE));
    // Removed before the checks, so the count covers the merge alone and later reads of the model
    // are not observed.
    VemoToolSetCallObserver(nullptr);
    // No call at all means that the merge decides before it asks the tool. A check made afterwards
    // would leave an association to be removed again.
    EXPECT_EQ(g_watchedCalls, 0);
    EXPECT_EQ(State("Logical View > P > ab"), ReferenceOnly);
    EXPECT_EQ(State("Logical View > P > ba"), ReferenceOnly);
    // A is neither moved to P nor given a second copy; it stays where the base had it.
    EXPECT_EQ(Items(base, "Logical View > Q"), std::vector<std::string>{"1 1 11 A"});
    // Told once for both.
    EXPECT_EQ(doc.TakeMergeNotes(), std::vector<UINT>{IDS_MSG_ASSOCIATION_OWNER_ELSEWHERE});
    // This looks at the base's file and not at the tree, so an association made in the tool
    // without a tree item would be noticed too.
    EXPECT_EQ(BaseFile().find("Association"), std::string::npos);
}

TEST_F(RelationModels, AnAssociationWhoseOwnerTheBaseLacksMakesNoToolCall)
{
    Load(Model(R"((object Class_Category "P" uid "P1" (object Class "B" uid "CB")))"),
         Model(R"((object Class_Category "P" uid "P1"
            (object Class "A" uid "CA") (object Class "B" uid "CB")
            (object Association "ab" uid "AS1" (object Role "ra" uid "R1" supplierName "A" owner "CA")
              (object Role "rb" uid "R2" supplierName "B" owner "CB"))))"));
    // The package refuses to create the owner, which the association's merge asks for first.
    CreatesNothing* standIn = RefuseToCreate(Element(base, "Logical View > P"), 421);
    g_watched = 429;
    g_watchedCalls = 0;
    VemoToolSetCallObserver(CountWatched);
    EXPECT_TRUE(Merge(difference, "Logical View > P > ab", TRUE, FALSE, TRUE));
    VemoToolSetCallObserver(nullptr);
    // One refusal proves that the merge did try to create the owner. Without this check, the zero
    // below could also mean that nothing was attempted.
    EXPECT_EQ(standIn->m_refusals, 1);
    EXPECT_EQ(g_watchedCalls, 0);
    EXPECT_EQ(State("Logical View > P > ab"), ReferenceOnly);
    EXPECT_EQ(State("Logical View > P > A"), ReferenceOnly);
    // The note is another one than for an owner in a different package: here the base has no owner
    // anywhere.
    EXPECT_EQ(doc.TakeMergeNotes(), std::vector<UINT>{IDS_MSG_ASSOCIATION_OWNER_MISSING});
}

// ---- A tool that creates nothing -------------------------------------------------------------

struct RefusedCase {
    const char* name;
    const char* refuser;  // the base element whose add member answers no object
    // The id is read on the refuser's own interface, so it has a meaning only together with that
    // element.
    DISPID add;
    const char* child;    // the reference-only item that stays so
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
// The name becomes part of the test's name, so each case needs a unique one made of letters,
// digits or underscores.
std::string NameOf(const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; }

class RefusedRelation : public RelationModels, public ::testing::WithParamInterface<RefusedCase> {};

// When the add member answers no object, the merge must neither wrap the null result nor insert an
// item for it, and must still return normally.
TEST_P(RefusedRelation, NothingIsWrappedWhenTheToolMakesNothing)
{
    const RefusedCase& c = GetParam();
    std::string withSuppliers = kBase;
    // The last parenthesis in kBase closes package P, so B and V land inside it. With the
    // suppliers already there, the refused child is all that the merge has to create; otherwise B
    // or V would be added first and the comparison with the earlier items would fail.
    withSuppliers.insert(withSuppliers.rfind(')'), R"((object Class "B" uid "CB") (object UseCase "V" uid "UC2"))");
    Load(Model(withSuppliers), Model(kReference));
    const std::vector<std::string> before = Items(base, "Logical View > P");
    CreatesNothing* standIn = RefuseToCreate(Element(base, c.refuser), c.add);
    EXPECT_TRUE(Merge(difference, c.child, TRUE, FALSE, TRUE));
    // Exactly one: the tool was asked, and the merge did not try again after the refusal.
    EXPECT_EQ(standIn->m_refusals, 1);
    EXPECT_EQ(State(c.child), ReferenceOnly);
    EXPECT_EQ(Items(base, "Logical View > P"), before);
    // A base wrapper on this bridge would make the reference-only item look like a pair, with no
    // tool object behind it.
    EXPECT_EQ(BridgeOf(difference, Find(difference, c.child))->m_base, nullptr);
}

// For an association the refuser is not the parent in the tree: ab and ua are shown under P, but
// they are created on the owners of their first roles, class A and use case U. That is why the add
// ids differ, 429 on the class and 430 on the use case.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedRelation,
    ::testing::Values(RefusedCase{"HasRelationship", "Logical View > P > A", 430, "Logical View > P > A > h : B"},
                      RefusedCase{"InheritRelation", "Logical View > P > A", 437, "Logical View > P > A > i : B"},
                      RefusedCase{"UsesRelation", "Logical View > P > A", 431, "Logical View > P > A > u : B"},
                      RefusedCase{"UseCaseInheritRelation", "Logical View > P > U", 421, "Logical View > P > U > is : V"},
                      RefusedCase{"AssociationOnAClass", "Logical View > P > A", 429, "Logical View > P > ab"},
                      RefusedCase{"AssociationOnAUseCase", "Logical View > P > U", 430, "Logical View > P > ua"}),
    NameOf);

// ---- Prerequisites ------------------------------------------------------------------------------

struct PrerequisiteCase {
    const char* name;
    const char* element;             // a reference item
    std::vector<std::string> items;  // the missing items' texts in order; "-" for an entry with no item
};
void PrintTo(const PrerequisiteCase& c, std::ostream* out) { *out << c.name; }
std::string NameOfPrerequisite(const ::testing::TestParamInfo<PrerequisiteCase>& info) { return info.param.name; }

class Prerequisites : public RelationModels, public ::testing::WithParamInterface<PrerequisiteCase> {};

// CollectPrerequisites looks up what an element needs in the base and lists what is missing there.
// The base again has only A and U, so B, L and V are the possible entries.
TEST_P(Prerequisites, EveryOneIsListed)
{
    const PrerequisiteCase& c = GetParam();
    // "all" needs three elements that the base lacks: its link class L and the ends B and V. The
    // ends of "none", A and U, are both in the base. The relation u has its own class A as
    // supplier, so nothing is missing for it.
    const char* ends = R"(
        (object Class_Category "P" uid "P1"
          (object Class "A" uid "CA"
            (object HasRelationship "h" uid "H1" supplierName "B")
            (object HasRelationship "n" uid "H2" supplierName "Nowhere")
            (object UsesRelation "u" uid "U1" supplierName "A")
            (object InheritRelation "i" uid "I1" supplierName "B"))
          (object Class "B" uid "CB") (object Class "L" uid "CL")
          (object Association "all" uid "AS1" linkClass "CL"
            (object Role "rb" uid "R1" supplierName "B" owner "CB") (object Role "rv" uid "R2" supplierName "V" owner "UC2"))
          (object Association "none" uid "AS2"
            (object Role "ra" uid "R3" supplierName "A" owner "CA") (object Role "ru" uid "R4" supplierName "U" owner "UC1"))
          (object UseCase "U" uid "UC1" (object InheritRelation "is" uid "I2" supplierName "V"))
          (object UseCase "V" uid "UC2")))";
    Load(Model(kBase), Model(ends));
    VdmTreeItemList missing;
    // The result is TRUE only when the list stays empty, so the caller can tell from it whether
    // the element may be created right away.
    const BOOL all = Element(reference, c.element).CollectPrerequisites(missing);
    EXPECT_EQ(all, c.items.empty());
    std::vector<std::string> texts;
    for (POSITION at = missing.GetHeadPosition(); at;) {
        VdmTreeItem* entry = missing.GetNext(at);
        // An entry without an item stands for a supplier that the reference lacks as well, as with
        // "Nowhere". It still counts as missing, but there is no item to show or create.
        texts.push_back(entry->m_item ? std::string(reference.GetItemText(entry->m_item)) : "-");
    }
    // The list holds plain pointers and does not delete them itself. This has to come after the
    // loop, which reads the entries.
    VdmDeleteTreeItems(missing);
    // The order counts: the link class comes before the ends, and the ends follow the order of the
    // roles.
    EXPECT_EQ(texts, c.items);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Prerequisites,
    ::testing::Values(
        // The link class and both ends are looked at, also after the first is missing.
        PrerequisiteCase{"AssociationLinkClassAndBothEnds", "Logical View > P > all", {"L", "B", "V"}},
        PrerequisiteCase{"AssociationWithItsEndsInTheBase", "Logical View > P > none", {}},
        PrerequisiteCase{"HasSupplierOnlyInTheReference", "Logical View > P > A > h : B", {"B"}},
        PrerequisiteCase{"HasSupplierNowhere", "Logical View > P > A > n : Nowhere", {"-"}},
        PrerequisiteCase{"UsesSupplierInTheBase", "Logical View > P > A > u : A", {}},
        PrerequisiteCase{"InheritSupplierClass", "Logical View > P > A > i : B", {"B"}},
        PrerequisiteCase{"InheritSupplierUseCase", "Logical View > P > U > is : V", {"V"}}),
    NameOfPrerequisite);

// ---- Link classes ---------------------------------------------------------------------------

struct LinkCase {
    const char* name;
    const char* baseLink;       // the base association's link class ("" for none)
    const char* referenceLink;  // the reference's
    // Different is an expected result and not a failure: the merge still returns TRUE when the
    // link class could not be made to agree.
    int state;                  // of the merged pair
    const char* linkRow;        // the base association's link-class member row afterwards, or ""
};
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
std::string NameOfLink(const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; }

class LinkClasses : public RelationModels, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkClasses, TheMergeAgreesOrSaysSo)
{
    const LinkCase& c = GetParam();
    // An empty link leaves the whole linkClass field out instead of writing an empty value. Both
    // roles end on A, so the link class and Derived are what can differ in the association itself.
    auto model = [](const char* link, const char* derived, bool withM) {
        std::string linkField = *link ? std::string("linkClass \"") + link + "\"" : "";
        return Model(std::string(R"((object Class_Category "P" uid "P1"
            (object Class "A" uid "CA") (object Class "L" uid "CL"))") +
                     (withM ? R"((object Class "M" uid "CM"))" : "") + R"((object Association "ab" uid "AS1" )" +
                     linkField + " derived " + derived + R"(
              (object Role "ra" uid "R1" supplierName "A" owner "CA") (object Role "rb" uid "R2" supplierName "A" owner "CA"))))");
    };
    // M exists only in the reference; the pair differs at least in Derived.
    Load(model(c.baseLink, "FALSE", false), model(c.referenceLink, "TRUE", true));
    // Tests that update an existing pair pass FALSE, TRUE, FALSE here, while those that create a
    // reference-only item pass TRUE, FALSE, TRUE. M is therefore not created along with the pair.
    EXPECT_TRUE(Merge(difference, "Logical View > P > ab", FALSE, TRUE, FALSE));
    EXPECT_EQ(State("Logical View > P > ab"), c.state);
    const std::vector<std::string> rows = Rows(base, "Logical View > P > ab");
    // Takes the link-class rows that follow the first row. With a link class they are three, rows
    // 1 to 3: the opening row, "0|LinkClass|L" and the closing row. Without one they are two, rows
    // 1 and 2. The association must have at least that many rows, or the range runs past the end.
    const std::vector<std::string> link(rows.begin() + 1, rows.begin() + (*c.linkRow ? 4 : 3));
    std::vector<std::string> expected{"3|LinkClass|"};
    if (*c.linkRow) expected.push_back(c.linkRow);
    expected.push_back("4|LinkClass|");
    EXPECT_EQ(link, expected);
}

// The base's link class changes only when the reference's class is also in the base. With CL
// against none, or CL against CM, L stays in place. With none against CM the base still has none,
// as no link to a class it lacks can be set.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkClasses,
    ::testing::Values(LinkCase{"BothTheSame", "CL", "CL", Identical, "0|LinkClass|L"},
                      LinkCase{"SetFromTheReference", "", "CL", Identical, "0|LinkClass|L"},
                      // the base keeps its own, so the pair still differs
                      LinkCase{"ReferenceHasNone", "CL", "", Different, "0|LinkClass|L"},
                      LinkCase{"ReferenceClassNotInTheBase", "CL", "CM", Different, "0|LinkClass|L"},
                      LinkCase{"ReferenceClassNotInTheBaseNorAny", "", "CM", Different, ""}),
    NameOfLink);

// ---- Keys -------------------------------------------------------------------------------------

// Each key of a role as "name|type|init|static|export|containment|derived|uid", in order.
std::vector<std::string> Keys(VdmAutoWrapper& role)
{
    std::vector<std::string> out;
    // The keys are read from the tool's own role, so the comparison does not depend on which key
    // fields the wrapper shows as rows.
    VdmLent<IVemoRole> driver(role);
    IVemoItemCollection keys(driver->GetKeys());
    for (int i = 1; i <= keys.GetCount(); ++i) {
        IVemoAttribute key(keys.GetItem(i));
        // These two come back as objects, so their names are compared and not the interface
        // pointers, which would differ between the two models.
        IVemoEnumValue exportControl(key.GetExportControl()), containment(key.GetContainment());
        out.push_back(std::string(key.GetName()) + "|" + std::string(key.GetType()) + "|" +
                      std::string(key.GetInitValue()) + "|" + (key.GetStatic() ? "static" : "-") + "|" +
                      std::string(exportControl.GetName()) + "|" + std::string(containment.GetName()) + "|" +
                      (key.GetDerived() ? "derived" : "-") + "|" + std::string(key.GetUniqueID()));
    }
    return out;
}

class RoleKeys : public RelationModels, public ::testing::WithParamInterface<int> {};

// The base's keys are not paired with the reference's. All of them go and the reference's are
// added in order, so the outcome does not depend on what the base had.
TEST_P(RoleKeys, AreClearedAndMadeAgainFromTheReference)
{
    // Between them the keys set each field that Keys() reads. The first initial value contains
    // quotation marks of its own, which must survive the copy and the save.
    const char* allKeys[] = {
        R"((object Key "code" uid "K7" type "string" initValue "\"x\"" static TRUE exportControl 2 containment 1))",
        R"((object Key "id" uid "K8" type "int" derived TRUE exportControl 1 containment 2))",
        R"((object Key "at" uid "K9" type "Date" initValue "today"))"};
    std::string referenceKeys;
    // Takes the first GetParam() keys: none for 0, "code" for 1, all three for 3.
    for (int i = 0; i < GetParam(); ++i) referenceKeys += allKeys[i];
    auto model = [](const std::string& keys) {
        return Model(R"((object Class_Category "P" uid "P1" (object Class "A" uid "CA")
            (object Association "ab" uid "AS1"
              (object Role "ra" uid "R1" supplierName "A" owner "CA" )" +
                     keys + R"()
              (object Role "rb" uid "R2" supplierName "A" owner "CA"))))");
    };
    // The base has two keys in every run, so the reference has fewer in two runs and more in the
    // third. With 0, the old keys must go although nothing replaces them.
    Load(model(R"((object Key "old" uid "K1" type "long") (object Key "older" uid "K2" type "short"))"),
         model(referenceKeys));
    const char* role = "Logical View > P > ab > ra : A";
    EXPECT_EQ(State(role), Different);
    EXPECT_TRUE(Merge(difference, role, FALSE, TRUE, FALSE));
    EXPECT_EQ(State(role), Identical);
    const std::vector<std::string> merged = Keys(Element(base, role));
    EXPECT_EQ(merged.size(), static_cast<size_t>(GetParam()));
    // The unique ids are part of the strings, so this also shows that the new keys take K7, K8 and
    // K9 from the reference and do not keep ids given by the tool.
    EXPECT_EQ(merged, Keys(Element(reference, role)));  // names, types, values and ids, in order
    EXPECT_EQ(SaveAndCompareAgain(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Counts, RoleKeys, ::testing::Values(0, 1, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Keys"; });

// ---- Use cases ---------------------------------------------------------------------------------

TEST_F(RelationModels, UseCaseSetsAreComparedNotCopied)
{
    const char* plain = R"((object Class_Category "P" uid "P1" (object Class "A" uid "CA") (object UseCase "U" uid "UC1")))";
    // U differs from the base in two ways: its rank, which a merge can copy, and its part in the
    // association, which exists only once the association itself is created.
    const char* withRole = R"((object Class_Category "P" uid "P1" (object Class "A" uid "CA")
        (object Association "ua" uid "AS1" (object Role "ru" uid "R1" supplierName "U" owner "UC1")
          (object Role "ra" uid "R2" supplierName "A" owner "CA"))
        (object UseCase "U" uid "UC1" rank "3")))";
    Load(Model(plain), Model(withRole));
    // The rank is copied, the role and the association are not: compared again, the pair differs.
    EXPECT_TRUE(Merge(difference, "Logical View > P > U", FALSE, TRUE, FALSE));
    // The state comes from comparing the pair again and not from the merge having run. Marking the
    // pair identical at once would hide the missing association.
    EXPECT_EQ(State("Logical View > P > U"), Different);
    EXPECT_EQ(Rows(base, "Logical View > P > U")[1], "0|Rank|3");
    // Once the association is there, the use case agrees.
    EXPECT_TRUE(Merge(difference, "Logical View > P > ua", TRUE, FALSE, TRUE));
    // Refresh compares again, so the use case is judged with the association now in the base.
    // Nothing more is copied to it.
    EXPECT_TRUE(VdmTreeComparer(doc).Refresh());
    EXPECT_EQ(State("Logical View > P > U"), Identical);
    EXPECT_EQ(SaveAndCompareAgain(), std::vector<std::string>{});
}

}  // namespace

// ---- Nothing twice ---------------------------------------------------------------------------

namespace {

// The ids H1 and U1 are still in use on A in the base. Creating the relations on B as well would
// give two elements one id, so they are left out and reported.
TEST_F(RelationModels, ARelationThatMovedStaysReferenceOnly)
{
    const char* onA = R"((object Class_Category "P" uid "P1"
        (object Class "A" uid "CA" (object HasRelationship "h" uid "H1" supplierName "B")
          (object UsesRelation "u" uid "U1" supplierName "B"))
        (object Class "B" uid "CB")))";
    const char* onB = R"((object Class_Category "P" uid "P1"
        (object Class "A" uid "CA")
        (object Class "B" uid "CB" (object HasRelationship "h" uid "H1" supplierName "B")
          (object UsesRelation "u" uid "U1" supplierName "B"))))";
    Load(Model(onA), Model(onB));
    VdmTreeComparer comparer(doc);
    // With FALSE for the changed items, only reference-only items are taken up. The old relations
    // on A are not removed, so their ids stay occupied.
    ASSERT_TRUE(comparer.AutomaticMerge(TRUE, FALSE));
    EXPECT_EQ(State("Logical View > P > B > h : B"), ReferenceOnly);
    EXPECT_EQ(State("Logical View > P > B > u : B"), ReferenceOnly);
    EXPECT_EQ(Items(base, "Logical View > P > B"), std::vector<std::string>{});
    // CString::Find answers -1 when the text does not occur, so this requires the report to name
    // the relation with its kind and place.
    EXPECT_NE(comparer.LeftReport().Find("Has \"h : B\" in Logical View > P > B: not created"), -1);
    // The move is still an open difference after saving: the relations are base-only under A and
    // reference-only under B.
    EXPECT_TRUE(SaveAndCompareAgain().size() > 0);
    EXPECT_EQ(BaseFile().find("\"H1\""), BaseFile().rfind("\"H1\""));  // one relation with that id
}

// The association's own id AS1 is free, but its role "a" has R1, which the base uses for a role of
// "old". The ids of the roles therefore have to be checked together with that of the association.
TEST_F(RelationModels, AnAssociationWhoseRoleIdTheBaseHoldsIsNotCreated)
{
    const char* held = R"((object Class_Category "P" uid "P1" (object Class "A" uid "CA")
        (object Association "old" uid "AS5" (object Role "a" uid "R1" supplierName "A" owner "CA")
          (object Role "b" uid "R7" supplierName "A" owner "CA"))))";
    // In the reference the role of "old" has R8, so R1 is used once in each model and the clash
    // appears only when they are merged. Changed items are not merged here, so the base's role
    // keeps R1.
    const char* taken = R"((object Class_Category "P" uid "P1" (object Class "A" uid "CA")
        (object Association "old" uid "AS5" (object Role "a" uid "R8" supplierName "A" owner "CA")
          (object Role "b" uid "R7" supplierName "A" owner "CA"))
        (object Association "ab" uid "AS1" (object Role "a" uid "R1" supplierName "A" owner "CA")
          (object Role "b" uid "R2" supplierName "A" owner "CA"))))";
    Load(Model(held), Model(taken));
    g_watched = 429;
    g_watchedCalls = 0;
    VemoToolSetCallObserver(CountWatched);
    VdmTreeComparer comparer(doc);
    ASSERT_TRUE(comparer.AutomaticMerge(TRUE, FALSE));
    VemoToolSetCallObserver(nullptr);
    // The association is turned down before its owner is asked to add it, so no association with
    // only some of its roles is left behind.
    EXPECT_EQ(g_watchedCalls, 0);
    EXPECT_EQ(State("Logical View > P > ab"), ReferenceOnly);
    // The report names the association that was left out, not the role whose id is taken.
    EXPECT_NE(comparer.LeftReport().Find("Association \"ab\" in Logical View > P: not created"), -1);
}

}  // namespace
