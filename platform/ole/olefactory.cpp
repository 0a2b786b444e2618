#include "platform/ole/olefactory.h"

#include <climits>
#include <unistd.h>
#include <vector>

namespace {
COleObjectFactory*& FirstFactory()
{
    static COleObjectFactory* first = nullptr;
    return first;
}

LONG SetStringValue(HKEY root, const CString& subKey, LPCTSTR name, const CString& value)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    LONG rc = RegCreateKeyEx(root, subKey, 0, const_cast<LPTSTR>(""), REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                             nullptr, &key, &disposition);
    if (rc != ERROR_SUCCESS) return rc;
    rc = RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(value)),
                       static_cast<DWORD>(value.GetLength() + 1));
    if (rc == ERROR_SUCCESS) rc = RegFlushKey(key);
    RegCloseKey(key);
    return rc;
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
    return m_cookie != 0 && !(m_multiInstance && m_created > 0);
}

BOOL COleObjectFactory::Register()
{
    if (m_cookie != 0) return TRUE;
    DWORD cookie = 0;
    HRESULT hr = OleRegisterClass(m_progID, m_clsid, &m_xClassFactory,
                                  m_multiInstance ? REGCLS_SINGLEUSE : REGCLS_MULTIPLEUSE, &cookie);
    if (FAILED(hr)) return FALSE;
    m_cookie = cookie;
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

BOOL COleObjectFactory::UpdateRegistry(BOOL registerIt)
{
    if (m_progID.IsEmpty()) return FALSE;
    if (registerIt) return AfxOleRegisterServerClass(m_clsid, m_progID, m_progID, OAT_DISPATCH_OBJECT);
    CString clsidKey = CString("CLSID\\") + StringFromGuid(m_clsid).text;
    BOOL ok = AfxRegDeleteTree(HKEY_CLASSES_ROOT, m_progID) == ERROR_SUCCESS;
    if (AfxRegDeleteTree(HKEY_CLASSES_ROOT, clsidKey) != ERROR_SUCCESS) ok = FALSE;
    return ok;
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL registerIt)
{
    BOOL ok = TRUE;
    for (COleObjectFactory* f = FirstFactory(); f; f = f->m_next)
        if (!f->UpdateRegistry(registerIt)) ok = FALSE;
    return ok;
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

// ---- Registry entries ------------------------------------------------------------------------

CString AfxOleServerPath()
{
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return CString("parvex");
    return CString(buffer.data(), static_cast<int>(n));
}

BOOL AfxOleRegisterServerClass(REFCLSID clsid, LPCTSTR progID, LPCTSTR description, OLE_APPTYPE type)
{
    if (!progID || !*progID) return FALSE;
    CString guid = StringFromGuid(clsid).text;
    CString clsidKey = CString("CLSID\\") + guid;
    CString server = AfxOleServerPath();
    if (type == OAT_DISPATCH_OBJECT) server += " -Automation";
    CString progKey(progID);
    const struct {
        CString key;
        CString value;
    } entries[] = {
        {progKey, CString(description)},
        {progKey + "\\CLSID", guid},
        {clsidKey, CString(description)},
        {clsidKey + "\\ProgID", CString(progID)},
        {clsidKey + "\\LocalServer32", server},
    };
    for (const auto& e : entries)
        if (SetStringValue(HKEY_CLASSES_ROOT, e.key, nullptr, e.value) != ERROR_SUCCESS) return FALSE;
    return TRUE;
}

LONG AfxRegDeleteTree(HKEY root, LPCTSTR subKey)
{
    HKEY key = nullptr;
    LONG rc = RegOpenKeyEx(root, subKey, 0, KEY_ALL_ACCESS, &key);
    if (rc == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (rc != ERROR_SUCCESS) return rc;
    // Collect the subkeys first: deleting while enumerating would shift the indexes.
    std::vector<CString> children;
    char name[256];
    for (DWORD i = 0; RegEnumKey(key, i, name, sizeof name) == ERROR_SUCCESS; ++i) children.emplace_back(name);
    RegCloseKey(key);
    CString prefix = CString(subKey) + "\\";
    for (const CString& child : children) {
        rc = AfxRegDeleteTree(root, prefix + child);
        if (rc != ERROR_SUCCESS) return rc;
    }
    rc = RegDeleteKey(root, subKey);
    if (rc == ERROR_FILE_NOT_FOUND) rc = ERROR_SUCCESS;
    if (rc == ERROR_SUCCESS) {
        // Make the removal reach the store file.
        if (RegOpenKeyEx(root, "", 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
            RegFlushKey(key);
            RegCloseKey(key);
        }
    }
    return rc;
}
