#include "platform/afx/treeview.h"

#include "platform/afx/ctrls.h"
#include "platform/afx/restables.h"

IMPLEMENT_DYNAMIC(CTreeView, CView)

namespace {
// The short text of picture `index` of the list: the glyph of the bitmap image it was cut from.
std::string GlyphOf(const CImageList* images, int index)
{
    const CImageList::Image* image = images ? images->GetImage(index) : nullptr;
    if (!image || !image->bitmapId) return std::string();
    const AfxGlyphTable* table = AfxFindGlyphs(image->bitmapId);
    if (!table || image->index < 0 || static_cast<size_t>(image->index) >= table->count || !table->glyphs[image->index])
        return std::string();
    return table->glyphs[image->index];
}
}  // namespace

CTreeView::CTreeView()
{
    m_tree.SetNotifyHandler([this](NMHDR* header) { return RouteNotify(header); });
    m_tree.SetChangeHandler([this] {
        if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, TRUE);
    });
}

CTreeView::~CTreeView()
{
    // Normally the window's end took the items. A view that never had a window deletes them
    // here, when a derived view's handlers no longer run.
    m_tree.DeleteAllItems();
}

LRESULT CTreeView::RouteNotify(NMHDR* header)
{
    header->hwndFrom = m_hWnd;
    header->idFrom = m_hWnd ? static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd)) : 0;
    LRESULT result = 0;
    if (OnChildNotify(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(header), &result)) return result;
    if (m_hWnd) {
        if (HWND parent = ::GetParent(m_hWnd))
            return ::SendMessage(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
    }
    return 0;
}

LRESULT CTreeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The items go while the window and every handler still exist.
    if (message == WM_DESTROY) m_tree.DeleteAllItems();
    return CView::WindowProc(message, wParam, lParam);
}

HTREEITEM CTreeView::ItemAtLine(int line) const
{
    HTREEITEM item = m_tree.GetFirstVisibleItem();
    for (int i = 0; item && i < line; ++i) item = m_tree.GetNextVisibleItem(item);
    return item;
}

void CTreeView::Describe(DeskPane& pane)
{
    pane.kind = DeskPaneKind::Tree;
    CString title;
    GetWindowText(title);
    pane.title = title.str();
    int selectedLine = -1;
    for (HTREEITEM item = m_tree.GetFirstVisibleItem(); item; item = m_tree.GetNextVisibleItem(item)) {
        DeskTreeLine line;
        line.depth = m_tree.GetItemDepth(item);
        int image = 0, selectedImage = 0;
        m_tree.GetItemImage(item, image, selectedImage);
        UINT state = m_tree.GetItemState(item, ~0u);
        line.selected = item == m_tree.GetSelectedItem();
        line.image = line.selected ? selectedImage : image;
        line.state = static_cast<int>((state & TVIS_STATEIMAGEMASK) >> 12);
        line.glyph = GlyphOf(m_tree.GetImageList(TVSIL_NORMAL), line.image);
        line.text = m_tree.GetItemText(item).str();
        line.expanded = (state & TVIS_EXPANDED) != 0;
        line.hasChildren = m_tree.ItemHasChildren(item) != FALSE;
        DescribeItem(item, line);
        if (line.selected) selectedLine = static_cast<int>(pane.tree.size());
        pane.tree.push_back(std::move(line));
    }
    // Keep the selection in sight.
    RECT rc{};
    ::GetClientRect(m_hWnd, &rc);
    int height = rc.bottom - rc.top > 0 ? rc.bottom - rc.top : 1;
    if (selectedLine >= 0) {
        if (selectedLine < m_scroll) m_scroll = selectedLine;
        else if (selectedLine >= m_scroll + height) m_scroll = selectedLine - height + 1;
    }
    int lines = static_cast<int>(pane.tree.size());
    if (m_scroll > lines - 1) m_scroll = lines > 0 ? lines - 1 : 0;
    pane.scroll = m_scroll;
}

