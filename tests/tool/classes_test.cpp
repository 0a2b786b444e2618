// Classes, attributes, operations and parameters: what the add methods create and where,
// identity, enumerated values and the class's derived members.
#include "tests/tool/tooltest.h"

namespace {

// The same number recurs on different kinds of object: 413 is kClasses on a package, kParameters
// on an operation, and the type on an attribute or a parameter. Choose the constant by the
// receiver, not by its value.
constexpr DISPID kActiveModel = 209, kRootCategory = 422, kAddClass = 421, kClasses = 413, kAddCategory = 423;
// Class.
constexpr DISPID kAttributes = 416, kOperations = 417, kExportControl = 418, kClassKind = 419, kConcurrency = 420,
                 kAssociations = 425, kAddOperation = 427, kAddAttribute = 428, kAddAssociation = 429,
                 kAddHas = 430, kAddUses = 431, kAddInherit = 437, kHas = 422, kInherits = 423, kUses = 426,
                 kIsLinkClass = 439, kNested = 446, kAddNested = 447, kStateMachine = 463,
                 kAssignedModules = 12491, kAddAssignedModule = 12522, kRemoveAssignedModule = 12526,
                 kCreateStateMachine = 12598, kClassParameters = 12666, kAddClassParameter = 12667;
// Operation, attribute, parameter.
constexpr DISPID kReturnType = 412, kParameters = 413, kAddParameter = 416, kAttType = 413, kAttInit = 412,
                 kParType = 413, kParInit = 414;

class Classes : public ModelTest {
protected:
    // The base SetUp must run first, because pkg is used right after it. Each test then starts
    // with a package that holds the class Order.
    void SetUp() override
    {
        ModelTest::SetUp();
        cls = pkg.CallObj(kAddClass, VTS_BSTR, "Order");
    }
    // cls is a member, so it outlives the test body and would otherwise be let go only by the
    // fixture's destructor, which GoogleTest runs after TearDown. A derived fixture that adds such
    // members needs to release them here too.
    void ReleaseOwn() override { cls.ReleaseDispatch(); }
    D cls;
};

TEST_F(Classes, AddMethodsCreateUnderTheReceiverAndReturnTheElement)
{
    D at = cls.CallObj(kAddAttribute, VTS_BSTR VTS_BSTR VTS_BSTR, "total", "Money", "");
    EXPECT_EQ(at.Str(100), "total");
    EXPECT_EQ(at.Str(kAttType), "Money");
    EXPECT_EQ(at.Str(kAttInit), "");
    D op = cls.CallObj(kAddOperation, VTS_BSTR VTS_BSTR, "pay", "Boolean");
    EXPECT_EQ(op.Str(kReturnType), "Boolean");
    D nested = cls.CallObj(kAddNested, VTS_BSTR, "Line");
    // The relation names the nested class made just above. Nested classes and has relations are
    // separate lists, so each still counts one element.
    D has = cls.CallObj(kAddHas, VTS_BSTR VTS_BSTR, "Line", "Line");
    D uses = cls.CallObj(kAddUses, VTS_BSTR VTS_BSTR, "Money", "Money");
    D inh = cls.CallObj(kAddInherit, VTS_BSTR VTS_BSTR, "base", "Document");

    struct Case {
        DISPID list;
        // Points at the local made above, so the comparison uses the very object the add method
        // returned.
        D* made;
    } cases[] = {{kAttributes, &at}, {kOperations, &op}, {kNested, &nested},
                 {kHas, &has},       {kUses, &uses},     {kInherits, &inh}};
    for (auto& c : cases) {
        // Attributes and operations are read with Obj, the other lists with CallObj. A new row
        // whose list is read with Obj has to be added to this condition.
        D list = c.list == kAttributes || c.list == kOperations ? cls.Obj(c.list) : cls.CallObj(c.list);
        ASSERT_EQ(list.Count(), 1) << c.list;
        // Compares pointers, not names: the list must hand out the same object that the add method
        // returned.
        EXPECT_EQ(list.Item(1).m_lpDispatch, c.made->m_lpDispatch) << c.list;
        EXPECT_FALSE(c.made->CallStr(102).IsEmpty()) << c.list;
    }
    // The first argument is the relation's own name; "Document" names the other class and does not
    // show up here.
    EXPECT_EQ(inh.Str(100), "base");
    // The nested class is no class of the pkg.
    EXPECT_EQ(pkg.Obj(kClasses).Names(), std::vector<std::string>{"Order"});
}

// Parameters and class parameters go to the 1-based position given: past the end they are
// appended, below 1 they come first.
struct Placement {
    // Passed on unchanged as the position argument, so it may be zero, negative or past the end.
    short pos;
    // One list of names serves both the operation's parameters and the class's, since both follow
    // the same placement rule.
    std::vector<std::string> expected;
};

class ParameterPlacement : public Classes, public ::testing::WithParamInterface<Placement> {};

TEST_P(ParameterPlacement, OperationAndClassParameters)
{
    D op = cls.CallObj(kAddOperation, VTS_BSTR VTS_BSTR, "pay", "");
    for (const char* n : {"a", "b", "c"}) {
        // 99 is past the end every time, so the loop appends and both lists start as a, b, c. The
        // returned parameters are not needed and are released at once.
        op.CallObj(kAddParameter, VTS_BSTR VTS_BSTR VTS_BSTR VTS_I2, n, "T", "", short(99)).ReleaseDispatch();
        cls.CallObj(kAddClassParameter, VTS_BSTR VTS_BSTR VTS_BSTR VTS_I2, n, "T", "", short(99)).ReleaseDispatch();
    }
    // With position 2, for example, "new" lands before b and the list becomes a, new, b, c.
    D p = op.CallObj(kAddParameter, VTS_BSTR VTS_BSTR VTS_BSTR VTS_I2, "new", "Int", "0", GetParam().pos);
    EXPECT_EQ(p.Str(kParType), "Int");
    EXPECT_EQ(p.Str(kParInit), "0");
    EXPECT_EQ(op.Obj(kParameters).Names(), GetParam().expected);
    cls.CallObj(kAddClassParameter, VTS_BSTR VTS_BSTR VTS_BSTR VTS_I2, "new", "Int", "0", GetParam().pos);
    EXPECT_EQ(cls.Obj(kClassParameters).Names(), GetParam().expected);
}

// Three parameters exist already, so 1 to 3 insert before one of them, 4 is the first position
// past the end, and 9 lies well beyond it. 0 and -5 check that the lower side is clamped to the
// front.
INSTANTIATE_TEST_SUITE_P(Positions, ParameterPlacement,
                         ::testing::Values(Placement{1, {"new", "a", "b", "c"}}, Placement{2, {"a", "new", "b", "c"}},
                                           Placement{3, {"a", "b", "new", "c"}}, Placement{4, {"a", "b", "c", "new"}},
                                           Placement{9, {"a", "b", "c", "new"}}, Placement{0, {"new", "a", "b", "c"}},
                                           Placement{-5, {"new", "a", "b", "c"}}),
                         [](const ::testing::TestParamInfo<Placement>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the minus sign is spelled out: -5 gives at_minus_5 and 2
                             // gives at_2.
                             int pos = info.param.pos;
                             return std::string(pos < 0 ? "at_minus_" : "at_") + std::to_string(pos < 0 ? -pos : pos);
                         });

TEST_F(Classes, EnumeratedValuesWriteThroughAndTheNameFollowsTheNumber)
{
    D ec = cls.Obj(kExportControl);
    EXPECT_EQ(ec.Short(202), 0);
    EXPECT_EQ(ec.Str(203), "Public");
    // Member 202 is the number and 203 the name looked up from it. Writing 2 changes what 203
    // returns on the same value object, with no second fetch.
    ec.PutShort(202, 2);
    EXPECT_EQ(ec.Str(203), "Private");
    // A value object fetched again sees the owner's new value.
    EXPECT_EQ(cls.Obj(kExportControl).Short(202), 2);
    // A number outside the table has no name.
    cls.Obj(kClassKind).PutShort(202, 77);
    EXPECT_EQ(cls.Obj(kClassKind).Str(203), "");
    // The number is kept even though it has no name, so an unknown value is neither rejected nor
    // reset.
    EXPECT_EQ(cls.Obj(kClassKind).Short(202), 77);
    EXPECT_EQ(cls.Obj(kConcurrency).Str(203), "Sequential");
    D at = cls.CallObj(kAddAttribute, VTS_BSTR VTS_BSTR VTS_BSTR, "x", "", "");
    // An attribute's member 416 is a value object of the same shape, and here 1 reads as ByValue.
    at.Obj(416).PutShort(202, 1);
    EXPECT_EQ(at.Obj(416).Str(203), "ByValue");
}

TEST_F(Classes, ModelCanNameEnumeratedValuesItsOwnWay)
{
    std::string path = Path("enums.mdl");
    // The table defines 0 and 2 but leaves out 1. The class starts at 2, which reads as Hidden;
    // after 1 is written the name is empty, so the model's table replaces the built-in names
    // instead of adding to them.
    Write(path, "(object Model (object EnumTable ExportControl (object Entry 0 \"Open\") (object Entry 2 \"Hidden\"))\n"
                " (object Class_Category \"L\" (object Class \"A\" exportControl 2)))");
    D other = NewTool();
    D model = other.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(model.m_lpDispatch);
    D a = model.Obj(kRootCategory).Obj(kClasses).Item(1);
    EXPECT_EQ(a.Obj(kExportControl).Str(203), "Hidden");
    a.Obj(kExportControl).PutShort(202, 1);
    EXPECT_EQ(a.Obj(kExportControl).Str(203), ""); // not in this model's table
    // Other models keep the tool's names.
    EXPECT_EQ(cls.Obj(kExportControl).Str(203), "Public");
}

TEST_F(Classes, AssociationIsMadeInThePackageWithTheReceiverOwningRoleOne)
{
    // Gives the name "Customer" used below a class to refer to, so that the other end can list the
    // association as well.
    D customer = pkg.CallObj(kAddClass, VTS_BSTR, "Customer");
    EXPECT_EQ(cls.CallObj(kAssociations).Count(), 0);
    D assoc = cls.CallObj(kAddAssociation, VTS_BSTR VTS_BSTR, "buyer", "Customer");
    // Member 417 of the package lists its associations. The new one is found here although the add
    // call was made on the class.
    D inPackage = pkg.Obj(417);
    ASSERT_EQ(inPackage.Count(), 1);
    EXPECT_EQ(inPackage.Item(1).m_lpDispatch, assoc.m_lpDispatch);
    // Both owners list it.
    EXPECT_EQ(cls.CallObj(kAssociations).Count(), 1);
    EXPECT_EQ(customer.CallObj(kAssociations).Count(), 1);
    // From a nested class it goes to the outermost class's pkg.
    D line = cls.CallObj(kAddNested, VTS_BSTR, "Line");
    // Line is nested in Order, whose package is pkg, so the package's count goes from 1 to 2.
    line.CallObj(kAddAssociation, VTS_BSTR VTS_BSTR, "of", "Order");
    EXPECT_EQ(pkg.Obj(417).Count(), 2);
    EXPECT_FALSE(cls.CallBool(kIsLinkClass));
}

TEST_F(Classes, AssignedModulesAndStateMachine)
{
    // Modules live in the root subsystem; the substitute makes one by hand-written file.
    std::string path = Path("mods.mdl");
    Write(path, "(object Model (object Class_Category \"L\" (object Class \"A\"))\n"
                " (object Class_Category \"U\")\n"
                " (object SubSystem \"C\" (object Module \"m1\" uid \"M1\") (object Module \"m2\" uid \"M2\")))");
    D other = NewTool();
    D model = other.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(model.m_lpDispatch);
    D a = model.Obj(kRootCategory).Obj(kClasses).Item(1);
    // Called on the model, this returns the modules of the subsystem in file order, m1 and then
    // m2.
    D modules = model.CallObj(435);
    ASSERT_EQ(modules.Count(), 2);
    D m1 = modules.Item(1), m2 = modules.Item(2);
    a.CallVoid(kAddAssignedModule, VTS_DISPATCH, static_cast<LPDISPATCH>(m1));
    a.CallVoid(kAddAssignedModule, VTS_DISPATCH, static_cast<LPDISPATCH>(m2));
    a.CallVoid(kAddAssignedModule, VTS_DISPATCH, static_cast<LPDISPATCH>(m1)); // no duplicate
    D assigned = a.CallObj(kAssignedModules);
    EXPECT_EQ(assigned.Names(), (std::vector<std::string>{"m1", "m2"}));
    // Removing while walking a collection fetched once removes all.
    for (short i = 1; i <= assigned.Count(); ++i) {
        // The fetched collection has to stay fixed while modules are removed. If it shrank,
        // removing m1 would move m2 to position 1 and drop the count to 1, and the loop would end
        // at i = 2 with m2 still assigned.
        D m = assigned.Item(i);
        a.CallVoid(kRemoveAssignedModule, VTS_DISPATCH, static_cast<LPDISPATCH>(m));
    }
    EXPECT_EQ(a.CallObj(kAssignedModules).Count(), 0);
    // An object that is no module is refused.
    EXPECT_EQ(RaisedBy([&] { a.CallVoid(kAddAssignedModule, VTS_DISPATCH, static_cast<LPDISPATCH>(a)); }).status,
              DISP_E_EXCEPTION);

    // A class has no state machine until one is created, and the property then returns null
    // instead of raising an error.
    EXPECT_EQ(a.Obj(kStateMachine).m_lpDispatch, nullptr);
    a.CallVoid(kCreateStateMachine);
    D sm = a.Obj(kStateMachine);
    ASSERT_TRUE(sm.m_lpDispatch);
    // The second call must leave the existing machine in place; the pointer comparison below would
    // fail if it were replaced.
    a.CallVoid(kCreateStateMachine); // a class has at most one
    EXPECT_EQ(a.Obj(kStateMachine).m_lpDispatch, sm.m_lpDispatch);
}

TEST_F(Classes, ClassesRoundTripThroughTheFile)
{
    D at = cls.CallObj(kAddAttribute, VTS_BSTR VTS_BSTR VTS_BSTR, "total", "Money", "0");
    at.PutBool(414, true);
    at.Obj(415).PutShort(202, 3);
    D op = cls.CallObj(kAddOperation, VTS_BSTR VTS_BSTR, "pay", "Boolean");
    // The line break checks that text spanning lines comes back from the file unchanged.
    op.Put(419, "semantics\nover two lines");
    op.CallObj(kAddParameter, VTS_BSTR VTS_BSTR VTS_BSTR VTS_I2, "amount", "Money", "", short(1));
    cls.CallObj(kAddClassParameter, VTS_BSTR VTS_BSTR VTS_BSTR VTS_I2, "T", "type", "", short(1));
    cls.PutBool(412, true);
    cls.Put(449, "space");
    std::string path = Path("c.mdl");
    app.CallVoid(215, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);

    D other = NewTool();
    D model = other.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(model.m_lpDispatch);
    D c = model.Obj(kRootCategory).Obj(kClasses).Item(1);
    // The identifier is stored with the class, so the loaded copy returns the same string as the
    // original.
    EXPECT_EQ(c.CallStr(102), cls.CallStr(102));
    EXPECT_TRUE(c.Bool(412));
    EXPECT_EQ(c.Str(449), "space");
    D a = c.Obj(kAttributes).Item(1);
    EXPECT_EQ(a.Str(kAttInit), "0");
    EXPECT_TRUE(a.Bool(414));
    // Stored above as the number 3 and read back by name, so this checks both the saved value and
    // its lookup in the loading tool.
    EXPECT_EQ(a.Obj(415).Str(203), "Implementation");
    D o = c.Obj(kOperations).Item(1);
    EXPECT_EQ(o.Str(419), "semantics\nover two lines");
    EXPECT_EQ(o.Obj(kParameters).Names(), std::vector<std::string>{"amount"});
    EXPECT_EQ(c.Obj(kClassParameters).Names(), std::vector<std::string>{"T"});
}

} // namespace
