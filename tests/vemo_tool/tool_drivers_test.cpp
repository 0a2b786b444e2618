// The drivers against the substitute tool: instances created by ProgID, a model file opened,
// walked, changed, saved and read back in another instance; failures as the caller sees them;
// collections emptied both ways; every object the tool handed out released.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/tool/vemotool.h"
#include "vemo/vemo.h"

namespace fs = std::filesystem;

namespace {

// Runs the driver classes against a substitute tool that lives in the test process. A test
// connects an application driver, loads or creates a model, and wraps each interface pointer it
// gets in a driver object, which takes over the reference and releases it at the end of its scope.
// Whole models are compared as text made by the Dump functions. The fixture counts the tool's live
// objects before and after each test, so one pointer left unwrapped fails the test. Messages from
// the tool gather in g_toolMessages, which SetUp clears and failed assertions print.
std::string g_toolMessages;
void RecordToolMessage(const char* text, UINT) { g_toolMessages += std::string(text) + "\n"; }

// A new tool instance, as Parvex connects to one.
void Connect(IVemoApplication& app)
{
    // A fatal assertion returns only from the function it stands in, so a failed connection is
    // reported here but does not end the calling test. The exception object is passed in to get
    // the status code for the message.
    COleException error;
    ASSERT_TRUE(app.CreateDispatch("Vemo.Application", &error)) << std::hex << error.m_sc;
}

// Each test starts with the hooks off and a scratch folder, and ends with every tool object
// released.
class ToolDrivers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        VemoToolRegisterServer();
        VemoToolResetHooks();
        // The reporter that was set before is kept and put back in TearDown, so the recording one
        // lasts no longer than the test.
        m_reporter = VemoToolSetReporter(RecordToolMessage);
        g_toolMessages.clear();
        // The count is a baseline and need not be zero; TearDown checks for the same number, not
        // for none.
        m_live = VemoToolLiveObjects();
        // Process id and test name keep test processes that run side by side out of each other's
        // folders. Removing the folder first clears what a run that broke off may have left under
        // the same name.
        m_dir = fs::temp_directory_path() / ("parvex-drivers-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        VemoToolResetHooks();
        VemoToolSetReporter(m_reporter);
        // The locals of the test body are gone by now, so their references have been released. A
        // higher count than at the start means a reference was kept; a lower one means that
        // something from before the test was released.
        EXPECT_EQ(VemoToolLiveObjects(), m_live) << "tool objects were not released exactly once";
        fs::remove_all(m_dir);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    // A copy of a fixture model in the scratch folder.
    std::string Fixture(const char* name) const
    {
        // Tests save over the model they loaded, so they work on a copy and the fixture in the
        // source tree stays as it is. copy_file fails if the target exists, so a test can ask for
        // each name only once.
        fs::copy_file(fs::path(PARVEX_SOURCE_DIR) / "tests/vemo_tool/models" / name, m_dir / name);
        return Path(name);
    }
    long m_live = 0;

private:
    VemoToolReporter m_reporter = nullptr;
    fs::path m_dir;
};

// Walks an element collection with the count read again before every item; each item's
// reference goes to the callback, which owns it.
void Walk(LPDISPATCH collection, const std::function<void(LPDISPATCH)>& each)
{
    // The local driver takes over the collection's reference, so a getter's result can be passed
    // straight in. A callback has to wrap the item it gets, even if it needs nothing from it, or
    // the item stays alive.
    IVemoItemCollection items(collection);
    for (short i = 1; i <= items.GetCount(); ++i) each(items.GetItem(i));
}

// What an element shares with every other: name, id, documentation, stereotype, the property
// sets (a fixed walk each) and the external documents.
template <class D>
std::string Common(D& e)
{
    // A template, so any driver with these member names fits. The order and spacing of the text
    // are fixed by kShapes and by the fragments that tests search for; a change here has to be
    // made there too.
    std::string s = e.GetName().str() + " [" + e.GetUniqueID().str() + "] doc=" + e.GetDocumentation().str() +
                    " st=" + e.GetStereotype().str();
    IVemoStringCollection sets(e.GetPropertySetNames());
    const short setCount = sets.GetCount();
    // Each property adds " set.name=value". The set cg with GenerateCode and HeaderSet gives "
    // cg.GenerateCode=True cg.HeaderSet=shapes.h". An empty set adds nothing, so its name does not
    // show in the dump.
    for (short i = 1; i <= setCount; ++i) {
        CString set = sets.GetString(i);
        IVemoPropertyCollection properties(e.GetPropertySet(set));
        const short count = properties.GetCount();
        for (short j = 1; j <= count; ++j) {
            IVemoProperty property(properties.GetItem(j));
            s += " " + set.str() + "." + property.GetName().str() + "=" + property.GetValue().str();
        }
    }
    Walk(e.GetExternalDocuments(), [&](LPDISPATCH d) {
        IVemoExternalDocument document(d);
        s += document.IsLink() ? " link=" + document.GetLink().str() : " file=" + document.GetPath().str();
    });
    return s;
}

// Takes over the reference and gives name and number together, such as "Public/0", so a dump shows
// if the two ever stop matching.
std::string EnumText(LPDISPATCH value)
{
    IVemoEnumValue e(value);
    return e.GetName().str() + "/" + std::to_string(e.GetValue());
}

std::string DumpClass(LPDISPATCH dispatch, const std::string& indent)
{
    IVemoClass cls(dispatch);
    std::string out = indent + "class " + Common(cls) + " abstract=" + std::to_string(cls.GetAbstract()) +
                      " export=" + EnumText(cls.GetExportControl());
    // The temporary module driver lives until the end of the statement, which is long enough to
    // read the name and then releases the item.
    Walk(cls.GetAssignedModules(), [&](LPDISPATCH m) { out += " module=" + IVemoModule(m).GetName().str(); });
    out += "\n";
    Walk(cls.GetAttributes(), [&](LPDISPATCH a) {
        IVemoAttribute attribute(a);
        out += indent + "  attribute " + Common(attribute) + " type=" + attribute.GetType().str() +
               " init=" + attribute.GetInitValue().str() + " static=" + std::to_string(attribute.GetStatic()) + "\n";
    });
    Walk(cls.GetOperations(), [&](LPDISPATCH o) {
        IVemoOperation operation(o);
        out += indent + "  operation " + Common(operation) + " returns=" + operation.GetReturnType().str() + "\n";
        Walk(operation.GetParameters(), [&](LPDISPATCH p) {
            IVemoParameter parameter(p);
            out += indent + "    parameter " + parameter.GetName().str() + " type=" + parameter.GetType().str() +
                   " init=" + parameter.GetInitValue().str() + "\n";
        });
    });
    // Nested classes come after the members of their outer class, two spaces further in, and
    // recursion follows them to any depth.
    Walk(cls.GetNestedClasses(), [&](LPDISPATCH n) { out += DumpClass(n, indent + "  "); });
    return out;
}

std::string DumpCategory(LPDISPATCH dispatch, const std::string& indent)
{
    IVemoCategory category(dispatch);
    std::string out = indent + "package " + Common(category) + "\n";
    // Classes are written before subpackages, whatever their order in the model file, so two dumps
    // differ only if the content does.
    Walk(category.GetClasses(), [&](LPDISPATCH c) { out += DumpClass(c, indent + "  "); });
    Walk(category.GetCategories(), [&](LPDISPATCH c) { out += DumpCategory(c, indent + "  "); });
    return out;
}

std::string DumpModel(IVemoModel& model)
{
    // Covers the trees under both root packages. Associations and relations are not part of the
    // text, so a test that needs them has to read them itself.
    return DumpCategory(model.GetRootCategory(), "") + DumpCategory(model.GetSecondRootCategory(), "");
}

// The element at a 1-based index of a collection that the getter gives.
LPDISPATCH Item(LPDISPATCH collection, short index)
{
    // The temporary collection is released on return, while the item carries a reference of its
    // own that the caller must wrap.
    return IVemoItemCollection(collection).GetItem(index);
}

// The full dump of shapes.mdl as it is before any change. Other tests lean on its content too:
// Shapes is the first package, Circle comes before Square, Shapes has two external documents and
// Circle has three modules.
const char kShapes[] =
    "package Logical View [4A000000000000A1] doc= st=\n"
    "  package Shapes [4A000000000000B0] doc=Plane figures. st=library cg.GenerateCode=True cg.HeaderSet=shapes.h"
    " file=/docs/shapes.txt link=http://example.org/shapes\n"
    "    class Circle [4A000000000000C0] doc= st= abstract=1 export=Public/0 module=geometry module=render"
    " module=io\n"
    "      attribute radius [4A000000000000C1] doc= st= type=double init=1.0 static=0\n"
    "      operation Area [4A000000000000C2] doc= st= returns=double\n"
    "        parameter scale type=double init=\n"
    "    class Square [4A000000000000D0] doc=Four equal sides. st= abstract=0 export=Public/0\n"
    "package Use Case View [4A000000000000A2] doc= st=\n";

} // namespace

