#include "kinds/logical/vdmclass.h"

#include <vector>

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmstatemachine.h"
#include "kinds/logical/vdmattribute.h"
#include "kinds/logical/vdmclassparameter.h"
#include "kinds/logical/vdmhasrelationship.h"
#include "kinds/logical/vdminheritrelation.h"
#include "kinds/logical/vdmoperation.h"
#include "kinds/logical/vdmusesrelation.h"
#include "vemo/vemo_class.h"
#include "vemo/vemo_relation.h"

namespace {

// Gives the base class exactly the base counterparts of the reference class's modules, in the
// reference's order. Every module the base had goes first, whether or not the tool's collection
// follows removals at once. A module the base class already had is its own counterpart when the
// item map does not know it, so an assignment both sides share survives even when modules were not
// read. A reference module with no base counterpart is skipped: nothing is assigned that the base
// does not hold.
void ReplaceAssignedModules(IVemoClass& base, IVemoClass& reference)
{
    std::vector<COleDispatchDriver> held;
    std::vector<CString> heldIds;
    {
        IVemoModuleCollection modules(base.GetAssignedModules());
        const int count = modules.GetCount();
        held.resize(count > 0 ? count : 0);
        for (int i = 1; i <= count; ++i) {
            held[i - 1].AttachDispatch(modules.GetItem(i), TRUE);
            held[i - 1].m_lpDispatch->AddRef();
            IVemoItem module(held[i - 1].m_lpDispatch);
            heldIds.push_back(module.GetUniqueID());
        }
        for (COleDispatchDriver& module : held) base.RemoveAssignedModule(module.m_lpDispatch);
    }
    VdmDoc* doc = VdmDoc::GetCurrent();
    IVemoModuleCollection modules(reference.GetAssignedModules());
    for (int i = 1; i <= modules.GetCount(); ++i) {
        IVemoItem module(modules.GetItem(i));
        const CString id = module.GetUniqueID();
        LPDISPATCH counterpart = doc ? doc->FindElementDispatch(SideBase, KindModule, id) : NULL;
        for (size_t k = 0; !counterpart && k < held.size(); ++k)
            if (heldIds[k] == id) counterpart = held[k].m_lpDispatch;
        if (counterpart) base.AddAssignedModule(counterpart);
    }
}

// A class's children, in the order they are read: attributes, has relationships, operations,
// inherit relations (their suppliers are classes), uses relations, nested classes, class
// parameters, the state machine; a merge creates each kind, a class parameter at the reference
// parameter's place and a has or uses relation named after its supplier (its merge then gives it
// the reference's name).
const VdmChildRow<IVemoClass> kClassChildren[] = {
    {KindAttribute, &IVemoClass::GetAttributes, &InsertChildren<VdmAttribute>,
     [](IVemoClass& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoAttribute> child(reference);
         return WrapCreated<VdmAttribute>(base.AddAttribute(child->GetName(), child->GetType(), child->GetInitValue()));
     }},
    {KindHas, &IVemoClass::GetHasRelationships, &InsertChildren<VdmHasRelationship>,
     [](IVemoClass& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoHasRelationship> child(reference);
         const CString supplier = child->GetSupplierName();
         return WrapCreated<VdmHasRelationship>(base.AddHasRelationship(supplier, supplier));
     }},
    {KindOperation, &IVemoClass::GetOperations, &InsertChildren<VdmOperation>,
     [](IVemoClass& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoOperation> child(reference);
         return WrapCreated<VdmOperation>(base.AddOperation(child->GetName(), child->GetReturnType()));
     }},
    {KindInherit, &IVemoClass::GetInheritRelations,
     [](CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH collection) {
         return InsertChildren<VdmInheritRelation>(tree, parent, collection, static_cast<int>(KindClass));
     },
     [](IVemoClass& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoInheritRelation> child(reference);
         return WrapCreated<VdmInheritRelation>(base.AddInheritRelation(child->GetName(), child->GetSupplierName()),
                                                VdmKindCast<VdmInheritRelation>(reference).m_supplierKind);
     }},
    {KindUses, &IVemoClass::GetUsesRelations, &InsertChildren<VdmUsesRelation>,
     [](IVemoClass& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoUsesRelation> child(reference);
         const CString supplier = child->GetSupplierName();
         return WrapCreated<VdmUsesRelation>(base.AddUsesRelation(supplier, supplier));
     }},
    {KindClass, &IVemoClass::GetNestedClasses, &InsertChildren<VdmClass>,
     [](IVemoClass& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoClass> child(reference);
         return WrapCreated<VdmClass>(base.AddNestedClass(child->GetName()));
     }},
    {KindParameter, &IVemoClass::GetClassParameters, &InsertPositionedChildren<VdmClassParameter>,
     [](IVemoClass& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoParameter> child(reference);
         const int position = VdmKindCast<VdmClassParameter>(reference).m_position;
         return WrapCreated<VdmClassParameter>(base.AddClassParameter(child->GetName(), child->GetType(),
                                                                      child->GetInitValue(), static_cast<short>(position)),
                                               position);
     }},
    // Last the state machine, shown when it has states. A class has at most one: the base's own
    // is filled, made first when the base class has none.
    {KindStateDiagram, &IVemoClass::GetStateMachine, &InsertStateMachineItem,
     [](IVemoClass& base, VdmAutoWrapper&) {
         LPDISPATCH machine = base.GetStateMachine();
         if (!machine) {
             base.CreateStateMachine();
             machine = base.GetStateMachine();
         }
         return WrapCreated<VdmStateMachine>(machine);
     }},
};

}  // namespace

