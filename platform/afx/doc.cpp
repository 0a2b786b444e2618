/*
 * Keeps a document's title, path, modified flag and view list in step with the frames that show
 * it. The view list also drives its lifetime: when RemoveView takes out the last view of an
 * auto-delete document, OnChangedViewList closes and deletes it. Saving runs from DoFileSave
 * through DoSave to the overridable OnSaveDocument, and the close command asks through
 * SaveModified first. Commands the document does not handle go on to its template.
 */
#include "platform/afx/doc.h"

#include <algorithm>
#include <vector>

#include "platform/afx/doctempl.h"
#include "platform/afx/frame.h"
#include "platform/afx/view.h"
#include "platform/afx/winapp.h"
#include "platform/win/commdlg.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views that outlive the document no longer point at it.
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos) static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    // The list is emptied directly rather than through RemoveView, whose OnChangedViewList call
    // would start a close on an object already being destroyed.
    m_viewList.RemoveAll();
    // The template must forget the document here, or its list would keep a pointer to freed
    // memory.
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL)
{
    m_strPathName = lpszPathName;
    CString name = m_strPathName;
    // For "/tmp/a.txt" the last slash is at 4, so the title becomes "a.txt". A path without a
    // slash becomes the title unchanged.
    int slash = name.ReverseFind('/');
    if (slash >= 0) name = name.Mid(slash + 1);
    SetTitle(name);
}

void CDocument::AddView(CView* pView)
{
    // Null and repeated views are ignored, so a view is listed once and a single RemoveView takes
    // it out completely.
    if (!pView || m_viewList.Find(pView)) return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    POSITION pos = m_viewList.Find(pView);
    if (!pos) return;
    m_viewList.RemoveAt(pos);
    // The back pointer is cleared before OnChangedViewList because that call may delete the
    // document; nothing may use the document's members after it.
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.GetHeadPosition();
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return static_cast<CView*>(const_cast<CPtrList&>(m_viewList).GetNext(rPosition));
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A copy: an update may add or remove views.
    std::vector<CView*> views;
    POSITION pos = GetFirstViewPosition();
    while (pos) views.push_back(GetNextView(pos));
    // Each view is looked up again before its call, so one removed by an earlier update is skipped
    // without being dereferenced. Views added during the pass are not called. With a null pSender
    // no view is left out.
    for (CView* view : views)
        if (view != pSender && m_viewList.Find(view)) view->OnUpdate(pSender, lHint, pHint);
}

void CDocument::OnChangedViewList()
{
    if (m_bAutoDelete && m_viewList.IsEmpty()) {
        // This may delete the document, so the return must follow before UpdateFrameCounts touches
        // any member.
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    std::vector<CFrameWnd*> frames;
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* view = GetNextView(pos);
        CFrameWnd* frame = view->GetParentFrame();
        // Several views can share one frame, so a frame is collected once. Frames whose views are
        // all hidden get no number.
        if (frame && view->IsWindowVisible() && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    // A single frame gets number 0; with three frames n starts at 1 and they get 1, 2 and 3 in
    // view order.
    int n = frames.size() > 1 ? 1 : 0;
    for (CFrameWnd* frame : frames) {
        frame->m_nWindow = n ? n++ : 0;
        frame->OnUpdateFrameTitle(TRUE);
    }
    // The main window's title names the active document too (a new title after Save As).
    CWnd* main = AfxGetMainWnd();
    // A main window that is itself one of the collected frames was already updated in the loop
    // above.
    if (main && main->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && std::find(frames.begin(), frames.end(), main) == frames.end())
        static_cast<CFrameWnd*>(main)->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    // The flag is reset after DeleteContents, so an override that marks the document modified
    // while clearing it still leaves a new document unmodified. The emptied path makes the next
    // save ask for a name.
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The base version reads nothing from the path; a class with file data overrides it. The path
// itself is stored by the caller once this returns TRUE.
BOOL CDocument::OnOpenDocument(LPCTSTR)
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR)
{
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::DeleteContents() {}

void CDocument::OnCloseDocument()
{
    // Closing the frames removes the views; the document must not go while that happens.
    BOOL autoDelete = m_bAutoDelete;
    // With the flag still set, removing the last view would enter OnCloseDocument again through
    // OnChangedViewList and delete the document inside this loop.
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty()) {
        // The head is fetched afresh on each turn because destroying one frame can remove several
        // views.
        auto* view = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* frame = view->GetParentFrame();
        if (frame) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else {
            view->DestroyWindow();
        }
        // A view whose window is gone but that stayed in the list would loop forever.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // Deletion comes last, and callers must treat the document as gone once OnCloseDocument
    // returns.
    if (m_bAutoDelete) delete this;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified()) return TRUE;
    // The question names the full path if there is one, then the title, then the untitled text.
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    if (name.IsEmpty()) name = AfxFrameworkString(AFX_IDS_UNTITLED);
    CString prompt = AfxFrameworkString(AFX_IDP_ASK_TO_SAVE);
    prompt.Replace("%1", name);
    CWinApp* app = AfxGetApp();
    int answer = app ? app->DoMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION, AFX_IDP_ASK_TO_SAVE)
                     : ::MessageBox(NULL, prompt, "", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    switch (answer) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A cancelled file dialog or a failed save returns FALSE here too, which keeps the
        // document open. Answering No falls to the default and lets the close go on.
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* view = GetNextView(pos);
        // With views in frames A and B, closing A finds B's view and asks nothing; closing B
        // afterwards reaches SaveModified.
        if (view->GetParentFrame() != pFrame) return TRUE;  // another frame still shows it
    }
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strPathName));
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString path = lpszPathName ? lpszPathName : "";
    if (path.IsEmpty()) {
        char buffer[4096] = {0};
        CString title = AfxFrameworkString(AFX_IDS_SAVEFILE);
        CString filter;
        if (m_pDocTemplate) {
            CString name, ext;
            // Both strings are needed for an entry: "Text" and ".txt" give "Text|*.txt|", and the
            // entry for all files follows it.
            if (m_pDocTemplate->GetDocString(name, CDocTemplate::filterName) &&
                m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt))
                filter = name + "|*" + ext + "|";
        }
        filter += CString(AfxFrameworkString(AFX_IDS_ALLFILTER)) + "|*||";
        std::string raw = filter.str();
        // The dialog expects description and pattern pairs separated by NULs, with an empty string
        // at the end; the closing "||" supplies that end. The string raw must stay alive until the
        // dialog returns, since ofn only points into it.
        for (char& c : raw)
            if (c == '|') c = '\0';
        OPENFILENAME ofn{};
        ofn.lStructSize = sizeof ofn;
        CWnd* main = AfxGetMainWnd();
        ofn.hwndOwner = main ? main->m_hWnd : NULL;
        ofn.lpstrFilter = raw.c_str();
        ofn.lpstrFile = buffer;
        ofn.nMaxFile = sizeof buffer;
        ofn.lpstrTitle = title;
        if (!::GetSaveFileName(&ofn)) return FALSE;
        path = buffer;
    }
    if (!OnSaveDocument(path)) return FALSE;
    // The path changes only after a successful save, so a failure keeps the old name. With
    // bReplace FALSE the document keeps its path and title.
    if (bReplace) SetPathName(path);
    return TRUE;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own message map comes first; the template sees only what it left unhandled.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate ? m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
}

void CDocument::OnFileClose()
{
    if (!SaveModified()) return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    // A null path brings up the dialog even when the document already has a file name.
    DoSave(nullptr);
}
