#include "core/vdmdoc.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "core/vdmbridge.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "core/vdmprogress.h"
#include "core/vdmsession.h"
#include "core/vdmtreecomparer.h"
#include "core/vdmunits.h"
#include "platform/afx/fileops.h"
#include "res/text.h"
#include "vemo/vemo_component.h"
#include "vemo/vemo_model.h"
#include "core/vdmstate.h"
#include "res/resource.h"
#include "res/ui_resource.h"

namespace {
VdmDoc* g_current = nullptr;
}

IMPLEMENT_DYNCREATE(VdmDoc, CDocument)

VdmDoc::VdmDoc()
{
    g_current = this;
    const COLORREF white = RGB(255, 255, 255);
    m_imageList.Create(IDB_TREE_IMAGES, 16, 0, white);
    m_imageList.Add(AfxLoadIcon(IDI_MODEL_ROOT));
    m_imageList.Add(AfxLoadIcon(IDI_DIFFERENCE_ROOT));
    m_stateImageList.Create(IDB_STATE_IMAGES, 16, 0, white);
}

VdmDoc::~VdmDoc()
{
    if (g_current == this) g_current = nullptr;
    if (m_baseUnit && --m_baseUnit->m_refCount == 0) delete m_baseUnit;
}

VdmDoc* VdmDoc::GetCurrent() { return g_current; }

int VdmDoc::GetNextViewKind()
{
    static const int kOrder[] = {ViewReferenceTree, ViewReferenceList, ViewReferenceText,
                                 ViewBaseTree,      ViewBaseList,      ViewBaseText,
                                 ViewDifferenceTree, ViewDifferenceList, ViewDifferenceBaseText,
                                 ViewDifferenceReferenceText};
    return m_viewKindIndex < int(std::size(kOrder)) ? kOrder[m_viewKindIndex++] : 0;
}

int VdmDoc::GetNextWindowKind()
{
    static const int kOrder[] = {WindowReference, WindowBase, WindowDifference};
    return m_windowKindIndex < int(std::size(kOrder)) ? kOrder[m_windowKindIndex++] : 0;
}

CString VdmDoc::WindowTitle(int windowKind, const CString& baseName, const CString& referenceName,
                            const CString& documentTitle)
{
    CString title;
    switch (windowKind) {
    case WindowBase:
        title.LoadString(IDS_TITLE_BASE);
        return title + baseName;
    case WindowReference:
        title.LoadString(IDS_TITLE_REFERENCE);
        return title + referenceName;
    case WindowDifference:
        title.LoadString(IDS_TITLE_DIFFERENCE);
        return title + documentTitle;
    default:
        return title;
    }
}

CString VdmDoc::DocumentTitle(const CString& baseName, const CString& referenceName)
{
    CString separator;
    separator.LoadString(IDS_TITLE_SEPARATOR);
    return baseName + separator + referenceName;
}

CString VdmDoc::ItemKey(int side, int kind, const CString& key) { return VdmItemMap::ItemKey(side, kind, key.str()); }

CTreeCtrl* VdmDoc::TreeOfSide(int side) const
{
    if (side == SideBase) return m_baseTree;
    if (side == SideReference) return m_referenceTree;
    return nullptr;
}

BOOL VdmDoc::RegisterTreeItem(CTreeCtrl& tree, HTREEITEM item, int kind, const CString& key)
{
    int side = &tree == m_referenceTree ? SideReference : SideBase;
    VdmTreeItem*& entry = m_itemMap.Slot(side, kind, key.str());
    if (entry)
        entry->m_item = item;
    else
        entry = new VdmTreeItem(item);

    VdmPumpMessage();
    if (m_cancelled) return FALSE;

    if (m_readProgress && IsReadProgressKind(kind)) {
        const char* line = ReadingLine(kind, tree.ItemText(item));
        m_readProgress->StepIt();
        m_readProgress->SetText(line);
    }
    return TRUE;
}

