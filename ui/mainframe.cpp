/*
 * Runs a comparison from the main window. The Compare command and the posted WM_VDM_START_COMPARE
 * both lead to StartCompare, which closes the open windows, asks for the files, stores names and
 * paths in the session and calls OpenComparison. That makes one document and opens its Reference,
 * Base and Difference windows in turn, checking between steps that the document is still current.
 * The session's m_busy is set for the whole run and holds off the Compare command, while
 * m_closingAllWindows keeps one close of all windows from starting another.
 */
#include "ui/mainframe.h"

#include <vector>

#include "core/vdmsession.h"
#include "core/vdmkinds.h"
#include "platform/win/commdlg.h"
#include "platform/afx/msgbox.h"
#include "res/resource.h"
#include "res/ui_resource.h"
#include "res/text.h"
#include "ui/vdmdocument.h"
#include "ui/vdmframes.h"

IMPLEMENT_DYNAMIC(VdmMainFrame, CMDIFrameWnd)

VdmMainFrame* VdmGetMainFrame() { return dynamic_cast<VdmMainFrame*>(AfxGetMainWnd()); }

namespace {
// The separator makes pane 0, the one SetStatusItem writes to. OnCreate passes the count 4 by
// hand, so it must change with this list.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// Tells that the reference's extension is not the base's.
void ShowTypeMismatch(const CString& baseExtension, const CString& referenceExtension)
{
    CString text;
    text.Format(VdmLoadText(IDS_MSG_TYPE_MISMATCH), static_cast<LPCTSTR>(baseExtension),
                static_cast<LPCTSTR>(referenceExtension));
    AfxMessageBox(text, MB_OK);
}

// The two paths, wherever they came from (dialogs, command line, the tool), pass the tests of
// the file dialogs before anything is read.
BOOL CheckFileTypes()
{
    if (VdmFileTypeOfPath(VdmTheSession().m_basePath) == VdmFileType::None) {
        AfxMessageBox(IDS_MSG_WRONG_FILE_TYPE, MB_OK);
        return FALSE;
    }
    CString baseExtension = VdmExtensionOf(VdmTheSession().m_basePath);
    CString referenceExtension = VdmExtensionOf(VdmTheSession().m_referencePath);
    // The extensions themselves are compared, not the types found from them. A reference of no
    // known type gets the same message.
    if (baseExtension != referenceExtension || VdmFileTypeOfPath(VdmTheSession().m_referencePath) == VdmFileType::None) {
        ShowTypeMismatch(baseExtension, referenceExtension);
        return FALSE;
    }
    return TRUE;
}

// The document is still the application's (closing it clears that).
BOOL Alive(VdmDocument* doc) { return doc && VdmCurrentDocument() == doc; }

}

BEGIN_MESSAGE_MAP(VdmMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_VDM_START_COMPARE, OnStartCompare)
    ON_COMMAND(ID_COMPARE, OnCompare)
    ON_UPDATE_COMMAND_UI(ID_COMPARE, OnUpdateCompare)
END_MESSAGE_MAP()

int VdmMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    // Returning -1 here or below makes the creation of the main window fail.
    if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) return -1;
    // The bar and the frame must both permit docking before the bar can be docked.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

void VdmMainFrame::OnSetFocus(CWnd* oldWnd)
{
    // When CheckModelContact returns true, the frame's own focus handling is skipped.
    if (VdmDocument* doc = VdmCurrentDocument(); doc && doc->CheckModelContact()) return;
    CMDIFrameWnd::OnSetFocus(oldWnd);
}

LRESULT VdmMainFrame::OnStartCompare(WPARAM, LPARAM)
{
    // The base is taken from the session as it stands; only the reference is asked for.
    StartCompare(FALSE, TRUE);
    return 0;
}

void VdmMainFrame::OnCompare()
{
    if (VdmTheSession().m_busy) return;  // a key or a script reaches here without the menu's test
    StartCompare(TRUE, TRUE);
}

void VdmMainFrame::OnUpdateCompare(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!VdmTheSession().m_busy);
}

