// The document of one comparison, as the engine needs it: the three trees, the item map through
// which element kinds find each other's items, reading each side, the comparison, the panes'
// contents, saving and the contact check. The windows and commands build on this.
#pragma once

#include "platform/afx/treectrl.h"
#include "core/vdmbridge.h"
#include "core/vdmfiletype.h"
#include "core/vdmitemmap.h"
#include "core/vdmkinds.h"
#include "core/vdmsettings.h"
#include "core/vdmstate.h"
#include "core/vdmtreeitem.h"
#include "platform/afx/coll.h"
#include "platform/afx/ctrls.h"
#include "platform/afx/doc.h"
#include "platform/afx/cstring.h"
#include "platform/ole/oleauto.h"

#include <array>
#include <string>
#include <vector>

class VdmAutoWrapper;
class VdmProgress;
class IVemoApplication;

// Makes the root element of a whole-model side on the model the tool opened (taking over its
// interface); the element kinds provide it, so that the core needs none of them.
using VdmRootMaker = VdmAutoWrapper* (*)(LPDISPATCH model, const CString& path);

// Makes the roots of a unit side, also provided by the element kinds: the container root (no
// tool element, the unit file's path as its text) and the unit's package or subsystem element
// (taking over its interface).
struct VdmUnitMakers {
    VdmAutoWrapper* (*container)(const CString& path);
    VdmAutoWrapper* (*package)(LPDISPATCH category);
    VdmAutoWrapper* (*subsystem)(LPDISPATCH subsystem);
};

class VdmDoc : public CDocument {
    DECLARE_DYNCREATE(VdmDoc)
public:
    // The new document becomes the current one.
    VdmDoc();
    VdmDoc(const VdmDoc&) = delete;
    VdmDoc& operator=(const VdmDoc&) = delete;
    // Stops being the current document if it is; the item map deletes its entries.
    ~VdmDoc() override;

    // The document of the running comparison, or NULL.
    static VdmDoc* GetCurrent();

    // The item-map key of an element: side (16 base, 32 reference), kind and matching key.
    static CString ItemKey(int side, int kind, const CString& key);

    // Enters a freshly inserted item of the Base or Reference tree into the map (a second entry
    // under one key replaces the first), pumps one message and, while a read runs, advances its
    // progress for the kinds that show it. FALSE: the user cancelled; stop inserting.
    BOOL RegisterTreeItem(CTreeCtrl& tree, HTREEITEM item, int kind, const CString& key);
    // The registered item of that side, kind and key, or NULL. A hit becomes the target of
    // UpdateFoundDispatch; after a miss UpdateFoundDispatch does nothing.
    HTREEITEM FindTreeItem(int side, int kind, const CString& key);
    // The element interface of the registered item, lent (not added to), or NULL.
    LPDISPATCH FindElementDispatch(int side, int kind, const CString& key);
    // Replaces the element interface of the item the last lookup found; the old one is not
    // released. Nothing when the last lookup missed.
    void UpdateFoundDispatch(LPDISPATCH dispatch);

    // ---- Merge notes ----
    // Records why the running merge left an element reference-only (a string id).
    void NoteLeftReferenceOnly(UINT reasonId);
    // The reasons recorded since the last call, each once, in the order first met; clears them.
    std::vector<UINT> TakeMergeNotes();

