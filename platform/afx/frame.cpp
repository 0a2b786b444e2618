#include "platform/afx/frame.h"

#include <functional>
#include <vector>

#include "platform/afx/bars.h"
#include "platform/afx/doc.h"
#include "platform/afx/resource.h"
#include "platform/afx/splitter.h"
#include "platform/afx/view.h"
#include "platform/afx/winapp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_DESK_QUERYCOMMAND, OnQueryCommand)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_EXITMENULOOP, OnExitMenuLoop)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
    ON_COMMAND_EX(ID_NEXT_PANE, OnNextPane)
    ON_COMMAND_EX(ID_PREV_PANE, OnNextPane)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_COMMAND(ID_DEFAULT_HELP, OnHelp)
END_MESSAGE_MAP()

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if (m_hMenuDefault && ::IsMenu(m_hMenuDefault) && !(m_hWnd && ::GetMenu(m_hWnd) == m_hMenuDefault))
        ::DestroyMenu(m_hMenuDefault);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR, DWORD dwExStyle, CCreateContext* pContext)
{
    m_strTitle = lpszWindowName;
    int x = rect.left, y = rect.top, w = CW_USEDEFAULT, h = CW_USEDEFAULT;
    if (rect.left != CW_USEDEFAULT) {
        w = rect.right - rect.left;
        h = rect.bottom - rect.top;
    }
    HWND parent = pParentWnd ? pParentWnd->m_hWnd : NULL;
    HMENU menu = (dwStyle & WS_CHILD) ? NULL : m_hMenuDefault;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, w, h, parent, menu, pContext);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = m_nIDHelp = nIDResource;
    CString title = AfxFindString(nIDResource);
    int end = title.Find('\n');
    if (end >= 0) title = title.Left(end);
    if (!m_hMenuDefault) m_hMenuDefault = ::LoadMenu(NULL, nIDResource);
    if (!m_hAccelTable) m_hAccelTable = ::LoadAccelerators(NULL, nIDResource);
    return Create(NULL, title, dwDefaultStyle, rectDefault, pParentWnd, NULL, 0, pContext);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    auto* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    m_pCreateContext = context;
    BOOL ok = OnCreateClient(lpcs, context);
    m_pCreateContext = nullptr;
    if (!ok) return -1;
    RecalcLayout();
    // The first top-level frame is the desktop's main window (commands, the closing user).
    if (!(GetStyle() & WS_CHILD) && !::DeskGetMainWindow()) ::DeskSetMainWindow(m_hWnd);
    // The message pane starts with the idle message.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass) return nullptr;
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    // A view that fails to be created deletes itself.
    if (!view->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) return nullptr;
    return view;
}

void CFrameWnd::OnDestroy()
{
    // The menu shown may be a template's shared menu: the window must not take it along.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault) ::SetMenu(m_hWnd, m_hMenuDefault);
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

// ---- Views and documents --------------------------------------------------------------------

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (old == pViewNew) return;
    m_pViewActive = pViewNew;
    if (!bNotify) return;
    if (old) old->OnActivateView(FALSE, pViewNew, old);
    if (pViewNew && m_pViewActive == pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::GetViews(CPtrList& views) const
{
    std::function<void(HWND)> walk = [&](HWND h) {
        for (HWND child = ::GetWindow(h, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            CWnd* wnd = CWnd::FromHandlePermanent(child);
            if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CView))) views.AddTail(wnd);
            if (!(wnd && wnd->IsFrameWnd())) walk(child);
        }
    };
    walk(m_hWnd);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) ShowWindow(nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* view = nullptr;
    if (!GetActiveView()) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) {
            view = static_cast<CView*>(pane);
            SetActiveView(view, FALSE);
        }
    }
    if (bMakeVisible) {
        HWND self = m_hWnd;
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        // The first update may have closed the frame (a view that could not fill itself); the
        // object is gone with it then.
        if (!::IsWindow(self)) return;
        int nCmdShow = -1;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            nCmdShow = app->m_nCmdShow;
            app->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
        if (view && GetActiveView() == view) view->OnActivateView(TRUE, view, view);
    }
    if (pDoc) pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

