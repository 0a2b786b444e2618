/*
 * Shows the list control's rows as a pane of text lines and turns keys, clicks and the wheel into
 * selection or scrolling. Input arrives in DefWindowProc; a row change goes through MoveTo to the
 * list control, whose change handler invalidates the window. When the desktop asks, Describe reads
 * the list back into a DeskPane and brings m_lines up to date, and clicks use that scroll position
 * to find their row.
 */
#include "platform/afx/listview.h"

#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CListView, CView)

CListView::CListView()
{
    m_list.SetChangeHandler([this] {
        // The list can be filled before the window exists.
        if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, TRUE);
    });
}

namespace {
int PageOf(HWND hwnd)
{
    RECT rc{};
    ::GetClientRect(hwnd, &rc);
    int rows = rc.bottom - rc.top - 1;  // the heading line
    // A height of 10 gives 9 rows; a window too small for any still counts as 1, so paging moves.
    return rows > 0 ? rows : 1;
}
}  // namespace

void CListView::Describe(DeskPane& pane)
{
    pane.kind = DeskPaneKind::List;
    CString title;
    GetWindowText(title);
    pane.title = title.str();
    int columns = m_list.GetColumnCount();
    for (int c = 0; c < columns; ++c) pane.columns.push_back(m_list.GetColumnHeading(c).str());
    for (int r = 0; r < m_list.GetItemCount(); ++r) {
        DeskListRow row;
        LVITEM item{};
        item.mask = LVIF_IMAGE;
        item.iItem = r;
        m_list.GetItem(&item);
        row.image = item.iImage;
        for (int c = 0; c < (columns ? columns : 1); ++c) row.cells.push_back(m_list.GetItemText(r, c).str());
        row.selected = m_list.GetItemState(r, LVIS_SELECTED) != 0;
        pane.rows.push_back(std::move(row));
    }
    int focus = m_list.GetNextItem(-1, LVNI_FOCUSED);
    // The desktop's lines less the heading line.
    int page = pane.page > 0 ? (pane.page - (columns ? 1 : 0) > 0 ? pane.page - (columns ? 1 : 0) : 1) : PageOf(m_hWnd);
    // A page of 20 lines leaves 19 rows when there is a heading.
    m_lines.Follow(focus, focus, m_list.GetItemCount(), page);
    pane.scroll = m_lines.first;
    pane.freeScroll = m_lines.free;
}

void CListView::MoveTo(int row)
{
    if (row < 0 || row >= m_list.GetItemCount()) return;
    // Clearing first leaves one selected row; the focus bit needs no clearing, as SetItemState
    // takes it from the other rows.
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

BOOL CListView::OnKey(UINT key)
{
    int count = m_list.GetItemCount();
    int focus = m_list.GetNextItem(-1, LVNI_FOCUSED);
    int page = PageOf(m_hWnd);
    switch (key) {
    case VK_UP: MoveTo(focus < 0 ? 0 : focus - 1); return TRUE;
    case VK_DOWN: MoveTo(focus < 0 ? 0 : focus + 1); return TRUE;
    case VK_HOME: MoveTo(0); return TRUE;
    case VK_END: MoveTo(count - 1); return TRUE;
    case VK_PRIOR: MoveTo(focus - page < 0 ? 0 : focus - page); return TRUE;
    // With 20 rows, a page of 9 and the focus on 15, 24 is cut to 19. In an empty list the result
    // is -1, which MoveTo ignores.
    case VK_NEXT: MoveTo(focus + page >= count ? count - 1 : focus + page); return TRUE;
    default: return FALSE;
    }
}

LRESULT CListView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESK_DESCRIBE:
        Describe(*reinterpret_cast<DeskPane*>(lParam));
        return TRUE;
    case WM_DESK_SELECT: {
        // The first row whose first cell has the text.
        const auto& path = *reinterpret_cast<const std::vector<std::string>*>(lParam);
        if (path.size() != 1) return FALSE;
        for (int r = 0; r < m_list.GetItemCount(); ++r)
            if (m_list.GetItemText(r, 0).str() == path[0]) {
                MoveTo(r);
                return TRUE;
            }
        return FALSE;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (OnKey(static_cast<UINT>(wParam))) return 0;
        break;
    case WM_MOUSEWHEEL: {
        m_lines.Wheel(static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA, m_list.GetItemCount(),
                      m_lines.page > 0 ? m_lines.page : PageOf(m_hWnd));
        Invalidate();
        return 0;
    }
    case WM_LBUTTONDOWN: {
        ::SetFocus(m_hWnd);
        int line = static_cast<short>(HIWORD(lParam));
        if (line >= 1) MoveTo(m_lines.first + line - 1);  // below the heading line
        return 0;
    }
    default: break;
    }
    return CView::DefWindowProc(message, wParam, lParam);
}
