#include "ui/vdmdocument.h"

#include "app/vdmapp.h"
#include "core/vdmfatal.h"
#include "core/vdmtreecomparer.h"
#include "kinds/logical/vdmmodel.h"
#include "platform/afx/filedlg.h"
#include "platform/afx/msgbox.h"
#include "res/resource.h"
#include "res/ui_resource.h"
#include "ui/mainframe.h"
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

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// A message whose text has one "%1"; the answer.
int ShowMessageWith(UINT id, const CString& argument, UINT type = MB_OK)
{
    CString text = LoadText(id);
    text.Replace("%1", argument);
    return AfxMessageBox(text, type);
}

// A side's tool instance, borrowed from the application (no interface when it has none).
IVemoApplication ToolOf(const COleDispatchDriver* connection)
{
    IVemoApplication tool;
    if (connection) tool.AttachDispatch(connection->m_lpDispatch, FALSE);
    return tool;
}

IVemoApplication BaseTool() { return ToolOf(theApp.m_baseTool); }

}  // namespace

UINT VdmFileTypeOfPath(const CString& path)
{
    const std::string& text = path.str();
    for (UINT id : {IDS_FILETYPE_MDL, IDS_FILETYPE_CAT, IDS_FILETYPE_SUB}) {
        const std::string extension = LoadText(id).str();
        if (extension.empty()) continue;
        if (text.size() >= extension.size() && text.compare(text.size() - extension.size(), extension.size(), extension) == 0)
            return id;
    }
    return 0;
}

VdmDocument* VdmCurrentDocument() { return static_cast<VdmDocument*>(theApp.m_pDoc); }

VdmDocument::VdmDocument()
{
    theApp.m_closingAllWindows = FALSE;
    theApp.m_pDoc = this;
    m_fileType = VdmFileTypeOfPath(theApp.m_basePath);
}

VdmDocument::~VdmDocument()
{
    if (theApp.m_pDoc == static_cast<VdmDoc*>(this)) theApp.m_pDoc = nullptr;
}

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
    title = WindowTitle(windowKind, theApp.m_baseName, theApp.m_referenceName, GetTitle());
}

void VdmDocument::UpdateTitle()
{
    SetTitle(DocumentTitle(theApp.m_baseName, theApp.m_referenceName));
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
    const int window = viewKind & VdmWindowMask;
    tree.SetImageList(&m_imageList, TVSIL_NORMAL);
    if (window == WindowDifference) {
        tree.SetImageList(&m_stateImageList, TVSIL_STATE);
        BOOL done = CompareSides(tree, theApp.m_showIdenticalTreeItems);
        // Only a finished comparison tells whether the sides differ at top level.
        if (done && !m_mergeEnabled)
            AfxMessageBox(m_fileType == IDS_FILETYPE_MDL ? IDS_MSG_MODELS_DIFFER_AT_TOP : IDS_MSG_UNITS_DIFFER_AT_TOP, MB_OK);
        return done;
    }
    // Controlled units are not read yet: the first pane says so, the others refuse with it.
    if (m_fileType != IDS_FILETYPE_MDL) {
        m_cancelled = TRUE;
        AfxMessageBox(IDS_MSG_UNIT_UNREADABLE, MB_OK);
        return FALSE;
    }
    const BOOL base = window == WindowBase;
    IVemoApplication tool = ToolOf(base ? theApp.m_baseTool : theApp.m_referenceTool);
    if (!tool.m_lpDispatch) return FALSE;
    const CString path = base ? theApp.m_basePath : theApp.m_referencePath;
    return VdmGuarded([&]() -> BOOL {
        (base ? m_baseTree : m_referenceTree) = &tree;
        LPDISPATCH model = NULL;
        {
            VdmOpeningFileNotice notice;  // up while the tool opens the file
            model = OpenSideModel(tool, path, base);
        }
        if (!model) return FALSE;
        auto* root = new VdmModel(model, path, FALSE);
        return ReadModel(tree, root, tool, base ? IDS_CAPTION_READING_BASE_MODEL : IDS_CAPTION_READING_REFERENCE_MODEL);
    });
}

