// CView: a pane that shows a document. It joins its document when created from a context,
// routes commands to the document after itself, and becomes its frame's active view when it
// takes the focus.
#pragma once

#include "platform/afx/wnd.h"

class CDocument;
class CFrameWnd;

// Printing is not available here; the structure is kept for print preparation code.
struct CPrintInfo {
    BOOL m_bPreview = FALSE;
    UINT m_nCurPage = 1;
};
// Drawing happens through the desktop's screen model; the device context is a placeholder.
class CDC : public CObject {};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) {}
    virtual void OnDraw(CDC* pDC) {}
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
    // No printer is available: FALSE.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    // Handlers.
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnSetFocus(CWnd* pOldWnd);
    void OnPaint();
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    // The framework's print commands (a view's map may route ID_FILE_PRINT... to them).
    void OnFilePrint();
    void OnFilePrintPreview();

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()
};
