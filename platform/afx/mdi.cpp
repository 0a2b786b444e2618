/*
 * Runs a frame window that holds several document windows, one of them active. The client window's
 * procedure records which child is active and whether it is maximised; the frame keeps no copy and
 * sends WM_MDI* messages to ask or to change it. Activation runs through ActivateChild, which
 * tells the old child and then the new one, and their handlers bring the frame's menu and title
 * into line. Children must be created after the client, and report to it while being destroyed so
 * that a successor is chosen. The Window menu follows a separate record of opening order, not the
 * stacking order.
 */
#include "platform/afx/mdi.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/afx/doc.h"
#include "platform/afx/doctempl.h"
#include "platform/afx/resource.h"
#include "platform/afx/view.h"
#include "platform/afx/winapp.h"

// ---- The MDI client ---------------------------------------------------------------------------

namespace {

// One record per client window. maximized is a mode of the client and not of one child: it passes
// to whichever child becomes active.
struct MdiClientState {
    HWND active = NULL;
    BOOL maximized = FALSE;
    BOOL going = FALSE;  // the active child is being destroyed
    CLIENTCREATESTRUCT create{};
};

// Entries are made on WM_CREATE or on first use and dropped on WM_NCDESTROY. References into an
// unordered_map survive the insertion of other entries, so a handler may keep its state reference
// while it sends messages.
std::unordered_map<HWND, MdiClientState>& ClientStates()
{
    static std::unordered_map<HWND, MdiClientState> states;
    return states;
}

// The client's child windows in order, first on top.
std::vector<HWND> Children(HWND client, HWND except = NULL)
{
    // Hidden children are left out, such as a frame still being built. except drops a window that
    // is on its way out but still exists.
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(client, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (child != except && ::IsWindowVisible(child)) children.push_back(child);
    return children;
}

// Makes child the active window, or leaves none active when it is NULL. The steps are ordered:
// record the change, swap the maximised state, tell the old window, tell the new one, then set the
// focus.
void ActivateChild(HWND client, MdiClientState& state, HWND child)
{
    HWND old = state.active;
    if (old == child) {
        if (child) ::BringWindowToTop(child);
        return;
    }
    // A handle that is no longer a window gets no message and counts as no previous window.
    if (old && !::IsWindow(old)) old = NULL;
    // Stored before any message goes out, because the handlers ask the client for the active
    // window (OnMDIActivate does so through OnUpdateFrameTitle).
    state.active = child;
    if (child) {
        ::BringWindowToTop(child);
        // A maximised window hands its maximised state to the window that takes its place.
        if (state.maximized) {
            ::ShowWindow(child, SW_MAXIMIZE);
            // A window on its way out is not shown again.
            if (old && !state.going) ::ShowWindow(old, SW_RESTORE);
        }
    }
    if (old) ::SendMessage(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    // The old window's handler may itself have activated another one; in that case this activation
    // is out of date and stops here.
    if (child && state.active == child) {
        ::SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
        if (::IsWindowEnabled(child) && !::GetModalWindow()) ::SetFocus(child);
    }
}

void Restore(MdiClientState& state, HWND client)
{
    if (!state.maximized) return;
    // Cleared before the windows shrink, so that a query sent meanwhile is answered with the new
    // mode.
    state.maximized = FALSE;
    for (HWND child : Children(client))
        if (::IsZoomed(child)) ::ShowWindow(child, SW_RESTORE);
}

void Arrange(HWND client, MdiClientState& state, UINT message, WPARAM how)
{
    Restore(state, client);
    std::vector<HWND> children = Children(client);
    if (children.empty()) return;
    RECT area{};
    ::GetClientRect(client, &area);
    int w = area.right - area.left, h = area.bottom - area.top;
    int n = static_cast<int>(children.size());
    if (message == WM_MDICASCADE) {
        // Bottom first, so that the active (top) window ends furthest down and right.
        int step = std::max(0, std::min(std::min(w, h) / (2 * n), 1));
        // In an 80 by 24 area three windows get step 1: 24 / 6 is 4, cut to 1. Each is 78 by 22,
        // at offsets 0, 1 and 2, so the last just touches the far edges. With 13 windows 24 / 26
        // is 0 and they all lie on top of each other.
        for (int i = 0; i < n; ++i) {
            HWND child = children[static_cast<size_t>(n - 1 - i)];
            int off = i * step;
            ::MoveWindow(child, off, off, w - (n - 1) * step, h - (n - 1) * step, TRUE);
        }
        return;
    }
    // Tiles in order, the active window first.
    bool sideBySide = (how & MDITILE_HORIZONTAL) == 0;
    // MDITILE_HORIZONTAL stacks the windows at full width; otherwise they stand next to each other
    // at full height.
    int total = sideBySide ? w : h;
    int pos = 0;
    // Each size is the difference of two rounded-down edges, so the sizes add up to total: 80 over
    // 3 windows gives 26, 27 and 27.
    for (int i = 0; i < n; ++i) {
        // What does not divide evenly is spread over the windows, a cell each.
        int size = total * (i + 1) / n - pos;
        if (sideBySide)
            ::MoveWindow(children[static_cast<size_t>(i)], pos, 0, size, h, TRUE);
        else
            ::MoveWindow(children[static_cast<size_t>(i)], 0, pos, w, size, TRUE);
        pos += size;
    }
}

LRESULT MdiClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& states = ClientStates();
    switch (message) {
    case WM_CREATE: {
        MdiClientState& state = states[hwnd];
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        // Copied, because the sender's structure is a local variable of CreateClient.
        if (cs && cs->lpCreateParams) state.create = *static_cast<CLIENTCREATESTRUCT*>(cs->lpCreateParams);
        return 0;
    }
    case WM_NCDESTROY:
        // The system may give the same handle to a later window, which must not find this state.
        states.erase(hwnd);
        break;
    case WM_MDIACTIVATE: {
        HWND child = reinterpret_cast<HWND>(wParam);
        if (child && ::GetParent(child) == hwnd) ActivateChild(hwnd, states[hwnd], child);
        return 0;
    }
    case WM_MDIGETACTIVE: {
        MdiClientState& state = states[hwnd];
        if (state.active && !::IsWindow(state.active)) state.active = NULL;
        if (lParam) *reinterpret_cast<BOOL*>(lParam) = state.active && state.maximized;
        return reinterpret_cast<LRESULT>(state.active);
    }
    case WM_MDINEXT: {
        MdiClientState& state = states[hwnd];
        HWND from = wParam ? reinterpret_cast<HWND>(wParam) : state.active;
        std::vector<HWND> children = Children(hwnd);
        if (children.size() < 2 || !from) return 0;
        if (lParam) {
            // Previous: the bottom window comes to the top.
            ActivateChild(hwnd, state, children.back());
        } else {
            // Next: the window below comes up, and the current one goes to the bottom.
            auto it = std::find(children.begin(), children.end(), from);
            // With A, B, C from the top and A active, B comes up and A goes to the bottom, giving
            // B, C, A; repeating this visits each window in turn. The previous direction brings A
            // back to the top, which undoes the step.
            HWND next = (it == children.end() || it + 1 == children.end()) ? children.front() : *(it + 1);
            ActivateChild(hwnd, state, next);
            ::SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        return 0;
    }
    case WM_MDIMAXIMIZE: {
        MdiClientState& state = states[hwnd];
        HWND child = reinterpret_cast<HWND>(wParam);
        if (!child) return 0;
        // Set before ActivateChild, which then maximises the child and restores the one it
        // replaces.
        state.maximized = TRUE;
        ::ShowWindow(child, SW_MAXIMIZE);
        if (child != state.active) ActivateChild(hwnd, state, child);
        return 0;
    }
    case WM_MDIRESTORE: {
        MdiClientState& state = states[hwnd];
        HWND child = reinterpret_cast<HWND>(wParam);
        // Restoring another child leaves the mode alone, as it belongs to the active one.
        if (child && child == state.active) state.maximized = FALSE;
        if (child) ::ShowWindow(child, SW_RESTORE);
        return 0;
    }
    case WM_MDICASCADE:
    case WM_MDITILE:
        Arrange(hwnd, states[hwnd], message, wParam);
        return 1;
    case WM_MDIICONARRANGE:
        return 0;
    case WM_MDIDESTROY:
        if (wParam) ::DestroyWindow(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_AFX_MDICHILDGONE: {
        // A child is being destroyed: the next one in order becomes active.
        MdiClientState& state = states[hwnd];
        HWND gone = reinterpret_cast<HWND>(wParam);
        if (state.active == gone) {
            std::vector<HWND> rest = Children(hwnd, gone);
            HWND next = rest.empty() ? NULL : rest.front();
            // Kept to this one call: left set, it would stop later activations from restoring the
            // window they replace.
            state.going = TRUE;
            ActivateChild(hwnd, state, next);
            state.going = FALSE;
            if (!next) state.maximized = FALSE;
        }
        return 0;
    }
    case WM_SIZE: {
        MdiClientState& state = states[hwnd];
        if (state.maximized && state.active && ::IsWindow(state.active)) {
            RECT area{};
            ::GetClientRect(hwnd, &area);
            ::MoveWindow(state.active, 0, 0, area.right, area.bottom, TRUE);
        }
        break;
    }
    default:
        break;
    }
    return ::DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void AfxRegisterMDIClientClass()
{
    AfxEnsureWndClass(DESK_MDICLIENT_CLASS, &MdiClientProc);
}

// ---- CMDIFrameWnd -------------------------------------------------------------------------------

namespace {
// Limits both the menu entries and the command ids mapped below; the two must agree. Nine also
// keeps the key in front of each title to one digit.
constexpr UINT kMaxListedWindows = 9;

// When each document window was opened (a running count), for the Window menu's order.
std::unordered_map<HWND, unsigned long>& OpenOrder()
{
    static std::unordered_map<HWND, unsigned long> order;
    return order;
}
unsigned long g_openCount = 0;

// The document windows in the order they were opened.
std::vector<HWND> OpenedChildren(HWND client)
{
    // The menu and its two command handlers all use this order, which is what ties entry number i
    // to the same window. A window without a recorded number is given 0 by order[] and comes
    // first.
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(client, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::IsWindowVisible(child)) children.push_back(child);
    auto& order = OpenOrder();
    std::sort(children.begin(), children.end(), [&](HWND a, HWND b) { return order[a] < order[b]; });
    return children;
}
}  // namespace

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateMDIWindowCmd)
    ON_COMMAND_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + kMaxListedWindows - 1, OnWindowActivate)
    ON_UPDATE_COMMAND_UI_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + kMaxListedWindows - 1,
                               OnUpdateWindowActivate)
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    // The Window menu is the one before the last popup of the menu bar, by convention.
    CMenu* windowMenu = nullptr;
    // With File, Edit, Window and Help n is 4 and index 2 is Window. A bar with fewer than two
    // items gives no Window menu, and the client is created without one.
    if (m_hMenuDefault) {
        int n = ::GetMenuItemCount(m_hMenuDefault);
        if (n >= 2) windowMenu = CMenu::FromHandle(::GetSubMenu(m_hMenuDefault, n - 2));
    }
    return CreateClient(lpcs, windowMenu);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    AfxRegisterMDIClientClass();
    // Stays alive through CreateWindowEx, which delivers WM_CREATE before it returns.
    CLIENTCREATESTRUCT ccs{pWindowMenu ? pWindowMenu->m_hMenu : NULL, AFX_IDM_FIRST_MDICHILD};
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, DESK_MDICLIENT_CLASS, NULL,
                                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, client.right, client.bottom,
                                       m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                       NULL, &ccs);
    return m_hWndMDIClient != NULL;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    if (pWndActivate) ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->m_hWnd), 0);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL maximized = FALSE;
    HWND active = m_hWndMDIClient ? reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                                         reinterpret_cast<LPARAM>(&maximized)))
                                  : NULL;
    if (pbMaximized) *pbMaximized = maximized;
    // Only a window with a lasting C++ object is accepted; any other active window gives null,
    // which callers must check for.
    CWnd* wnd = CWnd::FromHandlePermanent(active);
    return wnd && wnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(wnd) : nullptr;
}

