// An attribute of a class: a leaf item, its rows, its comparison and its merge.
#pragma once

#include "core/vdmautowrapper.h"

class VdmAttribute : public VdmAutoWrapper {
public:
    explicit VdmAttribute(LPDISPATCH attribute);
    ~VdmAttribute() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL OpenSpecification(BOOL doIt) override;
};
