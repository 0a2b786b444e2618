#include "app/bindings.h"

#include "ui/mainframe.h"

// Until the comparison document and its windows exist, the templates make plain documents and
// child frames, and a comparison ends once its files are chosen.

CRuntimeClass* VdmDocumentClass()
{
    return RUNTIME_CLASS(CDocument);
}

CRuntimeClass* VdmSplitter3FrameClass()
{
    return RUNTIME_CLASS(CMDIChildWnd);
}

CRuntimeClass* VdmSplitter4FrameClass()
{
    return RUNTIME_CLASS(CMDIChildWnd);
}

CRuntimeClass* VdmStartViewClass()
{
    return nullptr;
}

BOOL VdmCheckModelContact(VdmDoc*)
{
    return FALSE;
}

void VdmSuspendContactCheck(VdmDoc*)
{
}

void VdmOpenComparison(VdmMainFrame*)
{
}
