// Multiple-document frames: CMDIFrameWnd (the main window, holding the MDI client area) and
// CMDIChildWnd (one document window inside it). The client area ("MDIClient") keeps the child
// windows' order and the active child; it activates, maximises, cascades and tiles them.
#pragma once

#include "platform/afx/frame.h"

class CMDIChildWnd;

// What the MDI client is created with (lParam of its WM_CREATE, lpCreateParams).
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild;
};

// WM_MDITILE arrangements.
constexpr WPARAM MDITILE_VERTICAL = 0x0000;    // side by side
constexpr WPARAM MDITILE_HORIZONTAL = 0x0001;  // one above the other
constexpr WPARAM MDITILE_SKIPDISABLED = 0x0002;

// Registers the "MDIClient" class (done by CMDIFrameWnd; tests may call it).
void AfxRegisterMDIClientClass();

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);

    void MDIActivate(CWnd* pWndActivate);
    // The active child (NULL when none); *pbMaximized tells whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = NULL) const;
    void MDINext();
    void MDIPrev();
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDICascade();
    void MDITile(int nType = MDITILE_VERTICAL);
    void MDIIconArrange();

    CFrameWnd* GetActiveFrame() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    void OnIdleUpdate() override;

    // The Window menu of the frame's current menu (the popup holding the window commands), or
    // NULL. It lists the document windows after its own items, the active one checked.
    HMENU GetWindowMenuPopup() const;
    void UpdateWindowMenu();

    // Handlers.
    void OnWindowNew();
    void OnWindowActivate(UINT nID);
    void OnUpdateWindowActivate(CCmdUI* pCmdUI);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    BOOL OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

    HWND m_hWndMDIClient = NULL;

    DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Handlers.
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);

    // The menu and accelerators shown while this child is active (its template's).
    HMENU m_hMenuShared = NULL;
    HACCEL m_hAccelShared = NULL;

    DECLARE_MESSAGE_MAP()
};
