/*
 * Connects CWnd objects to native window handles and carries each window's messages into virtual
 * methods. CreateEx names the object under construction in a file-level variable, and a create
 * hook attaches it while the window is being made, so messages sent during creation already reach
 * it. From then on AfxWndProc looks the handle up in the permanent map and AfxCallWndProc runs
 * WindowProc, recording the current message so that Default can replay it. WM_NCDESTROY ends the
 * pairing: the object is detached first and PostNcDestroy runs last, since it may delete the
 * object. Handles without an object of their own get temporary ones, which last until
 * DeleteTempMap.
 */
#include "platform/afx/wnd.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/afx/frame.h"
#include "platform/afx/winapp.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// Holds plain pointers and owns nothing: Attach adds an entry and Detach removes it. As a
// function-local static the map is built on first use, so a CWnd constructed during static
// initialisation can use it too.
std::unordered_map<HWND, CWnd*>& PermanentMap()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}
// Owns its objects, unlike the permanent map. The unique_ptr keeps each CWnd at a fixed address
// when the table rehashes, so pointers returned by FromHandle hold until the entry is removed.
std::unordered_map<HWND, std::unique_ptr<CWnd>>& TemporaryMap()
{
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

// The object whose window is being created: the create hook attaches it to the new handle.
CWnd* g_pWndInit = nullptr;
// The hook that was installed before this one; AfxHookCreate passes each creation on to it.
CREATEWINDOWHOOK g_prevHook = nullptr;
// The message being handled, for Default().
MSG g_currentMsg{};

void EnsureHook();

}  // namespace

// Runs inside ::CreateWindowEx for every new window, including those not created through CWnd.
// Only a window that CreateEx has announced in g_pWndInit is attached; the others just go on to
// the previous hook.
void AfxHookCreate(HWND hwnd, CREATESTRUCT* cs)
{
    if (g_pWndInit && !g_pWndInit->m_hWnd) {
        CWnd* wnd = g_pWndInit;
        // Cleared before anything else can create a window, so that a child made while this window
        // is being created does not attach to the same object. CreateEx also reads the cleared
        // pointer as the sign that the hook ran.
        g_pWndInit = nullptr;
        wnd->Attach(hwnd);
        auto old = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hwnd, GWLP_WNDPROC));
        // The class's own procedure is kept as the default for unhandled messages. If the class
        // already uses AfxWndProc, m_pfnSuper stays null, because calling it as the default would
        // re-enter the framework without end.
        if (old != &AfxWndProc) {
            wnd->m_pfnSuper = old;
            ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
        }
    }
    if (g_prevHook) g_prevHook(hwnd, cs);
}

namespace {
void EnsureHook()
{
    // Installed again before each creation, in case the window layer was reset meanwhile.
    CREATEWINDOWHOOK previous = ::SetCreateWindowHook(&AfxHookCreate);
    // When our own hook comes back as the previous one it must not be stored, or AfxHookCreate
    // would call itself forever.
    if (previous != &AfxHookCreate) g_prevHook = previous;
}
}  // namespace

// Can be called repeatedly: an existing class of that name counts as success, and the given
// procedure and extra bytes are then ignored.
BOOL AfxEnsureWndClass(LPCTSTR lpszClassName, WNDPROC proc, int cbWndExtra)
{
    WNDCLASS existing{};
    if (::GetClassInfo(NULL, lpszClassName, &existing)) return TRUE;
    WNDCLASS wc{};
    wc.lpfnWndProc = proc ? proc : &::DefWindowProc;
    wc.cbWndExtra = cbWndExtra;
    wc.lpszClassName = lpszClassName;
    return ::RegisterClass(&wc) != 0;
}

// NULL before the application object exists, before it has set its main window, and again after
// that window was destroyed.
CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

// ---- Handle maps --------------------------------------------------------------------------------

CWnd::CWnd() = default;

// Deleting an object that still has a live window destroys the window too. Code that wants to keep
// the window must call Detach or UnsubclassWindow first.
CWnd::~CWnd()
{
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        // The object goes before its window: the window goes with it, as a plain window.
        HWND h = m_hWnd;
        // Detaching comes first so that the messages sent by ::DestroyWindow find no object.
        // Otherwise they would be dispatched to one whose derived part is already destroyed.
        Detach();
        ::DestroyWindow(h);
    } else if (m_hWnd) {
        // The window is already gone, but its map entry must go as well, or a later lookup would
        // return a dangling pointer.
        Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd) return nullptr;
    auto& map = PermanentMap();
    auto it = map.find(hWnd);
    return it == map.end() ? nullptr : it->second;
}