// ---- Titles and menus ---------------------------------------------------------------------

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* doc = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && doc ? static_cast<LPCTSTR>(doc->GetTitle()) : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString doc;
    if (lpszDocName && *lpszDocName) {
        doc = lpszDocName;
        if (m_nWindow > 0) {
            CString n;
            n.Format(":%d", m_nWindow);
            doc += n;
        }
    }
    CString title;
    if (doc.IsEmpty())
        title = m_strTitle;
    else if (GetStyle() & FWS_PREFIXTITLE)
        title = doc + " - " + m_strTitle;
    else
        title = m_strTitle + " - " + doc;
    CString current;
    GetWindowText(current);
    if (current != title) SetWindowText(title);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    HMENU menu = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    if (::GetMenu(m_hWnd) != menu) {
        ::SetMenu(m_hWnd, menu);
        ::DrawMenuBar(m_hWnd);
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pPopupMenu) return;
    CMenuCmdUI state;
    state.m_pMenu = pPopupMenu->m_hMenu;
    int count = pPopupMenu->GetMenuItemCount();
    state.m_nIndexMax = static_cast<UINT>(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        UINT id = pPopupMenu->GetMenuItemID(i);
        if (id == 0 || id == static_cast<UINT>(-1)) continue;  // separators and popups
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = id;
        state.m_bEnabled = TRUE;
        state.DoUpdate(this, m_bAutoMenuEnable && id < 0xF000);
    }
}

LRESULT CFrameWnd::OnQueryCommand(WPARAM wParam, LPARAM)
{
    return AfxQueryCommandState(this, static_cast<UINT>(wParam));
}

// ---- Status bar messages ------------------------------------------------------------------

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    CWnd* bar = GetMessageBar();
    if (bar) bar->SetWindowText(lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString prompt = AfxFrameworkString(nID);
    int end = prompt.Find('\n');
    if (end >= 0) prompt = prompt.Left(end);
    SetMessageText(prompt);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    if (lParam)
        SetMessageText(reinterpret_cast<LPCTSTR>(lParam));
    else
        SetMessageText(static_cast<UINT>(wParam));
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (nFlags == 0xFFFF && hSysMenu == NULL) {
        SetMessageText(AFX_IDS_IDLEMESSAGE);  // the menu closed
    } else if (!(nFlags & (MF_POPUP | MF_SEPARATOR)) && nItemID != 0) {
        SetMessageText(nItemID);
    }
}

LRESULT CFrameWnd::OnExitMenuLoop(WPARAM, LPARAM)
{
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    return 0;
}

// ---- Control bars and layout ----------------------------------------------------------------

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (!m_listControlBars.Find(pBar)) m_listControlBars.AddTail(pBar);
    if (m_hWnd) RecalcLayout();
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    if (POSITION pos = m_listControlBars.Find(pBar)) m_listControlBars.RemoveAt(pos);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (bar->m_hWnd && static_cast<UINT>(bar->GetDlgCtrlID()) == nID) return bar;
    }
    return nullptr;
}

