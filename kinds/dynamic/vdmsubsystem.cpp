/*
 * Wraps one subsystem of the component view, so that it can be shown in the tree, listed as rows,
 * compared with its counterpart, merged and saved. One table of child kinds drives both
 * directions: InsertTreeItem walks it to read sub-subsystems and modules below the item, and
 * AddChild uses it to create them in the base. Each method borrows the tool's interface through
 * VdmLent for as long as its block runs and works inside VdmGuarded. The wrapper itself caches
 * none of the values it reads.
 */
#include "kinds/dynamic/vdmsubsystem.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmmodule.h"
#include "vemo/vemo_component.h"

namespace {

// A subsystem's children, in the order they are read: sub-subsystems, module diagrams, modules;
// a merge creates all three.
const VdmChildRow<IVemoSubsystem> kSubsystemChildren[] = {
    {KindSubsystem, &IVemoSubsystem::GetSubsystems, &InsertChildren<VdmSubsystem>,
     [](IVemoSubsystem& base, VdmAutoWrapper& reference) {
         // Only the name goes into the creating call; the other values a subsystem takes from its
         // reference are written by MergeFrom.
         VdmLent<IVemoSubsystem> child(reference);
         return WrapCreated<VdmSubsystem>(base.AddSubsystem(child->GetName()));
     }},
    {KindModule, &IVemoSubsystem::GetModules, &InsertChildren<VdmModule>,
     [](IVemoSubsystem& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoModule> child(reference);
         return WrapCreated<VdmModule>(base.AddModule(child->GetName()));
     }},
};

}  // namespace

VdmSubsystem::VdmSubsystem(LPDISPATCH subsystem) : VdmAutoWrapper(subsystem, KindSubsystem) {}

VdmSubsystem::~VdmSubsystem() = default;

BOOL VdmSubsystem::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        // Declared outside the inner block so that the borrowed interface is given back before the
        // item is registered and the children are read, which can pump messages.
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoSubsystem> subsystem(*this);
            // Kind and key must be in data before the calls below receive it; the key is the
            // unique id.
            data->m_kind = m_kind;
            data->m_key = subsystem->GetUniqueID();
            item = InsertElementItem(tree, parent, data, subsystem->GetName());
        }
        // On FALSE no child collection is read, and the item already inserted is left in the tree.
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        return InsertChildrenOf(*this, kSubsystemChildren, tree, item);
    });
}

BOOL VdmSubsystem::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoSubsystem> subsystem(*this);
        AddRow(rows, IDS_PROP_NAME, subsystem->GetName());
        AddBoolRow(rows, IDS_PROP_IS_ROOT_PACKAGE, subsystem->IsRootPackage());
        AddBoolRow(rows, IDS_PROP_IS_CONTROLLED, subsystem->IsControlled());
        AddBoolRow(rows, IDS_PROP_IS_LOADED, subsystem->IsLoaded());
        AddBoolRow(rows, IDS_PROP_IS_MODIFIABLE, subsystem->IsModifiable());
        CString fileName;
        fileName.LoadString(IDS_PROP_FILE_NAME);
        rows.Add(VdmHolder(fileName, SetBegin));
        // The begin and end rows are added in either case: a controlled subsystem gives three rows
        // under this caption, an uncontrolled one gives two, an empty set.
        if (subsystem->IsControlled()) rows.Add(VdmHolder(fileName, subsystem->GetFileName(), PlainProperty));
        rows.Add(VdmHolder(fileName, SetEnd));
        AppendItemSetRows(rows, IDS_PROP_ASSIGNED_CLASS, subsystem->GetAssignedClasses());
        AppendItemSetRows(rows, IDS_PROP_VISIBLE_SUBSYSTEM, subsystem->GetVisibleSubsystems());
        AddRow(rows, IDS_PROP_UNIQUE_ID, subsystem->GetUniqueID());
        AppendStandardTail(*subsystem, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmSubsystem::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoSubsystem> subsystem(*this);
        text = subsystem->GetDocumentation();
        return TRUE;
    });
}

// The unique id, the file name and the controlled, loaded and modifiable states are shown as rows
// but not compared, so two subsystems that differ only there count as identical.
BOOL VdmSubsystem::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoSubsystem> base(*this);
        VdmLent<IVemoSubsystem> other(*reference);
        if (base->Query429() != other->Query429()) return FALSE;
        if (!AreItemCollectionsEqual(base->GetAssignedClasses(), other->GetAssignedClasses())) return FALSE;
        if (!AreItemCollectionsEqual(base->GetVisibleSubsystems(), other->GetVisibleSubsystems())) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        // Optional here, whereas MergeFrom copies the tool properties whatever this setting says.
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// The assigned classes, the visible subsystems and the tool's flag are compared but not copied:
// the pair is compared again.
BOOL VdmSubsystem::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoSubsystem> base(*this);
        VdmLent<IVemoSubsystem> other(VdmKindCast<VdmSubsystem>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
        // FALSE even when every copy went through, so it does not mean failure. If only the
        // documentation differed, the next comparison finds the pair identical; if the assigned
        // classes differ too, it stays different.
        return FALSE;
    });
}

BOOL VdmSubsystem::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    return AddChildOfKind(*this, kSubsystemChildren, created, referenceChild);
}

BOOL VdmSubsystem::OpenSpecification(BOOL doIt)
{
    // With doIt FALSE nothing is opened and the answer is still TRUE.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoSubsystem> subsystem(*this);
        subsystem->OpenSpecification();
        return TRUE;
    });
}

BOOL VdmSubsystem::SaveUnit()
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoSubsystem> subsystem(*this);
        // The tool's own result is passed on, unlike OpenSpecification, which answers TRUE once
        // its call returns.
        return subsystem->SaveUnit();
    });
}

BOOL VdmSubsystem::SaveUnitAs(LPCTSTR path)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoSubsystem> subsystem(*this);
        return subsystem->SaveUnitAs(path);
    });
}
