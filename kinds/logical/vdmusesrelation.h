// A uses relation of a class: a leaf item naming its supplier, its rows, its comparison and its
// merge, and the supplier class that must be in the base first.
#pragma once

#include "core/vdmautowrapper.h"

class VdmUsesRelation : public VdmAutoWrapper {
public:
    explicit VdmUsesRelation(LPDISPATCH relation);
    ~VdmUsesRelation() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;
    BOOL OpenSpecification(BOOL doIt) override;
};
