// A link between two objects of a scenario diagram: its rows, comparison and merge, the two
// objects it needs in the base, and how a merge makes it between their base counterparts.
#pragma once

#include "core/vdmautowrapper.h"

class VdmLink : public VdmAutoWrapper {
public:
    explicit VdmLink(LPDISPATCH link);
    ~VdmLink() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;
    BOOL OpenSpecification(BOOL doIt) override;
};

// Makes the base counterpart of a reference link on the base counterpart of its client, joined
// to the base counterpart of its supplier: a new wrapper on it, to be filled from the reference.
// A link is only made between ends the base holds: when the client, or a supplier the reference
// link has, is missing there, nothing is made and the answer is NULL. Runs inside the caller's
// guarded block.
VdmAutoWrapper* CreateBaseLink(VdmAutoWrapper& referenceLink);
