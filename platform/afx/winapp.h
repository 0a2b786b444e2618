// CWinApp: the application object (one per program), its message loop and the process entry;
// CCommandLineInfo: the command line as the framework hands it over, one argument at a time.
#pragma once

#include "platform/afx/afxres.h"
#include "platform/afx/coll.h"
#include "platform/afx/wnd.h"

#include <string>
#include <vector>

class CDocTemplate;
class CDocument;

class CCommandLineInfo : public CObject {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;

    // One argument. pszParam is the argument without its switch hyphen when bFlag is set;
    // bLast is set for the last argument of the command line. The default understands the
    // switches "Embedding", "Automation", "Regserver"/"Register", "Unregserver"/"Unregister"
    // (any case) and takes the first plain argument as the file to open.
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
};

// Hands each argument after the program name to ParseParam: an argument that begins with a
// hyphen is a switch, given without that one hyphen. A slash is part of a path, never a switch.
void AfxParseCommandLine(CCommandLineInfo& rCmdInfo, int argc, const char* const* argv);

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // The application object registers itself: AfxGetApp() returns it from then on.
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    ~CWinApp() override;

    // Start-up; FALSE ends the program (the main window is destroyed and ExitInstance runs).
    virtual BOOL InitInstance();
    // The message loop: runs until WM_QUIT, then returns ExitInstance().
    virtual int Run();
    // The end of the run; the result is the process exit code (the code the message loop
    // ended with, 0 when it never ran).
    virtual int ExitInstance();
    // Idle-time work between messages: frame titles, toolbar and status bar states, temporary
    // objects. TRUE when more idle work is wanted.
    virtual BOOL OnIdle(LONG lCount);
    // Gives the windows on the way from the message's window up to the main window a look at
    // the message (accelerators, dialog keys); TRUE when one of them handled it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The message box of AfxMessageBox: the main window as owner, the application's title.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // The command line of the process, parsed into rCmdInfo.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);

    // Document templates (the application owns them).
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // Closes every document of every template.
    void CloseAllDocuments(BOOL bEndSession);
    // Asks every modified document whether to save; FALSE when the user cancels.
    virtual BOOL SaveAllModified();
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);

    // Kept for start-up code written for the original platform; nothing to do here.
    BOOL Enable3dControls() { return TRUE; }
    void LoadStdProfileSettings(UINT nMaxMRU = 4) { m_nMaxMRU = nMaxMRU; }
    void SetRegistryKey(LPCTSTR lpszRegistryKey);

    // Help: shows the help file (m_pszHelpFilePath) through the desktop's viewer; without one,
    // a message names the file.
    virtual void WinHelp(ULONG_PTR dwData, UINT nCmd = 0);

    // Command handlers the application's message map may route to (ON_COMMAND(ID_FILE_NEW,
    // CWinApp::OnFileNew) and so on).
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnHelp();
    void OnHelpFinder();
    void OnHelpIndex();
    void OnHelpUsing();
    void OnContextHelp();

    // Process start: the arguments as the process got them, the program name and the default
    // help-file path (the program's path with ".hlp"). Called by AfxWinMain.
    void SetCommandLine(int argc, const char* const* argv);

    CWnd* m_pMainWnd = nullptr;
    // Owned C strings (malloc'd), as the framework keeps them; replace with free() and strdup().
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszHelpFilePath = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    // The message last taken by the loop; its wParam is the exit code once WM_QUIT came.
    MSG m_msgCur{};

protected:
    UINT m_nMaxMRU = 0;
    CPtrList m_templateList;

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string> m_args;
    std::vector<char*> m_argPointers;
};

// The application object, or NULL before it is constructed.
CWinApp* AfxGetApp();
LPCTSTR AfxGetAppName();

// The process entry: InitInstance, then Run (or, after a FALSE InitInstance, the main window is
// destroyed and ExitInstance runs). Returns the exit code; the caller ends the process with it
// (WinExitProcess), so the desktop writes its last lines.
int AfxWinMain(int argc, char** argv);