const char* VdmDoc::ReadingLine(int kind, LPCTSTR itemText)
{
    // The format is loaded and cut around its two %s (the kind's caption, then the item's text)
    // once a read; the part before the item's text is made once per kind and stays in its line.
    if (m_readingFormat.IsEmpty()) {
        m_readingFormat.LoadString(IDS_FMT_READING_ITEM);
        const std::string& format = m_readingFormat.str();
        const size_t caption = format.find("%s");
        const size_t item = caption == std::string::npos ? caption : format.find("%s", caption + 2);
        m_readingPlain = item != std::string::npos && std::count(format.begin(), format.end(), '%') == 2;
        if (m_readingPlain) {
            m_readingPrefix = format.substr(0, caption);
            m_readingMiddle = format.substr(caption + 2, item - caption - 2);
            m_readingTail = format.substr(item + 2);
        }
    }
    ReadingLineOfKind& ofKind = m_readingLines[kind >= VdmFirstKind && kind <= VdmLastKind ? kind : VdmLastKind + 1];
    if (ofKind.head == 0) {
        CString caption;
        caption.LoadString(GetElementKindCaptionId(kind));
        // Formatted in full below when the format holds more than the two texts.
        ofKind.line = m_readingPlain ? m_readingPrefix + caption.str() + m_readingMiddle : caption.str();
        ofKind.head = ofKind.line.size();
    }
    if (!m_readingPlain) {
        CString text;
        text.Format(m_readingFormat, ofKind.line.c_str(), itemText);
        m_readingLine = text.str();
        return m_readingLine.c_str();
    }
    ofKind.line.resize(ofKind.head);
    ofKind.line.append(itemText, std::strlen(itemText));
    if (!m_readingTail.empty()) ofKind.line += m_readingTail;
    return ofKind.line.c_str();
}

HTREEITEM VdmDoc::FindTreeItem(int side, int kind, const CString& key)
{
    VdmTreeItem* entry = m_itemMap.Find(side, kind, key.str());
    // A miss clears the target, so that a give-back after it changes no other element.
    if (!entry) {
        m_foundItem = nullptr;
        m_foundSide = 0;
        return NULL;
    }
    m_foundItem = entry;
    m_foundSide = side;
    return entry->m_item;
}

LPDISPATCH VdmDoc::FindElementDispatch(int side, int kind, const CString& key)
{
    HTREEITEM item = FindTreeItem(side, kind, key);
    CTreeCtrl* tree = TreeOfSide(side);
    if (!item || !tree) return NULL;
    VdmBridge* data = BridgeOf(*tree, item);
    return data && data->m_base ? data->m_base->m_dispatch : NULL;
}

void VdmDoc::UpdateFoundDispatch(LPDISPATCH dispatch)
{
    CTreeCtrl* tree = TreeOfSide(m_foundSide);
    if (!m_foundItem || !tree) return;
    VdmBridge* data = BridgeOf(*tree, m_foundItem->m_item);
    if (data && data->m_base) data->m_base->m_dispatch = dispatch;
}

// ---- Merge notes ------------------------------------------------------------------------------

void VdmDoc::NoteLeftReferenceOnly(UINT reasonId)
{
    if (std::find(m_mergeNotes.begin(), m_mergeNotes.end(), reasonId) == m_mergeNotes.end())
        m_mergeNotes.push_back(reasonId);
}

std::vector<UINT> VdmDoc::TakeMergeNotes() { return std::exchange(m_mergeNotes, {}); }

// ---- Reading ----------------------------------------------------------------------------------

LPDISPATCH VdmDoc::OpenSideModel(IVemoApplication& tool, const CString& path, BOOL reuseOpen)
{
    if (m_cancelled) return NULL;
    if (reuseOpen) {
        IVemoModel active(tool.GetActiveModel());
        if (active.m_lpDispatch && VemoGetModelFileName(active) == path) return active.DetachDispatch();
    }
    LPDISPATCH loaded = tool.LoadModel(path);
    if (!loaded) m_cancelled = TRUE;
    return loaded;
}

