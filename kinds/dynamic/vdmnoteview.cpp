#include "kinds/dynamic/vdmnoteview.h"

#include "core/vdmelement.h"
#include "core/vdmkinds.h"

namespace {
constexpr int kImage = 41;
}

VdmNoteView::VdmNoteView(LPDISPATCH note) : VdmAutoWrapper(note, KindNote) {}

VdmNoteView::~VdmNoteView() = default;

// The key stays the default one, so the notes of a diagram pair in their order.
BOOL VdmNoteView::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoNoteView> note(*this);
        data->m_kind = KindNote;
        InsertElementItem(tree, parent, data, note->GetName(), kImage);
        return TRUE;
    });
}

// The text and the type, whatever the tool-property setting.
BOOL VdmNoteView::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoNoteView> note(*this);
        AddRow(rows, IDS_PROP_TEXT, note->GetText());
        CString type;
        type.Format("%d", static_cast<int>(note->GetNoteType()));
        AddRow(rows, IDS_PROP_TYPE, type);
        return TRUE;
    });
}

// Only the text: name, type, place and tool properties never make two notes differ.
BOOL VdmNoteView::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoNoteView> base(*this);
        VdmLent<IVemoNoteView> other(*reference);
        return base->GetText() == other->GetText();
    });
}

// The name and the type are not copied: a note the merge created bears the reference's already.
BOOL VdmNoteView::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoNoteView> base(*this);
        VdmLent<IVemoNoteView> other(VdmKindCast<VdmNoteView>(*reference));
        CopyUniqueId(*base, *other);
        base->SetText(other->GetText());
        CopyViewGeometry(*base, *other);
        return TRUE;
    });
}