TEST_F(ToolDrivers, ModelFileIsWalkedChangedSavedAndReadBackInAnotherInstance)
{
    const std::string file = Fixture("shapes.mdl");
    std::string changed;
    {
        IVemoApplication app;
        Connect(app);
        IVemoModel model(app.LoadModel(file.c_str()));
        ASSERT_NE(static_cast<LPDISPATCH>(model), nullptr) << g_toolMessages;
        EXPECT_EQ(model.GetName(), file.c_str());
        EXPECT_EQ(VemoGetModelFileName(model), file.c_str());
        EXPECT_EQ(DumpModel(model), kShapes);

        // Indexes start at 1 and follow the order in kShapes, so this is Shapes, and class 2 below
        // is Square.
        IVemoCategory package(Item(IVemoCategory(model.GetRootCategory()).GetCategories(), 1));
        IVemoClass square(Item(package.GetClasses(), 2));
        square.SetName("Rectangle");
        square.SetDocumentation("Four right angles \xB0\xFF");
        square.SetAbstract(7); // any nonzero flag is sent as TRUE
        VemoSetUniqueID(square, "4A000000000000D9");
        // The change goes through the object that GetExportControl returns, not through a setter
        // on the class. The class has to see it all the same, since the dump must read
        // "export=Private/2" after loading.
        IVemoEnumValue(square.GetExportControl()).SetValue(2);
        IVemoAttribute width(square.AddAttribute("width", "double", ""));
        width.SetStatic(TRUE);
        IVemoOperation resize(square.AddOperation("Resize", "void"));
        // The last argument is the position. Both parameters go in at 1, so the second pushes the
        // first back and the dump shows width before height. The temporaries exist only to release
        // the returned objects.
        IVemoParameter(resize.AddParameter("height", "double", "", 1));
        IVemoParameter(resize.AddParameter("width", "double", "0", 1)); // goes in front
        package.WritePropertyValue("cg", "GenerateCode", "False");
        package.SetStereotype("");
        app.SaveModel(TRUE);
        changed = DumpModel(model);
        app.QuitTool();
    }
    // The inner block has ended, so every driver of the first instance is gone. Checking here
    // keeps its leaks apart from those of the second instance.
    EXPECT_EQ(VemoToolLiveObjects(), m_live) << "the first instance left objects behind";

    IVemoApplication app;
    Connect(app);
    IVemoModel model(app.LoadModel(file.c_str()));
    ASSERT_NE(static_cast<LPDISPATCH>(model), nullptr) << g_toolMessages;
    const std::string read = DumpModel(model);
    EXPECT_EQ(read, changed);
    // Equal dumps show only that saving and loading lose nothing, so these fragments check that
    // the changes were made at all. New elements get ids that the test can't know, which is why
    // the text for width stops at "[" and goes on at "]".
    const char* expected[] = {
        "  package Shapes [4A000000000000B0] doc=Plane figures. st= cg.GenerateCode=False",
        "    class Rectangle [4A000000000000D9] doc=Four right angles \xB0\xFF st= abstract=1 export=Private/2\n",
        "      attribute width [",
        "] doc= st= type=double init= static=1\n",
        "        parameter width type=double init=0\n        parameter height type=double init=\n",
    };
    for (const char* text : expected) EXPECT_NE(read.find(text), std::string::npos) << text << "\n" << read;
    app.QuitTool();
}