BOOL VdmDoc::ReadModelSide(int side, CTreeCtrl& tree, IVemoApplication& tool, const CString& path,
                           VdmRootMaker makeRoot)
{
    return VdmGuarded([&]() -> BOOL { return ReadModelSideUnguarded(side, tree, tool, path, makeRoot); });
}

BOOL VdmDoc::ReadModelSideUnguarded(int side, CTreeCtrl& tree, IVemoApplication& tool, const CString& path,
                                    VdmRootMaker makeRoot)
{
    if (m_cancelled) return FALSE;
    (side == SideReference ? m_referenceTree : m_baseTree) = &tree;
    m_readFailure.Empty();
    LPDISPATCH model = NULL;
    {
        OpeningNotice opening(*this);
        model = OpenSideModel(tool, path, side == SideBase);
    }
    if (!model) return FALSE;
    VdmAutoWrapper* root = makeRoot(model, path);
    return ReadModel(tree, root, tool,
                     side == SideReference ? IDS_CAPTION_READING_REFERENCE_MODEL : IDS_CAPTION_READING_BASE_MODEL);
}

BOOL VdmDoc::LoadControlledUnits(IVemoApplication& tool)
{
    return VdmGuarded([&]() -> BOOL {
        IVemoModel model(tool.GetActiveModel());
        return LoadControlledCategories(model.GetRootCategory(), m_readFailure) &&
               LoadControlledCategories(model.GetSecondRootCategory(), m_readFailure) &&
               LoadControlledSubsystems(model.GetRootSubsystem(), m_readFailure);
    });
}

BOOL VdmDoc::ReadModel(CTreeCtrl& tree, VdmAutoWrapper* root, IVemoApplication& tool, UINT captionId)
{
    VdmBridge* data = new VdmBridge(root);  // the root item's data holds the root from now on
    // A unit left unloaded would be read as an empty package, which a merge could fill and a
    // save write over the unit: the read fails instead.
    if (VdmSettings().compareControlledUnits && !LoadControlledUnits(tool)) {
        if (m_readFailure.IsEmpty()) m_readFailure = VdmLoadText(IDS_MSG_UNIT_UNREADABLE);
        m_cancelled = TRUE;  // the comparison ends: the other side is not read
        delete data;
        return FALSE;
    }
    // The range: the model-wide collections' counts, a third more.
    long estimate = 0;
    {
        IVemoModel model(tool.GetActiveModel());
        for (LPDISPATCH list : {model.ListAll433(), model.ListAll432(), model.ListAll439(), model.ListAll412(),
                                model.ListAll435(), model.ListAll434(), model.GetAllProcessors(), model.GetAllDevices()}) {
            IVemoItemCollection items(list);
            estimate += items.GetCount();
        }
    }
    // Each item read of the kinds counted is entered into the map.
    if (estimate > 0) m_itemMap.Reserve(static_cast<size_t>(m_itemMap.GetCount()) + static_cast<size_t>(estimate));
    m_readingFormat.Empty();
    for (ReadingLineOfKind& ofKind : m_readingLines) ofKind.head = 0;
    const BOOL ran = VdmRunUnderProgress(
        static_cast<UINT>(estimate > 0 ? estimate * 4 / 3 : 0), captionId, m_readProgress,
        [&] {
            HTREEITEM parent = tree.GetRootItem();  // a unit's container root, else none
            root->InsertTreeItem(tree, parent ? parent : TVI_ROOT, data);
        },
        [this] {
            m_cancelled = TRUE;
            if (m_readProgress) m_readProgress->End(2);
        });
    if (!ran) delete data;  // the dialog ended before its work began: the root was never inserted
    return ran && !m_cancelled;
}

// ---- Reading a unit side ----------------------------------------------------------------------

