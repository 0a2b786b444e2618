// CListCtrl: the list control in report view, an in-process store of columns and rows that
// works with or without a window. Each row has an image, item data, state bits (LVIS_SELECTED,
// LVIS_FOCUSED; at most one row is focused) and one text per column.
#pragma once

#include <functional>
#include <vector>

#include "platform/afx/commctrl.h"
#include "platform/afx/cstring.h"

class CImageList;

class CListCtrl {
public:
    CListCtrl() = default;
    CListCtrl(const CListCtrl&) = delete;
    CListCtrl& operator=(const CListCtrl&) = delete;
    virtual ~CListCtrl() = default;

    // Called after every change a person could see (the window redraws).
    void SetChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    // Columns. Returns the new column's index, or -1.
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int column, const LVCOLUMN* col);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    CString GetColumnHeading(int column) const;
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);

    // Rows. An index past the end appends. Returns the new row's index, or -1.
    int InsertItem(const LVITEM* item);
    int InsertItem(int item, LPCTSTR text);
    int InsertItem(int item, LPCTSTR text, int image);
    int InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }

    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    CString GetItemText(int item, int subItem) const;
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    // item -1 changes every row.
    BOOL SetItemState(int item, UINT state, UINT stateMask);
    UINT GetItemState(int item, UINT stateMask) const;
    // The next row after start (-1: from the first) that has the flags: LVNI_SELECTED,
    // LVNI_FOCUSED, or with LVNI_ABOVE / LVNI_BELOW the row above or below; -1 when none.
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    BOOL EnsureVisible(int item, BOOL partialOK) const { return ValidRow(item); }

    // LVSIL_NORMAL, LVSIL_SMALL or LVSIL_STATE; returns the list given before. Borrowed.
    CImageList* SetImageList(CImageList* list, int type);
    CImageList* GetImageList(int type) const;

private:
    struct Column {
        CString heading;
        int format = LVCFMT_LEFT;
        int width = 0;
    };
    struct Row {
        std::vector<CString> cells;  // cells[0] is the item's text; missing cells are empty
        int image = 0;
        UINT state = 0;
        DWORD_PTR data = 0;
    };
    bool ValidRow(int item) const { return item >= 0 && item < GetItemCount(); }
    void Changed() const
    {
        if (m_changed) m_changed();
    }

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    CImageList* m_images[3] = {};
    std::function<void()> m_changed;
};
