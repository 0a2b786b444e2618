/*
 * Supplies the strings, variants and process counters that automation calls are built on. Text
 * comes in through one allocator, which puts the characters behind a four-byte length and recycles
 * short blocks, and goes out by narrowing back to single bytes. A variant owns what it holds:
 * clearing gives it up, copying takes a new string or reference, and conversion builds its result
 * aside before replacing the destination. The block pool and the live-string, initialisation and
 * lock counts are process-wide, so every allocation, initialisation or lock needs its matching
 * release.
 */
#include "platform/ole/oleauto.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/afx/cstring.h"
#include "platform/win/asan.h"

const IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

GuidText StringFromGuid(REFGUID g)
{
    GuidText t;
    // The text is 38 characters, 32 digits, four dashes and two braces, so with the null it
    // exactly fills the 39 bytes of GuidText.
    std::snprintf(t.text, sizeof t.text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2,
                  g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                  g.Data4[7]);
    return t;
}

BOOL GuidFromString(LPCTSTR text, GUID* g)
{
    // The length is checked first because the widths in the scan below are maximums: without it,
    // shorter groups would be accepted too.
    if (!text || !g || std::strlen(text) != 38) return FALSE;
    unsigned d1, d2, d3, b[8];
    int n = std::sscanf(text, "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}", &d1, &d2, &d3, &b[0], &b[1], &b[2], &b[3],
                        &b[4], &b[5], &b[6], &b[7]);
    // The output is written only after all eleven fields were read, so a failed parse leaves *g as
    // it was. Hexadecimal digits of either case are accepted.
    if (n != 11) return FALSE;
    g->Data1 = d1;
    g->Data2 = static_cast<uint16_t>(d2);
    g->Data3 = static_cast<uint16_t>(d3);
    for (int i = 0; i < 8; ++i) g->Data4[i] = static_cast<uint8_t>(b[i]);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// BSTR

namespace {
// Counts strings in callers' hands, not heap blocks: a block waiting in g_kept is not counted.
long g_liveStrings = 0;

// The strings of a call live only until the other side has read them, so freed short strings are
// kept for the next ones instead of going back to the heap: most calls then allocate nothing for
// their text. Every block kept has room for kKeptLength characters. Under AddressSanitizer a kept
// block is poisoned, so that a use after SysFreeString is still caught.
constexpr UINT kKeptLength = 63;
constexpr size_t kKeptBlocks = 16;
void* g_kept[kKeptBlocks];
size_t g_keptCount = 0;

// Bytes for the length prefix, the characters and the terminating null. For 63 characters that is
// 4 + 64 * 2 = 132.
size_t BlockBytes(UINT length)
{
    return sizeof(uint32_t) + (static_cast<size_t>(length) + 1) * sizeof(OLECHAR);
}

// Returns a string with its prefix and final null set but its characters uninitialised, so the
// caller must fill them. Null when the heap is exhausted.
BSTR AllocBstr(UINT length)
{
    void* block;
    if (length > kKeptLength) {
        block = std::malloc(BlockBytes(length));
    } else if (g_keptCount > 0) {
        // The block freed last is reused first. Whatever length is asked for, the full room is
        // unpoisoned, since SysFreeString poisons that same size.
        block = g_kept[--g_keptCount];
        ASAN_UNPOISON_MEMORY_REGION(block, BlockBytes(kKeptLength));
    } else {
        // Even an empty string gets the full 132 bytes. SysFreeString relies on this: it keeps a
        // block by its string's length alone, and the next user may need all 63 characters.
        block = std::malloc(BlockBytes(kKeptLength));
    }
    if (!block) return nullptr;
    *static_cast<uint32_t*>(block) = length;
    // A BSTR points at its first character, four bytes into the block; SysStringLen and
    // SysFreeString step back by the same amount.
    BSTR s = reinterpret_cast<BSTR>(static_cast<char*>(block) + sizeof(uint32_t));
    s[length] = 0;
    ++g_liveStrings;
    return s;
}
}

// Copies exactly length characters, nulls among them included. Null text gives a zero-filled
// string of that length, and a failed allocation gives null, unlike SysAllocStringA, which throws.
BSTR SysAllocStringLen(LPCOLESTR text, UINT length)
{
    BSTR s = AllocBstr(length);
    if (s && text) std::memcpy(s, text, length * sizeof(OLECHAR));
    else if (s) std::memset(s, 0, length * sizeof(OLECHAR));
    return s;
}

BSTR SysAllocString(LPCOLESTR text)
{
    if (!text) return nullptr;
    UINT n = 0;
    while (text[n]) ++n;
    return SysAllocStringLen(text, n);
}

void SysFreeString(BSTR s)
{
    if (!s) return;
    --g_liveStrings;
    void* block = reinterpret_cast<char*>(s) - sizeof(uint32_t);
    // A string of at most kKeptLength characters has room for that many (a longer one cut at a null
    // character has more).
    if (SysStringLen(s) <= kKeptLength && g_keptCount < kKeptBlocks) {
        // The length has to be read before this point, because the prefix lies inside the region
        // being poisoned.
        ASAN_POISON_MEMORY_REGION(block, BlockBytes(kKeptLength));
        g_kept[g_keptCount++] = block;
        return;
    }
    std::free(block);
}

namespace {
// Text converts byte for byte, and ends at its length or at a null character should one come
// first. Most texts are short names, so where the processor has SSE2 (every x86-64 has) the
// conversion runs sixteen characters a step, then eight, then four: one compare finds a null in
// the step, one unpack or pack converts it. The last few, and other processors, go one character
// at a time.

// Widens up to n bytes of text into out; the number written.
UINT WidenText(const unsigned char* text, UINT n, OLECHAR* out)
{
    UINT i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        // Leaves the loop without converting this step; the smaller steps below still take the
        // characters in front of the null. With a null at index 6 of 16 bytes, the four-byte step
        // converts 0 to 3, the last loop 4 and 5, and the result is 6.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)) != 0) break;
        // Interleaving with zero bytes puts a zero above each text byte, so 0x41 becomes 0x0041
        // and 0xE9 becomes 0x00E9, with no sign extension.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
    if (i + 8 <= n) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + i));
        // The eight-byte load zeroes the upper half of the register, which then compares equal to
        // zero. The mask keeps only the bits of the bytes loaded; the four-byte step does the same
        // with 0xF.
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)) & 0xFF) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
            i += 8;
        }
    }
    if (i + 4 <= n) {
        int four;
        std::memcpy(&four, text + i, sizeof four);
        const __m128i bytes = _mm_cvtsi32_si128(four);
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)) & 0xF) == 0) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
            i += 4;
        }
    }
