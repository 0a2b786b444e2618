/*
 * Keeps a process-wide list of registered class factories and creates objects from it.
 * Registration appends an entry and holds a reference to its factory; lookups walk the list from
 * the back, so the newest entry for a ProgID or class id is found first. CoCreateInstance goes
 * through CoGetClassObject, so single-use entries leave the table there too.
 */
#include "platform/ole/classtable.h"

#include <string>
#include <vector>

const IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

namespace {
struct ClassEntry {
    DWORD cookie;
    std::string progID;
    CLSID clsid;
    IClassFactory* factory;
    DWORD flags;
};

std::vector<ClassEntry>& Table()
{
    // A function-local static exists by the first call, even one made during static initialization
    // elsewhere.
    static std::vector<ClassEntry> table;
    return table;
}

DWORD g_nextCookie = 1;
}

HRESULT OleRegisterClass(LPCTSTR progID, REFCLSID clsid, IClassFactory* factory, DWORD flags, DWORD* cookie)
{
    if (!factory || !progID) return E_INVALIDARG;
    factory->AddRef();
    ClassEntry entry{g_nextCookie++, progID, clsid, factory, flags};
    if (cookie) *cookie = entry.cookie;
    Table().push_back(entry);
    return S_OK;
}

HRESULT OleRevokeClass(DWORD cookie)
{
    auto& table = Table();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it->cookie == cookie) {
            IClassFactory* factory = it->factory;
            // Release comes last because it may destroy the factory, whose code could call back
            // into the table.
            table.erase(it);
            factory->Release();
            return S_OK;
        }
    }
    return E_INVALIDARG;
}

HRESULT CLSIDFromProgID(LPCTSTR progID, CLSID* clsid)
{
    if (!progID || !clsid) return E_INVALIDARG;
    // The latest registration of a ProgID wins.
    auto& table = Table();
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->progID == progID) {
            *clsid = it->clsid;
            return S_OK;
        }
    }
    return CO_E_CLASSSTRING;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID iid, void** object)
{
    (void)context;
    (void)reserved;
    if (!object) return E_POINTER;
    *object = nullptr;
    auto& table = Table();
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->clsid == clsid) {
            HRESULT hr = it->factory->QueryInterface(iid, object);
            // A failed QueryInterface leaves the entry registered.
            if (SUCCEEDED(hr) && it->flags == REGCLS_SINGLEUSE) {
                IClassFactory* factory = it->factory;
                // A reverse iterator's base is one past its element: at index 2 base() is 3, and
                // the next one's base is 2, the element to erase.
                table.erase(std::next(it).base());
                factory->Release();
            }
            return hr;
        }
    }
    return REGDB_E_CLASSNOTREG;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr)) return hr;
    hr = factory->CreateInstance(outer, iid, object);
    // This drops the reference from CoGetClassObject whether or not creation succeeded.
    factory->Release();
    return hr;
}
