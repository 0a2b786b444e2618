// CEditView: a view whose window is a multi-line text field. Its text is the window text
// (SetWindowText / GetWindowText); typed characters change it unless the view is read-only
// (GetEditCtrl().SetReadOnly()).
#pragma once

#include "platform/afx/ctrls.h"
#include "platform/afx/view.h"

class CEditView : public CView {
    DECLARE_DYNAMIC(CEditView)
public:
    CEditView() = default;

    // The window as a text field; valid while the window exists.
    CEdit& GetEditCtrl() { return m_edit; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CEdit m_edit;  // a second object over the view's own window, kept out of the handle maps
    int m_scroll = 0;
};
