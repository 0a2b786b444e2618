// The row functions every element kind shares, on stand-in tool objects.
#include <gtest/gtest.h>

#include "core/vdmelement.h"
#include "core/vdmrowfuncs.h"
#include "core/vdmtoolproperties.h"
#include "tests/core/fake_tool.h"
#include "vemo/vemo_model.h"

namespace {

using faketool::Obj;
using faketool::Ref;

std::vector<std::string> Texts(const VdmRows& rows)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        out.push_back(std::to_string(rows[i].m_kind) + "|" + std::string(rows[i].m_name) + "|" + std::string(rows[i].m_value));
    return out;
}

// Must be declared before the objects of a test: locals are destroyed in reverse order, so the
// count is taken again after the references and drivers have gone.
struct LeakCheck {
    long before = faketool::LiveObjects();
    ~LeakCheck() { EXPECT_EQ(faketool::LiveObjects(), before); }
};

// The documents come out sorted by text whatever their order or type, between an opening row of
// kind 3 and a closing row of kind 4.
TEST(ExternalDocuments, RowsAreASortedSet)
{
    LeakCheck leaks;
    Ref p = faketool::Package("p", "id");
    p->documents = {{"b.txt", false}, {"http://a", true}, {"a.txt", false}};
    IVemoCategory driver(p.AddRefDispatch());
    VdmRows rows;
    // A row already present must stay in front, since the function appends.
    rows.Add(VdmHolder("Name", "p", PlainProperty));
    EXPECT_TRUE(AppendExternalDocumentRows(driver.GetExternalDocuments(), rows));
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"0|Name|p", "3|ExternalDocument|", "0|ExternalDocument|a.txt",
                                                    "0|ExternalDocument|b.txt", "0|ExternalDocument|http://a",
                                                    "4|ExternalDocument|"}));
}

// The number of documents and their texts decide, with upper and lower case distinct. A repeated
// text counts: one "a" does not equal two.
TEST(ExternalDocuments, EqualityIgnoresOrderAndLinkOrPath)
{
    using Docs = std::vector<std::pair<std::string, bool>>;
    struct Case {
        const char* name;
        Docs base, reference;
        BOOL equal;
    } cases[] = {
        {"same texts, another order", {{"a", false}, {"b", false}}, {{"b", false}, {"a", false}}, TRUE},
        {"a link equals a path of the same text", {{"x", true}}, {{"x", false}}, TRUE},
        {"another count", {{"a", false}}, {{"a", false}, {"a", false}}, FALSE},
        {"another text", {{"a", false}}, {{"A", false}}, FALSE},
        {"both empty", {}, {}, TRUE},
    };
    LeakCheck leaks;
    for (const Case& c : cases) {
        Ref b = faketool::Package("b", "1"), r = faketool::Package("r", "2");
        b->documents = c.base;
        r->documents = c.reference;
        IVemoCategory bd(b.AddRefDispatch()), rd(r.AddRefDispatch());
        EXPECT_EQ(AreExternalDocumentsEqual(bd.GetExternalDocuments(), rd.GetExternalDocuments()), c.equal) << c.name;
    }
}

// Three old documents catch a removal that skips entries because the list shrinks under it. The
// empty lists cover having nothing to add and nothing to remove.
TEST(ExternalDocuments, ReplacementLeavesExactlyTheReferenceDocuments)
{
    LeakCheck leaks;
    struct Case {
        std::vector<std::pair<std::string, bool>> base, reference;
    } cases[] = {
        {{{"old1", false}, {"old2", true}, {"old3", false}}, {{"new", true}, {"path", false}}},
        {{{"old", false}}, {}},
        {{}, {{"x", false}}},
    };
    for (const Case& c : cases) {
        Ref b = faketool::Package("b", "1"), r = faketool::Package("r", "2");
        b->documents = c.base;
        r->documents = c.reference;
        IVemoCategory bd(b.AddRefDispatch()), rd(r.AddRefDispatch());
        ReplaceExternalDocuments(bd, rd);
        // Stricter than the equality function: the order and the link flag must match too.
        EXPECT_EQ(b->documents, c.reference);
    }
}

// Neither name nor order matters: "y" and "renamed" share id2, so the collections are equal until
// one item is taken away.
TEST(ItemCollections, EqualByUniqueIds)
{
    LeakCheck leaks;
    Ref b = faketool::Package("b", "1"), r = faketool::Package("r", "2");
    b->categories = {faketool::Package("x", "id1"), faketool::Package("y", "id2")};
    r->categories = {faketool::Package("renamed", "id2"), faketool::Package("x", "id1")};
    IVemoCategory bd(b.AddRefDispatch()), rd(r.AddRefDispatch());
    EXPECT_TRUE(AreItemCollectionsEqual(bd.GetCategories(), rd.GetCategories()));
    r->categories.pop_back();
    EXPECT_FALSE(AreItemCollectionsEqual(bd.GetCategories(), rd.GetCategories()));
}

