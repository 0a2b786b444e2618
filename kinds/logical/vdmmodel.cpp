#include "kinds/logical/vdmmodel.h"

#include <memory>
#include <vector>

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "core/vdmsettings.h"
#include "kinds/dynamic/vdmdeploymentdiagram.h"
#include "kinds/dynamic/vdmsubsystem.h"
#include "kinds/logical/vdmcategory.h"

VdmModel::VdmModel(LPDISPATCH model, LPCTSTR fileName, BOOL isUnitContainer)
    : VdmAutoWrapper(model, KindModel), m_fileName(fileName), m_isUnitContainer(isUnitContainer)
{
}

VdmModel::~VdmModel() = default;

VdmAutoWrapper* VdmModel::MakeRoot(LPDISPATCH model, const CString& path) { return new VdmModel(model, path, FALSE); }

const VdmUnitMakers& VdmModel::UnitMakers()
{
    static const VdmUnitMakers makers = {
        [](const CString& path) -> VdmAutoWrapper* { return new VdmModel(NULL, path, TRUE); },
        [](LPDISPATCH category) -> VdmAutoWrapper* { return new VdmCategory(category); },
        [](LPDISPATCH subsystem) -> VdmAutoWrapper* { return new VdmSubsystem(subsystem); },
    };
    return makers;
}

BOOL VdmModel::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        data->m_kind = m_kind;
        HTREEITEM item = InsertElementItem(tree, parent, data, m_fileName);
        if (m_isUnitContainer) return TRUE;

        // The top-level elements, all made before any is inserted: the root package, the
        // second root package, the root subsystem and the deployment diagram.
        std::vector<std::unique_ptr<VdmAutoWrapper>> tops;
        {
            VdmLent<IVemoModel> model(*this);
            tops.emplace_back(new VdmCategory(model->GetRootCategory()));
            tops.emplace_back(new VdmCategory(model->GetSecondRootCategory()));
            tops.emplace_back(new VdmSubsystem(model->GetRootSubsystem()));
            // The deployment diagram is reached through the model: a reference of its own.
            m_dispatch->AddRef();
            tops.emplace_back(new VdmDeploymentDiagram(m_dispatch));
        }
        for (std::unique_ptr<VdmAutoWrapper>& top : tops) {
            VdmAutoWrapper* wrapper = top.release();
            // The rest are deleted with the vector when one returns FALSE.
            if (!wrapper->InsertTreeItem(tree, item, NewItemData(wrapper))) return FALSE;
        }
        return TRUE;
    });
}

BOOL VdmModel::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    if (m_isUnitContainer) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModel> model(*this);
        AppendStandardTail(*model, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmModel::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    if (m_isUnitContainer) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModel> base(*this);
        VdmLent<IVemoModel> other(*reference);
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return TRUE;
    });
}

// The model's name is its file path, which the contact check compares with the base path, so
// the base model keeps its own name; everything else is copied.
BOOL VdmModel::MergeFrom(VdmAutoWrapper* reference)
{
    if (m_isUnitContainer) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModel> base(*this);
        VdmLent<IVemoModel> other(VdmKindCast<VdmModel>(*reference));
        CopyUniqueId(*base, *other);
        base->SetStereotype(other->GetStereotype());
        ReplaceExternalDocuments(*base, *other);
        CopyToolProperties(*base, *other);
        return TRUE;
    });
}

BOOL VdmModel::OpenSpecification(BOOL doIt)
{
    if (m_isUnitContainer || !doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModel> model(*this);
        model->OpenSpecification();
        return TRUE;
    });
}