VdmClass::VdmClass(LPDISPATCH cls) : VdmAutoWrapper(cls, KindClass) {}

VdmClass::~VdmClass() = default;

BOOL VdmClass::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoClass> cls(*this);
            data->m_kind = m_kind;
            data->m_key = cls->GetUniqueID();
            item = InsertElementItem(tree, parent, data, cls->GetName());
        }
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        return InsertChildrenOf(*this, kClassChildren, tree, item);
    });
}

BOOL VdmClass::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClass> cls(*this);
        AddRow(rows, IDS_PROP_NAME, cls->GetName());
        AddRow(rows, IDS_PROP_CARDINALITY, cls->GetCardinality());
        AddRow(rows, IDS_PROP_SPACE, cls->GetSpace());
        AddBoolRow(rows, IDS_PROP_PERSISTENCE, cls->GetPersistence());
        AddBoolRow(rows, IDS_PROP_ABSTRACT, cls->GetAbstract());
        AddBoolRow(rows, IDS_PROP_FUNDAMENTAL_TYPE, cls->GetFundamentalType());
        AddBoolRow(rows, IDS_PROP_LINK_CLASS, cls->IsLinkClass());
        AddEnumRow(rows, IDS_PROP_EXPORT_CONTROL, cls->GetExportControl());
        AddEnumRow(rows, IDS_PROP_CLASS_KIND, cls->GetClassKind());
        AddEnumRow(rows, IDS_PROP_CONCURRENCY, cls->GetConcurrency());
        AppendItemSetRows(rows, IDS_PROP_ASSOCIATION, cls->GetAssociations());
        AppendItemSetRows(rows, IDS_PROP_ASSIGNED_MODULE, cls->GetAssignedModules());
        AddRow(rows, IDS_PROP_UNIQUE_ID, cls->GetUniqueID());
        AppendStandardTail(*cls, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmClass::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClass> cls(*this);
        text = cls->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmClass::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClass> base(*this);
        VdmLent<IVemoClass> other(*reference);
        if (!(base->GetCardinality() == other->GetCardinality())) return FALSE;
        if (!(base->GetSpace() == other->GetSpace())) return FALSE;
        if (base->GetPersistence() != other->GetPersistence()) return FALSE;
        if (base->GetAbstract() != other->GetAbstract()) return FALSE;
        if (base->GetFundamentalType() != other->GetFundamentalType()) return FALSE;
        if (base->IsLinkClass() != other->IsLinkClass()) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoClass::GetExportControl)) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoClass::GetClassKind)) return FALSE;
        if (!AreItemCollectionsEqual(base->GetAssociations(), other->GetAssociations())) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoClass::GetConcurrency)) return FALSE;
        if (!AreItemCollectionsEqual(base->GetAssignedModules(), other->GetAssignedModules())) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// The link-class flag and the associations are compared but not copied, and the children are
// items of their own: the pair is compared again afterwards.
BOOL VdmClass::MergeFrom(VdmAutoWrapper* reference)
{
    VdmGuarded([&]() {
        VdmLent<IVemoClass> base(*this);
        VdmLent<IVemoClass> other(VdmKindCast<VdmClass>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetCardinality(other->GetCardinality());
        base->SetSpace(other->GetSpace());
        base->SetPersistence(other->GetPersistence());
        base->SetAbstract(other->GetAbstract());
        base->SetFundamentalType(other->GetFundamentalType());
        CopyEnumValue(*base, *other, &IVemoClass::GetExportControl);
        CopyEnumValue(*base, *other, &IVemoClass::GetClassKind);
        CopyEnumValue(*base, *other, &IVemoClass::GetConcurrency);
        ReplaceAssignedModules(*base, *other);
        CopyStandardTail(*base, *other);
    });
    return FALSE;
}

BOOL VdmClass::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    return AddChildOfKind(*this, kClassChildren, created, referenceChild);
}

BOOL VdmClass::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClass> cls(*this);
        IVemoItemCollection modules(cls->GetAssignedModules());
        BOOL all = TRUE;
        for (int i = 1; i <= modules.GetCount(); ++i) {
            IVemoItem module(modules.GetItem(i));
            if (!RequireInBase(missing, KindModule, module.GetUniqueID())) all = FALSE;
        }
        return all;
    });
}

BOOL VdmClass::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClass> cls(*this);
        cls->OpenSpecification();
        return TRUE;
    });
}