#endif
    // Finishes the tail and also finds the exact place of a null that stopped a wider step. For 29
    // bytes without a null, the steps cover 16, 8 and 4, and this loop the last one.
    for (; i < n && text[i]; ++i) out[i] = text[i];
    return i;
}

// Narrows up to n characters into out, each to its low byte; the number written.
UINT NarrowText(const OLECHAR* text, UINT n, char* out)
{
    UINT i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowByte = _mm_set1_epi16(0x00FF);
    for (; i + 16 <= n; i += 16) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 8));
        const __m128i nulls = _mm_or_si128(_mm_cmpeq_epi16(first, zero), _mm_cmpeq_epi16(second, zero));
        if (_mm_movemask_epi8(nulls) != 0) break;
        // The pack saturates signed 16-bit values, so the high bytes are masked off first: 0x0141
        // would otherwise become 0xFF instead of 0x41.
        const __m128i bytes = _mm_packus_epi16(_mm_and_si128(first, lowByte), _mm_and_si128(second, lowByte));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bytes);
    }
    if (i + 8 <= n) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(units, zero)) == 0) {
            const __m128i bytes = _mm_packus_epi16(_mm_and_si128(units, lowByte), zero);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), bytes);
            i += 8;
        }
    }
    if (i + 4 <= n) {
        const __m128i units = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + i));
        // The byte mask has two bits for each 16-bit character, so four characters take the low
        // eight bits; the rest belong to the zeroed upper half.
        if ((_mm_movemask_epi8(_mm_cmpeq_epi16(units, zero)) & 0xFF) == 0) {
            const int four = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_and_si128(units, lowByte), zero));
            std::memcpy(out + i, &four, sizeof four);
            i += 4;
        }
    }
