/*
 * Counts the holders of element wrappers and turns the elements' property rows into the lines of
 * the property lists. A one-sided list filters one element's rows, while a Difference list walks
 * both elements' rows in step and treats multi-valued sets and tool property sets as groups. Rows
 * are fetched from the wrappers on every call and kept only for that call. Difference data shares
 * its wrappers with the base and reference data, so a wrapper goes with its last holder, whichever
 * tree that is in.
 */
#include "core/vdmbridge.h"

#include <cstring>

#include "res/resource.h"

namespace {

void Hold(VdmAutoWrapper* wrapper)
{
    if (wrapper) ++wrapper->m_refCount;
}

// Takes the field by reference so that it is cleared even when others still hold the wrapper. With
// two holders the first call leaves a count of 1 and the second deletes. The count is a plain int,
// so holders must not work on it from several threads.
void LetGo(VdmAutoWrapper*& wrapper)
{
    if (wrapper && --wrapper->m_refCount == 0) delete wrapper;
    wrapper = nullptr;
}

bool SameBytes(const CString& a, const CString& b) { return std::strcmp(a, b) == 0; }
// CompareSets relies on this order: set members must arrive sorted by byte value, where "B" comes
// before "a".
int CompareBytes(const CString& a, const CString& b) { return std::strcmp(a, b); }

// The rows a one-sided list shows: plain rows, tool properties (when listed) and the begin row
// of each tool property set.
bool IsListedRow(const VdmHolder& row, BOOL showProperties)
{
    return row.m_kind == PlainProperty || row.m_kind == ToolBegin || (showProperties && row.m_kind == ToolProperty);
}

// The index of the first row of that kind from 'from' on, or the end of the rows.
INT_PTR FindEnd(const VdmRows& rows, INT_PTR from, int endKind)
{
    INT_PTR n = rows.GetSize();
    for (INT_PTR k = from; k < n; ++k)
        if (rows[k].m_kind == endKind) return k;
    // Without an end row the callers go on at size + 1, which their loops also take as the end.
    return n;
}

// Builds the rows of a Difference list from the two sides' property rows.
class RowComparer {
public:
    RowComparer(VdmListRows& out, BOOL showIdentical) : m_out(out), m_showIdentical(showIdentical) {}

    // The kind of the base row alone chooses the treatment, so both sides are expected to give
    // their groups in the same order. The reference rows are not const because CompareToolGroups
    // marks the ones it has paired.
    void Compare(const VdmRows& base, VdmRows& reference)
    {
        INT_PTR i = 0, j = 0;
        while (i < base.GetSize() && j < reference.GetSize()) {
            switch (base[i].m_kind) {
            case SetBegin:
                CompareSets(base, i, reference, j);
                break;
            case ToolBegin:
                CompareToolGroups(base, i, reference, j);
                break;
            default:  // a plain row; names are not compared
                AddPair(base[i].m_name, base[i].m_value, reference[j].m_value, /*always=*/false);
                ++i;
                ++j;
                break;
            }
        }
        // At most one of these two loops has work. With five plain base rows against three, the
        // last two base rows become BaseOnly.
        for (; i < base.GetSize(); ++i) Add(BaseOnly, base[i].m_name, base[i].m_value, "");
        for (; j < reference.GetSize(); ++j) Add(ReferenceOnly, reference[j].m_name, "", reference[j].m_value);
    }

private:
    void Add(int picture, const CString& name, LPCTSTR baseValue, LPCTSTR referenceValue)
    {
        m_out.push_back(VdmListRow{picture, name, baseValue, referenceValue});
    }

    // A row of two values: Different when they differ; Identical only when identical rows are
    // shown, or always.
    void AddPair(const CString& name, const CString& baseValue, const CString& referenceValue, bool always)
    {
        bool equal = SameBytes(baseValue, referenceValue);
        if (!equal || m_showIdentical || always) Add(equal ? Identical : Different, name, baseValue, referenceValue);
    }

