// CTreeView: a view whose window shows a tree control. The items live in the control
// (GetTreeCtrl); its notifications are the view window's: they reach the view's own reflected
// entries (ON_NOTIFY_REFLECT) first, then its parent as WM_NOTIFY (the view owns the control's
// notification handler: SetNotifyHandler is for windowless controls). All items are deleted, with
// their notifications, when the window is destroyed.
//
// Keys: Up/Down, Home/End and PgUp/PgDn move the selection; Right or '+' expands (on an expanded
// item: goes to its first child), Left or '-' collapses (on a collapsed item: goes to its parent),
// Enter toggles. A left click selects the line; a double click toggles it. The desktop's
// WM_DESK_SELECT selects the item at a path of texts, opening its ancestors.
#pragma once

#include <string>
#include <vector>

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
    // The item at the path of texts from the root down, selected as a click would.
    BOOL SelectPath(const std::vector<std::string>& path);

    CTreeCtrl m_tree;
    int m_scroll = 0;  // first line shown
};
