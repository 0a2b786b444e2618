// A note on a diagram (any diagram kind, and a state machine's diagram): a keyless leaf that
// pairs with the other side's notes in order, compares by its text alone, and whose merge
// copies the text and the place. A diagram reads and creates its notes through the row
// {KindNote, &Driver::GetNoteViews, &InsertChildren<VdmNoteView>, &CreateNote<Driver>} of its
// children table.
#pragma once

#include "core/vdmautowrapper.h"
#include "core/vdmelement.h"
#include "vemo/vemo_diagram.h"

class VdmNoteView : public VdmAutoWrapper {
public:
    explicit VdmNoteView(LPDISPATCH note);
    ~VdmNoteView() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
};

// Creates on the base diagram (Diagram: its driver, any with AddNoteView) the counterpart of a
// reference note, named and typed as the reference note is: a row of the diagram's children
// table, after which the merge fills the note from the reference.
template <class Diagram>
VdmAutoWrapper* CreateNote(Diagram& base, VdmAutoWrapper& referenceNote)
{
    VdmLent<IVemoNoteView> other(referenceNote);
    return WrapCreated<VdmNoteView>(base.AddNoteView(other->GetName(), other->GetNoteType()));
}
