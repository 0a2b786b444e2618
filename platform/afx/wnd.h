// CWnd: the framework's window object. Each window the framework creates is attached to its
// CWnd in the permanent handle map and subclassed to AfxWndProc, which hands every message to
// CWnd::WindowProc: commands and notifications go through command routing (OnCmdMsg), other
// messages through the message map (ON_WM_*, ON_MESSAGE) and else to the default procedure.
#pragma once

#include "platform/afx/cmdtarget.h"
#include "platform/afx/gdi.h"
#include "platform/afx/menu.h"
#include "platform/win/screen.h"

typedef POINT* LPPOINT;

class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;

// ---- Geometry -------------------------------------------------------------------------------

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x0, int y0) : POINT{x0, y0} {}
    CPoint(POINT p) : POINT(p) {}
    explicit CPoint(LPARAM lParam)
        : POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}
    {
    }
    bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
    bool operator!=(const POINT& p) const { return !(*this == p); }
};

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int cx0, int cy0) : SIZE{cx0, cy0} {}
    CSize(SIZE s) : SIZE(s) {}
    bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void DeflateRect(int dx, int dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
    void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
    bool operator==(const RECT& r) const
    {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(const RECT& r) const { return !(*this == r); }
};

// What a frame passes down while it builds its panes.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

typedef CREATESTRUCT* LPCREATESTRUCT;

// Messages of the framework (private range).
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;  // wParam: disable commands without handlers
constexpr UINT WM_INITIALUPDATE = 0x0364;    // a view's first update (OnInitialUpdate)
constexpr UINT WM_SETMESSAGESTRING = 0x0362; // frame: wParam = string id, or lParam = text
constexpr UINT WM_AFX_MDICHILDGONE = 0x0370; // MDI client: wParam = the child being destroyed

// Frame styles (in the window style's free bits).
constexpr DWORD FWS_ADDTOTITLE = 0x00008000u;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000u;
constexpr DWORD FWS_SNAPTOBARS = 0x00002000u;

// The default style of views.
constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

// The class of windows created with no class name (its procedure is DefWindowProc).
#define AFX_WND_CLASS "AfxWnd"

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = NULL;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The framework object of a window: the permanent one, or a temporary one for a window the
    // framework did not create (kept until the next idle time). NULL for NULL.
    static CWnd* FromHandle(HWND hWnd);
    // The permanent object only, or NULL.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Frees the temporary objects (the framework's idle time).
    static void DeleteTempMap();

    // Makes the object the permanent owner of an existing window (no subclassing).
    BOOL Attach(HWND hWnd);
    HWND Detach();
    // Attaches an existing window and routes its messages through this object.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Creation. A NULL class name means AFX_WND_CLASS. The create parameter of Create is the
    // context (views use it to join their document).
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called after the window's last message (WM_NCDESTROY); frames and views delete themselves.
    virtual void PostNcDestroy();

    // Message handling.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification the control sent to its parent, offered back to the control first.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The default processing of the message being handled.
    LRESULT Default();
    // The message being handled (for handlers that need its raw parameters).
    static const MSG* GetCurrentMessage();

    // Window services.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszString, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : NULL; }
    // The nearest frame among the ancestors (not the window itself).
    CFrameWnd* GetParentFrame() const;
    // The outermost frame of the window (itself when it is one and has no frame above it).
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    // The descendant with the id: a direct child first (or its own child of the same id), then
    // deeper; NULL when none.
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    BOOL IsChild(const CWnd* pWnd) const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    void BringWindowToTop();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow();
    void SetRedraw(BOOL bRedraw = TRUE);
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = NULL);
    BOOL KillTimer(UINT_PTR nIDEvent);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    void CenterWindow(CWnd* pAlternateOwner = NULL);
    // WM_SETFONT / WM_GETFONT; the window does not own the font.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    HFONT GetFont() const;
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = NULL, UINT nType = MB_OK);
    BOOL IsWindowHandle() const { return m_hWnd != NULL && ::IsWindow(m_hWnd); }
    BOOL IsFrameWnd() const;

    // Handlers of the standard messages (ON_WM_*); each default does the default processing.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnClose();
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnEnable(BOOL bEnable);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    UINT OnGetDlgCode();
    BOOL OnEraseBkgnd(void* pDC);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

    // The procedure the window had before it was subclassed (its class's).
    WNDPROC m_pfnSuper = nullptr;

protected:
    HWND m_hWndOwner = NULL;

    DECLARE_MESSAGE_MAP()

    friend LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    friend void AfxHookCreate(HWND hwnd, CREATESTRUCT* cs);
};

// The window procedure of every framework window.
LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Registers the class when it is not registered yet (procedure: DefWindowProc unless given).
BOOL AfxEnsureWndClass(LPCTSTR lpszClassName, WNDPROC proc = nullptr, int cbWndExtra = 0);
CWnd* AfxGetMainWnd();
// Forgets every window object (after the window layer was reset in a test).
void AfxResetWindowMapsForTests();

// ---- Message-map entries of the standard messages ------------------------------------------

