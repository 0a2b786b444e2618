// A note on a diagram (any diagram kind, and a state machine's diagram): a keyless leaf that
// pairs with the other side's notes in order, compares by its text alone, and whose merge
// copies the text and the place. Diagrams insert their notes with InsertChildren<VdmNoteView>
// and create a missing one with AddNoteToDiagram.
#pragma once

#include "core/vdmautowrapper.h"
#include "core/vdmfatal.h"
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

// Creates on baseDiagram (driven by Diagram, any driver with AddNoteView) the counterpart of the
// reference note, named and typed as the reference note is, and fills it from the reference.
// *created is the new note, or stays NULL when the tool made none (FALSE then). Callers run it
// inside their own guarded block.
template <class Diagram>
BOOL AddNoteToDiagram(VdmAutoWrapper& baseDiagram, VdmAutoWrapper** created, VdmAutoWrapper* referenceNote)
{
    LPDISPATCH note = NULL;
    {
        VdmLent<Diagram> diagram(baseDiagram);
        VdmLent<IVemoNoteView> other(*referenceNote);
        note = diagram->AddNoteView(other->GetName(), other->GetNoteType());
    }
    if (!note) return FALSE;
    *created = new VdmNoteView(note);
    return (*created)->MergeFrom(referenceNote);
}
