/*
 * Works on copies of the stored merge settings: the constructor loads them, the data exchange
 * moves them to and from the controls, and OnOK writes them back, so leaving by Cancel changes no
 * setting. The mode picks the caption and the OK button's text. The changed box controls whether
 * the two keep radios can be used, at start and after each click.
 */
#include "ui/mergedlg.h"

#include "core/vdmsettings.h"
#include "res/ui_dialogs.h"

BEGIN_MESSAGE_MAP(VdmMergeDialog, CDialog)
    ON_BN_CLICKED(IDC_MERGE_CHANGED, OnChanged)
END_MESSAGE_MAP()

VdmMergeDialog::VdmMergeDialog(CWnd* pParent, int mode)
    : CDialog(IDD_MERGE, pParent),
      m_changed(VdmSettings().mergeChanged),
      m_depthRadio(VdmSettings().mergeDeep ? 0 : 1),
      m_keepRadio(VdmSettings().mergeKeepBase ? 0 : 1),
      m_referenceOnly(VdmSettings().mergeReferenceOnly),
      m_mode(mode)
{
}

void VdmMergeDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_MERGE_CHANGED, m_changed);
    // The radios hold an index, not a flag: mergeDeep TRUE loads as 0 and OnOK turns 0 back into
    // TRUE. Any other index, also -1 for no button chosen, is stored as FALSE.
    DDX_Radio(pDX, IDC_MERGE_DEEP, m_depthRadio);
    DDX_Radio(pDX, IDC_MERGE_KEEP_BASE, m_keepRadio);
    DDX_Check(pDX, IDC_MERGE_REFERENCE_ONLY, m_referenceOnly);
}

BOOL VdmMergeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    LPCTSTR caption = "Merge Options";
    LPCTSTR okText = "Apply";
    if (m_mode == ModeAutomatic) {
        caption = "Automatic Merge";
        okText = "Automatic Merge";
        GetDlgItem(IDC_MERGE_DEEP)->EnableWindow(FALSE);
        GetDlgItem(IDC_MERGE_SHALLOW)->EnableWindow(FALSE);
    } else if (m_mode == ModeSelective) {
        caption = "Selective Merge";
        okText = "Merge";
    }
    SetWindowText(caption);
    SetDlgItemText(IDOK, okText);
    EnableKeepRadios();
    return TRUE;
}

void VdmMergeDialog::EnableKeepRadios()
{
    GetDlgItem(IDC_MERGE_KEEP_BASE)->EnableWindow(m_changed);
    GetDlgItem(IDC_MERGE_REPLACE)->EnableWindow(m_changed);
}

void VdmMergeDialog::OnChanged()
{
    // The box has toggled itself; the member follows it.
    m_changed = IsDlgButtonChecked(IDC_MERGE_CHANGED) ? TRUE : FALSE;
    EnableKeepRadios();
}

void VdmMergeDialog::OnOK()
{
    // A failed exchange leaves the dialog open with the settings untouched.
    if (!UpdateData(TRUE)) return;
    VdmSettings().mergeChanged = m_changed;
    VdmSettings().mergeReferenceOnly = m_referenceOnly;
    VdmSettings().mergeDeep = m_depthRadio == 0;
    VdmSettings().mergeKeepBase = m_keepRadio == 0;
    VdmSettingsChanged();
    EndDialog(IDOK);
}