TEST_F(ToolDrivers, NewModelSavedUnderANameOpensAsTheSameModel)
{
    const std::string file = Path("new.mdl");
    std::string written;
    {
        IVemoApplication app;
        Connect(app);
        IVemoModel(app.CreateNewModel()); // not kept: released at once
        IVemoModel model(app.GetActiveModel());
        EXPECT_EQ(VemoGetModelFileName(model), "") << "a model never saved has no file";
        // The name holds a byte above 127 and the documentation below a line break, two things
        // that a text file format must carry through saving and loading unchanged.
        IVemoCategory package(IVemoCategory(model.GetRootCategory()).AddCategory("Caf\xE9"));
        package.SetDocumentation("line 1\nline 2");
        IVemoExternalDocument(package.AddExternalDocument("", 1));
        IVemoClass outer(package.AddClass("Outer"));
        IVemoClass(outer.AddNestedClass("Inner"));
        written = DumpModel(model);
        app.SaveModelAs(file.c_str(), TRUE);
        EXPECT_EQ(VemoGetModelFileName(model), file.c_str());
        app.QuitTool();
    }
    IVemoApplication app;
    Connect(app);
    IVemoModel model(app.LoadModel(file.c_str()));
    ASSERT_NE(static_cast<LPDISPATCH>(model), nullptr) << g_toolMessages;
    EXPECT_EQ(DumpModel(model), written);
    EXPECT_NE(written.find("package Caf\xE9 ["), std::string::npos) << written;
    // Logical View stands at indent 0, the new package at 2, Outer at 4 and Inner at 6. The four
    // spaces searched for match the last four of Inner's six, so this proves that Inner exists but
    // not how deep it is; the comparison of whole dumps covers that.
    EXPECT_NE(written.find("    class Inner ["), std::string::npos) << written;
    app.QuitTool();
}

