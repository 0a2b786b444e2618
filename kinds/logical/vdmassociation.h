// An association of a package: its item with its two roles, its rows, its comparison and its
// merge, the base roles it fills, and the link class and the ends that must be in the base before
// it is created there (the package creates it, through the owner of its first role).
#pragma once

#include "core/vdmautowrapper.h"

class IVemoRole;

class VdmAssociation : public VdmAutoWrapper {
public:
    explicit VdmAssociation(LPDISPATCH association);
    ~VdmAssociation() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;
    BOOL OpenSpecification(BOOL doIt) override;

    // The element at one end (the role's class, or its use case) must be in the base.
    BOOL RequireRoleSupplierInBase(VdmTreeItemList& missing, IVemoRole& role);
};
