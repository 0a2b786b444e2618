/*
 * Lets an object be called in two ways: by automation clients, through an embedded XDispatch that
 * finds members by DISPID, and by commands and window messages, through message maps searched from
 * the object's own class towards its bases. XDispatch has no count of its own; it forwards
 * references to the outer object, which ends itself through OnFinalRelease when the last one goes.
 * A CCmdUI travels the command route as pExtra, records what the update handler sets, and
 * AfxQueryCommandState turns that record into bits.
 */
#include "platform/afx/cmdtarget.h"

#include <cstring>

#include "platform/ole/dispdriver.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget()
{
    m_xDispatch.m_outer = this;
}
CCmdTarget::~CCmdTarget() = default;

// Without addRef the pointer is borrowed: it lasts only while some other reference keeps the
// object alive.
LPDISPATCH CCmdTarget::GetIDispatch(BOOL addRef)
{
    if (!m_automationEnabled) return NULL;
    if (addRef) ExternalAddRef();
    return &m_xDispatch;
}

ULONG CCmdTarget::ExternalAddRef()
{
    return ++m_dwRef;
}

ULONG CCmdTarget::ExternalRelease()
{
    // A release at zero changes nothing, so the unsigned count cannot wrap round and start a
    // second final release.
    if (m_dwRef == 0) return 0;
    // The count is copied first because OnFinalRelease may delete the object, and m_dwRef with it.
    ULONG left = --m_dwRef;
    if (left == 0) OnFinalRelease();
    return left;
}

void CCmdTarget::OnFinalRelease()
{
    delete this;
}

const AFX_DISPMAP* CCmdTarget::GetDispatchMap() const
{
    return nullptr;
}

CCmdTarget* CCmdTarget::FromIDispatch(LPDISPATCH dispatch)
{
    // Only our own implementation is recognised: its vtable is that of XDispatch.
    auto* x = dynamic_cast<XDispatch*>(static_cast<IDispatch*>(dispatch));
    // A null dispatch also ends as nullptr, since dynamic_cast passes null through.
    return x ? x->Outer() : nullptr;
}

HRESULT CCmdTarget::XDispatch::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CCmdTarget::XDispatch::AddRef()
{
    return Outer()->ExternalAddRef();
}

ULONG CCmdTarget::XDispatch::Release()
{
    return Outer()->ExternalRelease();
}

namespace {
void FillException(EXCEPINFO* info, WORD code, LPCTSTR description, LPCTSTR source, LPCTSTR helpFile, SCODE sc)
{
    if (!info) return;
    std::memset(info, 0, sizeof *info);
    info->wCode = code;
    info->bstrDescription = SysAllocStringA(description);
    info->bstrSource = SysAllocStringA(source);
    info->bstrHelpFile = SysAllocStringA(helpFile);
    // Only one of the two codes is filled in: with wCode 1001 the scode is 0, with wCode 0 it is
    // sc.
    info->scode = code ? 0 : sc;
}
}

HRESULT CCmdTarget::XDispatch::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                      EXCEPINFO* excepInfo, UINT* argErr)
{
    CCmdTarget* target = Outer();
    const AFX_DISPMAP* map = target->GetDispatchMap();
    if (!map) return DISP_E_MEMBERNOTFOUND;
    for (size_t i = 0; i < map->count; ++i) {
        const AFX_DISPMAP_ENTRY& entry = map->entries[i];
        if (entry.dispid != member) continue;
        // A property put carries its new value as a named argument, so named arguments are
        // accepted for puts and refused for other calls.
        if (params && params->cNamedArgs > 0 && !(flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)))
            return DISP_E_NONAMEDARGS;
        // Stands in for null params, so that the thunk can read the argument counts without a
        // check.
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        // The object stays alive for the whole call, whatever the member does with its references.
        target->ExternalAddRef();
        HRESULT hr;
        try {
            hr = entry.invoke(target, flags, params ? params : &none, result, argErr);
        } catch (COleDispatchException* e) {
            // The texts are copied into the caller's structure before Delete ends the exception
            // that owns them.
            FillException(excepInfo, e->m_wCode, e->m_strDescription, e->m_strSource, e->m_strHelpFile,
                          e->m_scError);
            e->Delete();
            hr = DISP_E_EXCEPTION;
        } catch (COleException* e) {
            // The exception's own code becomes the result, and excepInfo is left untouched.
            hr = e->m_sc;
            e->Delete();
        } catch (CException* e) {
            CString text = e->Describe();
            FillException(excepInfo, 0, text, "", "", E_FAIL);
            e->Delete();
            hr = DISP_E_EXCEPTION;
        }
        // This may be the last reference, so target must not be used afterwards; hr is a local for
        // that reason.
        target->ExternalRelease();
        return hr;
    }
    return DISP_E_MEMBERNOTFOUND;
}

