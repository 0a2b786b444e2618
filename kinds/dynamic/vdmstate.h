// A state of a state machine, at any depth: its item with its actions, events, sub-states and
// the transitions that leave it, its rows, its comparison, its merge, and the sub-states and
// transitions it creates in the base.
#pragma once

#include "core/vdmautowrapper.h"

class VdmStateMachine;

class VdmState : public VdmAutoWrapper {
public:
    // stateMachine: the wrapper of the machine that holds the state, directly or through its
    // super-states; not counted, and used only while the trees are in place.
    VdmState(LPDISPATCH state, VdmStateMachine* stateMachine);
    ~VdmState() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL OpenSpecification(BOOL doIt) override;

    // Wraps a state just created in the base under stateMachine: shows it on the machine's
    // diagram where the reference state stands on its own machine's diagram, and fills it from
    // the reference. *created stays NULL when the tool made no state.
    static BOOL Place(VdmAutoWrapper** created, LPDISPATCH state, VdmStateMachine* stateMachine, VdmState& reference);

    VdmStateMachine* m_stateMachine;
};
