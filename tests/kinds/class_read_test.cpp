// Reading classes and their members through the substitute tool: the items and their order,
// the item map, and the rows each kind lists.
#include <algorithm>
#include "tests/kinds/class_fixture.h"

namespace {

using classtest::ClassModels;
using classtest::Model;

// Members are deliberately mixed here: a class parameter comes before the first attribute, a
// nested class and an operation sit between "total" and "count", and "N" comes last. Grouping by
// kind therefore shows in the tree and can't pass by accident. Modules and associations are listed
// against the alphabet (MOD2 before MOD1, "zeta" before "alpha"), so sorted rows can be told from
// file order. Reordering this text weakens those checks.
const char* kOrder = R"(
    (object Class_Category "Sales" uid "P1"
      (object Class_Category "Inner" uid "P2")
      (object Class "Order" uid "C1" cardinality "n" space "heap" persistence TRUE abstract TRUE
        exportControl 2 classKind 1 concurrency 1 stereotype "entity" documentation "An order."
        assignedModule "MOD2" assignedModule "MOD1"
        (object ExternalDocument file "/docs/b.txt")
        (object ExternalDocument link "http://a")
        (object PropertySet "cpp" (object Property "Inline" "yes") (object Property "CodeSet" "x"))
        (object ClassParameter "T" uid "CP1" type "class" initValue "int")
        (object Attribute "total" uid "A1" type "Money" initValue "0" static TRUE exportControl 1
          containment 2 derived TRUE stereotype "sum" documentation "The total."
          (object PropertySet "cpp" (object Property "Mutable" "no")))
        (object Class "Line" uid "C2")
        (object Operation "place" uid "O1" returnType "bool" preconditions "pre" postconditions "post"
          semantics "sem" protocol "proto" qualifications "qual" exceptions "exc" size "1" time "2"
          exportControl 1 concurrency 2 stereotype "cmd" documentation "Places it."
          (object Parameter "when" uid "PA1" type "Date" const TRUE initValue "today" stereotype "in"
            (object ExternalDocument file "/docs/when.txt")
            (object PropertySet "cpp" (object Property "Ref" "yes")))
          (object Parameter "who" uid "PA2" type "Customer"))
        (object Attribute "count" uid "A2" type "int")
        (object ClassParameter "N" uid "CP2" type "int"
          (object PropertySet "cpp" (object Property "Width" "4"))))
      (object Class "Customer" uid "C3")
      (object Association "zeta" uid "AS1" (object Role "r1" uid "R1" supplierName "Order" owner "C1") (object Role "r2" uid "R2" supplierName "Customer" owner "C3"))
      (object Association "alpha" uid "AS2" (object Role "r3" uid "R3" supplierName "Order" owner "C1") (object Role "r4" uid "R4" supplierName "Customer" owner "C3")))
)";

// The class refers to these modules by uid only. Its AssignedModule rows must show "first" and
// "second", so the ids have to be resolved to names through this second tree.
const char* kModules = R"(  (object SubSystem "Component View" uid "CV"
    (object Module "second" uid "MOD2")
    (object Module "first" uid "MOD1"))
)";

// The tree as lines "DEPTH IMAGE KIND TEXT".
std::vector<std::string> Items(const CTreeCtrl& tree)
{
    // Lines come in the order ForEachLine visits the items, so comparing the result checks order
    // and nesting as well as content. For example, "4 14 1 total" is an item at depth 4 with image
    // 14 and kind 1.
    std::vector<std::string> out;
    ForEachLine(tree, [&](HTREEITEM item, int depth) {
        // GetItemImage fills both variables, but only the normal image goes into the line.
        int image = 0, selected = 0;
        tree.GetItemImage(item, image, selected);
        out.push_back(std::to_string(depth) + " " + std::to_string(image) + " " +
                      std::to_string(BridgeOf(tree, item)->m_kind) + " " + std::string(tree.GetItemText(item)));
    });
    return out;
}

