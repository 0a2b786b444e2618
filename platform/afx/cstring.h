// CString: a single-byte character string with value semantics.
// Every byte, NUL aside, is kept as it is; comparisons are byte-wise and case-sensitive.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/win/wintypes.h"

// Converts implicitly from and to LPCTSTR, so objects and C strings mix freely in calls. That
// two-way conversion is why the operators below have separate overloads for LPCTSTR.
class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR text) : m_s(text ? text : "") {}
    // Takes exactly length bytes without looking for a terminator, so text must hold that many and
    // length must not be negative.
    CString(LPCTSTR text, int length) : m_s(text ? std::string(text, static_cast<size_t>(length)) : std::string()) {}
    // A repeat of zero or less gives an empty string.
    CString(char ch, int repeat = 1) : m_s(static_cast<size_t>(repeat > 0 ? repeat : 0), ch) {}
    explicit CString(const std::string& s) : m_s(s) {}
    explicit CString(std::string&& s) noexcept : m_s(std::move(s)) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR text) { m_s = text ? text : ""; return *this; }
    CString& operator=(char ch) { m_s.assign(1, ch); return *this; }

    // The pointer stays valid only until the text changes or the object ends. Arguments for the
    // "..." of Format are not converted by this operator; cast them to LPCTSTR.
    operator LPCTSTR() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }

    int GetLength() const { return static_cast<int>(m_s.size()); }
    BOOL IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // Checked access: an index equal to the length throws std::out_of_range, and so does a
    // negative one, which becomes a huge size_t.
    char GetAt(int index) const { return m_s.at(static_cast<size_t>(index)); }
    void SetAt(int index, char ch) { m_s.at(static_cast<size_t>(index)) = ch; }
    char operator[](int index) const { return GetAt(index); }

    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    // Appending null leaves the text as it is.
    CString& operator+=(LPCTSTR s) { if (s) m_s += s; return *this; }
    CString& operator+=(char ch) { m_s += ch; return *this; }

    int Compare(LPCTSTR s) const;
    int CompareNoCase(LPCTSTR s) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int Replace(LPCTSTR old, LPCTSTR with);

    void MakeUpper();
    void MakeLower();
    void TrimLeft();
    void TrimRight();
    void Trim() { TrimRight(); TrimLeft(); }

    // The attribute counts the hidden this pointer as argument 1, so the format is 2 and the
    // values start at 3. It lets the compiler check the values against the format.
    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR format, va_list args);

    // Loads the text of a string-table entry; FALSE (and empty) when the table has none.
    BOOL LoadString(UINT id);

    // Writable buffer of at least minLength bytes; ReleaseBuffer cuts at the first NUL or at newLength.
    LPTSTR GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);
    // The text becomes the length characters at text (a null among them is kept).
    void SetString(LPCTSTR text, int length) { m_s.assign(text, static_cast<size_t>(length)); }

private:
    std::string m_s;
};

// Each form copies the left operand and appends to the copy, leaving both operands unchanged. A
// null LPCTSTR on either side adds nothing.
inline CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
inline CString operator+(const CString& a, LPCTSTR b) { CString r(a); r += b; return r; }
inline CString operator+(LPCTSTR a, const CString& b) { CString r(a); r += b; return r; }
inline CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
inline CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

// Compares the full length, including any NUL inside, while the LPCTSTR forms go through Compare
// and stop at the first NUL.
inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
// Without this exact match, a == "x" would be ambiguous: either side could be converted to the
// type of the other.
inline bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
inline bool operator!=(LPCTSTR a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator<(const CString& a, LPCTSTR b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, LPCTSTR b) { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, LPCTSTR b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, LPCTSTR b) { return a.Compare(b) >= 0; }

// Lets CString be a key in unordered containers. It hashes the same std::string that operator==
// compares, so equal keys get equal hashes; change the two together.
template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
