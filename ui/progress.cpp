/*
 * Runs long work inside a modal dialog's message loop and lets that work report steps, text and
 * its result. UiInstallProgressDialogs hands the engine two callbacks: RunTask, which wraps a
 * task's hooks for UiRunProgress, and UiPumpMessage, which keeps the window responsive while the
 * work holds the thread. Opening the dialog starts a timer, its first tick calls DoWork, and the
 * work closes the dialog through End. Cancel sets a flag that turns a later End into a no-op.
 */
#include "ui/progress.h"

#include "core/vdmprogress.h"
#include "res/ui_dialogs.h"

namespace {
constexpr UINT_PTR kStartTimer = 1;
constexpr UINT kStartDelay = 100;
}  // namespace

BEGIN_MESSAGE_MAP(VdmProgressDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

VdmProgressDialog::VdmProgressDialog(CWnd* pParent, int range, UINT titleId)
    : CDialog(IDD_PROGRESS, pParent), m_range(range), m_titleId(titleId)
{
}

void VdmProgressDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_progressBar);
    DDX_Text(pDX, IDC_PROGRESS_TEXT, m_text);
}

BOOL VdmProgressDialog::OnInitDialog()
{
    // The text line keeps the template's text until the work sets one.
    CString initial;
    // Read before the base call, whose data exchange writes m_text into the control: an empty
    // m_text would wipe the template's text.
    if (CWnd* text = GetDlgItem(IDC_PROGRESS_TEXT)) {
        m_textWindow = text->m_hWnd;
        text->GetWindowText(initial);
    }
    if (m_text.IsEmpty()) m_text = initial;
    CDialog::OnInitDialog();
    CString caption = m_caption;
    if (caption.IsEmpty()) caption.LoadString(m_titleId);
    SetWindowText(caption);
    // The bound goes to the bar as a 16-bit value: a range above 65535 wraps.
    m_progressBar.SetRange(0, static_cast<short>(m_range));
    m_progressBar.SetPos(0);
    m_progressBar.SetStep(1);
    m_timerId = SetTimer(kStartTimer, kStartDelay);
    return TRUE;
}

void VdmProgressDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kStartTimer) return;
    // A window timer repeats until it is killed, and the work may pump messages, so it stops
    // before DoWork. m_started turns away a tick that was already waiting.
    KillTimer(kStartTimer);
    if (m_started) return;
    m_started = true;
    DoWork();
}

void VdmProgressDialog::OnCancel()
{
    // Set before CancelWork, so an End called by the hook or by the stopping work can't replace
    // the IDCANCEL that CDialog::OnCancel gives.
    m_cancelled = true;
    CancelWork();
    CDialog::OnCancel();
}

void VdmProgressDialog::End(int result)
{
    if (!m_cancelled) EndDialog(result);
}

void VdmProgressDialog::StepIt()
{
    if (m_progressBar.m_hWnd) m_progressBar.StepIt();
}

void VdmProgressDialog::SetText(LPCTSTR text)
{
    // Before the dialog is up the text is the one it starts with; once it is up the line's
    // window holds the text (the work sets one per item: one copy, and the window is not
    // looked up each time).
    if (!m_hWnd)
        m_text = text;
    else if (m_textWindow)
        ::SetWindowText(m_textWindow, text);
    else
        SetDlgItemText(IDC_PROGRESS_TEXT, text);
}

void VdmProgressDialog::SetPos(int pos)
{
    if (m_progressBar.m_hWnd) m_progressBar.SetPos(pos);
}

void VdmProgressDialog::OffsetPos(int delta)
{
    if (m_progressBar.m_hWnd) m_progressBar.OffsetPos(delta);
}

VdmHookedProgress::VdmHookedProgress(CWnd* pParent, int range, UINT titleId, std::function<void()> work,
                                     std::function<void()> cancel)
    : VdmProgressDialog(pParent, range, titleId), m_work(std::move(work)), m_cancel(std::move(cancel))
{
}

void VdmHookedProgress::DoWork()
{
    if (m_work) m_work();
}

void VdmHookedProgress::CancelWork()
{
    if (m_cancel) m_cancel();
}

VdmOpeningFileNotice::VdmOpeningFileNotice() { Create(IDD_OPENING_FILE, AfxGetMainWnd()); }

VdmOpeningFileNotice::~VdmOpeningFileNotice() { Close(); }

void VdmOpeningFileNotice::Close()
{
    if (m_hWnd) DestroyWindow();
}

int UiRunProgress(int range, LPCTSTR caption, const std::function<void(VdmProgressDialog&)>& work,
                  const std::function<void()>& cancel)
{
    // The dialog's constructor takes the lambda that must refer to the dialog, so the lambda
    // captures this pointer by reference. It is filled before DoModal, and the work runs only from
    // inside that call.
    VdmProgressDialog* dialog = nullptr;
    VdmDocProgress progress(
        AfxGetMainWnd(), range, 0,
        [&] {
            if (work) work(*dialog);
        },
        [&] {
            if (cancel) cancel();
        });
    dialog = &progress;
    progress.SetCaptionText(caption);
    return static_cast<int>(progress.DoModal());
}

void UiPumpMessage()
{
    MSG msg;
    if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) return;
    // PM_REMOVE has taken the quit message off the queue, so it is posted again with its exit code
    // for the outer message loops.
    if (msg.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return;
    }
    // The dialog's own loop is blocked while the work runs, so its keyboard handling is done here;
    // a message it consumes must not be dispatched a second time.
    if (HWND modal = ::GetModalWindow()) {
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(modal));
        if (dialog && dialog->PreTranslateMessage(&msg)) return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
}

namespace {

// What the engine's work sees of the dialog.
class DialogProgress : public VdmProgress {
public:
    explicit DialogProgress(VdmProgressDialog& dialog) : m_dialog(dialog) {}
    void StepIt() override { m_dialog.StepIt(); }
    void SetText(LPCTSTR text) override { m_dialog.SetText(text); }
    void End(int result) override { m_dialog.End(result); }

private:
    VdmProgressDialog& m_dialog;
};

int RunTask(VdmProgressTask& task)
{
    return UiRunProgress(
        static_cast<int>(task.range), task.caption,
        [&](VdmProgressDialog& dialog) {
            // This adapter lives on the stack, so the task's work must not keep the reference
            // after it returns.
            DialogProgress progress(dialog);
            if (task.work) task.work(progress);
        },
        task.cancel);
}

}  // namespace

void UiInstallProgressDialogs()
{
    VdmSetProgressRunner(&RunTask);
    VdmSetMessagePump(&UiPumpMessage);
}