// Prefers the permanent object. Repeated calls for a foreign window return the same temporary
// until DeleteTempMap runs, so callers should keep the HWND rather than the pointer beyond the
// current message.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd) return nullptr;
    if (CWnd* wnd = FromHandlePermanent(hWnd)) return wnd;
    auto& slot = TemporaryMap()[hWnd];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        // Set directly instead of through Attach, which would register the temporary as the
        // window's permanent object.
        slot->m_hWnd = hWnd;
    }
    return slot.get();
}

// Empties the lookup tables only. CWnd objects still alive keep their m_hWnd, but messages for
// those handles no longer reach them.
void AfxResetWindowMapsForTests()
{
    CWnd::DeleteTempMap();
    PermanentMap().clear();
    g_pWndInit = nullptr;
}

// The handles are cleared before the map because ~CWnd destroys any live window it still refers
// to, and these windows belong to others.
void CWnd::DeleteTempMap()
{
    for (auto& entry : TemporaryMap()) entry.second->m_hWnd = NULL;  // temporaries own no window
    TemporaryMap().clear();
}

// Keeps the pairing one to one: it fails if this object already has a window, if the handle is
// NULL, or if another object is registered for the handle.
BOOL CWnd::Attach(HWND hWnd)
{
    if (m_hWnd || !hWnd) return FALSE;
    auto& map = PermanentMap();
    if (map.count(hWnd)) return FALSE;
    m_hWnd = hWnd;
    map[hWnd] = this;
    TemporaryMap().erase(hWnd);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h) {
        auto& map = PermanentMap();
        auto it = map.find(h);
        // The entry is removed only if it names this object. A temporary holds a handle it was
        // never registered for, and must not unregister the permanent owner.
        if (it != map.end() && it->second == this) map.erase(it);
    }
    m_hWnd = NULL;
    return h;
}

// Attach runs first, so a refused handle keeps its procedure. As in the create hook, the old
// procedure is remembered unless it is AfxWndProc itself.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd)) return FALSE;
    auto old = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
    if (old != &AfxWndProc) {
        m_pfnSuper = old;
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    }
    return TRUE;
}

// Returns FALSE when there is no parent or the parent has no child with that id.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND h = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : NULL;
    return h ? SubclassWindow(h) : FALSE;
}

// The procedure is put back while m_hWnd is still known, since Detach clears it. The window itself
// lives on and its handle is returned to the caller.
HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper && m_hWnd) ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// ---- Creation -------------------------------------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

// Does nothing here, so a CWnd that is a member or a local variable survives its window. Classes
// that live on the heap and delete themselves do so in an override.
void CWnd::PostNcDestroy() {}

// Always makes a child window, so nID becomes its control id and pContext reaches the window as
// the create parameter.
BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The native call uses one argument for both the menu handle and the child id. For a window
    // without WS_CHILD, nID is therefore ignored and no menu is passed. The rectangle turns into
    // position and size: {10, 20, 110, 70} gives 100 by 50 at (10, 20).
    HMENU idOrMenu = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : NULL;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : NULL, idOrMenu, lpParam);
}

// Both other creation methods end here. On FALSE, PostNcDestroy has normally run, so an object
// that deletes itself there must not be touched by the caller afterwards.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.lpCreateParams = lpParam;
    // An override may change any field of cs, and the call below uses the changed values. Refusing
    // still runs PostNcDestroy, so a self-deleting object is freed on this path as well.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // Checked after PreCreateWindow so that an override can supply the class. Only the default
    // class is registered here; any other must already exist.
    if (!cs.lpszClass) cs.lpszClass = AFX_WND_CLASS;
    if (std::string(cs.lpszClass) == AFX_WND_CLASS) AfxEnsureWndClass(AFX_WND_CLASS);
    EnsureHook();

    // Creations can nest, so the outer value is saved and put back after the call.
    CWnd* saved = g_pWndInit;
    g_pWndInit = this;
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, NULL, cs.lpCreateParams);
    // Compares addresses only and does not touch the object, which may have been deleted during a
    // failed creation. If the pointer still equals this, the hook never took it and no window was
    // attached.
    bool hooked = g_pWndInit != this;
    g_pWndInit = saved;
    if (!hooked) {
        // The window never came to exist: the object cleans up as after its last message.
        PostNcDestroy();
        return FALSE;
    }
    // On failure the window got its last message and the object may already be gone.
    return hWnd != NULL;
}

