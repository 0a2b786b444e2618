/*
 * Pairs the items of the Base and Reference trees by kind and key and builds the Difference tree
 * from the result. Compare starts CompareItems at the two roots; each pair inserts its difference
 * item, pairs and compares its children, folds their marks into its state and passes them up. The
 * bridge of each item holds that state and a counterpart link to an item of another tree. Hiding
 * and showing identical items depend on these links, navigation on the states. Each visited item
 * steps the progress and pumps a message, which is where a Cancel gets in.
 */
#include "core/vdmtreecomparer.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/vdmdoc.h"
#include "core/vdmkinds.h"
#include "core/vdmprogress.h"
#include "res/resource.h"

namespace {

constexpr UINT kDifferenceItemMask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;

// The direct children in sibling order. Positions in this vector are the indices that Run, partner
// and taken work with.
std::vector<HTREEITEM> ChildrenOf(const CTreeCtrl& tree, HTREEITEM item)
{
    // Counted first: one allocation instead of one for each doubling.
    size_t count = 0;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) ++count;
    std::vector<HTREEITEM> children;
    children.reserve(count);
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        children.push_back(child);
    return children;
}

HTREEITEM LastChildOf(const CTreeCtrl& tree, HTREEITEM item)
{
    HTREEITEM last = NULL;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) last = child;
    return last;
}

// Marks from below count as well: a parent with equal data of its own but a changed descendant has
// state 0x01 | 0x08 = 0x09 and is a difference.
bool IsDifference(const CTreeCtrl& tree, HTREEITEM item) { return IsDifferenceState(BridgeOf(tree, item)->m_state); }

// A maximal sequence of adjacent siblings of one element kind: [begin, end) of the children.
struct Run {
    int kind;
    size_t begin, end;
};

// Kinds 5, 5, 7, 5 give the runs [0, 2), [2, 3) and [3, 4), so one kind can own several runs.
std::vector<Run> RunsOf(const CTreeCtrl& tree, const std::vector<HTREEITEM>& children)
{
    std::vector<Run> runs;
    for (size_t k = 0; k < children.size(); ++k) {
        int kind = BridgeOf(tree, children[k])->m_kind;
        if (runs.empty() || runs.back().kind != kind)
            runs.push_back(Run{kind, k, k + 1});
        else
            runs.back().end = k + 1;
    }
    return runs;
}

// Below this many reference siblings, pairing scans them instead of indexing them.
constexpr size_t kSmallSiblings = 16;

// Answers, for each base run in order, the reference run of the same kind and the same rank
// among the runs of that kind (the n-th base run of a kind goes with the n-th reference run of
// it), or -1. Runs are few as a rule: they are scanned from where the last run of the kind was
// found; many runs are indexed by kind.
class RunMatcher {
public:
    explicit RunMatcher(const std::vector<Run>& runs) : m_runs(runs)
    {
        if (runs.size() > kSmallSiblings)
            for (size_t k = 0; k < runs.size(); ++k) m_byKind[runs[k].kind].items.push_back(k);
    }
    // Each call uses up the run it answers. With reference runs of kinds 5, 7, 5, asking for kind
    // 5 gives 0, then 2, then -1.
    long NextOfKind(int kind)
    {
        if (m_runs.size() > kSmallSiblings) {
            auto found = m_byKind.find(kind);
            if (found == m_byKind.end() || found->second.next == found->second.items.size()) return -1;
            return static_cast<long>(found->second.items[found->second.next++]);
        }
        size_t from = 0;
        for (auto& seen : m_seen)
            if (seen.first == kind) from = seen.second;
        for (size_t k = from; k < m_runs.size(); ++k)
            if (m_runs[k].kind == kind) {
                Remember(kind, k + 1);
                return static_cast<long>(k);
            }
        // Marks the kind as exhausted, so that later calls for it have nothing left to scan.
        Remember(kind, m_runs.size());
        return -1;
    }

private:
    void Remember(int kind, size_t next)
    {
        for (auto& seen : m_seen)
            if (seen.first == kind) {
                seen.second = next;
                return;
            }
        m_seen.emplace_back(kind, next);
    }
    struct List {
        std::vector<size_t> items;
        size_t next = 0;
    };
    // Held by reference: the vector must outlive the matcher and must not change meanwhile.
    const std::vector<Run>& m_runs;
    std::unordered_map<int, List> m_byKind;
    std::vector<std::pair<int, size_t>> m_seen;  // kind, where its next run is looked for
};