TEST_F(ClassModels, ClassChildrenComeGroupedByKindWithTheirImages)
{
    Load(Model(kOrder, kModules), Model(kOrder, kModules));
    // Only the base tree is flattened; the reference side is touched below through the item map
    // alone.
    std::vector<std::string> items = Items(base);
    // Without the root and the views after the logical one.
    std::vector<std::string> logical(items.begin() + 1, std::find(items.begin(), items.end(), "1 0 6 Use Case View"));
    // Within a group the file order stays: "total" before "count", "T" before "N", and "zeta"
    // before "alpha", unlike the sorted association rows of a class. A role's text joins its name
    // and supplier, so "r1" with supplierName "Order" reads "r1 : Order". Class parameters share
    // image 42 and kind 30 with operation parameters, so the two can't be told apart by kind.
    EXPECT_EQ(logical, (std::vector<std::string>{
                           "1 0 6 Logical View", "2 0 6 Sales", "3 0 6 Inner",  // sub-packages before classes
                           "3 1 11 Order",
                           "4 14 1 total", "4 14 1 count",                          // attributes
                           "4 18 2 place", "5 42 30 when", "5 42 30 who",           // operations, parameters
                           "4 1 11 Line",                                           // nested classes
                           "4 42 30 T", "4 42 30 N",                                // class parameters
                           "3 1 11 Customer",
                           "3 29 13 zeta", "4 33 23 r1 : Order", "4 33 23 r2 : Customer",  // associations after classes
                           "3 29 13 alpha", "4 33 23 r3 : Order", "4 33 23 r4 : Customer"}));
    // Classes are entered into the item map; members are not.
    EXPECT_TRUE(doc.FindTreeItem(SideBase, KindClass, "C2"));
    // Together with the lookup of "C2" this covers both sides, and a nested class as well as its
    // outer one.
    EXPECT_TRUE(doc.FindTreeItem(SideReference, KindClass, "C1"));
    // A1 and O1 are real uids of items present in the tree, so a failed lookup here means they
    // were left out of the map, not that the ids are unknown.
    EXPECT_FALSE(doc.FindTreeItem(SideBase, KindAttribute, "A1"));
    EXPECT_FALSE(doc.FindTreeItem(SideBase, KindOperation, "O1"));
    // Members with an id carry it as key; parameters keep the shared default key.
    EXPECT_EQ(std::string(BridgeOf(base, Find(base, "Logical View > Sales > Order > place"))->m_key), "O1");
    // The model does give these two uids, PA2 and CP2; they just don't become the key. Code that
    // looks up parameters can't rely on the key to tell them apart.
    EXPECT_EQ(BridgeOf(base, Find(base, "Logical View > Sales > Order > place > who"))->m_key, VdmDefaultKey());
    EXPECT_EQ(BridgeOf(base, Find(base, "Logical View > Sales > Order > N"))->m_key, VdmDefaultKey());
}

// Positions start at 1 and count only parameters of the same list. "T" and "N" have attributes, a
// class and an operation between them in the model, yet get 1 and 2.
TEST_F(ClassModels, ParametersRememberTheirPlace)
{
    Load(Model(kOrder, kModules), Model(kOrder, kModules));
    struct Case {
        const char* path;
        int position;
    } cases[] = {{"Logical View > Sales > Order > place > when", 1},
                 {"Logical View > Sales > Order > place > who", 2},
                 {"Logical View > Sales > Order > T", 1},
                 {"Logical View > Sales > Order > N", 2}};
    for (const Case& c : cases) {
        // Both parameter types share one kind number, so the wrapper's dynamic type decides which
        // m_position is read. A null or other wrapper fails both casts and ends in the explicit
        // failure, and the loop goes on to the next path.
        VdmAutoWrapper* w = BridgeOf(base, Find(base, c.path))->m_base;
        if (auto* p = dynamic_cast<VdmParameter*>(w))
            EXPECT_EQ(p->m_position, c.position) << c.path;
        else if (auto* cp = dynamic_cast<VdmClassParameter*>(w))
            EXPECT_EQ(cp->m_position, c.position) << c.path;
        else
            ADD_FAILURE() << c.path << " is no parameter";
    }
}

