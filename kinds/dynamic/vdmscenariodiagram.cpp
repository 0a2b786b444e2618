#include "kinds/dynamic/vdmscenariodiagram.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "kinds/dynamic/vdmlink.h"
#include "kinds/dynamic/vdmmessage.h"
#include "kinds/dynamic/vdmnoteview.h"
#include "kinds/dynamic/vdmobjectinstance.h"
#include "vemo/vemo_diagram.h"
#include "vemo/vemo_interaction.h"

namespace {

int KindOfType(short diagramType) { return diagramType == 1 ? KindSequenceDiagram : KindCollaborationDiagram; }

// Gives the new base object the place and size of the reference object's view.
void CopyObjectGeometry(VdmDoc& doc, IVemoScenarioDiagram& baseDiagram, IVemoObjectInstance& baseObject,
                        IVemoObjectInstance& referenceObject)
{
    LPDISPATCH found =
        doc.FindElementDispatch(SideReference, KindOfType(baseDiagram.GetDiagramType()), baseDiagram.GetUniqueID());
    if (!found) return;
    IVemoScenarioDiagram referenceDiagram;
    referenceDiagram.AttachDispatch(found, FALSE);  // lent by the item map
    IVemoItemView referenceView(referenceDiagram.GetViewOf(referenceObject));
    IVemoItemView baseView(baseDiagram.GetViewOf(baseObject));
    if (!referenceView.m_lpDispatch || !baseView.m_lpDispatch) return;
    CopyViewGeometry(baseView, referenceView);
}

// The base object of a reference object: the one the base holds under its unique id (a wrapper
// of its own on it), else a new one placed on the base diagram where the reference's stands.
VdmObjectInstance* FindOrCreateBaseObject(IVemoScenarioDiagram& baseDiagram, VdmObjectInstance& referenceObject)
{
    VdmDoc* doc = VdmDoc::GetCurrent();
    if (!doc) return nullptr;
    VdmLent<IVemoObjectInstance> reference(referenceObject);
    LPDISPATCH existing = doc->FindElementDispatch(SideBase, KindObject, reference->GetUniqueID());
    IVemoObjectInstance baseObject;
    if (existing) {
        existing->AddRef();
        baseObject.AttachDispatch(existing);
    } else {
        baseObject.AttachDispatch(baseDiagram.AddObject(reference->GetName(), reference->GetClassName()));
        if (!baseObject.m_lpDispatch) return nullptr;
        IVemoItemView placed(baseDiagram.AddObjectView(baseObject, reference->IsClass()));
    }
    CopyObjectGeometry(*doc, baseDiagram, baseObject, *reference);
    return new VdmObjectInstance(baseObject.DetachDispatch());
}

// A diagram's children, in the order they are read: objects, messages with their places, notes.
// A link is an object's child; made through the diagram, it is made as the object makes it.
const VdmChildRow<IVemoScenarioDiagram> kScenarioChildren[] = {
    {KindObject, &IVemoScenarioDiagram::GetObjects, &InsertChildren<VdmObjectInstance>,
     [](IVemoScenarioDiagram& base, VdmAutoWrapper& reference) -> VdmAutoWrapper* {
         return FindOrCreateBaseObject(base, VdmKindCast<VdmObjectInstance>(reference));
     }},
    {KindMessage, &IVemoScenarioDiagram::GetMessages, &InsertPositionedChildren<VdmMessage>,
     [](IVemoScenarioDiagram& base, VdmAutoWrapper& reference) -> VdmAutoWrapper* {
         VdmMessage& message = VdmKindCast<VdmMessage>(reference);
         return FindOrCreateBaseMessage(base, message, message.m_position);
     }},
    {KindNote, &IVemoScenarioDiagram::GetNoteViews, &InsertChildren<VdmNoteView>, &CreateNote<IVemoScenarioDiagram>},
    {KindLink, nullptr, nullptr,
     [](IVemoScenarioDiagram&, VdmAutoWrapper& reference) { return CreateBaseLink(reference); }},
};

}  // namespace

VdmScenarioDiagram::VdmScenarioDiagram(LPDISPATCH diagram, int kind) : VdmAutoWrapper(diagram, kind) {}

VdmScenarioDiagram::~VdmScenarioDiagram() = default;

BOOL VdmScenarioDiagram::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoScenarioDiagram> diagram(*this);
            m_kind = KindOfType(diagram->GetDiagramType());
            data->m_kind = m_kind;
            data->m_key = diagram->GetUniqueID();
            item = InsertElementItem(tree, parent, data, diagram->GetName());
        }
        if (!RegisterElementItem(tree, item, data)) return FALSE;
        return InsertChildrenOf(*this, kScenarioChildren, tree, item);
    });
}

// The type shows as the kind, in no row.
BOOL VdmScenarioDiagram::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoScenarioDiagram> diagram(*this);
        AddRow(rows, IDS_PROP_NAME, diagram->GetName());
        AddRow(rows, IDS_PROP_UNIQUE_ID, diagram->GetUniqueID());
        if (withToolProperties) AddToolProperties(*diagram, rows);
        return TRUE;
    });
}

// Only the tool properties, when they are compared: the name does not make two diagrams differ.
BOOL VdmScenarioDiagram::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    if (!compareToolProperties) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoScenarioDiagram> base(*this);
        VdmLent<IVemoScenarioDiagram> other(*reference);
        return AreToolPropertiesEqual(*base, *other);
    });
}

BOOL VdmScenarioDiagram::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoScenarioDiagram> base(*this);
        VdmLent<IVemoScenarioDiagram> other(VdmKindCast<VdmScenarioDiagram>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        CopyToolProperties(*base, *other);
        return TRUE;
    });
}

BOOL VdmScenarioDiagram::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    return AddChildOfKind(*this, kScenarioChildren, created, referenceChild);
}

VdmMessage* FindOrCreateBaseMessage(IVemoScenarioDiagram& baseDiagram, VdmMessage& referenceMessage, int position)
{
    VdmDoc* doc = VdmDoc::GetCurrent();
    if (!doc) return nullptr;
    VdmLent<IVemoMessage> reference(referenceMessage);
    if (LPDISPATCH existing = doc->FindElementDispatch(SideBase, KindMessage, reference->GetUniqueID())) {
        existing->AddRef();
        return new VdmMessage(existing, position);
    }
    CString senderId, receiverId;
    {
        IVemoItem sender(reference->GetSenderObject());
        IVemoItem receiver(reference->GetReceiverObject());
        if (!sender.m_lpDispatch || !receiver.m_lpDispatch) return nullptr;
        senderId = sender.GetUniqueID();
        receiverId = receiver.GetUniqueID();
    }
    // The tool refuses a message without both ends, and a refusal ends the run: a message whose
    // sender or receiver the base lacks is not made.
    LPDISPATCH sender = doc->FindElementDispatch(SideBase, KindObject, senderId);
    LPDISPATCH receiver = doc->FindElementDispatch(SideBase, KindObject, receiverId);
    if (!sender || !receiver) {
        doc->NoteLeftReferenceOnly(IDS_MSG_SCENARIO_END_MISSING);
        return nullptr;
    }
    LPDISPATCH made = baseDiagram.AddMessage(reference->GetName(), sender, receiver, static_cast<short>(position));
    return made ? new VdmMessage(made, position) : nullptr;
}
