// The application object's two connections to the tool: how the automation entry connects the
// reference instance, and which instances the end of the run quits.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "app/vdmapp.h"
#include "core/vdmsession.h"
#include "platform/desk/script.h"
#include "res/resource.h"
#include "tests/app/fake_tool.h"

namespace {

// These tests drive the application object through its automation entry, or set the session's two
// driver pointers by hand, and then disconnect. The results are read from counters in the fake
// instances: calls, quits and references. The factory's queue decides what each creation of the
// reference returns, so a test scripts hand-backs and failures by filling it before the call. The
// session and theApp are process-wide, so SetUp demands empty connections and TearDown empties
// them again. Each fake starts with one reference, the test's own, and must end with exactly that
// one.
class ConnectionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterParvexResources();
        char name[] = "/tmp/parvex_connections_XXXXXX";
        // The entry needs a path where a file exists, since a path of no file ends the process.
        // The file's content plays no part here, so the descriptor is closed at once and the empty
        // file stays until TearDown.
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        modelPath = name;
        ASSERT_EQ(VdmTheSession().m_baseTool, nullptr);
        ASSERT_EQ(VdmTheSession().m_referenceTool, nullptr);
    }
    void TearDown() override
    {
        // This variant is used because it copes with an instance whose quit fails, where
        // DisconnectTool would throw. It has to run before the ownership flag is reset, which
        // decides whether the base is quit, and before the reference counts are checked, since the
        // drivers hold references until then.
        theApp.DisconnectToolWhileEnding();
        theApp.m_ownsBaseTool = FALSE;
        VdmTheSession().m_busy = FALSE;
        VdmTheSession().m_basePath.Empty();
        VdmTheSession().m_baseName.Empty();
        std::remove(modelPath.c_str());
        // Everything Parvex took it has given back.
        for (fake::Application* app : {&callerApp, &otherCaller, &fresh}) EXPECT_EQ(app->refs, 1u);
        // Every request for the active model hands out a counted reference to it, so a count above
        // 1 means that the entry kept or lost one.
        for (fake::Model* model : {&callerModel, &otherModel, &freshModel}) EXPECT_EQ(model->refs, 1u);
    }

    // The instance is lent without raising its count. A connection that outlives the call must
    // hold a reference of its own, or the count in TearDown is off.
    void Call(fake::Application& caller) { theApp.OnSetVemoApplicationObject(&caller, modelPath.c_str()); }

    // Compares interface pointers, so it tells which instance is connected. It is false both
    // without a driver object and with a driver that reached nothing.
    BOOL ReferenceIs(fake::Application& app) const
    {
        return VdmTheSession().m_referenceTool && VdmTheSession().m_referenceTool->m_lpDispatch == &app;
    }

    std::string modelPath;
    fake::Model callerModel{"caller.mdl"};
    fake::Application callerApp{&callerModel};
    fake::Model otherModel{"other.mdl"};
    fake::Application otherCaller{&otherModel};
    fake::Model freshModel{""};
    fake::Application fresh{&freshModel};
    fake::Factory factory;
    // Declared after the factory because it registers that object. Members are destroyed in
    // reverse order, so the class is revoked while the factory still exists.
    fake::Registration registration{factory};
};

