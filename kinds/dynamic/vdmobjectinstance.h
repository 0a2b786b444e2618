// An object of a scenario diagram: its subtree (its links), rows, comparison and merge, the class
// it needs in the base, and the links it creates.
#pragma once

#include "core/vdmautowrapper.h"

class VdmObjectInstance : public VdmAutoWrapper {
public:
    explicit VdmObjectInstance(LPDISPATCH object);
    ~VdmObjectInstance() override;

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
