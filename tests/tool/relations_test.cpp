// Relations, associations, roles and use cases: suppliers and owners held by reference and
// linked by name, link classes set by reference, keys that follow removals.
#include "tests/tool/tooltest.h"

namespace {

constexpr DISPID kActiveModel = 209, kRootCategory = 422, kSecondRoot = 417, kAddClass = 421, kAddCategory = 423,
                 kAddUseCase = 448, kAssociationsOfPackage = 417;
constexpr DISPID kAddHas = 430, kAddUses = 431, kAddInherit = 437, kAddAssociation = 429, kClassAssociations = 425,
                 kIsLinkClass = 439;
constexpr DISPID kSupplierName = 412, kSupplierItem = 12601;
constexpr DISPID kRole1 = 413, kRole2 = 414, kLinkClass = 415;
constexpr DISPID kRoleAssociation = 620, kOwnerClass = 621, kKeys = 622, kAddKey = 623, kDeleteKey = 624,
                 kRoleClassName = 625, kOwnerItem = 626, kOwnerUseCase = 627, kOwnerIsClass = 628;
constexpr DISPID kUcAddInherit = 421, kUcAssociations = 426, kUcAddAssociation = 430, kSuperUseCases = 432,
                 kUcRoles = 434;

// A model file whose Logical View holds the forms given, beside the other three roots.
std::string ModelText(const char* logicalView)
{
    return R"((object Model uid "M"
  (object Class_Category "Logical View" uid "LV")" +
           std::string(logicalView) + R"()
  (object Class_Category "Use Case View" uid "UV")
  (object SubSystem "Component View" uid "CV")
  (object DeploymentDiagram "Deployment View" uid "DV")))";
}

class Relations : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        order = pkg.CallObj(kAddClass, VTS_BSTR, "Order");
        customer = pkg.CallObj(kAddClass, VTS_BSTR, "Customer");
    }
    void ReleaseOwn() override
    {
        order.ReleaseDispatch();
        customer.ReleaseDispatch();
    }
    static bool Same(const D& a, const D& b) { return a.m_lpDispatch == b.m_lpDispatch; }
    D order, customer;
};

// A relation holds its supplier: a rename keeps it and shows the new name, and a new class of
// the old name draws nothing to it. Only a new supplier name links it anew, by name.
TEST_F(Relations, SupplierIsHeldThroughRenamesAndLinkedAnewOnlyByName)
{
    for (DISPID add : {kAddHas, kAddUses, kAddInherit}) {
        const std::string name = "Supplier" + std::to_string(add);
        D supplier = pkg.CallObj(kAddClass, VTS_BSTR, name.c_str());
        D rel = order.CallObj(add, VTS_BSTR VTS_BSTR, "r", name.c_str());
        EXPECT_EQ(rel.Str(kSupplierName), name.c_str()) << add;
        EXPECT_TRUE(Same(rel.CallObj(kSupplierItem), supplier)) << add;
        supplier.Put(100, (name + " renamed").c_str());
        D twin = pkg.CallObj(kAddClass, VTS_BSTR, name.c_str());
        EXPECT_TRUE(Same(rel.CallObj(kSupplierItem), supplier)) << add;
        EXPECT_EQ(rel.Str(kSupplierName), (name + " renamed").c_str()) << add;
        rel.Put(kSupplierName, name.c_str());
        EXPECT_TRUE(Same(rel.CallObj(kSupplierItem), twin)) << add;
        rel.Put(kSupplierName, "Nobody");
        EXPECT_EQ(rel.CallObj(kSupplierItem).m_lpDispatch, nullptr) << add;
        twin.Put(100, "Nobody");
        EXPECT_EQ(rel.CallObj(kSupplierItem).m_lpDispatch, nullptr) << add;
        EXPECT_EQ(rel.Str(kSupplierName), "Nobody") << add;
        twin.Put(100, (name + " twin").c_str());
    }
}

