// Builds the Difference tree from the Base and Reference trees, keeps the items' states, state
// pictures and links, hides and shows identical items and answers the navigation questions of
// the Difference tree. It keeps nothing of its own between calls: the document constructs one
// on the three trees, makes one call and discards it; everything that lasts lives in the items'
// VdmBridge data.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/vdmbridge.h"
#include "core/vdmsettings.h"
#include "platform/afx/treectrl.h"

class VdmProgress;
class VdmDoc;

class VdmTreeComparer {
public:
    // On the document's three trees; the merge looks up the document's item map.
    explicit VdmTreeComparer(VdmDoc& doc);
    // On three trees without a document (no item map: nothing is looked up).
    VdmTreeComparer(CTreeCtrl& baseTree, CTreeCtrl& referenceTree, CTreeCtrl& differenceTree);

    // Builds the Difference tree under a progress dialog; then the root text and, unless
    // identical items are shown, their hiding. FALSE: cancelled (the partial tree stays, without
    // root text).
    BOOL Compare(BOOL showIdenticalTreeItems);
    // FALSE when a direct child of the Difference root exists on one side only.
    BOOL TopLevelMergeable() const;
    void HideIdentical();
    void ShowIdentical();

    // Navigation on a Difference tree; a difference is any item whose state is not exactly
    // Identical. NULL: none.
    static HTREEITEM NextDifference(const CTreeCtrl& tree);
    static HTREEITEM PreviousDifference(const CTreeCtrl& tree);
    static HTREEITEM FirstDifference(const CTreeCtrl& tree);
    static HTREEITEM LastDifference(const CTreeCtrl& tree);
    // TRUE when the tree is empty or its root is not exactly Identical.
    static BOOL HasDifferences(const CTreeCtrl& tree);

    static HTREEITEM FirstDifferenceIn(const CTreeCtrl& tree, HTREEITEM item);
    static HTREEITEM LastDifferenceIn(const CTreeCtrl& tree, HTREEITEM item);
    static HTREEITEM NextDifferenceAfter(const CTreeCtrl& tree, HTREEITEM item);
    static HTREEITEM PreviousDifferenceBefore(const CTreeCtrl& tree, HTREEITEM item);
    static HTREEITEM LastDescendant(const CTreeCtrl& tree, HTREEITEM item);

    // ---- Merge and refresh ----
    // Merges the whole Difference tree under the options, then refreshes. FALSE: the merge or
    // the refresh was cancelled.
    BOOL AutomaticMerge(BOOL referenceOnly, BOOL changed);
    // Merges the item selected in the Difference or the Reference tree, with its subtree when
    // deep (operations, associations and transitions always). FALSE: a deep merge was cancelled.
    BOOL SelectiveMerge(CTreeCtrl& view, BOOL referenceOnly, BOOL changed, BOOL deep);
    // The selection of that tree may be merged.
    static BOOL CanMergeSelection(const CTreeCtrl& view);
    // Compares again every pair that differs in its own data alone and recomputes the marks.
    // FALSE: cancelled.
    BOOL Refresh();
    // After a merge: whether it changed the base model (created or filled an element).
    BOOL ChangedBase() const { return m_changes > 0; }
    // After a merge: the message that names the elements the unique-id guard left, and why;
    // empty when it left none.
    CString LeftReport() const;

    // Sets the item's state picture (state-image bits) from a compare state.
    static void SetStatePicture(CTreeCtrl& tree, HTREEITEM item, int state);
    void UpdateRootText();
    // Pumps one waiting message; TRUE when the running operation was cancelled.
    BOOL PumpMessages();
    void CancelStep(VdmProgress& progress);

private:
    BOOL CompareItems(HTREEITEM base, HTREEITEM reference, HTREEITEM differenceParent, int& parentFlags);
    // Pairs the children of a pair and compares or inserts each under its difference item pair,
    // adding their marks to flags. FALSE: cancelled.
    BOOL CompareChildren(HTREEITEM base, HTREEITEM reference, HTREEITEM pair, int& flags);
    HTREEITEM InsertPairItem(HTREEITEM base, HTREEITEM reference, HTREEITEM differenceParent, int state);
    BOOL InsertOneSidedSubtree(CTreeCtrl& source, HTREEITEM item, HTREEITEM differenceParent, int state);
    HTREEITEM InsertOneSidedItem(CTreeCtrl& source, HTREEITEM item, HTREEITEM differenceParent, int state);
    void SetStates(HTREEITEM base, HTREEITEM difference, HTREEITEM reference, int state);
    BOOL ItemsIdentical(HTREEITEM base, HTREEITEM reference);
    // Steps the progress bar and pumps; TRUE when cancelled.
    BOOL StepAndPump();
    void HideIdenticalRec(HTREEITEM item);
    void ShowIdenticalRec(HTREEITEM base);

    BOOL MergeSubtree(HTREEITEM item, BOOL referenceOnly, BOOL changed, int& parentFlags);
    BOOL MergeItem(HTREEITEM item, BOOL referenceOnly, BOOL changed);
    HTREEITEM MergeReferenceOnlyItem(HTREEITEM item);
    BOOL MergeDifferentItem(HTREEITEM item, BOOL setState);
    void MergePrerequisites(VdmTreeItemList& missing);
    int RecomputeState(HTREEITEM item);
    // Recomputes the ancestors of an item from their children's states, as far up as one changes.
    void RecomputeAncestors(HTREEITEM item);
    BOOL RefreshItem(HTREEITEM item, int& parentFlags);
    // Runs a merge from m_mergeStart under a progress dialog.
    void RunMerge(UINT range, UINT captionId);
    // The states of a pair: its difference item, reference item and base item, and the picture.
    void SetPairStates(HTREEITEM difference, int state);
    int StateOf(HTREEITEM difference) const { return BridgeOf(m_differenceTree, difference)->m_state; }
    // Where a new base item of that kind goes under parent: after the last child of the kind.
    HTREEITEM InsertAfterFor(HTREEITEM parent, int kind);
    static UINT CountSubtree(const CTreeCtrl& tree, HTREEITEM item);
    // Notes a difference item for the report of the guard's refusals: formatId formats the kind's
    // caption, the item's text and its parent's path.
    void NoteLeft(HTREEITEM item, UINT formatId);
    // The last child of each kind under the base parents that this merge has placed items in.
    std::unordered_map<HTREEITEM, std::unordered_map<int, HTREEITEM>> m_lastOfKind;
    int m_changes = 0;              // elements the merge created or filled
    std::vector<CString> m_left;    // the first lines of the guard's report
    int m_leftOver = 0;             // and how many more it left

public:
    CTreeCtrl& m_baseTree;
    CTreeCtrl& m_referenceTree;
    CTreeCtrl& m_differenceTree;
    VdmDoc* m_doc = nullptr;  // the item map's owner, or none
    BOOL m_cancelled = FALSE;
    VdmProgress* m_progress = nullptr;
    BOOL m_mergeReferenceOnly = FALSE;
    BOOL m_mergeChanged = FALSE;
    HTREEITEM m_mergeStart = NULL;
};
