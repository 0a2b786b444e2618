/*
 * Implements the toolbar and the status bar as child windows that register with the frame they are
 * created in. Each bar keeps a vector of buttons or panes, and positions in it are the indexes
 * used throughout. State is pulled rather than pushed: OnUpdateCmdUI sends a CCmdUI for each
 * non-separator entry to the target frame and stores the answer in the entry's style. A describe
 * message runs that update first and then copies the entries into the sender's DeskPane. A bar has
 * to be created before it is filled if it is to belong to a frame by then.
 */
#include "platform/afx/bars.h"

#include "platform/afx/restables.h"
#include "platform/afx/winapp.h"

// Gives the three classes run-time type information, with both bars derived from CControlBar.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

// ---- CControlBar --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

// OnDestroy normally has cleared m_pDockFrame by now. Otherwise the bar is taken off the frame's
// list, provided the frame is still the permanent object of its window handle.
CControlBar::~CControlBar()
{
    if (m_pDockFrame && CWnd::FromHandlePermanent(m_pDockFrame->m_hWnd) == m_pDockFrame)
        m_pDockFrame->RemoveControlBar(this);
}

void CControlBar::PostNcDestroy()
{
    // Bars are members of their frame: nothing to delete.
}

void CControlBar::OnDestroy()
{
    // The frame drops the bar while the bar is still whole; clearing the pointer afterwards keeps
    // the destructor from removing it a second time.
    if (m_pDockFrame) m_pDockFrame->RemoveControlBar(this);
    m_pDockFrame = nullptr;
    CWnd::OnDestroy();
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    return m_pDockFrame;
}

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd) return FALSE;
    // The low 16 bits are bar style and are kept here; the high 16 bits are window style. For
    // example 0x10002000 stores 0x2000 and creates the window with 0x50000000, WS_CHILD being
    // added.
    m_dwStyle = dwStyle & 0xFFFFu;
    DWORD windowStyle = (dwStyle & 0xFFFF0000u) | WS_CHILD;
    // The window starts with an empty rectangle, so it has no area until it is laid out.
    if (!CreateEx(0, NULL, NULL, windowStyle, CRect(0, 0, 0, 0), pParentWnd, nID, NULL)) return FALSE;
    // The cast relies on IsFrameWnd being true just for CFrameWnd objects. Under another kind of
    // parent the bar is created all the same but registers with no frame.
    if (pParentWnd->IsFrameWnd()) {
        m_pDockFrame = static_cast<CFrameWnd*>(pParentWnd);
        m_pDockFrame->AddControlBar(this);
    }
    return TRUE;
}

// ---- CToolBar -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_MESSAGE(WM_DESK_DESCRIBE, OnDescribe)
END_MESSAGE_MAP()

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateBar(pParentWnd, dwStyle, nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, RECT, UINT nID)
{
    // Without an alignment the bar goes to the top. The extended style and the rectangle passed in
    // are not used.
    if (!(dwStyle & CBRS_ALIGN_ANY)) dwStyle |= CBRS_ALIGN_TOP;
    return CreateBar(pParentWnd, dwStyle, nID);
}

namespace {
// The short label of a button: the tool tip (after the prompt's line break), else the prompt.
std::string ToolTipOf(UINT id)
{
    std::string text = AfxFrameworkString(id);
    size_t nl = text.find('\n');
    // "Create a new document\nNew" gives "New"; a text with no line break is used whole.
    return nl == std::string::npos ? text : text.substr(nl + 1);
}
}  // namespace

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const AfxToolBarDef* def = AfxFindToolBar(nIDResource);
    // An unknown resource leaves the present buttons as they were.
    if (!def) return FALSE;
    m_buttons.clear();
    for (size_t i = 0; i < def->count; ++i) {
        Button b;
        b.id = def->buttons[i].id;
        b.style = b.id == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON;
        // A label in the definition takes precedence over the tool tip.
        b.label = def->buttons[i].label ? def->buttons[i].label : ToolTipOf(b.id);
        m_buttons.push_back(b);
    }
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    m_buttons.clear();
    for (int i = 0; i < nIDCount; ++i) {
        Button b;
        // A null array makes nIDCount separators.
        b.id = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        b.style = b.id == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON;
        if (b.id != ID_SEPARATOR) b.label = ToolTipOf(b.id);
        m_buttons.push_back(b);
    }
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    // An index out of range gives 0, the same value as a separator.
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].id : 0;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // The first match wins, so ID_SEPARATOR finds the leftmost separator.
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[static_cast<size_t>(i)].id == nIDFind) return i;
    return -1;
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].style : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    // Replaces the whole style. Disabled and checked bits set here on a button last until the next
    // OnUpdateCmdUI, which works them out anew.
    if (nIndex >= 0 && nIndex < GetCount()) m_buttons[static_cast<size_t>(nIndex)].style = nStyle;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? CString(m_buttons[static_cast<size_t>(nIndex)].label) : CString();
}

void CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    if (nIndex >= 0 && nIndex < GetCount()) m_buttons[static_cast<size_t>(nIndex)].label = lpszText ? lpszText : "";
}

