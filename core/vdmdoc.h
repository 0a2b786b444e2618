// The document of one comparison, as the engine needs it: the three trees, the item map through
// which element kinds find each other's items, and the state of the running read. The window
// side of the document (frames, commands, saving) builds on this.
#pragma once

#include "platform/afx/treectrl.h"
#include "core/vdmtreeitem.h"
#include "platform/afx/coll.h"
#include "platform/afx/cstring.h"
#include "platform/ole/oleauto.h"

class VdmAutoWrapper;
class VdmProgress;
class IVemoApplication;

typedef CMap<CString, const char*, VdmTreeItem*, VdmTreeItem*> VdmItemMap;

class VdmDoc {
public:
    // The new document becomes the current one.
    VdmDoc();
    VdmDoc(const VdmDoc&) = delete;
    VdmDoc& operator=(const VdmDoc&) = delete;
    // Deletes the item map's entries; stops being the current document if it is.
    virtual ~VdmDoc();

    // The document of the running comparison, or NULL.
    static VdmDoc* GetCurrent();

    // The item-map key of an element: side (16 base, 32 reference), kind and matching key.
    static CString ItemKey(int side, int kind, const CString& key);

    // Enters a freshly inserted item of the Base or Reference tree into the map (a second entry
    // under one key replaces the first), pumps one message and, while a read runs, advances its
    // progress for the kinds that show it. FALSE: the user cancelled; stop inserting.
    BOOL RegisterTreeItem(CTreeCtrl& tree, HTREEITEM item, int kind, const CString& key);
    // The registered item of that side, kind and key, or NULL. A hit becomes the target of
    // UpdateFoundDispatch; a miss leaves the previous target.
    HTREEITEM FindTreeItem(int side, int kind, const CString& key);
    // The element interface of the registered item, lent (not added to), or NULL.
    LPDISPATCH FindElementDispatch(int side, int kind, const CString& key);
    // Replaces the element interface of the last found item; the old one is not released.
    void UpdateFoundDispatch(LPDISPATCH dispatch);

    // ---- Reading ----
    // The model of one side, as a new reference, or NULL (and every later read refused) when
    // the tool loads none. With reuseOpen (the base side) the instance's active model is taken
    // when its file is exactly the path; otherwise the instance loads the file.
    LPDISPATCH OpenSideModel(IVemoApplication& tool, const CString& path, BOOL reuseOpen);
    // Reads a whole-model side into tree: opens the model, makes its root and reads it under a
    // progress dialog with the caption given. FALSE: cancelled, or no model.
    BOOL ReadModelSide(int side, CTreeCtrl& tree, IVemoApplication& tool, const CString& path);
    // Reads the tree from root under a progress dialog whose range is estimated from the active
    // model of tool. FALSE: cancelled.
    BOOL ReadModel(CTreeCtrl& tree, VdmAutoWrapper* root, IVemoApplication& tool, UINT captionId);
    // Builds the Difference tree; FALSE when cancelled. m_mergeEnabled then tells whether the
    // sides differ at top level (the caller shows the message).
    BOOL CompareSides(CTreeCtrl& differenceTree, BOOL showIdenticalTreeItems);

private:
    BOOL ReadModelSideUnguarded(int side, CTreeCtrl& tree, IVemoApplication& tool, const CString& path);

public:
    // The tree of a side (16 or 32), or NULL.
    CTreeCtrl* TreeOfSide(int side) const;

    CTreeCtrl* m_baseTree = nullptr;
    CTreeCtrl* m_referenceTree = nullptr;
    CTreeCtrl* m_differenceTree = nullptr;
    VdmItemMap m_itemMap;
    VdmTreeItem* m_foundItem = nullptr;
    int m_foundSide = 0;
    VdmProgress* m_readProgress = nullptr;  // the running read's progress, or NULL
    BOOL m_cancelled = FALSE;               // a read was cancelled: every later read refuses
    BOOL m_mergeEnabled = TRUE;             // FALSE when the sides differ at top level
};
