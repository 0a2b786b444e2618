#include "platform/afx/dialog.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/afx/ctrls.h"
#include "platform/afx/dlgtemplate.h"
#include "platform/afx/msgbox.h"

namespace {

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(::GetWindowLongPtr(hwnd, GWL_STYLE)); }

LRESULT DlgCode(HWND hwnd) { return ::SendMessage(hwnd, WM_GETDLGCODE, 0, 0); }

bool CanTakeFocus(HWND hwnd)
{
    return (StyleOf(hwnd) & WS_TABSTOP) && ::IsWindowEnabled(hwnd) && ::IsWindowVisible(hwnd);
}

struct KindClass {
    LPCTSTR className;
    DWORD style;
};

KindClass ClassOfKind(AfxControlKind kind)
{
    switch (kind) {
    case AfxControlKind::PushButton: return {WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP};
    case AfxControlKind::DefPushButton: return {WC_BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP};
    case AfxControlKind::CheckBox: return {WC_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP};
    case AfxControlKind::RadioButton: return {WC_BUTTON, BS_AUTORADIOBUTTON};
    case AfxControlKind::GroupBox: return {WC_BUTTON, BS_GROUPBOX};
    case AfxControlKind::Static: return {WC_STATIC, SS_LEFT};
    case AfxControlKind::Icon: return {WC_STATIC, SS_ICON};
    case AfxControlKind::Edit: return {WC_EDIT, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER};
    case AfxControlKind::Progress: return {PROGRESS_CLASS, 0};
    }
    return {WC_STATIC, 0};
}

// The radio buttons of the group that starts at first, in order.
template <class F>
void ForEachRadioInGroup(HWND first, F f)
{
    int index = 0;
    for (HWND w = first; w; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (w != first && (StyleOf(w) & WS_GROUP)) break;
        if (DlgCode(w) & DLGC_RADIOBUTTON) f(w, index++);
    }
}

}  // namespace

// ---- Data exchange -------------------------------------------------------------------------

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hwnd = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : NULL;
    if (!hwnd) Fail();
    m_hWndLastControl = hwnd;
    return hwnd;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl) ::SetFocus(m_hWndLastControl);
    throw new CUserException;
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = static_cast<int>(::SendMessage(hwnd, BM_GETCHECK, 0, 0));
    else ::SendMessage(hwnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND first = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    ForEachRadioInGroup(first, [&](HWND w, int index) {
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(w, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            ::SendMessage(w, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    });
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int length = ::GetWindowTextLength(hwnd);
        ::GetWindowText(hwnd, value.GetBuffer(length + 1), length + 1);
        value.ReleaseBuffer();
    } else {
        ::SetWindowText(hwnd, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        char buffer[64];
        ::GetWindowText(hwnd, buffer, sizeof buffer);
        CString text(buffer);
        text.Trim();
        char* end = nullptr;
        long number = std::strtol(text, &end, 10);
        if (text.IsEmpty() || *end != '\0' || number < INT32_MIN || number > INT32_MAX) {
            AfxMessageBox("Please enter an integer.", MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        value = static_cast<int>(number);
    } else {
        CString text;
        text.Format("%d", value);
        ::SetWindowText(hwnd, text);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd) return;
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hwnd)) pDX->Fail();
}

// ---- CDialog -------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_MESSAGE(WM_CLOSE, HandleClose)
    ON_MESSAGE(WM_ACTIVATE, HandleActivate)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

HWND CDialog::OwnerWindow() const
{
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!owner || !owner->m_hWnd) return NULL;
    HWND top = ::GetAncestor(owner->m_hWnd, GA_ROOT);
    return top ? top : owner->m_hWnd;
}

BOOL CDialog::CreateIndirect(HWND hWndOwner, bool modal)
{
    const AfxDialogDef* def = AfxFindDialog(m_nIDTemplate);
    if (!def) return FALSE;
    AfxRegisterControlClasses();
    AfxEnsureWndClass(DESK_DIALOG_CLASS, nullptr, DLGWINDOWEXTRA);

    // Centred over the owner, else on the screen.
    RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (hWndOwner) ::GetWindowRect(hWndOwner, &area);
    int width = def->cx + 2, height = def->cy + 2;  // the frame around the controls
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    if (x < 0) x = 0;
    if (y < 0) y = 0;

    m_modal = modal;
    m_ended = false;
    m_nModalResult = -1;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
    if (!CreateEx(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, DESK_DIALOG_CLASS, def->caption ? def->caption : "",
                  style, x, y, width, height, hWndOwner, NULL))
        return FALSE;

    HWND focus = NULL;
    for (size_t i = 0; i < def->count; ++i) {
        const AfxDialogControlDef& c = def->controls[i];
        KindClass kc = ClassOfKind(c.kind);
        DWORD cstyle = WS_CHILD | WS_VISIBLE | kc.style | c.style;
        // The first radio button of a group is where Tab stops.
        if (c.kind == AfxControlKind::RadioButton && (c.style & WS_GROUP)) cstyle |= WS_TABSTOP;
        HWND ctrl = ::CreateWindowEx(0, kc.className, c.text ? c.text : "", cstyle, c.x, c.y, c.cx, c.cy, m_hWnd,
                                     reinterpret_cast<HMENU>(static_cast<intptr_t>(c.id)), NULL, NULL);
        if (!ctrl) {
            DestroyWindow();
            return FALSE;
        }
        if (!focus && CanTakeFocus(ctrl)) focus = ctrl;
    }
    // TRUE from OnInitDialog: the first control takes the focus once the dialog shows.
    m_initialFocus = ::SendMessage(m_hWnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), 0) ? focus : NULL;
    return m_hWnd != NULL;
}

