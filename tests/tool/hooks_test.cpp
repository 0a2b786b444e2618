// The tool's test hooks and its automated start of a comparison.
#include <cstdlib>
#include <unistd.h>

#include "platform/ole/classtable.h"
#include "tests/tool/tooltest.h"
#include "tests/common/query_dispatch.h"

namespace {

// Drives the tool's test hooks, which make calls or creations fail or hand out a chosen instance,
// and its automated start, where the tool itself calls a server object. The hooks that count calls
// take an absolute number, so a test arms them relative to the current count and must know each
// tool call it makes afterwards. The environment feeds the hooks only at first use, so a child
// process checks that. For the automated start a fake factory and server record the call that
// arrives, and the fixture then takes down the class, the references and the running instance.
constexpr DISPID kActiveModel = 209, kRootCategory = 422, kClasses = 413, kName = 100;

using Hooks = ToolTest;

TEST_F(Hooks, FailCallRaisesOnceWithTheMemberNamed)
{
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    // With n calls made so far, call n+1 is the name read below and n+2 the GetClasses that must
    // fail. The count is read after the setup calls, so those do not matter. A call put in between
    // would take the failure instead.
    VemoToolSetFailCall(VemoToolCallCount() + 2);
    EXPECT_EQ(root.Str(kName), "Logical View"); // the call before still answers
    Raised r = RaisedBy([&] { root.Obj(kClasses); });
    EXPECT_EQ(r.status, DISP_E_EXCEPTION);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.description.find("IVemoCategory::GetClasses"), std::string::npos) << r.description;
    EXPECT_EQ(r.source, "Vemo.Application");
    EXPECT_FALSE(r.helpFile.empty());
    EXPECT_EQ(root.Obj(kClasses).Count(), 0); // only the Nth call fails
}

TEST_F(Hooks, StopCallFailsEveryCallFromTheNthOn)
{
    D app = NewTool();
    D model = app.Obj(kActiveModel);
    VemoToolSetStopCall(VemoToolCallCount() + 1);
    // Unlike the fail hook this one does not wear off, and it reaches every object used here: the
    // model and the application both answer as if the server had gone.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RaisedBy([&] { model.Str(kName); }).status, RPC_E_SERVER_UNAVAILABLE);
        EXPECT_EQ(RaisedBy([&] { app.Obj(kActiveModel); }).status, RPC_E_SERVER_UNAVAILABLE);
    }
}

TEST_F(Hooks, StopAtFailsEveryCallFromTheNamedMembersFirstCallOn)
{
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    VemoToolSetStopAt("IVemoCategory::GetClasses");
    EXPECT_EQ(root.Str(kName), "Logical View"); // other members still answer
    // This first GetClasses trips the hook. The name read, which answered one line earlier, fails
    // from now on too.
    EXPECT_EQ(RaisedBy([&] { root.Obj(kClasses); }).status, RPC_E_SERVER_UNAVAILABLE);
    EXPECT_EQ(RaisedBy([&] { root.Str(kName); }).status, RPC_E_SERVER_UNAVAILABLE);
    EXPECT_EQ(RaisedBy([&] { app.Obj(kActiveModel); }).status, RPC_E_SERVER_UNAVAILABLE);
}

TEST_F(Hooks, NoServerMakesCreationFail)
{
    VemoToolSetNoServer(true);
    D app;
    COleException error;
    EXPECT_FALSE(app.CreateDispatch("Vemo.Application", &error));
    EXPECT_TRUE(FAILED(error.m_sc));
    // Switched off again, so that the same D can now be created and later tests in this process
    // are not affected.
    VemoToolSetNoServer(false);
    EXPECT_TRUE(app.CreateDispatch("Vemo.Application"));
}

TEST_F(Hooks, HandBackGivesTheCallersOwnInstanceOnce)
{
    {
        // The inner scope releases every D before the check for live objects that follows it.
        D first = NewTool();
        VemoToolHandBackOnNextCreate(first);
        D again = NewTool();
        EXPECT_EQ(again.m_lpDispatch, first.m_lpDispatch);
        EXPECT_EQ(again.Obj(kActiveModel).m_lpDispatch, first.Obj(kActiveModel).m_lpDispatch);
        // One creation uses up the hand-back, so the next one makes a new instance.
        D other = NewTool();
        EXPECT_NE(other.m_lpDispatch, first.m_lpDispatch);
        // A pending hand-back that is cancelled holds no reference.
        VemoToolHandBackOnNextCreate(first);
        VemoToolHandBackOnNextCreate(nullptr);
    }
    ExpectAllReleased();
}

