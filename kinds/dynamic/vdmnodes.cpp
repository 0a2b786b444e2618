/*
 * Puts processors, devices and processes into the tree, lists their properties, compares each with
 * its reference counterpart and copies the reference's values over the base. One field table per
 * kind feeds rows, comparison and merge alike, while a processor's child table serves both reading
 * its processes and creating them. The templates ahead of the classes hold the steps the kinds
 * share, each borrowing the tool's driver through a VdmLent for the length of one call. A
 * processor's item is inserted first, then registered, and its processes are read only once that
 * has succeeded.
 */
#include "kinds/dynamic/vdmnodes.h"

#include "core/vdmfields.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_component.h"

namespace {

// The rows, the comparison and the merge of a processor all take this table, so an entry added
// here reaches all three at once.
const VdmField<IVemoProcessor> kProcessorFields[] = {
    TextField(IDS_PROP_CHARACTERISTICS, &IVemoProcessor::GetCharacteristics, &IVemoProcessor::SetCharacteristics),
    EnumField(IDS_PROP_SCHEDULING, &IVemoProcessor::GetScheduling),
};

const VdmField<IVemoDevice> kDeviceFields[] = {
    TextField(IDS_PROP_CHARACTERISTICS, &IVemoDevice::GetCharacteristics, &IVemoDevice::SetCharacteristics),
};

// The priority is the one field a merge copies; the processor it runs on is shown and compared
// but stays as it is.
const VdmField<IVemoProcess> kProcessFields[] = {
    TextField(IDS_PROP_PRIORITY, &IVemoProcess::GetPriority, &IVemoProcess::SetPriority),
};

// A processor's children: its processes, which a merge creates under it.
const VdmChildRow<IVemoProcessor> kProcessorChildren[] = {
    {KindProcess, &IVemoProcessor::GetProcesses, &InsertChildren<VdmProcess>,
     [](IVemoProcessor& base, VdmAutoWrapper& reference) {
         // The new process gets just its name here; its priority is left to VdmProcess::MergeFrom.
         // Calling AddProcess on the base processor also settles where the process runs, which no
         // later merge changes.
         VdmLent<IVemoProcess> child(reference);
         return WrapCreated<VdmProcess>(base.AddProcess(child->GetName()));
     }},
};

// Inserts a node or process item, keyed by its unique id and named by its name.
template <class Driver>
HTREEITEM InsertNamedItem(VdmAutoWrapper& wrapper, CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    // The loan ends when this function returns, so the callers hold no driver while they register
    // the item or insert children.
    VdmLent<Driver> element(wrapper);
    // Kind and key are filled in before data goes to InsertElementItem, so no item is inserted
    // with either of them unset.
    data->m_kind = wrapper.m_kind;
    data->m_key = element->GetUniqueID();
    return InsertElementItem(tree, parent, data, element->GetName());
}

// Driver can be any driver class with GetDocumentation. The text is assigned only after the tool
// has answered, so a call that throws leaves the caller's string as it was.
template <class Driver>
BOOL ReadDocumentation(VdmAutoWrapper& wrapper, CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<Driver> element(wrapper);
        text = element->GetDocumentation();
        return TRUE;
    });
}

template <class Driver>
BOOL OpenElementSpecification(VdmAutoWrapper& wrapper, BOOL doIt)
{
    // With doIt FALSE the answer is TRUE without the tool being called, and nothing opens.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<Driver> element(wrapper);
        element->OpenSpecification();
        return TRUE;
    });
}

// The unique id of the processor a process runs on.
CString ProcessorIdOf(IVemoProcess& process)
{
    // The driver object owns the returned dispatch and releases it on leaving; the id is copied
    // out into the CString first.
    IVemoItem processor(process.GetMyProcessor());
    return processor.GetUniqueID();
}

}  // namespace

// ---- Processor ----

VdmProcessor::VdmProcessor(LPDISPATCH processor) : VdmAutoWrapper(processor, KindProcessor) {}

VdmProcessor::~VdmProcessor() = default;

BOOL VdmProcessor::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = InsertNamedItem<IVemoProcessor>(*this, tree, parent, data);
        // The order matters: registration needs the item handle, and a failed registration answers
        // FALSE before any process is inserted below the processor.
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        return InsertChildrenOf(*this, kProcessorChildren, tree, item);
    });
}

BOOL VdmProcessor::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return GetFieldRows(*this, kProcessorFields, rows, withToolProperties);
}

