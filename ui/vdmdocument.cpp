/*
 * Holds the comparison of a base and a reference file: it fills the windows' trees, merges into
 * the base side, saves that side and notices when the tool has lost the model. Paths, names, tool
 * connections and the busy flag are shared through VdmTheSession. Merge and refresh run between
 * BeginOperation and EndOperation. A contact check asked for in between is only noted, and the
 * last EndOperation makes it, which may close the document. Saving relies on the file stamp taken
 * when the base was read.
 */
#include "ui/vdmdocument.h"

#include "core/vdmsession.h"
#include "core/vdmsettings.h"
#include "ui/mainframe.h"
#include "core/vdmfatal.h"
#include "core/vdmfiles.h"
#include "core/vdmtreecomparer.h"
#include "kinds/logical/vdmmodel.h"
#include "platform/afx/filedlg.h"
#include "platform/afx/msgbox.h"
#include "res/resource.h"
#include "res/ui_resource.h"
#include "res/text.h"
#include "ui/mergedlg.h"
#include "ui/progress.h"
#include "ui/vdmpanes.h"
#include "vemo/vemo_model.h"

IMPLEMENT_DYNCREATE(VdmDocument, VdmDoc)

BEGIN_MESSAGE_MAP(VdmDocument, VdmDoc)
    ON_COMMAND(ID_AUTOMATIC_MERGE, OnAutomaticMerge)
    ON_UPDATE_COMMAND_UI(ID_AUTOMATIC_MERGE, OnUpdateAutomaticMerge)
    ON_COMMAND(ID_MERGE, OnMerge)
    ON_UPDATE_COMMAND_UI(ID_MERGE, OnUpdateMerge)
    ON_COMMAND(ID_HIDE_IDENTICAL_TREE, OnHideIdenticalTree)
    ON_UPDATE_COMMAND_UI(ID_HIDE_IDENTICAL_TREE, OnUpdateHideIdenticalTree)
    ON_COMMAND(ID_HIDE_IDENTICAL_LIST, OnHideIdenticalList)
    ON_UPDATE_COMMAND_UI(ID_HIDE_IDENTICAL_LIST, OnUpdateHideIdenticalList)
    ON_COMMAND(ID_REFRESH, OnRefresh)
    ON_UPDATE_COMMAND_UI(ID_REFRESH, OnUpdateAlways)
    ON_COMMAND(ID_FILE_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateAlways)
    ON_COMMAND(ID_FILE_SAVE_AS, OnSaveAs)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateAlways)
END_MESSAGE_MAP()

namespace {

// A message whose text has one "%1"; the answer.
int ShowMessageWith(UINT id, const CString& argument, UINT type = MB_OK)
{
    CString text = VdmLoadText(id);
    text.Replace("%1", argument);
    return AfxMessageBox(text, type);
}

// A side's tool instance, borrowed from the application (no interface when it has none).
IVemoApplication ToolOf(const COleDispatchDriver* connection)
{
    IVemoApplication tool;
    // FALSE leaves the reference with the connection: the wrapper does not release the interface
    // when it goes, so it must not be used after the connection has ended.
    if (connection) tool.AttachDispatch(connection->m_lpDispatch, FALSE);
    return tool;
}

IVemoApplication BaseTool() { return ToolOf(VdmTheSession().m_baseTool); }

}  // namespace

// Null when no document is current or when the current one is of another class.
VdmDocument* VdmCurrentDocument() { return dynamic_cast<VdmDocument*>(VdmDoc::GetCurrent()); }

VdmDocument::VdmDocument()
{
    if (VdmMainFrame* main = VdmGetMainFrame()) main->m_closingAllWindows = FALSE;
    m_fileType = VdmFileTypeOfPath(VdmTheSession().m_basePath);
}

VdmDocument::~VdmDocument() = default;