// Messages are sent before this returns, WM_NCDESTROY last, so a self-deleting object no longer
// exists when the call comes back.
BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// ---- Message handling -----------------------------------------------------------------------

LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    // No object is registered for the handle, for instance after Detach while the window is still
    // being destroyed, so the system default takes over.
    if (!wnd) return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(wnd, hWnd, nMsg, wParam, lParam);
}

// Calls can nest, because a handler may send further messages. Each level saves the outer message
// in a local object and restores it on leaving, so Default works on the right message after a
// nested send.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The message being handled, restored also when a handler throws.
    struct CurrentMessage {
        // Initialised when the local object is constructed, before the next statement overwrites
        // the global.
        MSG saved = g_currentMsg;
        ~CurrentMessage() { g_currentMsg = saved; }
    } current;
    g_currentMsg = MSG{hWnd, nMsg, wParam, lParam, 0, {0, 0}, 0};
    LRESULT result = pWnd->WindowProc(nMsg, wParam, lParam);
    // The lookup is repeated because the handler may have detached or deleted the object. Only the
    // pointer value is compared, so pWnd is not dereferenced unless it is still registered.
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd) {
        // The window is gone: the object lets go of it, and a frame or view deletes itself.
        CWinApp* app = AfxGetApp();
        // Destroying the main window ends the message loop with exit code 0. The pointer is
        // cleared so that later code does not reach a deleted object through it.
        if (app && app->m_pMainWnd == pWnd) {
            app->m_pMainWnd = nullptr;
            ::PostQuitMessage(0);
        }
        // Detaching must come before PostNcDestroy: if that deletes the object, the destructor
        // then finds no handle and does not destroy the window a second time. Nothing below uses
        // pWnd again.
        pWnd->Detach();
        pWnd->m_pfnSuper = nullptr;
        pWnd->PostNcDestroy();
    }
    return result;
}

// Points at the shared record, not at a copy. A nested message changes what it shows until that
// message returns, so copy the fields needed across a send.
const MSG* CWnd::GetCurrentMessage()
{
    return &g_currentMsg;
}

// Replays the raw message as it arrived, through the virtual DefWindowProc. It is meaningful only
// while this object is handling a message.
LRESULT CWnd::Default()
{
    return DefWindowProc(g_currentMsg.message, g_currentMsg.wParam, g_currentMsg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Unhandled messages go to the procedure the window had before subclassing, which keeps the
    // native behaviour of buttons, edits and the like. Excluding AfxWndProc prevents endless
    // recursion.
    if (m_pfnSuper && m_pfnSuper != &AfxWndProc) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // FALSE from OnWndMsg means not handled, and any result it left is replaced by that of the
    // default procedure.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Splits messages three ways. Commands and notifications take their own virtual routes and are not
// looked up as ordinary messages here; everything else goes to the message map.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (pResult) *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT r = 0;
        if (!OnNotify(wParam, lParam, &r)) return FALSE;
        if (pResult) *pResult = r;
        return TRUE;
    }
    return DispatchMapMessage(message, wParam, lParam, pResult);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// The low word of wParam is the id, the high word the notification code, and lParam the control.
// With a control, wParam 0x00010064 means id 100 with code 1.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hWndCtrl == NULL) {
        // A menu item or accelerator: a command that has become disabled is not run.
        CCmdUI state;
        state.m_nID = nID;
        // Asks the update handlers for the current state through the same routing as the command
        // itself. This catches a command that was disabled after its menu or toolbar was last
        // refreshed.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        // TRUE marks the command as dealt with, so the default procedure does not see it either.
        if (!state.m_bEnabled) return TRUE;
        // Replaces the high word, which only tells a menu from an accelerator, so both reach the
        // same handlers.
        nCode = CN_COMMAND;
    } else {
        // A control's notification: the control may handle it itself first.
        CWnd* ctrl = FromHandlePermanent(hWndCtrl);
        if (ctrl && ctrl->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
        // A control without an id cannot be matched to a command entry, so the message is left to
        // the default procedure.
        if (nID == 0) return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

// The control gets the first chance through its reflected entries; only if it declines is the
// notification routed by control id in the parent.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr) return FALSE;
    CWnd* ctrl = FromHandlePermanent(hdr->hwndFrom);
    if (ctrl && ctrl->OnChildNotify(WM_NOTIFY, 0, lParam, pResult)) return TRUE;
    AFX_NOTIFY notify{pResult, hdr};
    // Packs the low 16 bits of the code under WM_NOTIFY, which keeps notifications apart from
    // plain command codes: a code of -2 becomes 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(hdr->idFrom), static_cast<int>(MAKELONG(hdr->code, WM_NOTIFY)), &notify,
                    nullptr);
}

