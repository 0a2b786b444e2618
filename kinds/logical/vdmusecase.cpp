#include "kinds/logical/vdmusecase.h"

#include <typeinfo>

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmstatemachine.h"
#include "kinds/logical/vdmclassdiagram.h"
#include "kinds/logical/vdminheritrelation.h"
#include "vemo/vemo_relation.h"

namespace {
constexpr int kImage = 26;
}

VdmUseCase::VdmUseCase(LPDISPATCH useCase) : VdmAutoWrapper(useCase) {}

VdmUseCase::~VdmUseCase() = default;

BOOL VdmUseCase::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoUseCase> useCase(*this);
            data->m_kind = KindUseCase;
            data->m_key = useCase->GetUniqueID();
            item = InsertElementItem(tree, parent, data, useCase->GetName(), kImage);
        }
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        // Children, one collection after the other: inherit relations (their suppliers are use
        // cases), then class and use-case diagrams, scenario diagrams and the state machine.
        auto collection = [this](LPDISPATCH (IVemoUseCase::*get)()) {
            VdmLent<IVemoUseCase> useCase(*this);
            return ((*useCase).*get)();
        };
        if (!InsertChildren<VdmInheritRelation>(tree, item, collection(&IVemoUseCase::GetInheritRelations),
                                                static_cast<int>(KindUseCase)))
            return FALSE;
        if (!InsertChildren<VdmClassDiagram>(tree, item, collection(&IVemoUseCase::GetClassDiagrams))) return FALSE;
        // (scenario diagrams)
        return InsertStateMachineItem(tree, item, collection(&IVemoUseCase::GetStateMachine));
    });
}

BOOL VdmUseCase::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUseCase> useCase(*this);
        AddRow(rows, IDS_PROP_NAME, useCase->GetName());
        AddRow(rows, IDS_PROP_RANK, useCase->GetRank());
        AddBoolRow(rows, IDS_PROP_ABSTRACT, useCase->GetAbstract());
        AppendItemSetRows(rows, IDS_PROP_SUPER_USE_CASE, useCase->GetSuperUseCases());
        AppendItemSetRows(rows, IDS_PROP_ROLE, useCase->GetRoles());
        AppendItemSetRows(rows, IDS_PROP_ASSOCIATION, useCase->GetAssociations());
        AddRow(rows, IDS_PROP_UNIQUE_ID, useCase->GetUniqueID());
        AppendStandardTail(*useCase, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmUseCase::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUseCase> useCase(*this);
        text = useCase->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmUseCase::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUseCase> base(*this);
        VdmLent<IVemoUseCase> other(*reference);
        if (!(base->GetRank() == other->GetRank())) return FALSE;
        if (base->GetAbstract() != other->GetAbstract()) return FALSE;
        if (!AreItemCollectionsEqual(base->GetSuperUseCases(), other->GetSuperUseCases())) return FALSE;
        if (!AreItemCollectionsEqual(base->GetInheritRelations(), other->GetInheritRelations())) return FALSE;
        if (!AreItemCollectionsEqual(base->GetRoles(), other->GetRoles())) return FALSE;
        if (!AreItemCollectionsEqual(base->GetAssociations(), other->GetAssociations())) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// The super use cases, inherit relations, roles and associations are compared but not copied
// (they come with items and merges of their own): the pair is compared again afterwards.
BOOL VdmUseCase::MergeFrom(VdmAutoWrapper* reference)
{
    VdmGuarded([&]() {
        VdmLent<IVemoUseCase> base(*this);
        VdmLent<IVemoUseCase> other(*static_cast<VdmUseCase*>(reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetRank(other->GetRank());
        base->SetAbstract(other->GetAbstract());
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
    });
    return FALSE;
}

BOOL VdmUseCase::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    *created = NULL;
    return VdmGuarded([&]() -> BOOL {
        const std::type_info& kind = typeid(*referenceChild);
        if (kind == typeid(VdmClassDiagram)) return AddClassDiagramTo<IVemoUseCase>(*this, created, referenceChild);
        {
            VdmLent<IVemoUseCase> base(*this);
            LPDISPATCH element = NULL;
            // A tool that makes nothing leaves nothing to wrap: the item stays reference-only.
            if (kind == typeid(VdmInheritRelation)) {
                VdmLent<IVemoInheritRelation> child(*referenceChild);
                element = base->AddInheritRelation(child->GetName(), child->GetSupplierName());
                if (element)
                    *created = new VdmInheritRelation(element, static_cast<VdmInheritRelation*>(referenceChild)->m_supplierKind);
            // (scenario diagrams)
            } else if (kind == typeid(VdmStateMachine)) {
                // The base's own machine is filled; a use case cannot be given one.
                element = base->GetStateMachine();
                if (element) *created = new VdmStateMachine(element);
            } else {
                return TRUE;  // a use case holds no other kinds yet
            }
        }
        return *created ? (*created)->MergeFrom(referenceChild) : FALSE;
    });
}

BOOL VdmUseCase::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoUseCase> useCase(*this);
        useCase->OpenSpecification();
        return TRUE;
    });
}
