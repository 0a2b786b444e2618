// The state machine of a class or a use case: shown as its state diagram, it holds the machine's
// top-level states and the notes of the diagram. It has no key: the machines of two counterparts
// pair by position.
#pragma once

#include "core/vdmautowrapper.h"

class VdmStateMachine : public VdmAutoWrapper {
public:
    explicit VdmStateMachine(LPDISPATCH machine);
    ~VdmStateMachine() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
};

// The last child of a class or use case: the machine (taken over, may be NULL) is shown only when
// it has states. FALSE: the reading was cancelled.
BOOL InsertStateMachineItem(CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH machine);
