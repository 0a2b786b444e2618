#include "platform/afx/winapp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/afx/doc.h"
#include "platform/afx/doctempl.h"
#include "platform/afx/frame.h"
#include "platform/afx/resource.h"
#include "platform/win/commdlg.h"

namespace {
CWinApp* g_app = nullptr;

char* Dup(LPCTSTR text)
{
    return text ? strdup(text) : nullptr;
}
void Replace(LPCTSTR& field, LPCTSTR text)
{
    free(const_cast<char*>(field));
    field = Dup(text);
}
}  // namespace

// ---- The application object -------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    m_pszAppName = Dup(lpszAppName);
    g_app = this;
}

CWinApp::~CWinApp()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) delete static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    m_templateList.RemoveAll();
    for (LPCTSTR* field : {&m_pszAppName, &m_pszExeName, &m_pszHelpFilePath, &m_pszProfileName, &m_pszRegistryKey}) {
        free(const_cast<char*>(*field));
        *field = nullptr;
    }
    free(m_lpCmdLine);
    m_lpCmdLine = nullptr;
    if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

LPCTSTR AfxGetAppName()
{
    return g_app && g_app->m_pszAppName ? g_app->m_pszAppName : "";
}

void CWinApp::SetCommandLine(int argc, const char* const* argv)
{
    m_args.assign(argv, argv + (argc > 0 ? argc : 0));
    m_argPointers.clear();
    for (std::string& arg : m_args) m_argPointers.push_back(arg.data());
    m_argPointers.push_back(nullptr);

    std::string program = m_args.empty() ? std::string("parvex") : m_args[0];
    std::string exe = program.substr(program.find_last_of('/') == std::string::npos ? 0 : program.find_last_of('/') + 1);
    Replace(m_pszExeName, exe.c_str());

    std::string tail;
    for (size_t i = 1; i < m_args.size(); ++i) tail += (i > 1 ? " " : "") + m_args[i];
    free(m_lpCmdLine);
    m_lpCmdLine = strdup(tail.c_str());

    if (!m_pszHelpFilePath) {
        // The program's own path with ".hlp".
        std::string path = program;
        char resolved[PATH_MAX];
        if (program.find('/') != std::string::npos && realpath(program.c_str(), resolved)) path = resolved;
        Replace(m_pszHelpFilePath, (path + ".hlp").c_str());
    }
    if (!m_pszAppName) {
        LPCTSTR title = AfxFindString(AFX_IDS_APP_TITLE);
        CString mainTitle;
        if (!title) {
            // The main frame's title (first part of its string), else the program's name.
            LPCTSTR frameString = AfxFindString(128);
            if (frameString) {
                mainTitle = frameString;
                int end = mainTitle.Find('\n');
                if (end >= 0) mainTitle = mainTitle.Left(end);
                if (!mainTitle.IsEmpty()) title = mainTitle;
            }
        }
        Replace(m_pszAppName, title ? title : exe.c_str());
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    AfxParseCommandLine(rCmdInfo, static_cast<int>(m_args.size()), m_argPointers.data());
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        if (m_pMainWnd && m_pMainWnd->IsFrameWnd() && ::IsWindow(m_pMainWnd->m_hWnd))
            static_cast<CFrameWnd*>(m_pMainWnd)->OnIdleUpdate();
        return TRUE;
    }
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // From the message's window up through its parents, as far as the main window.
    HWND stop = m_pMainWnd ? m_pMainWnd->m_hWnd : NULL;
    for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
        CWnd* wnd = CWnd::FromHandlePermanent(h);
        if (wnd && wnd->PreTranslateMessage(pMsg)) return TRUE;
        if (h == stop) break;
    }
    return FALSE;
}

int CWinApp::Run()
{
    if (m_pMainWnd && m_pMainWnd->m_hWnd) ::DeskSetMainWindow(m_pMainWnd->m_hWnd);
    LONG idleCount = 0;
    BOOL idle = TRUE;
    for (;;) {
        while (idle && !::HasPendingMessages()) {
            if (!OnIdle(idleCount++)) idle = FALSE;
        }
        BOOL got = ::GetMessage(&m_msgCur, NULL, 0, 0);
        if (got == 0) return ExitInstance();
        if (got == -1) continue;
        if (!PreTranslateMessage(&m_msgCur)) {
            ::TranslateMessage(&m_msgCur);
            ::DispatchMessage(&m_msgCur);
        }
        idle = TRUE;
        idleCount = 0;
    }
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : NULL;
    if (owner && !::IsWindowEnabled(owner)) owner = ::GetModalWindow() ? ::GetModalWindow() : owner;
    return ::MessageBox(owner, lpszPrompt, AfxGetAppName(), nType);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    Replace(m_pszRegistryKey, lpszRegistryKey);
    Replace(m_pszProfileName, m_pszAppName);
}

// ---- Documents ------------------------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!pTemplate) return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templateList.GetHeadPosition();
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(const_cast<CPtrList&>(m_templateList).GetNext(pos));
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::SaveAllModified()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos)
        if (!static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->SaveAllModified()) return FALSE;
    return TRUE;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    POSITION pos = m_templateList.GetHeadPosition();
    if (!pos) return nullptr;
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->OpenDocumentFile(lpszFileName, TRUE);
}

void CWinApp::OnFileNew()
{
    // The first template makes the new document.
    POSITION pos = m_templateList.GetHeadPosition();
    if (!pos) return;
    static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->OpenDocumentFile(NULL, TRUE);
}

void CWinApp::OnFileOpen()
{
    // Documents of this program are opened by their own commands; nothing generic to do.
}

void CWinApp::OnFilePrintSetup()
{
    // There is no printer here.
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

// ---- Help -----------------------------------------------------------------------------------

void CWinApp::WinHelp(ULONG_PTR, UINT)
{
    CString path = m_pszHelpFilePath ? m_pszHelpFilePath : "";
    struct stat st {};
    bool exists = !path.IsEmpty() && stat(path, &st) == 0;
    if (exists && WinShowHelpFile(m_pMainWnd ? m_pMainWnd->m_hWnd : NULL, path)) return;
    UINT id = exists ? AFX_IDP_NO_HELP_VIEWER : AFX_IDP_NO_HELP_FILE;
    CString text = AfxFrameworkString(id);
    text.Replace("%1", path);
    DoMessageBox(text, MB_OK | MB_ICONINFORMATION, id);
}

void CWinApp::OnHelp() { WinHelp(0); }
void CWinApp::OnHelpFinder() { WinHelp(0); }
void CWinApp::OnHelpIndex() { WinHelp(0); }
void CWinApp::OnHelpUsing() { WinHelp(0); }
void CWinApp::OnContextHelp() { WinHelp(0); }

// ---- Process entry --------------------------------------------------------------------------

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        // The application object was not linked into the program.
        std::fprintf(stderr, "%s: no application object\n", argc > 0 && argv[0] ? argv[0] : "program");
        return -1;
    }
    app->SetCommandLine(argc, argv);
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