// Hands out each window kind once. For ordinary frames the order of calls decides: the first gets
// WindowReference, the second WindowBase and a third 0. A difference frame has its own flag and
// gets 0 on its second call. The address of the chosen flag also selects the returned kind, so the
// two can't disagree.
int VdmDocument::TakeWindowKind(BOOL differenceFrame)
{
    BOOL* taken = differenceFrame ? &m_hasDifferenceWindow : !m_hasReferenceWindow ? &m_hasReferenceWindow : &m_hasBaseWindow;
    if (*taken) return 0;
    *taken = TRUE;
    if (differenceFrame) return WindowDifference;
    return taken == &m_hasReferenceWindow ? WindowReference : WindowBase;
}

void VdmDocument::GetWindowTitle(int windowKind, CString& title) const
{
    title = WindowTitle(windowKind, VdmTheSession().m_baseName, VdmTheSession().m_referenceName, GetTitle());
}

void VdmDocument::UpdateTitle()
{
    SetTitle(DocumentTitle(VdmTheSession().m_baseName, VdmTheSession().m_referenceName));
}

BOOL VdmDocument::OnNewDocument()
{
    if (!VdmDoc::OnNewDocument()) return FALSE;
    UpdateTitle();
    return TRUE;
}

// ---- Reading ----------------------------------------------------------------------------------

BOOL VdmDocument::ReadSide(int viewKind, VdmTreeView* view)
{
    if (m_cancelled || !view) return FALSE;
    CTreeCtrl& tree = view->GetTreeCtrl();
    // The view kind carries more than the window, so it is masked before it is compared with the
    // window constants.
    const int window = viewKind & VdmWindowMask;
    tree.SetImageList(&m_imageList, TVSIL_NORMAL);
    if (window == WindowDifference) {
        tree.SetImageList(&m_stateImageList, TVSIL_STATE);
        BOOL done = CompareSides(tree, VdmSettings().showIdenticalTreeItems);
        // Only a finished comparison tells whether the sides differ at top level.
        if (done && !m_mergeEnabled)
            AfxMessageBox(m_fileType == VdmFileType::Model ? IDS_MSG_MODELS_DIFFER_AT_TOP : IDS_MSG_UNITS_DIFFER_AT_TOP, MB_OK);
        return done;
    }
    const BOOL base = window == WindowBase;
    IVemoApplication tool = ToolOf(base ? VdmTheSession().m_baseTool : VdmTheSession().m_referenceTool);
    if (!tool.m_lpDispatch) return FALSE;
    const CString path = base ? VdmTheSession().m_basePath : VdmTheSession().m_referencePath;
    // Taken before the tool reads the file: a change made meanwhile is seen at the save.
    if (base) m_baseStamp = VdmStampFile(path);
    const int side = base ? SideBase : SideReference;
    const BOOL read = m_fileType == VdmFileType::Model
                          ? ReadModelSide(side, tree, tool, path, &VdmModel::MakeRoot)
                          : ReadUnitSide(side, tree, tool, path, m_fileType, VdmModel::UnitMakers());
    if (!read && !m_readFailure.IsEmpty()) {
        // Copied and cleared before the box opens, so the same reason is not shown again for a
        // later read. A failure without a reason is reported through the return value alone.
        const CString failure = m_readFailure;
        m_readFailure.Empty();
        AfxMessageBox(failure, MB_OK);
    }
    return read;
}

void VdmDocument::OpeningFile(BOOL started)
{
    // The notice's lifetime is its visibility: creating the object shows the window and resetting
    // the pointer destroys it.
    if (started)
        m_openingNotice = std::make_unique<VdmOpeningFileNotice>();
    else
        m_openingNotice.reset();
}

// ---- Hiding identical items and refreshing the lists ------------------------------------------

void VdmDocument::HideIdenticalTreeItems()
{
    if (!HasComparison()) return;
    VdmTreeComparer(*this).HideIdentical();
    UpdateAllViews(NULL, ID_HIDE_IDENTICAL_TREE);
}

