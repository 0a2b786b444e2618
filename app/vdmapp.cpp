#include "app/vdmapp.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/automation.h"
#include "app/bindings.h"
#include "app/cmdline.h"
#include "app/fatal.h"
#include "app/settings.h"
#include "core/vdmfatal.h"
#include "core/vdmsettings.h"
#include "platform/afx/msgbox.h"
#include "platform/win/screen.h"
#include "res/resource.h"
#include "res/ui_resource.h"
#include "ui/aboutdlg.h"
#include "ui/mainframe.h"
#include "ui/mergedlg.h"
#include "ui/settingsdlg.h"
#include "ui/vdmdocument.h"
#include "vemo/vemo_model.h"

VdmApp theApp;

namespace {
CString LoadText(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

// The identity of a COM object: its IUnknown, without a reference of its own.
IUnknown* IdentityOf(LPDISPATCH dispatch)
{
    if (!dispatch) return nullptr;
    IUnknown* unknown = nullptr;
    if (FAILED(dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown))) || !unknown)
        return dispatch;
    unknown->Release();
    return unknown;
}

BOOL SameObject(LPDISPATCH a, LPDISPATCH b)
{
    return a && b && IdentityOf(a) == IdentityOf(b);
}

// The settings in the order they are read and written, with their defaults.
struct SettingSlot {
    BOOL VdmApp::*field;
    UINT valueName;
    BOOL byDefault;
};
const SettingSlot kSettings[] = {
    {&VdmApp::m_mergeChanged, IDS_REG_MERGE_CHANGED, TRUE},
    {&VdmApp::m_mergeReferenceOnly, IDS_REG_MERGE_REFERENCE_ONLY, TRUE},
    {&VdmApp::m_mergeDeep, IDS_REG_MERGE_DEEP, TRUE},
    {&VdmApp::m_mergeKeepBase, IDS_REG_MERGE_KEEP_BASE, TRUE},
    {&VdmApp::m_showIdenticalTreeItems, IDS_REG_SHOW_IDENTICAL_TREE_ITEMS, TRUE},
    {&VdmApp::m_showIdenticalListItems, IDS_REG_SHOW_IDENTICAL_LIST_ITEMS, TRUE},
    {&VdmApp::m_showMergeOptions, IDS_REG_SHOW_MERGE_OPTIONS, TRUE},
    {&VdmApp::m_showProperties, IDS_REG_SHOW_PROPERTIES, FALSE},
    {&VdmApp::m_compareProperties, IDS_REG_COMPARE_PROPERTIES, FALSE},
    {&VdmApp::m_compareControlledUnits, IDS_REG_COMPARE_CONTROLLED_UNITS, TRUE},
};
}

BEGIN_MESSAGE_MAP(VdmApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_MERGE_OPTIONS, OnMergeOptions)
    ON_COMMAND(ID_SETTINGS, OnToolSettings)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

VdmApp::VdmApp()
{
    m_prevExceptionFilter = SetUnhandledExceptionFilter(&AppUnhandledExceptionFilter);
}

VdmApp::~VdmApp()
{
    delete m_differenceTemplate;
    ReleaseConnections();
    ForgetCallers();
}

VdmMainFrame* VdmApp::GetMainFrame() const
{
    return static_cast<VdmMainFrame*>(m_pMainWnd);
}

// ---- Start-up ---------------------------------------------------------------------------------