// A name links to the first element of that name in model order.
TEST_F(Relations, ANameLinksToTheFirstElementInModelOrder)
{
    D later = pkg.CallObj(kAddCategory, VTS_BSTR, "B");
    D earlier = pkg.CallObj(kAddCategory, VTS_BSTR, "A");
    D here = pkg.CallObj(kAddClass, VTS_BSTR, "Twin");
    D inA = earlier.CallObj(kAddClass, VTS_BSTR, "Twin");
    D inB = later.CallObj(kAddClass, VTS_BSTR, "Twin");
    // Package A comes after B in the list, and sub-packages come before the package's classes.
    D rel = order.CallObj(kAddHas, VTS_BSTR VTS_BSTR, "r", "Twin");
    EXPECT_TRUE(Same(rel.CallObj(kSupplierItem), inB));
    inB.Put(100, "Other");
    EXPECT_TRUE(Same(rel.CallObj(kSupplierItem), inB));
    rel.Put(kSupplierName, "Twin");
    EXPECT_TRUE(Same(rel.CallObj(kSupplierItem), inA));
    inA.Put(100, "Other");
    rel.Put(kSupplierName, "Twin");
    EXPECT_TRUE(Same(rel.CallObj(kSupplierItem), here));
}

// A class renamed keeps its associations, and another class that takes the old name gains none.
TEST_F(Relations, RolesKeepTheirOwnerThroughARename)
{
    D assoc = order.CallObj(kAddAssociation, VTS_BSTR VTS_BSTR, "buyer", "Customer");
    order.Put(100, "Purchase");
    customer.Put(100, "Client");
    D twin = pkg.CallObj(kAddClass, VTS_BSTR, "Order");
    D twin2 = pkg.CallObj(kAddClass, VTS_BSTR, "Customer");
    EXPECT_TRUE(Same(order.CallObj(kClassAssociations).Item(1), assoc));
    EXPECT_TRUE(Same(customer.CallObj(kClassAssociations).Item(1), assoc));
    EXPECT_EQ(twin.CallObj(kClassAssociations).Count(), 0);
    EXPECT_EQ(twin2.CallObj(kClassAssociations).Count(), 0);
    EXPECT_EQ(assoc.Obj(kRole1).Str(kSupplierName), "Purchase");
    EXPECT_EQ(assoc.Obj(kRole2).CallStr(kRoleClassName), "Client");
    EXPECT_TRUE(Same(assoc.Obj(kRole2).Obj(kOwnerClass), customer));
    // A new unique id keeps them too.
    D has = twin.CallObj(kAddHas, VTS_BSTR VTS_BSTR, "h", "Client");
    EXPECT_TRUE(customer.CallBool(101, VTS_BSTR, "NEW-ID"));
    EXPECT_TRUE(Same(assoc.Obj(kRole2).Obj(kOwnerClass), customer));
    EXPECT_TRUE(Same(has.CallObj(kSupplierItem), customer));
}

// An owner asked for once is answered again after each change that moves it: a new supplier
// name, a new unique id of the owner, an owner of the same id placed before it.
TEST_F(Relations, ARolesOwnerFollowsEachChangeAfterItWasAskedFor)
{
    D assoc = order.CallObj(kAddAssociation, VTS_BSTR VTS_BSTR, "buyer", "Customer");
    D role = assoc.Obj(kRole2);
    EXPECT_TRUE(Same(role.Obj(kOwnerItem), customer));
    role.Put(kSupplierName, "Order");
    EXPECT_TRUE(Same(role.Obj(kOwnerItem), order));
    EXPECT_EQ(order.CallObj(kClassAssociations).Count(), 1);
    EXPECT_EQ(customer.CallObj(kClassAssociations).Count(), 0);
    EXPECT_TRUE(order.CallBool(101, VTS_BSTR, "ORDER-2"));
    EXPECT_TRUE(Same(role.Obj(kOwnerItem), order));
    // A package placed before the class's own holds a class that takes the same id: the first
    // in model order is the one held.
    D early = pkg.CallObj(kAddCategory, VTS_BSTR, "Early");
    D twin = early.CallObj(kAddClass, VTS_BSTR, "Twin");
    EXPECT_TRUE(Same(role.Obj(kOwnerItem), order));
    EXPECT_TRUE(twin.CallBool(101, VTS_BSTR, "ORDER-2"));
    EXPECT_TRUE(Same(role.Obj(kOwnerItem), twin));
    role.Put(kSupplierName, "Nobody");
    EXPECT_EQ(role.Obj(kOwnerItem).m_lpDispatch, nullptr);
}