namespace {
// The update handlers' view of one button.
class CToolCmdUI : public CCmdUI {};
}  // namespace

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pTarget) return;
    // The entries are changed in place, so an update handler must not reload or replace the
    // buttons during this loop.
    for (Button& b : m_buttons) {
        if (b.style & TBBS_SEPARATOR) continue;
        CToolCmdUI ui;
        ui.m_nID = b.id;
        ui.m_pOther = this;
        ui.DoUpdate(pTarget, bDisableIfNoHndler);
        // Both state bits are cleared first, so a button that was checked does not stay so when
        // its handler no longer checks it. Other style bits survive.
        UINT style = b.style & ~(TBBS_DISABLED | TBBS_CHECKED);
        if (!ui.m_bEnabled) style |= TBBS_DISABLED;
        // Any nonzero check value counts, so 2 shows as checked just like 1.
        if (ui.m_nCheck) style |= TBBS_CHECKED;
        b.style = style;
    }
}

LRESULT CToolBar::OnDescribe(WPARAM, LPARAM lParam)
{
    auto* pane = reinterpret_cast<DeskPane*>(lParam);
    if (!pane) return FALSE;
    // The states are those of this moment.
    CFrameWnd* target = m_pDockFrame ? m_pDockFrame : GetParentFrame();
    // With no target frame this returns at once and the last known states are described.
    OnUpdateCmdUI(target, TRUE);
    pane->kind = DeskPaneKind::ToolBar;
    pane->rows.clear();
    int image = 0;
    for (const Button& b : m_buttons) {
        DeskListRow row;
        row.cells = {std::to_string(b.id), b.style & TBBS_SEPARATOR ? std::string() : b.label};
        // Images are numbered over real buttons alone: button, separator, button gives 0, -1, 1.
        row.image = b.style & TBBS_SEPARATOR ? -1 : image++;
        row.selected = (b.style & TBBS_CHECKED) != 0;
        row.enabled = !(b.style & (TBBS_DISABLED | TBBS_SEPARATOR));
        pane->rows.push_back(row);
    }
    return TRUE;
}

// ---- CStatusBar -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_MESSAGE(WM_DESK_DESCRIBE, OnDescribe)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateBar(pParentWnd, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    return CreateBar(pParentWnd, dwStyle, nID);
}

// Replaces all panes. A null array gives nIDCount separator panes.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        Pane p;
        p.id = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        if (p.id == ID_SEPARATOR) {
            // A separator pane has no text of its own at first and stretches; it serves as the
            // message area that OnSetText writes to.
            p.style = SBPS_NOBORDERS | SBPS_STRETCH;
        } else {
            p.text = AfxFrameworkString(p.id);
            // The width is counted in characters, so the default text "CAP" gives 3.
            p.width = static_cast<int>(p.text.size());
        }
        m_panes.push_back(p);
    }
    return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].id : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].id == nIDFind) return i;
    return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    // Null is stored as an empty text, and the pane's width is left unchanged.
    m_panes[static_cast<size_t>(nIndex)].text = lpszNewText ? lpszNewText : "";
    if (bUpdate && m_hWnd) Invalidate();
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? CString(m_panes[static_cast<size_t>(nIndex)].text) : CString();
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& p = m_panes[static_cast<size_t>(nIndex)];
    p.id = nID;
    p.style = nStyle;
    p.width = cxWidth;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= GetCount()) {
        // The outputs are zeroed for a bad index, so the caller does not read leftover values.
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& p = m_panes[static_cast<size_t>(nIndex)];
    nID = p.id;
    nStyle = p.style;
    cxWidth = p.width;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex >= 0 && nIndex < GetCount()) m_panes[static_cast<size_t>(nIndex)].style = nStyle;
}

// The second argument is ignored and FALSE is passed on instead, so the lack of a handler is not
// by itself a request to disable a pane.
void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    if (!pTarget) return;
    // Indicator panes show their text while their update handler enables them.
    for (Pane& p : m_panes) {
        if (p.id == ID_SEPARATOR) continue;
        CCmdUI ui;
        ui.m_nID = p.id;
        ui.m_pOther = this;
        ui.DoUpdate(pTarget, FALSE);
        // Text set by the handler is kept even if the pane is disabled; otherwise an enabled pane
        // shows its standard text and a disabled one is blank. Text given to such a pane through
        // SetPaneText is thus overwritten here, while separator panes keep theirs.
        if (ui.m_bTextSet)
            p.text = ui.m_strText.str();
        else
            p.text = ui.m_bEnabled ? AfxFrameworkString(p.id) : "";
        if (ui.m_bEnabled)
            p.style &= ~SBPS_DISABLED;
        else
            p.style |= SBPS_DISABLED;
    }
}

LRESULT CStatusBar::OnDescribe(WPARAM, LPARAM lParam)
{
    auto* pane = reinterpret_cast<DeskPane*>(lParam);
    if (!pane) return FALSE;
    CFrameWnd* target = m_pDockFrame ? m_pDockFrame : GetParentFrame();
    // Refreshes the panes first, so the rows below show the current indicator states.
    OnUpdateCmdUI(target, FALSE);
    pane->kind = DeskPaneKind::StatusBar;
    pane->rows.clear();
    for (const Pane& p : m_panes) {
        DeskListRow row;
        row.cells = {p.text};
        row.enabled = !(p.style & SBPS_DISABLED);
        pane->rows.push_back(row);
    }
    return TRUE;
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // The message pane is the first pane with the separator id (pane 0 when there is none).
    int index = CommandToIndex(ID_SEPARATOR);
    // On a bar without panes index 0 is out of range, and SetPaneText refuses it without harm.
    SetPaneText(index < 0 ? 0 : index, reinterpret_cast<LPCTSTR>(lParam));
    // The message also goes on to the default handling, but the result is TRUE whatever that
    // returns.
    Default();
    return TRUE;
}