namespace afx_map {

template <auto F>
BOOL OnCreateThunk(CCmdTarget* t, AFX_CALL& c)
{
    c.result = (Obj<F>(t)->*F)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL VoidMsgThunk(CCmdTarget* t, AFX_CALL&)
{
    (Obj<F>(t)->*F)();
    return TRUE;
}
template <auto F>
BOOL SizeThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT>(c.wParam), static_cast<short>(LOWORD(c.lParam)),
                    static_cast<short>(HIWORD(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL MoveThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<short>(LOWORD(c.lParam)), static_cast<short>(HIWORD(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL WndWParamThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));
    return TRUE;
}
template <auto F>
BOOL TimerThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT_PTR>(c.wParam));
    return TRUE;
}
template <auto F>
BOOL ShowThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL BoolWParamThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<BOOL>(c.wParam));
    return TRUE;
}
template <auto F>
BOOL ActivateThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(LOWORD(c.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)),
                    static_cast<BOOL>(HIWORD(c.wParam)));
    return TRUE;
}
template <auto F>
BOOL SysCommandThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT>(c.wParam), c.lParam);
    return TRUE;
}
template <auto F>
BOOL ContextMenuThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), CPoint(c.lParam));
    return TRUE;
}
template <auto F>
BOOL InitMenuPopupThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam),
                    static_cast<BOOL>(HIWORD(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL MenuSelectThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL KeyThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
template <auto F>
BOOL MouseThunk(CCmdTarget* t, AFX_CALL& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
    return TRUE;
}
template <auto F>
BOOL UintResultThunk(CCmdTarget* t, AFX_CALL& c)
{
    c.result = static_cast<LRESULT>((Obj<F>(t)->*F)());
    return TRUE;
}
template <auto F>
BOOL EraseThunk(CCmdTarget* t, AFX_CALL& c)
{
    c.result = (Obj<F>(t)->*F)(reinterpret_cast<void*>(c.wParam));
    return TRUE;
}
template <auto F>
BOOL MDIActivateThunk(CCmdTarget* t, AFX_CALL& c)
{
    // wParam: the child losing activation; lParam: the child gaining it.
    CWnd* self = static_cast<CWnd*>(t);
    HWND activated = reinterpret_cast<HWND>(c.lParam);
    (Obj<F>(t)->*F)(activated == self->m_hWnd, CWnd::FromHandle(activated),
                    CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));
    return TRUE;
}

}  // namespace afx_map

#define AFX_ON_WM(msg, thunk, memberFxn) {msg, 0, 0, 0, &afx_map::thunk<&ThisClass::memberFxn>},
#define ON_WM_CREATE() AFX_ON_WM(WM_CREATE, OnCreateThunk, OnCreate)
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, VoidMsgThunk, OnDestroy)
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, VoidMsgThunk, OnNcDestroy)
#define ON_WM_SIZE() AFX_ON_WM(WM_SIZE, SizeThunk, OnSize)
#define ON_WM_MOVE() AFX_ON_WM(WM_MOVE, MoveThunk, OnMove)
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, WndWParamThunk, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ON_WM(WM_KILLFOCUS, WndWParamThunk, OnKillFocus)
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, VoidMsgThunk, OnClose)
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, VoidMsgThunk, OnPaint)
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, TimerThunk, OnTimer)
#define ON_WM_SHOWWINDOW() AFX_ON_WM(WM_SHOWWINDOW, ShowThunk, OnShowWindow)
#define ON_WM_ENABLE() AFX_ON_WM(WM_ENABLE, BoolWParamThunk, OnEnable)
#define ON_WM_ACTIVATE() AFX_ON_WM(WM_ACTIVATE, ActivateThunk, OnActivate)
#define ON_WM_SYSCOMMAND() AFX_ON_WM(WM_SYSCOMMAND, SysCommandThunk, OnSysCommand)
#define ON_WM_CONTEXTMENU() AFX_ON_WM(WM_CONTEXTMENU, ContextMenuThunk, OnContextMenu)
#define ON_WM_INITMENUPOPUP() AFX_ON_WM(WM_INITMENUPOPUP, InitMenuPopupThunk, OnInitMenuPopup)
#define ON_WM_MENUSELECT() AFX_ON_WM(WM_MENUSELECT, MenuSelectThunk, OnMenuSelect)
#define ON_WM_KEYDOWN() AFX_ON_WM(WM_KEYDOWN, KeyThunk, OnKeyDown)
#define ON_WM_KEYUP() AFX_ON_WM(WM_KEYUP, KeyThunk, OnKeyUp)
#define ON_WM_CHAR() AFX_ON_WM(WM_CHAR, KeyThunk, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_ON_WM(WM_SYSKEYDOWN, KeyThunk, OnSysKeyDown)
#define ON_WM_LBUTTONDOWN() AFX_ON_WM(WM_LBUTTONDOWN, MouseThunk, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM(WM_LBUTTONUP, MouseThunk, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM(WM_LBUTTONDBLCLK, MouseThunk, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM(WM_RBUTTONDOWN, MouseThunk, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_WM(WM_RBUTTONUP, MouseThunk, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_ON_WM(WM_MOUSEMOVE, MouseThunk, OnMouseMove)
#define ON_WM_GETDLGCODE() AFX_ON_WM(WM_GETDLGCODE, UintResultThunk, OnGetDlgCode)
#define ON_WM_ERASEBKGND() AFX_ON_WM(WM_ERASEBKGND, EraseThunk, OnEraseBkgnd)
#define ON_WM_MDIACTIVATE() AFX_ON_WM(WM_MDIACTIVATE, MDIActivateThunk, OnMDIActivate)
