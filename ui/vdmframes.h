// The comparison windows: the Base and Reference windows (tree, list and one text pane) and the
// Difference window (tree, list and two text panes side by side). Each builds its panes itself,
// gives them their codes by the window's role, and closes together with the other two.
#pragma once

#include "platform/afx/afxwin.h"
#include "platform/afx/splitter.h"

class VdmBridge;
class VdmDocument;
class VdmListView;
class VdmTextView;
class VdmTreeView;

class VdmSplitterFrame : public CMDIChildWnd {
    DECLARE_DYNAMIC(VdmSplitterFrame)
public:
    // Shows a selected item in the list and text panes.
    virtual void ShowItem(VdmBridge* bridge) = 0;
    // Empties the list and text panes.
    virtual void ClearPanes();

    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    VdmDocument* GetDoc() const;

    int m_windowKind = 0;
    BOOL m_destroying = FALSE;  // the panes are going: nothing is shown in them any more
    VdmTreeView* m_tree = nullptr;
    VdmListView* m_list = nullptr;
    VdmTextView* m_text[2] = {nullptr, nullptr};

protected:
    // The outer splitter with the tree pane and, in its right column, the splitter that holds the
    // list above the text row. FALSE: no window.
    BOOL CreateTreeAndList(LPCREATESTRUCT lpcs, CCreateContext* pContext, BOOL differenceFrame);
    void OnClose();
    void OnDestroy();

    CSplitterWnd m_outer;
    CSplitterWnd m_middle;
    int m_width = 0;
    int m_height = 0;

    DECLARE_MESSAGE_MAP()
};

class VdmSplitter3Frame : public VdmSplitterFrame {
    DECLARE_DYNCREATE(VdmSplitter3Frame)
public:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void ShowItem(VdmBridge* bridge) override;
};

class VdmSplitter4Frame : public VdmSplitterFrame {
    DECLARE_DYNCREATE(VdmSplitter4Frame)
public:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void ShowItem(VdmBridge* bridge) override;
    // The Difference window always shows itself maximised.
    void ActivateFrame(int nCmdShow = -1) override;

private:
    CSplitterWnd m_textRow;
};
