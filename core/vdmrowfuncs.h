// Row functions that every element kind shares: the external-document set, the row sort, the
// set equalities, the external-document replacement of a merge, and small row builders.
// Collections passed as interface pointers are taken over: the function releases them.
#pragma once

#include <vector>

#include "core/vdmholder.h"
#include "core/vdmuidguard.h"
#include "vemo/vemo_model.h"

// Appends the "ExternalDocument" set (begin row, one member per document sorted by text, end
// row) to rows. Each member is the document's link text when it is a link, else its path.
BOOL AppendExternalDocumentRows(LPDISPATCH documents, VdmRows& rows);
// Sorts rows[first..last] by name, then by value.
void SortRows(VdmRows& rows, INT_PTR first, INT_PTR last);
// Equal counts and equal sorted texts (links and paths alike).
BOOL AreExternalDocumentsEqual(LPDISPATCH baseDocuments, LPDISPATCH referenceDocuments);
// Equal counts and equal sorted unique ids.
BOOL AreItemCollectionsEqual(LPDISPATCH baseItems, LPDISPATCH referenceItems);
// The processor (kind 19) or device (kind 20) of the model with that unique id, as a new
// reference the caller owns; NULL when there is none or for any other kind.
LPDISPATCH FindNodeByUniqueId(IVemoModel& model, const CString& uniqueId, int kind);

// "True" or "False".
CString BoolText(BOOL value);
// Appends a plain row captioned by a string-table entry.
void AddRow(VdmRows& rows, UINT captionId, LPCTSTR value);
void AddBoolRow(VdmRows& rows, UINT captionId, BOOL value);

// The text of one external document: its link when it is a link, else its path.
CString ExternalDocumentText(IVemoExternalDocument& document);

// Appends a multi-valued property: the begin row, one member row per element of the collection
// (the caption as name, the element's name as value) sorted, and the end row.
void AppendItemSetRows(VdmRows& rows, UINT captionId, LPDISPATCH items);

// Enumerated values (IVemoEnumValue). A row shows the value's display name; two values are equal
// when their names and then their numbers are; a merge gives the base value the reference's
// number, and the tool names it. The value is taken over; get is the element driver's member
// that hands out the value.
void AddEnumRow(VdmRows& rows, UINT captionId, LPDISPATCH value);

template <class Driver>
BOOL AreEnumValuesEqual(Driver& base, Driver& reference, LPDISPATCH (Driver::*get)())
{
    IVemoEnumValue baseValue((base.*get)());
    IVemoEnumValue referenceValue((reference.*get)());
    return baseValue.GetName() == referenceValue.GetName() && baseValue.GetValue() == referenceValue.GetValue();
}

template <class Driver>
void CopyEnumValue(Driver& base, Driver& reference, LPDISPATCH (Driver::*get)())
{
    IVemoEnumValue baseValue((base.*get)());
    IVemoEnumValue referenceValue((reference.*get)());
    baseValue.SetValue(referenceValue.GetValue());
}

// Replaces the base element's external documents by the reference element's, in the
// reference's order. Every document the base held before goes, whether or not the tool's
// collection follows removals at once: the documents are taken first, then deleted.
template <class Driver>
void ReplaceExternalDocuments(Driver& base, Driver& reference)
{
    {
        IVemoItemCollection documents(base.GetExternalDocuments());
        const int count = documents.GetCount();
        std::vector<IVemoExternalDocument> held;
        held.reserve(count > 0 ? count : 0);
        for (int i = 1; i <= count; ++i) held.emplace_back(documents.GetItem(i));
        for (IVemoExternalDocument& document : held) base.DeleteExternalDocument(document);
    }
    IVemoItemCollection documents(reference.GetExternalDocuments());
    for (int i = 1; i <= documents.GetCount(); ++i) {
        IVemoExternalDocument document(documents.GetItem(i));
        const BOOL isLink = document.IsLink();
        COleDispatchDriver added(base.AddExternalDocument(isLink ? document.GetLink() : document.GetPath(),
                                                          static_cast<short>(isLink ? 2 : 1)));
    }
}

// Gives the base element the reference element's unique id; the tool's answer is not used.
// While a merge runs, an id that another base element holds is not given: the element keeps its
// own (core/vdmuidguard.h). FALSE: the id was not given.
template <class Driver>
BOOL CopyUniqueId(Driver& base, Driver& reference)
{
    CString id = reference.GetUniqueID();
    if (VdmUidGuardActive() && !VdmMayTakeUniqueId(base.GetUniqueID(), id)) return FALSE;
    VemoSetUniqueID(base, id);
    return TRUE;
}
