/*
 * Shows modules of the component view with their visibility relationships below them, and compares
 * and merges both kinds. VdmModule inserts its own item first and then one child for each
 * relationship found towards a subsystem. In a merge, the relationship's CollectPrerequisites
 * names the supplier the base must hold, VdmModule::AddChild makes the relationship towards that
 * supplier, and the relationship's MergeFrom fills it. The flag m_isSubsystemVisibility decides
 * throughout whether the supplier is treated as a subsystem or as a module.
 */
#include "kinds/dynamic/vdmmodule.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_component.h"

namespace {

// A module's children: its visibility relationships to subsystems, grouped by the order of the
// subsystems in the outermost subsystem's list (those to other modules are not shown).
BOOL InsertVisibilityItems(CTreeCtrl& tree, HTREEITEM item, IVemoModule& module)
{
    // Climbs from the module's own subsystem until one has no parent. For a module in C, with C in
    // B and B in A, outermost is C, then B, then A, where the loop ends.
    IVemoSubsystem outermost(module.GetParentSubsystem());
    for (;;) {
        LPDISPATCH parent = outermost.GetParentSubsystem();
        if (!parent) break;
        outermost = parent;
    }
    // Without a subsystem there is no list to go through: the module gets no children, which
    // counts as success.
    if (!outermost.m_lpDispatch) return TRUE;
    IVemoItemCollection subsystems(outermost.GetAllSubsystems());
    // The tool's collections count from 1, so both loops run up to and including GetCount(); an
    // empty collection is passed over.
    for (int j = 1; j <= subsystems.GetCount(); ++j) {
        // The driver takes over the reference from GetItem and releases it at the end of each
        // pass; the call below only borrows its pointer.
        COleDispatchDriver subsystem(subsystems.GetItem(j));
        IVemoItemCollection relations(module.GetVisibilityRelationsTo(subsystem.m_lpDispatch));
        for (int i = 1; i <= relations.GetCount(); ++i) {
            // TRUE marks the supplier as a subsystem, which gives the wrapper the kind
            // KindSubsystemVisibility.
            auto* child = new VdmModuleVisibilityRelationship(relations.GetItem(i), TRUE);
            // The first child that cannot be inserted ends the work. Children inserted before it
            // stay in the tree, and the FALSE becomes the module's own result.
            if (!child->InsertTreeItem(tree, item, NewItemData(child))) return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

// ---- Module -----------------------------------------------------------------------------------

VdmModule::VdmModule(LPDISPATCH module) : VdmAutoWrapper(module, KindModule) {}

VdmModule::~VdmModule() = default;

BOOL VdmModule::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoModule> module(*this);
            data->m_kind = m_kind;
            data->m_key = module->GetUniqueID();
            item = InsertElementItem(tree, parent, data, module->GetName());
        }
        // The module is registered before its children are inserted; if that fails, no
        // relationship is read.
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        // The module is lent anew, since the first loan ended with the block above.
        VdmLent<IVemoModule> module(*this);
        return InsertVisibilityItems(tree, item, *module);
    });
}

BOOL VdmModule::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModule> module(*this);
        AddRow(rows, IDS_PROP_NAME, module->GetName());
        AddRow(rows, IDS_PROP_PATH, module->GetPath());
        AddRow(rows, IDS_PROP_DECLARATIONS, module->GetDeclarations());
        // The whole collection is handed over and listed under one caption, unlike the single
        // values around it.
        AppendItemSetRows(rows, IDS_PROP_ASSIGNED_CLASS, module->GetAssignedClasses());
        AddRow(rows, IDS_PROP_ASSIGNED_LANGUAGE, module->GetAssignedLanguage());
        AddRow(rows, IDS_PROP_UNIQUE_ID, module->GetUniqueID());
        AppendStandardTail(*module, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmModule::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModule> module(*this);
        text = module->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmModule::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModule> base(*this);
        VdmLent<IVemoModule> other(*reference);
        if (!(base->GetPath() == other->GetPath())) return FALSE;
        if (!(base->GetDeclarations() == other->GetDeclarations())) return FALSE;
        // MergeFrom does not copy the assigned classes, so a pair that differs here still differs
        // right after its merge.
        if (!AreItemCollectionsEqual(base->GetAssignedClasses(), other->GetAssignedClasses())) return FALSE;
        if (!(base->GetAssignedLanguage() == other->GetAssignedLanguage())) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        // The relationships take no part in this answer: they have wrappers and an IsIdentical of
        // their own.
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// The assigned classes are not copied (the classes assign themselves their modules).
BOOL VdmModule::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModule> base(*this);
        VdmLent<IVemoModule> other(VdmKindCast<VdmModule>(*reference));
        base->SetName(other->GetName());
        // Carrying the unique id over matters for later lookups, since elements of the base are
        // searched by the reference's id, as AddChild does for a supplier.
        CopyUniqueId(*base, *other);
        base->SetPath(other->GetPath());
        base->SetDeclarations(other->GetDeclarations());
        base->SetAssignedLanguage(other->GetAssignedLanguage());
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
        return TRUE;
    });
}