TEST_F(ConnectionsTest, TheReferenceIsConnectedAgainWhileTheCallersOwnInstanceComesBack)
{
    // The factory returns the caller's own instance handBacks times before it offers the fresh
    // one. With 2, creations 1 and 2 give the caller and creation 3 gives fresh. With 6 or 9, the
    // limit of six creations is used up before fresh is reached, so the reference is the caller's
    // instance.
    struct Case {
        int handBacks;
        int creations;
        bool referenceIsCaller;
    };
    const Case cases[] = {
        {0, 1, false},
        {2, 3, false},
        {5, 6, false},
        // After five more tries the last connection stays, whatever it reaches.
        {6, 6, true},
        {9, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handBacks);
        // The fixture lives through all rounds, so what a round left in the queue and the running
        // creation count must go before the next one.
        factory.queue.clear();
        factory.creations = 0;
        for (int i = 0; i < c.handBacks; ++i) factory.queue.push_back(&callerApp);
        factory.queue.push_back(&fresh);

        Call(callerApp);
        EXPECT_EQ(factory.creations, c.creations);
        EXPECT_TRUE(ReferenceIs(c.referenceIsCaller ? callerApp : fresh));
        EXPECT_EQ(VdmTheSession().m_baseTool->m_lpDispatch, &callerApp);
        EXPECT_FALSE(theApp.m_ownsBaseTool);
        EXPECT_EQ(VdmTheSession().m_basePath, CString(modelPath.c_str()));

        // The quit count of fresh grows from round to round, so the check below compares with the
        // value before the disconnect. The caller's count can be compared with 0 directly because
        // it must not move in any round.
        int freshQuits = fresh.quits;
        theApp.DisconnectTool();
        EXPECT_EQ(callerApp.quits, 0) << "the caller's own instance is never quit";
        EXPECT_EQ(fresh.quits, freshQuits + (c.referenceIsCaller ? 0 : 1));
        EXPECT_EQ(VdmTheSession().m_baseTool, nullptr);
        EXPECT_EQ(VdmTheSession().m_referenceTool, nullptr);
        // Emptied so that the next round's path check passes only on a value stored by its own
        // call.
        VdmTheSession().m_basePath.Empty();
        factory.queue.clear();
    }
}

TEST_F(ConnectionsTest, AFailedCreationIsTriedAgainUpToSixTimesInAll)
{
    struct Case {
        int failures;
        int creations;
        bool connected;
    };
    const Case cases[] = {{1, 2, true}, {5, 6, true}, {6, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failures);
        factory.queue.clear();
        factory.creations = 0;
        // A null entry makes one creation fail. With 5 failures the sixth creation reaches fresh;
        // with 6 the tries are spent and fresh stays in the queue.
        for (int i = 0; i < c.failures; ++i) factory.queue.push_back(nullptr);
        factory.queue.push_back(&fresh);
        Call(callerApp);
        EXPECT_EQ(factory.creations, c.creations);
        // The driver object exists even when all six creations failed, so a non-null pointer alone
        // does not mean connected. ReferenceIs looks at the dispatch pointer inside it.
        ASSERT_NE(VdmTheSession().m_referenceTool, nullptr);
        EXPECT_EQ(ReferenceIs(fresh), c.connected);
        theApp.DisconnectTool();
        VdmTheSession().m_basePath.Empty();
    }
}

TEST_F(ConnectionsTest, ASecondCallerKeepsTheFirstCallersConnections)
{
    factory.queue.push_back(&fresh);
    Call(callerApp);
    Call(otherCaller);
    EXPECT_EQ(VdmTheSession().m_baseTool->m_lpDispatch, &callerApp);
    EXPECT_TRUE(ReferenceIs(fresh));
    // The queue held one instance, and a further attempt would have been counted even though it
    // failed. The count of 1 therefore shows that the second call created nothing.
    EXPECT_EQ(factory.creations, 1);
    EXPECT_EQ(otherCaller.calls, 0) << "the second caller's application object is not used";
    theApp.DisconnectTool();
    EXPECT_EQ(callerApp.quits + otherCaller.quits, 0);
    EXPECT_EQ(fresh.quits, 1);
}

TEST_F(ConnectionsTest, AnInstanceThatCalledIsNeverQuitEvenWhenItServesASide)
{
    // The first caller's instance came back as the reference; a later caller's instance was
    // handed back as well. Neither is quit.
    for (int i = 0; i < 6; ++i) factory.queue.push_back(&otherCaller);
    Call(callerApp);
    // The queue holds the same instance for all six possible creations, so this holds whichever of
    // them is accepted.
    EXPECT_TRUE(ReferenceIs(otherCaller));
    // This call makes the connected reference an instance that has called. Without it the
    // disconnect would quit it, as it does with fresh in the other tests.
    Call(otherCaller);
    theApp.DisconnectTool();
    EXPECT_EQ(otherCaller.quits, 0);
    EXPECT_EQ(callerApp.quits, 0);
}