BOOL VdmApp::InitInstance()
{
    // The engine's guarded operations end the run through the application's reporters.
    VdmSetFatalReporters({ReportDispatchException, ReportOleException, [] { ReportOtherException(nullptr); }});
    if (!AfxOleInit()) {
        AfxMessageBox(IDS_MSG_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    Enable3dControls();
    LoadStdProfileSettings(0);

    auto* comparison = new CMultiDocTemplate(IDR_VDMTYPE, VdmDocumentClass(), VdmSplitter3FrameClass(),
                                             VdmStartViewClass());
    AddDocTemplate(comparison);
    m_differenceTemplate = new CMultiDocTemplate(IDR_VDMTYPE, VdmDocumentClass(), VdmSplitter4FrameClass(),
                                                 VdmStartViewClass());

    m_server.ConnectTemplate(CLSID_VdmApplication, comparison, TRUE);
    VdmAutomationServer::Factory();
    COleTemplateServer::RegisterAll();

    auto* frame = new VdmMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
    m_pMainWnd = frame;
    // The desktop sends the user's commands to it and closes it when the user is done.
    DeskSetMainWindow(frame->m_hWnd);

    ReadHelpFilePath();
    LoadSettings();

    VdmCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);

    if (cmdInfo.m_bRegServer) {
        RegisterAutomation();
        m_exitCode = 1;
        return FALSE;
    }
    if (cmdInfo.m_bUnregServer) {
        const CString trees[] = {
            LoadText(IDS_APP_PROGID),
            LoadText(IDS_SERVER_PROGID),
            CString("CLSID\\") + StringFromGuid(CLSID_VdmAppServer).text,
            CString("CLSID\\") + StringFromGuid(CLSID_VdmApplication).text,
        };
        for (const CString& tree : trees) AfxRegDeleteTree(HKEY_CLASSES_ROOT, tree);
        m_exitCode = 1;
        return FALSE;
    }

    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();

    m_startedByAutomation = cmdInfo.m_bAutomated;
    if (m_startedByAutomation) return TRUE;
    return StartStandalone(cmdInfo.m_strBaseModel, cmdInfo.m_strReferenceModel);
}

void VdmApp::RegisterAutomation()
{
    // The server object's entries, then the document object's with its description. Each class
    // once: the template server is a factory too, and registering it as one would first write its
    // ProgID where the description goes, so the entries would change twice on every start.
    for (COleObjectFactory* factory = COleObjectFactory::GetFirst(); factory; factory = factory->GetNext())
        if (factory != &m_server) factory->UpdateRegistry(TRUE);
    m_server.UpdateRegistry(OAT_DISPATCH_OBJECT);
}

BOOL VdmApp::StartStandalone(const CString& baseModel, const CString& referenceModel)
{
    RegisterAutomation();

    BOOL baseGiven = CheckModelFile(baseModel, m_basePath, m_baseName);
    BOOL referenceGiven = CheckModelFile(referenceModel, m_referencePath, m_referenceName);
    if (baseGiven && referenceGiven && m_referencePath == m_basePath) {
        AfxMessageBox(IDS_MSG_SAME_MODEL, MB_OK);
        return FALSE;
    }

    CString progID = LoadText(IDS_TOOL_PROGID);
    m_ownsBaseTool = TRUE;
    m_baseTool = new COleDispatchDriver;
    if (!m_baseTool->CreateDispatch(progID)) {
        delete m_baseTool;
        m_baseTool = nullptr;
        ReportConnectFailure();
    }
    // The first question to the new instance: a model that already has a file is the user's, and
    // its instance stays when Parvex ends. A failure here ends the run as any failed tool call.
    try {
        IVemoApplication base;
        base.AttachDispatch(m_baseTool->m_lpDispatch, FALSE);
        IVemoModel model(base.GetActiveModel());
        CString fileName;
        model.InvokeHelper(VEMO_DISPID_GETMODELFILENAME, DISPATCH_METHOD, VT_BSTR, &fileName, VTS_NONE);
        m_ownsBaseTool = fileName.IsEmpty();
    }
    VDM_CATCH_FATAL

    m_referenceTool = new COleDispatchDriver;
    m_referenceTool->CreateDispatch(progID);

    GetMainFrame()->StartCompare(!baseGiven, !referenceGiven);
    return TRUE;
}

BOOL VdmApp::CheckModelFile(const CString& given, CString& fullPath, CString& fileName)
{
    if (given.IsEmpty()) return FALSE;
    char resolved[PATH_MAX];
    struct stat st;
    if (!realpath(given, resolved) || stat(resolved, &st) != 0 || S_ISDIR(st.st_mode)) {
        CString text = LoadText(IDS_MSG_NO_SUCH_FILE);
        text.Replace("%1", given);
        AfxMessageBox(text, MB_OK);
        VdmEndProcess(1);
    }
    fullPath = resolved;
    fileName = fullPath.Mid(fullPath.ReverseFind('/') + 1);
    return TRUE;
}

// ---- Automation entry ---------------------------------------------------------------------------

void VdmApp::OnSetVemoApplicationObject(LPDISPATCH application, LPCTSTR modelPath)
{
    if (VdmRunIsEnding()) return;
    RememberCaller(application);
    CWnd* main = m_pMainWnd;
    if (main) {
        if (main->IsIconic()) main->ShowWindow(SW_RESTORE);
        main->SetForegroundWindow();
    }
    if (m_baseTool && m_ownsBaseTool) {
        AfxMessageBox(IDS_MSG_STANDALONE, MB_OK);
        return;
    }
    if (m_busy) {
        AfxMessageBox(IDS_MSG_TOOL_BUSY, MB_OK);
        return;
    }
    try {
        if (!m_baseTool) {
            if (application) application->AddRef();
            m_ownsBaseTool = FALSE;
            m_baseTool = new COleDispatchDriver(application, TRUE);
        }
        IVemoApplication base;
        base.AttachDispatch(m_baseTool->m_lpDispatch, FALSE);
        IVemoModel baseModel(base.GetActiveModel());
        CString name = baseModel.GetName();
        if (!m_referenceTool) ConnectReferenceTool(baseModel);
        if (!name.IsEmpty()) {
            VdmSuspendContactCheck(m_pDoc);
            if (main) main->PostMessage(WM_VDM_START_COMPARE);
        }
    }
    VDM_CATCH_FATAL

    if (!CheckModelFile(modelPath, m_basePath, m_baseName)) AfxMessageBox(IDS_MSG_OPEN_MODEL_FIRST, MB_OK);
}

void VdmApp::ConnectReferenceTool(LPDISPATCH baseModel)
{
    CString progID = LoadText(IDS_TOOL_PROGID);
    auto tool = std::make_unique<COleDispatchDriver>();
    for (int extra = 0; !tool->CreateDispatch(progID) && extra < 5; ++extra) tool = std::make_unique<COleDispatchDriver>();

    auto activeModelOf = [](COleDispatchDriver& driver) {
        IVemoApplication app;
        app.AttachDispatch(driver.m_lpDispatch, FALSE);
        return app.GetActiveModel();
    };
    IVemoModel model(activeModelOf(*tool));
    // The system may hand back the caller's own instance: connect again, a few times.
    for (int again = 0; again < 5 && SameObject(model, baseModel); ++again) {
        model.ReleaseDispatch();
        tool = std::make_unique<COleDispatchDriver>();
        tool->CreateDispatch(progID);
        model.AttachDispatch(activeModelOf(*tool));
    }
    m_referenceTool = tool.release();
}

void VdmApp::RememberCaller(LPDISPATCH application)
{
    IUnknown* identity = IdentityOf(application);
    if (!identity) return;
    for (IUnknown* known : m_callers)
        if (known == identity) return;
    identity->AddRef();
    m_callers.push_back(identity);
}

BOOL VdmApp::IsCallerInstance(const COleDispatchDriver* tool) const
{
    IUnknown* identity = tool ? IdentityOf(tool->m_lpDispatch) : nullptr;
    if (!identity) return FALSE;
    for (IUnknown* known : m_callers)
        if (known == identity) return TRUE;
    return FALSE;
}

void VdmApp::ForgetCallers()
{
    std::vector<IUnknown*> callers;
    callers.swap(m_callers);
    for (IUnknown* known : callers) known->Release();
}

// ---- End of the run -----------------------------------------------------------------------------

void VdmApp::QuitInstance(COleDispatchDriver* tool, BOOL& asked)
{
    if (!tool || !tool->m_lpDispatch || asked || IsCallerInstance(tool)) return;
    // One instance serving both sides is quit once.
    if (tool == m_referenceTool && m_baseTool && m_baseQuitAsked && SameObject(*tool, *m_baseTool)) return;
    asked = TRUE;
    IVemoApplication app;
    app.AttachDispatch(tool->m_lpDispatch, FALSE);
    app.QuitTool();
}

void VdmApp::ReleaseConnections()
{
    delete m_baseTool;
    m_baseTool = nullptr;
    delete m_referenceTool;
    m_referenceTool = nullptr;
    m_baseQuitAsked = FALSE;
    m_referenceQuitAsked = FALSE;
}

void VdmApp::DisconnectTool()
{
    if (m_ownsBaseTool) QuitInstance(m_baseTool, m_baseQuitAsked);
    QuitInstance(m_referenceTool, m_referenceQuitAsked);
    ReleaseConnections();
    ForgetCallers();
}

void VdmApp::DisconnectToolWhileEnding()
{
    // Each failing quit marks its instance as asked, so this ends after at most two failures.
    for (;;) {
        try {
            DisconnectTool();
            return;
        } catch (CException* e) {
            e->Delete();
        } catch (...) {
        }
    }
}

int VdmApp::ExitInstance()
{
    delete m_differenceTemplate;
    m_differenceTemplate = nullptr;
    try {
        DisconnectTool();
    }
    VDM_CATCH_FATAL
    SaveSettings();
    int code = CWinApp::ExitInstance();
    return m_exitCode >= 0 ? m_exitCode : code;
}

LONG AppUnhandledExceptionFilter(EXCEPTION_POINTERS* pointers)
{
    // A failure while the run already ends goes straight to its end.
    if (!VdmBeginFatalEnd()) VdmEndProcess(1);
    theApp.DisconnectToolWhileEnding();
    if (theApp.m_prevExceptionFilter) return theApp.m_prevExceptionFilter(pointers);
    return EXCEPTION_EXECUTE_HANDLER;
}

// ---- Settings and help ----------------------------------------------------------------------------

void VdmApp::LoadSettings()
{
    CString key = JoinRegistryPath(IDS_REG_SOFTWARE, IDS_REG_COMPANY, IDS_REG_PRODUCT);
    for (const SettingSlot& slot : kSettings)
        if (!ReadRegistryYesNo(HKEY_CURRENT_USER, key, slot.valueName, this->*slot.field))
            this->*slot.field = slot.byDefault;
    m_settingsLoaded = TRUE;
    UpdateEngineSettings();
}

void VdmApp::UpdateEngineSettings()
{
    VdmEngineSettings& engine = VdmSettings();
    engine.compareProperties = m_compareProperties;
    engine.showProperties = m_showProperties;
    engine.showIdenticalTreeItems = m_showIdenticalTreeItems;
    engine.showIdenticalListItems = m_showIdenticalListItems;
    engine.compareControlledUnits = m_compareControlledUnits;
}

void VdmApp::SaveSettings()
{
    if (!m_settingsLoaded) return;
    CString key = JoinRegistryPath(IDS_REG_SOFTWARE, IDS_REG_COMPANY, IDS_REG_PRODUCT);
    for (const SettingSlot& slot : kSettings) WriteRegistryYesNo(HKEY_CURRENT_USER, key, slot.valueName, this->*slot.field);
}

void VdmApp::ReadHelpFilePath()
{
    CString key = JoinRegistryPath(IDS_REG_SOFTWARE, IDS_REG_COMPANY, IDS_REG_TOOL);
    CString dir;
    if (!ReadRegistryStringId(HKEY_LOCAL_MACHINE, key, IDS_REG_HELP_FILE_DIR, dir)) return;
    CString path = dir + "/" + LoadText(IDS_HELP_FILE);
    free(const_cast<char*>(m_pszHelpFilePath));
    m_pszHelpFilePath = strdup(path);
}

void VdmApp::GetMergeOptions(BOOL& changed, BOOL& referenceOnly, BOOL& deep, BOOL& keepBase) const
{
    changed = m_mergeChanged;
    referenceOnly = m_mergeReferenceOnly;
    deep = m_mergeDeep;
    keepBase = m_mergeKeepBase;
}

// ---- Commands -------------------------------------------------------------------------------------

void VdmApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void VdmApp::OnMergeOptions()
{
    VdmMergeDialog dlg(m_pMainWnd, VdmMergeDialog::ModeOptions);
    dlg.DoModal();
}

void VdmApp::OnToolSettings()
{
    VdmToolSettingsDialog dialog(m_pMainWnd);
    dialog.m_hideIdenticalTreeItemsOp = [] {
        if (VdmDocument* doc = VdmCurrentDocument()) doc->HideIdenticalTreeItems();
    };
    dialog.m_showIdenticalTreeItemsOp = [] {
        if (VdmDocument* doc = VdmCurrentDocument()) doc->ShowIdenticalTreeItems();
    };
    dialog.m_refreshPropertyListsOp = [] {
        if (VdmDocument* doc = VdmCurrentDocument()) doc->RefreshPropertyLists();
    };
    dialog.DoModal();
}
