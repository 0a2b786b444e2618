#include "kinds/dynamic/vdmdeploymentdiagram.h"

#include <string>
#include <unordered_set>

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "core/vdmsession.h"
#include "kinds/dynamic/vdmnodes.h"
#include "kinds/dynamic/vdmnoteview.h"
#include "vemo/vemo_component.h"
#include "vemo/vemo_diagram.h"

namespace {

// The unique id of a node held without a driver; the node stays with its holder.
CString NodeId(LPDISPATCH node)
{
    IVemoItem item;
    item.AttachDispatch(node, FALSE);
    return item.GetUniqueID();
}

CString NodeName(LPDISPATCH node)
{
    IVemoItem item;
    item.AttachDispatch(node, FALSE);
    return item.GetName();
}

// The nodes connected to a node (taken over), by the kind of connection read.
LPDISPATCH PartnersOf(LPDISPATCH node, int kind)
{
    if (kind == KindDeviceDeviceConnection) return IVemoDevice(node).GetConnectedDevices();
    IVemoProcessor processor(node);
    return kind == KindProcessorProcessorConnection ? processor.GetConnectedProcessors()
                                                    : processor.GetConnectedDevices();
}

// The connections of one kind seen from the nodes of the collection (taken over). Between two
// nodes of one kind a connection is listed at both ends; it is inserted from the first of the
// two in the collection's order. A processor-device connection is read from the processor only.
template <int Kind>
BOOL InsertConnections(CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH collection)
{
    IVemoItemCollection nodes(collection);
    std::unordered_set<std::string> earlier;  // ids of the nodes before node i
    for (int i = 1; i <= nodes.GetCount(); ++i) {
        IVemoItemCollection partners(PartnersOf(nodes.GetItem(i), Kind));
        for (int k = 1; k <= partners.GetCount(); ++k) {
            if (Kind != KindDeviceProcessorConnection) {
                IVemoItem partner(partners.GetItem(k));
                if (earlier.count(partner.GetUniqueID().str())) continue;
            }
            VdmConnection* connection = new VdmConnection(nodes.GetItem(i), partners.GetItem(k), Kind);
            if (!connection->InsertTreeItem(tree, parent, NewItemData(connection))) return FALSE;
        }
        if (Kind != KindDeviceProcessorConnection) earlier.insert(IVemoItem(nodes.GetItem(i)).GetUniqueID().str());
    }
    return TRUE;
}

// Places a node the merge made on the base diagram where the reference diagram shows its
// counterpart. A counterpart that the reference diagram does not show leaves it unplaced.
void PlaceLikeReference(IVemoModel& base, LPDISPATCH made, VdmAutoWrapper& reference,
                        LPDISPATCH (IVemoDeploymentDiagram::*addView)(LPDISPATCH, short, short))
{
    COleDispatchDriver* referenceTool = VdmTheSession().m_referenceTool;
    if (!made || !referenceTool || !referenceTool->m_lpDispatch) return;
    IVemoApplication tool;
    tool.AttachDispatch(referenceTool->m_lpDispatch, FALSE);
    IVemoModel referenceModel(tool.GetActiveModel());
    IVemoDeploymentDiagram referenceDiagram(referenceModel.GetDeploymentDiagram());
    IVemoItemView view(referenceDiagram.GetViewOf(reference.m_dispatch));
    if (!view.m_lpDispatch) return;
    IVemoDeploymentDiagram baseDiagram(base.GetDeploymentDiagram());
    COleDispatchDriver placed((baseDiagram.*addView)(made, view.GetPosition2(), view.GetPosition1()));
}

// Connects the base nodes of the reference connection's ends, and wraps them. NULL when an end
// has no base counterpart or the tool refuses the connection (one it holds already, or of a
// node with itself): the connection then stays reference-only.
VdmAutoWrapper* CreateConnectionFromReference(IVemoModel& base, VdmAutoWrapper& referenceChild)
{
    VdmConnection& reference = VdmKindCast<VdmConnection>(referenceChild);
    const int kind = reference.m_connectionKind;
    const int kind1 = kind == KindDeviceDeviceConnection ? KindDevice : KindProcessor;
    const int kind2 = kind == KindProcessorProcessorConnection ? KindProcessor : KindDevice;
    LPDISPATCH end1 = FindNodeByUniqueId(base, NodeId(reference.m_end1), kind1);
    LPDISPATCH end2 = FindNodeByUniqueId(base, NodeId(reference.m_end2), kind2);
    BOOL connected = FALSE;
    if (end1 && end2) {
        if (kind == KindDeviceDeviceConnection) {
            IVemoDevice device;
            device.AttachDispatch(end1, FALSE);
            connected = device.AddDeviceConnection(end2);
        } else {
            IVemoProcessor processor;
            processor.AttachDispatch(end1, FALSE);
            connected = kind == KindProcessorProcessorConnection ? processor.AddProcessorConnection(end2)
                                                                 : processor.AddDeviceConnection(end2);
        }
    }
    if (connected) return new VdmConnection(end1, end2, kind);
    if (end1) end1->Release();
    if (end2) end2->Release();
    return nullptr;
}

// The notes of the diagram (taken over).
BOOL InsertNotes(CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH diagram)
{
    IVemoDeploymentDiagram notes(diagram);
    return InsertChildren<VdmNoteView>(tree, parent, notes.GetNoteViews());
}

// The diagram's children, in the order they are read: every processor and every device of the
// model, then the connections between processors, between processors and devices, and between
// devices, and the diagram's notes. A merge creates all of them.
const VdmChildRow<IVemoModel> kDeploymentChildren[] = {
    {KindProcessor, &IVemoModel::GetAllProcessors, &InsertChildren<VdmProcessor>,
     [](IVemoModel& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoProcessor> node(reference);
         LPDISPATCH made = base.AddProcessor(node->GetName());
         PlaceLikeReference(base, made, reference, &IVemoDeploymentDiagram::AddProcessorView);
         return WrapCreated<VdmProcessor>(made);
     }},
    {KindDevice, &IVemoModel::GetAllDevices, &InsertChildren<VdmDevice>,
     [](IVemoModel& base, VdmAutoWrapper& reference) {
         VdmLent<IVemoDevice> node(reference);
         LPDISPATCH made = base.AddDevice(node->GetName());
         PlaceLikeReference(base, made, reference, &IVemoDeploymentDiagram::AddDeviceView);
         return WrapCreated<VdmDevice>(made);
     }},
    {KindProcessorProcessorConnection, &IVemoModel::GetAllProcessors,
     &InsertConnections<KindProcessorProcessorConnection>, &CreateConnectionFromReference},
    {KindDeviceProcessorConnection, &IVemoModel::GetAllProcessors, &InsertConnections<KindDeviceProcessorConnection>,
     &CreateConnectionFromReference},
    {KindDeviceDeviceConnection, &IVemoModel::GetAllDevices, &InsertConnections<KindDeviceDeviceConnection>,
     &CreateConnectionFromReference},
    {KindNote, &IVemoModel::GetDeploymentDiagram, &InsertNotes,
     [](IVemoModel& base, VdmAutoWrapper& reference) {
         IVemoDeploymentDiagram diagram(base.GetDeploymentDiagram());
         return CreateNote(diagram, reference);
     }},
};

// The nodes the reference diagram shows, shown on the base diagram at the reference's places
// instead of those it showed. The shown list is fetched once and emptied from it; each node is
// then placed as its base counterpart, found in the item map. A node without a base counterpart,
// or not shown on the reference diagram, is not placed.
void ReplaceNodeViews(IVemoDeploymentDiagram& base, IVemoDeploymentDiagram& reference, int kind,
                      LPDISPATCH (IVemoDeploymentDiagram::*shown)(),
                      BOOL (IVemoDeploymentDiagram::*remove)(LPDISPATCH),
                      LPDISPATCH (IVemoDeploymentDiagram::*addView)(LPDISPATCH, short, short))
{
    {
        IVemoItemCollection nodes((base.*shown)());
        for (int i = 1; i <= nodes.GetCount(); ++i) {
            IVemoItem node(nodes.GetItem(i));
            (base.*remove)(node);
        }
    }
    VdmDoc* doc = VdmDoc::GetCurrent();
    IVemoItemCollection nodes((reference.*shown)());
    for (int j = 1; j <= nodes.GetCount(); ++j) {
        IVemoItem node(nodes.GetItem(j));
        IVemoItemView view(reference.GetViewOf(node));
        LPDISPATCH counterpart = doc ? doc->FindElementDispatch(SideBase, kind, node.GetUniqueID()) : NULL;
        if (!view.m_lpDispatch || !counterpart) continue;
        COleDispatchDriver placed((base.*addView)(counterpart, view.GetPosition2(), view.GetPosition1()));
    }
}

}  // namespace

