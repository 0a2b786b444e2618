// A class parameter of a parameterised class: a keyless leaf that pairs by its place among the
// class's parameters. It shows, compares and copies only its name, type and initial value.
#pragma once

#include "core/vdmautowrapper.h"

class VdmClassParameter : public VdmAutoWrapper {
public:
    // position: the 1-based place of the parameter in its class's collection.
    VdmClassParameter(LPDISPATCH parameter, int position);
    ~VdmClassParameter() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;

    int m_position;
};