#endif
    for (; i < n && text[i]; ++i) out[i] = static_cast<char>(text[i] & 0xFF);
    return i;
}
} // namespace

BSTR SysAllocStringA(LPCTSTR text)
{
    if (!text) text = "";
    return SysAllocStringA(text, static_cast<UINT>(std::strlen(text)));
}

BSTR SysAllocStringA(LPCTSTR text, UINT length)
{
    BSTR s = AllocBstr(length);
    if (!s) throw std::bad_alloc();
    // The block is sized for length characters before any null is looked for. Text "ab", null,
    // "cd" with length 5 gives n = 2, and the prefix is then cut to 2.
    const UINT n = WidenText(reinterpret_cast<const unsigned char*>(text), length, s);
    if (n < length) {
        // The text held a null character: the string ends there.
        *reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(s) - sizeof(uint32_t)) = n;
        s[n] = 0;
    }
    return s;
}

UINT TextFromBstr(BSTR s, char* out)
{
    return NarrowText(s, SysStringLen(s), out);
}

std::string TextFromBstr(BSTR s)
{
    // Sized for the longest possible result, then cut to what was written, which is less when the
    // string holds a null character.
    std::string out(SysStringLen(s), '\0');
    out.resize(TextFromBstr(s, out.data()));
    return out;
}

CString StringFromBstr(BSTR s)
{
    CString text;
    StringFromBstr(s, text);
    return text;
}

long SysLiveStringCount()
{
    return g_liveStrings;
}

// ---------------------------------------------------------------------------------------------
// VARIANT

HRESULT VariantClear(VARIANT* v)
{
    if (!v) return E_INVALIDARG;
    switch (v->vt) {
    case VT_BSTR: SysFreeString(v->bstrVal); break;
    case VT_DISPATCH:
        if (v->pdispVal) v->pdispVal->Release();
        break;
    case VT_UNKNOWN:
        if (v->punkVal) v->punkVal->Release();
        break;
    default: break;
    }
    // Resetting the variant makes a second clear harmless: it finds VT_EMPTY and frees nothing.
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src)
{
    if (!dest || !src) return E_INVALIDARG;
    // Without this, copying a variant onto itself would needlessly duplicate its string or
    // reference.
    if (dest == src) return S_OK;
    VARIANT copy = *src;
    switch (src->vt) {
    case VT_BSTR:
        // A null source string is copied as an empty, allocated one, since its length reads as 0.
        copy.bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
        if (src->bstrVal && !copy.bstrVal) return E_OUTOFMEMORY;
        break;
    case VT_DISPATCH:
        if (copy.pdispVal) copy.pdispVal->AddRef();
        break;
    case VT_UNKNOWN:
        if (copy.punkVal) copy.punkVal->AddRef();
        break;
    default: break;
    }
    // The old value goes only once the new one is secured, so running out of memory above leaves
    // dest unchanged.
    VariantClear(dest);
    *dest = copy;
    return S_OK;
}