    // ---- Reading ----
    // The model of one side, as a new reference, or NULL (and every later read refused) when
    // the tool loads none. With reuseOpen (the base side) the instance's active model is taken
    // when its file is exactly the path; otherwise the instance loads the file.
    LPDISPATCH OpenSideModel(IVemoApplication& tool, const CString& path, BOOL reuseOpen);
    // Reads a whole-model side into tree: opens the model (OpeningFile brackets the tool's
    // opening), makes its root with makeRoot and reads it under a progress dialog with the
    // side's caption. FALSE: cancelled, or no model.
    BOOL ReadModelSide(int side, CTreeCtrl& tree, IVemoApplication& tool, const CString& path, VdmRootMaker makeRoot);
    // Reads a unit side into tree: the side's instance makes a new model, in which the unit at
    // path (a package or a subsystem unit by type) is made and loaded; the unit is read under a
    // container root. The user's unit file is set aside meanwhile and always put back. FALSE:
    // cancelled or failed (m_readFailure then says why); either ends the comparison, and every
    // later read refuses. The base side's unit becomes m_baseUnit.
    BOOL ReadUnitSide(int side, CTreeCtrl& tree, IVemoApplication& tool, const CString& path, VdmFileType type,
                      const VdmUnitMakers& makers);
    BOOL ReadCategoryUnit(const CString& path, BOOL baseSide, CTreeCtrl& tree, IVemoApplication& tool,
                          const VdmUnitMakers& makers);
    BOOL ReadSubsystemUnit(const CString& path, BOOL baseSide, CTreeCtrl& tree, IVemoApplication& tool,
                           const VdmUnitMakers& makers);
    // Reads the tree from root (held by the root item from now on) under a progress dialog whose
    // range is estimated from the active model of tool. With Compare Controlled Units on, the
    // model's units that are not loaded are loaded first. FALSE: cancelled, or a unit did not
    // load (m_readFailure says which).
    BOOL ReadModel(CTreeCtrl& tree, VdmAutoWrapper* root, IVemoApplication& tool, UINT captionId);
    // Builds the Difference tree; FALSE when cancelled. m_mergeEnabled then tells whether the
    // sides differ at top level (the caller shows the message).
    BOOL CompareSides(CTreeCtrl& differenceTree, BOOL showIdenticalTreeItems);

    // ---- Panes and windows ----
    // The pane codes in the order the panes are first updated (reference tree, list and text;
    // base tree, list and text; difference tree, list and both texts), one per call; 0 once all
    // ten are given out.
    int GetNextViewKind();
    // The window codes in the order the windows are first activated (reference, base,
    // difference); 0 once all three are given out.
    int GetNextWindowKind();
    // "Base - BASE", "Reference - REFERENCE" or "Difference - " and the document title.
    static CString WindowTitle(int windowKind, const CString& baseName, const CString& referenceName,
                               const CString& documentTitle);
    // The document title: "BASE --- REFERENCE".
    static CString DocumentTitle(const CString& baseName, const CString& referenceName);

    // Fills a list pane from the selected item of its window's tree: one side's rows in the Base
    // and Reference windows, both sides' rows in the Difference window. Nothing when no item is
    // selected.
    template <class List>
    void ShowProperties(int viewKind, List& list);
    // Refreshes a text pane from the selected item: the Base window's pane and the Difference
    // window's two panes (the Reference side never changes).
    template <class Edit>
    void ShowDocumentation(int viewKind, Edit& edit);

    // ---- Saving and contact ----
    // Saves the base side: the model through its tool instance, or the unit's package or
    // subsystem; under path when one is given (Save As), else under its own name. FALSE when the
    // save failed (the tool raised an error, its description in *why, or the unit was not
    // saved), so that the caller can say so and keep the document modified. A tool that no
    // longer answers goes to the fatal reporter, as in every other call.
    static BOOL SaveBaseSide(IVemoApplication& baseTool, VdmFileType fileType, VdmAutoWrapper* baseUnit,
                             LPCTSTR path = nullptr, CString* why = nullptr);
    // TRUE when the base instance no longer has the compared model open: for a model its name is
    // not the base path, for a unit the model's unique id is not the one read with the unit.
    static BOOL IsContactLost(IVemoApplication& baseTool, VdmFileType fileType, const CString& basePath,
                              const CString& baseModelId);

protected:
    // Called with TRUE before the tool opens a side's file and with FALSE once it is done, so
    // that the windows can show a notice meanwhile; the engine shows nothing.
    virtual void OpeningFile(BOOL started) {}

private:
    // The notice brackets the tool's opening of a file, also when the tool's call fails.
    struct OpeningNotice {
        VdmDoc& doc;
        explicit OpeningNotice(VdmDoc& d) : doc(d) { doc.OpeningFile(TRUE); }
        ~OpeningNotice() { doc.OpeningFile(FALSE); }
    };
    BOOL ReadModelSideUnguarded(int side, CTreeCtrl& tree, IVemoApplication& tool, const CString& path,
                                VdmRootMaker makeRoot);
    BOOL ReadUnit(VdmFileType type, const CString& path, BOOL baseSide, CTreeCtrl& tree, IVemoApplication& tool,
                  const VdmUnitMakers& makers);
    // The model's units that are not loaded, loaded. FALSE: one did not load.
    BOOL LoadControlledUnits(IVemoApplication& tool);
    // The progress line of a read for an item of that kind and text.
    const char* ReadingLine(int kind, LPCTSTR itemText);

public:
    // The tree of a side (16 or 32), or NULL.
    CTreeCtrl* TreeOfSide(int side) const;