// The reference children indexed by kind and key, each list in reference order, so that every
// base child finds the first reference child of its kind and key not yet taken in constant time.
class PartnerIndex {
public:
    PartnerIndex(const CTreeCtrl& tree, const std::vector<HTREEITEM>& children)
    {
        m_lists.reserve(children.size());
        for (size_t k = 0; k < children.size(); ++k) {
            const VdmBridge* data = BridgeOf(tree, children[k]);
            m_lists[Key{data->m_kind, std::string_view(data->m_key.str())}].push_back(k);
        }
    }
    // The index of the first untaken reference child of that kind and key, now taken; or -1.
    long Take(int kind, const CString& key)
    {
        auto found = m_lists.find(Key{kind, std::string_view(key.str())});
        if (found == m_lists.end()) return -1;
        List& list = found->second;
        // All children of this kind and key are used up: with the list 3, 8, the first two calls
        // give 3 and 8 and the third gives -1.
        if (list.next == list.items.size()) return -1;
        return static_cast<long>(list.items[list.next++]);
    }

private:
    // The view does not own its characters, so the keys in the reference bridges must stay alive
    // and unchanged while the index is in use.
    struct Key {
        int kind;
        std::string_view key;
        bool operator==(const Key& other) const { return kind == other.kind && key == other.key; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<std::string_view>()(k.key) * 31 + k.kind; }
    };
    struct List {
        std::vector<size_t> items;
        size_t next = 0;
        void push_back(size_t k) { items.push_back(k); }
    };
    std::unordered_map<Key, List, KeyHash> m_lists;
};

}  // namespace

// The three trees of the document must exist by now, as their pointers are dereferenced here.
VdmTreeComparer::VdmTreeComparer(VdmDoc& doc)
    : m_baseTree(*doc.m_baseTree), m_referenceTree(*doc.m_referenceTree), m_differenceTree(*doc.m_differenceTree),
      m_doc(&doc)
{
}

VdmTreeComparer::VdmTreeComparer(CTreeCtrl& baseTree, CTreeCtrl& referenceTree, CTreeCtrl& differenceTree)
    : m_baseTree(baseTree), m_referenceTree(referenceTree), m_differenceTree(differenceTree)
{
}

// ---- Comparison ---------------------------------------------------------------------------

BOOL VdmTreeComparer::Compare(BOOL showIdenticalTreeItems)
{
    // The range is an upper bound on the steps, since a pair takes one step for two items. With 10
    // base and 8 reference items and 6 pairs, there are 6 + 4 + 2 = 12 steps in a range of 18.
    VdmRunUnderProgress(
        m_baseTree.GetCount() + m_referenceTree.GetCount(), IDS_CAPTION_COMPARING, m_progress,
        [this] {
            // The root has no parent to mark, so its marks end in a variable that nobody reads.
            int dropped = 0;
            CompareItems(m_baseTree.GetRootItem(), m_referenceTree.GetRootItem(), NULL, dropped);
        },
        [this] {
            if (m_progress) CancelStep(*m_progress);
        });

    // Cancelling can leave the Difference tree partly built, with states that are not final, so it
    // is neither titled nor thinned out.
    if (!m_cancelled) {
        // Must come before hiding, which deletes the root too when everything is identical.
        UpdateRootText();
        if (!showIdenticalTreeItems) HideIdentical();
    }
    return !m_cancelled;
}

void VdmTreeComparer::CancelStep(VdmProgress& progress)
{
    // Ending the dialog does not unwind the work: the recursion stops when StepAndPump next
    // reports this flag.
    m_cancelled = TRUE;
    progress.End(2);
}

