// An event of a state: its item (with the action run upon it, when it has one), its rows, its
// comparison and its merge. An event has no documentation and no specification dialog.
#pragma once

#include "core/vdmautowrapper.h"

class VdmEvent : public VdmAutoWrapper {
public:
    explicit VdmEvent(LPDISPATCH event);
    ~VdmEvent() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
};