namespace {
// Reads a value as an integer for the numeric and BOOL conversions; FALSE when it has no such
// reading.
BOOL ReadInteger(const VARIANT& v, long* out)
{
    switch (v.vt) {
    case VT_EMPTY: *out = 0; return TRUE;
    case VT_I2: *out = v.iVal; return TRUE;
    case VT_I4: *out = v.lVal; return TRUE;
    // VARIANT_TRUE reads as -1, so a true BOOL converted to VT_I2 or VT_I4 gives -1, not 1.
    case VT_BOOL: *out = v.boolVal; return TRUE;
    case VT_BSTR: {
        CString s = StringFromBstr(v.bstrVal);
        char* end = nullptr;
        long n = std::strtol(s, &end, 10);
        // The whole text must be a decimal number: "12" passes, while "12a", "0x10" and an empty
        // string fail.
        if (s.IsEmpty() || *end) return FALSE;
        *out = n;
        return TRUE;
    }
    default: return FALSE;
    }
}
}

HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, WORD flags, VARTYPE vt)
{
    (void)flags;
    if (!dest || !src) return E_INVALIDARG;
    // Same type means a plain copy, which also covers types the switch below does not produce.
    if (src->vt == vt) return VariantCopy(dest, src);
    // The result is built here and stored at the end, so a failed conversion leaves dest
    // untouched, and dest may be the same variant as src.
    VARIANT out;
    VariantInit(&out);
    out.vt = vt;
    long n = 0;
    switch (vt) {
    case VT_I2:
        if (!ReadInteger(*src, &n)) return DISP_E_TYPEMISMATCH;
        if (n < -32768 || n > 32767) return DISP_E_OVERFLOW;
        out.iVal = static_cast<short>(n);
        break;
    case VT_I4:
        if (!ReadInteger(*src, &n)) return DISP_E_TYPEMISMATCH;
        out.lVal = static_cast<int32_t>(n);
        break;
    case VT_BOOL:
        if (!ReadInteger(*src, &n)) return DISP_E_TYPEMISMATCH;
        out.boolVal = n ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VT_BSTR:
        if (src->vt == VT_EMPTY) {
            out.bstrVal = SysAllocStringA("");
        } else if (src->vt == VT_I2 || src->vt == VT_I4) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(src->vt == VT_I2 ? src->iVal : src->lVal));
            out.bstrVal = SysAllocStringA(buf);
        } else if (src->vt == VT_BOOL) {
            out.bstrVal = SysAllocStringA(src->boolVal ? "True" : "False");
        } else {
            return DISP_E_TYPEMISMATCH;
        }
        break;
    case VT_DISPATCH:
        if (src->vt == VT_UNKNOWN) {
            void* p = nullptr;
            // QueryInterface hands over a reference, which out then owns. A null VT_UNKNOWN skips
            // the query and becomes a null VT_DISPATCH.
            if (src->punkVal && FAILED(src->punkVal->QueryInterface(IID_IDispatch, &p))) return DISP_E_TYPEMISMATCH;
            out.pdispVal = static_cast<IDispatch*>(p);
            break;
        }
        return DISP_E_TYPEMISMATCH;
    default: return DISP_E_BADVARTYPE;
    }
    VariantClear(dest);
    *dest = out;
    return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Process state

namespace {
int g_oleInit = 0;
long g_lockCount = 0;
}

HRESULT OleInitialize(void*)
{
    ++g_oleInit;
    // Later calls report S_FALSE, which still counts as success, so AfxOleInit returns TRUE
    // however often it is called.
    return g_oleInit == 1 ? S_OK : S_FALSE;
}

void OleUninitialize()
{
    if (g_oleInit > 0) --g_oleInit;
}

BOOL AfxOleInit()
{
    return SUCCEEDED(OleInitialize(nullptr));
}

void AfxOleLockApp()
{
    ++g_lockCount;
}

void AfxOleUnlockApp()
{
    // Stops at zero, so a surplus unlock cannot cancel a later lock.
    if (g_lockCount > 0) --g_lockCount;
}

long AfxOleGetLockCount()
{
    return g_lockCount;
}
