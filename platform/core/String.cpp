/*
 * Implements a string held as UTF-8 whose positions and lengths count bytes, with a few methods
 * that count characters instead. Cutting by position moves the cut to a character boundary, while
 * Insert, Delete and the searches use byte positions as given. Comparison and case mapping decode
 * the text and share the same two folding functions. Formatting goes through one helper, and the
 * message functions fill texts loaded from the string table.
 */
#include "platform/core/String.h"

#include "platform/core/CLocale.h"
#include "platform/core/CodePage.h"
#include "platform/core/StringTable.h"

#include <algorithm>
#include <clocale>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <utility>
#include <vector>

namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character; all others start one.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Moves a byte index back to the start of the character it lies in.
std::size_t CharStart(const std::string& s, std::size_t i)
{
    if (i >= s.size())
        return s.size();
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i])))
        --i;
    return i;
}

// The collation key of a code point: its Windows-1252 byte, else above all bytes.
std::uint32_t CodePageKey(char32_t cp)
{
    // Text thus sorts in Windows-1252 byte order: the euro sign (byte 0x80) comes before 'À'
    // (0xC0). A character outside the code page, such as U+03B1, gets 0x100 + 0x3B1 = 0x4B1.
    const int b = CodePage::ToCp1252Byte(cp);
    return b >= 0 ? std::uint32_t(b) : 0x100u + std::uint32_t(cp);
}

// The letters of the code page outside Latin-1 that have two cases.
constexpr std::pair<char32_t, char32_t> kExtraCases[] = {
    {0x0160, 0x0161}, // Š š
    {0x0152, 0x0153}, // Œ œ
    {0x017D, 0x017E}, // Ž ž
    {0x0178, 0x00FF}, // Ÿ ÿ
};

char32_t FoldLower(char32_t cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 32;
    // In Latin-1 the two cases lie 32 apart; 0xD7 is the multiplication sign and has no lower
    // case.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    for (const auto& [upper, lower] : kExtraCases)
        if (cp == upper)
            return lower;
    return cp;
}

char32_t FoldUpper(char32_t cp)
{
    if (cp >= 'a' && cp <= 'z')
        return cp - 32;
    // 0xF7 is the division sign. 0xFF is left out because its capital, U+0178, lies outside
    // Latin-1 and comes from the table.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
        return cp - 32;
    for (const auto& [upper, lower] : kExtraCases)
        if (cp == lower)
            return upper;
    return cp;
}

// The collation key of the character at i, advancing i past it. A malformed
// byte sorts by its value after every character, so that texts compare
// equal only when their bytes are equal.
template <class Fold>
std::uint32_t NextKey(std::string_view s, std::size_t& i, Fold fold)
{
    const std::size_t start = i;
    const char32_t cp = CodePage::DecodeUtf8(s, i);
    // A genuine U+FFFD takes three bytes, so an advance of one byte means a malformed one. The
    // offset 0x200000 lies above the largest character key, 0x100 + 0x10FFFF.
    if (cp == 0xFFFD && i - start == 1)
        return 0x200000u + static_cast<unsigned char>(s[start]);
    return CodePageKey(fold(cp));
}

template <class Fold>
int CompareCodePoints(std::string_view a, std::string_view b, Fold fold)
{
    std::size_t ia = 0, ib = 0;
    while (ia < a.size() && ib < b.size()) {
        const std::uint32_t ka = NextKey(a, ia, fold);
        const std::uint32_t kb = NextKey(b, ib, fold);
        if (ka != kb)
            return ka < kb ? -1 : 1;
    }
    // All compared characters were equal, so the text with characters left over is the greater
    // one.
    if (ia < a.size())
        return 1;
    if (ib < b.size())
        return -1;
    return 0;
}

template <class Fold>
std::string MapCodePoints(const std::string& s, Fold fold)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();)
        CodePage::AppendUtf8(out, fold(CodePage::DecodeUtf8(s, i)));
    return out;
}

std::string FormatToString(const char* pszFormat, va_list args)
{
    CCLocaleScope cLocale; // the toolkit may have set the user's locale
    va_list copy;
    // The arguments may have to be walked twice, and a va_list is used up by the first pass; that
    // pass therefore takes the copy.
    va_copy(copy, args);
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, pszFormat, copy);
    va_end(copy);
    if (n < 0)
        return {};
    // The count excludes the terminator: 255 characters still fit in the small buffer, while 256
    // need the second pass.
    if (std::size_t(n) < sizeof small)
        return std::string(small, std::size_t(n));
    std::string big(std::size_t(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), pszFormat, args);
    // Drops the terminator that vsnprintf wrote inside the string.
    big.resize(std::size_t(n));
    return big;
}

} // namespace

int CString::Compare(const char* psz) const
{
    return CompareCodePoints(m_s, psz ? psz : "", [](char32_t c) { return c; });
}

