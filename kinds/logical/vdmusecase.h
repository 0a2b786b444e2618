// A use case of a package: its subtree, rows, comparison and merge, and the children a use case
// can create.
#pragma once

#include "core/vdmautowrapper.h"

class VdmUseCase : public VdmAutoWrapper {
public:
    explicit VdmUseCase(LPDISPATCH useCase);
    ~VdmUseCase() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL OpenSpecification(BOOL doIt) override;
};