TEST_F(ToolDrivers, FileTheToolCannotOpenGivesNoModel)
{
    const std::string bad = Path("bad.mdl");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // LoadModel reads it. Neither of the two opening parentheses before an object is ever closed.
    std::ofstream(bad) << "(object Model\n    (object Class_Category \"unbalanced\"\n";
    IVemoApplication app;
    Connect(app);
    // A file that can't be read gives a null pointer, not an exception. The reason arrives only
    // through the reporter, so the next check looks for the file name there.
    EXPECT_EQ(app.LoadModel(bad.c_str()), nullptr);
    EXPECT_NE(g_toolMessages.find("bad.mdl"), std::string::npos) << g_toolMessages;
    EXPECT_EQ(app.LoadModel(Path("missing.mdl").c_str()), nullptr);
    app.QuitTool();
}

TEST_F(ToolDrivers, DispatchExceptionReachesTheCallerWithCodeDescriptionHelpFileAndSource)
{
    IVemoApplication app;
    Connect(app);
    IVemoModel model(app.GetActiveModel());
    IVemoCategory root(model.GetRootCategory());
    struct {
        const char* what;
        std::function<void()> call;
        WORD code; // 0: any nonzero code
        const char* inDescription;
    } cases[] = {
        {"an index beyond the count", [&] { IVemoClass(Item(root.GetClasses(), 5)); }, 0, ""},
        {"the fail hook", [&] {
             // The hook takes the number of the call that shall fail. Count plus one is the very
             // next call, so no other tool call may come between this line and GetDocumentation.
             VemoToolSetFailCall(VemoToolCallCount() + 1);
             root.GetDocumentation();
         }, 1, "GetDocumentation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (COleDispatchException* e) {
            // DISP_E_EXCEPTION is the status for a call that reached the server and was answered
            // with exception details; code, description, help file and source come from those
            // details.
            EXPECT_EQ(e->m_scError, DISP_E_EXCEPTION);
            if (c.code) EXPECT_EQ(e->m_wCode, c.code);
            else EXPECT_NE(e->m_wCode, 0);
            EXPECT_NE(e->m_strDescription.str().find(c.inDescription), std::string::npos) << e->m_strDescription;
            EXPECT_FALSE(e->m_strDescription.IsEmpty());
            EXPECT_FALSE(e->m_strHelpFile.IsEmpty());
            EXPECT_FALSE(e->m_strSource.IsEmpty());
            // MFC exceptions are caught by pointer and belong to the handler, which has to delete
            // them.
            e->Delete();
        }
    }
    VemoToolResetHooks();
    app.QuitTool();
}

