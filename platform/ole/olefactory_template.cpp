/*
 * Serves documents to OLE clients through a document template. ConnectTemplate stores the template
 * and takes the ProgID from its document string; UpdateRegistry registers the class under that
 * ProgID, and OnCreateObject opens a document for a client. With a null template the ProgID stays
 * empty, registration returns FALSE and no object is created.
 */
#include "platform/afx/doc.h"
#include "platform/afx/doctempl.h"
#include "platform/ole/olefactory.h"

COleTemplateServer::COleTemplateServer() : COleObjectFactory(CLSID_NULL, FALSE, "")
{
}

void COleTemplateServer::ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL multiInstance)
{
    m_clsid = clsid;
    m_pDocTemplate = pDocTemplate;
    m_multiInstance = multiInstance;
    CString progID;
    if (pDocTemplate) pDocTemplate->GetDocString(progID, CDocTemplate::regFileTypeId);
    m_progID = progID;
}

BOOL COleTemplateServer::UpdateRegistry(OLE_APPTYPE type)
{
    if (!m_pDocTemplate || m_progID.IsEmpty()) return FALSE;
    CString description;
    m_pDocTemplate->GetDocString(description, CDocTemplate::regFileTypeName);
    if (description.IsEmpty()) description = m_progID;
    return AfxOleRegisterServerClass(m_clsid, m_progID, description, type);
}

CCmdTarget* COleTemplateServer::OnCreateObject()
{
    if (!m_pDocTemplate) return nullptr;
    // In MFC a null path makes a new, untitled document, and FALSE keeps its window hidden.
    CDocument* document = m_pDocTemplate->OpenDocumentFile(nullptr, FALSE);
    if (!document) return nullptr;
    document->EnableAutomation();
    // The framework keeps a reference of its own: the document is closed with its windows, not by
    // the client's last release.
    document->ExternalAddRef();
    return document;
}
