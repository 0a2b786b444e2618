// The root element of each side's tree: the tool's model, or, for a compared controlled unit,
// a plain container without a tool object under which the document puts the unit.
#pragma once

#include "core/vdmautowrapper.h"
#include "core/vdmdoc.h"

class VdmModel : public VdmAutoWrapper {
public:
    // Takes over the model's interface (NULL for a unit container).
    VdmModel(LPDISPATCH model, LPCTSTR fileName, BOOL isUnitContainer);
    ~VdmModel() override;

    // The root of a whole-model side (the document's root maker).
    static VdmAutoWrapper* MakeRoot(LPDISPATCH model, const CString& path);
    // The roots of a unit side: the container and the unit's package or subsystem.
    static const VdmUnitMakers& UnitMakers();

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override;
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override;
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) override;
    BOOL MergeFrom(VdmAutoWrapper* reference) override;
    BOOL OpenSpecification(BOOL doIt) override;

    CString m_fileName;
    BOOL m_isUnitContainer;
};