// ---- Deployment diagram ----

VdmDeploymentDiagram::VdmDeploymentDiagram(LPDISPATCH model) : VdmAutoWrapper(model, KindDeploymentDiagram) {}

VdmDeploymentDiagram::~VdmDeploymentDiagram() = default;

BOOL VdmDeploymentDiagram::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoModel> model(*this);
            IVemoDeploymentDiagram diagram(model->GetDeploymentDiagram());
            data->m_kind = m_kind;
            data->m_key = diagram.GetUniqueID();
            item = InsertElementItem(tree, parent, data, diagram.GetName());
        }
        return InsertChildrenOf(*this, kDeploymentChildren, tree, item);
    });
}

BOOL VdmDeploymentDiagram::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModel> model(*this);
        IVemoDeploymentDiagram diagram(model->GetDeploymentDiagram());
        AddRow(rows, IDS_PROP_NAME, diagram.GetName());
        AddRow(rows, IDS_PROP_UNIQUE_ID, diagram.GetUniqueID());
        if (withToolProperties) AddToolProperties(diagram, rows);
        return TRUE;
    });
}

// Only the name and the unique id; its nodes, connections and notes are items of their own.
BOOL VdmDeploymentDiagram::IsIdentical(VdmAutoWrapper* reference, BOOL)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModel> baseModel(*this);
        VdmLent<IVemoModel> otherModel(*reference);
        IVemoDeploymentDiagram base(baseModel->GetDeploymentDiagram());
        IVemoDeploymentDiagram other(otherModel->GetDeploymentDiagram());
        return base.GetName() == other.GetName() && base.GetUniqueID() == other.GetUniqueID();
    });
}

