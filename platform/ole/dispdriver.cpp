/*
 * Calls members of automation objects through IDispatch and turns failed calls into C++
 * exceptions. The Invoke and property methods meet in Dispatch, which makes the call, converts the
 * result to the requested type and hands it over. Arguments are read by a type string into an
 * ArgList, which must outlive the call because it owns the strings made for it. The driver owns a
 * reference to its interface while m_bAutoRelease is set, and gives it up when another interface
 * takes its place.
 */
#include "platform/ole/dispdriver.h"

#include <cstring>

#include "platform/ole/classtable.h"

CString COleException::Describe() const
{
    CString s;
    s.Format("Automation error 0x%08x", static_cast<unsigned>(m_sc));
    return s;
}

// A null pointer fails each cast and so gives E_UNEXPECTED.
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
    // Thrown as a heap pointer in the MFC manner, so handlers catch a pointer and must dispose of
    // it.
    throw new COleException(sc);
}

void AfxThrowOleDispatchException(WORD code, LPCTSTR description, UINT helpId)
{
    throw new COleDispatchException(description, helpId, code);
}

// ---------------------------------------------------------------------------------------------

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other)
    : m_lpDispatch(other.m_lpDispatch), m_bAutoRelease(TRUE)
{
    if (m_lpDispatch) m_lpDispatch->AddRef();
}

const COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other)
{
    if (this != &other) {
        LPDISPATCH p = other.m_lpDispatch;
        // The new reference is taken before the old one is released, in case this driver held the
        // last one to the same object.
        if (p) p->AddRef();
        ReleaseDispatch();
        m_lpDispatch = p;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

// Takes over the caller's reference without AddRef. Assigning the pointer already held changes
// nothing, since releasing it first could destroy the object.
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
        // A creation that succeeds but yields no object is reported as E_NOINTERFACE. The
        // interface held so far stays in place on failure.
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

// The arguments of one call, laid out last first as IDispatch expects: in place for the few a
// call has, else on the heap. Strings made for the call are freed with it; objects were passed
// without a reference.
class ArgList {
public:
    // Each slot is initialized up front so the destructor can run after a throw halfway through
    // filling: unfilled slots are not VT_BSTR. Eight arguments fit in place, nine go to the heap.
    explicit ArgList(UINT count) : m_count(count), m_args(count <= kInPlace ? m_local : new VARIANT[count])
    {
        for (UINT i = 0; i < count; ++i) VariantInit(&m_args[i]);
    }
    ~ArgList()
    {
        for (UINT i = 0; i < m_count; ++i)
            if (m_args[i].vt == VT_BSTR) SysFreeString(m_args[i].bstrVal);
        if (m_args != m_local) delete[] m_args;
    }
    // A copy's m_args could point into the other object's m_local, and both would free the same
    // strings.
    ArgList(const ArgList&) = delete;
    ArgList& operator=(const ArgList&) = delete;

    VARIANT* args() { return m_args; }

private:
    static constexpr UINT kInPlace = 8;
    UINT m_count;
    VARIANT* m_args;
    VARIANT m_local[kInPlace];
};

[[noreturn]] void ThrowDispatchException(EXCEPINFO& info, HRESULT hr)
{
    // The server may put off filling the strings, so this runs before they are read from info.
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    auto* e = new COleDispatchException(NULL, info.dwHelpContext, info.wCode);
    e->m_strDescription = StringFromBstr(info.bstrDescription);
    e->m_strSource = StringFromBstr(info.bstrSource);
    e->m_strHelpFile = StringFromBstr(info.bstrHelpFile);
    // The server's scode wins; when it is 0, hr is kept instead.
    e->m_scError = info.scode ? info.scode : hr;
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    throw e;
}

} // namespace

void COleDispatchDriver::Dispatch(LPDISPATCH dispatch, DISPID member, WORD flags, VARTYPE resultType, void* result,
                                  VARIANT* args, UINT count)
{
    if (!dispatch) {
        SetEmptyResult(resultType, result);
        return;
    }
    DISPPARAMS params{args, nullptr, count, 0};
    DISPID named = DISPID_PROPERTYPUT;
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        // A property put names its new value DISPID_PROPERTYPUT. Named arguments come first in the
        // array, and since the order is reversed, args[0] is the last argument passed, the value.
        params.cNamedArgs = 1;
        params.rgdispidNamedArgs = &named;
    }

    VARIANT value;
    VariantInit(&value);
    EXCEPINFO info;
    std::memset(&info, 0, sizeof info);
    UINT argErr = 0;
    const bool wantResult = resultType != VT_EMPTY;
    HRESULT hr = dispatch->Invoke(member, IID_NULL, 0, flags, &params, wantResult ? &value : nullptr, &info, &argErr);
    if (FAILED(hr)) {
        VariantClear(&value);
        if (hr == DISP_E_EXCEPTION) ThrowDispatchException(info, hr);
        AfxThrowOleException(hr);
    }
    if (!wantResult) return;

    // VT_BSTRA marks single-byte strings on this side only; a returned string is a VT_BSTR either
    // way.
    VARTYPE want = resultType == VT_BSTRA ? VT_BSTR : resultType;
    if (value.vt != want) {
        VARIANT converted;
        VariantInit(&converted);
        hr = VariantChangeType(&converted, &value, 0, want);
        // Cleared before the check so that a failed conversion does not leak the original value.
        VariantClear(&value);
        if (FAILED(hr)) AfxThrowOleException(hr);
        // A plain copy moves ownership into value; converted must not be cleared as well.
        value = converted;
    }
    switch (want) {
    case VT_BSTR:
        StringFromBstr(value.bstrVal, *static_cast<CString*>(result));
        SysFreeString(value.bstrVal);
        break;
    case VT_BOOL: *static_cast<BOOL*>(result) = value.boolVal != 0; break;
    case VT_I2: *static_cast<short*>(result) = value.iVal; break;
    case VT_I4: *static_cast<long*>(result) = value.lVal; break;
    // The reference passes to the caller, so value is not cleared.
    case VT_DISPATCH: *static_cast<LPDISPATCH*>(result) = value.pdispVal; break;
    default: VariantClear(&value); AfxThrowOleException(DISP_E_BADVARTYPE);
    }
}

