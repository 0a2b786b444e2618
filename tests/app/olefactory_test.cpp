// Class factories of the program's own automation objects: what a client gets through the class
// table, single and multiple use, the dispatch map of a served object and the application lock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ole/dispdriver.h"
#include "platform/ole/dispmap.h"
#include "platform/afx/afxwin.h"
#include "platform/ole/olefactory.h"
#include "res/resource.h"

namespace {

// Both classes are built by the same create function, so the CLSID and the single-use flag are
// what set the two factories apart.
const CLSID kSingleClsid = {0x6d1e2a40, 0x1111, 0x4c3a, {0x9a, 0x01, 0, 0, 0, 0, 0, 1}};
const CLSID kMultiClsid = {0x6d1e2a40, 0x2222, 0x4c3a, {0x9a, 0x01, 0, 0, 0, 0, 0, 2}};

// The arguments of one Take call. The application pointer is kept without a reference, so it may
// be compared but not called once the caller has let go of it.
struct Call {
    LPDISPATCH application;
    CString path;
};

// A server object as Parvex's own: one method with DISPID 1, the application lock while it lives.
class TestServer : public CCmdTarget {
public:
    // The lock and the live count go up together here and down together in the destructor. With no
    // other holder, one living object therefore means a lock count of 1.
    TestServer()
    {
        EnableAutomation();
        AfxOleLockApp();
        ++s_alive;
    }
    ~TestServer() override
    {
        AfxOleUnlockApp();
        --s_alive;
    }
    void Take(LPDISPATCH application, LPCTSTR path) { s_calls.push_back({application, path}); }
    // Written out by hand instead of with the map macros. Both tables are static because the
    // function returns an address that must outlive the call.
    const AFX_DISPMAP* GetDispatchMap() const override
    {
        static const AFX_DISPMAP_ENTRY entries[] = {DispMethod<&TestServer::Take>("Take", 1)};
        static const AFX_DISPMAP map = {entries, 1};
        return &map;
    }
    // The pointer is handed on and not kept here. TearDown expects the client's last release to
    // destroy the object.
    static CCmdTarget* Create() { return new TestServer; }

    static int s_alive;
    static std::vector<Call> s_calls;
};
int TestServer::s_alive = 0;
std::vector<Call> TestServer::s_calls;

// Something to pass as the application argument.
class Peer : public CCmdTarget {
public:
    Peer() { EnableAutomation(); }
};

class ObjectFactoryTest : public ::testing::Test {
protected:
    // The call list is static and would carry over from the test before. The live count is
    // checked, not reset, so that a leaked object is reported.
    void SetUp() override
    {
        TestServer::s_calls.clear();
        ASSERT_EQ(TestServer::s_alive, 0);
    }
    // Drivers local to a test body are destroyed before this runs, so their references no longer
    // count. Revoke also meets factories that were never registered or have already served their
    // one object.
    void TearDown() override
    {
        single.Revoke();
        multi.Revoke();
        EXPECT_EQ(TestServer::s_alive, 0) << "every served object ends with its last reference";
        EXPECT_EQ(AfxOleGetLockCount(), 0) << "the application lock goes with the objects";
    }

    COleObjectFactory single{kSingleClsid, &TestServer::Create, TRUE, "Test.SingleServer"};
    COleObjectFactory multi{kMultiClsid, &TestServer::Create, FALSE, "Test.MultiServer"};
};

TEST_F(ObjectFactoryTest, ASingleUseClassServesOneObjectAndThenNoMore)
{
    ASSERT_TRUE(single.Register());
    EXPECT_TRUE(single.IsRegistered());
    {
        // The inner block releases the first object at its closing brace, before the class is
        // registered again.
        COleDispatchDriver first;
        ASSERT_TRUE(first.CreateDispatch("Test.SingleServer"));
        EXPECT_EQ(TestServer::s_alive, 1);
        EXPECT_EQ(AfxOleGetLockCount(), 1) << "a served object holds the application lock";
        // Serving the object ends the registration. The first client still holds its reference at
        // this point.
        EXPECT_FALSE(single.IsRegistered());

        COleDispatchDriver second;
        COleException error;
        EXPECT_FALSE(second.CreateDispatch("Test.SingleServer", &error));
        EXPECT_TRUE(FAILED(error.m_sc));
        EXPECT_EQ(TestServer::s_alive, 1);
    }
    // The refused second request is not counted: two requests, one object, count 1.
    EXPECT_EQ(single.CreatedCount(), 1);

    // Registered again, it serves one more.
    ASSERT_TRUE(single.Register());
    COleDispatchDriver third;
    EXPECT_TRUE(third.CreateDispatch("Test.SingleServer"));
    // The count carries on across registrations, 1 + 1 = 2.
    EXPECT_EQ(single.CreatedCount(), 2);
}

TEST_F(ObjectFactoryTest, AMultipleUseClassServesANewObjectEachTime)
{
    ASSERT_TRUE(multi.Register());
    COleDispatchDriver a, b;
    ASSERT_TRUE(a.CreateDispatch("Test.MultiServer"));
    // Asking by ProgID and asking by CLSID reach the same factory.
    ASSERT_TRUE(b.CreateDispatch(kMultiClsid));
    EXPECT_NE(a.m_lpDispatch, b.m_lpDispatch);
    EXPECT_EQ(TestServer::s_alive, 2);
    EXPECT_TRUE(multi.IsRegistered());
    a.ReleaseDispatch();
    EXPECT_EQ(TestServer::s_alive, 1);
}

TEST_F(ObjectFactoryTest, ARevokedClassIsNoLongerServed)
{
    // A static call that is given no factory, yet both of the fixture's are registered by it.
    ASSERT_TRUE(COleObjectFactory::RegisterAll());
    EXPECT_TRUE(single.IsRegistered());
    EXPECT_TRUE(multi.IsRegistered());
    COleObjectFactory::RevokeAll();
    EXPECT_FALSE(single.IsRegistered());
    COleDispatchDriver driver;
    EXPECT_FALSE(driver.CreateDispatch("Test.MultiServer"));
    EXPECT_FALSE(driver.CreateDispatch("Test.SingleServer"));
    EXPECT_EQ(TestServer::s_alive, 0);
}

TEST_F(ObjectFactoryTest, TheServedObjectTakesItsMethodByDispatchIdentifier)
{
    ASSERT_TRUE(single.Register());
    Peer peer;
    // FALSE asks for no extra reference. The object on the stack stays the owner, and there is
    // nothing to release.
    LPDISPATCH application = peer.GetIDispatch(FALSE);
    COleDispatchDriver server;
    ASSERT_TRUE(server.CreateDispatch("Test.SingleServer"));
    // The two macros are string literals that join into one list of argument types. The arguments
    // passed to InvokeHelper must follow in the same order.
    static const BYTE params[] = VTS_DISPATCH VTS_BSTR;
    // The space and the byte E9 must survive the way into a BSTR and back. The escape ends at the
    // dot, which is no hexadecimal digit.
    server.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, params, application, "/models/a b\xe9.mdl");
    ASSERT_EQ(TestServer::s_calls.size(), 1u);
    EXPECT_EQ(TestServer::s_calls[0].application, application);
    EXPECT_EQ(TestServer::s_calls[0].path, "/models/a b\xe9.mdl");