void CDialog::Show()
{
    ShowWindow(SW_SHOW);
    HWND focus = ::GetFocus();
    if (m_initialFocus && ::IsWindow(m_initialFocus) && !(focus && ::IsChild(m_hWnd, focus))) ::SetFocus(m_initialFocus);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

LRESULT CDialog::HandleActivate(WPARAM wParam, LPARAM)
{
    // The focus stays with the dialog's controls: it leaves with the dialog and comes back to
    // the same control.
    HWND focus = ::GetFocus();
    bool inside = focus && ::IsChild(m_hWnd, focus);
    if (LOWORD(wParam) == WA_INACTIVE) {
        if (inside) m_initialFocus = focus;
    } else if (!inside) {
        HWND to = m_initialFocus && ::IsWindow(m_initialFocus) ? m_initialFocus : NextTabStop(NULL, false);
        if (to) ::SetFocus(to);
    }
    return 0;
}

LRESULT CDialog::HandleClose(WPARAM, LPARAM)
{
    HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (cancel && !::IsWindowEnabled(cancel)) return 0;
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    return 0;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CDialog::DoModal()
{
    HWND owner = OwnerWindow();
    if (!CreateIndirect(owner, true)) return -1;
    if (!m_ended) {
        Show();
        ::RunModalLoop(m_hWnd, owner, &CDialog::ModalFilter);
    }
    if (m_hWnd) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    m_modal = false;
    return m_ended ? m_nModalResult : -1;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    if (!m_nIDHelp) m_nIDHelp = nIDTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    if (!CreateIndirect(OwnerWindow(), false)) return FALSE;
    Show();
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_ended = true;
    if (!m_hWnd) return;
    if (m_modal) ::EndModalLoop(m_hWnd, nResult);
    else ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (HWND w = ::GetDlgItem(m_hWnd, id)) ::SendMessage(w, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
}

int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
    return 0;
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }

UINT CDialog::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }

void CDialog::SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl && pWndCtrl->m_hWnd) ::SetFocus(pWndCtrl->m_hWnd);
}

HWND CDialog::NextTabStop(HWND from, bool backwards) const
{
    std::vector<HWND> ctrls;
    for (HWND w = ::GetWindow(m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT)) ctrls.push_back(w);
    size_t n = ctrls.size();
    auto it = std::find(ctrls.begin(), ctrls.end(), from);
    // Without a focused control the walk starts at the first (or, backwards, the last) one.
    size_t at = it != ctrls.end() ? static_cast<size_t>(it - ctrls.begin()) : (backwards ? 0 : n - 1);
    for (size_t k = 1; k <= n; ++k) {
        HWND w = ctrls[(backwards ? at + n - k : at + k) % n];
        if (CanTakeFocus(w)) return w;
    }
    return NULL;
}

