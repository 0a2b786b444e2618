#include "kinds/logical/vdmcategory.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmscenariodiagram.h"
#include "kinds/logical/vdmclass.h"
#include "vemo/vemo_class.h"

namespace {

// A package's children, in the order they are read: sub-packages, scenario diagrams, classes; a
// merge creates each.
const VdmChildRow<IVemoCategory> kCategoryChildren[] = {
    {KindCategory, &IVemoCategory::GetCategories, &InsertChildren<VdmCategory>,
     [](IVemoCategory& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoCategory> child(reference);
         return WrapCreated<VdmCategory>(base.AddCategory(child->GetName()));
     }},
    {KindSequenceDiagram, &IVemoCategory::GetScenarioDiagrams, &InsertChildren<VdmScenarioDiagram>,
     &CreateScenarioDiagram<IVemoCategory>},
    {KindCollaborationDiagram, nullptr, nullptr, &CreateScenarioDiagram<IVemoCategory>},
    {KindClass, &IVemoCategory::GetClasses, &InsertChildren<VdmClass>,
     [](IVemoCategory& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoClass> child(reference);
         return WrapCreated<VdmClass>(base.AddClass(child->GetName()));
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
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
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
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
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
