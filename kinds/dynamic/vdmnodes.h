// The nodes of the deployment view, processors and devices, and the processes that run on a
// processor: their items, rows, comparison and merge.
#pragma once

#include "core/vdmautowrapper.h"

class VdmProcessor : public VdmAutoWrapper {
public:
    explicit VdmProcessor(LPDISPATCH processor);
    ~VdmProcessor() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL OpenSpecification(BOOL doIt) override;
};

class VdmDevice : public VdmAutoWrapper {
public:
    explicit VdmDevice(LPDISPATCH device);
    ~VdmDevice() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL OpenSpecification(BOOL doIt) override;
};

class VdmProcess : public VdmAutoWrapper {
public:
    explicit VdmProcess(LPDISPATCH process);
    ~VdmProcess() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL OpenSpecification(BOOL doIt) override;
};