// The last argument is the direction, 0 for next and 1 for previous; the 0 before it means from
// the active window.
void CMDIFrameWnd::MDINext() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0); }
void CMDIFrameWnd::MDIPrev() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 1); }

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (pWnd) ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pWnd->m_hWnd), 0);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (pWnd) ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(pWnd->m_hWnd), 0);
}

void CMDIFrameWnd::MDICascade() { ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }
void CMDIFrameWnd::MDITile(int nType) { ::SendMessage(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0); }
void CMDIFrameWnd::MDIIconArrange() { ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active child (its view, document and the child frame) first.
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == static_cast<WPARAM>(VK_F6) && (pMsg->lPrivate & MK_CONTROL)) {
        // Ctrl+F6 and Ctrl+Shift+F6 step through the document windows.
        if (pMsg->lPrivate & MK_SHIFT)
            MDIPrev();
        else
            MDINext();
        return TRUE;
    }
    // The keys of the document windows' system menu: Ctrl+F10 maximises the active one and
    // Ctrl+F5 gives it back its place.
    DWORD mods = pMsg->lPrivate & (MK_CONTROL | MK_SHIFT | MK_ALT);
    // Ctrl alone: with Shift or Alt held, F5 and F10 go on to the accelerators.
    if (pMsg->message == WM_KEYDOWN && mods == MK_CONTROL) {
        CMDIChildWnd* active = MDIGetActive();
        WPARAM vk = pMsg->wParam;
        if (active && vk == static_cast<WPARAM>(VK_F10)) {
            MDIMaximize(active);
            return TRUE;
        }
        if (active && vk == static_cast<WPARAM>(VK_F5)) {
            ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(active->m_hWnd), 0);
            return TRUE;
        }
    }
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->m_hAccelShared && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)) {
        // The active child's table is tried before the frame's. Menu states are refreshed first,
        // because TranslateAccelerator sends no command for an item that is disabled.
        UpdateMenuStates();
        if (::TranslateAccelerator(m_hWnd, child->m_hAccelShared, pMsg)) return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without this style the title is left to the program, and the Window menu is not refreshed
    // here either; OnInitMenuPopup still does that.
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    BOOL maximized = FALSE;
    CMDIChildWnd* child = MDIGetActive(&maximized);
    CDocument* doc = child ? child->GetActiveDocument() : nullptr;
    // A maximised child's title is shown with the frame's by the desktop, not in its text.
    if (bAddToTitle && child && !maximized && doc)
        UpdateFrameTitleForDocument(doc->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
    UpdateWindowMenu();
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CMDIChildWnd* child = MDIGetActive();
    if (child)
        child->OnUpdateFrameMenu(TRUE, child, hMenuAlt);
    else
        CFrameWnd::OnUpdateFrameMenu(hMenuAlt);
}

void CMDIFrameWnd::OnIdleUpdate()
{
    CFrameWnd::OnIdleUpdate();
    if (CMDIChildWnd* child = MDIGetActive()) child->OnIdleUpdate();
}

HMENU CMDIFrameWnd::GetWindowMenuPopup() const
{
    // Looks for the popup by its commands, since the menu bar changes with the active child and a
    // position would not hold.
    HMENU menu = ::GetMenu(m_hWnd);
    for (int i = 0; menu && i < ::GetMenuItemCount(menu); ++i) {
        HMENU popup = ::GetSubMenu(menu, i);
        for (int j = 0; popup && j < ::GetMenuItemCount(popup); ++j) {
            UINT id = ::GetMenuItemID(popup, j);
            if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_SPLIT) return popup;
        }
    }
    return NULL;
}

