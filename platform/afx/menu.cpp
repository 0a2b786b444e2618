// CMenu and the menu side of CCmdUI.
#include "platform/afx/menu.h"

#include <memory>
#include <unordered_map>

#include "platform/afx/wnd.h"

// ---- CMenu ------------------------------------------------------------------------------------

namespace {
std::unordered_map<HMENU, std::unique_ptr<CMenu>>& TempMenus()
{
    static std::unordered_map<HMENU, std::unique_ptr<CMenu>> map;
    return map;
}
}

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!hMenu) return nullptr;
    auto& map = TempMenus();
    auto& slot = map[hMenu];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        slot->m_hMenu = hMenu;
    }
    return slot.get();
}

void CMenu::DeleteTempMap()
{
    for (auto& entry : TempMenus()) entry.second->m_hMenu = NULL;  // temporary objects own nothing
    TempMenus().clear();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (m_hMenu || !hMenu) return FALSE;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    m_hMenu = NULL;
    return h;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(UINT nIDResource) { return Attach(::LoadMenu(NULL, nIDResource)); }

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu) return FALSE;
    BOOL ok = ::DestroyMenu(m_hMenu);
    m_hMenu = NULL;
    return ok;
}

BOOL CMenu::AppendMenu(UINT f, UINT_PTR id, LPCTSTR text) { return ::AppendMenu(m_hMenu, f, id, text); }
BOOL CMenu::InsertMenu(UINT p, UINT f, UINT_PTR id, LPCTSTR text) { return ::InsertMenu(m_hMenu, p, f, id, text); }
BOOL CMenu::ModifyMenu(UINT p, UINT f, UINT_PTR id, LPCTSTR text) { return ::ModifyMenu(m_hMenu, p, f, id, text); }
BOOL CMenu::RemoveMenu(UINT p, UINT f) { return ::RemoveMenu(m_hMenu, p, f); }
BOOL CMenu::DeleteMenu(UINT p, UINT f) { return ::DeleteMenu(m_hMenu, p, f); }
UINT CMenu::EnableMenuItem(UINT id, UINT e) { return ::EnableMenuItem(m_hMenu, id, e); }
UINT CMenu::CheckMenuItem(UINT id, UINT c) { return ::CheckMenuItem(m_hMenu, id, c); }
UINT CMenu::GetMenuState(UINT id, UINT f) const { return ::GetMenuState(m_hMenu, id, f); }
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int pos) const { return ::GetMenuItemID(m_hMenu, pos); }

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const
{
    char buffer[512];
    int n = ::GetMenuString(m_hMenu, id, buffer, static_cast<int>(sizeof buffer), flags);
    text = n > 0 ? buffer : "";
    return n;
}

CMenu* CMenu::GetSubMenu(int pos) const
{
    return FromHandle(::GetSubMenu(m_hMenu, pos));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* pWnd, LPCRECT rect)
{
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, pWnd ? pWnd->GetSafeHwnd() : NULL, rect);
}

// ---- CMenuCmdUI ---------------------------------------------------------------------------------

void CMenuCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    if (m_pMenu) ::EnableMenuItem(m_pMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
}

void CMenuCmdUI::SetCheck(int nCheck)
{
    CCmdUI::SetCheck(nCheck);
    if (m_pMenu) ::CheckMenuItem(m_pMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CMenuCmdUI::SetText(LPCTSTR lpszText)
{
    CCmdUI::SetText(lpszText);
    if (!m_pMenu) return;
    // The item keeps its enabled and checked state across the change.
    UINT state = ::GetMenuState(m_pMenu, m_nIndex, MF_BYPOSITION);
    if (state == static_cast<UINT>(-1)) return;
    state &= (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    ::ModifyMenu(m_pMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
}
