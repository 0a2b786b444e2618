/*
 * Lays a window out as a grid of panes and moves the bars between them by mouse or keyboard.
 * CreateStatic has to come first, as it sets the grid dimensions that CreateView and the pane
 * lookups check against. Resizing and bar moves change the ideal sizes in m_rowInfo and m_colInfo;
 * RecalcLayout turns these into current sizes through AfxLayoutPanes and places the child windows.
 * BarAt and MoveBar work from the current sizes of the last layout. m_track tells whether a bar is
 * held by mouse or keyboard, and WindowProc picks its handling by it.
 */
#include "platform/afx/splitter.h"

#include <algorithm>

#include "platform/afx/frame.h"
#include "platform/afx/view.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

std::vector<int> AfxLayoutPanes(const std::vector<CSplitterWnd::CRowColInfo>& info, int total, int gap)
{
    std::vector<int> sizes(info.size(), 0);
    int remaining = std::max(total, 0);
    for (size_t i = 0; i < info.size(); ++i) {
        int size;
        if (remaining <= 0)
            size = 0;
        else if (i + 1 == info.size())
            size = remaining;
        else {
            // With ideal sizes 20 and 30, a third pane, total 80 and gap 1, the results are 20, 30
            // and 28, since 80 - 20 - 1 - 30 - 1 = 28. With total 25 and no minimum they are 20, 4
            // and 0. The last pane takes the rest without a look at its minimum.
            size = std::min(std::max(info[i].nIdealSize, 0), remaining);
            if (size < info[i].nMinSize) size = 0;
        }
        sizes[i] = size;
        remaining -= size;
        if (i + 1 < info.size()) remaining -= gap;
    }
    return sizes;
}

CSplitterWnd::CSplitterWnd() = default;

BOOL CSplitterWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // WS_CLIPCHILDREN keeps the splitter's own painting off the panes.
    cs.style |= WS_CHILD | WS_CLIPCHILDREN;
    return CWnd::PreCreateWindow(cs);
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    // The limit of 16 comes from IdFromRowCol: with more columns, two panes would share an id.
    if (!pParentWnd || nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16) return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    // Filled before CreateEx, because a size message during creation would lead to RecalcLayout,
    // which indexes both vectors by the counts just set.
    m_rowInfo.assign(static_cast<size_t>(nRows), CRowColInfo{});
    m_colInfo.assign(static_cast<size_t>(nCols), CRowColInfo{});
    CRect rect;
    pParentWnd->GetClientRect(&rect);
    if (!CreateEx(0, NULL, NULL, dwStyle | WS_CHILD, rect, pParentWnd, nID, NULL)) return FALSE;
    // Inside another splitter the pane's place is given by that splitter's layout.
    if (pParentWnd->IsKindOf(RUNTIME_CLASS(CSplitterWnd))) static_cast<CSplitterWnd*>(pParentWnd)->RecalcLayout();
    return TRUE;
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    // Row 2, column 3 gives the first pane id plus 35; IsChildPane gets them back as 35 / 16 = 2
    // and 35 % 16 = 3.
    return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + col;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_nRows || col >= m_nCols) return nullptr;
    // The pane is found by its control id at each call, so no pointer kept here can outlive a
    // destroyed pane.
    return CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    // Direct children alone count: a control inside a view, or a pane of a nested splitter, is not
    // a pane of this one.
    if (!pWnd || ::GetParent(pWnd->m_hWnd) != m_hWnd) return FALSE;
    int id = pWnd->GetDlgCtrlID() - static_cast<int>(AFX_IDW_PANE_FIRST);
    int row = id / 16, col = id % 16;
    // The test for a negative id is needed because division rounds towards zero: -5 / 16 is row 0.
    // On failure the outputs stay untouched.
    if (id < 0 || row >= m_nRows || col >= m_nCols) return FALSE;
    if (pRow) *pRow = row;
    if (pCol) *pCol = col;
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    if (row < 0 || col < 0 || row >= m_nRows || col >= m_nCols || !pViewClass) return FALSE;
    if (GetPane(row, col)) return FALSE;  // the pane is taken
    // The sizes belong to the whole row and column, so the view created last in a row decides its
    // ideal height, and likewise the width of a column.
    m_rowInfo[static_cast<size_t>(row)].nIdealSize = sizeInit.cy;
    m_colInfo[static_cast<size_t>(col)].nIdealSize = sizeInit.cx;
    CObject* object = pViewClass->CreateObject();
    // The runtime class may make an object that is no window; that object is still ours and is
    // deleted here.
    auto* wnd = dynamic_cast<CWnd*>(object);
    if (!wnd) {
        delete object;
        return FALSE;
    }
    // A view that fails to be created deletes itself.
    if (!wnd->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, CRect(0, 0, 0, 0), this,
                     static_cast<UINT>(IdFromRowCol(row, col)), pContext))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    // at() throws std::out_of_range for a bad index, a negative one included, as the cast makes it
    // huge. The current size is that of the last layout.
    const CRowColInfo& info = m_rowInfo.at(static_cast<size_t>(row));
    cyCur = info.nCurSize;
    cyMin = info.nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    CRowColInfo& info = m_rowInfo.at(static_cast<size_t>(row));
    // Takes effect at the next RecalcLayout, which the caller has to request.
    info.nIdealSize = cyIdeal;
    info.nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    const CRowColInfo& info = m_colInfo.at(static_cast<size_t>(col));
    cxCur = info.nCurSize;
    cxMin = info.nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    CRowColInfo& info = m_colInfo.at(static_cast<size_t>(col));
    info.nIdealSize = cxIdeal;
    info.nMinSize = cxMin;
}

