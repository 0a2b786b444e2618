#include "kinds/logical/vdmcategory.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "core/vdmuidguard.h"
#include "kinds/dynamic/vdmscenariodiagram.h"
#include "kinds/logical/vdmassociation.h"
#include "kinds/logical/vdmclass.h"
#include "kinds/logical/vdmclassdiagram.h"
#include "kinds/logical/vdmusecase.h"
#include "vemo/vemo_class.h"
#include "vemo/vemo_relation.h"

namespace {

// The owner's item lies in the package: its nearest package above it, past any classes that nest
// it, is that one.
BOOL HoldsOwner(VdmDoc& doc, HTREEITEM owner, IVemoCategory& package)
{
    CTreeCtrl* tree = doc.m_baseTree;
    if (!tree || !owner) return FALSE;
    for (HTREEITEM item = tree->GetParentItem(owner); item; item = tree->GetParentItem(item)) {
        const VdmBridge* data = BridgeOf(*tree, item);
        if (data->m_kind == KindCategory) return data->m_base && data->m_base->m_dispatch == package.m_lpDispatch;
    }
    return FALSE;
}

// The tool makes an association on the element that owns its first role and puts it in that
// element's package; its item goes under the package. So the base counterpart of the owner must
// be in the item map, for no call may be made on a missing element, and must lie in that package,
// or the tree and the model would disagree. Either way nothing is created.
LPDISPATCH CreateAssociation(IVemoCategory& package, VdmAutoWrapper& referenceAssociation)
{
    VdmLent<IVemoAssociation> reference(referenceAssociation);
    IVemoRole first(reference->GetRole1());
    IVemoRole second(reference->GetRole2());
    CString ownerId;
    {
        IVemoItem owner(first.GetOwnerItem());
        ownerId = owner.GetUniqueID();
    }
    const BOOL ownerIsClass = first.OwnerIsClass();
    const int ownerKind = ownerIsClass ? KindClass : KindUseCase;
    VdmDoc* doc = VdmDoc::GetCurrent();
    if (!doc) return NULL;
    LPDISPATCH owner = doc->FindElementDispatch(SideBase, ownerKind, ownerId);
    if (!owner) {
        doc->NoteLeftReferenceOnly(IDS_MSG_ASSOCIATION_OWNER_MISSING);
        return NULL;
    }
    if (!HoldsOwner(*doc, doc->FindTreeItem(SideBase, ownerKind, ownerId), package)) {
        doc->NoteLeftReferenceOnly(IDS_MSG_ASSOCIATION_OWNER_ELSEWHERE);
        return NULL;
    }
    // The new roles take the reference roles' ids: none may be one that the base holds elsewhere.
    for (IVemoRole* role : {&first, &second}) {
        const CString id = role->GetUniqueID();
        if (VdmBaseHoldsUniqueId(id)) {
            VdmMayTakeUniqueId(CString(), id);  // counted as refused, so the merge tells it
            return NULL;
        }
    }
    LPDISPATCH created = NULL;
    if (ownerIsClass) {
        IVemoClass cls;
        cls.AttachDispatch(owner, FALSE);
        created = cls.AddAssociation(second.GetName(), second.GetSupplierName());
        owner = cls.DetachDispatch();
    } else {
        IVemoUseCase useCase;
        useCase.AttachDispatch(owner, FALSE);
        created = useCase.AddAssociation(second.GetName(), second.GetSupplierName());
        owner = useCase.DetachDispatch();
    }
    doc->UpdateFoundDispatch(owner);
    if (!created) return NULL;
    IVemoAssociation association(created);
    IVemoRole newFirst(association.GetRole1());
    newFirst.SetName(first.GetName());
    CopyUniqueId(newFirst, first);
    IVemoRole newSecond(association.GetRole2());
    newSecond.SetName(second.GetName());
    CopyUniqueId(newSecond, second);
    return association.DetachDispatch();
}

// A package's children, in the order they are read: sub-packages, class and use-case diagrams,
// scenario diagrams, classes, associations, use cases; a merge creates each, an association
// through the owner of its first role.
const VdmChildRow<IVemoCategory> kCategoryChildren[] = {
    {KindCategory, &IVemoCategory::GetCategories, &InsertChildren<VdmCategory>,
     [](IVemoCategory& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoCategory> child(reference);
         return WrapCreated<VdmCategory>(base.AddCategory(child->GetName()));
     }},
    // Class and use-case diagrams, read from one collection; a use-case diagram is not made.
    {KindClassDiagram, &IVemoCategory::GetClassDiagrams, &InsertChildren<VdmClassDiagram>,
     &CreateClassDiagram<IVemoCategory>},
    {KindUseCaseDiagram, nullptr, nullptr, &CreateClassDiagram<IVemoCategory>},
    {KindSequenceDiagram, &IVemoCategory::GetScenarioDiagrams, &InsertChildren<VdmScenarioDiagram>,
     &CreateScenarioDiagram<IVemoCategory>},
    {KindCollaborationDiagram, nullptr, nullptr, &CreateScenarioDiagram<IVemoCategory>},
    {KindClass, &IVemoCategory::GetClasses, &InsertChildren<VdmClass>,
     [](IVemoCategory& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoClass> child(reference);
         return WrapCreated<VdmClass>(base.AddClass(child->GetName()));
     }},
    {KindAssociation, &IVemoCategory::GetAssociations, &InsertChildren<VdmAssociation>,
     [](IVemoCategory& base, VdmAutoWrapper& reference) {
         return WrapCreated<VdmAssociation>(CreateAssociation(base, reference));
     }},
    {KindUseCase, &IVemoCategory::GetUseCases, &InsertChildren<VdmUseCase>,
     [](IVemoCategory& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoUseCase> child(reference);
         return WrapCreated<VdmUseCase>(base.AddUseCase(child->GetName()));
     }},
};

}  // namespace

