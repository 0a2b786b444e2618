// The model's deployment diagram, parent of every processor and device of the model, of the
// connections between them and of the diagram's notes; and a connection between two nodes,
// which the tool holds as no object of its own but as the two nodes it joins.
#pragma once

#include "core/vdmautowrapper.h"

class VdmDeploymentDiagram : public VdmAutoWrapper {
public:
    // Takes over a reference to the model's interface; the diagram is asked of the model in each
    // operation.
    explicit VdmDeploymentDiagram(LPDISPATCH model);
    ~VdmDeploymentDiagram() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
};

class VdmConnection : public VdmAutoWrapper {
public:
    // Takes over a reference to each end; kind: 25 (two devices), 26 (two processors) or 27
    // (a processor, then a device).
    VdmConnection(LPDISPATCH end1, LPDISPATCH end2, int kind);
    // Releases both ends.
    ~VdmConnection() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is made of its ends
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;

    // The matching key of a connection between the nodes of those unique ids: the same whichever
    // id comes first for two nodes of one kind, and never the same for two other pairs.
    static CString Key(const CString& id1, const CString& id2, int kind);

    LPDISPATCH m_end1;
    LPDISPATCH m_end2;
    int m_connectionKind;
};