    // Any other identifier is not a member.
    bool failed = false;
    try {
        // InvokeHelper reports a failure by throwing. The exception is caught by pointer and has
        // to be given back with Delete.
        server.InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, params, application, "x");
    } catch (COleException* e) {
        failed = e->m_sc == DISP_E_MEMBERNOTFOUND;
        e->Delete();
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(TestServer::s_calls.size(), 1u);
}

TEST_F(ObjectFactoryTest, LockingTheServerHoldsTheApplicationLock)
{
    ASSERT_TRUE(multi.Register());
    IClassFactory* factory = nullptr;
    ASSERT_EQ(CoGetClassObject(kMultiClsid, CLSCTX_ALL, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&factory)),
              S_OK);
    // A client's lock goes into the same count that living objects use, so it reads 1 here without
    // any object.
    factory->LockServer(TRUE);
    EXPECT_EQ(AfxOleGetLockCount(), 1);
    factory->LockServer(FALSE);
    EXPECT_EQ(AfxOleGetLockCount(), 0);
    IUnknown* object = nullptr;
    Peer outer;
    // A non-null outer object asks for aggregation, which the factory refuses. The out pointer
    // must be null afterwards.
    EXPECT_EQ(factory->CreateInstance(outer.GetIDispatch(FALSE), IID_IDispatch, reinterpret_cast<void**>(&object)),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    factory->Release();
}

// The template creates its documents through the runtime class, which is why the class needs the
// DYNCREATE macros.
class TestDocument : public CDocument {
    DECLARE_DYNCREATE(TestDocument)
};
IMPLEMENT_DYNCREATE(TestDocument, CDocument)

TEST(TemplateServerTest, EachServedObjectIsANewDocumentOfTheTemplate)
{
    // The resources come first because the template's document string, and with it the ProgID, is
    // found under IDR_VDMTYPE.
    RegisterParvexResources();
    const CLSID clsid = {0x6d1e2a40, 0x3333, 0x4c3a, {0x9a, 0x01, 0, 0, 0, 0, 0, 3}};
    CMultiDocTemplate documents(IDR_VDMTYPE, RUNTIME_CLASS(TestDocument), RUNTIME_CLASS(CFrameWnd), nullptr);
    COleTemplateServer server;
    server.ConnectTemplate(clsid, &documents, TRUE);
    EXPECT_STREQ(server.GetProgID(), "VemoDiffMerge.Application") << "the ProgID comes from the document string";
    ASSERT_TRUE(server.Register());

    COleDispatchDriver client;
    ASSERT_TRUE(client.CreateDispatch("VemoDiffMerge.Application"));
    POSITION pos = documents.GetFirstDocPosition();
    ASSERT_NE(pos, nullptr);
    CDocument* document = documents.GetNextDoc(pos);
    EXPECT_EQ(pos, nullptr) << "one document";
    // The interface leads back to the document itself, so the client talks to the document and not
    // to an object in between.
    EXPECT_EQ(CCmdTarget::FromIDispatch(client), document);
    // Single use: the next request is not served here.
    COleDispatchDriver second;
    EXPECT_FALSE(second.CreateDispatch("VemoDiffMerge.Application"));

    // The client's release leaves the document to the framework.
    client.ReleaseDispatch();
    // The first walk left the position null, so the list is started again.
    pos = documents.GetFirstDocPosition();
    EXPECT_EQ(documents.GetNextDoc(pos), document);
    documents.CloseAllDocuments(TRUE);
    server.Revoke();
    // The document's frame has no view, so closing the document leaves it: it goes here.
    while (HWND frame = GetWindow(GetDesktopWindow(), GW_CHILD)) DestroyWindow(frame);
}

}  // namespace
