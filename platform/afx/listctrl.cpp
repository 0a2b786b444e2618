/*
 * Keeps the columns and rows of a report list in memory and tells one handler when something
 * visible has changed. Callers address rows and columns by zero-based index; the methods check it
 * and answer a bad one with FALSE, -1, 0, null or an empty string. The text and state setters
 * store into m_rows and finish with Changed(), and the struct forms of the calls unpack their
 * masks and pass on to the plain ones. Rows store just the cells written so far, so text is read
 * through GetItemText, which fills the gaps.
 */
#include "platform/afx/listctrl.h"

#include <algorithm>
#include <cstring>

// An index past the end is cut to the column count, so column 5 in a list of two columns is added
// as column 2, and that is the index returned. A negative width, such as the default -1, is stored
// as 0.
int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem)
{
    if (column < 0) return -1;
    column = std::min(column, GetColumnCount());
    m_columns.insert(m_columns.begin() + column, Column{heading, format, std::max(width, 0)});
    // The cells follow their column.
    if (column > 0)
        for (Row& r : m_rows)
            if (static_cast<int>(r.cells.size()) > column) r.cells.insert(r.cells.begin() + column, CString());
    Changed();
    return column;
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* col)
{
    if (!col) return -1;
    // Fields whose mask bit is missing get defaults: no heading, left alignment and -1, which the
    // other overload stores as width 0.
    return InsertColumn(column, (col->mask & LVCF_TEXT) ? col->pszText : "", (col->mask & LVCF_FMT) ? col->fmt : LVCFMT_LEFT,
                        (col->mask & LVCF_WIDTH) ? col->cx : -1);
}

BOOL CListCtrl::DeleteColumn(int column)
{
    if (column < 0 || column >= GetColumnCount()) return FALSE;
    m_columns.erase(m_columns.begin() + column);
    // Rows too short to have this cell need no change, as their missing cells already read as
    // empty.
    for (Row& r : m_rows)
        if (static_cast<int>(r.cells.size()) > column) r.cells.erase(r.cells.begin() + column);
    Changed();
    return TRUE;
}

CString CListCtrl::GetColumnHeading(int column) const
{
    return column >= 0 && column < GetColumnCount() ? m_columns[column].heading : CString();
}

int CListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColumnCount() ? m_columns[column].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount()) return FALSE;
    m_columns[column].width = std::max(width, 0);
    Changed();
    return TRUE;
}

int CListCtrl::InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param)
{
    if (item < 0) return -1;
    item = std::min(item, GetItemCount());
    Row row;
    row.cells.emplace_back((mask & LVIF_TEXT) ? text : "");
    if (mask & LVIF_IMAGE) row.image = image;
    if (mask & LVIF_PARAM) row.data = static_cast<DWORD_PTR>(param);
    m_rows.insert(m_rows.begin() + item, std::move(row));
    // The row must be in m_rows by now, because SetItemState finds it by index and takes the focus
    // from the others. It also runs the change handler, so one insert can notify twice.
    if (mask & LVIF_STATE) SetItemState(item, state, stateMask);
    Changed();
    return item;
}

int CListCtrl::InsertItem(const LVITEM* item)
{
    if (!item || item->iSubItem != 0) return -1;
    return InsertItem(item->mask, item->iItem, item->pszText, item->state, item->stateMask, item->iImage, item->lParam);
}

int CListCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(LVIF_TEXT, item, text, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int item, LPCTSTR text, int image)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, item, text, 0, 0, image, 0);
}

