// Subsystems, modules and their visibility, processors, devices, processes and connections.
#include "tests/tool/tooltest.h"

namespace {

// Exercises the tool's subsystems, modules and visibilities, and its processors, devices and
// processes, through calls that name a member by number. The tests build elements with add
// members, then read them back through lists and compare names or raw dispatch pointers, where
// equal pointers prove that two routes reach the same object. The last test saves a model and
// reads it in a second tool instance. A number has meaning only for the object it is called on, so
// values repeat: 412 is a subsystem's modules, a processor's processes and a process's processor.
constexpr DISPID kActiveModel = 209, kRootSubsystem = 418, kAddProcessor = 424, kAddDevice = 426,
                 kAllProcessors = 436;
// Subsystem.
constexpr DISPID kModules = 412, kSubsystems = 413, kParent = 414, kAddModule = 416, kAddSubsystem = 419,
                 kAllSubsystems = 424, kSubAssignedClasses = 426, kVisibleSubsystems = 427, kIsRootPackage = 621;
// Module and visibility.
constexpr DISPID kModParent = 413, kModAssignedClasses = 418, kSeeModule = 419, kRelationsTo = 423,
                 kSeeSubsystem = 428, kSupplierName = 412, kSupplierModule = 615, kSupplierSubsystem = 618;
// Processor, device, process.
constexpr DISPID kProcesses = 412, kConnectedDevices = 415, kConnectedProcessors = 416, kAddProcess = 417,
                 kConnectProcessor = 419, kConnectDevice = 421, kDevConnectedDevices = 414, kDevConnect = 417,
                 kMyProcessor = 412;

class Components : public ModelTest {
protected:
    void SetUp() override
    {
        // model belongs to the base fixture, so the base SetUp has to run before the root
        // subsystem is fetched from it.
        ModelTest::SetUp();
        root = model.Obj(kRootSubsystem);
    }
    // The base class cannot know of root, so the reference held in it is dropped here. A further D
    // field in this class needs the same.
    void ReleaseOwn() override { root.ReleaseDispatch(); }
    // Passes the bare pointer without adding a reference, so the D must outlive the call. An empty
    // D gives null, which the tests use to call a member with no object.
    static LPDISPATCH P(const D& d) { return d.m_lpDispatch; }
    D root;
};

TEST_F(Components, SubsystemTreeAndTheWalkUpwards)
{
    D core = root.CallObj(kAddSubsystem, VTS_BSTR, "Core");
    D io = core.CallObj(kAddSubsystem, VTS_BSTR, "IO");
    D ui = root.CallObj(kAddSubsystem, VTS_BSTR, "UI");
    D m = io.CallObj(kAddModule, VTS_BSTR, "file.cpp");
    EXPECT_TRUE(root.CallBool(kIsRootPackage));
    EXPECT_FALSE(core.CallBool(kIsRootPackage));
    // The walk upwards ends at the root: its parent is no object, not the root itself.
    EXPECT_EQ(root.Obj(kParent).m_lpDispatch, nullptr);
    EXPECT_EQ(m.Obj(kModParent).m_lpDispatch, io.m_lpDispatch);
    EXPECT_EQ(io.Obj(kParent).m_lpDispatch, core.m_lpDispatch);
    EXPECT_EQ(core.Obj(kParent).m_lpDispatch, root.m_lpDispatch);
    // The deep list includes the subsystem it is asked of, as its first entry. The kSubsystems
    // list below holds direct children only, so IO is missing from the root's.
    EXPECT_EQ(root.CallObj(kAllSubsystems).Names(), (std::vector<std::string>{"Component View", "Core", "IO", "UI"}));
    EXPECT_EQ(core.CallObj(kAllSubsystems).Names(), (std::vector<std::string>{"Core", "IO"}));
    EXPECT_EQ(io.Obj(kModules).Names(), std::vector<std::string>{"file.cpp"});
    EXPECT_EQ(root.Obj(kSubsystems).Names(), (std::vector<std::string>{"Core", "UI"}));
    EXPECT_EQ(model.CallObj(434).Count(), 4); // every subsystem, counted
}

TEST_F(Components, VisibilityToModulesAndSubsystems)
{
    D core = root.CallObj(kAddSubsystem, VTS_BSTR, "Core");
    D a = root.CallObj(kAddModule, VTS_BSTR, "a.cpp");
    D b = core.CallObj(kAddModule, VTS_BSTR, "b.cpp");
    // a.cpp in the root sees one module and one subsystem. Each call answers with a relation
    // object whose supplier is reached by the member for its kind.
    D toModule = a.CallObj(kSeeModule, VTS_DISPATCH, P(b));
    D toSub = a.CallObj(kSeeSubsystem, VTS_DISPATCH, P(core));
    EXPECT_EQ(toModule.Str(kSupplierName), "b.cpp");
    EXPECT_EQ(toModule.Obj(kSupplierModule).m_lpDispatch, b.m_lpDispatch);
    // b.cpp lies in Core, yet a visibility to the module does not answer with Core as its supplier
    // subsystem.
    EXPECT_EQ(toModule.Obj(kSupplierSubsystem).m_lpDispatch, nullptr);
    EXPECT_EQ(toSub.Obj(kSupplierSubsystem).m_lpDispatch, core.m_lpDispatch);
    // Only visibilities to the subsystem asked for are listed; those to modules never are.
    EXPECT_EQ(a.CallObj(kRelationsTo, VTS_DISPATCH, P(core)).Count(), 1);
    // Items count from 1. The pointer shows that the single entry is toSub and not toModule,
    // although the module of the latter lies in Core.
    EXPECT_EQ(a.CallObj(kRelationsTo, VTS_DISPATCH, P(core)).Item(1).m_lpDispatch, toSub.m_lpDispatch);
    // Core lies in the root, but seeing Core does not count as seeing the root.
    EXPECT_EQ(a.CallObj(kRelationsTo, VTS_DISPATCH, P(root)).Count(), 0);
    // The root sees Core through its module a.cpp. Core is listed once, though b.cpp inside it is
    // seen as well.
    EXPECT_EQ(root.CallObj(kVisibleSubsystems).Names(), std::vector<std::string>{"Core"});
    D none;
    // No object gives no relation and no error, while an object of the wrong kind, here a
    // subsystem, raises.
    EXPECT_EQ(a.CallObj(kSeeModule, VTS_DISPATCH, P(none)).m_lpDispatch, nullptr);
    EXPECT_EQ(RaisedBy([&] { a.CallObj(kSeeModule, VTS_DISPATCH, P(core)); }).status, DISP_E_EXCEPTION);
}

// A new supplier name points the visibility at the element of that name and of its supplier's
// kind, as a merge that copies the name expects; a name of nothing points it at nothing.
TEST_F(Components, NewSupplierNameResolvesTheSupplierByName)
{
    D core = root.CallObj(kAddSubsystem, VTS_BSTR, "Core");
    D ui = root.CallObj(kAddSubsystem, VTS_BSTR, "UI");
    D a = root.CallObj(kAddModule, VTS_BSTR, "a.cpp");
    D b = core.CallObj(kAddModule, VTS_BSTR, "b.cpp");
    D c = ui.CallObj(kAddModule, VTS_BSTR, "c.cpp");
    D toSub = a.CallObj(kSeeSubsystem, VTS_DISPATCH, P(core));
    toSub.Put(kSupplierName, "UI");
    EXPECT_EQ(toSub.Obj(kSupplierSubsystem).m_lpDispatch, ui.m_lpDispatch);
    // The root's list follows the new supplier: Core has left it and UI has taken its place.
    EXPECT_EQ(root.CallObj(kVisibleSubsystems).Names(), std::vector<std::string>{"UI"});
    D toModule = a.CallObj(kSeeModule, VTS_DISPATCH, P(b));
    // c.cpp lies in UI, while a.cpp lies in the root and b.cpp in Core, so the lookup must reach
    // beyond the subsystems of both ends.
    toModule.Put(kSupplierName, "c.cpp");
    EXPECT_EQ(toModule.Obj(kSupplierModule).m_lpDispatch, c.m_lpDispatch);
    toSub.Put(kSupplierName, "Nothing");
    EXPECT_EQ(toSub.Obj(kSupplierSubsystem).m_lpDispatch, nullptr);
    // The unresolved name is kept as given, so it cannot be read from the supplier, which is now
    // empty.
    EXPECT_EQ(toSub.Str(kSupplierName), "Nothing");
}

TEST_F(Components, AssignedClassesOfModulesAndSubsystems)
{
    D m = root.CallObj(kAddModule, VTS_BSTR, "order.cpp");
    D order = pkg.CallObj(421, VTS_BSTR, "Order");
    pkg.CallObj(421, VTS_BSTR, "Unassigned");
    D line = pkg.CallObj(421, VTS_BSTR, "Line");
    // Line is assigned before Order, but Order was made first. Both lists below expect Order,
    // Line, so they follow the order of the classes in the model and not that of the assignments.
    line.CallVoid(12522, VTS_DISPATCH, P(m));
    order.CallVoid(12522, VTS_DISPATCH, P(m));
    EXPECT_EQ(m.CallObj(kModAssignedClasses).Names(), (std::vector<std::string>{"Order", "Line"}));
    // The classes were assigned to the module only; the subsystem gathers them from the modules it
    // holds.
    EXPECT_EQ(root.CallObj(kSubAssignedClasses).Names(), (std::vector<std::string>{"Order", "Line"}));
}

TEST_F(Components, ConnectionsAreSeenFromBothEndsAndMadeOnce)
{
    D p1 = model.CallObj(kAddProcessor, VTS_BSTR, "P1"), p2 = model.CallObj(kAddProcessor, VTS_BSTR, "P2");
    D d1 = model.CallObj(kAddDevice, VTS_BSTR, "D1"), d2 = model.CallObj(kAddDevice, VTS_BSTR, "D2");
    // TRUE means that a connection was added, and FALSE that nothing changed.
    EXPECT_TRUE(p1.CallBool(kConnectProcessor, VTS_DISPATCH, P(p2)));
    EXPECT_FALSE(p2.CallBool(kConnectProcessor, VTS_DISPATCH, P(p1))); // the same edge
    EXPECT_TRUE(p1.CallBool(kConnectDevice, VTS_DISPATCH, P(d1)));
    EXPECT_TRUE(d1.CallBool(kDevConnect, VTS_DISPATCH, P(d2)));
    // Only p1 made the connection, but each end must list the other.
    EXPECT_EQ(p1.CallObj(kConnectedProcessors).Names(), std::vector<std::string>{"P2"});
    EXPECT_EQ(p2.CallObj(kConnectedProcessors).Names(), std::vector<std::string>{"P1"});
    EXPECT_EQ(p1.CallObj(kConnectedDevices).Names(), std::vector<std::string>{"D1"});
    EXPECT_EQ(d2.CallObj(kDevConnectedDevices).Names(), std::vector<std::string>{"D1"});
    EXPECT_EQ(d1.CallObj(kDevConnectedDevices).Names(), std::vector<std::string>{"D2"}); // processors are no devices
    D none;
    EXPECT_FALSE(p1.CallBool(kConnectDevice, VTS_DISPATCH, P(none)));

    D proc = p1.CallObj(kAddProcess, VTS_BSTR, "server");
    EXPECT_EQ(proc.Obj(kMyProcessor).m_lpDispatch, p1.m_lpDispatch);
    EXPECT_EQ(p1.Obj(kProcesses).Names(), std::vector<std::string>{"server"});
    EXPECT_EQ(model.CallObj(kAllProcessors).Names(), (std::vector<std::string>{"P1", "P2"}));
}

TEST_F(Components, ComponentsRoundTripThroughTheFile)
{
    D core = root.CallObj(kAddSubsystem, VTS_BSTR, "Core");
    D a = root.CallObj(kAddModule, VTS_BSTR, "a.cpp");
    a.CallObj(kSeeSubsystem, VTS_DISPATCH, P(core));
    D p1 = model.CallObj(kAddProcessor, VTS_BSTR, "P1");
    D d1 = model.CallObj(kAddDevice, VTS_BSTR, "D1");
    p1.CallBool(kConnectDevice, VTS_DISPATCH, P(d1));
    // Member 414 of a processor is an object of its own. The 2 set here as a number is read back
    // after loading as the text "Cyclic" from its member 203.
    p1.Obj(414).PutShort(202, 2);
    std::string path = Path("c.mdl");
    app.CallVoid(215, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);

    // A second instance reads the file, so the answers cannot come from the objects still alive in
    // app.
    D other = NewTool();
    D m = other.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(m.m_lpDispatch) << (Messages().empty() ? "" : Messages()[0]);
    D r = m.Obj(kRootSubsystem);
    D a2 = r.Obj(kModules).Item(1);
    D core2 = r.Obj(kSubsystems).Item(1);
    // The loaded visibility must point at the loaded Core, hence core2; core belongs to the first
    // instance's model.
    EXPECT_EQ(a2.CallObj(kRelationsTo, VTS_DISPATCH, P(core2)).Count(), 1);
    D p = m.CallObj(kAllProcessors).Item(1);
    EXPECT_EQ(p.CallObj(kConnectedDevices).Names(), std::vector<std::string>{"D1"});
    EXPECT_EQ(p.Obj(414).Str(203), "Cyclic");
}

} // namespace