// ---- Hiding identical items and refreshing the lists ------------------------------------------

void VdmDocument::HideIdenticalTreeItems()
{
    if (!HasComparison()) return;
    VdmTreeComparer(*m_baseTree, *m_referenceTree, *m_differenceTree).HideIdentical();
    UpdateAllViews(NULL, ID_HIDE_IDENTICAL_TREE);
}

void VdmDocument::ShowIdenticalTreeItems()
{
    if (!HasComparison()) return;
    VdmTreeComparer(*m_baseTree, *m_referenceTree, *m_differenceTree).ShowIdentical();
    UpdateAllViews(NULL, ID_HIDE_IDENTICAL_TREE);
}

void VdmDocument::RefreshPropertyLists() { UpdateAllViews(NULL, ID_HIDE_IDENTICAL_LIST); }

void VdmDocument::OnHideIdenticalTree()
{
    if (!HasComparison()) return;
    theApp.m_showIdenticalTreeItems = !theApp.m_showIdenticalTreeItems;
    theApp.UpdateEngineSettings();
    VdmTreeComparer comparer(*m_baseTree, *m_referenceTree, *m_differenceTree);
    if (theApp.m_showIdenticalTreeItems)
        comparer.ShowIdentical();
    else
        comparer.HideIdentical();
}

void VdmDocument::OnUpdateHideIdenticalTree(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(theApp.m_showIdenticalTreeItems ? 0 : 1);
}

void VdmDocument::OnHideIdenticalList()
{
    theApp.m_showIdenticalListItems = !theApp.m_showIdenticalListItems;
    theApp.UpdateEngineSettings();
    UpdateAllViews(NULL, ID_HIDE_IDENTICAL_LIST);
}

void VdmDocument::OnUpdateHideIdenticalList(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(theApp.m_showIdenticalListItems ? 0 : 1);
}

void VdmDocument::OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// ---- Merging and refreshing -------------------------------------------------------------------

BOOL VdmDocument::CanAutomaticMerge()
{
    return HasComparison() && m_mergeEnabled && !m_merged && !theApp.m_busy &&
           VdmTreeComparer::HasDifferences(*m_differenceTree);
}

