// A sequence or collaboration diagram: its subtree (objects, messages, notes), rows, comparison
// and merge, and the objects, messages and notes it creates.
#pragma once

#include "core/vdmelement.h"
#include "vemo/vemo_diagram.h"

class VdmMessage;

class VdmScenarioDiagram : public VdmAutoWrapper {
public:
    // kind: the diagram's code when the caller knows it (a diagram a merge made); a diagram that
    // is read takes it from its type.
    explicit VdmScenarioDiagram(LPDISPATCH diagram, int kind = KindNone);
    ~VdmScenarioDiagram() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
};

// The base message of a reference message: the one the base already holds under its unique id,
// else a new one made at position between the base counterparts of its sender and receiver. NULL
// when the base lacks either end: nothing is made. Runs inside the caller's guarded block.
VdmMessage* FindOrCreateBaseMessage(IVemoScenarioDiagram& baseDiagram, VdmMessage& referenceMessage, int position);

// Creates a reference scenario diagram in a package or a use case, of the reference's type.
template <class ParentDriver>
VdmAutoWrapper* CreateScenarioDiagram(ParentDriver& parent, VdmAutoWrapper& referenceDiagram)
{
    VdmLent<IVemoScenarioDiagram> reference(referenceDiagram);
    return WrapCreated<VdmScenarioDiagram>(
        parent.AddScenarioDiagram(reference->GetName(), reference->GetDiagramType()), referenceDiagram.m_kind);
}
