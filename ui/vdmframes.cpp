/*
 * Builds the nested splitters of a comparison window and gives each pane its code. A frame's
 * OnCreateClient runs CreateTreeAndList first, which takes the window's role from the document,
 * and then adds the text panes below the list; FALSE at a step means no window. The codes are set
 * straight after creation because the panes read them in their initial update. Afterwards the tree
 * pane drives the frame, calling ShowItem for a selection and ClearPanes when items go.
 */
#include "ui/vdmframes.h"

#include "core/vdmsettings.h"
#include "ui/mainframe.h"
#include "core/vdmbridge.h"
#include "core/vdmstate.h"
#include "ui/vdmdocument.h"
#include "ui/vdmpanes.h"

// The shared base has a pure virtual ShowItem, so it gets type information only; the two concrete
// frames can be created from their runtime class.
IMPLEMENT_DYNAMIC(VdmSplitterFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(VdmSplitter3Frame, VdmSplitterFrame)
IMPLEMENT_DYNCREATE(VdmSplitter4Frame, VdmSplitterFrame)

BEGIN_MESSAGE_MAP(VdmSplitterFrame, CMDIChildWnd)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

VdmDocument* VdmSplitterFrame::GetDoc() const
{
    // A missing document or one of another class gives NULL, which callers must test.
    return dynamic_cast<VdmDocument*>(const_cast<VdmSplitterFrame*>(this)->GetActiveDocument());
}

BOOL VdmSplitterFrame::CreateTreeAndList(LPCREATESTRUCT lpcs, CCreateContext* pContext, BOOL differenceFrame)
{
    auto* doc = pContext ? dynamic_cast<VdmDocument*>(pContext->m_pCurrentDoc) : nullptr;
    if (!doc) return FALSE;
    // The document hands out each role once, so this call uses the role up; 0 means the comparison
    // already has that window.
    m_windowKind = doc->TakeWindowKind(differenceFrame);
    if (!m_windowKind) return FALSE;

    CRect client;
    GetClientRect(&client);
    // An empty client area falls back to the size requested for the frame, so the pane sizes below
    // are not worked out from zero.
    m_width = client.Width() > 0 ? client.Width() : lpcs->cx;
    m_height = client.Height() > 0 ? client.Height() : lpcs->cy;

    if (!m_outer.CreateStatic(this, 1, 2)) return FALSE;
    if (!m_outer.CreateView(0, 0, RUNTIME_CLASS(VdmTreeView), CSize(m_width / 3, m_height), pContext)) return FALSE;
    m_tree = dynamic_cast<VdmTreeView*>(m_outer.GetPane(0, 0));
    if (!m_tree) return FALSE;
    m_tree->SetFrame(this);
    // The window part and the pane part share one number; masking with 0xF0 gives the window back.
    m_tree->m_viewKind = m_windowKind | PaneTree;
    // The tree is the window's active pane until the user moves on.
    SetActiveView(m_tree, FALSE);

    // The inner splitter takes the child ID of the outer one's right cell; that ID is how the
    // outer splitter finds and places it as a pane.
    if (!m_middle.CreateStatic(&m_outer, 2, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, m_outer.IdFromRowCol(0, 1)))
        return FALSE;
    // With a window height of 600 the list asks for 700.
    if (!m_middle.CreateView(0, 0, RUNTIME_CLASS(VdmListView), CSize(0, 7 * m_height / 6), pContext)) return FALSE;
    m_list = dynamic_cast<VdmListView*>(m_middle.GetPane(0, 0));
    if (!m_list) return FALSE;
    m_list->m_viewKind = static_cast<UINT>(m_windowKind | PaneList);
    return TRUE;
}

void VdmSplitterFrame::OnDestroy()
{
    // Set before the base call: a parent receives WM_DESTROY ahead of its children, and the tree
    // pane calls ClearPanes from its own WM_DESTROY, when the list or text pane may be gone.
    m_destroying = TRUE;
    CMDIChildWnd::OnDestroy();
}

void VdmSplitterFrame::ClearPanes()
{
    if (m_destroying) return;
    if (m_list) m_list->DeleteAllRows();
    for (VdmTextView* text : m_text)
        if (text) text->Clear();
}

void VdmSplitterFrame::OnUpdateFrameTitle(BOOL)
{
    // The title comes whole from the document by role, so the framework's add-to-title flag is
    // ignored.
    VdmDocument* doc = GetDoc();
    if (!doc || m_destroying) return;
    CString title;
    doc->GetWindowTitle(m_windowKind, title);
    SetWindowText(title);
}

void VdmSplitterFrame::OnClose()
{
    // Closing one comparison window closes all of them; the close of all windows posts a close
    // to each, and those go the framework's way.
    VdmMainFrame* main = VdmGetMainFrame();
    if (main && !main->CloseAllChildren(this)) return;
    CMDIChildWnd::OnClose();
}

// ---- Base and Reference windows ---------------------------------------------------------------

BOOL VdmSplitter3Frame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // Must come first: it creates the splitter that receives the text pane and sets the role
    // tested below.
    if (!CreateTreeAndList(lpcs, pContext, FALSE)) return FALSE;
    // The list asks for more than the whole height, so the text pane starts closed.
    if (!m_middle.CreateView(1, 0, RUNTIME_CLASS(VdmTextView), CSize(0, 0), pContext)) return FALSE;
    m_text[0] = dynamic_cast<VdmTextView*>(m_middle.GetPane(1, 0));
    if (!m_text[0]) return FALSE;
    m_text[0]->m_viewKind = m_windowKind | (m_windowKind == WindowBase ? PaneBaseText : PaneReferenceText);
    return TRUE;
}