void VdmDocument::ShowIdenticalTreeItems()
{
    if (!HasComparison()) return;
    VdmTreeComparer(*this).ShowIdentical();
    UpdateAllViews(NULL, ID_HIDE_IDENTICAL_TREE);
}

void VdmDocument::RefreshPropertyLists() { UpdateAllViews(NULL, ID_HIDE_IDENTICAL_LIST); }

void VdmDocument::OnHideIdenticalTree()
{
    if (!HasComparison()) return;
    // The setting is flipped first and its new value picks the operation: TRUE becomes FALSE, so
    // HideIdentical runs.
    VdmSettings().showIdenticalTreeItems = !VdmSettings().showIdenticalTreeItems;
    VdmSettingsChanged();
    VdmTreeComparer comparer(*this);
    if (VdmSettings().showIdenticalTreeItems)
        comparer.ShowIdentical();
    else
        comparer.HideIdentical();
}

void VdmDocument::OnUpdateHideIdenticalTree(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    // The command says hide while the setting says show, so the check mark is the inverse of the
    // setting.
    pCmdUI->SetCheck(VdmSettings().showIdenticalTreeItems ? 0 : 1);
}

void VdmDocument::OnHideIdenticalList()
{
    VdmSettings().showIdenticalListItems = !VdmSettings().showIdenticalListItems;
    VdmSettingsChanged();
    UpdateAllViews(NULL, ID_HIDE_IDENTICAL_LIST);
}

void VdmDocument::OnUpdateHideIdenticalList(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(VdmSettings().showIdenticalListItems ? 0 : 1);
}

void VdmDocument::OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// ---- Merging and refreshing -------------------------------------------------------------------

BOOL VdmDocument::CanAutomaticMerge()
{
    // RunMerge sets m_merged after either kind of merge, so a selective merge turns this command
    // off too. CanMerge does not test the flag, so selective merges can be repeated.
    return HasComparison() && m_mergeEnabled && !m_merged && !VdmTheSession().m_busy &&
           VdmTreeComparer::HasDifferences(*m_differenceTree);
}

// Besides answering, this stores the active view in m_activeTree, which RunMerge then merges from.
// The view must belong to this document and show the difference or the reference tree, so the
// command is off while a base window is active.
BOOL VdmDocument::CanMerge()
{
    if (!HasComparison() || !m_mergeEnabled || VdmTheSession().m_busy) return FALSE;
    VdmMainFrame* main = VdmGetMainFrame();
    CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
    auto* view = child ? dynamic_cast<VdmTreeView*>(child->GetActiveView()) : nullptr;
    if (!view || view->GetDocument() != this) return FALSE;
    CTreeCtrl* tree = &view->GetTreeCtrl();
    if (tree != m_differenceTree && tree != m_referenceTree) return FALSE;
    m_activeTree = view;
    return VdmTreeComparer::CanMergeSelection(*tree);
}

void VdmDocument::OnUpdateAutomaticMerge(CCmdUI* pCmdUI) { pCmdUI->Enable(CanAutomaticMerge()); }
void VdmDocument::OnUpdateMerge(CCmdUI* pCmdUI) { pCmdUI->Enable(CanMerge()); }
void VdmDocument::OnAutomaticMerge() { RunMerge(FALSE); }
void VdmDocument::OnMerge() { RunMerge(TRUE); }

