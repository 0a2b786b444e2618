// A module diagram of a subsystem: the subsystems and modules it shows, with the places and
// sizes of their views, and its notes.
#pragma once

#include "core/vdmautowrapper.h"

class VdmModuleDiagram : public VdmAutoWrapper {
public:
    explicit VdmModuleDiagram(LPDISPATCH diagram);
    ~VdmModuleDiagram() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;
};