BOOL VdmProcessor::GetDocumentation(CString& text) { return ReadDocumentation<IVemoProcessor>(*this, text); }

BOOL VdmProcessor::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    // The table's element type, IVemoProcessor, is what tells the helper which driver to read both
    // sides with; no other argument names it.
    return AreFieldElementsIdentical(*this, *reference, kProcessorFields, compareToolProperties);
}

// Everything compared is copied (the scheduling by its number): the pair is identical afterwards.
BOOL VdmProcessor::MergeFrom(VdmAutoWrapper* reference)
{
    return CopyFieldElement<VdmProcessor>(*this, *reference, kProcessorFields);
}

BOOL VdmProcessor::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    // KindProcess is the single row of the table, so a process is the only child that can be
    // created under a processor.
    return AddChildOfKind(*this, kProcessorChildren, created, referenceChild);
}

BOOL VdmProcessor::OpenSpecification(BOOL doIt) { return OpenElementSpecification<IVemoProcessor>(*this, doIt); }

// ---- Device ----

VdmDevice::VdmDevice(LPDISPATCH device) : VdmAutoWrapper(device, KindDevice) {}

VdmDevice::~VdmDevice() = default;

BOOL VdmDevice::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = InsertNamedItem<IVemoDevice>(*this, tree, parent, data);
        // A device has no child table, so registration is the last step and its result is the
        // answer for the whole item.
        return RegisterElementItem(tree, item, data);
    });
}

BOOL VdmDevice::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return GetFieldRows(*this, kDeviceFields, rows, withToolProperties);
}

BOOL VdmDevice::GetDocumentation(CString& text) { return ReadDocumentation<IVemoDevice>(*this, text); }

BOOL VdmDevice::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return AreFieldElementsIdentical(*this, *reference, kDeviceFields, compareToolProperties);
}

BOOL VdmDevice::MergeFrom(VdmAutoWrapper* reference)
{
    return CopyFieldElement<VdmDevice>(*this, *reference, kDeviceFields);
}

BOOL VdmDevice::OpenSpecification(BOOL doIt) { return OpenElementSpecification<IVemoDevice>(*this, doIt); }

// ---- Process ----

VdmProcess::VdmProcess(LPDISPATCH process) : VdmAutoWrapper(process, KindProcess) {}

VdmProcess::~VdmProcess() = default;

// A leaf, not entered into the item map.
BOOL VdmProcess::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        // The returned handle is dropped, because no later step registers the item or hangs
        // children on it.
        InsertNamedItem<IVemoProcess>(*this, tree, parent, data);
        return TRUE;
    });
}

// The rows are put together here because the processor row stands between the priority and the
// unique id, and kProcessFields, which the merge also uses, has no entry for the processor.
BOOL VdmProcess::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoProcess> process(*this);
        AddRow(rows, IDS_PROP_NAME, process->GetName());
        AppendFieldRows(*process, kProcessFields, rows);
        // The row shows the processor's name, while IsIdentical compares its unique id: two
        // processes on different processors both called "Main" show the same row and still differ.
        IVemoItem processor(process->GetMyProcessor());
        AddRow(rows, IDS_PROP_MY_PROCESSOR, processor.GetName());
        AddRow(rows, IDS_PROP_UNIQUE_ID, process->GetUniqueID());
        AppendStandardTail(*process, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmProcess::GetDocumentation(CString& text) { return ReadDocumentation<IVemoProcess>(*this, text); }

// The first difference ends the comparison, with the external documents read last. If the
// priorities and processor ids match but the names do not, the answer is FALSE before stereotype
// or documentation is read. The unique ids of the two processes themselves are not compared.
BOOL VdmProcess::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoProcess> base(*this);
        VdmLent<IVemoProcess> other(*reference);
        if (!AreFieldsEqual(*base, *other, kProcessFields)) return FALSE;
        if (!(ProcessorIdOf(*base) == ProcessorIdOf(*other))) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// The processor it runs on is not copied: a process that runs elsewhere stays different.
BOOL VdmProcess::MergeFrom(VdmAutoWrapper* reference)
{
    // Suppose the base has priority 3 on processor A and the reference priority 7 on processor B.
    // Afterwards the base has priority 7 but still runs on A, so the processor check in
    // IsIdentical answers FALSE.
    return CopyFieldElement<VdmProcess>(*this, *reference, kProcessFields);
}

BOOL VdmProcess::OpenSpecification(BOOL doIt) { return OpenElementSpecification<IVemoProcess>(*this, doIt); }
