/*
 * Shows a scenario link in the tree, compares and merges it, and makes its base counterpart during
 * a merge. CollectPrerequisites names the objects the link needs in the base; CreateBaseLink later
 * looks up those same objects by unique id and joins them. MergeFrom writes the link's own values
 * but not its ends, so the ends are settled once, when the link is made.
 */
#include "kinds/dynamic/vdmlink.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "kinds/dynamic/vdminteraction.h"
#include "vemo/vemo_interaction.h"

VdmLink::VdmLink(LPDISPATCH link) : VdmAutoWrapper(link, KindLink) {}

VdmLink::~VdmLink() = default;

BOOL VdmLink::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoLink> link(*this);
            data->m_kind = m_kind;
            data->m_key = link->GetUniqueID();
            item = InsertElementItem(tree, parent, data, link->GetName());
        }
        // Registration comes after the inner block, when the lent link is gone, and its result is
        // the result of the whole insertion.
        return RegisterElementItem(tree, item, data);
    });
}

BOOL VdmLink::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoLink> link(*this);
        AddRow(rows, IDS_PROP_NAME, link->GetName());
        {
            // Each end is held by a local IVemoItem in a block of its own. An end that is missing
            // gets no row at all, rather than a row with an empty name.
            IVemoItem supplier(link->GetSupplier());
            if (supplier.m_lpDispatch) AddRow(rows, IDS_PROP_SUPPLIER, supplier.GetName());
        }
        {
            IVemoItem client(link->GetClient());
            if (client.m_lpDispatch) AddRow(rows, IDS_PROP_CLIENT, client.GetName());
        }
        AddEnumRow(rows, IDS_PROP_SUPPLIER_VISIBILITY, link->GetSupplierVisibility());
        AddEnumRow(rows, IDS_PROP_CLIENT_VISIBILITY, link->GetClientVisibility());
        AddBoolRow(rows, IDS_PROP_SUPPLIER_SHARED, link->GetSupplierShared());
        AddBoolRow(rows, IDS_PROP_CLIENT_SHARED, link->GetClientShared());
        AddRow(rows, IDS_PROP_UNIQUE_ID, link->GetUniqueID());
        AppendStandardTail(*link, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmLink::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoLink> link(*this);
        text = link->GetDocumentation();
        return TRUE;
    });
}

// The two ends are not compared: they are items of their own.
BOOL VdmLink::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoLink> base(*this);
        VdmLent<IVemoLink> other(*reference);
        if (!AreEnumValuesEqual(*base, *other, &IVemoLink::GetSupplierVisibility)) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoLink::GetClientVisibility)) return FALSE;
        if (base->GetSupplierShared() != other->GetSupplierShared()) return FALSE;
        if (base->GetClientShared() != other->GetClientShared()) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        // Reached only when no earlier test found a difference, so the external documents are
        // fetched last and decide the answer.
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// The tool writes no stereotype, documentation, tool properties or external documents of a
// link; the pair is taken as identical afterwards all the same.
BOOL VdmLink::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoLink> base(*this);
        VdmLent<IVemoLink> other(VdmKindCast<VdmLink>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        // The four visibility and sharing values written from here on are the ones IsIdentical
        // compares, together with the name.
        CopyEnumValue(*base, *other, &IVemoLink::GetSupplierVisibility);
        CopyEnumValue(*base, *other, &IVemoLink::GetClientVisibility);
        base->SetSupplierShared(other->GetSupplierShared());
        base->SetClientShared(other->GetClientShared());
        return TRUE;
    });
}

// A link takes no children: created is set to NULL so the caller finds no stale pointer, and TRUE
// says that nothing went wrong.
BOOL VdmLink::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    *created = NULL;
    return TRUE;
}

BOOL VdmLink::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        // The ids are copied out in the inner block, so the lent link is no longer held while the
        // base is searched.
        CString supplier, client;
        {
            VdmLent<IVemoLink> link(*this);
            supplier = UniqueIdOf(link->GetSupplier());
            client = UniqueIdOf(link->GetClient());
        }
        // A link without a supplier needs only its client.
        const BOOL hasSupplier = supplier.IsEmpty() || RequireInBase(missing, KindObject, supplier);
        // This call stands in a statement of its own, not behind the supplier's result: if both
        // ends are missing, both are still asked for in one pass.
        const BOOL hasClient = RequireInBase(missing, KindObject, client);
        return hasSupplier && hasClient;
    });
}

BOOL VdmLink::OpenSpecification(BOOL doIt)
{
    // With doIt FALSE nothing is opened; the TRUE only answers that a link has a specification to
    // open.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoLink> link(*this);
        link->OpenSpecification();
        return TRUE;
    });
}

VdmAutoWrapper* CreateBaseLink(VdmAutoWrapper& referenceLink)
{
    VdmDoc* doc = VdmDoc::GetCurrent();
    if (!doc) return nullptr;
    VdmLent<IVemoLink> reference(VdmKindCast<VdmLink>(referenceLink));
    // UniqueIdOf releases the end it is given, so only the id text is kept. An empty supplierId
    // stands for a reference link without a supplier.
    const CString supplierId = UniqueIdOf(reference->GetSupplier());
    const CString clientId = UniqueIdOf(reference->GetClient());
    LPDISPATCH supplier = supplierId.IsEmpty() ? NULL : doc->FindElementDispatch(SideBase, KindObject, supplierId);
    LPDISPATCH client = clientId.IsEmpty() ? NULL : doc->FindElementDispatch(SideBase, KindObject, clientId);
    // The tool would make the link without the end it is not given; a reference link without a
    // supplier is made without one.
    if (!client || (!supplier && !supplierId.IsEmpty())) {
        // Reached, for example, when supplierId is "S1" but the base holds no such object. With an
        // empty supplierId and a client that was found, the test above is passed and supplier
        // stays NULL.
        doc->NoteLeftReferenceOnly(IDS_MSG_SCENARIO_END_MISSING);
        return nullptr;
    }
    IVemoObjectInstance baseClient;
    // FALSE turns off the automatic release: baseClient must not give up a reference that belongs
    // to the item map when it goes out of scope.
    baseClient.AttachDispatch(client, FALSE);  // lent by the item map
    // The link is made on the client and gets only its name and supplier here; the other values
    // come from a later MergeFrom.
    return WrapCreated<VdmLink>(baseClient.AddLink(reference->GetName(), supplier));
}