int CString::CompareNoCase(const char* psz) const
{
    return CompareCodePoints(m_s, psz ? psz : "", FoldLower);
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    // A negative start becomes 0 without shortening the count.
    nFirst = std::max(nFirst, 0);
    nCount = std::max(nCount, 0);
    if (std::size_t(nFirst) >= m_s.size())
        return {};
    // Both ends move back to a character start, so adjoining pieces never share or lose a
    // character. For "aéb" (4 bytes), Left(2) is "a" and Mid(2) is "éb".
    const std::size_t first = CharStart(m_s, std::size_t(nFirst));
    // The sum is formed in size_t, so a large count cannot overflow int.
    const std::size_t end = CharStart(m_s, std::min(m_s.size(), std::size_t(nFirst) + std::size_t(nCount)));
    return CString(m_s.substr(first, end > first ? end - first : 0));
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    nCount = std::clamp(nCount, 0, GetLength());
    std::size_t first = m_s.size() - std::size_t(nCount);
    // Here the cut moves forward, so the result never exceeds nCount bytes: Right(2) of "aéb" is
    // "b".
    while (first < m_s.size() && IsContinuation(static_cast<unsigned char>(m_s[first])))
        ++first;
    return CString(m_s.substr(first));
}

CString CString::SpanIncluding(const char* pszCharSet) const
{
    // When every character belongs to the set, the search gives npos and min turns that into the
    // whole length.
    return CString(m_s.substr(0, std::min(m_s.size(), m_s.find_first_not_of(pszCharSet ? pszCharSet : ""))));
}

CString CString::SpanExcluding(const char* pszCharSet) const
{
    return CString(m_s.substr(0, std::min(m_s.size(), m_s.find_first_of(pszCharSet ? pszCharSet : ""))));
}

void CString::MakeUpper()
{
    m_s = MapCodePoints(m_s, FoldUpper);
}

void CString::MakeLower()
{
    m_s = MapCodePoints(m_s, FoldLower);
}

void CString::MakeReverse()
{
    // Reversing the bytes would tear multi-byte characters apart, so whole code points are
    // reversed.
    std::vector<char32_t> cps;
    for (std::size_t i = 0; i < m_s.size();)
        cps.push_back(CodePage::DecodeUtf8(m_s, i));
    std::string out;
    out.reserve(m_s.size());
    for (auto it = cps.rbegin(); it != cps.rend(); ++it)
        CodePage::AppendUtf8(out, *it);
    m_s = std::move(out);
}

void CString::TrimLeft()
{
    TrimLeft(" \t\r\n\v\f");
}

void CString::TrimRight()
{
    TrimRight(" \t\r\n\v\f");
}

void CString::TrimLeft(const char* pszChars)
{
    // If only characters of the set are present, npos is cut down to the length and the string
    // becomes empty.
    m_s.erase(0, std::min(m_s.size(), m_s.find_first_not_of(pszChars ? pszChars : "")));
}

void CString::TrimRight(const char* pszChars)
{
    const std::size_t last = m_s.find_last_not_of(pszChars ? pszChars : "");
    m_s.erase(last == std::string::npos ? 0 : last + 1);
}

int CString::Find(char ch, int nStart) const
{
    // A start equal to the length is allowed and finds no character.
    if (nStart < 0 || std::size_t(nStart) > m_s.size())
        return -1;
    const std::size_t i = m_s.find(ch, std::size_t(nStart));
    return i == std::string::npos ? -1 : int(i);
}

int CString::Find(const char* pszSub, int nStart) const
{
    if (!pszSub || nStart < 0 || std::size_t(nStart) > m_s.size())
        return -1;
    const std::size_t i = m_s.find(pszSub, std::size_t(nStart));
    return i == std::string::npos ? -1 : int(i);
}

int CString::ReverseFind(char ch) const
{
    const std::size_t i = m_s.rfind(ch);
    return i == std::string::npos ? -1 : int(i);
}

int CString::FindOneOf(const char* pszCharSet) const
{
    const std::size_t i = m_s.find_first_of(pszCharSet ? pszCharSet : "");
    return i == std::string::npos ? -1 : int(i);
}

int CString::Replace(const char* pszOld, const char* pszNew)
{
    const std::string_view from(pszOld ? pszOld : "");
    const std::string_view to(pszNew ? pszNew : "");
    // An empty search text would match at the same position forever, because pos could not
    // advance.
    if (from.empty())
        return 0;
    int n = 0;
    std::string out;
    std::size_t pos = 0;
    // Hits do not overlap and inserted text is not searched again: replacing "aa" by "b" in "aaa"
    // gives "ba" and returns 1.
    for (std::size_t hit; (hit = m_s.find(from, pos)) != std::string::npos; pos = hit + from.size(), ++n) {
        out.append(m_s, pos, hit - pos);
        out.append(to);
    }
    if (n) {
        out.append(m_s, pos);
        // The string stays untouched until here, so both arguments may point into it.
        m_s = std::move(out);
    }
    return n;
}