void CSplitterWnd::RecalcLayout()
{
    if (!m_hWnd || m_nRows == 0 || m_nCols == 0) return;
    CRect client;
    GetClientRect(&client);
    std::vector<int> heights = AfxLayoutPanes(m_rowInfo, client.Height(), m_cySplitterGap);
    std::vector<int> widths = AfxLayoutPanes(m_colInfo, client.Width(), m_cxSplitterGap);
    int y = 0;
    for (int r = 0; r < m_nRows; ++r) {
        int h = heights[static_cast<size_t>(r)];
        m_rowInfo[static_cast<size_t>(r)].nCurSize = h;
        int x = 0;
        for (int c = 0; c < m_nCols; ++c) {
            int w = widths[static_cast<size_t>(c)];
            m_colInfo[static_cast<size_t>(c)].nCurSize = w;
            if (CWnd* pane = GetPane(r, c)) {
                pane->MoveWindow(x, y, w, h);
                // A nested splitter lays out again even when its size stayed.
                if (pane->IsKindOf(RUNTIME_CLASS(CSplitterWnd))) static_cast<CSplitterWnd*>(pane)->RecalcLayout();
            }
            // A pane of size 0 is followed by no gap. Widths 20, 30 and 28 with gap 1 start at 0,
            // 21 and 52. BarAt, MoveBar and the arrow keys in WindowProc count positions by the
            // same rule, so it has to change in all of them together.
            x += w + (w > 0 ? m_cxSplitterGap : 0);
        }
        y += h + (h > 0 ? m_cySplitterGap : 0);
    }
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Until the user moves a bar, the panes keep their shares of the window as it grows or
    // shrinks (a window is built at one size and then maximised or tiled).
    auto scale = [](std::vector<CRowColInfo>& info, int from, int to, bool moved) {
        // Before the first size is known, from is 0 and the ideal sizes given by CreateView stand
        // as they are.
        if (moved || from <= 0 || to <= 0 || from == to) return;
        // An ideal size of 20 in a window of 80 becomes 30 at 120. The product is formed in long
        // long so that it cannot overflow int.
        for (CRowColInfo& i : info) i.nIdealSize = static_cast<int>(static_cast<long long>(i.nIdealSize) * to / from);
    };
    scale(m_colInfo, m_sizeX, cx, m_movedColumns);
    scale(m_rowInfo, m_sizeY, cy, m_movedRows);
    // A size of 0 is not recorded, so a window that comes back from it scales from its last real
    // size.
    if (cx > 0) m_sizeX = cx;
    if (cy > 0) m_sizeY = cy;
    RecalcLayout();
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CWnd* pane = CWnd::GetFocus();
    // Focus may sit deeper than a pane, in a control inside a view; then the frame's active view
    // is tried instead.
    if (!pane || !IsChildPane(pane, pRow, pCol)) {
        CFrameWnd* frame = GetParentFrame();
        pane = frame ? frame->GetActiveView() : nullptr;
        if (!pane || !IsChildPane(pane, pRow, pCol)) return nullptr;
    }
    return pane;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // A given pWnd wins over row and col.
    CWnd* pane = pWnd ? pWnd : GetPane(row, col);
    if (!pane) return;
    CFrameWnd* frame = GetParentFrame();
    // A pane that is no view, such as a nested splitter, gets the focus without becoming the
    // active view.
    if (frame && pane->IsKindOf(RUNTIME_CLASS(CView))) frame->SetActiveView(static_cast<CView*>(pane));
    pane->SetFocus();
}

