// Merge and refresh of the tree comparer: elements only the reference has are created in the
// base under the base counterpart of their parent, differing elements are filled from the
// reference, and the states of the three trees are brought up to date.
#include <algorithm>
#include <deque>

#include "core/vdmdoc.h"
#include "core/vdmkinds.h"
#include "core/vdmprogress.h"
#include "core/vdmtreecomparer.h"
#include "core/vdmuidguard.h"
#include "res/resource.h"
#include "res/text.h"

namespace {
BOOL IsPairData(const VdmBridge* data) { return data->m_base && data->m_reference; }

// The report names this many elements; the rest are counted.
constexpr size_t kLeftLines = 20;
}  // namespace

void VdmTreeComparer::NoteLeft(HTREEITEM item, UINT formatId)
{
    CString path;
    for (HTREEITEM up = m_differenceTree.GetParentItem(item); up && m_differenceTree.GetParentItem(up);
         up = m_differenceTree.GetParentItem(up))
        path = path.IsEmpty() ? m_differenceTree.GetItemText(up) : m_differenceTree.GetItemText(up) + " > " + path;
    const CString caption = VdmLoadText(GetElementKindCaptionId(BridgeOf(m_differenceTree, item)->m_kind));
    CString line;
    line.Format(VdmLoadText(formatId), static_cast<LPCTSTR>(caption),
                static_cast<LPCTSTR>(m_differenceTree.GetItemText(item)), static_cast<LPCTSTR>(path));
    // An element met twice (first as what another one needs, then in its own turn) is named once.
    if (std::find(m_left.begin(), m_left.end(), line) != m_left.end()) return;
    if (m_left.size() >= kLeftLines) {
        ++m_leftOver;
        return;
    }
    m_left.push_back(line);
}

CString VdmTreeComparer::LeftReport() const
{
    if (m_left.empty()) return CString();
    CString lines;
    for (const CString& line : m_left) lines += "\n" + line;
    if (m_leftOver > 0) {
        CString more;
        more.Format(VdmLoadText(IDS_FMT_MERGE_LEFT_MORE), m_leftOver);
        lines += "\n" + more;
    }
    CString text = VdmLoadText(IDS_MSG_MERGE_IDS_TAKEN);
    text.Replace("%1", lines);
    return text;
}

void VdmTreeComparer::SetPairStates(HTREEITEM difference, int state)
{
    HTREEITEM reference = BridgeOf(m_differenceTree, difference)->m_counterpart;
    HTREEITEM base = BridgeOf(m_referenceTree, reference)->m_counterpart;
    SetStates(base, difference, reference, state);
    SetStatePicture(m_differenceTree, difference, state);
}

UINT VdmTreeComparer::CountSubtree(const CTreeCtrl& tree, HTREEITEM item)
{
    UINT count = 1;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        count += CountSubtree(tree, child);
    return count;
}

void VdmTreeComparer::RunMerge(UINT range, UINT captionId)
{
    VdmRunUnderProgress(
        range, captionId, m_progress,
        [this] {
            if (!m_mergeStart) return;
            int dropped = 0;
            MergeSubtree(m_mergeStart, m_mergeReferenceOnly, m_mergeChanged, dropped);
        },
        [this] {
            if (m_progress) CancelStep(*m_progress);
        });
}

BOOL VdmTreeComparer::AutomaticMerge(BOOL referenceOnly, BOOL changed)
{
    HTREEITEM root = m_differenceTree.GetRootItem();
    if (!root) return TRUE;  // every item identical and hidden: nothing to merge
    VdmUidGuardScope guard(m_baseTree);
    m_mergeReferenceOnly = referenceOnly;
    m_mergeChanged = changed;
    m_mergeStart = root;
    RunMerge(m_differenceTree.GetCount(), IDS_CAPTION_AUTOMATIC_MERGE_PROGRESS);
    const BOOL cancelled = m_cancelled;
    // A cancelled merge leaves pairs marked from the children it reached; marks come afresh from
    // the whole tree before the refresh looks at them.
    if (cancelled) RecomputeState(m_differenceTree.GetRootItem());
    m_cancelled = FALSE;
    const BOOL refreshed = Refresh();
    return !cancelled && refreshed;
}

