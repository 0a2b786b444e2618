// The automation server side: class factories of a program's own objects, their entries in the
// class table, and their registration under the registry's classes root.
//
// A factory is a static object of the program. Register() puts it into the in-process class
// table under its ProgID; a client's CreateDispatch(ProgID) then asks it for a new object.
// A single-use factory (multiInstance TRUE) serves one object and leaves the table, as a server
// that starts one process per object; a multiple-use one serves any number.
#pragma once

#include "platform/afx/cmdtarget.h"
#include "platform/afx/cstring.h"
#include "platform/ole/classtable.h"
#include "platform/win/winreg.h"

constexpr HRESULT CLASS_E_NOAGGREGATION = MAKE_HRESULT_VALUE(0x80040110u);

// Kinds of server registration.
enum OLE_APPTYPE {
    OAT_UNKNOWN = -1,
    OAT_DISPATCH_OBJECT = 4,  // an automation object that has no user interface of its own
};

class COleObjectFactory : public CCmdTarget {
public:
    // create: makes a new object with one reference, its creator's (the factory's).
    typedef CCmdTarget* (*CreateFn)();
    COleObjectFactory(REFCLSID clsid, CreateFn create, BOOL multiInstance, LPCTSTR progID);
    ~COleObjectFactory() override;

    REFCLSID GetClassID() const { return m_clsid; }
    LPCTSTR GetProgID() const { return m_progID; }
    BOOL IsRegistered() const;
    BOOL IsSingleUse() const { return m_multiInstance; }

    // Enters the factory into the class table (again, for a single-use class that has served its
    // object); FALSE when that fails.
    BOOL Register();
    // Takes it out again (nothing when it is not there, or a single use already took it out).
    void Revoke();
    // Every factory of the program.
    static BOOL RegisterAll();
    static void RevokeAll();

    // Writes (TRUE) or removes (FALSE) the factory's entries under HKEY_CLASSES_ROOT.
    BOOL UpdateRegistry(BOOL registerIt = TRUE);
    static BOOL UpdateRegistryAll(BOOL registerIt = TRUE);

    // The program's factories, one after the other.
    static COleObjectFactory* GetFirst();
    COleObjectFactory* GetNext() const { return m_next; }

    // How many objects the factory has handed out.
    long CreatedCount() const { return m_created; }

protected:
    COleObjectFactory(REFCLSID clsid, BOOL multiInstance, LPCTSTR progID);
    // Makes the object handed out; NULL when it cannot be made.
    virtual CCmdTarget* OnCreateObject();

    CLSID m_clsid;
    CString m_progID;
    BOOL m_multiInstance;

private:
    class XClassFactory : public IClassFactory {
    public:
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
        HRESULT LockServer(BOOL lock) override;
        COleObjectFactory* m_outer = nullptr;
        ULONG m_refs = 0;
    };
    void Link();

    XClassFactory m_xClassFactory;
    CreateFn m_create = nullptr;
    DWORD m_cookie = 0;
    long m_created = 0;
    long m_servedSinceRegister = 0;
    COleObjectFactory* m_next = nullptr;
};

class CDocTemplate;

// The factory of a program's document object: each object it serves is a new document of its
// template, opened hidden, whose dispatch interface the client gets.
class COleTemplateServer : public COleObjectFactory {
public:
    COleTemplateServer();

    // Serves documents of the template under the class id; the ProgID is the template's
    // registry file-type id. multiInstance TRUE: single use.
    void ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL multiInstance);
    // Writes the document object's entries: its ProgID and description from the template's
    // document string.
    BOOL UpdateRegistry(OLE_APPTYPE type = OAT_DISPATCH_OBJECT);

protected:
    CCmdTarget* OnCreateObject() override;

private:
    CDocTemplate* m_pDocTemplate = nullptr;
};

// The path of the running executable, for the server entries.
CString AfxOleServerPath();

// Writes the entries of a dispatch-only server: ProgID with its class id, the class id's key with
// its name, ProgID and local server (the executable started with -Automation).
BOOL AfxOleRegisterServerClass(REFCLSID clsid, LPCTSTR progID, LPCTSTR description, OLE_APPTYPE type);

// Deletes a key of the registry and everything below it. ERROR_SUCCESS also when it was not there.
LONG AfxRegDeleteTree(HKEY root, LPCTSTR subKey);