void CDialog::NextDlgCtrl() const
{
    if (HWND w = NextTabStop(::GetFocus(), false)) ::SetFocus(w);
}

void CDialog::PrevDlgCtrl() const
{
    if (HWND w = NextTabStop(::GetFocus(), true)) ::SetFocus(w);
}

HWND CDialog::DefaultButton() const
{
    for (HWND w = ::GetWindow(m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (DlgCode(w) & DLGC_DEFPUSHBUTTON) return w;
    return ::GetDlgItem(m_hWnd, IDOK);
}

DWORD CDialog::GetDefID() const
{
    HWND w = DefaultButton();
    return w ? static_cast<DWORD>(::GetDlgCtrlID(w)) : 0;
}

void CDialog::SetDefID(UINT nID)
{
    for (HWND w = ::GetWindow(m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
        LRESULT code = DlgCode(w);
        if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) continue;
        bool isDefault = ::GetDlgCtrlID(w) == static_cast<int>(nID);
        ::SendMessage(w, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

BOOL CDialog::IsDialogMessage(MSG* pMsg)
{
    if (!m_hWnd || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))) return FALSE;
    if (pMsg->message != WM_KEYDOWN) return FALSE;
    HWND focus = ::GetFocus();
    LRESULT code = focus && ::IsChild(m_hWnd, focus) ? DlgCode(focus) : 0;
    if (code & DLGC_WANTALLKEYS) return FALSE;
    auto click = [this](HWND button, int id) {
        if (button && !::IsWindowEnabled(button)) return;
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    };
    switch (static_cast<int>(pMsg->wParam)) {
    case VK_RETURN:
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) click(focus, ::GetDlgCtrlID(focus));
        else if (HWND def = DefaultButton()) click(def, ::GetDlgCtrlID(def));
        else click(NULL, IDOK);
        return TRUE;
    case VK_ESCAPE: click(::GetDlgItem(m_hWnd, IDCANCEL), IDCANCEL); return TRUE;
    case VK_TAB:
        if (code & DLGC_WANTTAB) return FALSE;
        if (::GetKeyState(VK_SHIFT) < 0) PrevDlgCtrl();
        else NextDlgCtrl();
        return TRUE;
    case VK_UP:
    case VK_LEFT:
    case VK_DOWN:
    case VK_RIGHT: {
        if (!(code & DLGC_RADIOBUTTON) || (code & DLGC_WANTARROWS)) return FALSE;
        bool back = pMsg->wParam == static_cast<WPARAM>(VK_UP) || pMsg->wParam == static_cast<WPARAM>(VK_LEFT);
        // Within the group of the focused radio button, wrapping around.
        HWND first = focus;
        while (!(StyleOf(first) & WS_GROUP) && ::GetWindow(first, GW_HWNDPREV)) first = ::GetWindow(first, GW_HWNDPREV);
        std::vector<HWND> radios;
        ForEachRadioInGroup(first, [&](HWND w, int) {
            if (::IsWindowEnabled(w)) radios.push_back(w);
        });
        for (size_t i = 0; i < radios.size(); ++i) {
            if (radios[i] != focus) continue;
            HWND to = radios[(i + (back ? radios.size() - 1 : 1)) % radios.size()];
            ::SetFocus(to);
            ::SendMessage(to, BM_CLICK, 0, 0);
            break;
        }
        return TRUE;
    }
    default: return FALSE;
    }
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) { return IsDialogMessage(pMsg); }

BOOL CDialog::ModalFilter(HWND window, MSG* msg)
{
    CWnd* wnd = CWnd::FromHandlePermanent(window);
    auto* dialog = dynamic_cast<CDialog*>(wnd);
    return dialog ? dialog->PreTranslateMessage(msg) : FALSE;
}