// The name, the unique id, and which nodes the diagram shows where; tool properties stay.
BOOL VdmDeploymentDiagram::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModel> baseModel(*this);
        VdmLent<IVemoModel> otherModel(VdmKindCast<VdmDeploymentDiagram>(*reference));
        IVemoDeploymentDiagram base(baseModel->GetDeploymentDiagram());
        IVemoDeploymentDiagram other(otherModel->GetDeploymentDiagram());
        base.SetName(other.GetName());
        CopyUniqueId(base, other);
        ReplaceNodeViews(base, other, KindProcessor, &IVemoDeploymentDiagram::GetProcessors,
                         &IVemoDeploymentDiagram::RemoveProcessor, &IVemoDeploymentDiagram::AddProcessorView);
        ReplaceNodeViews(base, other, KindDevice, &IVemoDeploymentDiagram::GetDevices,
                         &IVemoDeploymentDiagram::RemoveDevice, &IVemoDeploymentDiagram::AddDeviceView);
        return TRUE;
    });
}

BOOL VdmDeploymentDiagram::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    return AddChildOfKind(*this, kDeploymentChildren, created, referenceChild);
}

// ---- Connection ----

VdmConnection::VdmConnection(LPDISPATCH end1, LPDISPATCH end2, int kind)
    : VdmAutoWrapper(NULL, kind), m_end1(end1), m_end2(end2), m_connectionKind(kind)
{
}

VdmConnection::~VdmConnection()
{
    if (m_end1) m_end1->Release();
    if (m_end2) m_end2->Release();
}

CString VdmConnection::Key(const CString& id1, const CString& id2, int kind)
{
    const bool swap = kind != KindDeviceProcessorConnection && id2 < id1;
    const CString& first = swap ? id2 : id1;
    CString key;
    key.Format("%d:", first.GetLength());
    return key + first + (swap ? id1 : id2);
}

// Two nodes of one kind stand in the order of their unique ids, so that both sides list the
// ends of one connection alike, whatever order their models keep the nodes in.
BOOL VdmConnection::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        const CString id1 = NodeId(m_end1);
        const CString id2 = NodeId(m_end2);
        if (m_connectionKind != KindDeviceProcessorConnection && id2 < id1) std::swap(m_end1, m_end2);
        m_kind = m_connectionKind;
        data->m_kind = m_kind;
        data->m_key = Key(id1, id2, m_kind);
        CString text;
        text.LoadString(IDS_CONNECTION_TEXT);
        InsertElementItem(tree, parent, data, text);
        return TRUE;
    });
}

BOOL VdmConnection::GetProperties(VdmRows& rows, BOOL)
{
    return VdmGuarded([&]() -> BOOL {
        CString text;
        text.LoadString(IDS_CONNECTION_TEXT);
        AddRow(rows, IDS_PROP_NAME, text);
        const UINT caption1 = m_connectionKind == KindDeviceDeviceConnection ? IDS_PROP_DEVICE : IDS_PROP_PROCESSOR;
        const UINT caption2 = m_connectionKind == KindProcessorProcessorConnection ? IDS_PROP_PROCESSOR : IDS_PROP_DEVICE;
        AddRow(rows, caption1, NodeName(m_end1));
        AddRow(rows, caption2, NodeName(m_end2));
        return TRUE;
    });
}

BOOL VdmConnection::IsIdentical(VdmAutoWrapper* reference, BOOL)
{
    return VdmGuarded([&]() -> BOOL {
        VdmConnection& other = VdmKindCast<VdmConnection>(*reference);
        return NodeId(m_end1) == NodeId(other.m_end1) && NodeId(m_end2) == NodeId(other.m_end2);
    });
}

// No tool call: the base nodes were connected when the connection was made.
BOOL VdmConnection::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        m_connectionKind = VdmKindCast<VdmConnection>(*reference).m_connectionKind;
        m_kind = m_connectionKind;
        return TRUE;
    });
}

// Both ends must be in the base; both are asked for, so that both are merged first.
BOOL VdmConnection::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        const int kind1 = m_connectionKind == KindDeviceDeviceConnection ? KindDevice : KindProcessor;
        const int kind2 = m_connectionKind == KindProcessorProcessorConnection ? KindProcessor : KindDevice;
        const BOOL has1 = RequireInBase(missing, kind1, NodeId(m_end1));
        const BOOL has2 = RequireInBase(missing, kind2, NodeId(m_end2));
        return has1 && has2;
    });
}
