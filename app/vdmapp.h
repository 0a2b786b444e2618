// The application object of Parvex: start-up, the command line, the automation entry, the two
// connections to the tool, the settings and the end of the run.
#pragma once

#include <vector>

#include "platform/afx/afxwin.h"
#include "platform/afx/excfilter.h"
#include "platform/ole/dispdriver.h"
#include "platform/ole/olefactory.h"

class VdmMainFrame;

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
    // Quits the reference instance, and the base instance when Parvex owns it, then releases both
    // connections. An instance that called Parvex is never quit. A failing quit throws, as any
    // call into the tool.
    void DisconnectTool();
    // The same at a fatal end: a failing quit is passed over and nothing is thrown.
    void DisconnectToolWhileEnding();

    void LoadSettings();
    // At the end of the run: writes the settings this run changed, and each one the store does
    // not hold as "Yes" or "No"; only when they were read: a run that ended before that leaves
    // the stored ones alone. Another run's changes to the others are kept.
    void SaveSettings();
    void ReadHelpFilePath();
    BOOL SettingsLoaded() const { return m_settingsLoaded; }

    VdmMainFrame* GetMainFrame() const;

    LPTOP_LEVEL_EXCEPTION_FILTER m_prevExceptionFilter = nullptr;
    COleTemplateServer m_server;
    CMultiDocTemplate* m_differenceTemplate = nullptr;
    BOOL m_ownsBaseTool = FALSE;

protected:
    void OnAppAbout();
    void OnMergeOptions();
    void OnToolSettings();
    DECLARE_MESSAGE_MAP()

private:
    // Writes the registry entries of both automation objects.
    void RegisterAutomation();
    // The standalone start once the command line is read; FALSE ends the run.
    BOOL StartStandalone(const CString& baseModel, const CString& referenceModel);
    // Connects m_referenceTool for an automated start, trying again while the system hands back
    // the caller's own instance (whose active model is the base model).
    void ConnectReferenceTool(LPDISPATCH baseModel);
    // The instances that called Parvex, each held with a reference to its identity.
    void RememberCaller(LPDISPATCH application);
    BOOL IsCallerInstance(const COleDispatchDriver* tool) const;
    void ForgetCallers();
    // Quits one instance unless it is a caller's; each instance is asked at most once.
    void QuitInstance(COleDispatchDriver* tool, BOOL& asked);
    void ReleaseConnections();

    std::vector<IUnknown*> m_callers;
    BOOL m_settingsLoaded = FALSE;
    // Each setting as the store holds it from this run's point of view: read at start-up or
    // written since. A setting that differs from it was changed by this run.
    BOOL m_settingsStored[10] = {};
    // Writes the settings this run changed since they were read or last written.
    void StoreChangedSettings();
    BOOL m_baseQuitAsked = FALSE;
    BOOL m_referenceQuitAsked = FALSE;
    // The exit code a registration switch asks for; -1: the message loop's.
    int m_exitCode = -1;
};

extern VdmApp theApp;

LONG AppUnhandledExceptionFilter(EXCEPTION_POINTERS* pointers);

// Class ids of the automation objects.
extern const CLSID CLSID_VdmApplication;
extern const CLSID CLSID_VdmAppServer;
extern const IID IID_IVdmAppServer;
