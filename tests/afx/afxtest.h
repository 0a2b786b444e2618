// Shared pieces of the framework tests: a fixture on a fresh window layer with a recording
// desktop, and a small document / view / frame set whose handlers log what they run.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/afxwin.h"
#include "tests/win/wintest.h"

namespace afxtest {

// What the handlers of the classes below did, in order.
std::vector<std::string>& Log();

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    CTestDoc();
    ~CTestDoc() override;
    void OnShared() { Log().push_back("doc shared"); }
    void OnDocOnly() { Log().push_back("doc only"); }
    static int s_alive;
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    void OnShared() { Log().push_back("view shared " + std::to_string(GetDlgCtrlID())); }
    void OnInitialUpdate() override;
    void OnUpdate(CView*, LPARAM lHint, CObject*) override;
    DECLARE_MESSAGE_MAP()
};

class CTestChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestChildFrame)
public:
    void OnShared() { Log().push_back("child shared"); }
    void OnChildOnly() { Log().push_back("child only"); }
    DECLARE_MESSAGE_MAP()
};

class CTestMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CTestMainFrame)
public:
    BOOL m_allowFrameCmd = TRUE;
    BOOL m_checkFrameCmd = FALSE;
    void OnShared() { Log().push_back("main shared"); }
    void OnFrameOnly() { Log().push_back("main only"); }
    void OnUpdateFrameOnly(CCmdUI* ui)
    {
        ui->Enable(m_allowFrameCmd);
        ui->SetCheck(m_checkFrameCmd);
    }
    void OnNoUpdateHandler() { Log().push_back("main plain"); }
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("TestApp") {}
    void OnShared() { Log().push_back("app shared"); }
    void OnAppOnly() { Log().push_back("app only"); }
    DECLARE_MESSAGE_MAP()
};

// Command ids of the test classes.
constexpr UINT ID_T_SHARED = 40001;     // everyone: view, doc, child, main, app
constexpr UINT ID_T_DOC_ONLY = 40002;   // document (and app)
constexpr UINT ID_T_APP_ONLY = 40003;   // application only
constexpr UINT ID_T_FRAME_ONLY = 40004; // main frame, with an update handler
constexpr UINT ID_T_CHILD_ONLY = 40005; // child frame
constexpr UINT ID_T_PLAIN = 40006;      // main frame, no update handler
constexpr UINT ID_T_NOBODY = 40007;     // no handler anywhere
constexpr UINT IDR_T_MAIN = 300;
constexpr UINT IDR_T_DOC = 301;

class AfxTest : public WinTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main frame (LoadFrame of IDR_T_MAIN) and the document template (IDR_T_DOC).
    CTestMainFrame* MakeMainFrame();
    // A new document with one child frame and its view, through File New.
    CTestDoc* NewDocument();
    // Titles of the MDI children, top first.
    std::vector<std::string> ChildTitles();

    CTestApp* app = nullptr;
    CTestMainFrame* main = nullptr;
    CMultiDocTemplate* docTemplate = nullptr;
};

}  // namespace afxtest
