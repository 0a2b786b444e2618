/*
 * Reads an object through the tool's driver to insert its item and links, list its properties,
 * compare it with its reference counterpart or overwrite it from that counterpart. In the rows,
 * the comparison and the merge, IsClass decides whether the class name takes part, and
 * CollectPrerequisites asks for the class in the base only when one is found. Links are reached
 * through kObjectChildren alone, so comparing or merging an object leaves them out.
 */
#include "kinds/dynamic/vdmobjectinstance.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "kinds/dynamic/vdminteraction.h"
#include "kinds/dynamic/vdmlink.h"
#include "vemo/vemo_interaction.h"

namespace {

// The entries carry no codes of their own: their position ties them to the number GetPersistence
// returns, so reordering them would mislabel the persistence row.
const UINT kPersistences[] = {IDS_VALUE_PERSISTENT, IDS_VALUE_STATIC, IDS_VALUE_TRANSIENT};

// An object's children: its links (it is their client), each made between the base
// counterparts of its two ends.
const VdmChildRow<IVemoObjectInstance> kObjectChildren[] = {
    {KindLink, &IVemoObjectInstance::GetLinks, &InsertChildren<VdmLink>,
     [](IVemoObjectInstance&, VdmAutoWrapper& reference) { return CreateBaseLink(reference); }},
};

}  // namespace

VdmObjectInstance::VdmObjectInstance(LPDISPATCH object) : VdmAutoWrapper(object, KindObject) {}

VdmObjectInstance::~VdmObjectInstance() = default;

// The item reads "name : className", the class name shown even when no class of that name
// exists.
BOOL VdmObjectInstance::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        CString text;
        {
            // The loan is confined to this block and is over before the item is registered; a
            // second one is taken below for the class name.
            VdmLent<IVemoObjectInstance> object(*this);
            data->m_kind = m_kind;
            data->m_key = object->GetUniqueID();
            text = object->GetName();
            item = InsertElementItem(tree, parent, data, text);
        }
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        {
            VdmLent<IVemoObjectInstance> object(*this);
            // The suffix is added after registration, so the item is inserted under its plain
            // name, and a failed registration leaves out both suffix and links. An object "order1"
            // of class "Order" reads "order1 : Order"; with an empty class name it reads "order1 :
            // ".
            tree.SetItemText(item, text + " : " + object->GetClassName());
        }
        return InsertChildrenOf(*this, kObjectChildren, tree, item);
    });
}

BOOL VdmObjectInstance::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoObjectInstance> object(*this);
        AddRow(rows, IDS_PROP_NAME, object->GetName());
        AddBoolRow(rows, IDS_PROP_IS_CLASS, object->IsClass());
        CString className;
        className.LoadString(IDS_PROP_CLASS_NAME);
        // The begin and end entries are added in either case, so an object without a class yields
        // an empty set instead of no set: two entries, against three with a class.
        rows.Add(VdmHolder(className, SetBegin));
        if (object->IsClass()) rows.Add(VdmHolder(className, object->GetClassName(), PlainProperty));
        rows.Add(VdmHolder(className, SetEnd));
        AddRow(rows, IDS_PROP_PERSISTENCE, ShortCodeText(object->GetPersistence(), kPersistences));
        AddBoolRow(rows, IDS_PROP_MULTIPLE_INSTANCES, object->GetMultipleInstances());
        AddRow(rows, IDS_PROP_UNIQUE_ID, object->GetUniqueID());
        AppendStandardTail(*object, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmObjectInstance::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoObjectInstance> object(*this);
        text = object->GetDocumentation();
        return TRUE;
    });
}

// The class names count only between objects that have a class; the links are items of their
// own.
BOOL VdmObjectInstance::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoObjectInstance> base(*this);
        VdmLent<IVemoObjectInstance> other(*reference);
        const BOOL isClass = base->IsClass();
        if (isClass != other->IsClass()) return FALSE;
        // Two objects without a class may carry the class names "A" and "B" and still be
        // identical; if just one has a class, the line before has already answered FALSE.
        if (isClass && !(base->GetClassName() == other->GetClassName())) return FALSE;
        if (base->GetPersistence() != other->GetPersistence()) return FALSE;
        if (base->GetMultipleInstances() != other->GetMultipleInstances()) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// The class name is copied only from an object that has a class; the pair is taken as identical
// afterwards all the same.
BOOL VdmObjectInstance::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoObjectInstance> base(*this);
        // The reference must be an object's wrapper: the cast to that type stands before the first
        // write to the base.
        VdmLent<IVemoObjectInstance> other(VdmKindCast<VdmObjectInstance>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        if (other->IsClass()) base->SetClassName(other->GetClassName());
        base->SetPersistence(other->GetPersistence());
        base->SetMultipleInstances(other->GetMultipleInstances());
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
        return TRUE;
    });
}

BOOL VdmObjectInstance::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    // The creator in the table ignores the object it is called on and passes on only the reference
    // link, so the new link's ends do not depend on this object.
    return AddChildOfKind(*this, kObjectChildren, created, referenceChild);
}

BOOL VdmObjectInstance::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        // The id is kept outside the block so that the loan and the class's dispatch are both
        // released before RequireInBase runs.
        CString cls;
        {
            VdmLent<IVemoObjectInstance> object(*this);
            IVemoItem found(object->GetClass());
            // No class found means nothing is needed in the base: the answer is TRUE and the list
            // of missing items stays as it was.
            if (!found.m_lpDispatch) return TRUE;
            cls = found.GetUniqueID();
        }
        return RequireInBase(missing, KindClass, cls);
    });
}

BOOL VdmObjectInstance::OpenSpecification(BOOL doIt)
{
    // With doIt FALSE the answer is TRUE at once, without borrowing the driver or opening
    // anything.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoObjectInstance> object(*this);
        object->OpenSpecification();
        return TRUE;
    });
}