BOOL CListCtrl::DeleteItem(int item)
{
    if (!ValidRow(item)) return FALSE;
    m_rows.erase(m_rows.begin() + item);
    Changed();
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    m_rows.clear();
    Changed();
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* item) const
{
    if (!item || !ValidRow(item->iItem)) return FALSE;
    const Row& r = m_rows[item->iItem];
    if ((item->mask & LVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        CString text = GetItemText(item->iItem, item->iSubItem);
        // One byte is kept for the terminator: a buffer of 4 gets "hel" from "hello".
        size_t n = std::min(static_cast<size_t>(item->cchTextMax - 1), text.str().size());
        std::memcpy(item->pszText, text.str().data(), n);
        item->pszText[n] = '\0';
    }
    if (item->mask & LVIF_IMAGE) item->iImage = r.image;
    if (item->mask & LVIF_STATE) item->state = r.state & item->stateMask;
    if (item->mask & LVIF_PARAM) item->lParam = static_cast<LPARAM>(r.data);
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* item)
{
    if (!item || !ValidRow(item->iItem)) return FALSE;
    // This reference stays in use after SetItemText has run the change handler, so the handler
    // must not add or remove rows.
    Row& r = m_rows[item->iItem];
    if (item->mask & LVIF_TEXT) SetItemText(item->iItem, item->iSubItem, item->pszText);
    if (item->iSubItem != 0) return TRUE;  // the other fields belong to the row
    if (item->mask & LVIF_IMAGE) {
        r.image = item->iImage;
        Changed();
    }
    if (item->mask & LVIF_PARAM) r.data = static_cast<DWORD_PTR>(item->lParam);
    if (item->mask & LVIF_STATE) SetItemState(item->iItem, item->state, item->stateMask);
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    if (!ValidRow(item) || subItem < 0) return CString();
    const Row& r = m_rows[item];
    return subItem < static_cast<int>(r.cells.size()) ? r.cells[subItem] : CString();
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    // A row has a cell for its text and one per further column.
    if (!ValidRow(item) || subItem < 0 || (subItem > 0 && subItem >= GetColumnCount())) return FALSE;
    Row& r = m_rows[item];
    // Cells are made on demand: writing sub-item 3 of a row with one cell grows it to four, with 1
    // and 2 empty.
    if (static_cast<int>(r.cells.size()) <= subItem) r.cells.resize(subItem + 1);
    r.cells[subItem] = text;
    Changed();
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const { return ValidRow(item) ? m_rows[item].data : 0; }

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    if (!ValidRow(item)) return FALSE;
    m_rows[item].data = data;
    return TRUE;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT stateMask)
{
    if (item != -1 && !ValidRow(item)) return FALSE;
    // One focused row at most: focusing a row takes the focus from the others.
    if ((stateMask & state & LVIS_FOCUSED) && item != -1)
        for (Row& r : m_rows) r.state &= ~LVIS_FOCUSED;
    for (int i = item == -1 ? 0 : item; i < (item == -1 ? GetItemCount() : item + 1); ++i) {
        UINT mask = stateMask;
        if (item == -1 && (state & LVIS_FOCUSED)) mask &= ~LVIS_FOCUSED;  // cannot focus every row
        // Bits outside the mask keep their value: a selected row given LVIS_FOCUSED with mask
        // LVIS_FOCUSED ends up both selected and focused.
        m_rows[i].state = (m_rows[i].state & ~mask) | (state & mask);
    }
    Changed();
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT stateMask) const
{
    return ValidRow(item) ? m_rows[item].state & stateMask : 0;
}

int CListCtrl::GetNextItem(int start, int flags) const
{
    // The neighbour is returned whatever its state; the selected and focused flags are not looked
    // at here.
    if (flags & LVNI_ABOVE) return ValidRow(start - 1) ? start - 1 : -1;
    if (flags & LVNI_BELOW) return ValidRow(start + 1) ? start + 1 : -1;
    UINT want = 0;
    if (flags & LVNI_SELECTED) want |= LVIS_SELECTED;
    if (flags & LVNI_FOCUSED) want |= LVIS_FOCUSED;
    // With no state flag want is 0 and every row matches, so start -1 gives row 0. With both flags
    // a row must have both.
    for (int i = std::max(start + 1, 0); i < GetItemCount(); ++i)
        if ((m_rows[i].state & want) == want) return i;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    return static_cast<UINT>(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.state & LVIS_SELECTED; }));
}

CImageList* CListCtrl::SetImageList(CImageList* list, int type)
{
    if (type < 0 || type > 2) return nullptr;
    CImageList* old = m_images[type];
    m_images[type] = list;
    return old;
}

CImageList* CListCtrl::GetImageList(int type) const { return type >= 0 && type <= 2 ? m_images[type] : nullptr; }