int CSplitterWnd::BarAt(bool column, int at) const
{
    const std::vector<CRowColInfo>& info = column ? m_colInfo : m_rowInfo;
    int gap = column ? m_cxSplitterGap : m_cySplitterGap;
    int pos = 0;
    // Stops before the last pane, which has no bar after it. With sizes 20, 30 and 28 and gap 1,
    // position 20 is bar 0, 51 is bar 1 and 50 is none.
    for (size_t i = 0; i + 1 < info.size(); ++i) {
        pos += info[i].nCurSize;
        // The bar, or the edge where it stands when the pane after it is closed.
        if (at >= pos && at <= pos + std::max(gap - 1, 0)) return static_cast<int>(i);
        if (info[i].nCurSize > 0) pos += gap;
    }
    return -1;
}

void CSplitterWnd::MoveBar(int at)
{
    std::vector<CRowColInfo>& info = m_trackColumn ? m_colInfo : m_rowInfo;
    if (m_trackIndex < 0 || static_cast<size_t>(m_trackIndex) + 1 >= info.size()) return;
    CRect client;
    GetClientRect(&client);
    int total = m_trackColumn ? client.Width() : client.Height();
    int gap = m_trackColumn ? m_cxSplitterGap : m_cySplitterGap;
    int start = 0;
    // start is where the pane before the bar begins, so at - start is the size that pane must get.
    for (int i = 0; i < m_trackIndex; ++i) start += info[static_cast<size_t>(i)].nCurSize + (info[static_cast<size_t>(i)].nCurSize > 0 ? gap : 0);
    int size = std::clamp(at - start, 0, std::max(total - start, 0));
    info[static_cast<size_t>(m_trackIndex)].nIdealSize = size;
    (m_trackColumn ? m_movedColumns : m_movedRows) = true;
    // The pane after the bar gives what this one takes, as far as it is not the last.
    if (static_cast<size_t>(m_trackIndex) + 2 < info.size()) {
        CRowColInfo& next = info[static_cast<size_t>(m_trackIndex) + 1];
        int old = info[static_cast<size_t>(m_trackIndex)].nCurSize;
        // Sizes 20, 30 and 28 with bar 0 moved to 25 give 25, 25 and 28: the neighbour pays and
        // the last pane stays put. This needs the current sizes from before the move, so it
        // precedes RecalcLayout.
        next.nIdealSize = std::max(next.nCurSize - (size - old), 0);
    }
    RecalcLayout();
}

BOOL CSplitterWnd::DoKeyboardSplit()
{
    int row = 0, col = 0;
    if (!GetActivePane(&row, &col)) row = col = 0;
    if (m_nCols > 1) {
        m_trackColumn = true;
        // The last column has no bar after it, so the one before it is taken: of three columns,
        // column 2 uses bar 1. Row bars are reached when there is a single column.
        m_trackIndex = col < m_nCols - 1 ? col : col - 1;
    } else if (m_nRows > 1) {
        m_trackColumn = false;
        m_trackIndex = row < m_nRows - 1 ? row : row - 1;
    } else {
        return FALSE;
    }
    m_savedInfo = m_trackColumn ? m_colInfo : m_rowInfo;
    // Has to be read before SetFocus moves the focus to the splitter.
    m_focusBefore = ::GetFocus();
    m_track = Track::Keyboard;
    ::SetFocus(m_hWnd);
    return TRUE;
}

