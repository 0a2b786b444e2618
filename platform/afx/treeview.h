// CTreeView: a view whose window shows a tree control. The items live in the control
// (GetTreeCtrl); its notifications are the view window's: they reach the view's own reflected
// entries (ON_NOTIFY_REFLECT) first, then its parent as WM_NOTIFY (the view owns the control's
// notification handler: SetNotifyHandler is for windowless controls). All items are deleted, with
// their notifications, when the window is destroyed.
//
// Keys: Up/Down, Home/End and PgUp/PgDn move the selection; Right expands (on an expanded item:
// goes to its first child), Left collapses (on a collapsed item: goes to its parent), Enter
// toggles; '+' and '-' (the keypad's or the typed ones) expand and collapse the selected item, '*'
// expands everything below it; other characters select the next visible item whose text begins
// with what was typed (type-ahead: characters typed within a second add up; one letter typed
// again steps on to the next item with that letter). A left click selects the line; a double
// click toggles it; the wheel scrolls the view without moving the selection. The desktop's
// WM_DESK_SELECT selects the item at a path of texts, opening its ancestors.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/linescroll.h"
#include "platform/afx/treectrl.h"
#include "platform/afx/view.h"

class CTreeView : public CView {
    DECLARE_DYNAMIC(CTreeView)
public:
    CTreeView();
    ~CTreeView() override;

    CTreeCtrl& GetTreeCtrl() { return m_tree; }
    const CTreeCtrl& GetTreeCtrl() const { return m_tree; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The desktop's line of one visible item, filled from the control (depth, images, state
    // picture, glyph, text); a derived view adds what only its item data tell. Does nothing here.
    virtual void DescribeItem(HTREEITEM /*item*/, DeskTreeLine& /*line*/) {}

private:
    LRESULT RouteNotify(NMHDR* header);
    void Describe(DeskPane& pane);
    BOOL OnKey(UINT key);
    HTREEITEM ItemAtLine(int line) const;
    void ExpandAll(HTREEITEM item);
    void TypeAhead(char ch);
    int VisibleCount() const;
    // The item at the path of texts from the root down, selected as a click would.
    BOOL SelectPath(const std::vector<std::string>& path);

    CTreeCtrl m_tree;
    CLineScroll<HTREEITEM> m_lines{NULL};  // following the selection
    std::string m_typed;  // type-ahead: the characters typed so far, the last at m_typedAt
    DWORD m_typedAt = 0;
};
