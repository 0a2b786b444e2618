// An action of a state (entry, exit or do action) or the action of an event: a leaf item, its
// rows, its comparison and its merge.
#pragma once

#include "core/vdmautowrapper.h"

class VdmAction : public VdmAutoWrapper {
public:
    // typeLabelId names where the action was found ("OnEntry", "OnExit", "EntryUntilExit" or
    // "UponEvent"); the tool's kind name of the action is read here, once.
    VdmAction(LPDISPATCH action, UINT typeLabelId);
    ~VdmAction() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL OpenSpecification(BOOL doIt) override;

    BOOL m_isPlainAction;  // the tool's kind name is exactly "Action"
    UINT m_typeLabelId;
};
