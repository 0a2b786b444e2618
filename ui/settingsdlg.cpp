/*
 * Edits copies of six tool settings and, once they are stored, updates the open comparison to
 * match. OnOK records what changed before it overwrites the settings, and DoModal calls
 * ApplyToComparison only after the dialog has closed with IDOK. The three change flags carry the
 * result from one to the other, and at most one follow-up operation runs for each Apply.
 */
#include "ui/settingsdlg.h"

#include "core/vdmdoc.h"
#include "core/vdmsettings.h"
#include "ui/mainframe.h"
#include "platform/afx/msgbox.h"
#include "res/ui_dialogs.h"

VdmToolSettingsDialog::VdmToolSettingsDialog(CWnd* pParent)
    : CDialog(IDD_TOOL_SETTINGS, pParent),
      m_hideIdenticalTreeItems(!VdmSettings().showIdenticalTreeItems),
      m_hideIdenticalListItems(!VdmSettings().showIdenticalListItems),
      m_hideProperties(!VdmSettings().showProperties),
      m_showMergeOptions(VdmSettings().showMergeOptions),
      m_compareProperties(VdmSettings().compareProperties),
      m_compareControlledUnits(VdmSettings().compareControlledUnits)
{
}

void VdmToolSettingsDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_HIDE_IDENTICAL_TREE, m_hideIdenticalTreeItems);
    DDX_Check(pDX, IDC_HIDE_IDENTICAL_LIST, m_hideIdenticalListItems);
    DDX_Check(pDX, IDC_HIDE_PROPERTIES, m_hideProperties);
    DDX_Check(pDX, IDC_SHOW_MERGE_OPTIONS, m_showMergeOptions);
    DDX_Check(pDX, IDC_COMPARE_PROPERTIES, m_compareProperties);
    DDX_Check(pDX, IDC_COMPARE_UNITS, m_compareControlledUnits);
}

void VdmToolSettingsDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Each box against the inverse of the stored setting it hides.
    m_treeChanged = (m_hideIdenticalTreeItems != FALSE) == (VdmSettings().showIdenticalTreeItems != FALSE);
    // Must run before the settings are overwritten below. With showIdenticalListItems TRUE and its
    // hide box ticked, TRUE == TRUE reports a change; with the box clear, FALSE == TRUE reports
    // none. Either of the two list settings is enough to raise the flag.
    m_listsChanged = (m_hideIdenticalListItems != FALSE) == (VdmSettings().showIdenticalListItems != FALSE) ||
                     (m_hideProperties != FALSE) == (VdmSettings().showProperties != FALSE);
    m_compareChanged = (m_compareProperties != FALSE) != (VdmSettings().compareProperties != FALSE);

    VdmSettings().showIdenticalTreeItems = !m_hideIdenticalTreeItems;
    VdmSettings().showIdenticalListItems = !m_hideIdenticalListItems;
    VdmSettings().showProperties = !m_hideProperties;
    VdmSettings().showMergeOptions = m_showMergeOptions;
    VdmSettings().compareProperties = m_compareProperties;
    VdmSettings().compareControlledUnits = m_compareControlledUnits;
    VdmSettingsChanged();
    EndDialog(IDOK);
}

INT_PTR VdmToolSettingsDialog::DoModal()
{
    INT_PTR result = CDialog::DoModal();
    if (result == IDOK) ApplyToComparison();
    return result;
}

void VdmToolSettingsDialog::ApplyToComparison()
{
    if (!VdmDoc::GetCurrent()) return;
    // A follow-up the caller left unbound is skipped, since calling an empty std::function throws.
    auto run = [](const std::function<void()>& op) {
        if (op) op();
    };
    // Answering No falls through, so a tree or list change made in the same Apply still takes
    // effect. Answering Yes leaves them to the new comparison.
    if (m_compareChanged &&
        AfxMessageBox("Compare criteria changed. Do you want to re-compare the models?", MB_YESNO | MB_ICONQUESTION) ==
            IDYES) {
        if (VdmMainFrame* frame = VdmGetMainFrame()) frame->StartCompare(FALSE, FALSE);
        return;
    }
    if (m_treeChanged) {
        run(m_hideIdenticalTreeItems ? m_hideIdenticalTreeItemsOp : m_showIdenticalTreeItemsOp);
        return;
    }
    if (m_listsChanged) run(m_refreshPropertyListsOp);
}