void CSplitterWnd::EndTrack(bool keep)
{
    Track was = m_track;
    // Cleared first, because ReleaseCapture and SetFocus send messages back into WindowProc, whose
    // WM_KILLFOCUS and WM_CAPTURECHANGED cases must find no tracking to cancel.
    m_track = Track::None;
    if (was == Track::Mouse) ::ReleaseCapture();
    if (was == Track::Keyboard) {
        if (!keep) {
            (m_trackColumn ? m_colInfo : m_rowInfo) = m_savedInfo;
            RecalcLayout();
        }
        // Focus goes back only while the splitter still holds it, so a window the user has since
        // chosen keeps it.
        if (m_focusBefore && ::IsWindow(m_focusBefore) && ::GetFocus() == m_hWnd) ::SetFocus(m_focusBefore);
    }
}

LRESULT CSplitterWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The casts to short keep the sign: during a captured drag the pointer may be left of or above
    // the window, and 0xFFFF then means -1.
    int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    switch (message) {
    case WM_LBUTTONDOWN: {
        // Column bars are tested first, so a press where two bars cross takes the column bar.
        int bar = BarAt(true, x);
        bool column = bar >= 0;
        if (!column) bar = BarAt(false, y);
        if (bar < 0) break;
        if (m_track == Track::Keyboard) EndTrack(true);
        m_trackColumn = column;
        m_trackIndex = bar;
        m_track = Track::Mouse;
        ::SetCapture(m_hWnd);
        return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (m_track != Track::Mouse) break;
        // The button's release also moves the bar, so it ends where the pointer was let go.
        MoveBar(m_trackColumn ? x : y);
        if (message == WM_LBUTTONUP) EndTrack(true);
        return 0;
    case WM_KEYDOWN: {
        if (m_track != Track::Keyboard) break;
        int step = (::GetKeyState(VK_CONTROL) < 0) ? 5 : 1;
        int vk = static_cast<int>(wParam);
        int back = m_trackColumn ? VK_LEFT : VK_UP, forth = m_trackColumn ? VK_RIGHT : VK_DOWN;
        if (vk == back || vk == forth) {
            const std::vector<CRowColInfo>& info = m_trackColumn ? m_colInfo : m_rowInfo;
            int gap = m_trackColumn ? m_cxSplitterGap : m_cySplitterGap;
            int end = 0;
            for (int i = 0; i <= m_trackIndex; ++i)
                end += info[static_cast<size_t>(i)].nCurSize + (i < m_trackIndex && info[static_cast<size_t>(i)].nCurSize > 0 ? gap : 0);
            // end is the bar's present position. With sizes 20, 30 and 28, bar 1 stands at 51; an
            // arrow forward asks for 52 and Ctrl with the arrow back for 46. MoveBar clamps the
            // result.
            MoveBar(end + (vk == forth ? step : -step));
        } else if (vk == VK_RETURN || vk == VK_ESCAPE) {
            EndTrack(vk == VK_RETURN);
        }
        return 0;
    }
    case WM_GETDLGCODE:
        // Without this, dialog-style key handling could take the arrows, Enter and Escape before
        // they arrive as WM_KEYDOWN.
        if (m_track == Track::Keyboard) return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
        break;
    case WM_KILLFOCUS:
        if (m_track == Track::Keyboard) {
            // EndTrack is bypassed on purpose of the focus: it has gone elsewhere and must not be
            // pulled back. The sizes reached so far stay.
            m_track = Track::None;
            m_focusBefore = NULL;
        }
        break;
    case WM_CAPTURECHANGED:
        // lParam is the window that gains the capture; when it is another one, the drag ends with
        // the bar where it last stood.
        if (m_track == Track::Mouse && reinterpret_cast<HWND>(lParam) != m_hWnd) m_track = Track::None;
        break;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