TEST_F(ClassModels, EachKindListsItsRows)
{
    Load(Model(kOrder, kModules), Model(kOrder, kModules));
    // Numbers in the model appear as words in the rows: exportControl 2 reads "Private" and 1
    // "Protected", concurrency 1 "Guarded" and 2 "Active", containment 2 "ByReference".
    // Documentation is no row. "N" has no initValue and still lists an empty InitValue row.
    struct Case {
        const char* path;
        // "total" appears twice to show that this flag drops just the last three rows, the tool
        // properties block, and leaves the rest as it is.
        BOOL withToolProperties;
        // Each row is written "type|name|value". Types 3 and 4 open and close a list, and both
        // come even when it is empty, as for the documents of "total". Types 5 and 6 enclose the
        // tool properties, whose own rows have type 1.
        std::vector<std::string> rows;
    } cases[] = {
        {"Logical View > Sales > Order", TRUE,
         {"0|Name|Order", "0|Cardinality|n", "0|Space|heap", "0|Persistence|True", "0|Abstract|True",
          "0|FundamentalType|False", "0|LinkClass|False", "0|ExportControl|Private", "0|ClassKind|ParameterizedClass",
          "0|Concurrency|Guarded",
          // element sets, sorted by name
          "3|Association|", "0|Association|alpha", "0|Association|zeta", "4|Association|",
          "3|AssignedModule|", "0|AssignedModule|first", "0|AssignedModule|second", "4|AssignedModule|",
          "0|UniqueID|C1", "0|Stereotype|entity",
          "3|ExternalDocument|", "0|ExternalDocument|/docs/b.txt", "0|ExternalDocument|http://a", "4|ExternalDocument|",
          // the "Set" property is never shown
          "5| < Properties > | < cpp > ", "1|Inline|yes", "6|Properties|"}},
        {"Logical View > Sales > Order > total", TRUE,
         {"0|Name|total", "0|InitValue|0", "0|Type|Money", "0|Static|True", "0|ExportControl|Protected",
          "0|Containment|ByReference", "0|Derived|True", "0|UniqueID|A1", "0|Stereotype|sum",
          "3|ExternalDocument|", "4|ExternalDocument|",
          "5| < Properties > | < cpp > ", "1|Mutable|no", "6|Properties|"}},
        {"Logical View > Sales > Order > total", FALSE,
         {"0|Name|total", "0|InitValue|0", "0|Type|Money", "0|Static|True", "0|ExportControl|Protected",
          "0|Containment|ByReference", "0|Derived|True", "0|UniqueID|A1", "0|Stereotype|sum",
          "3|ExternalDocument|", "4|ExternalDocument|"}},
        {"Logical View > Sales > Order > place", FALSE,
         {"0|Name|place", "0|ReturnType|bool", "0|ExportControl|Protected", "0|Concurrency|Active",
          "0|Preconditions|pre", "0|Postconditions|post", "0|Semantics|sem", "0|Protocol|proto",
          "0|Qualifications|qual", "0|Exceptions|exc", "0|Size|1", "0|Time|2", "0|UniqueID|O1",
          "0|Stereotype|cmd", "3|ExternalDocument|", "4|ExternalDocument|"}},
        {"Logical View > Sales > Order > place > when", TRUE,
         {"0|Name|when", "0|Const|True", "0|Type|Date", "0|InitValue|today", "0|Stereotype|in",
          "3|ExternalDocument|", "0|ExternalDocument|/docs/when.txt", "4|ExternalDocument|",
          "5| < Properties > | < cpp > ", "1|Ref|yes", "6|Properties|"}},
        // A class parameter lists three rows, tool properties or not.
        {"Logical View > Sales > Order > N", TRUE, {"0|Name|N", "0|Type|int", "0|InitValue|"}},
    };
    // Whole vectors are compared, so a missing, extra or moved row fails the case.
    for (const Case& c : cases) EXPECT_EQ(Rows(base, c.path, c.withToolProperties), c.rows) << c.path;

    // Operations and parameters write their rows from the start of the array; earlier content goes.
    for (const char* path : {"Logical View > Sales > Order > place", "Logical View > Sales > Order > place > who",
                             "Logical View > Sales > Order > T"}) {
        // The array starts with one foreign row. If GetProperties appended, "T" would give four
        // rows instead of three and row 0 would still be "earlier"; the two checks below catch
        // either.
        VdmRows rows;
        rows.Add(VdmHolder("earlier", "row", PlainProperty));
        EXPECT_TRUE(BridgeOf(base, Find(base, path))->m_base->GetProperties(rows, FALSE));
        EXPECT_EQ(std::string(rows[0].m_name), "Name") << path;
        EXPECT_EQ(static_cast<size_t>(rows.GetSize()), Rows(base, path).size()) << path;
    }
}

