// What start-up and the main frame need of the document and of the comparison windows: their
// run-time classes for the two document templates, the contact check, and the opening of the
// three windows of one comparison.
#pragma once

#include "platform/afx/afxwin.h"

class VdmDoc;
class VdmMainFrame;

CRuntimeClass* VdmDocumentClass();
CRuntimeClass* VdmSplitter3FrameClass();
CRuntimeClass* VdmSplitter4FrameClass();
CRuntimeClass* VdmStartViewClass();

// TRUE when the document found that the tool no longer has its model open and closed itself.
BOOL VdmCheckModelContact(VdmDoc* doc);
// Keeps the contact check quiet until the next comparison has opened its windows.
void VdmSuspendContactCheck(VdmDoc* doc);
// Opens the document and its Reference, Base and Difference windows for the chosen files.
void VdmOpenComparison(VdmMainFrame* frame);
