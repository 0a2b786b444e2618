// A message of a scenario diagram, from a sender object to a receiver object at a place in the
// diagram's message order: its rows, comparison and merge, and the elements it needs in the base.
#pragma once

#include "core/vdmautowrapper.h"

class VdmMessage : public VdmAutoWrapper {
public:
    // position: the message's 1-based place among its diagram's messages.
    VdmMessage(LPDISPATCH message, int position);
    ~VdmMessage() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;
    BOOL OpenSpecification(BOOL doIt) override;

    // The place the message had when it was read, or the place it was made at in the base; a
    // merge takes the reference's.
    int m_position;
};