VdmCategory::VdmCategory(LPDISPATCH category) : VdmAutoWrapper(category, KindCategory) {}

VdmCategory::~VdmCategory() = default;

BOOL VdmCategory::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoCategory> category(*this);
            data->m_kind = m_kind;
            data->m_key = category->GetUniqueID();
            item = InsertElementItem(tree, parent, data, category->GetName());
        }
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        return InsertChildrenOf(*this, kCategoryChildren, tree, item);
    });
}

BOOL VdmCategory::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoCategory> category(*this);
        AddRow(rows, IDS_PROP_NAME, category->GetName());
        AddBoolRow(rows, IDS_PROP_GLOBAL, category->GetGlobal());
        AddBoolRow(rows, IDS_PROP_IS_ROOT_PACKAGE, category->IsRootPackage());
        const BOOL controlled = category->IsControlled();
        AddBoolRow(rows, IDS_PROP_IS_CONTROLLED, controlled);
        AddBoolRow(rows, IDS_PROP_IS_MODIFIABLE, category->IsModifiable());
        CString fileName;
        fileName.LoadString(IDS_PROP_FILE_NAME);
        rows.Add(VdmHolder(fileName, SetBegin));
        if (controlled) rows.Add(VdmHolder(fileName, category->GetFileName(), PlainProperty));
        rows.Add(VdmHolder(fileName, SetEnd));
        AddRow(rows, IDS_PROP_UNIQUE_ID, category->GetUniqueID());
        AppendStandardTail(*category, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmCategory::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoCategory> category(*this);
        text = category->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmCategory::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoCategory> base(*this);
        VdmLent<IVemoCategory> other(*reference);
        if (base->GetGlobal() != other->GetGlobal()) return FALSE;
        if (base->IsRootPackage() != other->IsRootPackage()) return FALSE;
        if (base->IsControlled() != other->IsControlled()) return FALSE;
        if (base->IsModifiable() != other->IsModifiable()) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// The flags the tool cannot set (root package, controlled, modifiable), the file name and the
// children are not copied; the pair is taken as identical afterwards.
BOOL VdmCategory::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoCategory> base(*this);
        VdmLent<IVemoCategory> other(VdmKindCast<VdmCategory>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetGlobal(other->GetGlobal());
        CopyStandardTail(*base, *other);
        return TRUE;
    });
}

BOOL VdmCategory::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    return AddChildOfKind(*this, kCategoryChildren, created, referenceChild);
}

BOOL VdmCategory::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoCategory> category(*this);
        category->OpenSpecification();
        return TRUE;
    });
}

BOOL VdmCategory::SaveUnit()
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoCategory> category(*this);
        return category->SaveUnit();
    });
}

BOOL VdmCategory::SaveUnitAs(LPCTSTR path)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoCategory> category(*this);
        return category->SaveUnitAs(path);
    });
}