void VdmSplitter3Frame::ShowItem(VdmBridge* bridge)
{
    // When FillList returns FALSE the documentation pane is left as it was.
    if (!bridge || !m_list) return;
    // A one-sided item keeps its element as the base, so the base side shows the documentation
    // of the Reference window's items as well.
    if (bridge->FillList(m_list->GetListCtrl(), VdmSettings().showProperties) && m_text[0])
        bridge->ShowDocumentation(m_text[0]->GetEditCtrl(), TRUE);
}

// ---- Difference window ------------------------------------------------------------------------

BOOL VdmSplitter4Frame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!CreateTreeAndList(lpcs, pContext, TRUE)) return FALSE;
    // A third splitter fills the lower cell of the middle one, so both texts sit side by side
    // under the list.
    if (!m_textRow.CreateStatic(&m_middle, 1, 2, WS_CHILD | WS_VISIBLE | WS_BORDER, m_middle.IdFromRowCol(1, 0)))
        return FALSE;
    // For a window 1280 wide the base text asks for 600; the reference text, in the last column,
    // takes what remains.
    if (!m_textRow.CreateView(0, 0, RUNTIME_CLASS(VdmTextView), CSize(15 * m_width / 32, 0), pContext) ||
        !m_textRow.CreateView(0, 1, RUNTIME_CLASS(VdmTextView), CSize(0, 0), pContext))
        return FALSE;
    m_text[0] = dynamic_cast<VdmTextView*>(m_textRow.GetPane(0, 0));
    m_text[1] = dynamic_cast<VdmTextView*>(m_textRow.GetPane(0, 1));
    if (!m_text[0] || !m_text[1]) return FALSE;
    m_text[0]->m_viewKind = ViewDifferenceBaseText;
    m_text[1]->m_viewKind = ViewDifferenceReferenceText;
    return TRUE;
}

void VdmSplitter4Frame::ShowItem(VdmBridge* bridge)
{
    if (!bridge || !m_list) return;
    // Each step runs only if the one before succeeded. The text panes need no test, as
    // OnCreateClient refuses the window without both.
    if (bridge->FillDiffList(m_list->GetListCtrl(), VdmSettings().showProperties, VdmSettings().showIdenticalListItems) &&
        bridge->ShowDocumentation(m_text[0]->GetEditCtrl(), TRUE))
        bridge->ShowDocumentation(m_text[1]->GetEditCtrl(), FALSE);
}

void VdmSplitter4Frame::ActivateFrame(int)
{
    // The requested show command is dropped.
    VdmSplitterFrame::ActivateFrame(SW_SHOWMAXIMIZED);
}