// Searches from the object's own class towards its bases. Adding WM_REFLECT_BASE keeps reflected
// entries distinct from those for the same message arriving from the window's own children.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Reflected entries: ON_NOTIFY_REFLECT(code) and ON_CONTROL_REFLECT(code).
    UINT code;
    void* extra = nullptr;
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        // Reduced to 16 bits for the lookup, so a negative code such as -2 is searched as 0xFFFE.
        code = LOWORD(hdr->code);
        extra = hdr;
    } else if (message == WM_COMMAND) {
        code = HIWORD(wParam);
    } else {
        return FALSE;
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(map->lpEntries, message + WM_REFLECT_BASE, code, 0);
        if (!entry) continue;
        AFX_CALL call;
        call.message = message + WM_REFLECT_BASE;
        call.wParam = wParam;
        call.lParam = lParam;
        call.pExtra = extra;
        BOOL handled = entry->pfn(this, call);
        if (pResult) *pResult = call.result;
        // The first matching entry decides. If its handler returns FALSE, base classes are not
        // tried and the parent gets the notification.
        return handled;
    }
    return FALSE;
}

// ---- Window services ------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

namespace {
void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    // Parents before their children, children in window order.
    std::vector<HWND> children;
    // The handles are collected before anything is sent, because a handler may destroy or reorder
    // siblings and break a walk along the live chain.
    for (HWND child = ::GetWindow(hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (HWND child : children) {
        if (!::IsWindow(child)) continue;
        ::SendMessage(child, message, wParam, lParam);
        // Checked again, since the child may have been destroyed by the message it just received.
        if (bDeep && ::IsWindow(child)) SendToDescendants(child, message, wParam, lParam, bDeep);
    }
}
}  // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep);
}

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPTSTR lpszString, int nMaxCount) const { return ::GetWindowText(m_hWnd, lpszString, nMaxCount); }
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

// The buffer has one extra character for the terminator, and is then cut to the count actually
// copied. For "abc" it holds 4 characters and shrinks to 3; with no text the result is empty.
void CWnd::GetWindowText(CString& rString) const
{
    int length = ::GetWindowTextLength(m_hWnd);
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    int n = ::GetWindowText(m_hWnd, buffer.data(), length + 1);
    buffer.resize(static_cast<size_t>(n > 0 ? n : 0));
    rString = CString(buffer);
}

// NULL without a parent. Like the other getters built on FromHandle, it may return a temporary
// object.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

// Returns the previous parent, not the new one.
CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, pWndNewParent ? pWndNewParent->m_hWnd : NULL));
}

// An owner given to SetOwner takes precedence over the window's parent. It is stored as a handle,
// so it does not depend on the owner's CWnd staying alive.
CWnd* CWnd::GetOwner() const
{
    return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent();
}

BOOL CWnd::IsFrameWnd() const
{
    return IsKindOf(RUNTIME_CLASS(CFrameWnd));
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
        // Only permanent objects count: a temporary is a plain CWnd, and the cast to CFrameWnd is
        // valid only for a real frame object.
        CWnd* wnd = FromHandlePermanent(h);
        if (wnd && wnd->IsFrameWnd()) return static_cast<CFrameWnd*>(wnd);
    }
    return nullptr;
}

// Climbs from frame to frame until none lies above, so a view in an MDI child ends at the main
// frame. NULL when the window neither is a frame nor has one above it.
CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* frame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while (frame) {
        CFrameWnd* up = frame->GetParentFrame();
        if (!up) break;
        frame = up;
    }
    return frame;
}

// Stops at the first window without WS_CHILD, which may be this window itself. Unlike
// GetTopLevelFrame, it does not require a frame.
CWnd* CWnd::GetTopLevelParent() const
{
    HWND h = m_hWnd;
    while (h && (::GetWindowLong(h, GWL_STYLE) & WS_CHILD)) h = ::GetParent(h);
    return FromHandle(h);
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// Returns the id the window had before.
int CWnd::SetDlgCtrlID(int nID)
{
    return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, nID));
}