// Rebuilds the list of windows at the end of the menu. Old entries come off before new ones go on,
// so calling it repeatedly does not make the menu grow.
void CMDIFrameWnd::UpdateWindowMenu()
{
    HMENU popup = GetWindowMenuPopup();
    if (!popup) return;
    // The list from before, and the separator ahead of it, go first.
    for (int i = ::GetMenuItemCount(popup) - 1; i >= 0; --i) {
        // Goes from the last item up, so a deletion does not shift items still to be looked at.
        UINT id = ::GetMenuItemID(popup, i);
        if (id >= AFX_IDM_FIRST_MDICHILD && id < AFX_IDM_FIRST_MDICHILD + kMaxListedWindows)
            ::DeleteMenu(popup, static_cast<UINT>(i), MF_BYPOSITION);
    }
    // A separator: id 0 and no text.
    int last = ::GetMenuItemCount(popup) - 1;
    char text[8] = {0};
    if (last >= 0 && ::GetMenuItemID(popup, last) == 0 &&
        ::GetMenuString(popup, static_cast<UINT>(last), text, sizeof text, MF_BYPOSITION) <= 0)
        ::DeleteMenu(popup, static_cast<UINT>(last), MF_BYPOSITION);
    std::vector<HWND> children = OpenedChildren(m_hWndMDIClient);
    if (children.empty()) return;
    HWND active = reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    ::AppendMenu(popup, MF_SEPARATOR, 0, NULL);
    for (size_t i = 0; i < children.size() && i < kMaxListedWindows; ++i) {
        CString text;
        CWnd::FromHandle(children[i])->GetWindowText(text);
        CString item;
        // The second window, titled Report, becomes "&2 Report", with the 2 as its access key.
        item.Format("&%d %s", static_cast<int>(i + 1), static_cast<LPCTSTR>(text));
        ::AppendMenu(popup, MF_STRING | (children[i] == active ? MF_CHECKED : 0),
                     AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i), item);
    }
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // Titles and the active window may have changed since the last build, so the list is made
    // afresh before the menu opens.
    if (pPopupMenu && pPopupMenu->m_hMenu == GetWindowMenuPopup()) UpdateWindowMenu();
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CMDIFrameWnd::OnWindowActivate(UINT nID)
{
    std::vector<HWND> children = OpenedChildren(m_hWndMDIClient);
    size_t index = nID - AFX_IDM_FIRST_MDICHILD;
    // The id is the entry's place in the list: the first id plus 2 is the third window listed. The
    // list may be shorter by now, hence the check.
    if (index < children.size()) MDIActivate(CWnd::FromHandle(children[index]));
}

