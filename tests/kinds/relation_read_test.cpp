// Reading relations, associations with their roles, and use cases through the substitute tool:
// the items in their groups, their texts and keys, the item map, and the rows of each kind.
#include "tests/kinds/relation_fixture.h"

namespace {

using classtest::RelationModels;
using classtest::Model;

// The text order differs from the order the tests expect. In Order the uses relation comes first
// and the attribute last, while the tree lists attribute, has relation, operation, inherit
// relation and uses relation. Likewise the keys of role buyer stand here as id, code and are
// expected as code, id. Suppliers are given by name, and Clock and Gone name nothing in this
// model. A change to an element here usually needs a matching change in the item list and in the
// row cases below.
const char* kShop = R"(
    (object Class_Category "Shop" uid "P1"
      (object Class "Order" uid "C1"
        (object UsesRelation "ticks" uid "U1" supplierName "Clock" clientCardinality "1" supplierCardinality "n"
          involvesFriendship TRUE exportControl 1 stereotype "calls")
        (object InheritRelation "base" uid "I1" supplierName "Record" virtual TRUE friendshipRequired TRUE exportControl 2)
        (object Operation "place" uid "O1")
        (object HasRelationship "lines" uid "H1" supplierName "Line" clientCardinality "1" supplierCardinality "0..n"
          static TRUE exportControl 2 containment 1 documentation "Its lines."
          (object ExternalDocument link "http://lines"))
        (object Attribute "total" uid "A1"))
      (object Class "Line" uid "C2")
      (object Class "Record" uid "C3")
      (object UseCase "Buy" uid "UC1" rank "2" abstract TRUE stereotype "goal"
        (object InheritRelation "is" uid "I2" supplierName "Visit"))
      (object UseCase "Visit" uid "UC2")
      (object Association "placed" uid "AS1" linkClass "C3" derived TRUE stereotype "s"
        (object Role "buyer" uid "R1" supplierName "Buy" owner "UC1" aggregate TRUE static TRUE navigable TRUE
          cardinality "1" exportControl 1 containment 2 constraints "{frozen}"
          (object Key "id" uid "K2" type "int") (object Key "code" uid "K1" type "string"))
        (object Role "order" uid "R2" supplierName "Order" owner "C1"))
      (object Association "loose" uid "AS2"
        (object Role "" uid "R3" supplierName "Order" owner "C1") (object Role "" uid "R4" supplierName "Gone")))
)";

TEST_F(RelationModels, RelationsAssociationsAndUseCasesComeInTheirGroups)
{
    Load(Model(kShop), Model(kShop));
    // The first number is the depth below Shop: 1 for Order, 2 for its members. The second can be
    // shared, as total and lines both have 14, while the third differs for each kind of item.
    // Whole vectors are compared, so an extra, missing or reordered item fails the test.
    EXPECT_EQ(Items(base, "Logical View > Shop"),
              (std::vector<std::string>{
                  "1 1 11 Order",
                  "2 14 1 total", "2 14 3 lines : Line", "2 18 2 place", "2 32 4 base : Record", "2 31 5 ticks : Clock",
                  "1 1 11 Line", "1 1 11 Record",
                  // associations after the classes, each with its first and second role
                  "1 29 13 placed", "2 33 23 buyer : Buy", "2 33 23 order : Order",
                  "1 29 13 loose", "2 33 23  : Order", "2 33 23  : Gone",  // no owner: the supplier name
                  // use cases last, with their inherit relations
                  "1 26 12 Buy", "2 32 4 is : Visit", "1 26 12 Visit"}));
    // Associations and use cases are entered into the item map; roles and relations are not.
    EXPECT_TRUE(doc.FindTreeItem(SideBase, KindAssociation, "AS1"));
    // Lookups are made per side, so one kind is tried in the base and the other in the reference.
    EXPECT_TRUE(doc.FindTreeItem(SideReference, KindUseCase, "UC2"));
    // Each id is tried with all four kinds, sixteen lookups in total, so an entry filed under the
    // wrong kind fails too.
    for (const char* id : {"R1", "H1", "I1", "U1"})
        for (int kind : {KindRole, KindHas, KindInherit, KindUses}) EXPECT_FALSE(doc.FindTreeItem(SideBase, kind, id));
    // Each is keyed by its unique id, and the supplier kind follows the relation's owner.
    EXPECT_EQ(std::string(BridgeOf(base, Find(base, "Logical View > Shop > placed > buyer : Buy"))->m_key), "R1");
    EXPECT_EQ(std::string(BridgeOf(base, Find(base, "Logical View > Shop > Order > lines : Line"))->m_key), "H1");
    // The cast is unchecked, so path must lead to an inherit relation, as in both calls below.
    auto supplierKind = [&](const char* path) {
        return static_cast<VdmInheritRelation*>(BridgeOf(base, Find(base, path))->m_base)->m_supplierKind;
    };
    // Both relations are written as InheritRelation; standing inside class Order gives KindClass,
    // inside use case Buy KindUseCase.
    EXPECT_EQ(supplierKind("Logical View > Shop > Order > base : Record"), KindClass);
    EXPECT_EQ(supplierKind("Logical View > Shop > Buy > is : Visit"), KindUseCase);
}

