/*
 * Runs the application from start-up to exit: it sets up templates, class factories, main window
 * and settings, connects to the tool and lets go of it at the end. InitInstance either waits for a
 * client to call OnSetVemoApplicationObject or goes on to StartStandalone. Both ways fill the same
 * session with a base and a reference connection. m_ownsBaseTool and the list of callers then
 * decide which instances may be quit. Normal exit and the exception filter both use
 * DisconnectTool, which must ask for the quits before it drops the connections.
 */
#include "app/vdmapp.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "app/automation.h"
#include "app/cmdline.h"
#include "app/fatal.h"
#include "app/settings.h"
#include "core/vdmfatal.h"
#include "core/vdmsession.h"
#include "core/vdmsettings.h"
#include "core/vdmunits.h"
#include "platform/afx/msgbox.h"
#include "platform/win/screen.h"
#include "res/resource.h"
#include "res/ui_resource.h"
#include "res/text.h"
#include "ui/aboutdlg.h"
#include "ui/mainframe.h"
#include "ui/mergedlg.h"
#include "ui/settingsdlg.h"
#include "ui/vdmdocument.h"
#include "ui/vdmframes.h"
#include "ui/vdmpanes.h"
#include "vemo/vemo_model.h"

VdmApp theApp;

namespace {
VdmSession& session = VdmTheSession();

// The identity of a COM object: its IUnknown, without a reference of its own.
IUnknown* IdentityOf(LPDISPATCH dispatch)
{
    if (!dispatch) return nullptr;
    IUnknown* unknown = nullptr;
    // An object that does not answer for IUnknown is identified by its dispatch pointer instead.
    if (FAILED(dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown))) || !unknown)
        return dispatch;
    // The pointer stays valid only while somebody else holds the object; code that keeps it must
    // add a reference, as RememberCaller does.
    unknown->Release();
    return unknown;
}

// Compares identities because one COM object may hand out different dispatch pointers, while its
// IUnknown is the same each time. Two null pointers do not count as the same object.
BOOL SameObject(LPDISPATCH a, LPDISPATCH b)
{
    return a && b && IdentityOf(a) == IdentityOf(b);
}

// The settings in the order they are read and written, with their defaults.
struct SettingSlot {
    BOOL VdmSettingValues::*field;
    UINT valueName;
    BOOL byDefault;
};
// The position in this table is also the index into m_settingsStored, so a new entry needs a new
// element there.
const SettingSlot kSettings[] = {
    {&VdmSettingValues::mergeChanged, IDS_REG_MERGE_CHANGED, TRUE},
    {&VdmSettingValues::mergeReferenceOnly, IDS_REG_MERGE_REFERENCE_ONLY, TRUE},
    {&VdmSettingValues::mergeDeep, IDS_REG_MERGE_DEEP, TRUE},
    {&VdmSettingValues::mergeKeepBase, IDS_REG_MERGE_KEEP_BASE, TRUE},
    {&VdmSettingValues::showIdenticalTreeItems, IDS_REG_SHOW_IDENTICAL_TREE_ITEMS, TRUE},
    {&VdmSettingValues::showIdenticalListItems, IDS_REG_SHOW_IDENTICAL_LIST_ITEMS, TRUE},
    {&VdmSettingValues::showMergeOptions, IDS_REG_SHOW_MERGE_OPTIONS, TRUE},
    {&VdmSettingValues::showProperties, IDS_REG_SHOW_PROPERTIES, FALSE},
    {&VdmSettingValues::compareProperties, IDS_REG_COMPARE_PROPERTIES, FALSE},
    {&VdmSettingValues::compareControlledUnits, IDS_REG_COMPARE_CONTROLLED_UNITS, TRUE},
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
    // Every guarded call into the tool, the engine's and the application's own, ends the run
    // through the application's reporters.
    VdmSetFatalReporters({ReportDispatchException, ReportOleException, [] { ReportOtherException(nullptr); }});
}

// After ExitInstance has run, the template and connections are already null and the caller list is
// empty, so this does nothing more. Otherwise it releases the connections but asks no instance to
// quit.
VdmApp::~VdmApp()
{
    delete m_differenceTemplate;
    ReleaseConnections();
    ForgetCallers();
}

