// A small stand-in for the tool's automation server, for the application object's connection
// rules: instances with an active model, quits counted, a dead instance that no longer answers,
// and a class factory under "Vemo.Application" that can hand back a given instance.
#pragma once

#include <deque>
#include <string>

#include "platform/ole/classtable.h"
#include "platform/ole/dispdriver.h"
#include "tests/common/query_dispatch.h"

namespace fake {

class Object : public IDispatch {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override { return QueryStandInDispatch(this, iid, object); }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }  // owned by the test, never freed here
    ULONG refs = 1;
};

inline void ReturnString(VARIANT* result, const std::string& text)
{
    if (!result) return;
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocStringA(text.c_str());
}

class Model : public Object {
public:
    explicit Model(std::string n = "", std::string file = "") : name(std::move(n)), fileName(std::move(file)) {}
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        if (member == 100) ReturnString(result, name);
        else if (member == 423) ReturnString(result, fileName);
        else return DISP_E_MEMBERNOTFOUND;
        return S_OK;
    }
    std::string name;
    std::string fileName;
};

class Application : public Object {
public:
    explicit Application(Model* m) : model(m) {}
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        ++calls;
        if (dead) return RPC_E_SERVER_UNAVAILABLE;
        if (member == 209) {
            if (result) {
                result->vt = VT_DISPATCH;
                result->pdispVal = model;
                model->AddRef();
            }
            return S_OK;
        }
        if (member == 212) {
            ++quits;
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    Model* model;
    int quits = 0;
    int calls = 0;
    bool dead = false;
};

// Serves the queued instances in order, then fails; each creation counted.
class Factory : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT CreateInstance(IUnknown*, REFIID iid, void** object) override
    {
        ++creations;
        if (queue.empty() || !queue.front()) {
            if (!queue.empty()) queue.pop_front();
            *object = nullptr;
            return CO_E_SERVER_EXEC_FAILURE;
        }
        Application* next = queue.front();
        queue.pop_front();
        return next->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

    // nullptr in the queue: that creation fails.
    std::deque<Application*> queue;
    int creations = 0;
    ULONG refs = 0;
};

const CLSID kToolClsid = {0x5e0c1a77, 0x3c3c, 0x4d4d, {0x8e, 0x8e, 1, 2, 3, 4, 5, 6}};

// Registers the factory as "Vemo.Application" for the life of the object.
class Registration {
public:
    explicit Registration(Factory& factory)
    {
        OleRegisterClass("Vemo.Application", kToolClsid, &factory, REGCLS_MULTIPLEUSE, &m_cookie);
    }
    ~Registration() { OleRevokeClass(m_cookie); }

private:
    DWORD m_cookie = 0;
};

}  // namespace fake
