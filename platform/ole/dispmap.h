// Dispatch maps: the automation members of a server object, each a DISPID and a member
// function. A map is a static table built from DispMethod entries:
//
//     const AFX_DISPMAP_ENTRY MyServer::kEntries[] = {
//         DispMethod<&MyServer::DoThing>("DoThing", 1),
//     };
//
// The thunk converts each argument to the parameter's type (IDispatch*, LPCTSTR, BOOL, short,
// long) and calls the member; arguments arrive last first, as IDispatch passes them.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/afx/cmdtarget.h"
#include "platform/afx/cstring.h"

namespace afx_disp {

// One argument converted for the call; a string argument keeps its text alive for the call.
template <class T>
struct Arg;

template <>
struct Arg<LPDISPATCH> {
    static constexpr VARTYPE vt = VT_DISPATCH;
    LPDISPATCH value = nullptr;
    void Take(const VARIANT& v) { value = v.pdispVal; }
    LPDISPATCH Get() const { return value; }
};
template <>
struct Arg<LPCTSTR> {
    static constexpr VARTYPE vt = VT_BSTR;
    CString value;
    void Take(const VARIANT& v) { value = StringFromBstr(v.bstrVal); }
    LPCTSTR Get() const { return value; }
};
template <>
struct Arg<BOOL> {
    static constexpr VARTYPE vt = VT_BOOL;
    BOOL value = FALSE;
    void Take(const VARIANT& v) { value = v.boolVal != 0; }
    BOOL Get() const { return value; }
};
template <>
struct Arg<short> {
    static constexpr VARTYPE vt = VT_I2;
    short value = 0;
    void Take(const VARIANT& v) { value = v.iVal; }
    short Get() const { return value; }
};
template <>
struct Arg<long> {
    static constexpr VARTYPE vt = VT_I4;
    long value = 0;
    void Take(const VARIANT& v) { value = v.lVal; }
    long Get() const { return value; }
};

// Converts rgvarg[count - 1 - index] into the index-th parameter; FALSE on a type mismatch.
template <class T>
HRESULT Convert(DISPPARAMS* params, UINT index, Arg<T>& out, UINT* argErr)
{
    UINT position = params->cArgs - 1 - index;
    const VARIANT& source = params->rgvarg[position];
    VARIANT converted;
    VariantInit(&converted);
    HRESULT hr = VariantChangeType(&converted, &source, 0, Arg<T>::vt);
    if (FAILED(hr)) {
        if (argErr) *argErr = position;
        return DISP_E_TYPEMISMATCH;
    }
    out.Take(converted);
    // An object argument is lent by the caller: the converted copy's reference goes back at once.
    VariantClear(&converted);
    return S_OK;
}

template <class C, class... P, std::size_t... I>
HRESULT CallMethod(void (C::*method)(P...), CCmdTarget* target, DISPPARAMS* params, UINT* argErr,
                   std::index_sequence<I...>)
{
    std::tuple<Arg<std::decay_t<P>>...> args;
    HRESULT hr = S_OK;
    ((hr = SUCCEEDED(hr) ? Convert(params, static_cast<UINT>(I), std::get<I>(args), argErr) : hr), ...);
    if (FAILED(hr)) return hr;
    (static_cast<C*>(target)->*method)(std::get<I>(args).Get()...);
    return S_OK;
}

template <auto Method>
struct Thunk;

template <class C, class... P, void (C::*Method)(P...)>
struct Thunk<Method> {
    static HRESULT Invoke(CCmdTarget* target, WORD flags, DISPPARAMS* params, VARIANT* result, UINT* argErr)
    {
        if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
        if (params->cArgs != sizeof...(P)) return DISP_E_BADPARAMCOUNT;
        if (result) VariantInit(result);
        return CallMethod(Method, target, params, argErr, std::index_sequence_for<P...>{});
    }
};

}  // namespace afx_disp

// A dispatch-map entry for a method with no result.
template <auto Method>
constexpr AFX_DISPMAP_ENTRY DispMethod(LPCTSTR name, DISPID dispid)
{
    return AFX_DISPMAP_ENTRY{name, dispid, &afx_disp::Thunk<Method>::Invoke};
}
