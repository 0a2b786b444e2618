#include "platform/ole/dispdriver.h"

#include <cstring>
#include <vector>

#include "platform/ole/classtable.h"

CString COleException::Describe() const
{
    CString s;
    s.Format("Automation error 0x%08x", static_cast<unsigned>(m_sc));
    return s;
}

SCODE COleException::Process(const CException* e)
{
    if (auto* ole = dynamic_cast<const COleException*>(e)) return ole->m_sc;
    if (auto* disp = dynamic_cast<const COleDispatchException*>(e)) return disp->m_scError;
    if (dynamic_cast<const CMemoryException*>(e)) return E_OUTOFMEMORY;
    return E_UNEXPECTED;
}

COleDispatchException::COleDispatchException(LPCTSTR description, UINT helpId, WORD code)
    : m_wCode(code), m_scError(DISP_E_EXCEPTION), m_strDescription(description), m_dwHelpContext(helpId)
{
}

void AfxThrowOleException(SCODE sc)
{
    throw new COleException(sc);
}

void AfxThrowOleDispatchException(WORD code, LPCTSTR description, UINT helpId)
{
    throw new COleDispatchException(description, helpId, code);
}

// ---------------------------------------------------------------------------------------------

COleDispatchDriver::COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease)
    : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease)
{
}

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other)
    : m_lpDispatch(other.m_lpDispatch), m_bAutoRelease(TRUE)
{
    if (m_lpDispatch) m_lpDispatch->AddRef();
}

const COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other)
{
    if (this != &other) {
        LPDISPATCH p = other.m_lpDispatch;
        if (p) p->AddRef();
        ReleaseDispatch();
        m_lpDispatch = p;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

const COleDispatchDriver& COleDispatchDriver::operator=(LPDISPATCH dispatch)
{
    if (dispatch != m_lpDispatch) {
        ReleaseDispatch();
        m_lpDispatch = dispatch;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

BOOL COleDispatchDriver::CreateDispatch(LPCTSTR progID, COleException* error)
{
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(progID, &clsid);
    if (FAILED(hr)) {
        if (error) error->m_sc = hr;
        return FALSE;
    }
    return CreateDispatch(clsid, error);
}

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, COleException* error)
{
    void* object = nullptr;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IDispatch, &object);
    if (FAILED(hr) || !object) {
        if (error) error->m_sc = FAILED(hr) ? hr : E_NOINTERFACE;
        return FALSE;
    }
    AttachDispatch(static_cast<LPDISPATCH>(object), TRUE);
    return TRUE;
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease)
{
    ReleaseDispatch();
    m_lpDispatch = dispatch;
    m_bAutoRelease = autoRelease;
}

LPDISPATCH COleDispatchDriver::DetachDispatch()
{
    LPDISPATCH p = m_lpDispatch;
    m_lpDispatch = nullptr;
    return p;
}

void COleDispatchDriver::ReleaseDispatch()
{
    if (m_lpDispatch) {
        if (m_bAutoRelease) m_lpDispatch->Release();
        m_lpDispatch = nullptr;
    }
}

namespace {
// Gives the result its type's empty value: what a member returns when it makes no call.
void SetEmptyResult(VARTYPE type, void* result)
{
    if (!result) return;
    switch (type) {
    case VT_BSTR:
    case VT_BSTRA: static_cast<CString*>(result)->Empty(); break;
    case VT_BOOL: *static_cast<BOOL*>(result) = FALSE; break;
    case VT_I2: *static_cast<short*>(result) = 0; break;
    case VT_I4: *static_cast<long*>(result) = 0; break;
    case VT_DISPATCH: *static_cast<LPDISPATCH*>(result) = nullptr; break;
    default: break;
    }
}

// The arguments of one call: in place for the few a call has, else on the heap.
struct ArgList {
    explicit ArgList(size_t count) : count(count)
    {
        if (count > kInPlace) more.resize(count);
        args = count > kInPlace ? more.data() : local;
        for (size_t i = 0; i < count; ++i) VariantInit(&args[i]);
    }
    ~ArgList()
    {
        // Strings made for the call are freed; objects were passed without a reference.
        for (size_t i = 0; i < count; ++i)
            if (args[i].vt == VT_BSTR) SysFreeString(args[i].bstrVal);
    }
    ArgList(const ArgList&) = delete;
    ArgList& operator=(const ArgList&) = delete;

    static constexpr size_t kInPlace = 8;
    size_t count;
    VARIANT local[kInPlace];
    std::vector<VARIANT> more;
    VARIANT* args;
};

[[noreturn]] void ThrowDispatchException(EXCEPINFO& info, HRESULT hr)
{
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    auto* e = new COleDispatchException(NULL, info.dwHelpContext, info.wCode);
    e->m_strDescription = StringFromBstr(info.bstrDescription);
    e->m_strSource = StringFromBstr(info.bstrSource);
    e->m_strHelpFile = StringFromBstr(info.bstrHelpFile);
    e->m_scError = info.scode ? info.scode : hr;
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    throw e;
}
}

void COleDispatchDriver::InvokeHelper(DISPID member, WORD flags, VARTYPE resultType, void* result,
                                      const BYTE* paramInfo, ...)
{
    va_list args;
    va_start(args, paramInfo);
    try {
        InvokeHelperV(member, flags, resultType, result, paramInfo, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void COleDispatchDriver::InvokeHelperV(DISPID member, WORD flags, VARTYPE resultType, void* result,
                                       const BYTE* paramInfo, va_list argv)
{
    if (!m_lpDispatch) {
        SetEmptyResult(resultType, result);
        return;
    }

    // Read the arguments in order, then lay them out last first, as IDispatch expects.
    size_t count = paramInfo ? std::strlen(reinterpret_cast<const char*>(paramInfo)) : 0;
    ArgList list(count);
    for (size_t i = 0; i < count; ++i) {
        VARIANT& v = list.args[count - 1 - i];
        switch (paramInfo[i]) {
        case VT_BSTRA:
            v.vt = VT_BSTR;
            v.bstrVal = SysAllocStringA(va_arg(argv, LPCTSTR));
            break;
        case VT_BSTR:
            v.vt = VT_BSTR;
            v.bstrVal = SysAllocString(va_arg(argv, LPCOLESTR));
            break;
        case VT_I2:
            v.vt = VT_I2;
            v.iVal = static_cast<short>(va_arg(argv, int));
            break;
        case VT_I4:
            v.vt = VT_I4;
            v.lVal = static_cast<int32_t>(va_arg(argv, long));
            break;
        case VT_BOOL:
            v.vt = VT_BOOL;
            v.boolVal = va_arg(argv, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case VT_DISPATCH:
            v.vt = VT_DISPATCH;
            v.pdispVal = va_arg(argv, LPDISPATCH);
            break;
        default: AfxThrowOleException(DISP_E_BADVARTYPE);
        }
    }

    DISPPARAMS params{list.args, nullptr, static_cast<UINT>(count), 0};
    DISPID named = DISPID_PROPERTYPUT;
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.cNamedArgs = 1;
        params.rgdispidNamedArgs = &named;
    }

    VARIANT value;
    VariantInit(&value);
    EXCEPINFO info;
    std::memset(&info, 0, sizeof info);
    UINT argErr = 0;
    bool wantResult = resultType != VT_EMPTY;
    HRESULT hr = m_lpDispatch->Invoke(member, IID_NULL, 0, flags, &params, wantResult ? &value : nullptr, &info,
                                      &argErr);
    if (FAILED(hr)) {
        VariantClear(&value);
        if (hr == DISP_E_EXCEPTION) ThrowDispatchException(info, hr);
        AfxThrowOleException(hr);
    }
    if (!wantResult) return;

    VARTYPE want = resultType == VT_BSTRA ? VT_BSTR : resultType;
    if (value.vt != want) {
        VARIANT converted;
        VariantInit(&converted);
        hr = VariantChangeType(&converted, &value, 0, want);
        VariantClear(&value);
        if (FAILED(hr)) AfxThrowOleException(hr);
        value = converted;
    }
    switch (want) {
    case VT_BSTR:
        *static_cast<CString*>(result) = StringFromBstr(value.bstrVal);
        VariantClear(&value);
        break;
    case VT_BOOL: *static_cast<BOOL*>(result) = value.boolVal != 0; break;
    case VT_I2: *static_cast<short*>(result) = value.iVal; break;
    case VT_I4: *static_cast<long*>(result) = value.lVal; break;
    case VT_DISPATCH: *static_cast<LPDISPATCH*>(result) = value.pdispVal; break;
    default: VariantClear(&value); AfxThrowOleException(DISP_E_BADVARTYPE);
    }
}

void COleDispatchDriver::GetProperty(DISPID member, VARTYPE type, void* result) const
{
    const_cast<COleDispatchDriver*>(this)->InvokeHelper(member, DISPATCH_PROPERTYGET, type, result, NULL);
}

void COleDispatchDriver::SetProperty(DISPID member, UINT type, ...)
{
    va_list args;
    va_start(args, type);
    BYTE paramInfo[2] = {static_cast<BYTE>(type == VT_BSTR ? VT_BSTRA : type), 0};
    WORD flags = type == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    try {
        InvokeHelperV(member, flags, VT_EMPTY, NULL, paramInfo, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}
