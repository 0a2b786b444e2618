// What every element kind repeats: inserting its item, registering it, creating its children
// from a collection, creating a merged child through the parent's children table, and the
// standard tails of its rows (stereotype, external documents, tool property sets), of its
// comparison and of its copy.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "core/vdmautowrapper.h"
#include "core/vdmbridge.h"
#include "core/vdmdoc.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "core/vdmrowfuncs.h"
#include "core/vdmtoolproperties.h"
#include "res/resource.h"
#include "vemo/vemo_model.h"

// Inserts the element's item as the last child of parent, with its text, its image as normal
// and selected image, and data as item data.
inline HTREEITEM InsertElementItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data, LPCTSTR text, int image)
{
    return tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text, image, image, 0, 0,
                           reinterpret_cast<LPARAM>(data), parent ? parent : TVI_ROOT, TVI_LAST);
}

// The same with the image of the kind data carries.
inline HTREEITEM InsertElementItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data, LPCTSTR text)
{
    return InsertElementItem(tree, parent, data, text, VdmKindImage(data->m_kind));
}

// New data for the item of a wrapper of that class: without the default key when the class
// keys its items itself.
template <class Kind>
VdmBridge* NewItemData(Kind* wrapper)
{
    return new VdmBridge(wrapper, Kind::kOwnKey);
}

// Enters the item into the current document's item map. FALSE: the reading was cancelled.
inline BOOL RegisterElementItem(CTreeCtrl& tree, HTREEITEM item, const VdmBridge* data)
{
    VdmDoc* doc = VdmDoc::GetCurrent();
    return doc ? doc->RegisterTreeItem(tree, item, data->m_kind, data->m_key) : TRUE;
}

// Creates a Child wrapper on each element of the collection (taken over and released here),
// reading the count again before each one, and inserts it under parent. The first FALSE
// (cancelled) is returned at once; nothing inserted is undone.
template <class Child, class... Extra>
BOOL InsertChildren(CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH collection, Extra... extra)
{
    IVemoItemCollection items(collection);
    for (int i = 1; i <= items.GetCount(); ++i) {
        Child* child = new Child(items.GetItem(i), extra...);
        if (!child->InsertTreeItem(tree, parent, NewItemData(child))) return FALSE;
    }
    return TRUE;
}

// The same for keyless children that keep their place in the collection: each wrapper is
// given the element's 1-based position.
template <class Child>
BOOL InsertPositionedChildren(CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH collection)
{
    IVemoItemCollection items(collection);
    for (int i = 1; i <= items.GetCount(); ++i) {
        Child* child = new Child(items.GetItem(i), i);
        if (!child->InsertTreeItem(tree, parent, NewItemData(child))) return FALSE;
    }
    return TRUE;
}

// One row of a parent's children table: a kind of child, the parent's collection it is read
// from, how its items are inserted (InsertChildren or InsertPositionedChildren of its class), and
// how a merge creates the base counterpart of a reference child with the parent's lent driver
// (the tool's "add" call, then the new wrapper on what it made, or NULL when it made nothing).
// A kind the parent reads but does not create in a merge has no creator; a second code of a kind
// (a collaboration diagram beside a sequence diagram) has a creator only, its items read by the
// row of the first. The rows stand in the order the children are read.
template <class ParentDriver>
struct VdmChildRow {
    int kind;
    LPDISPATCH (ParentDriver::*collection)();
    BOOL (*insert)(CTreeCtrl& tree, HTREEITEM parent, LPDISPATCH collection);
    VdmAutoWrapper* (*create)(ParentDriver& parent, VdmAutoWrapper& referenceChild);
};

// Reads the children of every row under item, one collection after the other, each asked for
// when its turn comes. FALSE: the reading was cancelled.
template <class ParentDriver, std::size_t N>
BOOL InsertChildrenOf(VdmAutoWrapper& parent, const VdmChildRow<ParentDriver> (&children)[N], CTreeCtrl& tree,
                      HTREEITEM item)
{
    for (const VdmChildRow<ParentDriver>& row : children) {
        if (!row.collection) continue;
        LPDISPATCH collection = NULL;
        {
            VdmLent<ParentDriver> element(parent);
            // Through std::invoke: the plain member-pointer call draws a false "may be used
            // uninitialized" from the sanitizer build.
            collection = std::invoke(row.collection, *element);
        }
        if (!row.insert(tree, item, collection)) return FALSE;
    }
    return TRUE;
}

