#include "app/fatal.h"

#include <unordered_map>

#include "app/vdmapp.h"
#include "core/vdmunits.h"
#include "platform/ole/olefactory.h"
#include "platform/win/screen.h"
#include "platform/win/winuser.h"
#include "platform/afx/msgbox.h"
#include "res/resource.h"
#include "res/text.h"

namespace {
BOOL g_ending = FALSE;

// The procedures the program's windows had before the run began to end. While it ends, a window
// answers only what the desktop reads to show it (its description and its text), so that the
// screen still shows it behind the message box; every other message is dropped.
std::unordered_map<HWND, WNDPROC>& QuietProcs()
{
    static std::unordered_map<HWND, WNDPROC> procs;
    return procs;
}

LRESULT QuietWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESK_DESCRIBE || message == WM_GETTEXT || message == WM_GETTEXTLENGTH) {
        auto it = QuietProcs().find(hwnd);
        if (it != QuietProcs().end() && it->second) return CallWindowProc(it->second, hwnd, message, wParam, lParam);
    }
    return 0;
}

void QuietWindowTree(HWND hwnd)
{
    for (; hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        auto old = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC));
        if (old != &QuietWindowProc) {
            QuietProcs()[hwnd] = old;
            SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QuietWindowProc));
        }
        QuietWindowTree(GetWindow(hwnd, GW_CHILD));
    }
}

void QuietProgram()
{
    COleObjectFactory::RevokeAll();
    // Every top-level window of the program with all its descendants; the message box that the
    // reporter opens next is made afterwards and runs as usual.
    QuietWindowTree(GetWindow(GetDesktopWindow(), GW_CHILD));
    // What is already queued is dropped, not run.
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

[[noreturn]] void ShowAndEnd(const CString& text, BOOL disconnect)
{
    AfxMessageBox(text, MB_OK);
    if (disconnect) theApp.DisconnectToolWhileEnding();
    VdmEndProcess(1);
}
}

BOOL VdmRunIsEnding()
{
    return g_ending;
}

BOOL VdmBeginFatalEnd()
{
    // The user's unit file, if it is set aside, goes back first, whatever comes next.
    const CString failure = VdmRestorePendingUnit();
    if (g_ending) return FALSE;
    g_ending = TRUE;
    QuietProgram();
    if (!failure.IsEmpty()) AfxMessageBox(failure, MB_OK);
    return TRUE;
}

void VdmEndProcess(int code)
{
    WinExitProcess(code);
}

CString FormatDispatchFailure(const COleDispatchException& e)
{
    CString text;
    text.Format(VdmLoadText(IDS_MSG_FATAL_DISPATCH), static_cast<unsigned>(e.m_wCode),
                static_cast<LPCTSTR>(e.m_strDescription), static_cast<LPCTSTR>(e.m_strHelpFile),
                static_cast<LPCTSTR>(e.m_strSource));
    return text;
}

CString FormatOleFailure(SCODE status)
{
    if (status == RPC_E_SERVER_UNAVAILABLE) return VdmLoadText(IDS_MSG_FATAL_NOT_RESPONDING);
    CString text;
    text.Format(VdmLoadText(IDS_MSG_FATAL_OLE), static_cast<unsigned>(status));
    return text;
}

void ReportDispatchException(COleDispatchException* e)
{
    CString text = e ? FormatDispatchFailure(*e) : CString();
    if (e) e->Delete();
    if (!VdmBeginFatalEnd()) VdmEndProcess(1);
    ShowAndEnd(text, TRUE);
}

void ReportOleException(COleException* e)
{
    SCODE status = e ? e->m_sc : E_UNEXPECTED;
    if (e) e->Delete();
    if (!VdmBeginFatalEnd()) VdmEndProcess(1);
    ShowAndEnd(FormatOleFailure(status), TRUE);
}

void ReportOtherException(CException* e)
{
    if (e) e->Delete();
    if (!VdmBeginFatalEnd()) VdmEndProcess(1);
    ShowAndEnd(VdmLoadText(IDS_MSG_FATAL_OTHER), TRUE);
}

void ReportConnectFailure()
{
    if (!VdmBeginFatalEnd()) VdmEndProcess(1);
    ShowAndEnd(VdmLoadText(IDS_MSG_FATAL_CONNECT), FALSE);
}