void COleDispatchDriver::InvokeHelper(DISPID member, WORD flags, VARTYPE resultType, void* result,
                                      const BYTE* paramInfo, ...)
{
    if (!paramInfo || !*paramInfo) {
        Dispatch(m_lpDispatch, member, flags, resultType, result, nullptr, 0);
        return;
    }
    va_list args;
    va_start(args, paramInfo);
    try {
        InvokeHelperV(member, flags, resultType, result, paramInfo, args);
    } catch (...) {
        // va_end has to run in the function that called va_start, also when the call throws.
        va_end(args);
        throw;
    }
    va_end(args);
}

void COleDispatchDriver::InvokeHelperV(DISPID member, WORD flags, VARTYPE resultType, void* result,
                                       const BYTE* paramInfo, va_list argv)
{
    UINT count = 0;
    if (paramInfo)
        while (paramInfo[count]) ++count;
    if (!m_lpDispatch || count == 0) {
        Dispatch(m_lpDispatch, member, flags, resultType, result, nullptr, 0);
        return;
    }

    // Read the arguments in order, then lay them out last first, as IDispatch expects.
    ArgList list(count);
    for (UINT i = 0; i < count; ++i) {
        // For a long followed by a BOOL, count is 2: the long goes to index 1 and the BOOL to
        // index 0.
        VARIANT& v = list.args()[count - 1 - i];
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
            // A short is promoted to int when passed through an ellipsis.
            v.iVal = static_cast<short>(va_arg(argv, int));
            break;
        case VT_I4:
            v.vt = VT_I4;
            // Callers pass a long, which may be 64 bits wide, while lVal holds 32.
            v.lVal = static_cast<int32_t>(va_arg(argv, long));
            break;
        case VT_BOOL:
            v.vt = VT_BOOL;
            v.boolVal = va_arg(argv, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case VT_DISPATCH:
            v.vt = VT_DISPATCH;
            // No AddRef here, which is why ArgList releases no objects.
            v.pdispVal = va_arg(argv, LPDISPATCH);
            break;
        default: AfxThrowOleException(DISP_E_BADVARTYPE);
        }
    }
    Dispatch(m_lpDispatch, member, flags, resultType, result, list.args(), count);
}

void COleDispatchDriver::SetProperty(DISPID member, UINT type, ...)
{
    va_list args;
    va_start(args, type);
    // Here VT_BSTR means an LPCTSTR argument, so it is read as VT_BSTRA; the second byte ends the
    // type list.
    BYTE paramInfo[2] = {static_cast<BYTE>(type == VT_BSTR ? VT_BSTRA : type), 0};
    // Objects are assigned by reference, other types by value.
    WORD flags = type == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    try {
        InvokeHelperV(member, flags, VT_EMPTY, NULL, paramInfo, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}
