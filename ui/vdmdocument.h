// The document of one comparison as the windows see it: the engine's VdmDoc with its windows. It hands each comparison window and pane its code by role, reads each side when its
// tree pane is first updated, and carries the document commands (merges, hiding identical
// items, refresh, save, save as), the closing question and the contact check.
#pragma once

#include <memory>

#include "core/vdmdoc.h"
#include "core/vdmfiles.h"
#include "core/vdmfiletype.h"
#include "platform/afx/afxwin.h"

class VdmTreeView;
class VdmOpeningFileNotice;

class VdmDocument : public VdmDoc {
    DECLARE_DYNCREATE(VdmDocument)
public:
    // Becomes the application's current document; clears the closing of all windows.
    VdmDocument();
    ~VdmDocument() override;

    // The window code of a new comparison frame: the Difference window for the four-pane frame;
    // for a three-pane frame the Reference window first, then the Base window. 0 when the
    // comparison already has that window (no such frame is built).
    int TakeWindowKind(BOOL differenceFrame);
    void GetWindowTitle(int windowKind, CString& title) const;
    void UpdateTitle();

    // Fills the tree of one side, or runs the comparison for the Difference tree. FALSE:
    // cancelled or failed (the pane then closes its window).
    BOOL ReadSide(int viewKind, VdmTreeView* view);

    void HideIdenticalTreeItems();
    void ShowIdenticalTreeItems();
    void RefreshPropertyLists();

    BOOL CanMerge();
    BOOL CanAutomaticMerge();
    // The three trees exist and may be worked on.
    BOOL HasComparison() const { return m_baseTree && m_referenceTree && m_differenceTree; }

    // TRUE when the tool no longer has the base model open and the document has been closed.
    // While an operation on the document runs the check waits until it has ended.
    BOOL CheckModelContact();

    BOOL OnNewDocument() override;
    BOOL SaveModified() override;

    BOOL m_suspendContactCheck = TRUE;
    BOOL m_merged = FALSE;
    VdmTreeView* m_activeTree = nullptr;
    VdmFileType m_fileType = VdmFileType::None;

protected:
    // The "Opening File" notice is up while the tool opens a side's file.
    void OpeningFile(BOOL started) override;

    void OnAutomaticMerge();
    void OnUpdateAutomaticMerge(CCmdUI* pCmdUI);
    void OnMerge();
    void OnUpdateMerge(CCmdUI* pCmdUI);
    void OnHideIdenticalTree();
    void OnUpdateHideIdenticalTree(CCmdUI* pCmdUI);
    void OnHideIdenticalList();
    void OnUpdateHideIdenticalList(CCmdUI* pCmdUI);
    void OnRefresh();
    void OnSave();
    void OnSaveAs();
    void OnUpdateAlways(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Saves the base side; on failure says so, naming the file and the tool's reason, and keeps
    // the document modified. A base file that another program changed since it was read is
    // written over only when the user agrees.
    BOOL SaveBase();
    // Saves the base side under path (NULL: its own) once the user has agreed to overwrite what
    // another program changed there; FALSE when not agreed or not saved, with the message.
    BOOL SaveBaseAt(const CString& shownPath, LPCTSTR path);
    // The base file as it was read or last saved.
    VdmFileStamp m_baseStamp;
    // Runs a merge under the busy flag, then marks the document merged and modified.
    void RunMerge(BOOL selective);
    // An operation on the document begins and ends; a lost contact noticed meanwhile is acted
    // on at the end.
    void BeginOperation() { ++m_operations; }
    void EndOperation();
    int m_operations = 0;
    BOOL m_contactCheckPending = FALSE;
    BOOL m_hasReferenceWindow = FALSE;
    BOOL m_hasBaseWindow = FALSE;
    BOOL m_hasDifferenceWindow = FALSE;
    std::unique_ptr<VdmOpeningFileNotice> m_openingNotice;
};

// The document of the running comparison, or NULL.
VdmDocument* VdmCurrentDocument();