// The own fields of a kind whose rows, comparison and copy take the common shape, as a table:
//   rows        "Name", the fields, "UniqueID", then the standard tail (stereotype, external
//               documents, tool properties when shown)
//   comparison  the fields, the name, the stereotype, the documentation, the tool properties
//               (when compared), the external documents
//   copy        the name, the unique id, the fields, the stereotype, the documentation, the tool
//               properties, the external documents (replaced)
// Each field is read, compared and copied through the driver's own members, in the table's
// order, so the calls into the tool are those a kind would write out by hand. What a kind does
// otherwise stays explicit code beside its table.
#pragma once

#include "core/vdmelement.h"

template <class Driver>
struct VdmField {
    UINT caption;
    CString (Driver::*getText)();
    void (Driver::*setText)(LPCTSTR);
    BOOL (Driver::*getFlag)();
    void (Driver::*setFlag)(BOOL);
    LPDISPATCH (Driver::*getEnum)();  // an enumerated value, copied by its number
};

template <class Driver>
constexpr VdmField<Driver> TextField(UINT caption, CString (Driver::*get)(), void (Driver::*set)(LPCTSTR))
{
    return {caption, get, set, nullptr, nullptr, nullptr};
}

template <class Driver>
constexpr VdmField<Driver> FlagField(UINT caption, BOOL (Driver::*get)(), void (Driver::*set)(BOOL))
{
    return {caption, nullptr, nullptr, get, set, nullptr};
}

template <class Driver>
constexpr VdmField<Driver> EnumField(UINT caption, LPDISPATCH (Driver::*get)())
{
    return {caption, nullptr, nullptr, nullptr, nullptr, get};
}

template <class Driver, std::size_t N>
void AppendFieldRows(Driver& element, const VdmField<Driver> (&fields)[N], VdmRows& rows)
{
    for (const VdmField<Driver>& f : fields) {
        if (f.getText)
            AddRow(rows, f.caption, (element.*f.getText)());
        else if (f.getFlag)
            AddBoolRow(rows, f.caption, (element.*f.getFlag)());
        else
            AddEnumRow(rows, f.caption, (element.*f.getEnum)());
    }
}

template <class Driver, std::size_t N>
BOOL AreFieldsEqual(Driver& base, Driver& other, const VdmField<Driver> (&fields)[N])
{
    for (const VdmField<Driver>& f : fields) {
        if (f.getText) {
            if (!((base.*f.getText)() == (other.*f.getText)())) return FALSE;
        } else if (f.getFlag) {
            if ((base.*f.getFlag)() != (other.*f.getFlag)()) return FALSE;
        } else if (!AreEnumValuesEqual(base, other, f.getEnum)) {
            return FALSE;
        }
    }
    return TRUE;
}

template <class Driver, std::size_t N>
void CopyFields(Driver& base, Driver& other, const VdmField<Driver> (&fields)[N])
{
    for (const VdmField<Driver>& f : fields) {
        if (f.getText)
            (base.*f.setText)((other.*f.getText)());
        else if (f.getFlag)
            (base.*f.setFlag)((other.*f.getFlag)());
        else
            CopyEnumValue(base, other, f.getEnum);
    }
}

// The three operations of the common shape, each one guarded block on the lent element.
template <class Driver, std::size_t N>
BOOL GetFieldRows(VdmAutoWrapper& wrapper, const VdmField<Driver> (&fields)[N], VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<Driver> element(wrapper);
        AddRow(rows, IDS_PROP_NAME, element->GetName());
        AppendFieldRows(*element, fields, rows);
        AddRow(rows, IDS_PROP_UNIQUE_ID, element->GetUniqueID());
        AppendStandardTail(*element, rows, withToolProperties);
        return TRUE;
    });
}

template <class Driver, std::size_t N>
BOOL AreFieldElementsIdentical(VdmAutoWrapper& wrapper, VdmAutoWrapper& reference, const VdmField<Driver> (&fields)[N],
                               BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<Driver> base(wrapper);
        VdmLent<Driver> other(reference);
        if (!AreFieldsEqual(*base, *other, fields)) return FALSE;
        return AreStandardTailsEqual(*base, *other, compareToolProperties);
    });
}

// Copies the reference (of the same kind class Kind) into the element; FALSE only when the
// guarded block failed.
template <class Kind, class Driver, std::size_t N>
BOOL CopyFieldElement(VdmAutoWrapper& wrapper, VdmAutoWrapper& reference, const VdmField<Driver> (&fields)[N])
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<Driver> base(wrapper);
        VdmLent<Driver> other(VdmKindCast<Kind>(reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        CopyFields(*base, *other, fields);
        CopyStandardTail(*base, *other);
        return TRUE;
    });
}
