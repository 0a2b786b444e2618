#include "kinds/logical/vdmassociation.h"

#include <memory>

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/logical/vdmrole.h"
#include "vemo/vemo_relation.h"

namespace {
// Both associations have no link class, or both have the same one.
BOOL SameLinkClass(IVemoAssociation& base, IVemoAssociation& reference)
{
    IVemoItem baseClass(base.GetLinkClass());
    IVemoItem referenceClass(reference.GetLinkClass());
    if (!baseClass.m_lpDispatch || !referenceClass.m_lpDispatch)
        return !baseClass.m_lpDispatch && !referenceClass.m_lpDispatch;
    return baseClass.GetUniqueID() == referenceClass.GetUniqueID();
}
}  // namespace

VdmAssociation::VdmAssociation(LPDISPATCH association) : VdmAutoWrapper(association, KindAssociation) {}

VdmAssociation::~VdmAssociation() = default;

BOOL VdmAssociation::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        std::unique_ptr<VdmRole> first, second;  // owned here until an item holds them
        {
            VdmLent<IVemoAssociation> association(*this);
            data->m_kind = m_kind;
            data->m_key = association->GetUniqueID();
            item = InsertElementItem(tree, parent, data, association->GetName());
        }
        if (!RegisterElementItem(tree, item, data)) return FALSE;  // cancelled: no role is read
        {
            VdmLent<IVemoAssociation> association(*this);
            first.reset(new VdmRole(association->GetRole1()));
            second.reset(new VdmRole(association->GetRole2()));
        }
        VdmRole* role = first.release();
        if (!role->InsertTreeItem(tree, item, NewItemData(role))) return FALSE;
        role = second.release();
        return role->InsertTreeItem(tree, item, NewItemData(role));
    });
}

BOOL VdmAssociation::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAssociation> association(*this);
        AddRow(rows, IDS_PROP_NAME, association->GetName());
        CString linkClass;
        linkClass.LoadString(IDS_PROP_LINK_CLASS);
        rows.Add(VdmHolder(linkClass, SetBegin));
        {
            IVemoItem cls(association->GetLinkClass());
            if (cls.m_lpDispatch) rows.Add(VdmHolder(linkClass, cls.GetName(), PlainProperty));
        }
        rows.Add(VdmHolder(linkClass, SetEnd));
        AddBoolRow(rows, IDS_PROP_DERIVED, association->GetDerived());
        AddRow(rows, IDS_PROP_UNIQUE_ID, association->GetUniqueID());
        AppendStandardTail(*association, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmAssociation::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAssociation> association(*this);
        text = association->GetDocumentation();
        return TRUE;
    });
}

// The roles are items of their own and are not compared here.
BOOL VdmAssociation::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAssociation> base(*this);
        VdmLent<IVemoAssociation> other(*reference);
        if (base->GetDerived() != other->GetDerived()) return FALSE;
        if (!SameLinkClass(*base, *other)) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// The link class is set to the base counterpart of the reference's. A reference without one, or
// one whose class the base lacks, leaves the base's link class as it is: it is never cleared for
// want of a counterpart. The pair counts as identical only when the link classes now agree.
BOOL VdmAssociation::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAssociation> base(*this);
        VdmLent<IVemoAssociation> other(VdmKindCast<VdmAssociation>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetDerived(other->GetDerived());
        CString linkClassId;
        {
            IVemoItem cls(other->GetLinkClass());
            linkClassId = cls.GetUniqueID();
        }
        if (!linkClassId.IsEmpty()) {
            VdmDoc* doc = VdmDoc::GetCurrent();
            LPDISPATCH counterpart = doc ? doc->FindElementDispatch(SideBase, KindClass, linkClassId) : NULL;
            if (counterpart) base->SetLinkClass(counterpart);
        }
        CopyStandardTail(*base, *other);
        return SameLinkClass(*base, *other);
    });
}

// A role is never created: the reference role fills the base role that bears its unique id.
BOOL VdmAssociation::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    *created = NULL;
    if (referenceChild->m_kind != KindRole) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        {
            VdmLent<IVemoRole> child(*referenceChild);
            const CString id = child->GetUniqueID();
            VdmLent<IVemoAssociation> association(*this);
            IVemoRole first(association->GetRole1());
            if (first.GetUniqueID() == id) {
                *created = new VdmRole(association->GetRole1());
            } else {
                IVemoRole second(association->GetRole2());
                if (second.GetUniqueID() == id) *created = new VdmRole(association->GetRole2());
            }
        }
        return *created ? (*created)->MergeFrom(referenceChild) : TRUE;
    });
}

// The link class and both ends; every one is looked at, also after one is missing.
BOOL VdmAssociation::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAssociation> association(*this);
        BOOL all = TRUE;
        {
            IVemoItem cls(association->GetLinkClass());
            if (cls.m_lpDispatch && !RequireInBase(missing, KindClass, cls.GetUniqueID())) all = FALSE;
        }
        IVemoRole first(association->GetRole1());
        if (!RequireRoleSupplierInBase(missing, first)) all = FALSE;
        IVemoRole second(association->GetRole2());
        if (!RequireRoleSupplierInBase(missing, second)) all = FALSE;
        return all;
    });
}

BOOL VdmAssociation::RequireRoleSupplierInBase(VdmTreeItemList& missing, IVemoRole& role)
{
    const BOOL ownerIsClass = role.OwnerIsClass();
    IVemoItem owner(ownerIsClass ? role.GetOwnerClass() : role.GetOwnerUseCase());
    return RequireInBase(missing, ownerIsClass ? KindClass : KindUseCase, owner.GetUniqueID());
}

BOOL VdmAssociation::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoAssociation> association(*this);
        association->OpenSpecification();
        return TRUE;
    });
}