TEST_F(ClassModels, DocumentationAndSpecificationDialogs)
{
    Load(Model(kOrder, kModules), Model(kOrder, kModules));
    struct Case {
        const char* path;
        const char* documentation;
        BOOL specification;
    } cases[] = {{"Logical View > Sales > Order", "An order.", TRUE},
                 {"Logical View > Sales > Order > total", "The total.", TRUE},
                 {"Logical View > Sales > Order > place", "Places it.", TRUE},
                 {"Logical View > Sales > Order > place > when", "untouched", FALSE},
                 {"Logical View > Sales > Order > T", "untouched", FALSE}};
    for (const Case& c : cases) {
        VdmAutoWrapper* w = BridgeOf(base, Find(base, c.path))->m_base;
        // The text is set anew for each case, so nothing carries over from the previous one. The
        // marker also separates "left alone" from "set to empty": for both parameters
        // GetDocumentation returns TRUE but doesn't write to the text.
        CString text = "untouched";
        EXPECT_TRUE(w->GetDocumentation(text));
        EXPECT_EQ(std::string(text), c.documentation) << c.path;
        EXPECT_EQ(w->OpenSpecification(FALSE), c.specification) << c.path;
    }
}

}  // namespace

// Counts are 16-bit, so a list may hold 32,767 items: every one is read, compared and copied,
// and no index wraps before the last.
TEST_F(ClassModels, ListsOfTheMostItemsACountCanGive)
{
    // This is the largest value of a signed 16-bit integer, 2^15 - 1; one more item would no
    // longer fit such a count.
    constexpr int kMost = 32767;
    std::string attributes, documents;
    // The counter is an int because the loop includes kMost: a 16-bit one could never exceed 32767
    // and so end the loop.
    for (int i = 1; i <= kMost; ++i) {
        attributes += "(object Attribute \"a" + std::to_string(i) + "\" uid \"A" + std::to_string(i) + "\")\n";
        documents += "(object ExternalDocument file \"/d/" + std::to_string(i) + "\")\n";
    }
    // Both sides hold the same attributes under the same uids, A1 to A32767. They differ only in
    // the documentation and the 32,767 documents, so one class carries two full lists at once.
    Load(Model("(object Class \"Big\" uid \"C1\"\n" + attributes + ")"),
         Model("(object Class \"Big\" uid \"C1\" documentation \"x\"\n" + documents + attributes + ")"));
    HTREEITEM big = Find(base, "Logical View > Big");
    // Counted in an int by walking the siblings, so the result doesn't depend on any 16-bit count.
    // Documents are rows, not tree items, and don't add to it.
    int children = 0;
    for (HTREEITEM child = base.GetChildItem(big); child; child = base.GetNextSiblingItem(child)) ++children;
    EXPECT_EQ(children, kMost);
    EXPECT_EQ(State("Logical View > Big"), Different);
    // The merge has to carry the documentation and the whole document list across; a single
    // document lost at the end would keep the state at Different.
    Merge(difference, "Logical View > Big", FALSE, TRUE, FALSE);
    EXPECT_EQ(State("Logical View > Big"), Identical);
    EXPECT_EQ(classtest::FailureReports(), 0);
}