// A model just read answers by the ids it was read with, and by those given before any lookup.
TEST_F(Relations, OwnersReadByIdFollowIdsChangedBeforeTheFirstLookup)
{
    const std::string path = Path("ids.mdl");
    std::ofstream(path) << ModelText(R"(
    (object Class "A" uid "CA")
    (object Class "B" uid "CB")
    (object Association "" uid "AS" (object Role "a" uid "R1" owner "CA" supplierName "A") (object Role "b" uid "R2" owner "CB" supplierName "B")))");
    for (bool changeFirst : {false, true}) {
        D read = NewTool().CallObj(210, VTS_BSTR, path.c_str());
        ASSERT_TRUE(read.m_lpDispatch);
        D p = read.Obj(kRootCategory);
        D a = p.Obj(413).Item(1);
        if (changeFirst) {
            EXPECT_TRUE(a.CallBool(101, VTS_BSTR, "CA-2"));
        }
        D assoc = p.Obj(kAssociationsOfPackage).Item(1);
        EXPECT_EQ(assoc.Obj(kRole1).Obj(kOwnerItem).CallStr(102), changeFirst ? "CA-2" : "CA") << changeFirst;
        EXPECT_EQ(assoc.Obj(kRole2).Obj(kOwnerItem).CallStr(102), "CB") << changeFirst;
        // An added class of a taken id comes after the one read.
        D c = p.CallObj(kAddClass, VTS_BSTR, "C");
        EXPECT_TRUE(c.CallBool(101, VTS_BSTR, "CB"));
        EXPECT_EQ(assoc.Obj(kRole2).Obj(kOwnerItem).Str(100), "B") << changeFirst;
    }
}

// Read without a reference, a role is found among its owner's associations by its name alone,
// beside one that holds its owner by reference.
TEST_F(Relations, AClassFindsTheRolesThatNameItAndThoseThatHoldIt)
{
    const std::string path = Path("named.mdl");
    std::ofstream(path) << ModelText(R"(
    (object Class "A" uid "CA")
    (object Class "B" uid "CB")
    (object Association "" uid "AS1" (object Role "a" uid "R1" supplierName "A") (object Role "b" uid "R2" owner "CB" supplierName "B"))
    (object Association "" uid "AS2" (object Role "c" uid "R3" owner "CA" supplierName "A") (object Role "d" uid "R4" owner "CB" supplierName "B")))");
    D read = app.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(read.m_lpDispatch);
    D p = read.Obj(kRootCategory);
    D a = p.Obj(413).Item(1);
    D b = p.Obj(413).Item(2);
    D owned = a.CallObj(kClassAssociations);
    ASSERT_EQ(owned.Count(), 2);
    EXPECT_EQ(owned.Item(1).CallStr(102), "AS1");
    EXPECT_EQ(owned.Item(2).CallStr(102), "AS2");
    EXPECT_EQ(b.CallObj(kClassAssociations).Count(), 2);
}

// Read without references, roles and relations stand for what their names name, and hold it from
// the first rename on; a save writes what they hold, so a second reading finds it again.
TEST_F(Relations, ReadWithoutReferencesTheyHoldWhatTheirNamesNamedAtTheFirstRename)
{
    const std::string path = Path("n.mdl");
    std::ofstream(path) << R"((object Model
  (object Class_Category "Logical View" uid "LV"
    (object Class "A" uid "CA")
    (object Class "B" uid "CB" (object HasRelationship "h" uid "H1" supplierName "A"))
    (object Association "" uid "AS" (object Role "" uid "R1" supplierName "B") (object Role "b" uid "R2" supplierName "A")))
  (object Class_Category "Use Case View" uid "UV")))";
    D read = app.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(read.m_lpDispatch);
    D p = read.Obj(kRootCategory);
    D a = p.Obj(413).Item(1);
    a.Put(100, "Z");
    D newA = p.CallObj(kAddClass, VTS_BSTR, "A");
    auto check = [](D& package, const char* when) {
        D has = package.Obj(413).Item(2).CallObj(422).Item(1);
        EXPECT_EQ(has.CallObj(kSupplierItem).CallStr(102), "CA") << when;
        EXPECT_EQ(has.Str(kSupplierName), "Z") << when;
        D role = package.Obj(kAssociationsOfPackage).Item(1).Obj(kRole2);
        EXPECT_EQ(role.Obj(kOwnerItem).CallStr(102), "CA") << when;
        EXPECT_EQ(role.Str(kSupplierName), "Z") << when;
        EXPECT_EQ(package.Obj(413).Item(3).CallObj(kClassAssociations).Count(), 0) << when;
    };
    check(p, "after the rename");
    app.CallVoid(215, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);
    D other = NewTool();
    D again = other.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(again.m_lpDispatch);
    D q = again.Obj(kRootCategory);
    check(q, "read again");
}

