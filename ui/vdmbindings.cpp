// What start-up and the main frame need of the document and of the comparison windows.
#include "app/bindings.h"

#include "app/vdmapp.h"
#include "core/vdmkinds.h"
#include "platform/afx/msgbox.h"
#include "res/resource.h"
#include "ui/mainframe.h"
#include "ui/vdmdocument.h"
#include "ui/vdmframes.h"
#include "ui/vdmpanes.h"

CRuntimeClass* VdmDocumentClass() { return RUNTIME_CLASS(VdmDocument); }
CRuntimeClass* VdmSplitter3FrameClass() { return RUNTIME_CLASS(VdmSplitter3Frame); }
CRuntimeClass* VdmSplitter4FrameClass() { return RUNTIME_CLASS(VdmSplitter4Frame); }
CRuntimeClass* VdmStartViewClass() { return RUNTIME_CLASS(VdmStartView); }

BOOL VdmCheckModelContact(VdmDoc* doc)
{
    return doc ? static_cast<VdmDocument*>(doc)->CheckModelContact() : FALSE;
}

void VdmSuspendContactCheck(VdmDoc* doc)
{
    if (doc) static_cast<VdmDocument*>(doc)->m_suspendContactCheck = TRUE;
}

CString VdmKindCaption(int kind)
{
    CString caption;
    caption.LoadString(GetElementKindCaptionId(kind));
    return caption;
}

namespace {

CString ExtensionOf(const CString& path)
{
    int slash = path.ReverseFind('/');
    int dot = path.ReverseFind('.');
    return dot > slash ? path.Mid(dot) : CString();
}

// The two paths, wherever they came from (dialogs, command line, the tool), pass the tests of
// the file dialogs before anything is read.
BOOL CheckFileTypes()
{
    if (!VdmFileTypeOfPath(theApp.m_basePath)) {
        AfxMessageBox(IDS_MSG_WRONG_FILE_TYPE, MB_OK);
        return FALSE;
    }
    CString baseExtension = ExtensionOf(theApp.m_basePath);
    CString referenceExtension = ExtensionOf(theApp.m_referencePath);
    if (baseExtension != referenceExtension || !VdmFileTypeOfPath(theApp.m_referencePath)) {
        CString format, text;
        format.LoadString(IDS_MSG_TYPE_MISMATCH);
        text.Format(format, static_cast<LPCTSTR>(baseExtension), static_cast<LPCTSTR>(referenceExtension));
        AfxMessageBox(text, MB_OK);
        return FALSE;
    }
    return TRUE;
}

// The document is still the application's (closing it clears that).
BOOL Alive(VdmDocument* doc) { return doc && VdmCurrentDocument() == doc; }

}  // namespace

void VdmOpenComparison(VdmMainFrame* frame)
{
    if (!frame || !CheckFileTypes()) return;
    // The Reference window: File New makes the document and reads the reference side.
    VdmDocument* previous = VdmCurrentDocument();
    theApp.OnFileNew();
    VdmDocument* doc = VdmCurrentDocument();
    if (!doc || doc == previous) return;
    // The Base window on the same document reads the base side; the Difference window compares.
    if (Alive(doc)) frame->OnWindowNew();
    if (Alive(doc)) frame->OpenDifferenceWindow();
    if (!Alive(doc)) return;
    auto* active = dynamic_cast<VdmSplitterFrame*>(frame->MDIGetActive());
    if (!active || active->m_windowKind != WindowDifference || !doc->HasComparison()) {
        // No half-open comparison: without its Difference window the comparison closes. Nothing
        // was merged, so nothing is asked.
        doc->OnCloseDocument();
        return;
    }
    doc->m_suspendContactCheck = FALSE;
}