BOOL VdmDocument::CanMerge()
{
    if (!HasComparison() || !m_mergeEnabled || theApp.m_busy) return FALSE;
    VdmMainFrame* main = theApp.GetMainFrame();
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

void VdmDocument::RunMerge(BOOL selective)
{
    // A key or a script reaches the handler without the menu's test: the rule is checked here.
    if (selective ? !CanMerge() : !CanAutomaticMerge()) return;
    BeginOperation();
    theApp.m_busy = TRUE;
    BOOL go = TRUE;
    if (!selective || theApp.m_showMergeOptions) {
        VdmMergeDialog dialog(theApp.GetMainFrame(),
                              selective ? VdmMergeDialog::ModeSelective : VdmMergeDialog::ModeAutomatic);
        go = dialog.DoModal() == IDOK;
    }
    if (go) {
        BOOL changed = FALSE, referenceOnly = FALSE, deep = FALSE, keepBase = FALSE;
        theApp.GetMergeOptions(changed, referenceOnly, deep, keepBase);
        changed = changed && !keepBase;
        if (changed || referenceOnly) {
                    VdmTreeComparer comparer(*m_baseTree, *m_referenceTree, *m_differenceTree);
            BOOL done = selective ? comparer.SelectiveMerge(m_activeTree->GetTreeCtrl(), referenceOnly, changed, deep)
                                  : comparer.AutomaticMerge(referenceOnly, changed);
            if (!done) AfxMessageBox(IDS_MSG_MERGE_NOT_COMPLETED, MB_OK);
            for (UINT reason : TakeMergeNotes()) AfxMessageBox(reason, MB_OK);
            const CString left = comparer.LeftReport();
            if (!left.IsEmpty()) AfxMessageBox(left, MB_OK);
            m_merged = TRUE;
            // A merge that changed nothing leaves the file unmodified: closing asks nothing.
            if (comparer.ChangedBase()) SetModifiedFlag(TRUE);
            UpdateAllViews(NULL, selective ? ID_MERGE : ID_AUTOMATIC_MERGE);
        }
    }
    theApp.m_busy = FALSE;
    EndOperation();  // may close the document: nothing follows
}

void VdmDocument::OnRefresh()
{
    if (!HasComparison()) return;
    BeginOperation();
    if (!VdmTreeComparer(*m_baseTree, *m_referenceTree, *m_differenceTree).Refresh())
        AfxMessageBox(IDS_MSG_REFRESH_NOT_COMPLETED, MB_OK);
    EndOperation();  // may close the document: nothing follows
}

void VdmDocument::EndOperation()
{
    if (--m_operations > 0 || !m_contactCheckPending) return;
    m_contactCheckPending = FALSE;
    CheckModelContact();
}

// ---- Saving -----------------------------------------------------------------------------------

BOOL VdmDocument::SaveBase()
{
    IVemoApplication tool = BaseTool();
    if (!tool.m_lpDispatch || !SaveBaseSide(tool, m_fileType, m_baseUnit)) {
        ShowMessageWith(IDS_MSG_SAVE_FAILED, theApp.m_basePath);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void VdmDocument::OnSave() { SaveBase(); }

void VdmDocument::OnSaveAs()
{
    UINT filter = IDS_FILTER_MDL;
    const char* extension = "mdl";
    if (m_fileType == IDS_FILETYPE_CAT) {
        filter = IDS_FILTER_CAT;
        extension = "cat";
    } else if (m_fileType == IDS_FILETYPE_SUB) {
        filter = IDS_FILTER_SUB;
        extension = "sub";
    }
    CString filterText = LoadText(filter);
    CFileDialog dialog(FALSE, extension, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filterText, theApp.GetMainFrame());
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    // A unit saves itself; a model needs its tool instance.
    IVemoApplication tool = BaseTool();
    const bool unit = m_fileType == IDS_FILETYPE_CAT || m_fileType == IDS_FILETYPE_SUB;
    const BOOL saved = (unit || tool.m_lpDispatch) && SaveBaseSide(tool, m_fileType, m_baseUnit, path);
    // A failed save keeps the old name, path and title.
    if (!saved) {
        ShowMessageWith(IDS_MSG_SAVE_FAILED, path);
        return;
    }
    theApp.m_baseName = dialog.GetFileName();
    theApp.m_basePath = path;
    UpdateTitle();
    SetModifiedFlag(FALSE);
}

BOOL VdmDocument::SaveModified()
{
    if (!IsModified()) return TRUE;
    if (ShowMessageWith(IDS_MSG_SAVE_CHANGES, theApp.m_basePath, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        SetModifiedFlag(FALSE);  // the changes are given up: the rest of the closing asks no more
        return TRUE;
    }
    // A save that failed has told the user the changes are kept: the comparison stays open.
    return SaveBase();
}

// ---- Contact with the tool --------------------------------------------------------------------

BOOL VdmDocument::CheckModelContact()
{
    if (m_suspendContactCheck || !theApp.m_baseTool) return FALSE;
    if (m_operations > 0 || theApp.m_busy || m_readProgress) {
        m_contactCheckPending = TRUE;  // looked at again when the operation has ended
        return FALSE;
    }
    IVemoApplication tool = BaseTool();
    BOOL lost = VdmGuarded([&]() -> BOOL {
        return IsContactLost(tool, m_fileType, theApp.m_basePath, theApp.m_baseModelId);
    });
    if (!lost) return FALSE;
    m_suspendContactCheck = TRUE;
    ShowMessageWith(IDS_MSG_CONTACT_LOST, theApp.m_basePath);
    OnCloseDocument();
    return TRUE;
}
