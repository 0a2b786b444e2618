// An operation of a class: its item with its parameters, its rows, its comparison and merge, and
// the creation of a missing parameter in the base.
#pragma once

#include "core/vdmautowrapper.h"

class VdmOperation : public VdmAutoWrapper {
public:
    explicit VdmOperation(LPDISPATCH operation);
    ~VdmOperation() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL OpenSpecification(BOOL doIt) override;
};