BOOL CTreeView::OnKey(UINT key)
{
    HTREEITEM sel = m_tree.GetSelectedItem();
    HTREEITEM to = NULL;
    RECT rc{};
    ::GetClientRect(m_hWnd, &rc);
    int page = rc.bottom - rc.top > 1 ? rc.bottom - rc.top - 1 : 1;
    switch (key) {
    case VK_UP: to = sel ? m_tree.GetPrevVisibleItem(sel) : m_tree.GetFirstVisibleItem(); break;
    case VK_DOWN: to = sel ? m_tree.GetNextVisibleItem(sel) : m_tree.GetFirstVisibleItem(); break;
    case VK_HOME: to = m_tree.GetFirstVisibleItem(); break;
    case VK_END:
        for (HTREEITEM i = m_tree.GetFirstVisibleItem(); i; i = m_tree.GetNextVisibleItem(i)) to = i;
        break;
    case VK_PRIOR:
    case VK_NEXT:
        to = sel ? sel : m_tree.GetFirstVisibleItem();
        for (int i = 0; i < page && to; ++i) {
            HTREEITEM n = key == VK_NEXT ? m_tree.GetNextVisibleItem(to) : m_tree.GetPrevVisibleItem(to);
            if (!n) break;
            to = n;
        }
        break;
    case VK_RIGHT:
        if (!sel || !m_tree.ItemHasChildren(sel)) return TRUE;
        if (m_tree.GetItemState(sel, TVIS_EXPANDED)) to = m_tree.GetChildItem(sel);
        else m_tree.Expand(sel, TVE_EXPAND);
        break;
    case VK_LEFT:
        if (!sel) return TRUE;
        if (m_tree.ItemHasChildren(sel) && m_tree.GetItemState(sel, TVIS_EXPANDED)) m_tree.Expand(sel, TVE_COLLAPSE);
        else to = m_tree.GetParentItem(sel);
        break;
    case VK_RETURN:
        if (sel && m_tree.ItemHasChildren(sel)) m_tree.Expand(sel, TVE_TOGGLE);
        break;
    default: return FALSE;
    }
    if (to && to != sel) m_tree.SelectByUser(to, TVC_BYKEYBOARD);
    return TRUE;
}

BOOL CTreeView::SelectPath(const std::vector<std::string>& path)
{
    // Level by level, the first item with the text.
    HTREEITEM parent = TVI_ROOT, found = NULL;
    for (const std::string& text : path) {
        found = NULL;
        for (HTREEITEM c = m_tree.GetChildItem(parent); c && !found; c = m_tree.GetNextSiblingItem(c))
            if (m_tree.GetItemText(c).str() == text) found = c;
        if (!found) return FALSE;
        parent = found;
    }
    if (!found) return FALSE;
    m_tree.EnsureVisible(found);
    m_tree.SelectByUser(found, TVC_BYMOUSE);
    return TRUE;
}

LRESULT CTreeView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESK_DESCRIBE:
        Describe(*reinterpret_cast<DeskPane*>(lParam));
        return TRUE;
    case WM_DESK_SELECT: return SelectPath(*reinterpret_cast<const std::vector<std::string>*>(lParam));
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        if (OnKey(static_cast<UINT>(wParam))) return 0;
        break;
    case WM_CHAR:
        // '+' and '-' expand and collapse as the arrow keys do.
        if (wParam == '+' || wParam == '-') {
            OnKey(wParam == '+' ? VK_RIGHT : VK_LEFT);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        ::SetFocus(m_hWnd);
        HTREEITEM item = ItemAtLine(m_scroll + static_cast<short>(HIWORD(lParam)));
        if (!item) return 0;
        m_tree.SelectByUser(item, TVC_BYMOUSE);
        if (message == WM_LBUTTONDBLCLK && m_tree.ItemHasChildren(item)) m_tree.Expand(item, TVE_TOGGLE);
        return 0;
    }
    default: break;
    }
    return CView::DefWindowProc(message, wParam, lParam);
}
