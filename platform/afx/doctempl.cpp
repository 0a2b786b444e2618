/*
 * Creates documents together with their frames and views from runtime classes and one resource id,
 * and tracks the open documents. OpenDocumentFile is the main path: it creates the document,
 * builds a frame around it, loads or initialises the data, and then runs the first update of the
 * views. A document and its template point at each other, so AddDocument and RemoveDocument, and
 * both destructors, keep the two sides consistent.
 */
#include "platform/afx/doctempl.h"

#include <vector>

#include "platform/afx/doc.h"
#include "platform/afx/frame.h"
#include "platform/afx/resource.h"
#include "platform/afx/winapp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    // The strings are read once; a missing resource leaves them empty, and GetDocString then
    // returns FALSE for every index.
    if (m_strDocStrings.IsEmpty()) {
        LPCTSTR text = AfxFindString(m_nIDResource);
        m_strDocStrings = text ? text : "";
    }
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // The parts, separated by '\n': window title, document name, new-file name, filter name,
    // filter extension, registry type id, registry type name.
    rString.Empty();
    // With "Main\nText", docName skips one separator at 4, starts at 5 and yields "Text", while
    // filterName runs out of separators and returns FALSE. A part that is present but empty also
    // returns FALSE.
    const std::string& all = m_strDocStrings.str();
    size_t start = 0;
    for (int i = 0; i < static_cast<int>(index); ++i) {
        size_t nl = all.find('\n', start);
        if (nl == std::string::npos) return FALSE;
        start = nl + 1;
    }
    size_t end = all.find('\n', start);
    rString = CString(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
    return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // A document that belongs to another template keeps its pointer.
    if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass) return nullptr;
    auto* doc = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (!doc) return nullptr;
    // This call is virtual, so a derived template can also enter the document in its own list
    // before anyone else sees it.
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (!m_pFrameClass) return nullptr;
    // The context travels through LoadFrame to tell the frame's creation code which view class to
    // create and which document to attach it to.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    auto* frame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (!frame) return nullptr;
    // A frame that fails to load has deleted itself after its last message.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context)) return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing a document takes it off the template's list, so the loop walks a copy.
    std::vector<CDocument*> docs;
    POSITION pos = GetFirstDocPosition();
    while (pos) docs.push_back(GetNextDoc(pos));
    for (CDocument* doc : docs) {
        // A document may have gone with another one's frames.
        bool still = false;
        // The copied pointer is only compared with the live list, never dereferenced, until it is
        // known to be still there.
        POSITION p = GetFirstDocPosition();
        while (p && !still) still = GetNextDoc(p) == doc;
        if (still) doc->OnCloseDocument();
    }
}

BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    // The first cancel or failed save stops the walk; documents already saved stay saved.
    // GetNextDoc moves pos on before SaveModified runs.
    while (pos)
        if (!GetNextDoc(pos)->SaveModified()) return FALSE;
    return TRUE;
}

// ---- CMultiDocTemplate ------------------------------------------------------------------------

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    // Called here and not in the base constructor, where the virtual call would reach only the
    // base version and load no menu or accelerators.
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents that outlive the template lose their pointer to it, so their destructors do not
    // call into a destroyed object.
    POSITION pos = m_docList.GetHeadPosition();
    while (pos) static_cast<CDocument*>(m_docList.GetNext(pos))->m_pDocTemplate = nullptr;
    m_docList.RemoveAll();
    // The IsMenu test skips a menu handle that has already been destroyed.
    if (m_hMenuShared && ::IsMenu(m_hMenuShared)) ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    // Each handle is loaded only while it is null, so repeated calls neither leak nor replace
    // resources.
    if (!m_hMenuShared) m_hMenuShared = ::LoadMenu(NULL, m_nIDResource);
    if (!m_hAccelTable) m_hAccelTable = ::LoadAccelerators(NULL, m_nIDResource);
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    if (!m_docList.Find(pDoc)) m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // This also runs from the document's destructor, so it may use the pointer only as a key and
    // for the base's back pointer check.
    if (POSITION pos = m_docList.Find(pDoc)) m_docList.RemoveAt(pos);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return m_docList.GetHeadPosition();
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return static_cast<CDocument*>(const_cast<CPtrList&>(m_docList).GetNext(rPos));
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    // The document name with the next number ("Parvex1"), or the untitled text alone.
    CString title;
    if (GetDocString(title, docName) && !title.IsEmpty()) {
        CString number;
        // The counter is read but not raised here; OpenDocumentFile raises it after success, so a
        // failed new document does not use up a number.
        number.Format("%u", m_nUntitledCount + 1);
        title += number;
    } else {
        title = AfxFrameworkString(AFX_IDS_UNTITLED);
    }
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (!doc) return nullptr;
    // The document lives through the frame's creation even if a view comes and goes.
    BOOL autoDelete = doc->m_bAutoDelete;
    // Otherwise a view removed during a failed frame creation could delete the document, and the
    // delete below would free it twice.
    doc->m_bAutoDelete = FALSE;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    // The default title is set before OnNewDocument, so an override can still replace it.
    if (!lpszPathName) SetDefaultTitle(doc);
    BOOL ok = lpszPathName ? doc->OnOpenDocument(lpszPathName) : doc->OnNewDocument();
    if (!ok) {
        // Removing the frame's last view normally deletes the auto-delete document, so doc may be
        // dangling afterwards. The list lookup that follows compares only the pointer value.
        frame->DestroyWindow();
        // A document that had no view in the frame did not go with it.
        if (m_docList.Find(doc)) delete doc;
        return nullptr;
    }
    if (lpszPathName)
        doc->SetPathName(lpszPathName);
    else
        ++m_nUntitledCount;
    // The first update comes last, when the data, path and title that the views may read are in
    // place.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