namespace {
// Calls the tool until the stop hook takes effect: every call from then on fails with the
// status of a server that no longer answers, not with a dispatch exception.
void ExpectStoppedFrom(IVemoModel& model, long first)
{
    while (VemoToolCallCount() + 1 < first) model.GetName();
    // The loop above uses up calls until the next one is number first. With first set to the count
    // plus 3, GetName succeeds twice and the third call fails. Three tries then show that the tool
    // stays stopped, unlike the fail hook, which hits a single call.
    for (int i = 0; i < 3; ++i) {
        try {
            model.GetName();
            ADD_FAILURE() << "call " << VemoToolCallCount() << " got through";
        } catch (COleDispatchException* e) {
            ADD_FAILURE() << "a stopped tool raised a dispatch exception";
            e->Delete();
        } catch (COleException* e) {
            // The status code is a signed type and negative for a failure, so it is cast before it
            // is compared with the unsigned constant.
            EXPECT_EQ(static_cast<unsigned>(e->m_sc), 0x800706BAu);
            e->Delete();
        }
    }
}
} // namespace

TEST_F(ToolDrivers, StoppedToolFailsEveryCallWithServerUnavailable)
{
    IVemoApplication app;
    Connect(app);
    IVemoModel model(app.GetActiveModel());
    const long first = VemoToolCallCount() + 3;
    VemoToolSetStopCall(first);
    ExpectStoppedFrom(model, first);
    // The stop hook would make QuitTool fail like any other call, so it has to be switched off
    // first.
    VemoToolResetHooks();
    app.QuitTool();
}

// Run by the test below in a process of its own, where the tool reads its hooks from the
// environment when it is first used. Not a test of its own: CTest does not list the
// ChildProcessOf suites.
TEST(ChildProcessOfToolDrivers, HooksFromTheEnvironment)
{
    const char* stop = std::getenv("VEMO_STOP_CALL");
    const char* fail = std::getenv("VEMO_FAIL_CALL");
    const bool noServer = std::getenv("VEMO_NO_SERVER") != nullptr;
    // Without any of the three variables the test has nothing to check and skips itself, so
    // running the whole binary by hand does no harm.
    if (!stop && !fail && !noServer)
        GTEST_SKIP() << "runs in the child process started by HooksAreReadFromTheEnvironment";
    ASSERT_TRUE(AfxOleInit());
    // Unlike the fixture, this test never resets the hooks, because the values taken from the
    // environment are what it checks.
    VemoToolRegisterServer();
    IVemoApplication app;
    if (noServer) {
        EXPECT_FALSE(app.CreateDispatch("Vemo.Application"));
        return;
    }
    Connect(app);
    IVemoModel model(app.GetActiveModel());
    if (stop) {
        ExpectStoppedFrom(model, std::atol(stop));
        return;
    }
    while (VemoToolCallCount() + 1 < std::atol(fail)) model.GetName();
    try {
        // The calls used up before are all GetName, so finding GetStereotype in the description
        // proves that exactly this call was the one to fail.
        model.GetStereotype();
        ADD_FAILURE() << "call " << VemoToolCallCount() << " got through";
    } catch (COleDispatchException* e) {
        EXPECT_EQ(e->m_wCode, 1);
        EXPECT_NE(e->m_strDescription.str().find("GetStereotype"), std::string::npos) << e->m_strDescription;
        e->Delete();
    }
    EXPECT_TRUE(model.GetStereotype().IsEmpty()) << "only the one call fails";
}

