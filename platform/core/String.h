#pragma once
// CString: the text type of the whole suite. UTF-8 in memory; Windows-1252
// only where bytes cross into exchanged files (see ToCp1252/FromCp1252).
// Lengths and indexes count bytes; Left, Mid and Right never split a
// character (a cut inside a character moves back to its start).

#include "platform/core/WinTypes.h"

#include <compare>
#include <cstdarg>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* psz) : m_s(psz ? psz : "") {}
    CString(const char* pch, int nLength) : m_s(pch ? std::string(pch, std::size_t(nLength > 0 ? nLength : 0)) : std::string()) {}
    CString(std::string s) : m_s(std::move(s)) {}
    CString(std::string_view s) : m_s(s) {}
    CString(char ch, int nRepeat) : m_s(std::size_t(nRepeat > 0 ? nRepeat : 0), ch) {}

    int GetLength() const { return int(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    char GetAt(int i) const { return m_s.at(std::size_t(i)); }
    char operator[](int i) const { return GetAt(i); }
    void SetAt(int i, char ch) { m_s.at(std::size_t(i)) = ch; }

    operator const char*() const { return m_s.c_str(); }
    const char* c_str() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }
    std::string_view view() const { return m_s; }

    CString& operator=(const char* psz) { m_s = psz ? psz : ""; return *this; }
    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const char* psz) { if (psz) m_s += psz; return *this; }
    CString& operator+=(char ch) { m_s += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_s); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }

    // Exact comparison in Windows-1252 code-page order.
    int Compare(const char* psz) const;
    // Comparison ignoring the case of the code page's letters, in code-page order.
    int CompareNoCase(const char* psz) const;
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        return a.Compare(b.c_str()) <=> 0;
    }

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(const char* pszCharSet) const;
    CString SpanExcluding(const char* pszCharSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    void TrimLeft();
    void TrimRight();
    void Trim() { TrimRight(); TrimLeft(); }
    void TrimLeft(const char* pszChars);
    void TrimRight(const char* pszChars);

    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* pszCharSet) const;
    int Replace(const char* pszOld, const char* pszNew);
    int Replace(char chOld, char chNew);
    int Remove(char ch);
    int Insert(int nIndex, const char* psz);
    int Delete(int nIndex, int nCount = 1);

    // printf-style formatting in the C convention (decimal point, no
    // grouping), whatever locale the process runs in.
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* pszFormat, va_list args) __attribute__((format(printf, 2, 0)));
    void AppendFormat(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

    // The text of string-table entry nID; FALSE and an empty text when the
    // table has no such entry.
    BOOL LoadString(UINT nID);

    // Number of characters (code points).
    int GetCharCount() const;
    // The first nCount characters.
    CString LeftChars(int nCount) const;

    // Windows-1252 bytes; a character outside the code page becomes '?'.
    std::string ToCp1252() const;
    static CString FromCp1252(std::string_view bytes);
    static bool IsValidUtf8(std::string_view bytes);
    // Text read from a settings or table file: UTF-8 when the bytes are valid
    // UTF-8, else Windows-1252.
    static CString FromTextFileBytes(std::string_view bytes);

private:
    std::string m_s;
};

// Text of a string-table entry; empty when missing.
CString AfxLoadString(UINT nID);
// The nSub-th piece of a text split at chSep; FALSE when there is none.
BOOL AfxExtractSubString(CString& rString, const char* pszFull, int nSub, char chSep = '\n');
// String nID with every "%1" replaced by psz1 (and "%2" by psz2).
void AfxFormatString1(CString& rString, UINT nID, const char* psz1);
void AfxFormatString2(CString& rString, UINT nID, const char* psz1, const char* psz2);

// The text itself (not its address) on a stream.
inline std::ostream& operator<<(std::ostream& os, const CString& s)
{
    return os << s.str();
}

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& s) const noexcept { return std::hash<std::string>{}(s.str()); }
};