// A reference relationship is made in the base module towards the base counterpart of its
// supplier, which the merge has brought into the base first.
BOOL VdmModule::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    *created = NULL;
    auto* relation = dynamic_cast<VdmModuleVisibilityRelationship*>(referenceChild);
    // A child of another type is not made here. The caller gets TRUE with created still NULL, so
    // TRUE alone does not mean that there is a new wrapper.
    if (!relation) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        {
            // This block ends the loans of the module and the reference relationship before
            // MergeFrom below borrows the relationships for itself.
            VdmLent<IVemoModule> base(*this);
            VdmLent<IVemoModuleVisibilityRelationship> other(*relation);
            // One flag picks the supplier's getter, the kind searched for, the call that makes the
            // relationship and the new wrapper's flag. These four must agree: a module looked up
            // as KindSubsystem would not be matched to its counterpart.
            const BOOL toSubsystem = relation->m_isSubsystemVisibility;
            IVemoItem supplier(toSubsystem ? other->GetSupplierSubsystem() : other->GetSupplierModule());
            VdmDoc* doc = VdmDoc::GetCurrent();
            // The result is NULL in three cases: there is no current document, the reference
            // relationship has no supplier, or the base holds no element of that kind with the
            // supplier's id.
            LPDISPATCH counterpart =
                doc && supplier.m_lpDispatch
                    ? doc->FindElementDispatch(SideBase, toSubsystem ? KindSubsystem : KindModule, supplier.GetUniqueID())
                    : NULL;
            // Without a counterpart the tool would be asked for a relation to nothing.
            if (!counterpart) return FALSE;
            // The tool is given the base's own element, never the reference supplier, which
            // belongs to the other model.
            LPDISPATCH made = toSubsystem ? base->AddVisibilityToSubsystem(counterpart)
                                          : base->AddVisibilityToModule(counterpart);
            *created = WrapCreated<VdmModuleVisibilityRelationship>(made, toSubsystem);
        }
        // The new relationship is filled from the reference at once. If none was made the answer
        // is FALSE; if the merge fails the answer is FALSE too, but created then still points to
        // the new wrapper.
        return *created ? (*created)->MergeFrom(referenceChild) : FALSE;
    });
}

BOOL VdmModule::OpenSpecification(BOOL doIt)
{
    // With doIt FALSE the call is only a question, answered by TRUE without touching the tool.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModule> module(*this);
        module->OpenSpecification();
        return TRUE;
    });
}

// ---- Visibility relationship ------------------------------------------------------------------

VdmModuleVisibilityRelationship::VdmModuleVisibilityRelationship(LPDISPATCH relationship, BOOL subsystemVisibility)
    : VdmAutoWrapper(relationship, subsystemVisibility ? KindSubsystemVisibility : KindModuleVisibility),
      m_isSubsystemVisibility(subsystemVisibility)
{
}

VdmModuleVisibilityRelationship::~VdmModuleVisibilityRelationship() = default;

