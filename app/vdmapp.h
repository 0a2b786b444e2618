// The application object of Parvex: start-up, the command line, the automation entry, the two
// connections to the tool, the settings and the end of the run.
#pragma once

#include <vector>

#include "platform/afx/appcore.h"
#include "platform/afx/excfilter.h"
#include "platform/ole/dispdriver.h"
#include "platform/ole/olefactory.h"

class CMultiDocTemplate;
class VdmDoc;
class VdmCommandLineInfo;

// The message the automation entry posts to the main window to start a comparison once the
// tool's call has returned.
constexpr UINT WM_VDM_START_COMPARE = WM_USER + 5;

class VdmApp : public CWinApp {
public:
    VdmApp();
    ~VdmApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // FALSE when the name is empty. A name of no existing file shows "No such file" and ends the
    // process with exit code 1. Else the full path as the file system gives it and the part after
    // its last separator.
    BOOL CheckModelFile(const CString& given, CString& fullPath, CString& fileName);
    // The tool's call: compare the model open in that instance with a reference the user picks.
    void OnSetVemoApplicationObject(LPDISPATCH application, LPCTSTR modelPath);
    void GetMergeOptions(BOOL& changed, BOOL& referenceOnly, BOOL& deep, BOOL& keepBase) const;
    // Quits the reference instance and the base instance when Parvex owns it (never an instance
    // that called Parvex), then releases both connections.
    void DisconnectTool();
    // The same at a fatal end: a failing quit is passed over, and nothing is thrown.
    void DisconnectToolWhileEnding();

    void LoadSettings();
    void SaveSettings();
    void ReadHelpFilePath();
    BOOL SettingsLoaded() const { return m_settingsLoaded; }

    HWND GetMainWindowHandle() const;

    LPTOP_LEVEL_EXCEPTION_FILTER m_prevExceptionFilter = nullptr;
    COleTemplateServer m_server;
    CString m_baseName;
    CString m_basePath;
    CString m_baseModelId;
    CString m_referenceName;
    CString m_referencePath;
    COleDispatchDriver* m_baseTool = nullptr;
    COleDispatchDriver* m_referenceTool = nullptr;
    CMultiDocTemplate* m_differenceTemplate = nullptr;

    BOOL m_mergeChanged = FALSE;
    BOOL m_mergeReferenceOnly = FALSE;
    BOOL m_mergeDeep = FALSE;
    BOOL m_mergeKeepBase = FALSE;
    BOOL m_showIdenticalTreeItems = FALSE;
    BOOL m_showIdenticalListItems = FALSE;
    BOOL m_showMergeOptions = FALSE;
    BOOL m_showProperties = FALSE;
    BOOL m_compareProperties = FALSE;
    BOOL m_compareControlledUnits = FALSE;

    BOOL m_closingAllWindows = FALSE;
    VdmDoc* m_pDoc = nullptr;
    BOOL m_startedByAutomation = FALSE;
    BOOL m_ownsBaseTool = FALSE;
    BOOL m_busy = FALSE;

private:
    void RegisterAutomation();
    void UnregisterAutomation();
    // The identity of the instances that called Parvex, each held with a reference.
    void RememberCaller(LPDISPATCH application);
    BOOL IsCallerInstance(const COleDispatchDriver* tool) const;
    void ForgetCallers();
    // Quits and releases; the first failure of a quit is handed back (or NULL).
    CException* QuitAndRelease();

    std::vector<IUnknown*> m_callers;
    BOOL m_settingsLoaded = FALSE;
    BOOL m_disconnecting = FALSE;
    // The exit code a registration switch asks for; -1: the framework's.
    int m_exitCode = -1;

    friend LONG AppUnhandledExceptionFilter(EXCEPTION_POINTERS* pointers);
};

extern VdmApp theApp;

LONG AppUnhandledExceptionFilter(EXCEPTION_POINTERS* pointers);

// Class ids of the automation objects.
extern const CLSID CLSID_VdmApplication;
extern const CLSID CLSID_VdmAppServer;
extern const IID IID_IVdmAppServer;