TEST_F(ToolDrivers, HooksAreReadFromTheEnvironment)
{
    for (const char* hook : {"VEMO_STOP_CALL=4", "VEMO_FAIL_CALL=3", "VEMO_NO_SERVER=1"}) {
        SCOPED_TRACE(hook);
        const std::string log = Path("child.txt");
        // The variable stands in front of the command, so the shell sets it for the child alone.
        // The link /proc/self/exe leads to the running test binary, which starts itself again with
        // a filter for the one child test. Output goes to a file because std::system returns only
        // the status.
        const std::string command = std::string(hook) + " '" + fs::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter=ChildProcessOfToolDrivers.HooksFromTheEnvironment > '" + log +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(status, 0) << output;
        // Exit status 0 is not enough: a skipped test, or a filter that matches nothing, also ends
        // with 0. The line with one passed test shows that the child really ran its checks.
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    }
}

TEST_F(ToolDrivers, BothWaysOfEmptyingACollectionLeaveItEmpty)
{
    IVemoApplication app;
    Connect(app);
    IVemoModel model(app.LoadModel(Fixture("shapes.mdl").c_str()));
    ASSERT_NE(static_cast<LPDISPATCH>(model), nullptr) << g_toolMessages;
    IVemoCategory package(Item(IVemoCategory(model.GetRootCategory()).GetCategories(), 1));
    IVemoClass circle(Item(package.GetClasses(), 1));

    // Clearing: the count read once, then item 1 of the same collection removed that many times.
    {
        IVemoItemCollection documents(package.GetExternalDocuments());
        const short count = documents.GetCount();
        ASSERT_EQ(count, 2);
        // The count must be fixed before the loop, as the collection shrinks with each removal.
        // With two documents, the first round removes item 1, the other one moves up to 1, and the
        // second round removes that.
        for (short i = 0; i < count; ++i) {
            IVemoExternalDocument document(documents.GetItem(1));
            package.DeleteExternalDocument(document);
        }
    }
    EXPECT_EQ(IVemoItemCollection(package.GetExternalDocuments()).GetCount(), 0);

    // Walk: items 1 to a count read again before each, on the collection fetched once.
    {
        IVemoModuleCollection modules(circle.GetAssignedModules());
        ASSERT_EQ(modules.GetCount(), 3);
        // Index and removal go forward together, which works only if the fetched collection keeps
        // its three items while the class loses its modules. If it shrank, removing item 1 would
        // move the second module to place 1, i = 2 would take the third, and the loop would end
        // with one left. The check below therefore fetches a new collection.
        for (short i = 1; i <= modules.GetCount(); ++i) {
            IVemoModule module(modules.GetItem(i));
            circle.RemoveAssignedModule(module);
        }
    }
    EXPECT_EQ(IVemoModuleCollection(circle.GetAssignedModules()).GetCount(), 0);
    app.QuitTool();
}

TEST_F(ToolDrivers, NoServerLeavesTheDriverWithoutInterfaceAndItsMembersCallNothing)
{
    VemoToolSetNoServer(true);
    IVemoApplication app;
    COleException error;
    EXPECT_FALSE(app.CreateDispatch("Vemo.Application", &error));
    EXPECT_TRUE(FAILED(error.m_sc));
    EXPECT_EQ(static_cast<LPDISPATCH>(app), nullptr);

    // From here on the call count must stand still: drivers without an interface answer with null,
    // an empty string, zero or FALSE by themselves. That holds after a failed CreateDispatch as
    // well as for default-constructed drivers.
    const long calls = VemoToolCallCount();
    EXPECT_EQ(app.GetActiveModel(), nullptr);
    EXPECT_EQ(app.LoadModel("any.mdl"), nullptr);
    IVemoModel model;
    EXPECT_TRUE(VemoGetModelFileName(model).IsEmpty());
    EXPECT_TRUE(model.GetName().IsEmpty());
    EXPECT_EQ(IVemoItemCollection().GetCount(), 0);
    EXPECT_FALSE(IVemoCategory().IsControlled());
    EXPECT_EQ(VemoToolCallCount(), calls);
}