TEST_F(ConnectionsTest, TheEndOfTheRunQuitsTheReferenceAndTheBaseOnlyWhenOwned)
{
    for (BOOL owns : {TRUE, FALSE}) {
        SCOPED_TRACE(owns);
        int before = callerApp.quits;
        // A driver built with TRUE releases its pointer when it is destroyed but takes no
        // reference itself, so each one is given a reference beforehand.
        callerApp.AddRef();
        fresh.AddRef();
        VdmTheSession().m_baseTool = new COleDispatchDriver(&callerApp, TRUE);
        VdmTheSession().m_referenceTool = new COleDispatchDriver(&fresh, TRUE);
        theApp.m_ownsBaseTool = owns;
        int freshBefore = fresh.quits;
        theApp.DisconnectTool();
        EXPECT_EQ(callerApp.quits, before + (owns ? 1 : 0));
        EXPECT_EQ(fresh.quits, freshBefore + 1);
        EXPECT_EQ(VdmTheSession().m_baseTool, nullptr);
        EXPECT_EQ(VdmTheSession().m_referenceTool, nullptr);
        // A second call does nothing.
        int calls = fresh.calls;
        // Both pointers are null by now. The check uses calls, which counts every request and not
        // just quits, so it also notices any other question put to the instance.
        theApp.DisconnectTool();
        EXPECT_EQ(fresh.calls, calls);
    }
}

TEST_F(ConnectionsTest, OneInstanceServingBothSidesIsQuitOnce)
{
    // One reference for each of the two drivers that will release this instance.
    callerApp.AddRef();
    callerApp.AddRef();
    VdmTheSession().m_baseTool = new COleDispatchDriver(&callerApp, TRUE);
    VdmTheSession().m_referenceTool = new COleDispatchDriver(&callerApp, TRUE);
    theApp.m_ownsBaseTool = TRUE;
    theApp.DisconnectTool();
    EXPECT_EQ(callerApp.quits, 1);
}

TEST_F(ConnectionsTest, AQuitThatFailsIsReportedAndTheEndStillReleasesEverything)
{
    callerApp.AddRef();
    fresh.AddRef();
    VdmTheSession().m_baseTool = new COleDispatchDriver(&callerApp, TRUE);
    VdmTheSession().m_referenceTool = new COleDispatchDriver(&fresh, TRUE);
    theApp.m_ownsBaseTool = TRUE;
    // Every request now returns the server-unavailable status, which the driver turns into the
    // COleException caught below.
    callerApp.dead = true;

    SCODE status = S_OK;
    try {
        theApp.DisconnectTool();
    } catch (COleException* e) {
        // The status is copied out first because Delete frees the exception object.
        status = e->m_sc;
        e->Delete();
    }
    EXPECT_EQ(status, RPC_E_SERVER_UNAVAILABLE);
    EXPECT_NE(VdmTheSession().m_baseTool, nullptr) << "the failed end leaves the connections for the reporter";

    // The fatal end: the dead instance is not asked again, the other one is still quit.
    theApp.DisconnectToolWhileEnding();
    EXPECT_EQ(callerApp.calls, 1);
    EXPECT_EQ(fresh.quits, 1);
    EXPECT_EQ(VdmTheSession().m_baseTool, nullptr);
    EXPECT_EQ(VdmTheSession().m_referenceTool, nullptr);
}

