/*
 * Presents an association role as a tree leaf, lists it as property rows, and compares or merges
 * it with the role it is paired with. The methods that reach the tool borrow an IVemoRole driver
 * from the wrapper for the length of one guarded call, so no driver is kept between calls.
 * Comparison and merge walk nearly the same attributes, and one added to the first usually belongs
 * in the second and in the rows too. The keys take a path of their own: they are compared as a
 * collection, but a merge deletes and rebuilds them through MergeRoleKeys.
 */
#include "kinds/logical/vdmrole.h"

#include <vector>

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_class.h"
#include "vemo/vemo_relation.h"

VdmRole::VdmRole(LPDISPATCH role) : VdmAutoWrapper(role, KindRole) {}

VdmRole::~VdmRole() = default;

// A leaf, not entered into the item map: reading it pumps no message.
BOOL VdmRole::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoRole> role(*this);
        // Kind and key go into data before the insertion, because InsertElementItem receives data
        // along with the name.
        data->m_kind = m_kind;
        data->m_key = role->GetUniqueID();
        const CString name = role->GetName();
        HTREEITEM item = InsertElementItem(tree, parent, data, name);
        // The item is inserted under the bare name and relabelled here: a role "items" of class
        // "Order" reads "items : Order".
        tree.SetItemText(item, name + " : " + role->GetClassName());
        return TRUE;
    });
}

BOOL VdmRole::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoRole> role(*this);
        AddRow(rows, IDS_PROP_NAME, role->GetName());
        AddBoolRow(rows, IDS_PROP_AGGREGATE, role->GetAggregate());
        AddRow(rows, IDS_PROP_SUPPLIER_NAME, role->GetSupplierName());
        AddBoolRow(rows, IDS_PROP_STATIC, role->GetStatic());
        AddBoolRow(rows, IDS_PROP_NAVIGABLE, role->GetNavigable());
        AddRow(rows, IDS_PROP_CARDINALITY, role->GetCardinality());
        AddEnumRow(rows, IDS_PROP_EXPORT_CONTROL, role->GetExportControl());
        AddEnumRow(rows, IDS_PROP_CONTAINMENT, role->GetContainment());
        AddRow(rows, IDS_PROP_CONSTRAINTS, role->GetConstraints());
        {
            // The row shows the association's name, while IsIdentical compares its unique id. Two
            // roles can therefore show the same rows here and still differ.
            IVemoItem association(role->GetAssociation());
            AddRow(rows, IDS_PROP_ASSOCIATION, association.GetName());
        }
        AppendItemSetRows(rows, IDS_PROP_KEY, role->GetKeys());
        AddRow(rows, IDS_PROP_UNIQUE_ID, role->GetUniqueID());
        AppendStandardTail(*role, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmRole::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoRole> role(*this);
        text = role->GetDocumentation();
        return TRUE;
    });
}

// Stops at the first difference. Neither the name nor the unique id of the role is tested in this
// body, so a renamed role is not reported by these checks. The reference must be non-null and wrap
// a role.
BOOL VdmRole::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoRole> base(*this);
        VdmLent<IVemoRole> other(*reference);
        if (base->GetAggregate() != other->GetAggregate()) return FALSE;
        if (!(base->GetSupplierName() == other->GetSupplierName())) return FALSE;
        if (base->GetStatic() != other->GetStatic()) return FALSE;
        if (base->GetNavigable() != other->GetNavigable()) return FALSE;
        if (!(base->GetCardinality() == other->GetCardinality())) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoRole::GetExportControl)) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoRole::GetContainment)) return FALSE;
        if (!(base->GetConstraints() == other->GetConstraints())) return FALSE;
        {
            // The associations are matched by unique id, so renaming an association does not make
            // its roles differ.
            IVemoItem baseAssociation(base->GetAssociation());
            IVemoItem otherAssociation(other->GetAssociation());
            if (!(baseAssociation.GetUniqueID() == otherAssociation.GetUniqueID())) return FALSE;
        }
        if (!AreItemCollectionsEqual(base->GetKeys(), other->GetKeys())) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// The role keeps its base association (compared, not copied); everything else is copied and the
// pair is taken as identical.
BOOL VdmRole::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoRole> base(*this);
        VdmLent<IVemoRole> other(VdmKindCast<VdmRole>(*reference));
        base->SetName(other->GetName());
        // The base role takes over the reference's unique id, the value InsertTreeItem uses as the
        // item's key.
        CopyUniqueId(*base, *other);
        base->SetAggregate(other->GetAggregate());
        base->SetSupplierName(other->GetSupplierName());
        base->SetStatic(other->GetStatic());
        base->SetNavigable(other->GetNavigable());
        base->SetCardinality(other->GetCardinality());
        CopyEnumValue(*base, *other, &IVemoRole::GetExportControl);
        CopyEnumValue(*base, *other, &IVemoRole::GetContainment);
        base->SetConstraints(other->GetConstraints());
        // The result is held back so that the standard tail is still copied after the keys. As the
        // association stays as it was, a later IsIdentical still answers FALSE when the
        // association ids differ.
        BOOL result = MergeRoleKeys(*base, *other);
        CopyStandardTail(*base, *other);
        return result;
    });
}

BOOL VdmRole::OpenSpecification(BOOL doIt)
{
    // With doIt FALSE the answer is TRUE and the tool is not touched, so a caller can ask without
    // opening anything.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoRole> role(*this);
        role->OpenSpecification();
        return TRUE;
    });
}

// Every key the base had goes, whether or not the tool's collection follows removals at once:
// the keys are taken first, then deleted. A key the tool does not make is not filled.
BOOL MergeRoleKeys(IVemoRole& base, IVemoRole& reference)
{
    {
        // The two roles must be distinct: this block empties the base before the reference is
        // read, so passing one role twice would lose its keys.
        IVemoItemCollection keys(base.GetKeys());
        const int count = keys.GetCount();
        std::vector<IVemoAttribute> held;
        // A negative count would turn into a huge unsigned size, hence the clamp to 0; the loop
        // below then does not run either.
        held.reserve(count > 0 ? count : 0);
        // Tool collections count from 1. Deleting by index instead could skip keys: with A, B, C,
        // removing item 1 shifts B into its place, and item 2 is then C.
        for (int i = 1; i <= count; ++i) held.emplace_back(keys.GetItem(i));
        for (IVemoAttribute& key : held) base.DeleteKey(key);
    }
    IVemoItemCollection keys(reference.GetKeys());
    for (int i = 1; i <= keys.GetCount(); ++i) {
        IVemoAttribute from(keys.GetItem(i));
        IVemoAttribute key(base.AddKey(from.GetName(), from.GetType()));
        // A missing key is passed over and the loop goes on with the next one, so the base can end
        // up with fewer keys than the reference while the result stays TRUE.
        if (!key.m_lpDispatch) continue;
        CopyUniqueId(key, from);
        key.SetInitValue(from.GetInitValue());
        key.SetType(from.GetType());
        key.SetStatic(from.GetStatic());
        CopyEnumValue(key, from, &IVemoAttribute::GetExportControl);
        CopyEnumValue(key, from, &IVemoAttribute::GetContainment);
        key.SetDerived(from.GetDerived());
    }
    return TRUE;
}
