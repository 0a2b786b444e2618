/*
 * Shows a scenario message in the tree, lists its rows, and compares and merges it with its
 * reference counterpart. The sender, receiver, operation and link are reached as other elements of
 * the tool and reduced at once to a name for the rows or a unique id for comparison and
 * prerequisites. The message's place is held by the wrapper in m_position, not read from the tool
 * here, and a merge copies it from wrapper to wrapper.
 */
#include "kinds/dynamic/vdmmessage.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "kinds/dynamic/vdminteraction.h"
#include "vemo/vemo_interaction.h"

namespace {

// The tool's code is the index, so the order must not change: 0 gives the simple caption and 4 the
// asynchronous one, while -1 or 5 gives an empty text.
const UINT kSynchronizations[] = {IDS_VALUE_SIMPLE, IDS_VALUE_SYNCHRONOUS, IDS_VALUE_BALKING, IDS_VALUE_TIMEOUT,
                                  IDS_VALUE_ASYNCHRONOUS};
// Indexed in the same way: 0 is aperiodic, 1 is periodic.
const UINT kFrequencies[] = {IDS_VALUE_APERIODIC, IDS_VALUE_PERIODIC};

}  // namespace

VdmMessage::VdmMessage(LPDISPATCH message, int position) : VdmAutoWrapper(message, KindMessage), m_position(position)
{
}

VdmMessage::~VdmMessage() = default;

BOOL VdmMessage::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoMessage> message(*this);
            data->m_kind = m_kind;
            data->m_key = message->GetUniqueID();
            item = InsertElementItem(tree, parent, data, message->GetName());
        }
        return RegisterElementItem(tree, item, data);
    });
}

BOOL VdmMessage::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoMessage> message(*this);
        AddRow(rows, IDS_PROP_NAME, message->GetName());
        // NameOf takes over the object it is given and releases it; for a message without a sender
        // it answers an empty text.
        AddRow(rows, IDS_PROP_SENDER_OBJECT, NameOf(message->GetSenderObject()));
        AddRow(rows, IDS_PROP_RECEIVER_OBJECT, NameOf(message->GetReceiverObject()));
        AddBoolRow(rows, IDS_PROP_IS_MESSAGE_TO_SELF, message->IsMessageToSelf());
        AddBoolRow(rows, IDS_PROP_IS_OPERATION, message->IsOperation());
        CString operation;
        operation.LoadString(IDS_PROP_OPERATION);
        // SetBegin and SetEnd bracket the operation under one caption and are added in every case.
        // For a message that is no operation the set is simply empty, so the two marks always stay
        // paired.
        rows.Add(VdmHolder(operation, SetBegin));
        if (message->IsOperation()) rows.Add(VdmHolder(operation, NameOf(message->GetOperation()), PlainProperty));
        rows.Add(VdmHolder(operation, SetEnd));
        AddRow(rows, IDS_PROP_SYNCHRONIZATION, ShortCodeText(message->GetSynchronization(), kSynchronizations));
        AddRow(rows, IDS_PROP_FREQUENCY, ShortCodeText(message->GetFrequency(), kFrequencies));
        AddRow(rows, IDS_PROP_UNIQUE_ID, message->GetUniqueID());
        AppendStandardTail(*message, rows, withToolProperties);
        return TRUE;
    });
}

BOOL VdmMessage::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoMessage> message(*this);
        text = message->GetDocumentation();
        return TRUE;
    });
}

// The ends and the operation compare by unique id; the link and the place are not compared.
BOOL VdmMessage::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoMessage> base(*this);
        VdmLent<IVemoMessage> other(*reference);
        // Two messages that both lack a sender compare as equal here, since both ids are then
        // empty.
        if (!(UniqueIdOf(base->GetSenderObject()) == UniqueIdOf(other->GetSenderObject()))) return FALSE;
        if (!(UniqueIdOf(base->GetReceiverObject()) == UniqueIdOf(other->GetReceiverObject()))) return FALSE;
        if (base->IsMessageToSelf() != other->IsMessageToSelf()) return FALSE;
        const BOOL isOperation = base->IsOperation();
        if (isOperation != other->IsOperation()) return FALSE;
        // The flags are known to agree by now, so the operations are fetched only when both
        // messages have IsOperation set.
        if (isOperation && !(UniqueIdOf(base->GetOperation()) == UniqueIdOf(other->GetOperation()))) return FALSE;
        if (base->GetSynchronization() != other->GetSynchronization()) return FALSE;
        if (base->GetFrequency() != other->GetFrequency()) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// Sender, receiver and operation cannot be written: the answer is always FALSE, so that the pair
// is compared again.
BOOL VdmMessage::MergeFrom(VdmAutoWrapper* reference)
{
    // The block's own result is dropped: the method answers FALSE even when each of these writes
    // has succeeded, so callers must not read that answer as a failed merge.
    VdmGuarded([&]() -> BOOL {
        VdmMessage& source = VdmKindCast<VdmMessage>(*reference);
        VdmLent<IVemoMessage> base(*this);
        VdmLent<IVemoMessage> other(source);
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetSynchronization(other->GetSynchronization());
        base->SetFrequency(other->GetFrequency());
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
        // The place is a field of the wrapper, which is why the reference is kept as a VdmMessage
        // and not only as a lent interface.
        m_position = source.m_position;
        return TRUE;
    });
    return FALSE;
}

BOOL VdmMessage::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        // Only the id texts outlive the inner block; the lent message and its ends are given back
        // before the base is searched.
        CString sender, receiver, link;
        {
            VdmLent<IVemoMessage> message(*this);
            sender = UniqueIdOf(message->GetSenderObject());
            receiver = UniqueIdOf(message->GetReceiverObject());
            link = UniqueIdOf(message->GetLink());
        }
        BOOL all = RequireInBase(missing, KindObject, sender);
        // The call stands before "&& all" so that it runs even when all is already FALSE. If the
        // sender is missing, the receiver is still asked for, and the result stays FALSE.
        all = RequireInBase(missing, KindObject, receiver) && all;
        // A message without a link needs only its two objects, so an empty id is not searched for.
        if (!link.IsEmpty()) all = RequireInBase(missing, KindLink, link) && all;
        return all;
    });
}

BOOL VdmMessage::OpenSpecification(BOOL doIt)
{
    // A call with doIt FALSE opens nothing and only tells that a message has a specification.
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoMessage> message(*this);
        message->OpenSpecification();
        return TRUE;
    });
}
