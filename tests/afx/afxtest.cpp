/*
 * Sets up a small MDI program for the framework tests and records which handlers ran. SetUp
 * installs strings and menus and creates the application; MakeMainFrame then loads the frame and
 * adds the document template, and NewDocument relies on both. Several classes handle the same
 * command id, so the shared log shows which of them received it.
 */
#include "tests/afx/afxtest.h"

#include <iterator>

#include "platform/afx/resource.h"

namespace afxtest {

std::vector<std::string>& Log()
{
    // Built on first use, so it exists whenever a handler first logs.
    static std::vector<std::string> log;
    return log;
}

// Counts living documents: the constructor adds one and the destructor takes one away.
int CTestDoc::s_alive = 0;

// DYNCREATE lets the document template create the object from its RUNTIME_CLASS alone.
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_T_SHARED, OnShared)
    ON_COMMAND(ID_T_DOC_ONLY, OnDocOnly)
END_MESSAGE_MAP()

CTestDoc::CTestDoc() { ++s_alive; }
CTestDoc::~CTestDoc() { --s_alive; }

IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND(ID_T_SHARED, OnShared)
END_MESSAGE_MAP()

void CTestView::OnInitialUpdate()
{
    // The base version is not called; in MFC it would call OnUpdate and so add an update line. The
    // control id tells views apart.
    Log().push_back("initial update " + std::to_string(GetDlgCtrlID()));
}

void CTestView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    Log().push_back("update " + std::to_string(GetDlgCtrlID()) + " hint " + std::to_string(lHint));
}

IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTestChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_T_SHARED, OnShared)
    ON_COMMAND(ID_T_CHILD_ONLY, OnChildOnly)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CTestMainFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_T_SHARED, OnShared)
    ON_COMMAND(ID_T_FRAME_ONLY, OnFrameOnly)
    ON_UPDATE_COMMAND_UI(ID_T_FRAME_ONLY, OnUpdateFrameOnly)
    ON_COMMAND(ID_T_PLAIN, OnNoUpdateHandler)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_T_SHARED, OnShared)
    ON_COMMAND(ID_T_DOC_ONLY, OnAppOnly)
    ON_COMMAND(ID_T_APP_ONLY, OnAppOnly)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

namespace {
// The document string has seven fields separated by newlines, in the order MFC's document
// templates expect.
const AfxStringEntry kStrings[] = {
    {IDR_T_MAIN, "Tester"},
    {IDR_T_DOC, "\nDoc\nDoc\n.tst\n.TST\nTest.Document\nTest Document"},
};
// Covers the cases of enabling: Frame has an update handler, Plain only a command handler, Nobody
// neither.
const MENUTEMPLATEITEM kMainMenu[] = {
    {0, MF_POPUP, 0, "&File"},
    {1, 0, ID_T_FRAME_ONLY, "&Frame"},
    {1, 0, ID_T_PLAIN, "&Plain"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_T_NOBODY, "&Nobody"},
    {1, 0, ID_T_APP_ONLY, "&App"},
    {0, MF_POPUP, 0, "&Window"},
    {1, 0, ID_WINDOW_CASCADE, "&Cascade"},
};
const MENUTEMPLATEITEM kDocMenu[] = {
    {0, MF_POPUP, 0, "&Doc"},
    {1, 0, ID_T_DOC_ONLY, "&Doc"},
};
}  // namespace

void AfxTest::SetUp()
{
    WinTest::SetUp();
    // The maps from handles to window objects outlive a test, so they are emptied before and after
    // each one.
    AfxResetWindowMapsForTests();
    Log().clear();
    AfxSetStringTable(kStrings, std::size(kStrings));
    WinSetMenuResource(IDR_T_MAIN, kMainMenu, std::size(kMainMenu));
    WinSetMenuResource(IDR_T_DOC, kDocMenu, std::size(kDocMenu));
    app = new CTestApp;
    const char* argv[] = {"/opt/test/tester"};
    app->SetCommandLine(1, argv);
}

void AfxTest::TearDown()
{
    // Every window goes through its last messages, so frames and views delete themselves.
    while (HWND top = GetTopWindow(NULL)) {
        // A window that cannot be destroyed would stay on top and be found again without end.
        if (!DestroyWindow(top)) break;
    }
    // Only the application is deleted here; the main frame has deleted itself with its window.
    delete app;
    app = nullptr;
    AfxResetWindowMapsForTests();
    WinTest::TearDown();
}

CTestMainFrame* AfxTest::MakeMainFrame()
{
    main = new CTestMainFrame;
    EXPECT_TRUE(main->LoadFrame(IDR_T_MAIN));
    app->m_pMainWnd = main;
    main->ShowWindow(SW_SHOW);
    docTemplate = new CMultiDocTemplate(IDR_T_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                        RUNTIME_CLASS(CTestView));
    // The application owns the template from here on.
    app->AddDocTemplate(docTemplate);
    return main;
}

CTestDoc* AfxTest::NewDocument()
{
    size_t before = Log().size();
    // SendMessage returns after the command has run, so the new child can be asked for at once.
    // The application's message map passes ID_FILE_NEW to CWinApp::OnFileNew.
    main->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    (void)before;
    CMDIChildWnd* child = main->MDIGetActive();
    return child ? static_cast<CTestDoc*>(child->GetActiveDocument()) : nullptr;
}

std::vector<std::string> AfxTest::ChildTitles()
{
    std::vector<std::string> titles;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, hence the order of the
    // titles.
    for (HWND child = GetWindow(main->m_hWndMDIClient, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        CString text;
        CWnd::FromHandle(child)->GetWindowText(text);
        titles.push_back(text.str());
    }
    return titles;
}

}  // namespace afxtest
