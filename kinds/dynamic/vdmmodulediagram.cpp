#include "kinds/dynamic/vdmmodulediagram.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmnoteview.h"
#include "vemo/vemo_diagram.h"

namespace {

// One kind of element the diagram shows: how it lists the elements and their views, removes a
// view and shows an element (answering the new view), the item-map kind of the base
// counterpart, and its row.
struct ShownKind {
    LPDISPATCH (IVemoModuleDiagram::*shown)();
    LPDISPATCH (IVemoModuleDiagram::*views)();
    BOOL (IVemoModuleDiagram::*removeView)(LPDISPATCH);
    LPDISPATCH (IVemoModuleDiagram::*add)(LPDISPATCH);
    int kind;
    UINT caption;
};

// In the order of the rows, the comparison, the merge and the prerequisites.
const ShownKind kShown[] = {
    {&IVemoModuleDiagram::GetSubsystems, &IVemoModuleDiagram::GetSubsystemViews,
     &IVemoModuleDiagram::RemoveSubsystemView, &IVemoModuleDiagram::AddSubsystem, KindSubsystem, IDS_PROP_SUBSYSTEM},
    {&IVemoModuleDiagram::GetModules, &IVemoModuleDiagram::GetModuleViews, &IVemoModuleDiagram::RemoveModuleView,
     &IVemoModuleDiagram::AddModule, KindModule, IDS_PROP_MODULE},
};

// Makes the base diagram show, of one kind, exactly the base counterparts of what the reference
// shows, each at the reference's place and size. Every view the base had of the kind goes
// first. A reference element whose counterpart the base does not hold is not shown, and the
// answer is FALSE: nothing is dropped silently.
BOOL MergeShown(IVemoModuleDiagram& base, IVemoModuleDiagram& reference, const ShownKind& k)
{
    RemoveEveryItem((base.*k.views)(), [&](LPDISPATCH view) { (base.*k.removeView)(view); });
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
        IVemoItemView referenceView(reference.GetViewOf(element));
        IVemoItemView baseView((base.*k.add)(counterpart));
        CopyViewGeometry(baseView, referenceView);
    }
    return all;
}

// A module diagram's only children are its notes.
const VdmChildRow<IVemoModuleDiagram> kDiagramChildren[] = {
    {KindNote, &IVemoModuleDiagram::GetNoteViews, &InsertChildren<VdmNoteView>, &CreateNote<IVemoModuleDiagram>},
};

}  // namespace

VdmModuleDiagram::VdmModuleDiagram(LPDISPATCH diagram) : VdmAutoWrapper(diagram, KindModuleDiagram) {}

VdmModuleDiagram::~VdmModuleDiagram() = default;

BOOL VdmModuleDiagram::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoModuleDiagram> diagram(*this);
            data->m_kind = m_kind;
            data->m_key = diagram->GetUniqueID();
            item = InsertElementItem(tree, parent, data, diagram->GetName());
        }
        return InsertChildrenOf(*this, kDiagramChildren, tree, item);
    });
}

BOOL VdmModuleDiagram::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModuleDiagram> diagram(*this);
        AddRow(rows, IDS_PROP_NAME, diagram->GetName());
        AddRow(rows, IDS_PROP_UNIQUE_ID, diagram->GetUniqueID());
        for (const ShownKind& k : kShown) AppendItemSetRows(rows, k.caption, ((*diagram).*k.shown)());
        if (withToolProperties) AddToolProperties(*diagram, rows);
        return TRUE;
    });
}

// What is shown, by unique id; neither the name nor where the elements stand.
BOOL VdmModuleDiagram::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModuleDiagram> base(*this);
        VdmLent<IVemoModuleDiagram> other(*reference);
        for (const ShownKind& k : kShown)
            if (!AreItemCollectionsEqual(((*base).*k.shown)(), ((*other).*k.shown)())) return FALSE;
        return !compareToolProperties || AreToolPropertiesEqual(*base, *other);
    });
}

// The notes are items of their own and are not touched.
BOOL VdmModuleDiagram::MergeFrom(VdmAutoWrapper* reference)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModuleDiagram> base(*this);
        VdmLent<IVemoModuleDiagram> other(VdmKindCast<VdmModuleDiagram>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        BOOL all = TRUE;
        for (const ShownKind& k : kShown)
            if (!MergeShown(*base, *other, k)) all = FALSE;
        CopyToolProperties(*base, *other);
        return all;
    });
}

BOOL VdmModuleDiagram::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    return AddChildOfKind(*this, kDiagramChildren, created, referenceChild);
}

// Every subsystem and module the diagram shows must be in the base first.
BOOL VdmModuleDiagram::CollectPrerequisites(VdmTreeItemList& missing)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoModuleDiagram> diagram(*this);
        BOOL all = TRUE;
        for (const ShownKind& k : kShown) {
            IVemoItemCollection shown(((*diagram).*k.shown)());
            for (int i = 1; i <= shown.GetCount(); ++i) {
                IVemoItem element(shown.GetItem(i));
                if (!RequireInBase(missing, k.kind, element.GetUniqueID())) all = FALSE;
            }
        }
        return all;
    });
}