BOOL VdmDoc::ReadUnitSide(int side, CTreeCtrl& tree, IVemoApplication& tool, const CString& path, VdmFileType type,
                          const VdmUnitMakers& makers)
{
    if (m_cancelled) return FALSE;
    (side == SideReference ? m_referenceTree : m_baseTree) = &tree;
    m_readFailure.Empty();
    const BOOL baseSide = side == SideBase;
    const BOOL read = VdmGuarded([&]() -> BOOL {
        { IVemoModel fresh(tool.CreateNewModel()); }
        return type == VdmFileType::Package ? ReadCategoryUnit(path, baseSide, tree, tool, makers)
                                            : ReadSubsystemUnit(path, baseSide, tree, tool, makers);
    });
    // A unit not read ends the comparison as a cancel does: the other side is not read.
    if (!read) m_cancelled = TRUE;
    return read;
}

BOOL VdmDoc::ReadCategoryUnit(const CString& path, BOOL baseSide, CTreeCtrl& tree, IVemoApplication& tool,
                              const VdmUnitMakers& makers)
{
    return ReadUnit(VdmFileType::Package, path, baseSide, tree, tool, makers);
}

BOOL VdmDoc::ReadSubsystemUnit(const CString& path, BOOL baseSide, CTreeCtrl& tree, IVemoApplication& tool,
                               const VdmUnitMakers& makers)
{
    return ReadUnit(VdmFileType::Subsystem, path, baseSide, tree, tool, makers);
}

namespace {

// The unit element of either type, as the read drives it.
template <class Driver>
struct UnitCalls {
    static BOOL Make(LPDISPATCH unit, const CString& path)
    {
        Driver driver;
        driver.AttachDispatch(unit, FALSE);
        return driver.MakeControlledUnit(path);
    }
    static BOOL Reload(LPDISPATCH unit)
    {
        Driver driver;
        driver.AttachDispatch(unit, FALSE);
        return driver.ReloadUnit();
    }
};

CString MessageWithFile(UINT id, const CString& file)
{
    CString text = VdmLoadText(id);
    text.Replace("%1", file);
    return text;
}

}  // namespace