void VdmMainFrame::CloseComparisonWindows()
{
    CMDIChildWnd* first = MDIGetActive();
    if (!first) return;
    // Set before the first WM_CLOSE, so that CloseAllChildren answers TRUE at once instead of
    // asking and posting a second round of closes.
    m_closingAllWindows = TRUE;
    int count = 0;
    // This round only counts, stepping until the first window is active again; three windows give
    // 3. The limit ends the walk should the first never come back.
    do {
        ++count;
        MDINext();
    } while (MDIGetActive() != first && MDIGetActive() && count < 10000);
    // The count was taken beforehand because closing changes the order being walked. Each turn
    // closes whichever window is active, and the null test covers windows that went along with
    // another. Sending, unlike posting, has each close handled before StartCompare goes on.
    for (int i = 0; i < count; ++i)
        if (CMDIChildWnd* child = MDIGetActive()) child->SendMessage(WM_CLOSE);
}

void VdmMainFrame::StartCompare(BOOL askBase, BOOL askReference)
{
    // Every way out of this method must clear this again, or the Compare command stays disabled.
    VdmTheSession().m_busy = TRUE;
    CloseComparisonWindows();
    SetActiveWindow();
    BringWindowToTop();
    SetFocus();

    // The new base is stored before the reference is chosen, so a cancel at the second dialog
    // needs these to put the session's former base back.
    CString savedName = VdmTheSession().m_baseName;
    CString savedPath = VdmTheSession().m_basePath;
    if (askBase) {
        CString name, path;
        if (!ChooseModelFile(IDS_CAPTION_GIVE_BASE, name, path, VdmFileType::None)) {
            // Nothing has been stored yet, so there is nothing to restore.
            VdmTheSession().m_busy = FALSE;
            return;
        }
        VdmTheSession().m_baseName = name;
        VdmTheSession().m_basePath = path;
    }
    if (askReference) {
        CString baseExtension = VdmExtensionOf(VdmTheSession().m_basePath);
        const VdmFileType fileType = VdmFileTypeOfPath(VdmTheSession().m_basePath);
        for (;;) {
            CString name, path;
            if (!ChooseModelFile(IDS_CAPTION_GIVE_REFERENCE, name, path, fileType)) {
                VdmTheSession().m_baseName = savedName;
                VdmTheSession().m_basePath = savedPath;
                VdmTheSession().m_busy = FALSE;
                return;
            }
            // A run started by automation may compare a file with itself; otherwise the question
            // is put again.
            if (path == VdmTheSession().m_basePath && !VdmTheSession().m_startedByAutomation) {
                AfxMessageBox(IDS_MSG_SAME_REFERENCE, MB_OK);
                continue;
            }
            CString extension = VdmExtensionOf(path);
            // The dialog accepts any known type, whatever its filter shows, so the extension is
            // compared here and a mismatch asks again.
            if (extension != baseExtension) {
                ShowTypeMismatch(baseExtension, extension);
                continue;
            }
            VdmTheSession().m_referenceName = name;
            VdmTheSession().m_referencePath = path;
            break;
        }
    }
    OpenComparison();
    VdmTheSession().m_busy = FALSE;
}

void VdmMainFrame::OpenComparison()
{
    if (!CheckFileTypes()) return;
    // The Reference window: File New makes the document and reads the reference side.
    VdmDocument* previous = VdmCurrentDocument();
    // OnFileNew reports no result here; success shows only in the current document being a
    // different one from before.
    AfxGetApp()->OnFileNew();
    VdmDocument* doc = VdmCurrentDocument();
    if (!doc || doc == previous) return;
    // The Base window on the same document reads the base side; the Difference window compares.
    if (Alive(doc)) OnWindowNew();
    if (Alive(doc)) OpenDifferenceWindow();
    if (!Alive(doc)) return;
    // The steps above return nothing, so the outcome is judged here: the Difference window must be
    // the active one and the document must hold a comparison.
    auto* active = dynamic_cast<VdmSplitterFrame*>(MDIGetActive());
    if (!active || active->m_windowKind != WindowDifference || !doc->HasComparison()) {
        // No half-open comparison: without its Difference window the comparison closes. Nothing
        // was merged, so nothing is asked.
        doc->OnCloseDocument();
        return;
    }
    // Reached only when the whole comparison stands; the earlier exits leave the flag as it was.
    doc->m_suspendContactCheck = FALSE;
}

