#include "kinds/logical/vdmcategory.h"

#include <typeinfo>

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/logical/vdmclass.h"
#include "kinds/logical/vdmclassdiagram.h"
#include "vemo/vemo_class.h"

namespace {
constexpr int kImage = 0;
}

VdmCategory::VdmCategory(LPDISPATCH category) : VdmAutoWrapper(category) {}

VdmCategory::~VdmCategory() = default;

BOOL VdmCategory::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        LPDISPATCH categories = NULL, diagrams = NULL, classes = NULL;
        {
            VdmLent<IVemoCategory> category(*this);
            data->m_kind = KindCategory;
            data->m_key = category->GetUniqueID();
            item = InsertElementItem(tree, parent, data, category->GetName(), kImage);
        }
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        // Children, one collection after the other: sub-packages, class and use-case diagrams,
        // then classes.
        {
            VdmLent<IVemoCategory> category(*this);
            categories = category->GetCategories();
        }
        if (!InsertChildren<VdmCategory>(tree, item, categories)) return FALSE;
        {
            VdmLent<IVemoCategory> category(*this);
            diagrams = category->GetClassDiagrams();
        }
        if (!InsertChildren<VdmClassDiagram>(tree, item, diagrams)) return FALSE;
        {
            VdmLent<IVemoCategory> category(*this);
            classes = category->GetClasses();
        }
        return InsertChildren<VdmClass>(tree, item, classes);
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
        VdmLent<IVemoCategory> other(*static_cast<VdmCategory*>(reference));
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
    *created = NULL;
    return VdmGuarded([&]() -> BOOL {
        LPDISPATCH element = NULL;
        if (typeid(*referenceChild) == typeid(VdmCategory)) {
            VdmLent<IVemoCategory> base(*this);
            VdmLent<IVemoCategory> child(*referenceChild);
            element = base->AddCategory(child->GetName());
            // A tool that made nothing leaves nothing to wrap: the item stays reference-only.
            if (!element) return FALSE;
            *created = new VdmCategory(element);
        } else if (typeid(*referenceChild) == typeid(VdmClassDiagram)) {
            return AddClassDiagramTo<IVemoCategory>(*this, created, referenceChild);
        } else if (typeid(*referenceChild) == typeid(VdmClass)) {
            VdmLent<IVemoCategory> base(*this);
            VdmLent<IVemoClass> child(*referenceChild);
            element = base->AddClass(child->GetName());
            if (!element) return FALSE;
            *created = new VdmClass(element);
        } else {
            return TRUE;  // a package holds no other kinds yet
        }
        return (*created)->MergeFrom(referenceChild);
    });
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
