// CCmdTarget: the base of every framework object that takes commands and, with automation
// enabled, of every object a server hands out through IDispatch.
#pragma once

#include "platform/afx/coll.h"
#include "platform/afx/commctrl.h"
#include "platform/afx/msgmap.h"
#include "platform/ole/oleauto.h"

class CCmdTarget;
class CWnd;

// One member of a dispatch map: its DISPID and the thunk that unpacks the arguments and
// calls the member function (see platform/ole/dispmap.h).
struct AFX_DISPMAP_ENTRY {
    LPCTSTR name;
    DISPID dispid;
    HRESULT (*invoke)(CCmdTarget* target, WORD flags, DISPPARAMS* params, VARIANT* result, UINT* argErr);
};

struct AFX_DISPMAP {
    const AFX_DISPMAP_ENTRY* entries;
    size_t count;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Makes GetIDispatch hand out the object's dispatch interface.
    void EnableAutomation() { m_automationEnabled = TRUE; }
    BOOL IsAutomationEnabled() const { return m_automationEnabled; }
    // The object's IDispatch, with a reference when addRef is set; NULL without automation.
    LPDISPATCH GetIDispatch(BOOL addRef);
    // Counted references held by clients; the object starts with one, its creator's.
    ULONG ExternalAddRef();
    ULONG ExternalRelease();
    // The last release ends the object; the default deletes it.
    virtual void OnFinalRelease();
    // The object's members for automation; none by default.
    virtual const AFX_DISPMAP* GetDispatchMap() const;

    // The object behind one of its dispatch interfaces, or NULL when the interface is not one.
    static CCmdTarget* FromIDispatch(LPDISPATCH dispatch);

    // Command routing. Looks the command (CN_COMMAND, a control notification code, or
    // CN_UPDATE_COMMAND_UI with the CCmdUI in pExtra; for WM_NOTIFY the code is
    // MAKELONG(code, WM_NOTIFY) and pExtra an AFX_NOTIFY) up in this object's message map and
    // calls the handler. With pHandlerInfo only tells whether a handler exists. Windows,
    // views and documents override it to pass the command on to the next target.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Shows the wait cursor; the desktops have none, so this only keeps the count.
    void BeginWaitCursor() { ++m_waitCursor; }
    void EndWaitCursor() { if (m_waitCursor > 0) --m_waitCursor; }
    void RestoreWaitCursor() {}

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // Runs the first handler of the map chain for a window message; FALSE when none.
    BOOL DispatchMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

private:
    int m_waitCursor = 0;

    class XDispatch : public IDispatch {
    public:
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                       EXCEPINFO* excepInfo, UINT* argErr) override;
        CCmdTarget* Outer() const { return m_outer; }
        CCmdTarget* m_outer = nullptr;
    };
    XDispatch m_xDispatch;
    ULONG m_dwRef = 1;
    BOOL m_automationEnabled = FALSE;
};

// What WM_NOTIFY hands to OnCmdMsg.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// The state of one user-interface item (menu item, toolbar button, pane) that an update
// handler sets: ON_UPDATE_COMMAND_UI(id, OnUpdateX) is called with it. The base records the
// state; CMenuCmdUI (platform/afx/menu.h) also changes the menu item.
class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    // Lets the command go on to the next target after this handler.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's routing for the item's state. Without an update handler the item is
    // disabled when bDisableIfNoHndler is set and no command handler exists.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    HMENU m_pMenu = NULL;     // the menu of the item, when it is a menu item
    HMENU m_pSubMenu = NULL;  // the popup the item opens, when it is one
    CWnd* m_pOther = nullptr;  // the bar or window of the item, when it is not a menu item
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    // The last state set, whatever the item is.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bTextSet = FALSE;
    CString m_strText;
};

// Answer bits of the desktop's command-state query.
constexpr LRESULT AFX_COMMAND_ENABLED = 1;
constexpr LRESULT AFX_COMMAND_CHECKED = 2;

// Routes an update for command nID through pTarget (usually the main frame) and returns
// AFX_COMMAND_ENABLED / AFX_COMMAND_CHECKED bits; a command without any handler is disabled.
LRESULT AfxQueryCommandState(CCmdTarget* pTarget, UINT nID);
