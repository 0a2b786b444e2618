// The in-process class table: ProgID to class id to class factory.
// Servers register their factories here; clients create objects by ProgID or class id.
#pragma once

#include "platform/ole/oleauto.h"

extern const IID IID_IClassFactory;

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;
};

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_ALL = 0x17;
constexpr DWORD REGCLS_SINGLEUSE = 0;
constexpr DWORD REGCLS_MULTIPLEUSE = 1;

// Adds (or replaces) a ProgID's entry. The factory is held with a reference until revoked.
// A single-use class is served once, then leaves the table, as a single-use server does.
HRESULT OleRegisterClass(LPCTSTR progID, REFCLSID clsid, IClassFactory* factory, DWORD flags, DWORD* cookie);
HRESULT OleRevokeClass(DWORD cookie);

HRESULT CLSIDFromProgID(LPCTSTR progID, CLSID* clsid);
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID iid, void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);