// The calls the entry refuses, each with its message; the script answers it.
class EntryMessagesTest : public ConnectionsTest {
protected:
    void SetUp() override
    {
        ConnectionsTest::SetUp();
        // The script holds one answer, enough for the single message each of these tests expects.
        // The replaced desktop is kept for TearDown.
        previous = DeskInstall(std::make_unique<ScriptDesktop>(std::vector<std::string>{"answer OK"}, transcript));
    }
    void TearDown() override
    {
        // The scripted desktop writes to the transcript member, so it is taken out before the
        // fixture's members are destroyed.
        DeskInstall(std::move(previous));
        ConnectionsTest::TearDown();
    }
    std::ostringstream transcript;
    std::unique_ptr<Desktop> previous;
};

TEST_F(EntryMessagesTest, ACallWhileAComparisonIsSetUpIsAnsweredToolBusy)
{
    // An instance is available, so a creation count of 0 below comes from the refusal and not from
    // a lack of instances.
    factory.queue.push_back(&fresh);
    VdmTheSession().m_busy = TRUE;
    Call(callerApp);
    EXPECT_EQ(transcript.str(), "message: Tool busy! [OK] -> OK\n");
    EXPECT_EQ(VdmTheSession().m_baseTool, nullptr);
    EXPECT_EQ(factory.creations, 0);
    EXPECT_TRUE(VdmTheSession().m_basePath.IsEmpty());
}

TEST_F(EntryMessagesTest, ACallWhileParvexRunsWithItsOwnBaseInstanceIsRefused)
{
    fresh.AddRef();
    VdmTheSession().m_baseTool = new COleDispatchDriver(&fresh, TRUE);
    theApp.m_ownsBaseTool = TRUE;
    Call(callerApp);
    // The transcript writes a line break inside a message as a backslash and an n, which keeps
    // each message on one line. Hence the doubled backslash.
    EXPECT_EQ(transcript.str(),
              "message: Parvex started as a standalone application, unable to use it from inside Vemo.\\nPlease "
              "terminate vemodm and try again. [OK] -> OK\n");
    EXPECT_EQ(VdmTheSession().m_baseTool->m_lpDispatch, &fresh);
    EXPECT_EQ(VdmTheSession().m_referenceTool, nullptr);
    EXPECT_EQ(callerApp.calls, 0);
}

TEST_F(EntryMessagesTest, AnEmptyModelPathIsAskedForAndTheBaseKeepsItsPath)
{
    factory.queue.push_back(&fresh);
    VdmTheSession().m_basePath = "/earlier/base.mdl";
    VdmTheSession().m_baseName = "base.mdl";
    theApp.OnSetVemoApplicationObject(&callerApp, "");
    EXPECT_EQ(transcript.str(), "message: You have to open a model in Vemo before you invoke Parvex. [OK] -> OK\n");
    EXPECT_EQ(VdmTheSession().m_basePath, "/earlier/base.mdl");
    EXPECT_EQ(VdmTheSession().m_baseName, "base.mdl");
    // The connections are made all the same.
    EXPECT_EQ(VdmTheSession().m_baseTool->m_lpDispatch, &callerApp);
    EXPECT_TRUE(ReferenceIs(fresh));
}

TEST_F(ConnectionsTest, AModelPathOfNoFileEndsTheRunWithCodeOne)
{
    // In this style the child starts the test program anew and runs SetUp itself before it reaches
    // the statement. What the statement connects exists only in the child, so the parent's
    // TearDown finds no connections.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The transcript goes to the error stream, where the death test reads it.
            DeskInstall(std::make_unique<ScriptDesktop>(std::vector<std::string>{"answer OK"}, std::cerr));
            factory.queue.push_back(&fresh);
            theApp.OnSetVemoApplicationObject(&callerApp, "/no/such/folder/model.mdl");
        },
        ::testing::ExitedWithCode(1),
        "^message: No such file: /no/such/folder/model.mdl\\\\nTerminating\\.\\.\\. \\[OK\\] -> OK\nexit: 1\n$");
}

}  // namespace
