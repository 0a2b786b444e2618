// The data object of one tree item, in all three trees: counted references to the base and the
// reference element, the compare state, the element kind, the matching key and the link to the
// corresponding item of another tree. The tree's owner deletes it when the item is deleted.
#pragma once

#include <vector>

#include "core/vdmautowrapper.h"
#include "core/vdmholder.h"
#include "core/vdmkinds.h"
#include "core/vdmpool.h"
#include "core/vdmstate.h"
#include "platform/afx/commctrl.h"

// One line of a property list, as the list pane shows it: the picture (a compare state; 0 in the
// Base and Reference lists, which have no pictures), the name and the value columns.
struct VdmListRow {
    int picture;
    CString name;
    CString baseValue;       // the Value column of a one-sided list
    CString referenceValue;  // empty in a one-sided list
};
typedef std::vector<VdmListRow> VdmListRows;

class VdmBridge final {
public:
    // One-sided data (Base and Reference trees, new base items of a merge): holds the wrapper,
    // which must not be NULL. The key is the default one, or empty with ownKey, for a wrapper
    // whose InsertTreeItem sets it (VdmAutoWrapper::kOwnKey): a copy of the default key is an
    // allocation for each item.
    explicit VdmBridge(VdmAutoWrapper* wrapper, bool ownKey = false);
    // Difference-item data: holds the base data's and the reference data's element; at least one
    // of the two is given. Kind and key come from the base data when given.
    VdmBridge(VdmBridge* baseData, VdmBridge* referenceData, int state);
    VdmBridge(const VdmBridge&) = delete;
    VdmBridge& operator=(const VdmBridge&) = delete;
    // Lets go of both elements; the last holder deletes an element. Not virtual: nothing derives
    // from the data of an item, of which a model has one per element and tree, so that it keeps
    // no table pointer.
    ~VdmBridge();

    // Every item's data comes from one pool: a model has one per element and tree, and they go
    // all together when a window ends, where a free of each would cost more than the rest.
    static void* operator new(size_t) { return VdmSlotPool<VdmBridge>::ForObject(); }
    static void operator delete(void* data) { VdmSlotPool<VdmBridge>::ForObjectDelete(data); }

    // Stores the wrapper on the reference side or the base side and holds it. The field is
    // expected to be empty.
    void SetWrapper(VdmAutoWrapper* wrapper, BOOL referenceSide);

    // The rows of a Base or Reference item as its list shows them. FALSE: the element gave none.
    BOOL ListRows(VdmListRows& out, BOOL showProperties) const;
    // The rows of a Difference item: both sides side by side, each row with its picture.
    BOOL DiffListRows(VdmListRows& out, BOOL showProperties, BOOL showIdentical) const;
    // Fills a list control (the framework list's DeleteAllItems, InsertItem, SetItemText and
    // SetItemState) from those rows.
    template <class List>
    BOOL FillList(List& list, BOOL showProperties) const;
    template <class List>
    BOOL FillDiffList(List& list, BOOL showProperties, BOOL showIdentical) const;

    // The first row in [from, end) with that name (byte-wise), or -1.
    static INT_PTR FindRowByName(const CString& name, const VdmRows& rows, INT_PTR from, INT_PTR end);

    // The documentation of one side into text; TRUE when there is no element on that side.
    BOOL GetDocumentationText(CString& text, BOOL baseSide) const;
    // Puts it into a text pane (SetWindowText, SetReadOnly) and answers the element's result.
    template <class Edit>
    BOOL ShowDocumentation(Edit& edit, BOOL baseSide) const;
    // The base element's specification, then the reference element's.
    BOOL OpenSpecification(BOOL doIt) const;

    VdmAutoWrapper* m_base;
    VdmAutoWrapper* m_reference;
    int m_state;
    int m_kind;
    CString m_key;
    HTREEITEM m_counterpart;
};

// Deletes the data of one tree item (the handler of the tree's item-deletion notification).
void VdmDeleteBridge(ULONG_PTR itemData);
// Makes a tree without a window delete its items' data as each item goes.
void VdmOwnBridges(CTreeCtrl& tree);

// The item's data, or NULL.
inline VdmBridge* BridgeOf(const CTreeCtrl& tree, HTREEITEM item)
{
    return item ? reinterpret_cast<VdmBridge*>(tree.GetItemData(item)) : nullptr;
}

// The shared key of every item whose kind has no key of its own.
const CString& VdmDefaultKey();

// ---- List filling -------------------------------------------------------------------------

// Inserts a two-column row: the name at index, then the value in column 1.
template <class List>
void InsertListRow(List& list, int index, LPCTSTR name, LPCTSTR value)
{
    int at = list.InsertItem(index, name);
    list.SetItemText(at, 1, value);
}

// Inserts a three-column row with a picture.
template <class List>
void InsertDiffListRow(List& list, int index, int picture, LPCTSTR name, LPCTSTR baseValue, LPCTSTR referenceValue)
{
    int at = list.InsertItem(index, name, picture);
    list.SetItemText(at, 1, baseValue);
    list.SetItemText(at, 2, referenceValue);
}

template <class List>
BOOL VdmBridge::FillList(List& list, BOOL showProperties) const
{
    list.DeleteAllItems();
    VdmListRows rows;
    if (!ListRows(rows, showProperties)) return FALSE;
    int n = 0;
    for (const VdmListRow& row : rows) InsertListRow(list, n++, row.name, row.baseValue);
    return TRUE;
}

template <class List>
BOOL VdmBridge::FillDiffList(List& list, BOOL showProperties, BOOL showIdentical) const
{
    list.DeleteAllItems();
    VdmListRows rows;
    if (!DiffListRows(rows, showProperties, showIdentical)) return FALSE;
    int n = 0;
    for (const VdmListRow& row : rows)
        InsertDiffListRow(list, n++, row.picture, row.name, row.baseValue, row.referenceValue);
    if (n > 0) list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
}

template <class Edit>
BOOL VdmBridge::ShowDocumentation(Edit& edit, BOOL baseSide) const
{
    CString text;
    BOOL result = GetDocumentationText(text, baseSide);
    edit.SetWindowText(text);
    edit.SetReadOnly(TRUE);
    return result;
}