TEST_F(ToolDrivers, ControlledUnitIsReadOnlyWhenReloadedAndSavedToItsOwnFile)
{
    const std::string unit = Path("shapes.cat");
    std::ofstream(unit) << "(object Class_Category \"Shapes\"\n"
                           "    uid \"4A000000000000B0\"\n"
                           "    (object Class \"Circle\"\n"
                           "        uid \"4A000000000000C0\"\n"
                           "    )\n"
                           ")\n";
    const std::string file = Path("units.mdl");
    // The model holds only the package's name, its id and the path of the unit file; the class
    // Circle is found in the unit file alone.
    std::ofstream(file) << "(object Model\n"
                           "    uid \"4A000000000000A0\"\n"
                           "    (object Class_Category \"Logical View\"\n"
                           "        uid \"4A000000000000A1\"\n"
                           "        (object Class_Category \"Shapes\"\n"
                           "            uid \"4A000000000000B0\"\n"
                           "            unit \""
                        << unit << "\"\n        )\n    )\n)\n";

    // Reads the unit's package: its state, and the documentation of its first class.
    auto readUnit = [&](IVemoApplication& app, bool change) {
        IVemoModel model(app.LoadModel(file.c_str()));
        ASSERT_NE(static_cast<LPDISPATCH>(model), nullptr) << g_toolMessages;
        IVemoCategory root(model.GetRootCategory());
        EXPECT_TRUE(root.IsRootPackage());
        EXPECT_FALSE(root.IsControlled());
        IVemoCategory package(Item(root.GetCategories(), 1));
        EXPECT_FALSE(package.IsRootPackage());
        EXPECT_TRUE(package.IsControlled());
        EXPECT_EQ(package.GetFileName(), unit.c_str());
        EXPECT_FALSE(VemoIsLoaded(package));
        // Before ReloadUnit the package is known as a controlled unit but has no classes, so a
        // caller has to load it before walking it.
        EXPECT_EQ(IVemoItemCollection(package.GetClasses()).GetCount(), 0) << "a unit not loaded has no contents";

        package.ReloadUnit();
        EXPECT_TRUE(VemoIsLoaded(package));
        IVemoClass circle(Item(package.GetClasses(), 1));
        EXPECT_EQ(circle.GetName(), "Circle");
        if (change) {
            EXPECT_EQ(circle.GetDocumentation(), "");
            circle.SetDocumentation("Saved with its unit");
            // Only the unit is saved; the model file is not written again after its creation. The
            // documentation that the second round finds can therefore have come only from the unit
            // file.
            EXPECT_TRUE(package.SaveUnit());
        } else {
            EXPECT_EQ(circle.GetDocumentation(), "Saved with its unit");
        }
    };
    // The order matters: the first round writes the documentation and the second, in a new tool
    // instance, expects to read it.
    for (bool change : {true, false}) {
        IVemoApplication app;
        Connect(app);
        readUnit(app, change);
        app.QuitTool();
    }

    // Making a package a controlled unit writes its unit file at once, named by its first line.
    IVemoApplication app;
    Connect(app);
    IVemoModel(app.CreateNewModel());
    IVemoModel model(app.GetActiveModel());
    IVemoCategory fresh(IVemoCategory(model.GetSecondRootCategory()).AddCategory("Fresh"));
    const std::string freshUnit = Path("fresh.cat");
    fresh.MakeControlledUnit(freshUnit.c_str());
    EXPECT_TRUE(fresh.IsControlled());
    std::string firstLine;
    std::getline(std::ifstream(freshUnit), firstLine);
    EXPECT_EQ(firstLine, "(object Class_Category \"Fresh\"");
    app.QuitTool();
}

TEST_F(ToolDrivers, OneObjectPerElementAndReassigningItKeepsOneReference)
{
    IVemoApplication app;
    Connect(app);
    IVemoModel model(app.GetActiveModel());
    IVemoModel again(app.GetActiveModel());
    EXPECT_EQ(static_cast<LPDISPATCH>(model), static_cast<LPDISPATCH>(again));
    // Assigning takes over the new reference and has to release the one held before, although both
    // point to the same object. A reference lost here would keep the model alive and show up in
    // TearDown.
    for (int i = 0; i < 3; ++i) model = app.GetActiveModel(); // each result carries a reference

    // A second connection handed the same instance sees the same current model.
    VemoToolHandBackOnNextCreate(app);
    // The hook set above holds for the next creation only, so this connection has to come directly
    // after it. Both drivers then hold the same application, and a single QuitTool ends it.
    IVemoApplication second;
    Connect(second);
    EXPECT_EQ(static_cast<LPDISPATCH>(second), static_cast<LPDISPATCH>(app));
    EXPECT_EQ(IVemoModel(second.GetActiveModel()), static_cast<LPDISPATCH>(model));
    app.QuitTool();
}

