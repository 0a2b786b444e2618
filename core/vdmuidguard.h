// The unique-id guard of a merge: no merge may give two base elements one unique id, whatever
// their kind. While a merge runs it keeps an index of the ids the base side holds (every item of
// the Base tree, of every kind), built on first use and kept current as the merge creates and
// re-identifies elements. Outside a merge every question is answered "free".
//
// What an element kind does with it:
// - creating a keyed element (one whose matching key is its unique id): nothing, the merge asks
//   VdmBaseHoldsUniqueId (key) before AddChild and leaves the element reference-only when the
//   base holds its id elsewhere (a kind keyed otherwise, by its ends, says so in its row of
//   core/vdmkinds.cpp, and the guard leaves its keys alone); a kind that creates keyed parts of its own in AddChild (the roles
//   of an association, say) asks the same before it makes them and gives them ids;
// - giving a base element the reference's id: always through CopyUniqueId (core/vdmrowfuncs.h),
//   or, for a part that has no driver of its own kind, through VdmMayTakeUniqueId before
//   SetUniqueID. When another base element holds the id, the element keeps its own (the tool's
//   fresh id for a new one) and the merge reports it once, after it has run.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/afx/treectrl.h"

// Makes the guard live for one merge command over the base tree given; the index is built from
// that tree when first asked. Scopes do not nest: an inner one keeps the outer's index.
class VdmUidGuardScope {
public:
    explicit VdmUidGuardScope(const CTreeCtrl& baseTree);
    ~VdmUidGuardScope();
    VdmUidGuardScope(const VdmUidGuardScope&) = delete;
    VdmUidGuardScope& operator=(const VdmUidGuardScope&) = delete;

private:
    bool m_owner;
};

// TRUE while a merge runs.
BOOL VdmUidGuardActive();
// TRUE when some base element bears that id.
BOOL VdmBaseHoldsUniqueId(const CString& id);
// Whether the base element that bears `current` may take `wanted`: TRUE when it bears it already
// or no other base element does, and the index then knows it by `wanted`. FALSE when another one
// does: the element keeps `current`, which the index keeps, and the refusal is counted.
BOOL VdmMayTakeUniqueId(const CString& current, const CString& wanted);
// The number of refusals so far in this merge, so that the merge can tell which item they
// concerned.
int VdmUniqueIdRefusals();