namespace {
// Depth-first search by id. With bOnlyPerm, a match without a permanent object is passed over and
// the search goes on.
CWnd* FindDescendant(HWND hWnd, int nID, BOOL bOnlyPerm)
{
    // A direct child with the id first; among its own children one with the same id wins.
    if (HWND child = ::GetDlgItem(hWnd, nID)) {
        // Looks below the match first: if a container and a window inside it share the id, the
        // inner one is returned.
        if (::GetWindow(child, GW_CHILD))
            if (CWnd* deeper = FindDescendant(child, nID, bOnlyPerm)) return deeper;
        if (CWnd* wnd = bOnlyPerm ? CWnd::FromHandlePermanent(child) : CWnd::FromHandle(child)) return wnd;
    }
    for (HWND child = ::GetWindow(hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (CWnd* wnd = FindDescendant(child, nID, bOnlyPerm)) return wnd;
    return nullptr;
}
}  // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    return FindDescendant(m_hWnd, nID, bOnlyPerm);
}

CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetNextWindow(UINT nFlag) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
// Returns the window that had the focus before, or NULL. SetActiveWindow and SetCapture likewise
// report the previous holder.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT r, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, r->left, r->top, r->right - r->left, r->bottom - r->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // NULL means the top of the Z order, unless nFlags contains SWP_NOZORDER.
    HWND after = pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT p) const { ::ClientToScreen(m_hWnd, p); }
void CWnd::ScreenToClient(LPPOINT p) const { ::ScreenToClient(m_hWnd, p); }

// Converts the two corners separately. With the client origin at screen (100, 50), {0, 0, 20, 10}
// becomes {100, 50, 120, 60}.
void CWnd::ClientToScreen(LPRECT r) const
{
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ::ClientToScreen(m_hWnd, &a);
    ::ClientToScreen(m_hWnd, &b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ScreenToClient(LPRECT r) const
{
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ::ScreenToClient(m_hWnd, &a);
    ::ScreenToClient(m_hWnd, &b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, NULL, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow() { return ::RedrawWindow(m_hWnd); }
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessage(m_hWnd, WM_SETREDRAW, static_cast<WPARAM>(bRedraw), 0); }

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }

// Returns TRUE only if the style really changed.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetStyle();
    // Removal comes before addition, so a bit named in both ends up set: style 5, remove 1, add 2
    // gives 6.
    DWORD changed = (style & ~dwRemove) | dwAdd;
    if (changed == style) return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    // Size, position, Z order and activation stay as they are, so only the caller's flags take
    // effect, such as SWP_FRAMECHANGED to have the border recalculated.
    if (nFlags) ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

// The same rules as ModifyStyle, applied to the extended style bits.
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetExStyle();
    DWORD changed = (style & ~dwRemove) | dwAdd;
    if (changed == style) return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(changed));
    if (nFlags) ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
// A NULL pMenu removes the window's menu bar.
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : NULL); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

// Centres over the given window, else over the parent or owner, else on the screen.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    RECT self{}, area{};
    ::GetWindowRect(m_hWnd, &self);
    HWND around = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
    if (around) {
        ::GetWindowRect(around, &area);
    } else {
        area = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    }
    int w = self.right - self.left, h = self.bottom - self.top;
    // Worked out in screen coordinates. A window 400 wide over an area from 100 to 1100 gets x =
    // 100 + (1000 - 400) / 2 = 400; one wider than the area starts to the left of it.
    int x = area.left + ((area.right - area.left) - w) / 2;
    int y = area.top + ((area.bottom - area.top) - h) / 2;
    // A child is positioned relative to its parent's client area, so the screen position has to be
    // converted first.
    if (::GetWindowLong(m_hWnd, GWL_STYLE) & WS_CHILD) {
        POINT p{x, y};
        ::ScreenToClient(::GetParent(m_hWnd), &p);
        x = p.x;
        y = p.y;
    }
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : NULL), bRedraw);
}

HFONT CWnd::GetFont() const
{
    return reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // Without a caption the application's name is used, if there is an application object that has
    // one.
    if (!lpszCaption) {
        CWinApp* app = AfxGetApp();
        lpszCaption = app && app->m_pszAppName ? app->m_pszAppName : "";
    }
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// ---- Default handlers -----------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// This and the handlers below ignore their arguments, because Default works from the recorded raw
// message. An override that calls its base version with altered arguments therefore does not
// change what the default procedure receives.
void CWnd::OnDestroy() { Default(); }

void CWnd::OnNcDestroy()
{
    // Done by AfxCallWndProc after the message: release the handle, PostNcDestroy.
    Default();
}

void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
// The default procedure's answer is returned here and in OnEraseBkgnd, because the sender of these
// messages acts on the result.
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
BOOL CWnd::OnEraseBkgnd(void*) { return static_cast<BOOL>(Default()); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
