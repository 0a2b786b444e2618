// The automation client: COleDispatchDriver and the two automation exceptions.
#pragma once

#include <cstdarg>
#include <utility>

#include "platform/afx/except.h"
#include "platform/ole/oleauto.h"

// Parameter-type bytes of InvokeHelper's type string.
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_DISPATCH "\x09"
#define VTS_BOOL "\x0B"
#define VTS_BSTR "\x0E" /* single-byte string: the argument is an LPCTSTR */
#define VTS_NONE NULL

class COleException : public CException {
public:
    explicit COleException(SCODE sc = S_OK) : m_sc(sc) {}
    CString Describe() const override;
    // The status code of any exception: the dispatch status for a dispatch exception,
    // the stored status for an automation exception, E_UNEXPECTED for the rest.
    static SCODE Process(const CException* e);
    SCODE m_sc;
};

class COleDispatchException : public CException {
public:
    COleDispatchException(LPCTSTR description, UINT helpId, WORD code);
    CString Describe() const override { return m_strDescription; }
    WORD m_wCode;
    SCODE m_scError;
    CString m_strSource;
    CString m_strDescription;
    CString m_strHelpFile;
    DWORD m_dwHelpContext;
};

[[noreturn]] void AfxThrowOleException(SCODE sc);
[[noreturn]] void AfxThrowOleDispatchException(WORD code, LPCTSTR description, UINT helpId = 0);

class COleDispatchDriver {
public:
    COleDispatchDriver() = default;
    // Takes over the interface; with autoRelease the driver releases it when done.
    COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease = TRUE)
        : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease)
    {
    }
    // A copy adds a reference of its own.
    COleDispatchDriver(const COleDispatchDriver& other);
    ~COleDispatchDriver() { ReleaseDispatch(); }
    const COleDispatchDriver& operator=(const COleDispatchDriver& other);
    const COleDispatchDriver& operator=(LPDISPATCH dispatch);

    BOOL CreateDispatch(LPCTSTR progID, COleException* error = NULL);
    BOOL CreateDispatch(REFCLSID clsid, COleException* error = NULL);
    void AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
    // Hands the interface back without releasing it.
    LPDISPATCH DetachDispatch() { return std::exchange(m_lpDispatch, nullptr); }
    // Inline: every driver ends here, most of them holding an object.
    void ReleaseDispatch()
    {
        if (m_lpDispatch) {
            if (m_bAutoRelease) m_lpDispatch->Release();
            m_lpDispatch = nullptr;
        }
    }
    operator LPDISPATCH() const { return m_lpDispatch; }

    // Calls one member. paramInfo names the argument types, one byte each (VTS_...),
    // and the arguments follow in that order. resultType VT_BSTR fills a CString,
    // VT_BOOL a BOOL, VT_I2 a short, VT_I4 a long, VT_DISPATCH an LPDISPATCH carrying one reference.
    void InvokeHelper(DISPID member, WORD flags, VARTYPE resultType, void* result, const BYTE* paramInfo, ...);
    // The same for a call without arguments, which most calls are: no argument list to read.
    // Inline, as GetProperty: a driver's member goes straight to the call.
    void InvokeWithoutArgs(DISPID member, WORD flags, VARTYPE resultType, void* result)
    {
        Dispatch(m_lpDispatch, member, flags, resultType, result, nullptr, 0);
    }
    void InvokeHelperV(DISPID member, WORD flags, VARTYPE resultType, void* result, const BYTE* paramInfo,
                       va_list args);
    void GetProperty(DISPID member, VARTYPE type, void* result) const
    {
        Dispatch(m_lpDispatch, member, DISPATCH_PROPERTYGET, type, result, nullptr, 0);
    }
    void SetProperty(DISPID member, UINT type, ...);

    LPDISPATCH m_lpDispatch = nullptr;
    BOOL m_bAutoRelease = TRUE;

private:
    // Makes one call with its arguments laid out (none: args may be null) and hands the result
    // over as resultType asks. Every way in ends here; without an interface the result is its
    // type's empty value and no call is made.
    static void Dispatch(LPDISPATCH dispatch, DISPID member, WORD flags, VARTYPE resultType, void* result,
                         VARIANT* args, UINT count);
};
