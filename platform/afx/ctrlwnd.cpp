// The window procedures of the control classes (see ctrls.h).
#include <string>
#include <typeinfo>

#include "platform/afx/ctrls.h"
#include "platform/win/screen.h"

namespace {

// What a control keeps beyond its text and style, behind GWLP_USERDATA.
struct ControlState {
    int check = 0;
    int lower = 0, upper = 100, pos = 0, step = 10;
};

ControlState* State(HWND hwnd) { return reinterpret_cast<ControlState*>(::GetWindowLongPtr(hwnd, GWLP_USERDATA)); }

DWORD Style(HWND hwnd) { return static_cast<DWORD>(::GetWindowLongPtr(hwnd, GWL_STYLE)); }

std::string Text(HWND hwnd)
{
    std::string text(static_cast<size_t>(::GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void NotifyParent(HWND hwnd, WORD code)
{
    ::SendMessage(::GetParent(hwnd), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
}

// Creation and end of the state every control class keeps; FALSE when the message was not one
// of them.
bool Lifetime(HWND hwnd, UINT message, LRESULT& result, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        ::SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new ControlState));
        result = ::DefWindowProc(hwnd, message, wParam, lParam);
        return true;
    }
    if (message == WM_NCDESTROY) {
        delete State(hwnd);
        ::SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
        result = ::DefWindowProc(hwnd, message, wParam, lParam);
        return true;
    }
    return false;
}

// ---- Button ----------------------------------------------------------------------------------

// The radio buttons of hwnd's group: back to the WS_GROUP window, forward to the next one.
void ClearOtherRadios(HWND hwnd)
{
    HWND first = hwnd;
    while (!(Style(first) & WS_GROUP)) {
        HWND prev = ::GetWindow(first, GW_HWNDPREV);
        if (!prev) break;
        first = prev;
    }
    for (HWND w = first; w; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (w != first && (Style(w) & WS_GROUP)) break;
        if (w != hwnd && (Style(w) & BS_TYPEMASK) == BS_AUTORADIOBUTTON && State(w)) ::SendMessage(w, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void Click(HWND hwnd)
{
    if (!::IsWindowEnabled(hwnd)) return;
    ControlState* s = State(hwnd);
    switch (Style(hwnd) & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX: s->check = s->check ? BST_UNCHECKED : BST_CHECKED; break;
    case BS_AUTORADIOBUTTON:
        s->check = BST_CHECKED;
        ClearOtherRadios(hwnd);
        break;
    case BS_GROUPBOX: return;
    default: break;
    }
    ::InvalidateRect(hwnd, nullptr, TRUE);
    NotifyParent(hwnd, BN_CLICKED);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (Lifetime(hwnd, message, result, wParam, lParam)) return result;
    ControlState* s = State(hwnd);
    DWORD type = Style(hwnd) & BS_TYPEMASK;
    switch (message) {
    case BM_GETCHECK: return s ? s->check : 0;
    case BM_SETCHECK:
        if (s && type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX) {
            s->check = static_cast<int>(wParam);
            ::InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case BM_CLICK: Click(hwnd); return 0;
    case WM_LBUTTONUP: Click(hwnd); return 0;
    case WM_CHAR:
        if (wParam == static_cast<WPARAM>(VK_SPACE)) Click(hwnd);
        return 0;
    case BM_SETSTYLE:
        ::SetWindowLongPtr(hwnd, GWL_STYLE, static_cast<LONG_PTR>((Style(hwnd) & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
        return 0;
    case WM_GETDLGCODE:
        switch (type) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_AUTORADIOBUTTON:
        case BS_RADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
        }
    case WM_DESK_DESCRIBE: {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        switch (type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX: pane->kind = DeskPaneKind::CheckBox; break;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: pane->kind = DeskPaneKind::Radio; break;
        case BS_GROUPBOX: pane->kind = DeskPaneKind::GroupBox; break;
        default: pane->kind = DeskPaneKind::Button; break;
        }
        pane->title = Text(hwnd);
        pane->check = s ? s->check : 0;
        return TRUE;
    }
    default: return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- Static ----------------------------------------------------------------------------------

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_DESK_DESCRIBE: {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        pane->kind = DeskPaneKind::Static;
        pane->title = (Style(hwnd) & 0x1F) == SS_ICON ? std::string() : Text(hwnd);
        return TRUE;
    }
    case WM_SETTEXT: {
        LRESULT r = ::DefWindowProc(hwnd, message, wParam, lParam);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    default: return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- Edit ------------------------------------------------------------------------------------

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD style = Style(hwnd);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | ((style & ES_MULTILINE) ? DLGC_WANTARROWS : 0);
    case EM_SETREADONLY:
        ::SetWindowLongPtr(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        return TRUE;
    case EM_GETLINECOUNT: {
        std::string t = Text(hwnd);
        LRESULT lines = 1;
        for (char c : t) lines += c == '\n';
        return lines;
    }
    case WM_CHAR: {
        if (style & ES_READONLY) return 0;
        std::string t = Text(hwnd);
        if (wParam == static_cast<WPARAM>(VK_BACK)) {
            if (t.empty()) return 0;
            t.pop_back();
        } else if (wParam == static_cast<WPARAM>(VK_RETURN) && (style & ES_MULTILINE)) {
            t += "\r\n";
        } else if (wParam >= 0x20 && wParam != 0x7F && wParam < 0x100) {
            t += static_cast<char>(wParam);
        } else {
            return 0;
        }
        ::DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
        ::InvalidateRect(hwnd, nullptr, TRUE);
        NotifyParent(hwnd, EN_CHANGE);
        return 0;
    }
    case WM_SETTEXT: {
        LRESULT r = ::DefWindowProc(hwnd, message, wParam, lParam);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        if (!(style & ES_MULTILINE)) NotifyParent(hwnd, EN_CHANGE);
        return r;
    }
    case WM_DESK_DESCRIBE: {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        pane->kind = (style & ES_MULTILINE) ? DeskPaneKind::Text : DeskPaneKind::Edit;
        pane->text = Text(hwnd);
        pane->readOnly = (style & ES_READONLY) != 0;
        return TRUE;
    }
    default: return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- Progress bar ----------------------------------------------------------------------------

void SetPos(ControlState* s, int pos)
{
    s->pos = pos < s->lower ? s->lower : pos > s->upper ? s->upper : pos;
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (Lifetime(hwnd, message, result, wParam, lParam)) return result;
    ControlState* s = State(hwnd);
    if (!s) return ::DefWindowProc(hwnd, message, wParam, lParam);
    int old = s->pos;
    switch (message) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        LRESULT previous = MAKELONG(s->lower, s->upper);
        if (message == PBM_SETRANGE) {
            s->lower = LOWORD(lParam);
            s->upper = HIWORD(lParam);
        } else {
            s->lower = static_cast<int>(wParam);
            s->upper = static_cast<int>(lParam);
        }
        SetPos(s, s->pos);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return previous;
    }
    case PBM_GETRANGE: {
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) *range = PBRANGE{s->lower, s->upper};
        return wParam ? s->lower : s->upper;
    }
    case PBM_SETPOS: SetPos(s, static_cast<int>(wParam)); break;
    case PBM_DELTAPOS: SetPos(s, s->pos + static_cast<int>(wParam)); break;
    case PBM_SETSTEP: {
        int previous = s->step;
        s->step = static_cast<int>(wParam);
        return previous;
    }
    case PBM_STEPIT: {
        int next = s->pos + s->step;
        SetPos(s, next > s->upper ? s->lower : next);  // past the end it starts over
        break;
    }
    case PBM_GETPOS: return s->pos;
    case WM_DESK_DESCRIBE: {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        pane->kind = DeskPaneKind::Progress;
        pane->value = s->pos;
        pane->lower = s->lower;
        pane->upper = s->upper;
        return TRUE;
    }
    default: return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
    ::InvalidateRect(hwnd, nullptr, TRUE);
    return old;
}

void Register(LPCTSTR name, WNDPROC proc)
{
    WNDCLASS existing{};
    if (::GetClassInfo(NULL, name, &existing)) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    ::RegisterClass(&wc);
}

}  // namespace

void AfxRegisterControlClasses()
{
    Register(WC_BUTTON, &ButtonProc);
    Register(WC_STATIC, &StaticProc);
    Register(WC_EDIT, &EditProc);
    Register(PROGRESS_CLASS, &ProgressProc);
}

// ---- Control objects -------------------------------------------------------------------------

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxRegisterControlClasses();
    return CWnd::Create(WC_BUTTON, lpszCaption, dwStyle, rect, pParentWnd, nID);
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxRegisterControlClasses();
    return CWnd::Create(WC_STATIC, lpszText, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxRegisterControlClasses();
    return CWnd::Create(WC_EDIT, "", dwStyle, rect, pParentWnd, nID);
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxRegisterControlClasses();
    return CWnd::Create(PROGRESS_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

int CProgressCtrl::StepIt()
{
    // Long work steps the bar once per item. A bar object of this class handles no message of
    // its own, so while the window is still subclassed only by it, the step goes straight to
    // the bar's procedure: the routing of a message would cost far more than the step itself.
    if (m_hWnd && m_pfnSuper == &ProgressProc && typeid(*this) == typeid(CProgressCtrl) &&
        ::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc))
        return static_cast<int>(ProgressProc(m_hWnd, PBM_STEPIT, 0, 0));
    return static_cast<int>(SendMessage(PBM_STEPIT));
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range{};
    SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}