BOOL VdmTreeComparer::PumpMessages()
{
    // Pumped before the flag is read, because the dispatched message may be the Cancel that sets
    // it.
    VdmPumpMessage();
    return m_cancelled;
}

BOOL VdmTreeComparer::StepAndPump()
{
    // Without a running progress nothing is stepped or pumped, and the answer tells the caller to
    // go on.
    if (!m_progress) return FALSE;
    m_progress->StepIt();
    return PumpMessages();
}

BOOL VdmTreeComparer::ItemsIdentical(HTREEITEM base, HTREEITEM reference)
{
    VdmAutoWrapper* b = BridgeOf(m_baseTree, base)->m_base;
    // A bridge of the Reference tree keeps its element in m_base too; only bridges of the
    // Difference tree are built from two sides.
    VdmAutoWrapper* r = BridgeOf(m_referenceTree, reference)->m_base;
    return b->IsIdentical(r, VdmSettings().compareProperties);
}

BOOL VdmTreeComparer::CompareItems(HTREEITEM base, HTREEITEM reference, HTREEITEM differenceParent, int& parentFlags)
{
    // An empty tree has a null root. Nothing is inserted then, yet Compare does not report a
    // cancel, because it looks at m_cancelled and not at this answer.
    if (!base || !reference) return FALSE;
    if (StepAndPump()) return FALSE;

    const int own = ItemsIdentical(base, reference) ? Identical : Different;
    int flags = own;
    // Inserted before the children, which need it as their parent. It starts with its own state
    // only; state and picture are set again below, once the marks of the children are known.
    HTREEITEM pair = InsertPairItem(base, reference, differenceParent, own);
    // Most pairs are two leaves, with no children to pair.
    if (m_baseTree.GetChildItem(base) || m_referenceTree.GetChildItem(reference))
        if (!CompareChildren(base, reference, pair, flags)) return FALSE;

    SetStates(base, pair, reference, flags);
    SetStatePicture(m_differenceTree, pair, flags);
    // The own Identical bit stays behind, or it would make a differing parent look equal. A child
    // with 0x09 passes up 0x08, which turns a parent with 0x01 into 0x09, shown with the picture
    // of Different.
    parentFlags |= MarksOf(flags);
    return TRUE;
}

