#include "platform/ole/olefactory.h"


namespace {
COleObjectFactory*& FirstFactory()
{
    static COleObjectFactory* first = nullptr;
    return first;
}

}

COleObjectFactory::COleObjectFactory(REFCLSID clsid, CreateFn create, BOOL multiInstance, LPCTSTR progID)
    : m_clsid(clsid), m_progID(progID), m_multiInstance(multiInstance), m_create(create)
{
    Link();
}

COleObjectFactory::COleObjectFactory(REFCLSID clsid, BOOL multiInstance, LPCTSTR progID)
    : m_clsid(clsid), m_progID(progID), m_multiInstance(multiInstance)
{
    Link();
}

void COleObjectFactory::Link()
{
    m_xClassFactory.m_outer = this;
    m_next = FirstFactory();
    FirstFactory() = this;
}

COleObjectFactory::~COleObjectFactory()
{
    Revoke();
    for (COleObjectFactory** p = &FirstFactory(); *p; p = &(*p)->m_next) {
        if (*p == this) {
            *p = m_next;
            break;
        }
    }
}

BOOL COleObjectFactory::IsRegistered() const
{
    // A single-use class leaves the table once it has served its object.
    return m_cookie != 0 && !(m_multiInstance && m_servedSinceRegister > 0);
}

BOOL COleObjectFactory::Register()
{
    if (IsRegistered()) return TRUE;
    // A single-use class that has served its object enters the table again.
    Revoke();
    DWORD cookie = 0;
    HRESULT hr = OleRegisterClass(m_progID, m_clsid, &m_xClassFactory,
                                  m_multiInstance ? REGCLS_SINGLEUSE : REGCLS_MULTIPLEUSE, &cookie);
    if (FAILED(hr)) return FALSE;
    m_cookie = cookie;
    m_servedSinceRegister = 0;
    return TRUE;
}

void COleObjectFactory::Revoke()
{
    if (m_cookie == 0) return;
    // A single-use class already left the table when it was served; revoking it then fails
    // harmlessly.
    OleRevokeClass(m_cookie);
    m_cookie = 0;
}

COleObjectFactory* COleObjectFactory::GetFirst()
{
    return FirstFactory();
}

BOOL COleObjectFactory::RegisterAll()
{
    BOOL ok = TRUE;
    for (COleObjectFactory* f = FirstFactory(); f; f = f->m_next)
        if (!f->Register()) ok = FALSE;
    return ok;
}

void COleObjectFactory::RevokeAll()
{
    for (COleObjectFactory* f = FirstFactory(); f; f = f->m_next) f->Revoke();
}

CCmdTarget* COleObjectFactory::OnCreateObject()
{
    return m_create ? m_create() : nullptr;
}

// ---- IClassFactory ---------------------------------------------------------------------------

HRESULT COleObjectFactory::XClassFactory::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// The factory is a static object of the program: references only keep count, they never free it.
ULONG COleObjectFactory::XClassFactory::AddRef()
{
    return ++m_refs;
}

ULONG COleObjectFactory::XClassFactory::Release()
{
    return m_refs > 0 ? --m_refs : 0;
}

HRESULT COleObjectFactory::XClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    CCmdTarget* target = m_outer->OnCreateObject();
    if (!target) return E_OUTOFMEMORY;
    ++m_outer->m_created;
    ++m_outer->m_servedSinceRegister;
    LPDISPATCH dispatch = target->GetIDispatch(FALSE);
    HRESULT hr = dispatch ? dispatch->QueryInterface(iid, object) : E_NOINTERFACE;
    // The creator's reference goes: the client's is now the only one (none on failure, which
    // ends the object).
    target->ExternalRelease();
    return hr;
}

HRESULT COleObjectFactory::XClassFactory::LockServer(BOOL lock)
{
    if (lock) AfxOleLockApp();
    else AfxOleUnlockApp();
    return S_OK;
}

