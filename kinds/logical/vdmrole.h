// One end of an association: a leaf item "name : owner", its rows, its comparison and its merge,
// which replaces the role's keys.
#pragma once

#include "core/vdmautowrapper.h"

class IVemoRole;

class VdmRole : public VdmAutoWrapper {
public:
    explicit VdmRole(LPDISPATCH role);
    ~VdmRole() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL OpenSpecification(BOOL doIt) override;
};

// Replaces the keys of the base role by new keys that bear the reference keys' names, types,
// values and unique ids, in the reference's order. Always TRUE.
BOOL MergeRoleKeys(IVemoRole& base, IVemoRole& reference);