BOOL VdmTreeComparer::CompareChildren(HTREEITEM base, HTREEITEM reference, HTREEITEM pair, int& flags)
{
    // Pair the children first; nothing is inserted and no state changes until every base child
    // knows its partner.
    const std::vector<HTREEITEM> baseChildren = ChildrenOf(m_baseTree, base);
    const std::vector<HTREEITEM> referenceChildren = ChildrenOf(m_referenceTree, reference);
    // partner[k] is an index into referenceChildren or -1, and taken[r] tells the same from the
    // reference side. The two must agree, otherwise a reference child would appear twice or not at
    // all.
    std::vector<long> partner(baseChildren.size(), -1);
    std::vector<char> taken(referenceChildren.size(), false);  // bytes, not bits: read for every child
    if (!baseChildren.empty() && referenceChildren.size() <= kSmallSiblings) {
        // Few siblings: a scan costs less than building an index. It starts at the first untaken
        // child, so that siblings in the same order on both sides find their partner at once.
        size_t firstUntaken = 0;
        // Among children of one kind, base keys a, b, a against reference keys a, a, c give the
        // partners 0, -1, 1. Then c stays untaken and becomes ReferenceOnly.
        for (size_t k = 0; k < baseChildren.size(); ++k) {
            const VdmBridge* data = BridgeOf(m_baseTree, baseChildren[k]);
            for (size_t r = firstUntaken; r < referenceChildren.size(); ++r) {
                if (taken[r]) continue;
                const VdmBridge* candidate = BridgeOf(m_referenceTree, referenceChildren[r]);
                if (candidate->m_kind == data->m_kind && candidate->m_key.str() == data->m_key.str()) {
                    partner[k] = static_cast<long>(r);
                    taken[r] = true;
                    break;
                }
            }
            while (firstUntaken < referenceChildren.size() && taken[firstUntaken]) ++firstUntaken;
        }
    } else if (!baseChildren.empty()) {
        // Must choose the same partners as the scan above, namely the first untaken child of equal
        // kind and key, since only the number of siblings decides which of the two ways runs.
        PartnerIndex index(m_referenceTree, referenceChildren);
        for (size_t k = 0; k < baseChildren.size(); ++k) {
            const VdmBridge* data = BridgeOf(m_baseTree, baseChildren[k]);
            partner[k] = index.Take(data->m_kind, data->m_key);
            if (partner[k] >= 0) taken[partner[k]] = true;
        }
    }

    // The n-th run of a kind among the base children goes with the n-th run of that kind among
    // the reference children.
    const std::vector<Run> baseRuns = RunsOf(m_baseTree, baseChildren);
    const std::vector<Run> referenceRuns = RunsOf(m_referenceTree, referenceChildren);
    RunMatcher matcher(referenceRuns);
    std::vector<bool> runUsed(referenceRuns.size(), false);

    // Adds what a reference run has left over. Taken children are skipped because CompareItems
    // inserts them at the place of their base partner.
    auto insertReferenceOnly = [&](const Run& run) {
        for (size_t k = run.begin; k < run.end; ++k) {
            if (taken[k]) continue;
            InsertOneSidedSubtree(m_referenceTree, referenceChildren[k], pair, ReferenceOnly);
            flags |= ReferenceOnly;
        }
    };

    // The difference children follow the base order, and each base run is followed by the
    // leftovers of its reference run. With letters as kinds, base A1 A2 B1 and reference A1 A3 B1
    // C1 give A1, A2, A3, B1, C1.
    for (const Run& run : baseRuns) {
        for (size_t k = run.begin; k < run.end; ++k) {
            if (partner[k] >= 0) {
                if (!CompareItems(baseChildren[k], referenceChildren[partner[k]], pair, flags)) return FALSE;
            } else {
                InsertOneSidedSubtree(m_baseTree, baseChildren[k], pair, BaseOnly);
                flags |= BaseOnly;
            }
        }
        long corresponding = matcher.NextOfKind(run.kind);
        if (corresponding >= 0) {
            runUsed[corresponding] = true;
            insertReferenceOnly(referenceRuns[corresponding]);
        }
    }
    // Reference runs without a base run of their kind and rank come last. Without this pass their
    // untaken children would be missing from the Difference tree.
    for (size_t k = 0; k < referenceRuns.size(); ++k)
        if (!runUsed[k]) insertReferenceOnly(referenceRuns[k]);
    return TRUE;
}

HTREEITEM VdmTreeComparer::InsertPairItem(HTREEITEM base, HTREEITEM reference, HTREEITEM differenceParent, int state)
{
    VdmBridge* baseData = BridgeOf(m_baseTree, base);
    VdmBridge* referenceData = BridgeOf(m_referenceTree, reference);
    // Stored as the item's LPARAM, which ties the new bridge to the item inserted below.
    VdmBridge* data = new VdmBridge(baseData, referenceData, state);
    int image = 0, selectedImage = 0;
    m_baseTree.GetItemImage(base, image, selectedImage);
    HTREEITEM item = m_differenceTree.InsertItem(
        kDifferenceItemMask, m_baseTree.ItemText(base), image, selectedImage,
        INDEXTOSTATEIMAGEMASK(StateImageOf(state)), TVIS_STATEIMAGEMASK, reinterpret_cast<LPARAM>(data),
        differenceParent ? differenceParent : TVI_ROOT, TVI_LAST);
    baseData->m_state = state;
    referenceData->m_state = state;
    // The links form a ring: base to difference, difference to reference, reference to base.
    // HideIdenticalRec follows it to get from a difference item to both source items.
    baseData->m_counterpart = item;
    data->m_counterpart = reference;
    referenceData->m_counterpart = base;
    return item;
}