// The environment sets the hooks when the tool is first used: a child run of this program
// checks them (the parent's hooks were read long before). Not a test of its own: CTest does not
// list the ChildProcessOf suites.
TEST(ChildProcessOfHookEnvironment, Run)
{
    const char* which = std::getenv("VEMO_TEST_CHILD");
    if (!which) GTEST_SKIP() << "runs only as the child of HookEnvironment.ReadAtFirstUse";
    // This is a plain TEST without the ToolTest fixture, so it registers the server itself.
    VemoToolRegisterServer();
    D app;
    if (std::string(which) == "noserver") {
        EXPECT_FALSE(app.CreateDispatch("Vemo.Application"));
        return;
    }
    // The creation does not use up a call number; counting starts with the property read below.
    ASSERT_TRUE(app.CreateDispatch("Vemo.Application"));
    D model = app.Obj(kActiveModel);                                      // call 1
    Raised r = RaisedBy([&] { model.Obj(kRootCategory); });               // call 2: VEMO_FAIL_CALL=2
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.description.find("IVemoModel::GetRootCategory"), std::string::npos);
    EXPECT_EQ(model.Str(kName), "");                                      // call 3
    EXPECT_EQ(RaisedBy([&] { model.Str(kName); }).status, RPC_E_SERVER_UNAVAILABLE); // 4: VEMO_STOP_CALL=4
    // Call 5 fails as well: the stop lasts, while the failure of call 2 was over by call 3.
    EXPECT_EQ(RaisedBy([&] { model.Str(kName); }).status, RPC_E_SERVER_UNAVAILABLE);
}

TEST(HookEnvironment, ReadAtFirstUse)
{
    // Keeps a child that was started with a wider filter from starting children of its own.
    if (std::getenv("VEMO_TEST_CHILD")) GTEST_SKIP();
    // The link leads to the running binary, so the child is this same program whatever the working
    // directory. It exists on Linux only.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The quotes allow for spaces in the path. The child's output is dropped, so its exit status
    // is all that reports a failure.
    std::string run = "\"" + self + "\" --gtest_filter=ChildProcessOfHookEnvironment.Run >/dev/null 2>&1";
    // The variables are set for the child only. A skipped test also exits with 0, so without
    // VEMO_TEST_CHILD this line would pass with nothing checked.
    EXPECT_EQ(std::system(("VEMO_TEST_CHILD=calls VEMO_FAIL_CALL=2 VEMO_STOP_CALL=4 " + run).c_str()), 0);
    EXPECT_EQ(std::system(("VEMO_TEST_CHILD=noserver VEMO_NO_SERVER=1 " + run).c_str()), 0);
}

// --- The automated start -------------------------------------------------------------------

// Stands in for Parvex's server object: records the call it gets and keeps the application.
class FakeServer : public IDispatch {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override { return QueryStandInDispatch(this, iid, object); }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; } // a static object: never freed
    // Records each call, whatever its arguments, before it decides the result. Arguments lie in
    // rgvarg in reverse order, so the application, passed first, is at index 1 and the path at
    // index 0.
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO* info,
                   UINT*) override
    {
        ++calls;
        this->member = member;
        this->flags = flags;
        argCount = params->cArgs;
        if (params->cArgs == 2 && params->rgvarg[1].vt == VT_DISPATCH && params->rgvarg[0].vt == VT_BSTR) {
            // AttachDispatch drops the pointer held before and takes over the new one without
            // adding a reference. The argument still belongs to the caller, so the AddRef below
            // gives app a reference of its own, which keeps the instance usable after the call
            // returns.
            app.AttachDispatch(params->rgvarg[1].pdispVal, TRUE);
            app.m_lpDispatch->AddRef();
            path = StringFromBstr(params->rgvarg[0].bstrVal).str();
        }
        if (fail) {
            // The caller takes over the description string and has to free it, so it is allocated
            // anew for each failure.
            info->wCode = 7;
            info->bstrDescription = SysAllocStringA("Tool busy!");
            return DISP_E_EXCEPTION;
        }
        return S_OK;
    }
    // Starts at 0, not 1, so it counts exactly the references that others hold; the tests compare
    // it directly.
    long refs = 0;
    int calls = 0;
    DISPID member = 0;
    WORD flags = 0;
    UINT argCount = 0;
    bool fail = false;
    D app;
    std::string path;
};

// Each creation gives the same FakeServer, so a test can inspect the object that the tool called.
// The counts are constants because the fixture owns the factory and no Release may free it. server
// must be set before the first creation.
class FakeFactory : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown*, REFIID iid, void** object) override { return server->QueryInterface(iid, object); }
    HRESULT LockServer(BOOL) override { return S_OK; }
    FakeServer* server = nullptr;
};

class AutomatedStart : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        m_factory.server = &m_server;
        // Multiple use lets the class answer more than one creation. The cookie is what revokes it
        // later.
        OleRegisterClass("VemoDiffMerge.AppServer", CLSID_NULL, &m_factory, REGCLS_MULTIPLEUSE, &m_cookie);
        m_model = Path("base.mdl");
        Write(m_model, "(object Model (object Class_Category \"Logical View\" (object Class \"Shown\")))");
    }
    void TearDown() override
    {
        // The class goes first, so that nothing more is created from members about to be
        // destroyed. Quitting then makes the tool let go of m_server, which it would otherwise
        // hold beyond the fixture's life.
        OleRevokeClass(m_cookie);
        m_server.app.ReleaseDispatch();
        VemoToolQuitRunning();
        // One test sets this variable, and it would stay set for the tests that follow in the same
        // process.
        unsetenv("VEMO_HAND_BACK");
        ToolTest::TearDown();
    }
    FakeServer m_server;
    FakeFactory m_factory;
    DWORD m_cookie = 0;
    std::string m_model;
};

