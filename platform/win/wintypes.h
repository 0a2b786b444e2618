// Windows-style scalar types, handles and result codes used throughout Parvex.
#pragma once

#include <cstddef>
#include <cstdint>

// An int rather than bool, so a result may hold more than 0 and 1: GetMessage also returns -1.
// Test against zero, not for equality with TRUE.
typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef uint32_t ULONG;
// Fixed at 32 bits, because long is 64 bits wide on some platforms.
typedef int32_t LONG;
typedef int32_t HRESULT;
typedef int32_t SCODE;
typedef uint32_t LCID;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
// Pointer-sized, like WPARAM and LPARAM, so a message can carry a handle or a pointer without
// cutting it.
typedef intptr_t LRESULT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef char TCHAR;
typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef void* LPVOID;
typedef const BYTE* LPCBYTE;

// Handles are opaque tokens; each kind is its own pointer type so that they do not mix.
struct HWND__ { int unused; };
typedef HWND__* HWND;
struct HMENU__ { int unused; };
typedef HMENU__* HMENU;
struct HINSTANCE__ { int unused; };
typedef HINSTANCE__* HINSTANCE;
struct HKEY__ { int unused; };
typedef HKEY__* HKEY;
struct HTREEITEM__ { int unused; };
typedef HTREEITEM__* HTREEITEM;

// Tests only the sign, so S_FALSE (1) counts as success; comparing with S_OK would miss it.
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

// The codes have the top bit set, and the cast to the signed type makes them negative: 0x80004005
// becomes -2147467259, which FAILED recognises.
#define MAKE_HRESULT_VALUE(v) ((HRESULT)(uint32_t)(v))
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MAKE_HRESULT_VALUE(0x80004001u);
constexpr HRESULT E_NOINTERFACE = MAKE_HRESULT_VALUE(0x80004002u);
constexpr HRESULT E_POINTER = MAKE_HRESULT_VALUE(0x80004003u);
constexpr HRESULT E_FAIL = MAKE_HRESULT_VALUE(0x80004005u);
constexpr HRESULT E_UNEXPECTED = MAKE_HRESULT_VALUE(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = MAKE_HRESULT_VALUE(0x8007000Eu);
// The low word is a Win32 error code: 0x57 is 87, ERROR_INVALID_PARAMETER.
constexpr HRESULT E_INVALIDARG = MAKE_HRESULT_VALUE(0x80070057u);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = MAKE_HRESULT_VALUE(0x80020001u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = MAKE_HRESULT_VALUE(0x80020003u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = MAKE_HRESULT_VALUE(0x80020004u);
constexpr HRESULT DISP_E_TYPEMISMATCH = MAKE_HRESULT_VALUE(0x80020005u);
constexpr HRESULT DISP_E_NONAMEDARGS = MAKE_HRESULT_VALUE(0x80020007u);
constexpr HRESULT DISP_E_BADVARTYPE = MAKE_HRESULT_VALUE(0x80020008u);
constexpr HRESULT DISP_E_EXCEPTION = MAKE_HRESULT_VALUE(0x80020009u);
constexpr HRESULT DISP_E_OVERFLOW = MAKE_HRESULT_VALUE(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = MAKE_HRESULT_VALUE(0x8002000Bu);
constexpr HRESULT DISP_E_BADPARAMCOUNT = MAKE_HRESULT_VALUE(0x8002000Eu);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = MAKE_HRESULT_VALUE(0x8002000Fu);
constexpr HRESULT CO_E_CLASSSTRING = MAKE_HRESULT_VALUE(0x800401F3u);
constexpr HRESULT REGDB_E_CLASSNOTREG = MAKE_HRESULT_VALUE(0x80040154u);
constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = MAKE_HRESULT_VALUE(0x80080005u);
// "The RPC server is unavailable": what a call into a tool that no longer answers returns.
constexpr HRESULT RPC_E_SERVER_UNAVAILABLE = MAKE_HRESULT_VALUE(0x800706BAu);

// The result is unsigned: a coordinate of -1 packed into a word reads back as 65535 unless the
// caller casts it to a signed 16-bit type.
#define LOWORD(v) ((WORD)(((ULONG_PTR)(v)) & 0xffff))
#define HIWORD(v) ((WORD)((((ULONG_PTR)(v)) >> 16) & 0xffff))
// The high word is widened to DWORD before the shift, since a WORD would promote to int and could
// overflow it. MAKELONG(5, 2) gives 0x00020005.
#define MAKELONG(lo, hi) ((LONG)(((WORD)(((ULONG_PTR)(lo)) & 0xffff)) | ((DWORD)((WORD)(((ULONG_PTR)(hi)) & 0xffff))) << 16))
// Passing through DWORD stops sign extension where WPARAM has 64 bits: a high word of 0x8000 gives
// 0x80000000, not 0xFFFFFFFF80000000.
#define MAKEWPARAM(lo, hi) ((WPARAM)(DWORD)MAKELONG(lo, hi))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