BOOL VdmModuleVisibilityRelationship::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModuleVisibilityRelationship> relation(*this);
        // The kind is derived from the flag again, so that the item data and the wrapper carry the
        // same kind.
        m_kind = m_isSubsystemVisibility ? KindSubsystemVisibility : KindModuleVisibility;
        data->m_kind = m_kind;
        data->m_key = relation->GetUniqueID();
        const CString name = relation->GetName();
        // The caption joins both names: a relationship "uses" to a supplier "Core" is shown as
        // "uses : Core".
        InsertElementItem(tree, parent, data, name + " : " + relation->GetSupplierName());
        return TRUE;
    });
}

BOOL VdmModuleVisibilityRelationship::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModuleVisibilityRelationship> relation(*this);
        AddRow(rows, IDS_PROP_NAME, relation->GetName());
        // The supplier's name is read from the relationship itself, so no supplier element has to
        // be fetched for this row.
        AddRow(rows, IDS_PROP_SUPPLIER_NAME, relation->GetSupplierName());
        AddRow(rows, IDS_PROP_UNIQUE_ID, relation->GetUniqueID());
        AppendStandardTail(*relation, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmModuleVisibilityRelationship::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModuleVisibilityRelationship> relation(*this);
        text = relation->GetDocumentation();
        return TRUE;
    });
}

BOOL VdmModuleVisibilityRelationship::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        auto& otherWrapper = VdmKindCast<VdmModuleVisibilityRelationship>(*reference);
        // This is tested first because the later tests see only names: a subsystem and a module
        // that are both called "Core" would otherwise pass as the same supplier.
        if (m_isSubsystemVisibility != otherWrapper.m_isSubsystemVisibility) return FALSE;
        VdmLent<IVemoModuleVisibilityRelationship> base(*this);
        VdmLent<IVemoModuleVisibilityRelationship> other(otherWrapper);
        // The supplier is compared by name, not by unique id, so renaming it makes the
        // relationship differ as well.
        if (!(base->GetSupplierName() == other->GetSupplierName())) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

BOOL VdmModuleVisibilityRelationship::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        // The wrapper itself is needed besides its interface, because the flag and the kind copied
        // at the end are fields of the wrapper.
        auto& otherWrapper = VdmKindCast<VdmModuleVisibilityRelationship>(*reference);
        {
            VdmLent<IVemoModuleVisibilityRelationship> base(*this);
            VdmLent<IVemoModuleVisibilityRelationship> other(otherWrapper);
            base->SetName(other->GetName());
            CopyUniqueId(*base, *other);
            // Only the supplier's name is written here. For a relationship made by AddChild the
            // supplier element was already given when it was made.
            base->SetSupplierName(other->GetSupplierName());
            base->SetStereotype(other->GetStereotype());
            base->SetDocumentation(other->GetDocumentation());
            CopyToolProperties(*base, *other);
            ReplaceExternalDocuments(*base, *other);
        }
        // The flag and the kind are copied together, as one is derived from the other.
        // CollectPrerequisites and InsertTreeItem choose by the flag, so a kind changed alone
        // would contradict them.
        m_isSubsystemVisibility = otherWrapper.m_isSubsystemVisibility;
        m_kind = otherWrapper.m_kind;
        return TRUE;
    });
}

BOOL VdmModuleVisibilityRelationship::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        CString id;
        {
            VdmLent<IVemoModuleVisibilityRelationship> relation(*this);
            // The getter must follow the flag, as the id is then searched for under the matching
            // kind. The local item releases the supplier when the block ends.
            IVemoItem supplier(m_isSubsystemVisibility ? relation->GetSupplierSubsystem() : relation->GetSupplierModule());
            id = supplier.GetUniqueID();
        }
        // AddChild relies on this step: it answers FALSE when the supplier reported here has not
        // reached the base by then.
        return RequireInBase(missing, m_isSubsystemVisibility ? KindSubsystem : KindModule, id);
    });
}

BOOL VdmModuleVisibilityRelationship::OpenSpecification(BOOL doIt)
{
    // Only doIt TRUE opens the specification; otherwise the answer is just that there is one.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModuleVisibilityRelationship> relation(*this);
        relation->OpenSpecification();
        return TRUE;
    });
}
