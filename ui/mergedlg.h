// The merge dialog (150): which items a merge takes and how. Mode 0 edits the merge options,
// mode 1 runs before an automatic merge (the depth radios are disabled: such a merge covers the
// whole tree), mode 2 before a selective merge.
#pragma once

#include "platform/afx/dialog.h"

class VdmMergeDialog : public CDialog {
public:
    enum { ModeOptions = 0, ModeAutomatic = 1, ModeSelective = 2 };

    VdmMergeDialog(CWnd* pParent, int mode);

    BOOL m_changed;
    int m_depthRadio;
    int m_keepRadio;
    BOOL m_referenceOnly;
    int m_mode;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChanged();
    // "Keep base" and "Replace with reference" follow the "Changed" box.
    void EnableKeepRadios();

    DECLARE_MESSAGE_MAP()
};