BOOL VdmTreeComparer::InsertOneSidedSubtree(CTreeCtrl& source, HTREEITEM item, HTREEITEM differenceParent, int state)
{
    if (StepAndPump()) return FALSE;
    // The item goes in before its children, which hang under it. Every item of the subtree gets
    // the same one-sided state, so no marks have to be collected on the way back.
    HTREEITEM inserted = InsertOneSidedItem(source, item, differenceParent, state);
    if (!inserted) return FALSE;
    for (HTREEITEM child = source.GetChildItem(item); child; child = source.GetNextSiblingItem(child))
        if (!InsertOneSidedSubtree(source, child, inserted, state)) return FALSE;
    return TRUE;
}

HTREEITEM VdmTreeComparer::InsertOneSidedItem(CTreeCtrl& source, HTREEITEM item, HTREEITEM differenceParent, int state)
{
    VdmBridge* sourceData = BridgeOf(source, item);
    VdmBridge* data = state == BaseOnly ? new VdmBridge(sourceData, nullptr, BaseOnly)
                                        : new VdmBridge(nullptr, sourceData, ReferenceOnly);
    int image = 0, selectedImage = 0;
    source.GetItemImage(item, image, selectedImage);
    HTREEITEM inserted = m_differenceTree.InsertItem(
        kDifferenceItemMask, source.ItemText(item), image, selectedImage, INDEXTOSTATEIMAGEMASK(StateImageOf(state)),
        TVIS_STATEIMAGEMASK, reinterpret_cast<LPARAM>(data), differenceParent ? differenceParent : TVI_ROOT, TVI_LAST);
    // No tree item holds the bridge in this case, so it is freed here, and the source item keeps
    // its old state and link.
    if (!inserted) {
        delete data;
        return NULL;
    }
    sourceData->m_state = state;
    // With one side missing, the links join just two items, source and difference. The counterpart
    // of a reference item is therefore a difference item here, but a base item in a pair.
    data->m_counterpart = item;
    sourceData->m_counterpart = inserted;
    return inserted;
}

void VdmTreeComparer::SetStates(HTREEITEM base, HTREEITEM difference, HTREEITEM reference, int state)
{
    // All three must agree: hiding reads the state from the difference item, showing reads it from
    // the base item, and navigation reads it from whichever tree it is given.
    BridgeOf(m_baseTree, base)->m_state = state;
    BridgeOf(m_differenceTree, difference)->m_state = state;
    BridgeOf(m_referenceTree, reference)->m_state = state;
}

void VdmTreeComparer::SetStatePicture(CTreeCtrl& tree, HTREEITEM item, int state)
{
    tree.SetItemState(item, INDEXTOSTATEIMAGEMASK(StateImageOf(state)), TVIS_STATEIMAGEMASK);
}

void VdmTreeComparer::UpdateRootText()
{
    HTREEITEM root = m_differenceTree.GetRootItem();
    if (!root) return;
    CString text;
    // The root has collected the marks of the whole tree, so its state alone tells whether there
    // is any difference.
    text.LoadString(IsIdenticalState(BridgeOf(m_differenceTree, root)->m_state) ? IDS_DIFF_ROOT_NONE : IDS_DIFF_ROOT_FOUND);
    m_differenceTree.SetItemText(root, text);
    m_differenceTree.SetItemImage(root, ImageDifferenceRoot, ImageDifferenceRoot);
}

BOOL VdmTreeComparer::TopLevelMergeable() const
{
    HTREEITEM root = m_differenceTree.GetRootItem();
    if (!root) return TRUE;
    // Looks at the direct children of the root only. The test is for an exact state, so a pair
    // that merely has something one-sided below it, such as 0x01 | 0x02 = 0x03, does not count.
    for (HTREEITEM child = m_differenceTree.GetChildItem(root); child; child = m_differenceTree.GetNextSiblingItem(child))
        if (IsOneSidedState(BridgeOf(m_differenceTree, child)->m_state)) return FALSE;
    return TRUE;
}