struct RowsCase {
    const char* path;
    // Kinds 3 and 4 open and close a list whose entries are 0 rows of the same name: the keys of
    // buyer give 3|Key|, 0|Key|code, 0|Key|id, 4|Key|. An empty list still has both end rows.
    std::vector<std::string> rows;  // "KIND|NAME|VALUE", Show Properties off
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RowsCase.
void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.path; }

// WithParamInterface adds GetParam without a second ::testing::Test base, which a fixture may not
// have.
class RelationRows : public RelationModels, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RelationRows, EachKindListsItsRowsInOrder)
{
    Load(Model(kShop), Model(kShop));
    EXPECT_EQ(Rows(base, GetParam().path), GetParam().rows);
}

// The expected values are the displayed forms of the model's fields: exportControl 1 reads
// Protected and 2 Private, containment 1 reads ByValue and 2 ByReference. Ids become names, so
// linkClass C3 shows as Record. Fields left out still get a row, such as Derived False for loose.
// Use case Buy gets its Role and Association rows from role buyer, which names UC1 as its owner.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RelationRows,
    ::testing::Values(
        RowsCase{"Logical View > Shop > Order > lines : Line",
                 {"0|Name|lines", "0|SupplierName|Line", "0|ClientCardinality|1", "0|SupplierCardinality|0..n",
                  "0|Static|True", "0|ExportControl|Private", "0|Containment|ByValue", "0|UniqueID|H1",
                  "0|Stereotype|", "3|ExternalDocument|", "0|ExternalDocument|http://lines", "4|ExternalDocument|"}},
        RowsCase{"Logical View > Shop > Order > base : Record",
                 {"0|Name|base", "0|SupplierName|Record", "0|Virtual|True", "0|FriendshipRequired|True",
                  "0|ExportControl|Private", "0|UniqueID|I1", "0|Stereotype|", "3|ExternalDocument|",
                  "4|ExternalDocument|"}},
        RowsCase{"Logical View > Shop > Order > ticks : Clock",
                 {"0|Name|ticks", "0|SupplierName|Clock", "0|ClientCardinality|1", "0|SupplierCardinality|n",
                  "0|ExportControl|Protected", "0|InvolvesFriendship|True", "0|UniqueID|U1", "0|Stereotype|calls",
                  "3|ExternalDocument|", "4|ExternalDocument|"}},
        RowsCase{"Logical View > Shop > placed",
                 {"0|Name|placed", "3|LinkClass|", "0|LinkClass|Record", "4|LinkClass|", "0|Derived|True",
                  "0|UniqueID|AS1", "0|Stereotype|s", "3|ExternalDocument|", "4|ExternalDocument|"}},
        RowsCase{"Logical View > Shop > loose",
                 {"0|Name|loose", "3|LinkClass|", "4|LinkClass|", "0|Derived|False", "0|UniqueID|AS2", "0|Stereotype|",
                  "3|ExternalDocument|", "4|ExternalDocument|"}},
        RowsCase{"Logical View > Shop > placed > buyer : Buy",
                 {"0|Name|buyer", "0|Aggregate|True", "0|SupplierName|Buy", "0|Static|True", "0|Navigable|True",
                  "0|Cardinality|1", "0|ExportControl|Protected", "0|Containment|ByReference",
                  "0|Constraints|{frozen}", "0|Association|placed", "3|Key|", "0|Key|code", "0|Key|id", "4|Key|",
                  "0|UniqueID|R1", "0|Stereotype|", "3|ExternalDocument|", "4|ExternalDocument|"}},
        RowsCase{"Logical View > Shop > Buy",
                 {"0|Name|Buy", "0|Rank|2", "0|Abstract|True", "3|SuperUseCase|", "0|SuperUseCase|Visit",
                  "4|SuperUseCase|", "3|Role|", "0|Role|buyer", "4|Role|", "3|Association|", "0|Association|placed",
                  "4|Association|", "0|UniqueID|UC1", "0|Stereotype|goal", "3|ExternalDocument|",
                  "4|ExternalDocument|"}}));

}  // namespace
