// The main window of Parvex: a multiple-document frame with the toolbar and the status bar. It
// starts every comparison and keeps the comparison windows together.
#pragma once

#include "core/vdmfiletype.h"
#include "platform/afx/afxwin.h"

// Posted to the main window by the automation entry: start a comparison once the tool's call has
// returned.
constexpr UINT WM_VDM_START_COMPARE = WM_USER + 5;

class VdmMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(VdmMainFrame)
public:
    VdmMainFrame() = default;

    // One comparison: closes the open one, asks for the files not given and opens the windows.
    void StartCompare(BOOL askBase, BOOL askReference);
    // FALSE when the user cancels. The dialog offers files of that type; of all three for None.
    BOOL ChooseModelFile(UINT title, CString& fileName, CString& fullPath, VdmFileType fileType);
    void OpenDifferenceWindow();
    // TRUE when a close of all comparison windows is already under way; otherwise starts one.
    BOOL CloseAllChildren(CWnd* window);
    void SetStatusItem(LPCTSTR text, int kind, int state);

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    // The template of the Difference window (the application's, outside its template list).
    CDocTemplate* m_differenceTemplate = nullptr;
    // A close of all comparison windows is under way; a new document clears it.
    BOOL m_closingAllWindows = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnSetFocus(CWnd* oldWnd);
    LRESULT OnStartCompare(WPARAM, LPARAM);
    void OnCompare();
    void OnUpdateCompare(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Sends WM_CLOSE to every comparison window.
    void CloseComparisonWindows();
    // Opens the document and its Reference, Base and Difference windows for the chosen files.
    void OpenComparison();
};

// The main window of the program, or NULL.
VdmMainFrame* VdmGetMainFrame();