BOOL VdmTreeComparer::MergeSubtree(HTREEITEM item, BOOL referenceOnly, BOOL changed, int& parentFlags)
{
    if (StepAndPump() || m_cancelled) return FALSE;
    int state = StateOf(item);
    if (state == Identical || state == BaseOnly) {
        parentFlags |= MarksOf(state);
        return TRUE;
    }
    if (state == ReferenceOnly) {
        if (!referenceOnly) {
            parentFlags |= ReferenceOnly;
            return TRUE;
        }
        if (MergeReferenceOnlyItem(item)) {
            for (HTREEITEM child = m_differenceTree.GetChildItem(item); child; child = m_differenceTree.GetNextSiblingItem(child)) {
                int dropped = 0;
                MergeSubtree(child, referenceOnly, changed, dropped);
            }
        }
        parentFlags |= MarksOf(StateOf(item));
        return TRUE;
    }
    int own = Different;
    if (HasOwnIdentical(state) || (changed && MergeDifferentItem(item, FALSE))) own = Identical;
    for (HTREEITEM child = m_differenceTree.GetChildItem(item); child; child = m_differenceTree.GetNextSiblingItem(child))
        MergeSubtree(child, referenceOnly, changed, own);
    SetPairStates(item, own);
    parentFlags |= MarksOf(own);
    return TRUE;
}

BOOL VdmTreeComparer::SelectiveMerge(CTreeCtrl& view, BOOL referenceOnly, BOOL changed, BOOL deep)
{
    HTREEITEM item = view.GetSelectedItem();
    if (!item) return TRUE;
    if (&view == &m_referenceTree) {
        const VdmBridge* data = BridgeOf(m_referenceTree, item);
        item = data->m_state == ReferenceOnly ? data->m_counterpart
                                              : BridgeOf(m_baseTree, data->m_counterpart)->m_counterpart;
        if (!item) return TRUE;
    }
    if (IsAlwaysDeepMergeKind(BridgeOf(m_differenceTree, item)->m_kind)) deep = TRUE;
    VdmUidGuardScope guard(m_baseTree);

    BOOL done = FALSE;
    if (deep) {
        m_mergeReferenceOnly = referenceOnly;
        m_mergeChanged = changed;
        m_mergeStart = item;
        RunMerge(CountSubtree(m_differenceTree, item), IDS_CAPTION_MERGING);
        done = TRUE;
    } else {
        done = MergeItem(item, referenceOnly, changed);
    }
    if (!done) return !m_cancelled;
    RecomputeState(m_differenceTree.GetRootItem());
    UpdateRootText();
    if (!VdmSettings().showIdenticalTreeItems) HideIdentical();
    return !m_cancelled;
}

BOOL VdmTreeComparer::MergeItem(HTREEITEM item, BOOL referenceOnly, BOOL changed)
{
    const VdmBridge* data = BridgeOf(m_differenceTree, item);
    if (data->m_state == ReferenceOnly) {
        if (!referenceOnly) return FALSE;  // a reference-only item is only ever added
        MergeReferenceOnlyItem(item);
        return TRUE;
    }
    if (IsPairData(data) && changed && !HasOwnIdentical(data->m_state)) {
        MergeDifferentItem(item, TRUE);
        return TRUE;
    }
    return FALSE;
}

HTREEITEM VdmTreeComparer::InsertAfterFor(HTREEITEM parent, int kind)
{
    auto known = m_lastOfKind.find(parent);
    if (known == m_lastOfKind.end()) {
        std::unordered_map<int, HTREEITEM>& last = m_lastOfKind[parent];
        for (HTREEITEM child = m_baseTree.GetChildItem(parent); child; child = m_baseTree.GetNextSiblingItem(child))
            last[BridgeOf(m_baseTree, child)->m_kind] = child;
        known = m_lastOfKind.find(parent);
    }
    auto found = known->second.find(kind);
    return found == known->second.end() ? TVI_LAST : found->second;
}

