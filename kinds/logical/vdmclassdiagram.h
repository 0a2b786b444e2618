// A class diagram or a use-case diagram: the packages, classes, associations and use cases it
// shows (its rows and its comparison), a merge that shows the base counterparts of what the
// reference shows where the reference shows them, and its notes as children.
#pragma once

#include "core/vdmautowrapper.h"
#include "core/vdmdoc.h"
#include "core/vdmelement.h"
#include "res/resource.h"
#include "vemo/vemo_diagram.h"

class VdmClassDiagram : public VdmAutoWrapper {
public:
    explicit VdmClassDiagram(LPDISPATCH diagram);
    ~VdmClassDiagram() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;
};

// Creates in the base package or use case (Owner: its driver, which has AddClassDiagram) the
// counterpart of a reference class diagram: a row of the owner's children table. The tool makes
// only class diagrams: one made for a use-case diagram would be a stray class diagram beside a
// use-case diagram still missing, so for a use-case diagram nothing is made and the merge tells
// the user why; the item stays reference-only.
template <class Owner>
VdmAutoWrapper* CreateClassDiagram(Owner& base, VdmAutoWrapper& referenceDiagram)
{
    VdmLent<IVemoClassDiagram> other(referenceDiagram);
    if (other->IsUseCaseDiagram()) {
        if (VdmDoc* doc = VdmDoc::GetCurrent()) doc->NoteLeftReferenceOnly(IDS_MSG_USE_CASE_DIAGRAM_NOT_MADE);
        return nullptr;
    }
    return WrapCreated<VdmClassDiagram>(base.AddClassDiagram(other->GetName()));
}
