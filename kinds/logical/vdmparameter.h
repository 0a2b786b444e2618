// A parameter of an operation: a keyless leaf that pairs by its place among the operation's
// parameters; its rows, its comparison and its merge.
#pragma once

#include "core/vdmautowrapper.h"

class VdmParameter : public VdmAutoWrapper {
public:
    // position: the 1-based place of the parameter in its operation's collection.
    VdmParameter(LPDISPATCH parameter, int position);
    ~VdmParameter() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;

    int m_position;
};

// The item of a parameter or a class parameter: kind parameter, the default key, no children.
BOOL InsertParameterItem(VdmAutoWrapper& parameter, CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data);
