/*
 * Gives the answers an element kind inherits for operations it does not override, releases the
 * interface a wrapper took over, and looks up prerequisites in the trees of the current
 * comparison.
 */
#include "core/vdmautowrapper.h"

#include "core/vdmdoc.h"
#include "core/vdmstate.h"

VdmAutoWrapper::VdmAutoWrapper(LPDISPATCH dispatch, int kind) : m_dispatch(dispatch), m_refCount(0), m_kind(kind) {}

VdmAutoWrapper::~VdmAutoWrapper()
{
    if (m_dispatch) {
        m_dispatch->Release();
        m_dispatch = NULL;
    }
}

BOOL VdmAutoWrapper::GetDocumentation(CString& text) { return TRUE; }

BOOL VdmAutoWrapper::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) { return FALSE; }

BOOL VdmAutoWrapper::CollectPrerequisites(VdmTreeItemList& missing) { return TRUE; }

BOOL VdmAutoWrapper::OpenSpecification(BOOL doIt) { return FALSE; }

BOOL VdmAutoWrapper::SaveUnit() { return FALSE; }

BOOL VdmAutoWrapper::SaveUnitAs(LPCTSTR path) { return FALSE; }

BOOL VdmAutoWrapper::RequireInBase(VdmTreeItemList& missing, int kind, const CString& uniqueId)
{
    VdmDoc* doc = VdmDoc::GetCurrent();
    if (!doc) {
        // Without a comparison nothing can be looked up; the element counts as missing.
        missing.AddTail(new VdmTreeItem(NULL));
        return FALSE;
    }
    // The reference is searched only on a miss, and a NULL result is wrapped all the same, so one
    // miss appends one entry. A second call for the same absent element appends another.
    if (doc->FindTreeItem(SideBase, kind, uniqueId)) return TRUE;
    missing.AddTail(new VdmTreeItem(doc->FindTreeItem(SideReference, kind, uniqueId)));
    return FALSE;
}
