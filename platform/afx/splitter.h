// CSplitterWnd: a static splitter, a grid of panes (views or nested splitters) with bars between
// them. Each row and column has an ideal size; the layout gives the panes their ideal sizes in
// order, as far as the space goes, and the last row or column takes what is left.
//
// The bars move as on the original platform: a press on a bar drags it until the button is
// released; DoKeyboardSplit (Window > Split) takes the bar next to the pane with the focus, which
// the arrow keys then move (Ctrl: five cells at a time), Enter keeps and Escape undoes.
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

    // Takes the bar next to the pane with the focus for the arrow keys; FALSE when there is none.
    virtual BOOL DoKeyboardSplit();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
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

private:
    // A bar being moved: between column (or row) m_trackIndex and the next one.
    enum class Track { None, Mouse, Keyboard };
    Track m_track = Track::None;
    bool m_trackColumn = true;
    int m_trackIndex = 0;
    std::vector<CRowColInfo> m_savedInfo;  // the sizes before a keyboard move, for Escape
    HWND m_focusBefore = NULL;
    int m_sizeX = 0, m_sizeY = 0;  // the size the ideal sizes stand for
    bool m_movedColumns = false, m_movedRows = false;  // the user moved a bar
    // The bar at a point along one axis (the column bars when column), -1 for none.
    int BarAt(bool column, int at) const;
    // Puts bar m_trackIndex at position `at` along its axis.
    void MoveBar(int at);
    void EndTrack(bool keep);

    DECLARE_MESSAGE_MAP()
};

// Sizes of panes along one axis: ideal sizes in order as far as `total` goes (a pane smaller
// than its minimum gets 0), the last one what is left, a gap after each pane that has one
// following it. Used by the splitter; exposed for tests.
std::vector<int> AfxLayoutPanes(const std::vector<CSplitterWnd::CRowColInfo>& info, int total, int gap);