void CFrameWnd::DockControlBar(CControlBar*, UINT, LPCRECT)
{
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (!pBar || !pBar->m_hWnd) return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar) return FALSE;
    ShowControlBar(bar, (bar->GetStyle() & WS_VISIBLE) == 0, FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int key = pCmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK : VK_SCROLL;
    pCmdUI->Enable((::GetKeyState(key) & 1) != 0);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    int top = client.top, bottom = client.bottom;
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (!bar->m_hWnd || !(bar->GetStyle() & WS_VISIBLE)) continue;
        int h = bar->GetBarHeight();
        if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
            bottom -= h;
            bar->MoveWindow(client.left, bottom, client.Width(), h);
        } else {
            bar->MoveWindow(client.left, top, client.Width(), h);
            top += h;
        }
    }
    if (bottom < top) bottom = top;
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) {
        pane->MoveWindow(client.left, top, client.Width(), bottom - top);
        if (pane->IsKindOf(RUNTIME_CLASS(CSplitterWnd))) static_cast<CSplitterWnd*>(pane)->RecalcLayout();
    }
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CFrameWnd* frame = GetActiveFrame();
    if (frame && frame != this && frame->m_hWnd) {
        frame->SetFocus();
    } else if (m_pViewActive && m_pViewActive->m_hWnd) {
        m_pViewActive->SetFocus();
    } else {
        CWnd::OnSetFocus(pOldWnd);
    }
}

void CFrameWnd::OnIdleUpdate()
{
    if (m_bTitlePending) {
        m_bTitlePending = FALSE;
        OnUpdateFrameTitle(TRUE);
    }
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (bar->m_hWnd && (bar->GetStyle() & WS_VISIBLE)) bar->OnUpdateCmdUI(this, TRUE);
    }
}

// ---- Closing ----------------------------------------------------------------------------------

void CFrameWnd::OnClose()
{
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this)) return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The main window: every document is asked, then all close.
        if (!doc && !app->SaveAllModified()) return;
        app->CloseAllDocuments(FALSE);
        if (!app->m_pMainWnd) return;
    }
    if (doc && doc->m_bAutoDelete) {
        // The document's last frame closes the document (and with it the frame).
        BOOL otherFrame = FALSE;
        POSITION pos = doc->GetFirstViewPosition();
        while (pos && !otherFrame) otherFrame = doc->GetNextView(pos)->GetParentFrame() != this;
        if (!otherFrame) {
            doc->OnCloseDocument();
            return;
        }
        doc->PreCloseFrame(this);
    }
    DestroyWindow();
}

// ---- Commands -----------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view (and its document), the frame, then the application.
    CView* view = GetActiveView();
    if (view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (GetParentFrame()) return FALSE;  // a frame inside a frame: the outer one goes on
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::UpdateMenuStates()
{
    // As before the menu is shown: the accelerator of an item greyed earlier may be enabled now.
    HMENU menu = ::GetMenu(m_hWnd);
    int count = menu ? ::GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i)
        if (HMENU popup = ::GetSubMenu(menu, i)) OnInitMenuPopup(CMenu::FromHandle(popup), static_cast<UINT>(i), FALSE);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (!m_hAccelTable || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)) return FALSE;
    UpdateMenuStates();
    return ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
}

BOOL CFrameWnd::OnNextPane(UINT nID)
{
    CPtrList views;
    GetActiveFrame()->GetViews(views);
    if (views.IsEmpty()) return FALSE;
    std::vector<CView*> order;
    POSITION pos = views.GetHeadPosition();
    while (pos) order.push_back(static_cast<CView*>(views.GetNext(pos)));
    CFrameWnd* frame = GetActiveFrame();
    CView* current = frame->GetActiveView();
    CWnd* focus = CWnd::GetFocus();
    size_t at = order.size();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == current || (focus && order[i] == focus)) at = i;
    size_t next;
    if (at == order.size())
        next = 0;
    else if (nID == ID_PREV_PANE)
        next = (at + order.size() - 1) % order.size();
    else
        next = (at + 1) % order.size();
    frame->SetActiveView(order[next]);
    order[next]->SetFocus();
    return TRUE;
}

void CFrameWnd::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->OnHelp();
}

void CFrameWnd::OnHelpFinder()
{
    if (CWinApp* app = AfxGetApp()) app->OnHelpFinder();
}

void CFrameWnd::OnContextHelp()
{
    if (CWinApp* app = AfxGetApp()) app->OnContextHelp();
}