// Carries out both merges: check the rule, mark the session busy, ask for options, merge, report,
// release. An automatic merge shows the dialog each time; a selective one shows it only if
// showMergeOptions is set and otherwise takes the stored options.
void VdmDocument::RunMerge(BOOL selective)
{
    // A key or a script reaches the handler without the menu's test: the rule is checked here.
    if (selective ? !CanMerge() : !CanAutomaticMerge()) return;
    BeginOperation();
    // Held through the dialog and the message boxes as well. Their message loops can deliver
    // another merge command, which CanMerge and CanAutomaticMerge refuse while this is set.
    VdmTheSession().m_busy = TRUE;
    BOOL go = TRUE;
    if (!selective || VdmSettings().showMergeOptions) {
        VdmMergeDialog dialog(VdmGetMainFrame(),
                              selective ? VdmMergeDialog::ModeSelective : VdmMergeDialog::ModeAutomatic);
        go = dialog.DoModal() == IDOK;
    }
    if (go) {
        // Read after the dialog, which stores its choices before it returns IDOK, so these are the
        // values just confirmed.
        const VdmSettingValues& settings = VdmSettings();
        // Changed items are merged only when they are not to keep their base: mergeChanged TRUE
        // with mergeKeepBase TRUE gives FALSE. If mergeReferenceOnly is FALSE too, there is
        // nothing to merge, and m_merged and the views stay as they are.
        const BOOL changed = settings.mergeChanged && !settings.mergeKeepBase;
        const BOOL referenceOnly = settings.mergeReferenceOnly, deep = settings.mergeDeep;
        if (changed || referenceOnly) {
                    VdmTreeComparer comparer(*this);
            // Only the selective merge takes the depth and a source tree; m_activeTree was set by
            // the CanMerge call at the top.
            BOOL done = selective ? comparer.SelectiveMerge(m_activeTree->GetTreeCtrl(), referenceOnly, changed, deep)
                                  : comparer.AutomaticMerge(referenceOnly, changed);
            // An incomplete merge is not rolled back here: the reports, m_merged and the view
            // update follow as for a complete one, and the modified flag depends on ChangedBase
            // alone.
            if (!done) AfxMessageBox(IDS_MSG_MERGE_NOT_COMPLETED, MB_OK);
            const CString left = comparer.LeftReport();
            if (!left.IsEmpty()) AfxMessageBox(left, MB_OK);
            for (UINT reason : TakeMergeNotes()) AfxMessageBox(reason, MB_OK);
            m_merged = TRUE;
            // A merge that changed nothing leaves the file unmodified: closing asks nothing.
            if (comparer.ChangedBase()) SetModifiedFlag(TRUE);
            UpdateAllViews(NULL, selective ? ID_MERGE : ID_AUTOMATIC_MERGE);
        }
    }
    // Cleared before EndOperation: the contact check made there would find the session busy and
    // put itself off again, with no further EndOperation in this call to pick it up.
    VdmTheSession().m_busy = FALSE;
    EndOperation();  // may close the document: nothing follows
}

void VdmDocument::OnRefresh()
{
    if (!HasComparison()) return;
    BeginOperation();
    if (!VdmTreeComparer(*this).Refresh())
        AfxMessageBox(IDS_MSG_REFRESH_NOT_COMPLETED, MB_OK);
    EndOperation();  // may close the document: nothing follows
}

void VdmDocument::EndOperation()
{
    // Operations may nest, and only the outermost one goes on to the check: with a count of 2 the
    // first call leaves 1 and returns, the second reaches 0.
    if (--m_operations > 0 || !m_contactCheckPending) return;
    // Cleared before the check, since CheckModelContact may set it again.
    m_contactCheckPending = FALSE;
    CheckModelContact();
}

// ---- Saving -----------------------------------------------------------------------------------

