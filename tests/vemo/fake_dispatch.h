// A recording IDispatch standing in for a tool object: it records every call as the tool
// would receive it (id, flags, arguments in the caller's order with their types and values,
// named arguments, whether a result was asked for), answers with a scripted result or a
// scripted failure, and counts its references and the fakes alive.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/afx/cstring.h"
#include "platform/ole/oleauto.h"
#include "tests/common/query_dispatch.h"

namespace vemotest {

struct RecordedArg {
    VARTYPE vt = VT_EMPTY;
    bool nullString = false;    // a BSTR argument that was a null pointer
    std::u16string text;        // BSTR: every 16-bit unit, by its length prefix
    long number = 0;            // VT_I2, VT_I4, VT_BOOL
    IDispatch* object = nullptr;
};

struct RecordedCall {
    DISPID id = 0;
    WORD flags = 0;
    std::vector<RecordedArg> args; // in the caller's order (IDispatch receives them last first)
    std::vector<DISPID> named;
    bool wantsResult = false;
    bool iidIsNull = false;
    LCID locale = 0;
};

class FakeDispatch : public IDispatch {
public:
    // What Invoke answers. Result is null when the caller asked for none.
    using Answer = std::function<HRESULT(const RecordedCall& call, VARIANT* result, EXCEPINFO* info)>;

    explicit FakeDispatch(std::string name = "fake") : m_name(std::move(name)) { ++LiveCount(); }
    FakeDispatch(const FakeDispatch&) = delete;
    FakeDispatch& operator=(const FakeDispatch&) = delete;

    static long& LiveCount()
    {
        static long live = 0;
        return live;
    }

    HRESULT QueryInterface(REFIID iid, void** object) override { return QueryStandInDispatch(this, iid, object); }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }

    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* info, UINT* argErr) override
    {
        RecordedCall call;
        call.id = member;
        call.flags = flags;
        call.iidIsNull = iid == IID_NULL;
        call.locale = locale;
        call.wantsResult = result != nullptr;
        if (params) {
            for (UINT i = params->cArgs; i-- > 0;) call.args.push_back(Record(params->rgvarg[i]));
            for (UINT i = 0; i < params->cNamedArgs; ++i) call.named.push_back(params->rgdispidNamedArgs[i]);
        }
        calls.push_back(call);
        if (result) VariantInit(result);
        if (!answer) return S_OK;
        return answer(calls.back(), result, info);
    }

    // Scripted answers.
    void ReturnString(const std::u16string& text)
    {
        answer = [text](const RecordedCall&, VARIANT* r, EXCEPINFO*) {
            if (r) {
                r->vt = VT_BSTR;
                r->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            }
            return S_OK;
        };
    }
    void ReturnNullString()
    {
        answer = [](const RecordedCall&, VARIANT* r, EXCEPINFO*) {
            if (r) {
                r->vt = VT_BSTR;
                r->bstrVal = nullptr;
            }
            return S_OK;
        };
    }
    void ReturnBool(VARIANT_BOOL value)
    {
        answer = [value](const RecordedCall&, VARIANT* r, EXCEPINFO*) {
            if (r) {
                r->vt = VT_BOOL;
                r->boolVal = value;
            }
            return S_OK;
        };
    }
    void ReturnShort(short value)
    {
        answer = [value](const RecordedCall&, VARIANT* r, EXCEPINFO*) {
            if (r) {
                r->vt = VT_I2;
                r->iVal = value;
            }
            return S_OK;
        };
    }
    // Each answer hands out one new reference to the object (or a null object).
    void ReturnObject(IDispatch* object)
    {
        answer = [object](const RecordedCall&, VARIANT* r, EXCEPINFO*) {
            if (r) {
                r->vt = VT_DISPATCH;
                r->pdispVal = object;
                if (object) object->AddRef();
            }
            return S_OK;
        };
    }
    void Fail(HRESULT hr)
    {
        answer = [hr](const RecordedCall&, VARIANT*, EXCEPINFO*) { return hr; };
    }
    // A dispatch exception with everything a tool fills in.
    void Raise(WORD code, const char* description, const char* helpFile, const char* source, DWORD helpContext)
    {
        std::string d = description, h = helpFile, s = source;
        answer = [=](const RecordedCall&, VARIANT*, EXCEPINFO* info) {
            if (info) {
                info->wCode = code;
                info->bstrDescription = SysAllocStringA(d.c_str());
                info->bstrHelpFile = SysAllocStringA(h.c_str());
                info->bstrSource = SysAllocStringA(s.c_str());
                info->dwHelpContext = helpContext;
            }
            return DISP_E_EXCEPTION;
        };
    }

    ULONG Refs() const { return m_refs; }
    const std::string& Name() const { return m_name; }

    std::vector<RecordedCall> calls;
    Answer answer;

private:
    ~FakeDispatch() override { --LiveCount(); }

    static RecordedArg Record(const VARIANT& v)
    {
        RecordedArg a;
        a.vt = v.vt;
        switch (v.vt) {
        case VT_BSTR:
            a.nullString = v.bstrVal == nullptr;
            if (v.bstrVal) a.text.assign(v.bstrVal, SysStringLen(v.bstrVal));
            break;
        case VT_I2: a.number = v.iVal; break;
        case VT_I4: a.number = v.lVal; break;
        case VT_BOOL: a.number = v.boolVal; break;
        case VT_DISPATCH: a.object = v.pdispVal; break;
        default: break;
        }
        return a;
    }

    std::string m_name;
    ULONG m_refs = 1;
};

// Single-byte text as the 16-bit units it becomes, byte for byte.
inline std::u16string Wide(const char* text)
{
    std::u16string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) out += char16_t(*p);
    return out;
}

// The arguments of a call, one word each: s:TEXT (a string; units above 255 as '?'),
// i:N (short), l:N (long), b:N (boolean as sent), o:NAME (object; NAME of a fake, or null).
inline std::string Describe(const std::vector<RecordedArg>& args)
{
    std::string out;
    for (const RecordedArg& a : args) {
        if (!out.empty()) out += ' ';
        switch (a.vt) {
        case VT_BSTR:
            out += "s:";
            for (char16_t c : a.text) out += c < 256 ? static_cast<char>(c) : '?';
            break;
        case VT_I2: out += "i:" + std::to_string(a.number); break;
        case VT_I4: out += "l:" + std::to_string(a.number); break;
        case VT_BOOL: out += "b:" + std::to_string(a.number); break;
        case VT_DISPATCH:
            out += "o:";
            out += a.object ? static_cast<FakeDispatch*>(a.object)->Name() : std::string("null");
            break;
        default: out += "vt:" + std::to_string(a.vt); break;
        }
    }
    return out;
}

} // namespace vemotest
