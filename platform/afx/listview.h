// CListView: a view whose window shows a list control in report view (GetListCtrl). Up/Down,
// Home/End and PgUp/PgDn move the selected and focused row; a left click selects a row, and so
// does the desktop's WM_DESK_SELECT (the row of a first-cell text); the wheel scrolls the rows
// without moving the selection.
#pragma once

#include "platform/afx/linescroll.h"
#include "platform/afx/listctrl.h"
#include "platform/afx/view.h"

class CListView : public CView {
    DECLARE_DYNAMIC(CListView)
public:
    CListView();

    CListCtrl& GetListCtrl() { return m_list; }
    const CListCtrl& GetListCtrl() const { return m_list; }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Describe(DeskPane& pane);
    void MoveTo(int row);
    BOOL OnKey(UINT key);

    CListCtrl m_list;
    CLineScroll<int> m_lines{-1};  // of the rows, following the focused one
};