TEST_F(Relations, AssociationRolesAndOwners)
{
    // Asked while the model holds no roles, the answer does not stick.
    EXPECT_EQ(order.CallObj(kClassAssociations).Count(), 0);
    D assoc = order.CallObj(kAddAssociation, VTS_BSTR VTS_BSTR, "buyer", "Customer");
    D r1 = assoc.Obj(kRole1), r2 = assoc.Obj(kRole2);
    EXPECT_EQ(r1.Str(kSupplierName), "Order");
    EXPECT_TRUE(Same(r1.Obj(kOwnerItem), order));
    EXPECT_TRUE(Same(r1.Obj(kOwnerClass), order));
    EXPECT_EQ(r1.Obj(kOwnerUseCase).m_lpDispatch, nullptr);
    EXPECT_TRUE(r1.CallBool(kOwnerIsClass));
    EXPECT_EQ(r2.Str(100), "buyer");
    EXPECT_TRUE(Same(r2.Obj(kOwnerItem), customer));
    EXPECT_EQ(r2.CallStr(kRoleClassName), "Customer");
    EXPECT_TRUE(Same(r2.Obj(kRoleAssociation), assoc));
    EXPECT_TRUE(Same(order.CallObj(kClassAssociations).Item(1), assoc));

    // A role whose supplier name names a use case is owned by it.
    D actor = model.Obj(kSecondRoot).CallObj(kAddUseCase, VTS_BSTR, "Pay");
    r2.Put(kSupplierName, "Pay");
    EXPECT_FALSE(r2.CallBool(kOwnerIsClass));
    EXPECT_TRUE(Same(r2.Obj(kOwnerUseCase), actor));
    EXPECT_EQ(r2.Obj(kOwnerClass).m_lpDispatch, nullptr);
    EXPECT_EQ(customer.CallObj(kClassAssociations).Count(), 0);
    EXPECT_TRUE(Same(actor.CallObj(kUcAssociations).Item(1), assoc));
    EXPECT_TRUE(Same(actor.CallObj(kUcRoles).Item(1), r2));
    // No owner at all: the class name is the supplier name, and OwnerIsClass holds.
    r2.Put(kSupplierName, "Nobody");
    EXPECT_EQ(r2.Obj(kOwnerItem).m_lpDispatch, nullptr);
    EXPECT_TRUE(r2.CallBool(kOwnerIsClass));
    EXPECT_EQ(r2.CallStr(kRoleClassName), "Nobody");
}

TEST_F(Relations, LinkClassIsSetByReferenceAndClearedByNone)
{
    D assoc = order.CallObj(kAddAssociation, VTS_BSTR VTS_BSTR, "buyer", "Customer");
    D link = pkg.CallObj(kAddClass, VTS_BSTR, "Purchase");
    EXPECT_EQ(assoc.Obj(kLinkClass).m_lpDispatch, nullptr);
    // Asked while no association names a link class, the answer does not stick.
    EXPECT_FALSE(link.CallBool(kIsLinkClass));
    assoc.SetProperty(kLinkClass, VT_DISPATCH, static_cast<LPDISPATCH>(link)); // sent as PUTREF
    EXPECT_TRUE(Same(assoc.Obj(kLinkClass), link));
    EXPECT_TRUE(link.CallBool(kIsLinkClass));
    EXPECT_FALSE(order.CallBool(kIsLinkClass));
    // A plain put of the object is no member of the interface.
    EXPECT_EQ(RaisedBy([&] { assoc.InvokeHelper(kLinkClass, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr,
                                                reinterpret_cast<const BYTE*>(VTS_DISPATCH),
                                                static_cast<LPDISPATCH>(link)); }).status,
              DISP_E_MEMBERNOTFOUND);
    assoc.SetProperty(kLinkClass, VT_DISPATCH, static_cast<LPDISPATCH>(nullptr));
    EXPECT_EQ(assoc.Obj(kLinkClass).m_lpDispatch, nullptr);
    EXPECT_FALSE(link.CallBool(kIsLinkClass));
    EXPECT_EQ(RaisedBy([&] { assoc.SetProperty(kLinkClass, VT_DISPATCH, static_cast<LPDISPATCH>(pkg)); }).status,
              DISP_E_EXCEPTION);
}