// A new wrapper of Kind on the element a tool's "add" call made, or NULL when it made none.
template <class Kind, class... Extra>
VdmAutoWrapper* WrapCreated(LPDISPATCH element, Extra... extra)
{
    return element ? new Kind(element, extra...) : nullptr;
}

// AddChild through the parent's children table: the row of the reference child's kind creates
// the child (*created) and fills it from the reference; the answer is the child's MergeFrom. A
// kind without a creator creates nothing and answers TRUE; a tool that makes nothing leaves the
// item reference-only and answers FALSE.
template <class ParentDriver, std::size_t N>
BOOL AddChildOfKind(VdmAutoWrapper& parent, const VdmChildRow<ParentDriver> (&children)[N], VdmAutoWrapper** created,
                    VdmAutoWrapper* referenceChild)
{
    *created = NULL;
    const VdmChildRow<ParentDriver>* row = nullptr;
    for (const VdmChildRow<ParentDriver>& candidate : children)
        if (candidate.kind == referenceChild->m_kind && candidate.create) {
            row = &candidate;
            break;
        }
    if (!row) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        {
            VdmLent<ParentDriver> base(parent);
            *created = row->create(*base, *referenceChild);
        }
        return *created ? (*created)->MergeFrom(referenceChild) : FALSE;
    });
}

// The rows every kind ends with: "Stereotype", the "ExternalDocument" set and, when asked for,
// the tool property sets.
template <class Driver>
void AppendStandardTail(Driver& element, VdmRows& rows, BOOL withToolProperties)
{
    AddRow(rows, IDS_PROP_STEREOTYPE, element.GetStereotype());
    VdmRows documents;
    AppendExternalDocumentRows(element.GetExternalDocuments(), documents);
    rows.Append(documents);
    if (withToolProperties) AddToolProperties(element, rows);
}

// The comparison every kind ends with, after its own fields: the name, the stereotype, the
// documentation, the tool property sets (when compared) and the external documents, in that
// order.
template <class Driver>
BOOL AreStandardTailsEqual(Driver& base, Driver& other, BOOL compareToolProperties)
{
    if (!(base.GetName() == other.GetName())) return FALSE;
    if (!(base.GetStereotype() == other.GetStereotype())) return FALSE;
    if (!(base.GetDocumentation() == other.GetDocumentation())) return FALSE;
    if (compareToolProperties && !AreToolPropertiesEqual(base, other)) return FALSE;
    return AreExternalDocumentsEqual(base.GetExternalDocuments(), other.GetExternalDocuments());
}

// The copy every kind ends with, after its own fields: the stereotype, the documentation, the
// tool property sets and the external documents (replaced), in that order.
template <class Driver>
void CopyStandardTail(Driver& base, Driver& other)
{
    base.SetStereotype(other.GetStereotype());
    base.SetDocumentation(other.GetDocumentation());
    CopyToolProperties(base, other);
    ReplaceExternalDocuments(base, other);
}

// Gives a base view (an item view or a note) the place and size of a reference view, in the
// order Position2, Position1, Extent2, Extent1. A driver with no view reads zeros and takes
// nothing.
template <class BaseView, class ReferenceView>
void CopyViewGeometry(BaseView& base, ReferenceView& reference)
{
    base.SetPosition2(reference.GetPosition2());
    base.SetPosition1(reference.GetPosition1());
    base.SetExtent2(reference.GetExtent2());
    base.SetExtent1(reference.GetExtent1());
}

// Takes every element of the collection (taken over) first and then hands each one to remove,
// so that everything listed goes, whether or not the tool's collection follows removals.
template <class Remove>
void RemoveEveryItem(LPDISPATCH collection, Remove remove)
{
    std::vector<COleDispatchDriver> held;
    {
        IVemoItemCollection items(collection);
        const int count = items.GetCount();
        held.reserve(count > 0 ? count : 0);
        for (int i = 1; i <= count; ++i) held.emplace_back(items.GetItem(i));
    }
    for (COleDispatchDriver& element : held) remove(element.m_lpDispatch);
}
