#include "kinds/logical/vdmclassdiagram.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmnoteview.h"
#include "vemo/vemo_diagram.h"

namespace {
// One kind of element a diagram shows: how the diagram lists, removes and adds it, the item-map
// kind of its base counterpart, whether its view's place and size are copied, and its row.
struct ShownKind {
    LPDISPATCH (IVemoClassDiagram::*shown)();
    BOOL (IVemoClassDiagram::*remove)(LPDISPATCH);
    BOOL (IVemoClassDiagram::*add)(LPDISPATCH);
    int kind;
    bool geometry;
    UINT caption;
};

// In the order of the rows, the comparison and the merge.
const ShownKind kShown[] = {
    {&IVemoClassDiagram::GetCategories, &IVemoClassDiagram::RemoveCategory, &IVemoClassDiagram::AddCategory,
     KindCategory, true, IDS_PROP_CATEGORY},
    {&IVemoClassDiagram::GetClasses, &IVemoClassDiagram::RemoveClass, &IVemoClassDiagram::AddClass, KindClass, true,
     IDS_PROP_CLASS},
    {&IVemoClassDiagram::GetAssociations, &IVemoClassDiagram::RemoveAssociation, &IVemoClassDiagram::AddAssociation,
     KindAssociation, false, IDS_PROP_ASSOCIATION},
    {&IVemoClassDiagram::GetUseCases, &IVemoClassDiagram::RemoveUseCase, &IVemoClassDiagram::AddUseCase, KindUseCase,
     true, IDS_PROP_USE_CASE},
};
enum { kCategories, kClasses, kAssociations, kUseCases };

// Makes the base diagram show, of one kind, exactly the base counterparts of what the reference
// diagram shows, each at the reference's place and size where the kind has them. Everything the
// base showed of the kind goes first. A reference element whose counterpart the base does not
// hold is not shown, and the answer is FALSE.
BOOL MergeShown(IVemoClassDiagram& base, IVemoClassDiagram& reference, const ShownKind& k)
{
    RemoveEveryItem((base.*k.shown)(), [&](LPDISPATCH element) { (base.*k.remove)(element); });
    VdmDoc* doc = VdmDoc::GetCurrent();
    BOOL all = TRUE;
    IVemoItemCollection shown((reference.*k.shown)());
    for (int i = 1; i <= shown.GetCount(); ++i) {
        IVemoItem element(shown.GetItem(i));
        // Lent by the item map: passed to the tool, never released here.
        LPDISPATCH counterpart = doc ? doc->FindElementDispatch(SideBase, k.kind, element.GetUniqueID()) : NULL;
        if (!counterpart) {
            all = FALSE;
            continue;
        }
        (base.*k.add)(counterpart);
        if (k.geometry) {
            IVemoItemView referenceView(reference.GetViewOf(element));
            IVemoItemView baseView(base.GetViewOf(counterpart));
            CopyViewGeometry(baseView, referenceView);
        }
    }
    return all;
}
// A diagram's only children are its notes.
const VdmChildRow<IVemoClassDiagram> kDiagramChildren[] = {
    {KindNote, &IVemoClassDiagram::GetNoteViews, &InsertChildren<VdmNoteView>, &CreateNote<IVemoClassDiagram>},
};
}  // namespace

VdmClassDiagram::VdmClassDiagram(LPDISPATCH diagram) : VdmAutoWrapper(diagram, KindClassDiagram) {}

VdmClassDiagram::~VdmClassDiagram() = default;

BOOL VdmClassDiagram::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoClassDiagram> diagram(*this);
            m_kind = diagram->IsUseCaseDiagram() ? KindUseCaseDiagram : KindClassDiagram;
            data->m_kind = m_kind;
            data->m_key = diagram->GetUniqueID();
            item = InsertElementItem(tree, parent, data, diagram->GetName());
        }
        return InsertChildrenOf(*this, kDiagramChildren, tree, item);
    });
}

// No stereotype and no external documents: a diagram has neither.
BOOL VdmClassDiagram::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClassDiagram> diagram(*this);
        AddRow(rows, IDS_PROP_NAME, diagram->GetName());
        for (const ShownKind& k : kShown) AppendItemSetRows(rows, k.caption, ((*diagram).*k.shown)());
        AddRow(rows, IDS_PROP_UNIQUE_ID, diagram->GetUniqueID());
        if (withToolProperties) AddToolProperties(*diagram, rows);
        return TRUE;
    });
}

// What is shown, by unique id; neither the name nor where the elements stand.
BOOL VdmClassDiagram::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClassDiagram> base(*this);
        VdmLent<IVemoClassDiagram> other(*reference);
        for (const ShownKind& k : kShown)
            if (!AreItemCollectionsEqual(((*base).*k.shown)(), ((*other).*k.shown)())) return FALSE;
        return !compareToolProperties || AreToolPropertiesEqual(*base, *other);
    });
}

// The notes are items of their own and are not touched. FALSE when something the reference
// shows could not be shown, so that the pair is compared again and stays different.
BOOL VdmClassDiagram::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClassDiagram> base(*this);
        VdmLent<IVemoClassDiagram> other(VdmKindCast<VdmClassDiagram>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        BOOL all = TRUE;
        for (const ShownKind& k : kShown)
            if (!MergeShown(*base, *other, k)) all = FALSE;
        CopyToolProperties(*base, *other);
        return all;
    });
}

BOOL VdmClassDiagram::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    return AddChildOfKind(*this, kDiagramChildren, created, referenceChild);
}

// Everything the diagram shows must be in the base first: packages, classes, use cases, then
// associations, which need the classes and use cases they join.
BOOL VdmClassDiagram::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoClassDiagram> diagram(*this);
        BOOL all = TRUE;
        for (int which : {kCategories, kClasses, kUseCases, kAssociations}) {
            const ShownKind& k = kShown[which];
            IVemoItemCollection shown(((*diagram).*k.shown)());
            for (int i = 1; i <= shown.GetCount(); ++i) {
                IVemoItem element(shown.GetItem(i));
                if (!RequireInBase(missing, k.kind, element.GetUniqueID())) all = FALSE;
            }
        }
        return all;
    });
}
