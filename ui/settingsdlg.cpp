#include "ui/settingsdlg.h"

#include "app/vdmapp.h"
#include "platform/afx/msgbox.h"
#include "res/ui_dialogs.h"
#include "ui/mainframe.h"

VdmToolSettingsDialog::VdmToolSettingsDialog(CWnd* pParent)
    : CDialog(IDD_TOOL_SETTINGS, pParent),
      m_hideIdenticalTreeItems(!theApp.m_showIdenticalTreeItems),
      m_hideIdenticalListItems(!theApp.m_showIdenticalListItems),
      m_hideProperties(!theApp.m_showProperties),
      m_showMergeOptions(theApp.m_showMergeOptions),
      m_compareProperties(theApp.m_compareProperties),
      m_compareControlledUnits(theApp.m_compareControlledUnits)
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
    m_treeChanged = (m_hideIdenticalTreeItems != FALSE) == (theApp.m_showIdenticalTreeItems != FALSE);
    m_listsChanged = (m_hideIdenticalListItems != FALSE) == (theApp.m_showIdenticalListItems != FALSE) ||
                     (m_hideProperties != FALSE) == (theApp.m_showProperties != FALSE);
    m_compareChanged = (m_compareProperties != FALSE) != (theApp.m_compareProperties != FALSE);

    theApp.m_showIdenticalTreeItems = !m_hideIdenticalTreeItems;
    theApp.m_showIdenticalListItems = !m_hideIdenticalListItems;
    theApp.m_showProperties = !m_hideProperties;
    theApp.m_showMergeOptions = m_showMergeOptions;
    theApp.m_compareProperties = m_compareProperties;
    theApp.m_compareControlledUnits = m_compareControlledUnits;
    theApp.UpdateEngineSettings();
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
    if (!theApp.m_pDoc) return;
    auto run = [](const std::function<void()>& op) {
        if (op) op();
    };
    if (m_compareChanged &&
        AfxMessageBox("Compare criteria changed. Do you want to re-compare the models?", MB_YESNO | MB_ICONQUESTION) ==
            IDYES) {
        if (VdmMainFrame* frame = theApp.GetMainFrame()) frame->StartCompare(FALSE, FALSE);
        return;
    }
    if (m_treeChanged) {
        run(m_hideIdenticalTreeItems ? m_hideIdenticalTreeItemsOp : m_showIdenticalTreeItemsOp);
        return;
    }
    if (m_listsChanged) run(m_refreshPropertyListsOp);
}