    // The members of two multi-valued properties, each sorted by value, merged as sorted lists.
    void CompareSets(const VdmRows& base, INT_PTR& i, const VdmRows& reference, INT_PTR& j)
    {
        // Members that only the reference has are listed under the base set's name.
        const CString caption = base[i].m_name;
        INT_PTR bEnd = FindEnd(base, i + 1, SetEnd);
        INT_PTR rEnd = FindEnd(reference, j + 1, SetEnd);
        INT_PTR b = i + 1, r = j + 1;
        while (b < bEnd && r < rEnd) {
            // Base A, C against reference B, C gives A as BaseOnly, B as ReferenceOnly, then C as
            // a pair. Duplicates pair one to one: A, A against a single A leaves the second as
            // BaseOnly.
            int order = CompareBytes(base[b].m_value, reference[r].m_value);
            if (order < 0) {
                Add(BaseOnly, base[b].m_name, base[b].m_value, "");
                ++b;
            } else if (order > 0) {
                Add(ReferenceOnly, caption, "", reference[r].m_value);
                ++r;
            } else {
                if (m_showIdentical) Add(Identical, base[b].m_name, base[b].m_value, reference[r].m_value);
                ++b;
                ++r;
            }
        }
        for (; b < bEnd; ++b) Add(BaseOnly, base[b].m_name, base[b].m_value, "");
        for (; r < rEnd; ++r) Add(ReferenceOnly, caption, "", reference[r].m_value);
        i = bEnd + 1;
        j = rEnd + 1;
    }

    // The i-th tool property set of one side against the i-th of the other: row by row while the
    // names agree, then each remaining base row by name.
    void CompareToolGroups(const VdmRows& base, INT_PTR& i, VdmRows& reference, INT_PTR& j)
    {
        INT_PTR bEnd = FindEnd(base, i + 1, ToolEnd);
        INT_PTR rEnd = FindEnd(reference, j + 1, ToolEnd);
        // Starts on the begin rows themselves, unlike CompareSets, so the names and values of the
        // two sets are compared too. The begin row of a pair is shown even when identical, so that
        // differing rows below it keep their heading.
        INT_PTR b = i, r = j;
        for (; b < bEnd && r < rEnd && SameBytes(base[b].m_name, reference[r].m_name); ++b, ++r)
            AddPair(base[b].m_name, base[b].m_value, reference[r].m_value, base[b].m_kind == ToolBegin);
        if (b < bEnd && r >= rEnd) {
            for (; b < bEnd; ++b) Add(BaseOnly, base[b].m_name, base[b].m_value, "");
        } else if (b < bEnd) {
            for (; b < bEnd; ++b) {
                // Rows before r are already paired, so the search starts there. After equal begin
                // rows, base X, Y, Z against reference X, Z, W pairs X in step, finds no Y
                // (BaseOnly), pairs Z by name, and leaves W as ReferenceOnly.
                INT_PTR found = VdmBridge::FindRowByName(base[b].m_name, reference, r, rEnd);
                if (found < 0) {
                    Add(BaseOnly, base[b].m_name, base[b].m_value, "");
                    continue;
                }
                // The mark keeps the closing loop from listing this row again as ReferenceOnly. It
                // changes only the row list that DiffListRows fetched for this call, not the
                // element.
                reference[found].m_kind = Matched;
                AddPair(base[b].m_name, base[b].m_value, reference[found].m_value, base[b].m_kind == ToolBegin);
            }
        }
        for (; r < rEnd; ++r)
            if (reference[r].m_kind != Matched) Add(ReferenceOnly, reference[r].m_name, "", reference[r].m_value);
        i = bEnd + 1;
        j = rEnd + 1;
    }

    VdmListRows& m_out;
    BOOL m_showIdentical;
};

void OneSidedRows(VdmListRows& out, const VdmRows& rows, BOOL showProperties, bool baseSide)
{
    for (INT_PTR k = 0; k < rows.GetSize(); ++k) {
        const VdmHolder& row = rows[k];
        if (!IsListedRow(row, showProperties)) continue;
        if (baseSide)
            out.push_back(VdmListRow{BaseOnly, row.m_name, row.m_value, CString()});
        else
            out.push_back(VdmListRow{ReferenceOnly, row.m_name, CString(), row.m_value});
    }
}

}  // namespace

const CString& VdmDefaultKey()
{
    // Loaded on the first call and kept until the program ends, so the string resource must be
    // available by then.
    static const CString key = [] {
        CString text;
        text.LoadString(IDS_DEFAULT_ITEM_KEY);
        return text;
    }();
    return key;
}

VdmBridge::VdmBridge(VdmAutoWrapper* wrapper, bool ownKey)
    : m_base(wrapper), m_reference(nullptr), m_state(Unmatched), m_kind(KindNone),
      m_key(ownKey ? CString() : VdmDefaultKey()), m_counterpart(NULL)
{
    Hold(m_base);
}

