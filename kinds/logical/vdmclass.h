// A class of the logical view: its subtree, rows, comparison and merge, the children a class can
// create, and the modules that must be in the base before it is created.
#pragma once

#include "core/vdmautowrapper.h"

class VdmClass : public VdmAutoWrapper {
public:
    explicit VdmClass(LPDISPATCH cls);
    ~VdmClass() override;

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