int CString::Replace(char chOld, char chNew)
{
    int n = 0;
    for (char& c : m_s)
        if (c == chOld) {
            c = chNew;
            ++n;
        }
    return n;
}

int CString::Remove(char ch)
{
    const std::size_t before = m_s.size();
    std::erase(m_s, ch);
    return int(before - m_s.size());
}

int CString::Insert(int nIndex, const char* psz)
{
    // An index out of range inserts at the nearer end instead of failing.
    nIndex = std::clamp(nIndex, 0, GetLength());
    m_s.insert(std::size_t(nIndex), psz ? psz : "");
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    // A count reaching past the end deletes up to the end; an index out of range changes nothing.
    if (nIndex >= 0 && nCount > 0 && std::size_t(nIndex) < m_s.size())
        m_s.erase(std::size_t(nIndex), std::size_t(nCount));
    return GetLength();
}

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(const char* pszFormat, va_list args)
{
    // The text is complete before it is assigned, so an argument may point to this string's own
    // characters.
    m_s = FormatToString(pszFormat, args);
}

void CString::AppendFormat(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_s += FormatToString(pszFormat, args);
    va_end(args);
}

BOOL CString::LoadString(UINT nID)
{
    const char* psz = CStringTable::Lookup(nID);
    // An unknown id empties the string, so old text never survives a failed load.
    m_s = psz ? psz : "";
    return psz != nullptr;
}

int CString::GetCharCount() const
{
    return int(std::count_if(m_s.begin(), m_s.end(),
                             [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

CString CString::LeftChars(int nCount) const
{
    // Counts characters where Left counts bytes: LeftChars(2) of "aéb" is "aé", three bytes long.
    std::size_t i = 0;
    for (int n = 0; n < nCount && i < m_s.size(); ++n)
        CodePage::DecodeUtf8(m_s, i);
    return CString(m_s.substr(0, i));
}

std::string CString::ToCp1252() const
{
    return CodePage::Utf8ToCp1252(m_s);
}

CString CString::FromCp1252(std::string_view bytes)
{
    return CString(CodePage::Cp1252ToUtf8(bytes));
}

bool CString::IsValidUtf8(std::string_view bytes)
{
    return CodePage::IsValidUtf8(bytes);
}

CString CString::FromTextFileBytes(std::string_view bytes)
{
    // The text is judged as a whole: one invalid sequence makes all of it Windows-1252. Plain
    // ASCII reads the same either way.
    return IsValidUtf8(bytes) ? CString(bytes) : FromCp1252(bytes);
}

CString AfxLoadString(UINT nID)
{
    CString s;
    s.LoadString(nID);
    return s;
}

BOOL AfxExtractSubString(CString& rString, const char* pszFull, int nSub, char chSep)
{
    // The result is cleared before the source is read, so pszFull must not point into rString.
    rString.Empty();
    if (!pszFull || nSub < 0)
        return FALSE;
    std::string_view full(pszFull);
    for (; nSub > 0; --nSub) {
        // Each round drops one field and its separator. In "a,,c", field 1 is empty but present
        // and gives TRUE, while field 3 does not exist and gives FALSE.
        const std::size_t sep = full.find(chSep);
        if (sep == std::string_view::npos)
            return FALSE;
        full.remove_prefix(sep + 1);
    }
    rString = CString(full.substr(0, full.find(chSep)));
    return TRUE;
}

namespace {

// String nID with "%1".."%<n>" replaced by the values, in one pass so that a
// value that itself holds "%2" is not substituted again. A marker without a
// value stays as it is.
void FormatStringN(CString& rString, UINT nID, std::initializer_list<const char*> values)
{
    const CString format = AfxLoadString(nID);
    std::string out;
    const std::string& f = format.str();
    for (std::size_t i = 0; i < f.size(); ++i) {
        // The digit becomes a zero-based index, so "%2" gives 1. A character below '1' wraps to a
        // huge number, and a '%' at the very end gets values.size(); the single range check
        // rejects both.
        const std::size_t k = i + 1 < f.size() ? std::size_t(f[i + 1] - '1') : values.size();
        if (f[i] == '%' && k < values.size()) {
            const char* value = values.begin()[k];
            out += value ? value : "";
            ++i;
        } else {
            out += f[i];
        }
    }
    // Written last, so a value may point into rString.
    rString = CString(std::move(out));
}

} // namespace

void AfxFormatString2(CString& rString, UINT nID, const char* psz1, const char* psz2)
{
    FormatStringN(rString, nID, {psz1, psz2});
}

void AfxFormatString1(CString& rString, UINT nID, const char* psz1)
{
    FormatStringN(rString, nID, {psz1});
}

locale_t QvCLocale()
{
    // Created on the first call and shared by all callers for the rest of the process, so they
    // must not free it.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}