VdmBridge::VdmBridge(VdmBridge* baseData, VdmBridge* referenceData, int state)
    : m_base(nullptr), m_reference(nullptr), m_state(state), m_kind(KindNone), m_counterpart(NULL)
{
    if (referenceData) {
        // One-sided data keeps its element in m_base even in the Reference tree, hence m_base on
        // the right-hand side here.
        m_reference = referenceData->m_base;
        Hold(m_reference);
    }
    if (baseData) {
        m_base = baseData->m_base;
        Hold(m_base);
    }
    VdmBridge* from = baseData ? baseData : referenceData;
    if (from) {
        m_kind = from->m_kind;
        m_key = from->m_key;
    }
}

VdmBridge::~VdmBridge()
{
    LetGo(m_base);
    LetGo(m_reference);
}

void VdmBridge::SetWrapper(VdmAutoWrapper* wrapper, BOOL referenceSide)
{
    (referenceSide ? m_reference : m_base) = wrapper;
    // Nothing lets go of an earlier wrapper, which is why the field must be empty: an overwritten
    // one would keep its count and never be deleted.
    Hold(wrapper);
}

BOOL VdmBridge::ListRows(VdmListRows& out, BOOL showProperties) const
{
    out.clear();
    VdmRows rows;
    if (!m_base || !m_base->GetProperties(rows, showProperties)) return FALSE;
    for (INT_PTR k = 0; k < rows.GetSize(); ++k)
        if (IsListedRow(rows[k], showProperties))
            out.push_back(VdmListRow{0, rows[k].m_name, rows[k].m_value, CString()});
    return TRUE;
}

BOOL VdmBridge::DiffListRows(VdmListRows& out, BOOL showProperties, BOOL showIdentical) const
{
    out.clear();
    VdmRows baseRows, referenceRows;
    // If either element present gives no rows, the whole list fails and out stays empty, even when
    // the other side has rows to show.
    if (m_base && !m_base->GetProperties(baseRows, showProperties)) return FALSE;
    if (m_reference && !m_reference->GetProperties(referenceRows, showProperties)) return FALSE;
    if (m_base && m_reference)
        RowComparer(out, showIdentical).Compare(baseRows, referenceRows);
    else if (m_base)
        OneSidedRows(out, baseRows, showProperties, true);
    else if (m_reference)
        OneSidedRows(out, referenceRows, showProperties, false);
    else
        return FALSE;
    return TRUE;
}

INT_PTR VdmBridge::FindRowByName(const CString& name, const VdmRows& rows, INT_PTR from, INT_PTR end)
{
    for (INT_PTR k = from; k < end; ++k)
        if (SameBytes(rows[k].m_name, name)) return k;
    return -1;
}

BOOL VdmBridge::GetDocumentationText(CString& text, BOOL baseSide) const
{
    // Emptied first because the base class's GetDocumentation answers TRUE without touching the
    // text, and the caller's old text would otherwise pass for this element's.
    text.Empty();
    VdmAutoWrapper* wrapper = baseSide ? m_base : m_reference;
    return wrapper ? wrapper->GetDocumentation(text) : TRUE;
}

BOOL VdmBridge::OpenSpecification(BOOL doIt) const
{
    // The reference is asked only after the base has answered TRUE, so a pair answers TRUE only
    // when both do. With doIt TRUE the base's dialog may have opened although the result is FALSE.
    if (m_base) {
        BOOL result = m_base->OpenSpecification(doIt);
        if (result && m_reference) result = m_reference->OpenSpecification(doIt);
        return result;
    }
    return m_reference ? m_reference->OpenSpecification(doIt) : FALSE;
}

void VdmDeleteBridge(ULONG_PTR itemData) { delete reinterpret_cast<VdmBridge*>(itemData); }

void VdmOwnBridges(CTreeCtrl& tree)
{
    // From here on each item's data must be 0 or a VdmBridge made with new and owned by that item
    // alone, since deleting the item deletes it. Data shared by two items would be deleted twice.
    tree.SetNotifyHandler([](NMHDR* header) -> LRESULT {
        if (header->code == TVN_DELETEITEM) VdmDeleteBridge(reinterpret_cast<NMTREEVIEW*>(header)->itemOld.lParam);
        return 0;
    });
}