HTREEITEM VdmTreeComparer::MergeReferenceOnlyItem(HTREEITEM item)
{
    HTREEITEM differenceParent = m_differenceTree.GetParentItem(item);
    if (!differenceParent || StateOf(differenceParent) == ReferenceOnly) return NULL;
    HTREEITEM referenceParent = BridgeOf(m_differenceTree, differenceParent)->m_counterpart;
    HTREEITEM baseParent = BridgeOf(m_referenceTree, referenceParent)->m_counterpart;
    VdmBridge* data = BridgeOf(m_differenceTree, item);
    const int kind = data->m_kind;

    // An element that moved to another parent is already in the base under its unique id, of
    // whatever kind: a second one with that id would make the model unsavable. It stays
    // reference-only.
    // A role is never created: its association fills the base role that bears its id. A key that
    // is no id (a connection's ends) is left to the tool, which refuses a second connection.
    if (kind != KindRole && IsUniqueIdKeyedKind(kind) && !(data->m_key == VdmDefaultKey()) &&
        VdmBaseHoldsUniqueId(data->m_key)) {
        NoteLeft(item, IDS_FMT_MERGE_LEFT_NOT_CREATED);
        return NULL;
    }

    VdmTreeItemList missing;
    if (!data->m_reference->CollectPrerequisites(missing)) MergePrerequisites(missing);
    VdmDeleteTreeItems(missing);

    VdmAutoWrapper* created = NULL;
    const int refusals = VdmUniqueIdRefusals();
    const BOOL same = BridgeOf(m_baseTree, baseParent)->m_base->AddChild(&created, data->m_reference);
    if (!created) {
        // The base element cannot hold such a child, or a part the child brings along (the roles
        // of an association) has an id that the base holds elsewhere.
        if (VdmUniqueIdRefusals() > refusals) NoteLeft(item, IDS_FMT_MERGE_LEFT_NOT_CREATED);
        return NULL;
    }
    ++m_changes;
    // A keyless element (a parameter) whose reference id the base holds keeps the tool's own.
    if (VdmUniqueIdRefusals() > refusals) NoteLeft(item, IDS_FMT_MERGE_LEFT_OWN_ID);

    VdmBridge* baseData = new VdmBridge(created);
    baseData->m_kind = kind;
    baseData->m_key = data->m_key;
    int image = 0, selectedImage = 0;
    m_differenceTree.GetItemImage(item, image, selectedImage);
    HTREEITEM after = InsertAfterFor(baseParent, kind);
    HTREEITEM baseItem = m_baseTree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                               m_differenceTree.ItemText(item), image, image,
                                               0, 0, reinterpret_cast<LPARAM>(baseData), baseParent, after);
    m_lastOfKind[baseParent][kind] = baseItem;
    m_baseTree.EnsureVisible(baseItem);

    HTREEITEM reference = data->m_counterpart;
    data->SetWrapper(created, FALSE);
    BridgeOf(m_referenceTree, reference)->m_counterpart = baseItem;
    baseData->m_counterpart = item;

    int state = m_differenceTree.GetChildItem(item) ? ReferenceOnly : 0;
    state |= (same || ItemsIdentical(baseItem, reference)) ? Identical : Different;
    baseData->m_state = state;
    BridgeOf(m_referenceTree, reference)->m_state = state;
    data->m_state = state;
    SetStatePicture(m_differenceTree, item, state);

    if (m_doc && IsMapRegisteredKind(kind)) m_doc->RegisterTreeItem(m_baseTree, baseItem, kind, data->m_key);
    return baseItem;
}

BOOL VdmTreeComparer::MergeDifferentItem(HTREEITEM item, BOOL setState)
{
    VdmBridge* data = BridgeOf(m_differenceTree, item);
    if (IsFillPrerequisiteKind(data->m_kind)) {
        VdmTreeItemList missing;
        if (!data->m_reference->CollectPrerequisites(missing)) MergePrerequisites(missing);
        VdmDeleteTreeItems(missing);
    }
    const int refusals = VdmUniqueIdRefusals();
    const BOOL ok = data->m_base->MergeFrom(data->m_reference);
    ++m_changes;
    if (VdmUniqueIdRefusals() > refusals) NoteLeft(item, IDS_FMT_MERGE_LEFT_OWN_ID);
    HTREEITEM reference = data->m_counterpart;
    HTREEITEM base = BridgeOf(m_referenceTree, reference)->m_counterpart;
    // An element whose name changed shows the reference name in both trees. The root's text is
    // the base model's own path (and the Difference root's is its verdict).
    if (data->m_kind != KindModel) {
        const CString text = m_referenceTree.GetItemText(reference);
        m_differenceTree.SetItemText(item, text);
        m_baseTree.SetItemText(base, text);
    }
    const BOOL result = ok || ItemsIdentical(base, reference);
    if (setState) SetPairStates(item, result ? Identical : Different);
    return result;
}

