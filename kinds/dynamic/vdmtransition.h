// A transition that leaves a state: its item (named by its trigger event), its rows, its
// comparison, its merge and the states that must be in the base before it is created there.
// Its source state creates it in the base.
#pragma once

#include "core/vdmautowrapper.h"

class VdmTransition : public VdmAutoWrapper {
public:
    explicit VdmTransition(LPDISPATCH transition);
    ~VdmTransition() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;
    BOOL OpenSpecification(BOOL doIt) override;
};