BOOL VdmDocument::SaveBaseAt(const CString& shownPath, LPCTSTR path)
{
    // A null path means saving in place. The target is worked out here for the comparison and the
    // stamp, while SaveBaseSide still receives the null.
    const CString target = path ? CString(path) : VdmTheSession().m_basePath;
    // The question is asked only when the target is the base file itself and its stamp no longer
    // matches the one from the last read or save. Saving to another file leaves the outside change
    // alone, so nothing is asked.
    if (VdmSameFile(target, VdmTheSession().m_basePath) && VdmFileChangedSince(VdmTheSession().m_basePath, m_baseStamp) &&
        ShowMessageWith(IDS_MSG_CHANGED_OUTSIDE, VdmTheSession().m_basePath, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    IVemoApplication tool = BaseTool();
    // A unit saves itself; a model needs its tool instance.
    const bool unit = VdmIsUnitType(m_fileType);
    CString why;
    // The tool test comes first, so a model without a tool never reaches SaveBaseSide. In that
    // case why stays empty and the general message is shown.
    if ((!unit && !tool.m_lpDispatch) || !SaveBaseSide(tool, m_fileType, m_baseUnit, path, &why)) {
        if (why.IsEmpty()) {
            ShowMessageWith(IDS_MSG_SAVE_FAILED, shownPath);
        } else {
            CString text = VdmLoadText(IDS_MSG_SAVE_FAILED_BECAUSE);
            text.Replace("%1", shownPath);
            text.Replace("%2", why);
            AfxMessageBox(text, MB_OK);
        }
        return FALSE;
    }
    // A fresh stamp keeps this write from being taken for an outside change at the next save.
    m_baseStamp = VdmStampFile(target);
    return TRUE;
}

BOOL VdmDocument::SaveBase()
{
    if (!SaveBaseAt(VdmTheSession().m_basePath, nullptr)) return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

void VdmDocument::OnSave() { SaveBase(); }

void VdmDocument::OnSaveAs()
{
    CString filterText = VdmLoadText(VdmFileFilterId(m_fileType));
    // Only choosing the reference file asks again; a cancelled dialog, a failed save and a
    // finished one all leave the loop.
    for (;;) {
        CFileDialog dialog(FALSE, VdmDefaultExtension(m_fileType), NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filterText,
                           VdmGetMainFrame());
        if (dialog.DoModal() != IDOK) return;
        const CString path = dialog.GetPathName();
        // The reference stays as it was compared: it is never the target, under any name.
        if (VdmSameFile(path, VdmTheSession().m_referencePath)) {
            ShowMessageWith(IDS_MSG_SAVE_AS_REFERENCE, path);
            continue;
        }
        // A failed save keeps the old name, path and title.
        if (!SaveBaseAt(path, path)) return;
        // The session's path moves only after SaveBaseAt, which needs the old one to tell saving
        // in place from saving to another file.
        VdmTheSession().m_baseName = dialog.GetFileName();
        VdmTheSession().m_basePath = path;
        UpdateTitle();
        SetModifiedFlag(FALSE);
        return;
    }
}

// TRUE lets the closing go on, FALSE stops it. Any answer but Yes gives the changes up.
BOOL VdmDocument::SaveModified()
{
    if (!IsModified()) return TRUE;
    if (ShowMessageWith(IDS_MSG_SAVE_CHANGES, VdmTheSession().m_basePath, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        SetModifiedFlag(FALSE);  // the changes are given up: the rest of the closing asks no more
        return TRUE;
    }
    // A save that failed has told the user the changes are kept: the comparison stays open.
    return SaveBase();
}

// ---- Contact with the tool --------------------------------------------------------------------

BOOL VdmDocument::CheckModelContact()
{
    // TRUE means that contact was lost and the document has been told to close, so the caller must
    // not use it afterwards. FALSE also covers a suspended check, a missing tool and a check put
    // off until later.
    if (m_suspendContactCheck || !VdmTheSession().m_baseTool) return FALSE;
    if (m_operations > 0 || VdmTheSession().m_busy || m_readProgress) {
        m_contactCheckPending = TRUE;  // looked at again when the operation has ended
        return FALSE;
    }
    IVemoApplication tool = BaseTool();
    BOOL lost = VdmGuarded([&]() -> BOOL {
        return IsContactLost(tool, m_fileType, VdmTheSession().m_basePath, VdmTheSession().m_baseModelId);
    });
    if (!lost) return FALSE;
    // Set before the message box, whose message loop could bring another check and with it a
    // second message.
    m_suspendContactCheck = TRUE;
    ShowMessageWith(IDS_MSG_CONTACT_LOST, VdmTheSession().m_basePath);
    // Closing may delete this object, so no member is used after this call.
    OnCloseDocument();
    return TRUE;
}
