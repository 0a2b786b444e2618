// The panes of the comparison windows: the tree pane (all three windows), the property list
// pane, the documentation text pane, and the start view that the document templates name.
#pragma once

#include "platform/afx/afxwin.h"
#include "platform/afx/editview.h"
#include "platform/afx/listview.h"
#include "platform/afx/treeview.h"

class VdmDocument;
class VdmSplitterFrame;

// The tree pane. Its first update reads its side (or runs the comparison); a selection shows the
// item in the window's other panes and in the status bar. It carries the navigation commands of
// the Difference tree, Specification and the context menu.
class VdmTreeView : public CTreeView {
    DECLARE_DYNCREATE(VdmTreeView)
public:
    VdmTreeView() = default;

    void SetFrame(VdmSplitterFrame* frame) { m_pFrame = frame; }
    VdmDocument* GetDoc() const;
    BOOL IsDifferenceTree() const { return WindowOf(m_viewKind) == 0x40; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView*, LPARAM, CObject*) override {}
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The enabling rules of the commands this pane carries.
    BOOL CanNavigate(UINT id) const;
    BOOL CanOpenSpecification() const;
    // Greys the context menu's items by the rules of this pane and the document.
    void GreyContextItems(CMenu& popup);

    int m_viewKind = 0;
    VdmSplitterFrame* m_pFrame = nullptr;

protected:
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    void OnSelChanged(NMHDR* header, LRESULT* result);
    void OnSelChanging(NMHDR* header, LRESULT* result);
    void OnNavigate(UINT id);
    void OnUpdateNavigate(CCmdUI* pCmdUI);
    void OnSpecification();
    void OnUpdateSpecification(CCmdUI* pCmdUI);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    // The desktop's line: a "different" picture whose item's own data are equal differs only below.
    void DescribeItem(HTREEITEM item, DeskTreeLine& line) override;
    DECLARE_MESSAGE_MAP()

private:
    static int WindowOf(int viewKind) { return viewKind & 0xF0; }
    // Shows menu 169 at a client point, greyed as the rules say; commands go to this pane.
    void ShowContextMenu(CPoint clientPoint);
    HTREEITEM ItemAtPath(const std::vector<std::string>& path) const;
};

// The property list pane: one side's rows in the Base and Reference windows, both sides' rows
// with their pictures in the Difference window, and the row navigation commands.
class VdmListView : public CListView {
    DECLARE_DYNCREATE(VdmListView)
public:
    VdmListView() = default;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    void OnDraw(CDC*) override {}

    void DeleteAllRows();
    // Clears the selected mark of every row; the index of the last one that had it, or -1.
    int DeselectAllRows();
    // From row start, moving by step, selects and focuses the first row whose picture is not 1.
    BOOL SelectDiffRow(int start, int step);
    // Whether a row beyond the focused one, in the direction of step, differs.
    BOOL CanSelectDiffRow(int step) const;
    BOOL HasDiffRows() const;

    UINT m_viewKind = 0;

protected:
    void OnFirstDiff();
    void OnLastDiff();
    void OnNextDiff();
    void OnPreviousDiff();
    void OnUpdateFirstLast(CCmdUI* pCmdUI);
    void OnUpdateNext(CCmdUI* pCmdUI);
    void OnUpdatePrevious(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    int PictureOf(int row) const;
};

// The documentation text pane, read-only, in a 9-point font.
class VdmTextView : public CEditView {
    DECLARE_DYNCREATE(VdmTextView)
public:
    VdmTextView() = default;
    ~VdmTextView() override;

    void Clear();
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;

    int m_viewKind = 0;
    CFont* m_pFont = nullptr;
};

// The view class both document templates name. The frames build their own panes, so it is
// never created.
class VdmStartView : public CView {
    DECLARE_DYNCREATE(VdmStartView)
public:
    VdmStartView() = default;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override { return DoPreparePrinting(pInfo); }

protected:
    DECLARE_MESSAGE_MAP()
};