// ---- Hiding and showing identical items ---------------------------------------------------

void VdmTreeComparer::HideIdentical()
{
    if (HTREEITEM root = m_differenceTree.GetRootItem()) HideIdenticalRec(root);
    // Asked for again, because the pass above may have deleted the root itself.
    if (HTREEITEM root = m_differenceTree.GetRootItem()) m_differenceTree.SelectItem(root);
}

void VdmTreeComparer::HideIdenticalRec(HTREEITEM item)
{
    for (HTREEITEM child = m_differenceTree.GetChildItem(item); child;) {
        // Read before the recursion, which may delete child and its place in the sibling chain.
        HTREEITEM next = m_differenceTree.GetNextSiblingItem(child);
        // Children go before their parent, so that each hidden pair gets its base item relinked.
        // Deleting the parent first would take the children along and leave their base items
        // linked to deleted items.
        HideIdenticalRec(child);
        child = next;
    }
    VdmBridge* data = BridgeOf(m_differenceTree, item);
    // Exactly Identical means that no descendant left a mark, so deleting the item cannot remove a
    // difference below it.
    if (!IsIdenticalState(data->m_state)) return;
    // The base item links to the reference item while its difference item is gone.
    HTREEITEM reference = data->m_counterpart;
    HTREEITEM base = BridgeOf(m_referenceTree, reference)->m_counterpart;
    BridgeOf(m_baseTree, base)->m_counterpart = reference;
    // Comes last, since the links above are read through this item's bridge.
    m_differenceTree.DeleteItem(item);
}

void VdmTreeComparer::ShowIdentical()
{
    if (HTREEITEM root = m_baseTree.GetRootItem()) ShowIdenticalRec(root);
    // A root that was hidden comes back with the text and picture of the base root, so the
    // Difference tree's own are set again.
    UpdateRootText();
    if (HTREEITEM root = m_differenceTree.GetRootItem()) m_differenceTree.SelectItem(root);
}

void VdmTreeComparer::ShowIdenticalRec(HTREEITEM base)
{
    VdmBridge* baseData = BridgeOf(m_baseTree, base);
    if (IsIdenticalState(baseData->m_state)) {
        // Holds only while the identical items are hidden: HideIdenticalRec left the link to the
        // reference item here, where otherwise the difference item is linked.
        HTREEITEM reference = baseData->m_counterpart;
        VdmBridge* data = new VdmBridge(baseData, BridgeOf(m_referenceTree, reference), Identical);
        HTREEITEM parent = m_baseTree.GetParentItem(base);
        HTREEITEM previous = m_baseTree.GetPrevSiblingItem(base);
        // Parents and earlier siblings are visited first, so a hidden one among them is already
        // restored and its counterpart is a difference item again, fit to serve as parent or
        // insertion point.
        HTREEITEM differenceParent = parent ? BridgeOf(m_baseTree, parent)->m_counterpart : TVI_ROOT;
        HTREEITEM after = previous ? BridgeOf(m_baseTree, previous)->m_counterpart : TVI_FIRST;
        int image = 0, selectedImage = 0;
        m_baseTree.GetItemImage(base, image, selectedImage);
        HTREEITEM item = m_differenceTree.InsertItem(
            kDifferenceItemMask, m_baseTree.ItemText(base), image, selectedImage, INDEXTOSTATEIMAGEMASK(Identical),
            TVIS_STATEIMAGEMASK, reinterpret_cast<LPARAM>(data), differenceParent, after);
        // Closes the ring again. The reference item still links to the base item, as hiding does
        // not touch that link.
        baseData->m_counterpart = item;
        data->m_counterpart = reference;
    }
    for (HTREEITEM child = m_baseTree.GetChildItem(base); child; child = m_baseTree.GetNextSiblingItem(child))
        ShowIdenticalRec(child);
}

// ---- Navigation ---------------------------------------------------------------------------

