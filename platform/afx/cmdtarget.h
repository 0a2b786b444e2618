// CCmdTarget: the base of every framework object that takes commands and, with automation
// enabled, of every object a server hands out through IDispatch.
#pragma once

#include "platform/afx/coll.h"
#include "platform/ole/oleauto.h"

class CCmdTarget;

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

private:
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