BOOL VdmMainFrame::ChooseModelFile(UINT title, CString& fileName, CString& fullPath, VdmFileType fileType)
{
    CString caption = VdmLoadText(title);
    // The filter's bars become the zeros that separate its parts.
    std::string filterText = VdmLoadText(VdmFileFilterId(fileType)).str();
    // A std::string keeps zeros inside it, so the length is unchanged. The filter list must end in
    // two zeros: a closing bar gives one and c_str() adds the other.
    for (char& c : filterText)
        if (c == '|') c = '\0';
    for (;;) {
        // Emptied on each round, so a refused file is not offered again as the starting name.
        char path[4096] = "";
        char name[1024] = "";
        OPENFILENAME ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = GetSafeHwnd();
        ofn.lpstrFilter = filterText.c_str();
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = path;
        ofn.nMaxFile = sizeof path;
        ofn.lpstrFileTitle = name;
        ofn.nMaxFileTitle = sizeof name;
        ofn.lpstrTitle = caption;
        ofn.lpstrDefExt = VdmDefaultExtension(fileType);
        ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
        // On a cancel the caller's fileName and fullPath are left untouched.
        if (!GetOpenFileName(&ofn)) return FALSE;
        CString chosen(path);
        // For "/m/a.mdl" the last slash is at 2, so the name starts at 3. Without a slash the
        // search gives -1 and the whole text is kept.
        CString chosenName = chosen.Mid(chosen.ReverseFind('/') + 1);
        if (VdmFileTypeOfPath(chosenName) == VdmFileType::None) {
            AfxMessageBox(IDS_MSG_WRONG_FILE_TYPE, MB_OK);
            continue;
        }
        fileName = chosenName;
        fullPath = chosen;
        return TRUE;
    }
}

void VdmMainFrame::OpenDifferenceWindow()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* document = active ? active->GetActiveDocument() : nullptr;
    // A missing active window, document or template, and a failed creation, all end as a null
    // frame and share one message below.
    CFrameWnd* frame = document && m_differenceTemplate
                           ? m_differenceTemplate->CreateNewFrame(document, active)
                           : nullptr;
    if (!frame) {
        AfxMessageBox(IDS_MSG_COMMAND_FAILED, MB_OK);
        return;
    }
    // CreateNewFrame only builds the frame; this call gives its views their first update and shows
    // it.
    m_differenceTemplate->InitialUpdateFrame(frame, document);
}

BOOL VdmMainFrame::CloseAllChildren(CWnd*)
{
    if (m_closingAllWindows) return TRUE;
    CMDIChildWnd* first = MDIGetActive();
    if (!first) return FALSE;
    // The closing question comes before any window goes, so that a failed save keeps all three.
    if (CDocument* doc = first->GetActiveDocument(); doc && !doc->SaveModified()) return FALSE;
    // Set before any posted WM_CLOSE is handled, so each window's own close then finds the answer
    // TRUE.
    m_closingAllWindows = TRUE;
    int guard = 0;
    do {
        // Posted, not sent: the windows stay in place while MDINext walks over them, and they
        // close once messages are handled again.
        MDIGetActive()->PostMessage(WM_CLOSE);
        MDINext();
    } while (MDIGetActive() && MDIGetActive() != first && ++guard < 10000);
    return FALSE;
}

void VdmMainFrame::SetStatusItem(LPCTSTR text, int kind, int)
{
    CString line;
    // For kind 0 the line stays empty, which clears the pane.
    if (kind != 0)
        line.Format(VdmLoadText(IDS_FMT_STATUS_ITEM), static_cast<LPCTSTR>(VdmLoadText(GetElementKindCaptionId(kind))), text);
    m_wndStatusBar.SetPaneText(0, line);
}
