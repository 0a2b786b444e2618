#include "platform/afx/treeview.h"

#include <algorithm>
#include <cctype>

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
    // Keep the selection in sight, unless the wheel moved the view away from it since it was
    // selected.
    RECT rc{};
    ::GetClientRect(m_hWnd, &rc);
    int height = pane.page > 0 ? pane.page : rc.bottom - rc.top > 0 ? rc.bottom - rc.top : 1;
    m_lines.Follow(m_tree.GetSelectedItem(), selectedLine, static_cast<int>(pane.tree.size()), height);
    pane.scroll = m_lines.first;
    pane.freeScroll = m_lines.free;
}

int CTreeView::VisibleCount() const
{
    int n = 0;
    for (HTREEITEM item = m_tree.GetFirstVisibleItem(); item; item = m_tree.GetNextVisibleItem(item)) ++n;
    return n;
}

void CTreeView::ExpandAll(HTREEITEM item)
{
    if (!m_tree.ItemHasChildren(item)) return;
    m_tree.Expand(item, TVE_EXPAND);
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) ExpandAll(c);
}

void CTreeView::TypeAhead(char ch)
{
    DWORD now = ::GetTickCount();
    if (now - m_typedAt > 1000) m_typed.clear();
    m_typedAt = now;
    m_typed += ch;
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // One letter again and again steps through the items with that letter.
    bool repeated = std::all_of(m_typed.begin(), m_typed.end(), [&](char c) { return lower(c) == lower(m_typed[0]); });
    std::string prefix = repeated ? m_typed.substr(0, 1) : m_typed;
    auto matches = [&](HTREEITEM item) {
        std::string text = m_tree.GetItemText(item).str();
        if (text.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (lower(text[i]) != lower(prefix[i])) return false;
        return true;
    };
    HTREEITEM sel = m_tree.GetSelectedItem();
    // A longer prefix may still be the selected item; a new letter looks from the next one on.
    HTREEITEM start = sel && !(repeated || m_typed.size() == 1) ? sel : sel ? m_tree.GetNextVisibleItem(sel) : NULL;
    if (!start) start = m_tree.GetFirstVisibleItem();
    HTREEITEM item = start;
    while (item) {
        if (matches(item)) {
            if (item != sel) m_tree.SelectByUser(item, TVC_BYKEYBOARD);
            return;
        }
        item = m_tree.GetNextVisibleItem(item);
        if (!item) item = m_tree.GetFirstVisibleItem();
        if (item == start) return;
    }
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
    case VK_ADD:
    case VK_SUBTRACT:
        if (sel && m_tree.ItemHasChildren(sel)) m_tree.Expand(sel, key == VK_ADD ? TVE_EXPAND : TVE_COLLAPSE);
        break;
    case VK_MULTIPLY:
        if (sel) ExpandAll(sel);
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
        // The keypad's keys come as these characters from a terminal (and after their WM_KEYDOWN
        // elsewhere: doing it twice changes nothing).
        if (wParam == '+' || wParam == '-' || wParam == '*') {
            OnKey(wParam == '+' ? VK_ADD : wParam == '-' ? VK_SUBTRACT : VK_MULTIPLY);
            return 0;
        }
        if (wParam > ' ' && wParam < 0x100 && wParam != 0x7F) {
            TypeAhead(static_cast<char>(wParam));
            return 0;
        }
        break;
    case WM_MOUSEWHEEL: {
        m_lines.Wheel(static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA, VisibleCount(),
                      m_lines.page > 0 ? m_lines.page : 1);
        Invalidate();
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        ::SetFocus(m_hWnd);
        HTREEITEM item = ItemAtLine(m_lines.first + static_cast<short>(HIWORD(lParam)));
        if (!item) return 0;
        m_tree.SelectByUser(item, TVC_BYMOUSE);
        if (message == WM_LBUTTONDBLCLK && m_tree.ItemHasChildren(item)) m_tree.Expand(item, TVE_TOGGLE);
        return 0;
    }
    default: break;
    }
    return CView::DefWindowProc(message, wParam, lParam);
}
