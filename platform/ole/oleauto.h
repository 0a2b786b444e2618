// OLE automation core: GUIDs, IUnknown, IDispatch, BSTR, VARIANT, DISPPARAMS and EXCEPINFO.
// Everything runs in process; reference counts are real.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/afx/cstring.h"
#include "platform/win/wintypes.h"

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFIID;
typedef const GUID& REFCLSID;
typedef const GUID& REFGUID;

inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
#define IsEqualGUID(a, b) ((a) == (b))
#define IsEqualIID(a, b) ((a) == (b))
#define IsEqualCLSID(a, b) ((a) == (b))

extern const IID IID_NULL;
extern const IID IID_IUnknown;
extern const IID IID_IDispatch;
#define GUID_NULL IID_NULL
#define CLSID_NULL IID_NULL

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hexadecimal.
struct GuidText {
    char text[39];
};
GuidText StringFromGuid(REFGUID guid);
BOOL GuidFromString(LPCTSTR text, GUID* guid);

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};
typedef IUnknown* LPUNKNOWN;

typedef int32_t DISPID;
typedef DISPID MEMBERID;
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_PROPERTYPUT = -3;

constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

// BSTR: 16-bit characters behind a 32-bit length prefix, NUL-terminated. Single-byte text
// converts byte for byte, so every byte value 0-255 survives a round trip.
typedef char16_t OLECHAR;
typedef OLECHAR* BSTR;
typedef const OLECHAR* LPCOLESTR;

BSTR SysAllocString(LPCOLESTR text);
BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
void SysFreeString(BSTR bstr);
// Inline: every string handed over asks it.
inline UINT SysStringLen(BSTR bstr)
{
    if (!bstr) return 0;
    uint32_t length;
    std::memcpy(&length, reinterpret_cast<const char*>(bstr) - sizeof length, sizeof length);
    return length;
}
// Single-byte text to a new BSTR (nullptr text gives an empty BSTR), and back.
BSTR SysAllocStringA(LPCTSTR text);
// The same for text of a known length, which need not be searched for its end; a null
// character within it still ends the string.
BSTR SysAllocStringA(LPCTSTR text, UINT length);
CString StringFromBstr(BSTR bstr);
// The same, as a std::string.
std::string TextFromBstr(BSTR bstr);
// The same into out, which has room for SysStringLen(bstr) bytes: the length of the text (no null
// is written after it).
UINT TextFromBstr(BSTR bstr, char* out);
// The same into a string the caller has (a call's result), keeping its room. Most texts are
// short (names, ids): they are narrowed on the stack and copied once, where the string's own
// buffer would first be filled with zeros and then cut. Inline: every string a call answers
// ends here.
inline void StringFromBstr(BSTR bstr, CString& into)
{
    const UINT room = SysStringLen(bstr);
    char narrow[128];
    if (room <= sizeof narrow)
        into.SetString(narrow, static_cast<int>(TextFromBstr(bstr, narrow)));
    else
        into.ReleaseBuffer(static_cast<int>(TextFromBstr(bstr, into.GetBuffer(static_cast<int>(room)))));
}
// The number of BSTRs allocated and not yet freed; tests use it to find leaks.
long SysLiveStringCount();

typedef uint16_t VARTYPE;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_NULL = 1;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_DISPATCH = 9;
constexpr VARTYPE VT_ERROR = 10;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_VARIANT = 12;
constexpr VARTYPE VT_UNKNOWN = 13;
// The framework's single-byte string: an LPCTSTR argument or a CString result.
constexpr VARTYPE VT_BSTRA = 14;
typedef short VARIANT_BOOL;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

class IDispatch;
typedef IDispatch* LPDISPATCH;

struct VARIANT {
    VARTYPE vt;
    union {
        short iVal;
        int32_t lVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IDispatch* pdispVal;
        IUnknown* punkVal;
    };
};
typedef VARIANT VARIANTARG;

// Leaves VT_EMPTY, every byte zero. Inline: every call and every argument starts with it.
inline void VariantInit(VARIANT* v)
{
    std::memset(v, 0, sizeof *v);
}
// Frees a BSTR, releases an interface, and leaves VT_EMPTY.
HRESULT VariantClear(VARIANT* v);
HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);
// Converts among VT_I2, VT_I4, VT_BOOL, VT_BSTR and VT_DISPATCH where the value allows.
HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, WORD flags, VARTYPE vt);

struct DISPPARAMS {
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void* pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    SCODE scode;
};

class IDispatch : public IUnknown {
public:
    virtual HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) = 0;
};

// Process-wide OLE state: initialisation and the application lock count.
HRESULT OleInitialize(void* reserved);
void OleUninitialize();
BOOL AfxOleInit();
void AfxOleLockApp();
void AfxOleUnlockApp();
long AfxOleGetLockCount();