void CMDIFrameWnd::OnUpdateWindowActivate(CCmdUI* pCmdUI)
{
    std::vector<HWND> children = OpenedChildren(m_hWndMDIClient);
    size_t index = pCmdUI->m_nID - AFX_IDM_FIRST_MDICHILD;
    pCmdUI->Enable(index < children.size());
    HWND active = reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    pCmdUI->SetCheck(index < children.size() && children[index] == active);
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active ? active->GetActiveDocument() : nullptr;
    CDocTemplate* templ = doc ? doc->GetDocTemplate() : nullptr;
    if (!templ) return;
    CFrameWnd* frame = templ->CreateNewFrame(doc, active);
    if (frame) templ->InitialUpdateFrame(frame, doc);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

// ---- CMDIChildWnd -------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_MDIACTIVATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    // The child's parent is the client, and the client's parent is the frame. If that fails the
    // main window is tried, and null is possible, so each caller checks the result.
    HWND client = ::GetParent(m_hWnd);
    CWnd* frame = CWnd::FromHandlePermanent(client ? ::GetParent(client) : NULL);
    if (frame && frame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return static_cast<CMDIFrameWnd*>(frame);
    CWnd* main = AfxGetMainWnd();
    return main && main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(main) : nullptr;
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    cs.dwExStyle |= WS_EX_MDICHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (!pParentWnd) {
        CWnd* main = AfxGetMainWnd();
        if (main && main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) pParentWnd = static_cast<CMDIFrameWnd*>(main);
    }
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient) {
        // No window will be destroyed later to trigger this, so it is called by hand. In MFC a
        // frame deletes itself here, so the caller must not use the object after FALSE.
        PostNcDestroy();
        return FALSE;
    }
    HWND client = pParentWnd->m_hWndMDIClient;
    int x = rect.left, y = rect.top, w = 0, h = 0;
    if (rect.left != CW_USEDEFAULT) {
        w = rect.right - rect.left;
        h = rect.bottom - rect.top;
    } else {
        // Default place: cascaded below the windows already open, three quarters of the area.
        RECT area{};
        ::GetClientRect(client, &area);
        int n = 0;
        for (HWND c = ::GetWindow(client, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ++n;
        w = std::max(1, static_cast<int>(area.right) * 3 / 4);
        h = std::max(1, static_cast<int>(area.bottom) * 3 / 4);
        // In an 80 by 24 area the window is 60 by 18, which leaves 20 and 6, so room is 7. The
        // offsets run from 0 to 6 and then start again: the eighth window is back at 0. At 6 the
        // window still ends on the last line.
        int room = std::max(1, std::min(static_cast<int>(area.right) - w, static_cast<int>(area.bottom) - h) + 1);
        x = y = n % room;
    }
    m_strTitle = lpszWindowName;
    // Shown by ActivateFrame, once the panes are built and filled.
    DWORD style = (dwStyle | WS_CHILD) & ~(WS_VISIBLE | WS_MAXIMIZE);
    BOOL ok = CreateEx(WS_EX_MDICHILD, lpszClassName, lpszWindowName, style, x, y, w, h, client,
                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0)), pContext);
    // The Window menu lists the windows in the order they were opened.
    if (ok) OpenOrder()[m_hWnd] = ++g_openCount;
    return ok;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = m_nIDHelp = nIDResource;
    CString title = AfxFindString(nIDResource);
    // Only the first line of the resource string is the title: "Text\nSheet" gives "Text".
    int end = title.Find('\n');
    if (end >= 0) title = title.Left(end);
    // The menu and accelerators come from the document template.
    if (pContext && pContext->m_pNewDocTemplate &&
        pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) {
        auto* templ = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate);
        m_hMenuShared = templ->m_hMenuShared;
        m_hAccelShared = templ->m_hAccelTable;
    }
    CMDIFrameWnd* parent = pParentWnd && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
                               ? static_cast<CMDIFrameWnd*>(pParentWnd)
                               : nullptr;
    // rectDefault leads Create to its default placement, and a null parent makes it use the main
    // window.
    return Create(NULL, title, dwDefaultStyle | WS_CHILD, rectDefault, parent, pContext);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    BOOL maximized = FALSE;
    CMDIChildWnd* active = frame ? frame->MDIGetActive(&maximized) : nullptr;
    // -1 lets the frame choose: a new window opens maximised when the active one is.
    if (nCmdShow == -1) nCmdShow = (active && maximized) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (nCmdShow == SW_SHOWMAXIMIZED || nCmdShow == SW_MAXIMIZE) {
        // Shown first, then maximised through the client, so that the client's mode and the window
        // agree.
        ShowWindow(SW_SHOWNORMAL);
        if (frame) frame->MDIMaximize(this);
    } else {
        // ShowWindow alone would leave the client believing its active child is still maximised.
        if (active == this && maximized && frame) frame->MDIRestore(this);
        ShowWindow(nCmdShow);
    }
    if (frame) {
        frame->MDIActivate(this);
        frame->OnUpdateFrameTitle(TRUE);
    }
}