void VdmTreeComparer::MergePrerequisites(VdmTreeItemList& missing)
{
    std::deque<HTREEITEM> order;
    while (!missing.IsEmpty()) {
        VdmTreeItem* entry = missing.RemoveHead();
        HTREEITEM reference = entry->m_item;
        delete entry;
        if (!reference) continue;  // neither side has it
        const VdmBridge* referenceData = BridgeOf(m_referenceTree, reference);
        if (referenceData->m_state != ReferenceOnly) continue;  // it has a base item already
        HTREEITEM item = referenceData->m_counterpart;
        order.push_back(item);
        for (HTREEITEM up = m_differenceTree.GetParentItem(item); up; up = m_differenceTree.GetParentItem(up))
            if (StateOf(up) == ReferenceOnly) order.push_front(up);
    }
    while (!order.empty()) {
        HTREEITEM item = order.front();
        order.pop_front();
        if (StateOf(item) != ReferenceOnly) continue;
        MergeItem(item, TRUE, TRUE);
        // Only the ancestors of what was added change; the rest of the tree keeps its states.
        RecomputeAncestors(item);
    }
}

int VdmTreeComparer::RecomputeState(HTREEITEM item)
{
    if (!item) return 0;
    const int old = StateOf(item);
    int state = IsOneSidedState(old) ? old : OwnState(old);
    for (HTREEITEM child = m_differenceTree.GetChildItem(item); child; child = m_differenceTree.GetNextSiblingItem(child))
        state |= RecomputeState(child);
    if (state != old) SetPairStates(item, state);
    return MarksOf(state);
}

void VdmTreeComparer::RecomputeAncestors(HTREEITEM item)
{
    for (HTREEITEM up = m_differenceTree.GetParentItem(item); up; up = m_differenceTree.GetParentItem(up)) {
        const int old = StateOf(up);
        if (IsOneSidedState(old)) return;
        int state = OwnState(old);
        for (HTREEITEM child = m_differenceTree.GetChildItem(up); child; child = m_differenceTree.GetNextSiblingItem(child))
            state |= MarksOf(StateOf(child));
        if (state == old) return;
        SetPairStates(up, state);
    }
}

BOOL VdmTreeComparer::CanMergeSelection(const CTreeCtrl& view)
{
    HTREEITEM item = view.GetSelectedItem();
    if (!item) return FALSE;
    const int state = BridgeOf(view, item)->m_state;
    if (state == Identical || state == BaseOnly) return FALSE;
    HTREEITEM parent = view.GetParentItem(item);
    return !(parent && BridgeOf(view, parent)->m_state == ReferenceOnly);
}

BOOL VdmTreeComparer::Refresh()
{
    HTREEITEM root = m_differenceTree.GetRootItem();
    if (!root) return TRUE;
    VdmRunUnderProgress(
        m_differenceTree.GetCount(), IDS_CAPTION_REFRESHING, m_progress,
        [this, root] {
            int dropped = 0;
            RefreshItem(root, dropped);
        },
        [this] {
            if (m_progress) CancelStep(*m_progress);
        });
    // A cancelled refresh leaves ancestors marked from the children it reached: take the marks
    // afresh before anything is shown or hidden by them.
    if (m_cancelled) RecomputeState(m_differenceTree.GetRootItem());
    UpdateRootText();
    if (!VdmSettings().showIdenticalTreeItems) HideIdentical();
    return !m_cancelled;
}

BOOL VdmTreeComparer::RefreshItem(HTREEITEM item, int& parentFlags)
{
    if (StepAndPump()) return FALSE;
    const int old = StateOf(item);
    int state = Different;
    BOOL changed = FALSE;
    if (old == Identical) return FALSE;
    if (IsOneSidedState(old)) {
        parentFlags |= old;
        return FALSE;
    }
    if (old == Different) {
        const VdmBridge* data = BridgeOf(m_differenceTree, item);
        if (data->m_base->IsIdentical(data->m_reference, VdmSettings().compareProperties)) {
            state = Identical;
            changed = TRUE;
        }
    } else {
        state = OwnState(old);
    }
    for (HTREEITEM child = m_differenceTree.GetChildItem(item); child; child = m_differenceTree.GetNextSiblingItem(child))
        changed = RefreshItem(child, state) || changed;
    if (state != old) {
        SetPairStates(item, state);
        changed = TRUE;
    }
    parentFlags |= MarksOf(state);
    return changed;
}
