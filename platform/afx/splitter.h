// CSplitterWnd: a static splitter, a grid of panes (views or nested splitters) with bars between
// them. Each row and column has an ideal size; the layout gives the panes their ideal sizes in
// order, as far as the space goes, and the last row or column takes what is left.
#pragma once

#include <vector>

#include "platform/afx/afxres.h"
#include "platform/afx/wnd.h"

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();

    // The splitter as the pane nID of pParentWnd (a frame, or another splitter's pane id).
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // A new view of the class in the pane; sizeInit is its ideal width and height.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);

    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    virtual void RecalcLayout();

    // The pane with the focus (or the frame's active view) when it is one of this splitter's.
    virtual CWnd* GetActivePane(int* pRow = NULL, int* pCol = NULL);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = NULL);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnSize(UINT nType, int cx, int cy);

    // Width of the bar between panes, in cells.
    int m_cxSplitterGap = 1;
    int m_cySplitterGap = 1;

    struct CRowColInfo {
        int nMinSize = 0;
        int nIdealSize = 0;
        int nCurSize = 0;
    };

protected:
    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<CRowColInfo> m_rowInfo;
    std::vector<CRowColInfo> m_colInfo;

    DECLARE_MESSAGE_MAP()
};

// Sizes of panes along one axis: ideal sizes in order as far as `total` goes (a pane smaller
// than its minimum gets 0), the last one what is left, a gap after each pane that has one
// following it. Used by the splitter; exposed for tests.
std::vector<int> AfxLayoutPanes(const std::vector<CSplitterWnd::CRowColInfo>& info, int total, int gap);