void CMDIChildWnd::MDIDestroy() { DestroyWindow(); }

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIMaximize(this);
}

void CMDIChildWnd::MDIRestore()
{
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIRestore(this);
}

void CMDIChildWnd::OnDestroy()
{
    // The client activates the next window while this one still exists.
    HWND client = ::GetParent(m_hWnd);
    if (client) ::SendMessage(client, WM_AFX_MDICHILDGONE, reinterpret_cast<WPARAM>(m_hWnd), 0);
    // Dropped because a later window may get the same handle.
    OpenOrder().erase(m_hWnd);
    CFrameWnd::OnDestroy();
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    // Maximising moves the document title out of the frame's text, so a size change needs a title
    // update; it is put off until later.
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->DelayUpdateFrameTitle();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // The frame's title is refreshed even when this window's own is left alone by the checks
    // below.
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(bAddToTitle);
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* doc = GetActiveDocument();
    if (!bAddToTitle || !doc) return;
    CString title = doc->GetTitle();
    // A document with several windows gets numbered titles: m_nWindow 2 turns Report into
    // Report:2.
    if (m_nWindow > 0) {
        CString n;
        n.Format(":%d", m_nWindow);
        title += n;
    }
    CString current;
    GetWindowText(current);
    if (current != title) SetWindowText(title);
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd*, HMENU hMenuAlt)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (!frame) return;
    // A menu passed in wins; next comes this child's own, but only on activation; otherwise the
    // frame's default.
    HMENU menu = hMenuAlt ? hMenuAlt : (bActivate && m_hMenuShared ? m_hMenuShared : frame->m_hMenuDefault);
    if (::GetMenu(frame->m_hWnd) != menu) {
        ::SetMenu(frame->m_hWnd, menu);
        ::DrawMenuBar(frame->m_hWnd);
    }
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    // The frame's menu follows the active child (the default menu when none is left).
    if (bActivate || pActivateWnd == nullptr) OnUpdateFrameMenu(bActivate, pActivateWnd, NULL);
    // When another child takes over, its own notice sets the menu, so this one skips it. The view
    // is told next, named as the new view on activation and as the old one on deactivation.
    CView* view = GetActiveView();
    if (view) view->OnActivateView(bActivate, bActivate ? view : nullptr, bActivate ? nullptr : view);
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG*)
{
    // Accelerators are the MDI frame's work (its own and the active child's).
    return FALSE;
}
