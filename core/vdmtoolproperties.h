// The tool's named property sets of an element, treated alike for every kind: listed as rows
// (only with Show Properties), compared (only with Compare Properties) and copied by a merge
// (always). A property whose name ends in "Set" is never listed, compared or copied. Each
// template works on any element driver: they all have the same property-set members.
#pragma once

#include "core/vdmholder.h"
#include "res/resource.h"
#include "vemo/vemo_model.h"

// FALSE for a name whose last three characters (or the whole name, when shorter) are "Set".
BOOL IsKeptToolProperty(const CString& name);

// Appends, for each property set: the begin row (" < Properties > ", " < SET > "), one row per
// kept property in the set's order, and the end row ("Properties", empty).
template <class Driver>
BOOL AddToolProperties(Driver& element, VdmRows& rows)
{
    IVemoStringCollection names(element.GetPropertySetNames());
    const int count = names.GetCount();
    CString open, properties, close;
    open.LoadString(IDS_PROP_SET_OPEN);
    properties.LoadString(IDS_PROP_PROPERTIES);
    close.LoadString(IDS_PROP_SET_CLOSE);
    const CString beginName = open + properties + close;
    for (int t = 1; t <= count; ++t) {
        const CString set = names.GetString(t);
        rows.Add(VdmHolder(beginName, open + set + close, ToolBegin));
        IVemoPropertyCollection members(element.GetPropertySet(set));
        const int memberCount = members.GetCount();
        for (int k = 1; k <= memberCount; ++k) {
            IVemoProperty property(members.GetItem(k));
            const CString name = property.GetName();
            if (IsKeptToolProperty(name)) rows.Add(VdmHolder(name, property.GetValue(), ToolProperty));
        }
        rows.Add(VdmHolder(properties, ToolEnd));
    }
    return TRUE;
}

// Calls visit(set name, property name, value) for every kept property of the element's sets, in
// order, until it answers false. FALSE when it was stopped.
template <class Driver, class Visit>
BOOL ForEachKeptToolProperty(Driver& element, IVemoStringCollection& names, Visit visit)
{
    const int count = names.GetCount();
    for (int t = 1; t <= count; ++t) {
        const CString set = names.GetString(t);
        IVemoPropertyCollection members(element.GetPropertySet(set));
        const int memberCount = members.GetCount();
        for (int k = 1; k <= memberCount; ++k) {
            IVemoProperty property(members.GetItem(k));
            const CString name = property.GetName();
            if (IsKeptToolProperty(name) && !visit(set, name, property.GetValue())) return FALSE;
        }
    }
    return TRUE;
}

// Writes every kept property of the reference into the base; what only the base has stays.
template <class Driver>
BOOL CopyToolProperties(Driver& base, Driver& reference)
{
    IVemoStringCollection names(reference.GetPropertySetNames());
    ForEachKeptToolProperty(reference, names, [&](const CString& set, const CString& name, const CString& value) {
        base.WritePropertyValue(set, name, value);
        return true;
    });
    return TRUE;
}

// The tool-property comparison: equal numbers of sets, and every kept property of the base's
// sets has the same value in the reference under the same set and name.
template <class Driver>
BOOL AreToolPropertiesEqual(Driver& base, Driver& reference)
{
    IVemoStringCollection baseNames(base.GetPropertySetNames());
    IVemoStringCollection referenceNames(reference.GetPropertySetNames());
    if (baseNames.GetCount() != referenceNames.GetCount()) return FALSE;
    return ForEachKeptToolProperty(base, baseNames, [&](const CString& set, const CString& name, const CString& value) {
        return reference.ReadPropertyValue(set, name) == value;
    });
}
