// The tool settings dialog (176): six of the settings as check boxes (the three "Hide" boxes show
// the inverse of their "Show" settings). "Apply" stores them and then brings the open comparison
// in line: a changed comparison rule offers to compare again, else a changed tree setting hides
// or shows the identical items, else a changed list setting refills the property lists.
#pragma once

#include <functional>

#include "platform/afx/dialog.h"

class VdmToolSettingsDialog : public CDialog {
public:
    explicit VdmToolSettingsDialog(CWnd* pParent);

    // Runs the dialog; after "Apply" the follow-ups run once the dialog is gone.
    INT_PTR DoModal() override;

    BOOL m_hideIdenticalTreeItems;
    BOOL m_hideIdenticalListItems;
    BOOL m_hideProperties;
    BOOL m_showMergeOptions;
    BOOL m_compareProperties;
    BOOL m_compareControlledUnits;

    // The open comparison's operations the follow-ups use, bound by the caller to the document
    // (VdmDoc::HideIdenticalTreeItems, VdmDoc::ShowIdenticalTreeItems,
    // VdmDoc::RefreshPropertyLists). The follow-ups run only while a document is active.
    std::function<void()> m_hideIdenticalTreeItemsOp;
    std::function<void()> m_showIdenticalTreeItemsOp;
    std::function<void()> m_refreshPropertyListsOp;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The follow-ups on the open comparison after the settings were stored.
    void ApplyToComparison();

    bool m_treeChanged = false;
    bool m_listsChanged = false;
    bool m_compareChanged = false;
};