HTREEITEM VdmTreeComparer::FirstDifferenceIn(const CTreeCtrl& tree, HTREEITEM item)
{
    // The item is tested before its children, so the answer is the topmost difference of the
    // subtree in display order.
    if (IsDifference(tree, item)) return item;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        if (HTREEITEM found = FirstDifferenceIn(tree, child)) return found;
    return NULL;
}

HTREEITEM VdmTreeComparer::LastDifferenceIn(const CTreeCtrl& tree, HTREEITEM item)
{
    // The mirror of FirstDifferenceIn: the last child's subtree is searched first and the item
    // itself comes last, because a parent stands above its children.
    for (HTREEITEM child = LastChildOf(tree, item); child; child = tree.GetPrevSiblingItem(child))
        if (HTREEITEM found = LastDifferenceIn(tree, child)) return found;
    return IsDifference(tree, item) ? item : NULL;
}

HTREEITEM VdmTreeComparer::NextDifferenceAfter(const CTreeCtrl& tree, HTREEITEM item)
{
    // Continues downwards in display order: the item's own subtree, then the later siblings of the
    // item and of each ancestor. The ancestors themselves are not offered, as they stand above the
    // item.
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        if (HTREEITEM found = FirstDifferenceIn(tree, child)) return found;
    for (HTREEITEM at = item; at; at = tree.GetParentItem(at))
        for (HTREEITEM sibling = tree.GetNextSiblingItem(at); sibling; sibling = tree.GetNextSiblingItem(sibling))
            if (HTREEITEM found = FirstDifferenceIn(tree, sibling)) return found;
    return NULL;
}

HTREEITEM VdmTreeComparer::PreviousDifferenceBefore(const CTreeCtrl& tree, HTREEITEM item)
{
    // Walks upwards in display order: earlier siblings from their lowest item up, then the parent,
    // then the same one level higher. The item's own children stand below it and are not visited.
    for (HTREEITEM at = item; at;) {
        for (HTREEITEM sibling = tree.GetPrevSiblingItem(at); sibling; sibling = tree.GetPrevSiblingItem(sibling))
            if (HTREEITEM found = LastDifferenceIn(tree, sibling)) return found;
        HTREEITEM parent = tree.GetParentItem(at);
        if (parent && IsDifference(tree, parent)) return parent;
        at = parent;
    }
    return NULL;
}

HTREEITEM VdmTreeComparer::LastDescendant(const CTreeCtrl& tree, HTREEITEM item)
{
    // Follows last children down to the lowest item of the subtree; an item without children is
    // its own answer.
    for (HTREEITEM last = LastChildOf(tree, item); last; last = LastChildOf(tree, item)) item = last;
    return item;
}

HTREEITEM VdmTreeComparer::NextDifference(const CTreeCtrl& tree)
{
    HTREEITEM selected = tree.GetSelectedItem();
    // Without a selection there is no place to start from, so the answer is NULL.
    return selected ? NextDifferenceAfter(tree, selected) : NULL;
}

HTREEITEM VdmTreeComparer::PreviousDifference(const CTreeCtrl& tree)
{
    HTREEITEM selected = tree.GetSelectedItem();
    return selected ? PreviousDifferenceBefore(tree, selected) : NULL;
}

// The root carries the marks of everything below it, so it is the first difference whenever there
// is one. Its state is not tested here; HasDifferences does that.
HTREEITEM VdmTreeComparer::FirstDifference(const CTreeCtrl& tree) { return tree.GetRootItem(); }

HTREEITEM VdmTreeComparer::LastDifference(const CTreeCtrl& tree)
{
    HTREEITEM root = tree.GetRootItem();
    if (!root) return NULL;
    HTREEITEM last = LastDescendant(tree, root);
    // The backward search never tests its starting item, so the lowest item is tested here first.
    return IsDifference(tree, last) ? last : PreviousDifferenceBefore(tree, last);
}

// One look at the root is enough, as its state sums up the whole tree. A tree without a root
// answers TRUE.
BOOL VdmTreeComparer::HasDifferences(const CTreeCtrl& tree)
{
    HTREEITEM root = tree.GetRootItem();
    return !root || IsDifference(tree, root);
}