// Keys are emptied both ways callers empty a collection that follows removals.
TEST_F(Relations, KeysFollowRemovalsSoBothEmptyingWaysEmptyThem)
{
    D assoc = order.CallObj(kAddAssociation, VTS_BSTR VTS_BSTR, "buyer", "Customer");
    D role = assoc.Obj(kRole2);
    for (bool walk : {false, true}) {
        for (const char* n : {"k1", "k2", "k3"}) role.CallObj(kAddKey, VTS_BSTR VTS_BSTR, n, "Integer");
        D keys = role.Obj(kKeys);
        ASSERT_EQ(keys.Count(), 3);
        EXPECT_EQ(keys.Item(2).Str(413), "Integer");
        if (walk) {
            for (short i = 1; i <= keys.Count();) {
                D k = keys.Item(i);
                role.CallBool(kDeleteKey, VTS_DISPATCH, static_cast<LPDISPATCH>(k));
            }
        } else {
            short n = keys.Count();
            for (short i = 0; i < n; ++i) {
                D k = keys.Item(1);
                EXPECT_TRUE(role.CallBool(kDeleteKey, VTS_DISPATCH, static_cast<LPDISPATCH>(k)));
            }
        }
        EXPECT_EQ(keys.Count(), 0) << walk;
    }
}

TEST_F(Relations, UseCaseInheritsFromUseCasesAndMakesAssociations)
{
    D ucs = model.Obj(kSecondRoot);
    D pay = ucs.CallObj(kAddUseCase, VTS_BSTR, "Pay");
    D payCard = ucs.CallObj(kAddUseCase, VTS_BSTR, "Pay by card");
    ucs.CallObj(kAddClass, VTS_BSTR, "Pay"); // a class of the same name is no supplier here
    D rel = payCard.CallObj(kUcAddInherit, VTS_BSTR VTS_BSTR, "is", "Pay");
    EXPECT_TRUE(Same(rel.CallObj(kSupplierItem), pay));
    EXPECT_TRUE(Same(payCard.CallObj(kSuperUseCases).Item(1), pay));
    D assoc = payCard.CallObj(kUcAddAssociation, VTS_BSTR VTS_BSTR, "by", "Customer");
    EXPECT_TRUE(Same(ucs.Obj(kAssociationsOfPackage).Item(1), assoc));
    EXPECT_TRUE(Same(payCard.CallObj(kUcRoles).Item(1), assoc.Obj(kRole1)));
    EXPECT_FALSE(assoc.Obj(kRole1).CallBool(kOwnerIsClass));
}

TEST_F(Relations, AssociationsAndLinkClassesRoundTripThroughTheFile)
{
    D assoc = order.CallObj(kAddAssociation, VTS_BSTR VTS_BSTR, "buyer", "Customer");
    D link = pkg.CallObj(kAddClass, VTS_BSTR, "Purchase");
    assoc.SetProperty(kLinkClass, VT_DISPATCH, static_cast<LPDISPATCH>(link));
    assoc.Obj(kRole2).CallObj(kAddKey, VTS_BSTR VTS_BSTR, "id", "Integer");
    order.CallObj(kAddHas, VTS_BSTR VTS_BSTR, "lines", "Customer");
    std::string path = Path("a.mdl");
    app.CallVoid(215, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);

    D other = NewTool();
    D model = other.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(model.m_lpDispatch);
    D p = model.Obj(kRootCategory);
    D a = p.Obj(kAssociationsOfPackage).Item(1);
    EXPECT_EQ(a.Obj(kLinkClass).Str(100), "Purchase");
    EXPECT_EQ(a.Obj(kRole1).Obj(kOwnerItem).Str(100), "Order");
    EXPECT_EQ(a.Obj(kRole2).Obj(kKeys).Names(), std::vector<std::string>{"id"});
    D cls = p.Obj(413).Item(1);
    EXPECT_EQ(cls.CallObj(422).Item(1).CallObj(kSupplierItem).Str(100), "Customer");
}

} // namespace
