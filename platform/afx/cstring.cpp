/*
 * Implements the searching, cutting, editing and formatting of CString on top of std::string, byte
 * by byte. Cutting returns new strings and clamps its arguments, searches answer -1 for no match,
 * and the editing methods change the text in place. Format only gathers its arguments for FormatV,
 * which tries a small formatter for simple formats and falls back to vsnprintf for the rest.
 */
#include "platform/afx/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/afx/resource.h"

int CString::Compare(LPCTSTR s) const
{
    // A null argument compares as the empty string. The comparison ends at the first NUL, even if
    // the text holds more behind it.
    return std::strcmp(m_s.c_str(), s ? s : "");
}

int CString::CompareNoCase(LPCTSTR s) const
{
    return strcasecmp(m_s.c_str(), s ? s : "");
}

CString CString::Left(int count) const
{
    if (count <= 0) return CString();
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0) return CString();
    // Capped first, because size() - n would wrap for a larger count. Right(5) of "abc" gives all
    // of "abc".
    size_t n = std::min(static_cast<size_t>(count), m_s.size());
    return CString(m_s.substr(m_s.size() - n));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // A negative start moves to 0 without shortening count: Mid(-2, 3) of "hello" is "hel".
    if (first < 0) first = 0;
    // substr throws for a start beyond the end, so that case is answered here; a count that is too
    // long is simply cut by substr.
    if (count <= 0 || static_cast<size_t>(first) >= m_s.size()) return CString();
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char ch, int start) const
{
    if (start < 0) start = 0;
    size_t at = m_s.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCTSTR sub, int start) const
{
    if (start < 0) start = 0;
    // An empty or null sub matches at start itself, as long as start is not past the end.
    size_t at = m_s.find(sub ? sub : "", static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    size_t at = m_s.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(LPCTSTR old, LPCTSTR with)
{
    // Both arguments are copied before the text changes, so they may point into this very string.
    std::string from(old ? old : ""), to(with ? with : "");
    // An empty pattern matches at every position, and the loop below would not end.
    if (from.empty()) return 0;
    int count = 0;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "a" to "aa" turns "aba" into "aabaa" and returns 2.
    for (size_t at = m_s.find(from); at != std::string::npos; at = m_s.find(from, at + to.size())) {
        m_s.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

void CString::MakeUpper()
{
    // The cast to unsigned char matters: toupper is undefined for negative values, which bytes
    // from 0x80 up have where char is signed.
    for (char& c : m_s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void CString::MakeLower()
{
    for (char& c : m_s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[i]))) ++i;
    m_s.erase(0, i);
}

void CString::TrimRight()
{
    size_t n = m_s.size();
    while (n > 0 && std::isspace(static_cast<unsigned char>(m_s[n - 1]))) --n;
    m_s.resize(n);
}

void CString::Format(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

namespace {
// Whether the format holds no conversions but %s, %d and %%: the texts shown for every item of a
// model, which are then put together without the C library's general formatter.
bool IsPlainFormat(const char* format)
{
    // Stepping by two skips the character after the percent sign, so "%%d" is read as "%%" and a
    // plain d. A lone percent sign at the end returns false before the step could pass the
    // terminator.
    for (const char* p = format; (p = std::strchr(p, '%')); p += 2)
        if (p[1] != 's' && p[1] != 'd' && p[1] != '%') return false;
    return true;
}

// Formats a plain format into out (size bytes); the length, or -1 when it does not fit.
int FormatPlain(char* out, size_t size, const char* format, va_list args)
{
    size_t n = 0;
    auto put = [&](const char* text, size_t length) {
        // The >= keeps one byte for the terminator: a 256-byte buffer takes at most 255
        // characters.
        if (n + length >= size) return false;
        std::memcpy(out + n, text, length);
        n += length;
        return true;
    };
    for (const char* p = format; *p;) {
        const char* percent = std::strchr(p, '%');
        if (!percent) {
            if (!put(p, std::strlen(p))) return -1;
            break;
        }
        if (!put(p, static_cast<size_t>(percent - p))) return -1;
        bool fits;
        if (percent[1] == 's') {
            const char* text = va_arg(args, const char*);
            if (!text) text = "(null)";
            fits = put(text, std::strlen(text));
        } else if (percent[1] == 'd') {
            char digits[16];
            const int value = va_arg(args, int);
            // Negating as unsigned also covers INT_MIN, whose magnitude 2147483648 does not fit an
            // int.
            unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
            char* d = digits + sizeof digits;
            // Digits are written backwards from the end of the buffer: 405 stores 5, 0, 4. The
            // do-while makes 0 come out as "0".
            do *--d = static_cast<char>('0' + magnitude % 10); while (magnitude /= 10);
            if (value < 0) *--d = '-';
            fits = put(d, static_cast<size_t>(digits + sizeof digits - d));
        } else {
            fits = put("%", 1);
        }
        if (!fits) return -1;
        p = percent + 2;
    }
    out[n] = '\0';
    return static_cast<int>(n);
}
} // namespace

void CString::FormatV(LPCTSTR format, va_list args)
{
    // Most texts fit a buffer on the stack: formatted once there, then copied. Only a longer one
    // is formatted a second time, at its full length. Either way the arguments may be this text.
    char local[256];
    if (format && IsPlainFormat(format)) {
        // Each trial run reads a copy, since a va_list is used up by reading. args must still
        // stand at the first argument for the later passes.
        va_list copy;
        va_copy(copy, args);
        const int n = FormatPlain(local, sizeof local, format, copy);
        va_end(copy);
        if (n >= 0) {
            m_s.assign(local, static_cast<size_t>(n));
            return;
        }
    }
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(local, sizeof local, format, copy);
    va_end(copy);
    if (n < 0) {
        m_s.clear();
        return;
    }
    // vsnprintf returns the full length without the terminator, so 255 fits and 256 means the text
    // was cut.
    if (static_cast<size_t>(n) < sizeof local) {
        m_s.assign(local, static_cast<size_t>(n));
        return;
    }
    // Built apart from m_s, because an argument may point into the current text until formatting
    // is done.
    std::string text(static_cast<size_t>(n), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    m_s = std::move(text);
}

BOOL CString::LoadString(UINT id)
{
    LPCTSTR text = AfxFindString(id);
    m_s = text ? text : "";
    return text != nullptr;
}

LPTSTR CString::GetBuffer(int minLength)
{
    // Only grows: the present text stays and is padded with NULs. The padding counts as length
    // until ReleaseBuffer, and the pointer holds only until the string changes.
    if (minLength > GetLength()) m_s.resize(static_cast<size_t>(minLength));
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0) {
        // After GetBuffer(10) and writing "abc", this brings the length back from 10 to 3.
        m_s.resize(std::strlen(m_s.c_str()));
    } else {
        m_s.resize(static_cast<size_t>(newLength));
    }
}
