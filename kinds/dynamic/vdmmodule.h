// A module of the component view, and a module's visibility relationship to a subsystem or
// another module: their items, rows, comparison and merge; a module creates its relationships.
#pragma once

#include "core/vdmautowrapper.h"

class VdmModule : public VdmAutoWrapper {
public:
    explicit VdmModule(LPDISPATCH module);
    ~VdmModule() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override;
    BOOL OpenSpecification(BOOL doIt) override;
};

class VdmModuleVisibilityRelationship : public VdmAutoWrapper {
public:
    // subsystemVisibility: the supplier is a subsystem (else a module).
    VdmModuleVisibilityRelationship(LPDISPATCH relationship, BOOL subsystemVisibility);
    ~VdmModuleVisibilityRelationship() override;

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    static constexpr bool kOwnKey = true;  // the item's key is its unique id
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL GetDocumentation(CString& text) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override;
    BOOL OpenSpecification(BOOL doIt) override;

    BOOL m_isSubsystemVisibility;
};
