/*
 * Builds property rows and compares collections of the tool for every element kind. Two templates
 * do the shared work: one appends a begin row, sorted members and an end row, the other compares
 * sorted texts. The public functions pass them a driver type and a function that reads one
 * element's text. Collections are indexed from 1.
 */
#include "core/vdmrowfuncs.h"

#include <algorithm>
#include <vector>

#include "res/resource.h"

namespace {

// The texts of a collection, sorted; text reads one element's text.
template <class Element, class Text>
std::vector<std::string> SortedTexts(IVemoItemCollection& items, int count, Text text)
{
    std::vector<std::string> texts;
    texts.reserve(count > 0 ? count : 0);
    for (int i = 1; i <= count; ++i) {
        Element element(items.GetItem(i));
        texts.push_back(text(element).str());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Compares as multisets: order does not matter but duplicates count, so A, A, B differs from A, B,
// B although both have three elements.
template <class Element, class Text>
BOOL SameSortedTexts(LPDISPATCH base, LPDISPATCH reference, Text text)
{
    IVemoItemCollection baseItems(base), referenceItems(reference);
    const int count = baseItems.GetCount();
    if (count != referenceItems.GetCount()) return FALSE;
    if (count <= 0) return TRUE;  // as most lists are: nothing to read or sort
    return SortedTexts<Element>(baseItems, count, text) == SortedTexts<Element>(referenceItems, count, text);
}

// A multi-valued property: the begin row, one member per element of the collection (taken over)
// with the caption as name and text(element) as value, sorted, and the end row.
template <class Element, class Text>
void AppendSetRows(VdmRows& rows, UINT captionId, LPDISPATCH items, Text text)
{
    IVemoItemCollection collection(items);
    CString caption;
    caption.LoadString(captionId);
    // The index of the begin row: with it at 4 and three members, rows 5 to 7 are sorted and the
    // end row lands at 8.
    const INT_PTR begin = rows.Add(VdmHolder(caption, SetBegin));
    for (int i = 1; i <= collection.GetCount(); ++i) {
        Element element(collection.GetItem(i));
        rows.Add(VdmHolder(caption, text(element), PlainProperty));
    }
    // Sorted before the end row is added, which keeps that row last. With no member or one, first
    // is not below last and SortRows returns at once.
    SortRows(rows, begin + 1, rows.GetSize() - 1);
    rows.Add(VdmHolder(caption, SetEnd));
}

}  // namespace

CString ExternalDocumentText(IVemoExternalDocument& document)
{
    return document.IsLink() ? document.GetLink() : document.GetPath();
}

BOOL AppendExternalDocumentRows(LPDISPATCH documents, VdmRows& rows)
{
    AppendSetRows<IVemoExternalDocument>(rows, IDS_PROP_EXTERNAL_DOCUMENT, documents, ExternalDocumentText);
    return TRUE;
}

void SortRows(VdmRows& rows, INT_PTR first, INT_PTR last)
{
    if (first < 0 || last >= rows.GetSize() || first >= last) return;
    // last is inclusive, while std::sort wants the position after the last element.
    std::sort(rows.GetData() + first, rows.GetData() + last + 1);
}

BOOL AreExternalDocumentsEqual(LPDISPATCH baseDocuments, LPDISPATCH referenceDocuments)
{
    return SameSortedTexts<IVemoExternalDocument>(baseDocuments, referenceDocuments, ExternalDocumentText);
}

// Goes by unique id, whereas AppendItemSetRows shows names, so two collections can give the same
// rows and still be unequal.
BOOL AreItemCollectionsEqual(LPDISPATCH baseItems, LPDISPATCH referenceItems)
{
    return SameSortedTexts<IVemoItem>(baseItems, referenceItems, [](IVemoItem& item) { return item.GetUniqueID(); });
}

LPDISPATCH FindNodeByUniqueId(IVemoModel& model, const CString& uniqueId, int kind)
{
    LPDISPATCH list = NULL;
    if (kind == 19)
        list = model.GetAllProcessors();
    else if (kind == 20)
        list = model.GetAllDevices();
    else
        return NULL;
    IVemoItemCollection nodes(list);
    for (int i = 1; i <= nodes.GetCount(); ++i) {
        IVemoItem node(nodes.GetItem(i));
        // Fetched a second time because node releases its own reference on leaving the scope, and
        // the caller needs one that lives on.
        if (node.GetUniqueID() == uniqueId) return nodes.GetItem(i);
    }
    return NULL;
}

CString BoolText(BOOL value)
{
    CString text;
    text.LoadString(value ? IDS_TRUE : IDS_FALSE);
    return text;
}

void AddRow(VdmRows& rows, UINT captionId, LPCTSTR value)
{
    CString caption;
    caption.LoadString(captionId);
    rows.Add(VdmHolder(caption, value, PlainProperty));
}

void AddBoolRow(VdmRows& rows, UINT captionId, BOOL value) { AddRow(rows, captionId, BoolText(value)); }

void AppendItemSetRows(VdmRows& rows, UINT captionId, LPDISPATCH items)
{
    AppendSetRows<IVemoItem>(rows, captionId, items, [](IVemoItem& item) { return item.GetName(); });
}

void AddEnumRow(VdmRows& rows, UINT captionId, LPDISPATCH value)
{
    IVemoEnumValue enumValue(value);
    AddRow(rows, captionId, enumValue.GetName());
}