    CTreeCtrl* m_baseTree = nullptr;
    CTreeCtrl* m_referenceTree = nullptr;
    CTreeCtrl* m_differenceTree = nullptr;
    VdmItemMap m_itemMap;
    // The element-kind pictures (the tree strip, then the model root and the difference root) and
    // the compare-state pictures, which the three trees show.
    CImageList m_imageList;
    CImageList m_stateImageList;
    VdmTreeItem* m_foundItem = nullptr;
    int m_foundSide = 0;
    VdmProgress* m_readProgress = nullptr;  // the running read's progress, or NULL
    // The running read's progress line, made without a format for every item read: its format
    // cut around the caption and the item's text, and a line for each kind (by kind code, the
    // last place for a code without a kind) that keeps the kind's head, the part up to the
    // item's text, so that an item puts only its own text and the tail after it.
    struct ReadingLineOfKind {
        std::string line;  // the head alone when the format holds more than the two texts
        size_t head = 0;   // 0: not made yet
    };
    CString m_readingFormat;
    bool m_readingPlain = true;  // the format holds just the two texts; else each line is formatted
    std::string m_readingPrefix, m_readingMiddle, m_readingTail;
    std::array<ReadingLineOfKind, VdmLastKind + 2> m_readingLines;
    std::string m_readingLine;  // a formatted line
    BOOL m_cancelled = FALSE;               // a read was cancelled: every later read refuses
    CString m_readFailure;                  // why the last read failed, for the user; empty when it did not
    // The base side's unit (package or subsystem), which saves the base of a unit comparison. The
    // document holds a reference of its own, so that it outlives the windows in any order.
    VdmAutoWrapper* m_baseUnit = nullptr;
    BOOL m_mergeEnabled = TRUE;             // FALSE when the sides differ at top level
    std::vector<UINT> m_mergeNotes;         // reasons of the running merge, each once
    int m_viewKindIndex = 0;
    int m_windowKindIndex = 0;
};

template <class List>
void VdmDoc::ShowProperties(int viewKind, List& list)
{
    const VdmSettingValues& settings = VdmSettings();
    const int window = WindowOf(viewKind);
    CTreeCtrl* tree = window == WindowDifference ? m_differenceTree : TreeOfSide(window);
    HTREEITEM item = tree ? tree->GetSelectedItem() : NULL;
    if (!item) return;
    VdmBridge* data = BridgeOf(*tree, item);
    if (window == WindowDifference)
        data->FillDiffList(list, settings.showProperties, settings.showIdenticalListItems);
    else
        data->FillList(list, settings.showProperties);
}

template <class Edit>
void VdmDoc::ShowDocumentation(int viewKind, Edit& edit)
{
    CTreeCtrl* tree = NULL;
    BOOL baseSide = TRUE;
    if (viewKind == ViewBaseText) {
        tree = m_baseTree;
    } else if (viewKind == ViewDifferenceBaseText || viewKind == ViewDifferenceReferenceText) {
        tree = m_differenceTree;
        baseSide = viewKind == ViewDifferenceBaseText;
    }
    HTREEITEM item = tree ? tree->GetSelectedItem() : NULL;
    if (item) BridgeOf(*tree, item)->ShowDocumentation(edit, baseSide);
}