// Taking the shown elements of a diagram off: every one goes once, whether the tool's list is a
// snapshot or follows the removals (then it is empty afterwards).
TEST(RemovalWalks, EveryItemGoesOnceWhetherTheListFollowsRemovalsOrNot)
{
    LeakCheck leaks;
    for (bool follows : {false, true}) {
        Ref list = faketool::Package("list", "L");
        list->shape = faketool::Shape::Items;
        for (const char* name : {"a", "b", "c", "d", "e"}) list->items.push_back(faketool::Package(name, name));
        std::vector<std::string> removed;
        // The list is passed with a reference of its own, which has to be released by the end or
        // the leak check fails.
        RemoveEveryItem(list.AddRefDispatch(), [&](LPDISPATCH element) {
            Obj* item = static_cast<Obj*>(element);
            // The name is noted before the erase below, which may drop a reference to the item.
            removed.push_back(item->name);
            if (!follows) return;
            for (auto it = list->items.begin(); it != list->items.end(); ++it)
                if (it->get() == item) {
                    list->items.erase(it);
                    // Erasing invalidates the iterator, so the loop must not go on.
                    break;
                }
        });
        EXPECT_EQ(removed, (std::vector<std::string>{"a", "b", "c", "d", "e"})) << follows;
        EXPECT_EQ(list->items.size(), follows ? 0u : 5u);
    }
}

// Only names that end in exactly "Set" are left out, the bare word included. Another case, a
// trailing blank or more letters behind it keep the property.
TEST(ToolProperties, SetRule)
{
    struct Case {
        const char* name;
        BOOL kept;
    } cases[] = {{"Set", FALSE}, {"CodeSet", FALSE}, {"set", TRUE}, {"SET", TRUE}, {"Se", TRUE},
                 {"", TRUE},     {"Settings", TRUE}, {"xSet ", TRUE}};
    for (const Case& c : cases) EXPECT_EQ(IsKeptToolProperty(c.name), c.kept) << c.name;
}

// A set gets its opening and closing rows even when none of its properties is kept, as "ada"
// shows, whose only property ends in "Set".
TEST(ToolProperties, RowsOfEverySetWithoutSetNames)
{
    LeakCheck leaks;
    Ref p = faketool::Package("p", "id");
    p->propertySets = {{"cpp", {{"Inline", "True"}, {"CodeSet", "x"}}}, {"ada", {{"OnlySet", "1"}}}};
    IVemoCategory driver(p.AddRefDispatch());
    VdmRows rows;
    EXPECT_TRUE(AddToolProperties(driver, rows));
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"5| < Properties > | < cpp > ", "1|Inline|True", "6|Properties|",
                                                    "5| < Properties > | < ada > ", "6|Properties|"}));
}

// The walk goes from the base outwards: after the set counts match, the base's properties are
// looked up in the reference under the base's set names. So a set "s" is not matched by "t", while
// a property that only the reference has goes unnoticed.
TEST(ToolProperties, ComparisonReadsTheBaseSetsFromTheReference)
{
    using Sets = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;
    struct Case {
        const char* name;
        Sets base, reference;
        BOOL equal;
    } cases[] = {
        {"same values", {{"s", {{"a", "1"}}}}, {{"s", {{"a", "1"}}}}, TRUE},
        {"a value differs", {{"s", {{"a", "1"}}}}, {{"s", {{"a", "2"}}}}, FALSE},
        {"a name ending in Set is not compared", {{"s", {{"aSet", "1"}}}}, {{"s", {{"aSet", "2"}}}}, TRUE},
        {"one set more in the base", {{"s", {}}, {"t", {}}}, {{"s", {}}}, FALSE},
        {"same count, other set names: read under the base's names", {{"s", {{"a", "1"}}}}, {{"t", {{"a", "1"}}}}, FALSE},
        {"only the reference has a property", {{"s", {}}}, {{"s", {{"extra", "1"}}}}, TRUE},
    };
    LeakCheck leaks;
    for (const Case& c : cases) {
        Ref b = faketool::Package("b", "1"), r = faketool::Package("r", "2");
        b->propertySets = c.base;
        r->propertySets = c.reference;
        IVemoCategory bd(b.AddRefDispatch()), rd(r.AddRefDispatch());
        EXPECT_EQ(AreToolPropertiesEqual(bd, rd), c.equal) << c.name;
    }
}

// Copying overlays the reference on the base and removes nothing: "a" becomes "new", "keep" and
// the set "baseonly" stay, "refonly" is added, and "aSet" is left out by the rule for names ending
// in "Set".
TEST(ToolProperties, CopyWritesKeptReferenceValuesAndKeepsBaseOnlySets)
{
    LeakCheck leaks;
    Ref b = faketool::Package("b", "1"), r = faketool::Package("r", "2");
    b->propertySets = {{"s", {{"a", "old"}, {"keep", "k"}}}, {"baseonly", {{"x", "1"}}}};
    r->propertySets = {{"s", {{"a", "new"}, {"aSet", "no"}}}, {"refonly", {{"y", "2"}}}};
    IVemoCategory bd(b.AddRefDispatch()), rd(r.AddRefDispatch());
    EXPECT_TRUE(CopyToolProperties(bd, rd));
    using Sets = decltype(b->propertySets);
    EXPECT_EQ(b->propertySets, (Sets{{"s", {{"a", "new"}, {"keep", "k"}}}, {"baseonly", {{"x", "1"}}}, {"refonly", {{"y", "2"}}}}));
}

}  // namespace