TEST_F(AutomatedStart, OpensTheModelAndHandsItsApplicationToTheServer)
{
    // The call to the server happens before the start returns, so its record can be checked at
    // once.
    EXPECT_EQ(VemoToolAutomatedStart(m_model.c_str()), S_OK);
    EXPECT_EQ(m_server.calls, 1);
    EXPECT_EQ(m_server.member, 1);
    EXPECT_EQ(m_server.flags, DISPATCH_METHOD);
    EXPECT_EQ(m_server.argCount, 2u);
    EXPECT_EQ(m_server.path, m_model);
    ASSERT_TRUE(m_server.app.m_lpDispatch);
    D model = m_server.app.Obj(kActiveModel);
    EXPECT_EQ(model.Str(kName), m_model.c_str());
    EXPECT_EQ(model.CallStr(423), m_model.c_str());
    EXPECT_EQ(model.Obj(kRootCategory).Obj(kClasses).Names(), std::vector<std::string>{"Shown"});
    EXPECT_EQ(m_server.refs, 1); // the tool keeps the server object for later starts
    VemoToolQuitRunning();
    EXPECT_EQ(m_server.refs, 0);
}

TEST_F(AutomatedStart, LaterStartsCallTheServerObjectTheFirstOneMade)
{
    ASSERT_EQ(VemoToolAutomatedStart(m_model.c_str()), S_OK);
    // Kept only to be compared; nothing is called through it.
    IDispatch* first = m_server.app.m_lpDispatch;
    // The class is gone, as a single-use class is once it has handed out its object.
    OleRevokeClass(m_cookie);
    // TearDown revokes m_cookie too; zero keeps it from revoking the same registration twice.
    m_cookie = 0;
    // With the class revoked no new server object can be made, so S_OK here means that the object
    // kept from the first start was called.
    ASSERT_EQ(VemoToolAutomatedStart(m_model.c_str()), S_OK);
    EXPECT_EQ(m_server.calls, 2);
    EXPECT_NE(m_server.app.m_lpDispatch, first) << "another instance made the second call";
    EXPECT_EQ(m_server.refs, 1);
}

TEST_F(AutomatedStart, WithoutAPathTheInstanceCallsWithItsNewModel)
{
    EXPECT_EQ(VemoToolAutomatedStart(""), S_OK);
    EXPECT_EQ(m_server.calls, 1);
    // path is empty from the outset too, so this alone proves little. The application checked
    // below is stored only when both arguments arrive with the expected types.
    EXPECT_EQ(m_server.path, "");
    ASSERT_TRUE(m_server.app.m_lpDispatch);
    D model = m_server.app.Obj(kActiveModel);
    EXPECT_EQ(model.Str(kName), "");
    EXPECT_EQ(model.CallStr(423), "");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AutomatedStart, HandsBackItsInstanceWhenAsked)
{
    setenv("VEMO_HAND_BACK", "1", 1);
    ASSERT_EQ(VemoToolAutomatedStart(m_model.c_str()), S_OK);
    // Only the first creation after the start gets the running instance; the second gets a new
    // one.
    D next = NewTool();
    EXPECT_EQ(next.m_lpDispatch, m_server.app.m_lpDispatch);
    D after = NewTool();
    EXPECT_NE(after.m_lpDispatch, m_server.app.m_lpDispatch);
}

TEST_F(AutomatedStart, ReportsWhatFailed)
{
    // A model the tool cannot open: it shows why and calls nobody.
    EXPECT_EQ(VemoToolAutomatedStart(Path("missing.mdl").c_str()), E_FAIL);
    EXPECT_EQ(m_server.calls, 0);
    EXPECT_EQ(Messages().size(), 1u);
    // The server refuses the call.
    m_server.fail = true;
    // The status the server answered with comes back from the start unchanged.
    EXPECT_EQ(VemoToolAutomatedStart(m_model.c_str()), DISP_E_EXCEPTION);
    // No server registered, and no server object held from before.
    VemoToolQuitRunning();
    // Quitting dropped the server object held so far, and revoking prevents a new one. Either one
    // left would still give the start something to call.
    OleRevokeClass(m_cookie);
    m_cookie = 0;
    EXPECT_TRUE(FAILED(VemoToolAutomatedStart(m_model.c_str())));
}

TEST_F(AutomatedStart, RunningInstanceLastsUntilQuit)
{
    // Taken as a baseline, so the test does not depend on how many objects are alive when it
    // begins.
    long before = VemoToolLiveObjects();
    ASSERT_EQ(VemoToolAutomatedStart(m_model.c_str()), S_OK);
    // This drops the only reference the test side holds, so what is still alive afterwards is kept
    // by the tool itself.
    m_server.app.ReleaseDispatch();
    EXPECT_GT(VemoToolLiveObjects(), before); // the instance keeps running without clients
    VemoToolQuitRunning();
    EXPECT_EQ(VemoToolLiveObjects(), before);
}

} // namespace