TEST_F(ToolDrivers, RelationsMadeThroughTheDriversSurviveASave)
{
    const std::string file = Path("relations.mdl");
    // Declared outside the block because the id read in the first instance is compared again after
    // loading in the second.
    CString supplierId;
    {
        IVemoApplication app;
        Connect(app);
        IVemoModel(app.CreateNewModel());
        IVemoModel model(app.GetActiveModel());
        IVemoCategory package(IVemoCategory(model.GetRootCategory()).AddCategory("Orders"));
        IVemoClass order(package.AddClass("Order"));
        IVemoClass line(package.AddClass("Line"));
        IVemoClass link(package.AddClass("Pricing"));
        supplierId = line.GetUniqueID();

        IVemoHasRelationship has(order.AddHasRelationship("Line", "Line"));
        has.SetName("lines");
        has.SetSupplierCardinality("0..n");
        EXPECT_EQ(IVemoItem(has.GetSupplierItem()).GetUniqueID(), supplierId);

        IVemoAssociation association(order.AddAssociation("items", "Line"));
        association.SetName("contains");
        association.SetLinkClass(link); // an object put: by reference
        EXPECT_EQ(IVemoItem(association.GetLinkClass()).GetName(), "Pricing");
        EXPECT_TRUE(link.IsLinkClass());

        // The keys of a role follow removals, so clearing them leaves none.
        IVemoRole role(association.GetRole2());
        // Each AddKey returns the new key as an object; the temporary driver releases it at once,
        // while the key itself stays with the role.
        for (const char* key : {"k1", "k2", "k3"}) IVemoAttribute(role.AddKey(key, "int"));
        {
            IVemoItemCollection keys(role.GetKeys());
            const short count = keys.GetCount();
            ASSERT_EQ(count, 3);
            // Same pattern as for the external documents: the count is read once and item 1
            // removed that many times, which relies on this collection shrinking along.
            for (short i = 0; i < count; ++i) {
                IVemoAttribute key(keys.GetItem(1));
                role.DeleteKey(key);
            }
        }
        EXPECT_EQ(IVemoItemCollection(role.GetKeys()).GetCount(), 0);
        // One key is added after clearing, so the loaded file must show exactly this one. A count
        // of 4 would mean that the removed keys had been saved.
        IVemoAttribute(role.AddKey("number", "long"));
        app.SaveModelAs(file.c_str(), TRUE);
        app.QuitTool();
    }

    IVemoApplication app;
    Connect(app);
    IVemoModel model(app.LoadModel(file.c_str()));
    ASSERT_NE(static_cast<LPDISPATCH>(model), nullptr) << g_toolMessages;
    IVemoCategory package(Item(IVemoCategory(model.GetRootCategory()).GetCategories(), 1));
    IVemoClass order(Item(package.GetClasses(), 1));
    IVemoHasRelationship has(Item(order.GetHasRelationships(), 1));
    EXPECT_EQ(has.GetName() + " : " + has.GetSupplierName() + " " + has.GetSupplierCardinality(), "lines : Line 0..n");
    EXPECT_EQ(IVemoItem(has.GetSupplierItem()).GetUniqueID(), supplierId);

    // The association was made through the class Order but is read here from the package; the last
    // check makes sure that the class lists it too.
    IVemoAssociation association(Item(package.GetAssociations(), 1));
    EXPECT_EQ(association.GetName(), "contains");
    EXPECT_EQ(IVemoItem(association.GetLinkClass()).GetName(), "Pricing");
    IVemoRole role(association.GetRole2());
    IVemoItemCollection keys(role.GetKeys());
    ASSERT_EQ(keys.GetCount(), 1);
    IVemoAttribute key(keys.GetItem(1));
    EXPECT_EQ(key.GetName() + " " + key.GetType(), "number long");
    EXPECT_EQ(IVemoItemCollection(order.GetAssociations()).GetCount(), 1);
    app.QuitTool();
}
