// The modal progress dialogs inside which long work runs, and the opening-file notice.
//
// The dialog (resource 194) shows a caption, a line of text (1017) and a bar (1018) with Cancel.
// Its work starts once, from a 100 ms timer, inside the dialog's own modal loop, so the dialog is
// up and Cancel works while the work pumps messages. The work and cancel hooks end the dialog
// themselves (1 done, 2 cancelled).
#pragma once

#include <functional>

#include "platform/afx/ctrls.h"
#include "platform/afx/dialog.h"

class VdmTreeComparer;

class VdmProgressDialog : public CDialog {
public:
    // range: the bar's upper bound (only its low 16 bits count); titleId: the caption's string.
    VdmProgressDialog(CWnd* pParent, int range, UINT titleId);

    // Advances the bar by one step.
    void StepIt();
    // Sets the text line (1017): before the dialog is up, m_text, which it starts with.
    void SetText(LPCTSTR text);
    void SetPos(int pos);
    void OffsetPos(int delta);
    // Ends the dialog with the result (the work's and the cancel hook's way out). After a
    // Cancel the result stays 2, whatever the work reports when it stops.
    void End(int result);

    // A caption given as text, in place of the string m_titleId.
    void SetCaptionText(LPCTSTR caption) { m_caption = caption; }

    CProgressCtrl m_progressBar;
    CString m_text;  // the text line's text as exchanged with it (the dialog starts with it)
    UINT_PTR m_timerId = 0;
    int m_range;
    UINT m_titleId;

protected:
    virtual void DoWork() = 0;
    virtual void CancelWork() = 0;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    CString m_caption;
    HWND m_textWindow = NULL;  // the text line (1017), found once the dialog is up
    bool m_started = false;
    bool m_cancelled = false;
};

// A progress dialog whose work and cancel are given as hooks.
class VdmHookedProgress : public VdmProgressDialog {
public:
    VdmHookedProgress(CWnd* pParent, int range, UINT titleId, std::function<void()> work, std::function<void()> cancel);

protected:
    void DoWork() override;
    void CancelWork() override;

private:
    std::function<void()> m_work;
    std::function<void()> m_cancel;
};

// Document work (reading a side): the hooks run the document's operations.
class VdmDocProgress : public VdmHookedProgress {
public:
    using VdmHookedProgress::VdmHookedProgress;
};

// Tree-comparer work (comparing, merging, refreshing): the hooks run the comparer's operations.
class VdmDiffProgress : public VdmHookedProgress {
public:
    VdmDiffProgress(CWnd* pParent, int range, UINT titleId, VdmTreeComparer* comparer, std::function<void()> work,
                    std::function<void()> cancel)
        : VdmHookedProgress(pParent, range, titleId, std::move(work), std::move(cancel)), m_object(comparer)
    {
    }

    VdmTreeComparer* m_object;  // the comparer that runs
};

// The notice shown (modeless, dialog 197) while the tool opens a model file.
class VdmOpeningFileNotice : public CDialog {
public:
    // Shows the notice over the main window; it goes with the object.
    VdmOpeningFileNotice();
    ~VdmOpeningFileNotice() override;
    void Close();
};

// Runs work in a modal progress dialog over the main window: work gets the dialog (StepIt, SetText,
// End), cancel runs on Cancel. Returns the dialog's result (1 done, 2 cancelled, -1 no dialog).
// This is what the engine's progress runner calls.
int UiRunProgress(int range, LPCTSTR caption, const std::function<void(VdmProgressDialog&)>& work,
                  const std::function<void()>& cancel);
// Takes at most one waiting message and dispatches it, with the keys of the modal dialog that is
// up: the engine's message pump while it works.
void UiPumpMessage();
// Makes the engine's long work run in the progress dialog (UiRunProgress) and pump with
// UiPumpMessage. The application calls it once at start.
void UiInstallProgressDialogs();
