// A package of the logical view: its subtree, rows, comparison and merge, the children a
// package can create, and saving when it is the compared controlled unit.
#pragma once

#include "core/vdmautowrapper.h"

class VdmCategory : public VdmAutoWrapper {
public:
    explicit VdmCategory(LPDISPATCH category);
    ~VdmCategory() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL OpenSpecification(BOOL doIt) override;
    BOOL SaveUnit() override;
    BOOL SaveUnitAs(LPCTSTR path) override;
};