BOOL VdmDoc::ReadUnit(VdmFileType type, const CString& path, BOOL baseSide, CTreeCtrl& tree, IVemoApplication& tool,
                      const VdmUnitMakers& makers)
{
    const bool package = type == VdmFileType::Package;
    // 1. The unit's name; an empty one names no unit. Nothing is touched yet.
    CString name;
    if (!ReadUnitName(path, package ? kVdmPackageUnitPrefix : kVdmSubsystemUnitPrefix, name) || name.IsEmpty()) {
        m_readFailure = VdmLoadText(IDS_MSG_UNIT_UNREADABLE);
        return FALSE;
    }
    // 2. The unit's element in the fresh model, before any file is touched.
    IVemoModel model(tool.GetActiveModel());
    COleDispatchDriver unit;
    if (package) {
        IVemoCategory parent(model.GetSecondRootCategory());
        unit.AttachDispatch(parent.AddCategory(name));
    } else {
        IVemoSubsystem parent(model.GetRootSubsystem());
        unit.AttachDispatch(parent.AddSubsystem(name));
    }
    if (!unit.m_lpDispatch) {
        m_readFailure = VdmLoadText(IDS_MSG_UNIT_UNREADABLE);
        return FALSE;
    }
    // 3. A file under the aside name may be this unit from an interrupted run: never touched.
    const CString aside = VdmUnitAside::AsideName(path);
    if (CFile::Exists(aside)) {
        m_readFailure = MessageWithFile(IDS_MSG_UNIT_TMP_EXISTS, aside);
        return FALSE;
    }
    {
        // 4.-6. The user's file aside while the tool writes its own unit at the path, then back
        // over the tool's file. Every way out before it is back puts it back.
        VdmUnitAside set;
        try {
            set.SetAside(path);
        } catch (CFileException* e) {
            e->Delete();
            m_readFailure = VdmLoadText(IDS_MSG_FILE_EXCEPTION);
            return FALSE;
        }
        const BOOL made = package ? UnitCalls<IVemoCategory>::Make(unit.m_lpDispatch, path)
                                  : UnitCalls<IVemoSubsystem>::Make(unit.m_lpDispatch, path);
        (void)made;  // what counts is the file it wrote
        if (!CFile::Exists(path)) {
            CString failure;
            m_readFailure = set.PutBack(&failure) ? MessageWithFile(IDS_MSG_UNIT_NOT_WRITTEN, path) : failure;
            return FALSE;
        }
        CString failure;
        if (!set.PutBack(&failure)) {
            m_readFailure = failure;
            return FALSE;
        }
    }
    // 7. The unit's contents from the user's file; a unit that did not load is no empty package.
    BOOL loaded = FALSE;
    {
        OpeningNotice opening(*this);
        loaded = package ? UnitCalls<IVemoCategory>::Reload(unit.m_lpDispatch)
                         : UnitCalls<IVemoSubsystem>::Reload(unit.m_lpDispatch);
    }
    if (!loaded) {
        m_readFailure = VdmUnitNotLoadedMessage(name, path);
        return FALSE;
    }
    // 8. The base unit's model is the one the contact check looks for.
    if (baseSide) VdmTheSession().m_baseModelId = model.GetUniqueID();
    // 9.-10. The unit's element, and the base unit held for saving.
    VdmAutoWrapper* root = package ? makers.package(unit.DetachDispatch()) : makers.subsystem(unit.DetachDispatch());
    if (baseSide) {
        if (m_baseUnit && --m_baseUnit->m_refCount == 0) delete m_baseUnit;
        m_baseUnit = root;
        ++root->m_refCount;
    }
    // 11. The container root, then the unit below it.
    VdmAutoWrapper* container = makers.container(path);
    if (!container->InsertTreeItem(tree, TVI_ROOT, new VdmBridge(container))) {
        if (root->m_refCount == 0) delete root;
        return FALSE;
    }
    return ReadModel(tree, root, tool, baseSide ? IDS_CAPTION_READING_BASE_UNIT : IDS_CAPTION_READING_REFERENCE_UNIT);
}

BOOL VdmDoc::CompareSides(CTreeCtrl& differenceTree, BOOL showIdenticalTreeItems)
{
    m_differenceTree = &differenceTree;
    if (m_cancelled || !m_baseTree || !m_referenceTree) return FALSE;
    VdmTreeComparer comparer(*this);
    BOOL result = comparer.Compare(showIdenticalTreeItems);
    m_mergeEnabled = comparer.TopLevelMergeable();
    return result;
}

// ---- Saving and contact -----------------------------------------------------------------------

BOOL VdmDoc::SaveBaseSide(IVemoApplication& baseTool, VdmFileType fileType, VdmAutoWrapper* baseUnit, LPCTSTR path,
                          CString* why)
{
    if (VdmIsUnitType(fileType))
        return baseUnit && (path ? baseUnit->SaveUnitAs(path) : baseUnit->SaveUnit());
    try {
        if (path)
            baseTool.SaveModelAs(path, TRUE);
        else
            baseTool.SaveModel(TRUE);
        return TRUE;
    } catch (COleDispatchException* e) {
        // The tool refused (a file it cannot write): the user is told its reason.
        if (why) *why = e->m_strDescription;
        e->Delete();
    } catch (COleException* e) {
        VdmReportOleFailure(e);
        e->Delete();
    }
    return FALSE;
}

BOOL VdmDoc::IsContactLost(IVemoApplication& baseTool, VdmFileType fileType, const CString& basePath, const CString& baseModelId)
{
    IVemoModel model(baseTool.GetActiveModel());
    if (fileType == VdmFileType::Model) return !(model.GetName() == basePath);
    if (VdmIsUnitType(fileType)) return !(model.GetUniqueID() == baseModelId);
    return FALSE;
}