// ---- Message maps and command routing --------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The entry with a null pfn is the end mark AfxFindMessageEntry stops at; the null base getter
    // ends the chain of maps.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// The ID range includes both ends: an entry for 100 to 109 matches 105 and 109. The caller can
// resume a search by passing the entry after the one returned.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* entry, UINT nMsg, UINT nCode, UINT nID)
{
    for (; entry->pfn; ++entry) {
        if (entry->nMessage == nMsg && entry->nCode == nCode && nID >= entry->nID && nID <= entry->nLastID)
            return entry;
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT nMsg = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    // The update code is compared whole and stays whole; other codes are split. MAKELONG(5,
    // WM_NOTIFY) becomes message WM_NOTIFY with code 5.
    if (nCode != CN_UPDATE_COMMAND_UI && HIWORD(nCode) == WM_NOTIFY) {
        nMsg = WM_NOTIFY;
        code = LOWORD(nCode);
    } else if (nCode != CN_UPDATE_COMMAND_UI) {
        code = LOWORD(nCode);
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries;
             (entry = AfxFindMessageEntry(entry, nMsg, code, nID)) != nullptr; ++entry) {
            // A query returns before pExtra is touched or the handler runs, which lets DoUpdate
            // pass its CCmdUI along with CN_COMMAND.
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                return TRUE;
            }
            AFX_CALL call;
            call.message = nMsg;
            call.nID = nID;
            call.nCode = nCode;
            if (nMsg == WM_NOTIFY) {
                auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
                call.pExtra = notify->pNMHDR;
                BOOL handled = entry->pfn(this, call);
                if (notify->pResult) *notify->pResult = call.result;
                if (handled) return TRUE;
                continue;  // an _EX handler that declined: look further
            }
            call.pExtra = pExtra;
            if (nCode == CN_UPDATE_COMMAND_UI) {
                auto* ui = static_cast<CCmdUI*>(pExtra);
                // Cleared before the call so that only this handler's ContinueRouting counts. If
                // it asks for that, FALSE is returned at once and the caller can try the next
                // target; base maps are not searched.
                ui->m_bContinueRouting = FALSE;
                entry->pfn(this, call);
                return !ui->m_bContinueRouting;
            }
            // A handler that returns FALSE has declined, and the search goes on in this map, then
            // in the base maps.
            if (entry->pfn(this, call)) return TRUE;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::DispatchMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // Window messages are looked up with code 0 and ID 0. Only the first match in a map is
        // tried; if it declines, the base map is next.
        const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(map->lpEntries, message, 0, 0);
        if (!entry) continue;
        AFX_CALL call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        if (entry->pfn(this, call)) {
            if (pResult) *pResult = call.result;
            return TRUE;
        }
    }
    return FALSE;
}

// ---- CCmdUI ----------------------------------------------------------------------------------

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn ? TRUE : FALSE;
    // Set for either value of bOn: it tells DoUpdate that a handler has decided, not what it
    // decided.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    m_bTextSet = TRUE;
    m_strText = lpszText;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || !pTarget) return TRUE;
    // Reset so that a CCmdUI reused for several items does not carry over the previous item's
    // decision.
    m_bEnableChanged = FALSE;
    BOOL result = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // An update handler that only calls SetCheck or SetText also gets here, and the item is then
    // enabled only if a command handler exists.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(hasHandler);
    }
    return result;
}

LRESULT AfxQueryCommandState(CCmdTarget* pTarget, UINT nID)
{
    CCmdUI ui;
    ui.m_nID = nID;
    ui.DoUpdate(pTarget, TRUE);
    LRESULT state = 0;
    if (ui.m_bEnabled) state |= AFX_COMMAND_ENABLED;
    // Any nonzero check counts, so an indeterminate item (2) also reports as checked; enabled and
    // checked together give 3.
    if (ui.m_nCheck) state |= AFX_COMMAND_CHECKED;
    return state;
}