VdmMainFrame* VdmApp::GetMainFrame() const
{
    // The cast is unchecked: it relies on InitInstance storing a VdmMainFrame here. Before that
    // the result is null.
    return static_cast<VdmMainFrame*>(m_pMainWnd);
}

// ---- Start-up ---------------------------------------------------------------------------------

BOOL VdmApp::InitInstance()
{
    if (!AfxOleInit()) {
        AfxMessageBox(IDS_MSG_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    Enable3dControls();
    LoadStdProfileSettings(0);

    auto* comparison = new CMultiDocTemplate(IDR_VDMTYPE, RUNTIME_CLASS(VdmDocument), RUNTIME_CLASS(VdmSplitter3Frame),
                                             RUNTIME_CLASS(VdmStartView));
    AddDocTemplate(comparison);
    // Not added to the application's template list as the first one is, so this class owns it and
    // deletes it itself.
    m_differenceTemplate = new CMultiDocTemplate(IDR_VDMTYPE, RUNTIME_CLASS(VdmDocument),
                                                 RUNTIME_CLASS(VdmSplitter4Frame), RUNTIME_CLASS(VdmStartView));

    m_server.ConnectTemplate(CLSID_VdmApplication, comparison, TRUE);
    // The call is made for its effect: it constructs the factory, which must exist before
    // RegisterAll.
    VdmAutomationServer::Factory();
    COleTemplateServer::RegisterAll();

    auto* frame = new VdmMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
    m_pMainWnd = frame;
    frame->m_differenceTemplate = m_differenceTemplate;
    // The desktop sends the user's commands to it and closes it when the user is done.
    DeskSetMainWindow(frame->m_hWnd);

    ReadHelpFilePath();
    LoadSettings();

    VdmCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);

    if (cmdInfo.m_bRegServer) {
        RegisterAutomation();
        // Returning FALSE ends the run without a message loop, and ExitInstance then returns this
        // 1 as the exit code. If both registration switches are given, this one wins.
        m_exitCode = 1;
        return FALSE;
    }
    if (cmdInfo.m_bUnregServer) {
        const CString trees[] = {
            VdmLoadText(IDS_APP_PROGID),
            VdmLoadText(IDS_SERVER_PROGID),
            CString("CLSID\\") + StringFromGuid(CLSID_VdmAppServer).text,
            CString("CLSID\\") + StringFromGuid(CLSID_VdmApplication).text,
        };
        for (const CString& tree : trees) AfxRegDeleteTree(HKEY_CLASSES_ROOT, tree);
        m_exitCode = 1;
        return FALSE;
    }

    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();

    session.m_startedByAutomation = cmdInfo.m_bAutomated;
    // Started by automation, the program has no tool yet; the connection is made when the client
    // calls the server object.
    if (session.m_startedByAutomation) return TRUE;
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

    BOOL baseGiven = CheckModelFile(baseModel, session.m_basePath, session.m_baseName);
    BOOL referenceGiven = CheckModelFile(referenceModel, session.m_referencePath, session.m_referenceName);
    // The paths were resolved by CheckModelFile, so "a.mdl" and "./a.mdl", or a symbolic link and
    // its target, count as the same model. A side left out on the command line is not compared.
    if (baseGiven && referenceGiven && session.m_referencePath == session.m_basePath) {
        AfxMessageBox(IDS_MSG_SAME_MODEL, MB_OK);
        return FALSE;
    }

    CString progID = VdmLoadText(IDS_TOOL_PROGID);
    // Owned until the instance has answered: if the question below fails, the fatal end still
    // quits the instance that was just started.
    m_ownsBaseTool = TRUE;
    session.m_baseTool = new COleDispatchDriver;
    if (!session.m_baseTool->CreateDispatch(progID)) {
        // Cleared first because ReportConnectFailure ends the process without disconnecting; it
        // does not return, so no code below sees a null base tool.
        delete session.m_baseTool;
        session.m_baseTool = nullptr;
        ReportConnectFailure();
    }
    // The first question to the new instance: a model that already has a file is the user's, and
    // its instance stays when Parvex ends. A failure here ends the run as any failed tool call.
    VdmGuarded([&] {
        IVemoApplication base;
        // FALSE leaves the reference with the session's driver; the temporary wrapper must not
        // release it.
        base.AttachDispatch(session.m_baseTool->m_lpDispatch, FALSE);
        IVemoModel model(base.GetActiveModel());
        m_ownsBaseTool = VemoGetModelFileName(model).IsEmpty();
    });

    session.m_referenceTool = new COleDispatchDriver;
    session.m_referenceTool->CreateDispatch(progID);

    // Each flag is TRUE for a side that got no file on the command line.
    GetMainFrame()->StartCompare(!baseGiven, !referenceGiven);
    return TRUE;
}

// FALSE means only that no path was given, and the outputs are then left alone. A path that cannot
// be used does not come back to the caller: the message is shown and the process ends with code 1.
BOOL VdmApp::CheckModelFile(const CString& given, CString& fullPath, CString& fileName)
{
    if (given.IsEmpty()) return FALSE;
    char resolved[PATH_MAX];
    struct stat st;
    const bool found = realpath(given, resolved) && stat(resolved, &st) == 0;
    // Only a regular file can be a model: a folder, a pipe or a device is refused as such.
    if (!found || !S_ISREG(st.st_mode)) {
        CString text = VdmLoadText(found ? IDS_MSG_NOT_MODEL_FILE : IDS_MSG_NO_SUCH_FILE);
        text.Replace("%1", given);
        AfxMessageBox(text, MB_OK);
        VdmEndProcess(1);
    }
    fullPath = resolved;
    // For "/m/a.mdl" the last slash is at 2, so the name starts at 3: "a.mdl".
    fileName = fullPath.Mid(fullPath.ReverseFind('/') + 1);
    return TRUE;
}

// ---- Automation entry ---------------------------------------------------------------------------

void VdmApp::OnSetVemoApplicationObject(LPDISPATCH application, LPCTSTR modelPath)
{
    if (VdmRunIsEnding()) return;
    // Done before the refusals below, so even a caller that is turned away is never asked to quit
    // by QuitInstance.
    RememberCaller(application);
    CWnd* main = m_pMainWnd;
    if (main) {
        if (main->IsIconic()) main->ShowWindow(SW_RESTORE);
        main->SetForegroundWindow();
    }
    // An instance that Parvex owns is not swapped for the caller's. If the base instance had a
    // saved model at start-up it is not owned, and the call goes on with that connection.
    if (session.m_baseTool && m_ownsBaseTool) {
        AfxMessageBox(IDS_MSG_STANDALONE, MB_OK);
        return;
    }
    if (session.m_busy) {
        AfxMessageBox(IDS_MSG_TOOL_BUSY, MB_OK);
        return;
    }
    VdmGuarded([&] {
        if (!session.m_baseTool) {
            // The driver releases its pointer when it is deleted, and this added reference pays
            // for that; the client keeps its own.
            if (application) application->AddRef();
            m_ownsBaseTool = FALSE;
            session.m_baseTool = new COleDispatchDriver(application, TRUE);
        }
        IVemoApplication base;
        base.AttachDispatch(session.m_baseTool->m_lpDispatch, FALSE);
        IVemoModel baseModel(base.GetActiveModel());
        CString name = baseModel.GetName();
        // Connected once and kept, so later calls of the run use the same reference instance.
        if (!session.m_referenceTool) ConnectReferenceTool(baseModel);
        if (!name.IsEmpty()) {
            if (VdmDocument* doc = VdmCurrentDocument()) doc->m_suspendContactCheck = TRUE;
            // Posted, not sent, so this call can go on to record the model path instead of running
            // the comparison inside the guarded block. A model without a name starts none.
            if (main) main->PostMessage(WM_VDM_START_COMPARE);
        }
    });

    // An empty path leaves the stored one unchanged and only brings up the message.
    if (!CheckModelFile(modelPath, session.m_basePath, session.m_baseName)) AfxMessageBox(IDS_MSG_OPEN_MODEL_FIRST, MB_OK);
}

void VdmApp::ConnectReferenceTool(LPDISPATCH baseModel)
{
    CString progID = VdmLoadText(IDS_TOOL_PROGID);
    auto tool = std::make_unique<COleDispatchDriver>();
    // Up to six attempts, each with a fresh driver: the first, then one for each value of extra
    // from 0 to 4.
    for (int extra = 0; !tool->CreateDispatch(progID) && extra < 5; ++extra) tool = std::make_unique<COleDispatchDriver>();

    auto activeModelOf = [](COleDispatchDriver& driver) {
        IVemoApplication app;
        app.AttachDispatch(driver.m_lpDispatch, FALSE);
        return app.GetActiveModel();
    };
    IVemoModel model(activeModelOf(*tool));
    // The system may hand back the caller's own instance: connect again, a few times.
    for (int again = 0; again < 5 && SameObject(model, baseModel); ++again) {
        // The model is let go before the driver it came from is replaced. Instances are told apart
        // by their active models, and after five repeats the last connection is kept, whatever it
        // is.
        model.ReleaseDispatch();
        tool = std::make_unique<COleDispatchDriver>();
        tool->CreateDispatch(progID);
        model.AttachDispatch(activeModelOf(*tool));
    }
    // From here the session owns the driver and ReleaseConnections deletes it; until now an
    // exception would have freed it.
    session.m_referenceTool = tool.release();
}

void VdmApp::RememberCaller(LPDISPATCH application)
{
    IUnknown* identity = IdentityOf(application);
    if (!identity) return;
    for (IUnknown* known : m_callers)
        if (known == identity) return;
    // The reference keeps the object alive, so its address cannot pass to another object and make
    // that one look like a caller.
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
    // The member list is emptied before the first release, so a call arriving during a release
    // finds no pointer that is being given up.
    callers.swap(m_callers);
    for (IUnknown* known : callers) known->Release();
}

// ---- End of the run -----------------------------------------------------------------------------

void VdmApp::QuitInstance(COleDispatchDriver* tool, BOOL& asked)
{
    // An instance that called in belongs to its user and is left running, as is one already asked.
    if (!tool || !tool->m_lpDispatch || asked || IsCallerInstance(tool)) return;
    // One instance serving both sides is quit once.
    if (tool == session.m_referenceTool && session.m_baseTool && m_baseQuitAsked && SameObject(*tool, *session.m_baseTool)) return;
    // Set before the call, so it holds even if QuitTool throws.
    asked = TRUE;
    IVemoApplication app;
    app.AttachDispatch(tool->m_lpDispatch, FALSE);
    app.QuitTool();
}

void VdmApp::ReleaseConnections()
{
    delete session.m_baseTool;
    session.m_baseTool = nullptr;
    delete session.m_referenceTool;
    session.m_referenceTool = nullptr;
    // The flags describe the connections just deleted; new ones start as not asked.
    m_baseQuitAsked = FALSE;
    m_referenceQuitAsked = FALSE;
}

// If a quit throws, the lines after it are skipped: connections, flags and callers stay as they
// are, and the call can be repeated. The callers go last because QuitInstance looks them up.
void VdmApp::DisconnectTool()
{
    if (m_ownsBaseTool) QuitInstance(session.m_baseTool, m_baseQuitAsked);
    QuitInstance(session.m_referenceTool, m_referenceQuitAsked);
    ReleaseConnections();
    ForgetCallers();
}

void VdmApp::DisconnectToolWhileEnding()
{
    // Each failing quit marks its instance as asked, so this ends after at most two failures.
    for (;;) {
        // If both quits fail, the first pass stops at the base, the second skips it and stops at
        // the reference, and the third skips both and releases the connections.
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
    // The user's unit file is put back before any call to the tool, since a failed call ends the
    // process.
    const CString failure = VdmRestorePendingUnit();
    if (!failure.IsEmpty()) AfxMessageBox(failure, MB_OK);
    delete m_differenceTemplate;
    // Cleared so that the destructor does not delete it a second time.
    m_differenceTemplate = nullptr;
    VdmGuarded([&] {
        DisconnectTool();
    });
    SaveSettings();
    int code = CWinApp::ExitInstance();
    // A code of zero or more set during start-up, such as the 1 of the registration switches,
    // takes precedence over the framework's.
    return m_exitCode >= 0 ? m_exitCode : code;
}

LONG AppUnhandledExceptionFilter(EXCEPTION_POINTERS* pointers)
{
    // A failure while the run already ends goes straight to its end.
    if (!VdmBeginFatalEnd()) VdmEndProcess(1);
    theApp.DisconnectToolWhileEnding();
    // The filter that was installed before this one has the last word, after the tool has been
    // disconnected.
    if (theApp.m_prevExceptionFilter) return theApp.m_prevExceptionFilter(pointers);
    return EXCEPTION_EXECUTE_HANDLER;
}

// ---- Settings and help ----------------------------------------------------------------------------

void VdmApp::LoadSettings()
{
    CString key = JoinRegistryPath(IDS_REG_SOFTWARE, IDS_REG_COMPANY, IDS_REG_PRODUCT);
    static_assert(std::size(kSettings) == std::size(decltype(m_settingsStored){}));
    for (size_t i = 0; i < std::size(kSettings); ++i) {
        const SettingSlot& slot = kSettings[i];
        if (!ReadRegistryYesNo(HKEY_CURRENT_USER, key, slot.valueName, VdmSettings().*slot.field))
            VdmSettings().*slot.field = slot.byDefault;
        // Records the value in use, even when it is a default the registry lacks.
        // StoreChangedSettings therefore sees no change, and SaveSettings writes the missing entry
        // at the end.
        m_settingsStored[i] = VdmSettings().*slot.field;
    }
    m_settingsLoaded = TRUE;
    VdmSetSettingsChangedHook([] { theApp.StoreChangedSettings(); });
}

void VdmApp::StoreChangedSettings()
{
    // Until loading is done there is nothing to compare with; a start that failed early must not
    // write values it never read.
    if (!m_settingsLoaded) return;
    CString key = JoinRegistryPath(IDS_REG_SOFTWARE, IDS_REG_COMPANY, IDS_REG_PRODUCT);
    for (size_t i = 0; i < std::size(kSettings); ++i) {
        const SettingSlot& slot = kSettings[i];
        // Only values this run changed are written: if the user switches showProperties on, the
        // other nine entries keep what another run may have stored.
        const BOOL value = VdmSettings().*slot.field;
        // A failed write is tried again at the next change and at the end.
        if (value != m_settingsStored[i] && WriteRegistryYesNo(HKEY_CURRENT_USER, key, slot.valueName, value))
            m_settingsStored[i] = value;
    }
}

void VdmApp::SaveSettings()
{
    if (!m_settingsLoaded) return;
    StoreChangedSettings();
    // The others are left as another run may have set them meanwhile, unless the store holds no
    // "Yes" or "No" for them: then this run's value is written.
    CString key = JoinRegistryPath(IDS_REG_SOFTWARE, IDS_REG_COMPANY, IDS_REG_PRODUCT);
    for (const SettingSlot& slot : kSettings) {
        CString stored;
        // The match is exact, unlike the yes rule used for reading: a stored "yes" is read as TRUE
        // and replaced here by this run's "Yes" or "No".
        if (ReadRegistryStringId(HKEY_CURRENT_USER, key, slot.valueName, stored) && (stored == "Yes" || stored == "No"))
            continue;
        WriteRegistryYesNo(HKEY_CURRENT_USER, key, slot.valueName, VdmSettings().*slot.field);
    }
}

void VdmApp::ReadHelpFilePath()
{
    CString key = JoinRegistryPath(IDS_REG_SOFTWARE, IDS_REG_COMPANY, IDS_REG_TOOL);
    CString dir;
    // Without the registry entry the framework's own help path stays in place.
    if (!ReadRegistryStringId(HKEY_LOCAL_MACHINE, key, IDS_REG_HELP_FILE_DIR, dir)) return;
    CString path = dir + "/" + VdmLoadText(IDS_HELP_FILE);
    // The path is held in malloc memory, which is why the new one is made with strdup.
    free(const_cast<char*>(m_pszHelpFilePath));
    m_pszHelpFilePath = strdup(path);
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
    // Each of the three callbacks looks up the current document when it runs, not when the dialog
    // opens, and does nothing if there is none.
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
