/*
 * Reads, checks and writes the semicolon-separated lines of a profile table. Parse tests a whole
 * line and returns 0 or the identifier of a message; after the last test it lets
 * SplitAsciiProfilLine, which itself refuses nothing, fill the members. The cleaning and
 * formatting methods serve the writing side and follow the same limits, so that what they produce
 * can be read back. WriteLine turns the finished text into bytes.
 */
#include "steel/tables/ProLibAsciiLine.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "platform/core/Archive.h"
#include "platform/core/CLocale.h"
#include "platform/core/CodePage.h"
#include "resources/framework_resourcesIds.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kBlanks = " \t";
constexpr const char* kQuotedBlanks = " \t'";
// What a table code cannot hold: it is the line's first field, unquoted.
constexpr const char* kCodeBreakers = "; \t'";
// Just above the largest float: what "%.3e" makes of it.
constexpr double kLargestWritten = double(FLT_MAX) * 1.001;
// The form of a value that its field's format would write as zero.
constexpr const char* kExponentForm = "%.3e";
// The form of a value too long for its field's format, with every digit
// of a float or a double.
constexpr const char* kFloatExponentForm = "%.8e";
constexpr const char* kDoubleExponentForm = "%.16e";
// A code, name or text character is at most four bytes.
constexpr int kMaxCharBytes = 4;
// The line's bytes around the code, name and text: the number (at most 11
// characters), the quotes, tabs and separators, and the flag.
constexpr int kFixedPartLength = 40;

using Line = CProLibAsciiLine;
// Checked at compile time with four bytes for every character; raising one of the limits may
// require a larger kMaxLineLength.
static_assert(kFixedPartLength + kMaxCharBytes * (Line::kMaxCodeLength + Line::kMaxNameLength + Line::kMaxTextLength) +
                      Line::kValueFieldsThatFit * (Line::kMaxValueLength + 2) <=
                  Line::kMaxLineLength,
              "the line of a profile with the longest code, name and text must fit the reader's line");

// Takes its text by value, so the caller's string is unchanged. Characters of the set go in any
// order and number: with the quoted set, " 'HEB ' " becomes "HEB".
CString Trimmed(CString strText, const char* pszChars)
{
    strText.TrimLeft(pszChars);
    strText.TrimRight(pszChars);
    return strText;
}

// A quoted field must be quoted at both ends; a ";" inside a quoted name
// leaves one half with an apostrophe at one end only.
bool IsQuotingBroken(const CString& strField)
{
    const CString strBare = Trimmed(strField, kBlanks);
    if (strBare.IsEmpty())
        return false;
    const bool bOpens = strBare[0] == '\'';
    const bool bCloses = strBare[strBare.GetLength() - 1] == '\'';
    // 'UNP;80' splits into 'UNP and 80', each with one apostrophe. A lone apostrophe both opens
    // and closes, hence its own test; a field without quotes passes.
    return bOpens != bCloses || strBare == "'";
}

bool IsControl(char32_t cp)
{
    // The tab is left out because it counts as a blank; 0x7F to 0x9F covers delete and the second
    // control block.
    return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp < 0xA0);
}

// The text with pszBy in place of every character that bDrop picks.
template <class Pred>
CString Replaced(const CString& strText, Pred bDrop, const char* pszBy)
{
    const std::string& s = strText.str();
    std::string result;
    result.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t nStart = i;
        // Decoding moves i past the character, which is also what ends the loop. A kept character
        // is copied as its original bytes, not encoded anew.
        const char32_t cp = CodePage::DecodeUtf8(s, i);
        if (bDrop(cp))
            result += pszBy;
        else
            result.append(s, nStart, i - nStart);
    }
    return CString(result);
}

// The conversion of a printf format ("%8.3e" of "h = %8.3e m"), without
// length modifiers; the fallback when it has none of the accepted kinds.
CString ConversionOf(const CString& strFormat, const char* pszKinds, const char* pszFallback)
{
    const std::string& s = strFormat.str();
    // Skips "%%", which prints a percent sign and takes no argument. The first real conversion
    // decides: if it is not acceptable, later ones are not tried.
    for (std::size_t i = s.find('%'); i != std::string::npos; i = s.find('%', i)) {
        if (i + 1 < s.size() && s[i + 1] == '%') {
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        CString strSpec = "%";
        while (j < s.size() && std::strchr("-+ #0", s[j]))
            strSpec += s[j++];
        while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.'))
            strSpec += s[j++];
        // Length modifiers are dropped because the callers pass a plain double or int: "%8.3lf"
        // becomes "%8.3f". A "*" width ends in the fallback, so no missing argument is ever read.
        while (j < s.size() && std::strchr("hlLqjzt", s[j]))
            ++j;
        if (j < s.size() && std::strchr(pszKinds, s[j]) && strSpec.GetLength() < 16)
            return strSpec + s[j];
        break;
    }
    return pszFallback;
}

} // namespace

BOOL CProLibAsciiLine::IsBlank(const CString& strLine)
{
    return Trimmed(strLine, kBlanks).IsEmpty();
}

int CProLibAsciiLine::SplitAsciiProfilLine(const CString& strLine, CString& rCode, CString& rName, CString& rText,
                                           CString& rValues, int& rNumber, int& rFlag)
{
    std::vector<CString> fields;
    int nStart = 0;
    while (int(fields.size()) < kFixedFields) {
        const int nSemicolon = strLine.Find(';', nStart);
        if (nSemicolon < 0) {
            fields.push_back(strLine.Mid(nStart));
            // One past the end marks a line that stopped within the fixed fields or right after
            // the flag. A line ending in ";" after the flag gives nStart equal to the length
            // instead, and so one empty value.
            nStart = strLine.GetLength() + 1;
            break;
        }
        fields.push_back(strLine.Mid(nStart, nSemicolon - nStart));
        nStart = nSemicolon + 1;
    }
    // Pads a short line with empty fields, so the fixed indexes below are valid.
    fields.resize(kFixedFields);
    rCode = fields[0];
    rName = Trimmed(fields[2], kQuotedBlanks);
    rText = Trimmed(fields[3], kQuotedBlanks);
    rValues = nStart <= strLine.GetLength() ? strLine.Mid(nStart) : CString();
    // An empty or unreadable number becomes 0 here, whereas Parse refuses it.
    if (!ParseInt(fields[1], rNumber))
        rNumber = 0;
    if (!ParseInt(fields[6], rFlag))
        rFlag = 0;
    return nStart <= strLine.GetLength() ? int(SplitValues(rValues).size()) : 0;
}

std::vector<CString> CProLibAsciiLine::SplitValues(const CString& strValues)
{
    std::vector<CString> pieces;
    int nStart = 0;
    // Empty pieces are kept, so a value's position stays its meaning: "0.1;;0.2" gives three
    // pieces, and an empty text gives one.
    for (;;) {
        const int nSemicolon = strValues.Find(';', nStart);
        if (nSemicolon < 0) {
            pieces.push_back(strValues.Mid(nStart));
            return pieces;
        }
        pieces.push_back(strValues.Mid(nStart, nSemicolon - nStart));
        nStart = nSemicolon + 1;
    }
}

UINT CProLibAsciiLine::Parse(const CString& strLine, CString& rDetail)
{
    // The detail is filled just for a bad integer, code or value; for the other messages it stays
    // empty.
    rDetail.Empty();
    if (strLine.GetLength() > kMaxLineLength || HasControlCharacter(strLine))
        return IDS_TABLE_LINE_CHARACTERS;

    // The fixed fields, each checked before the split trims them.
    std::vector<CString> fields;
    int nStart = 0;
    // Each field before the flag needs its semicolon. The flag itself may end the line, which then
    // has no values.
    while (int(fields.size()) < kFixedFields - 1) {
        const int nSemicolon = strLine.Find(';', nStart);
        if (nSemicolon < 0)
            return IDS_TABLE_LINE_FIELDS;
        fields.push_back(strLine.Mid(nStart, nSemicolon - nStart));
        nStart = nSemicolon + 1;
    }
    const int nFlagEnd = strLine.Find(';', nStart);
    fields.push_back(nFlagEnd < 0 ? strLine.Mid(nStart) : strLine.Mid(nStart, nFlagEnd - nStart));
    const CString strValues = nFlagEnd < 0 ? CString() : strLine.Mid(nFlagEnd + 1);

    // Quoting is tested before the integers: a semicolon inside a name shifts the later fields,
    // and the message should name that cause rather than a bad flag.
    for (int i = 2; i <= 5; ++i)
        if (IsQuotingBroken(fields[std::size_t(i)]))
            return IDS_TABLE_LINE_SEMICOLON;
    // A shifted line puts a quoted text where the flag belongs.
    if (fields[6].Find('\'') >= 0)
        return IDS_TABLE_LINE_SEMICOLON;
    for (int i : {1, 6}) {
        int nValue = 0;
        if (!ParseInt(fields[std::size_t(i)], nValue)) {
            rDetail = Trimmed(fields[std::size_t(i)], kBlanks);
            return IDS_TABLE_LINE_INTEGER;
        }
    }
    // The code is not trimmed, so a blank before or after it makes CanCarryCode refuse the line.
    const CString strCode = fields[0];
    if (strCode.GetCharCount() > kMaxCodeLength || Trimmed(fields[2], kQuotedBlanks).GetCharCount() > kMaxNameLength ||
        Trimmed(fields[3], kQuotedBlanks).GetCharCount() > kMaxTextLength)
        return IDS_TABLE_LINE_TOO_LONG;
    if (!CanCarryCode(strCode)) {
        rDetail = strCode;
        return IDS_TABLE_LINE_CODE;
    }
    // An empty piece is accepted as a value not given; an apostrophe points to a shifted text
    // field.
    for (const CString& strPiece : SplitValues(strValues)) {
        float value = 0.0f;
        if (strPiece.Find('\'') >= 0)
            return IDS_TABLE_LINE_SEMICOLON;
        if (ParseValue(strPiece, value) == valueBad) {
            rDetail = Trimmed(strPiece, kBlanks);
            return IDS_TABLE_LINE_VALUE;
        }
    }

    // The members change here, after every test, so a refused line leaves the previous contents in
    // place.
    SplitAsciiProfilLine(strLine, m_strCode, m_strName, m_strText, m_strValues, m_nNumber, m_nFlag);
    return 0;
}

CProLibAsciiLine::ValueKind CProLibAsciiLine::ParseValue(const CString& strPiece, float& rValue)
{
    CString strNumber = Trimmed(strPiece, kBlanks);
    // For an empty or bad piece rValue keeps what the caller put in it.
    if (strNumber.IsEmpty())
        return valueEmpty;
    // Digits, signs, one decimal sign (a point or a comma) and an exponent;
    // no "nan", "inf" or hexadecimal forms.
    if (strNumber.SpanIncluding("0123456789+-.,eE").GetLength() != strNumber.GetLength())
        return valueBad;
    if (strNumber.Find('.') >= 0 && strNumber.Find(',') >= 0)
        return valueBad;
    // Makes "0,125" read as 0.125; the test above has already excluded a mix such as "1.000,5".
    strNumber.Replace(',', '.');
    char* pEnd = nullptr;
    const double value = ::strtod_l(strNumber.c_str(), &pEnd, QvCLocale());
    // The character test lets forms like "1-2" or "1.2.3" through; they fail here because the
    // conversion stops before the end of the text.
    if (pEnd == strNumber.c_str() || *pEnd != '\0' || !std::isfinite(value) || std::fabs(value) > kLargestWritten)
        return valueBad;
    // The largest float written with "%.3e" is 3.403e+38, slightly more than a float holds. Values
    // in that narrow band are brought back to the limit instead of being refused.
    rValue = std::fabs(value) >= double(FLT_MAX) ? std::copysign(FLT_MAX, float(value)) : float(value);
    return valueNumber;
}

BOOL CProLibAsciiLine::ParseInt(const CString& strPiece, int& rValue)
{
    const CString strNumber = Trimmed(strPiece, kBlanks);
    if (strNumber.IsEmpty() || strNumber.SpanIncluding("0123456789+-").GetLength() != strNumber.GetLength())
        return FALSE;
    char* pEnd = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise look like a new one.
    errno = 0;
    const long long value = std::strtoll(strNumber.c_str(), &pEnd, 10);
    // The wider type makes 3000000000 detectable as out of range instead of wrapping; rValue is
    // then left alone.
    if (pEnd == strNumber.c_str() || *pEnd != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return FALSE;
    rValue = int(value);
    return TRUE;
}

BOOL CProLibAsciiLine::HasControlCharacter(const CString& strText)
{
    const std::string& s = strText.str();
    for (std::size_t i = 0; i < s.size();)
        if (IsControl(CodePage::DecodeUtf8(s, i)))
            return TRUE;
    return FALSE;
}

BOOL CProLibAsciiLine::CanCarryText(const CString& strText, int nMaxLength)
{
    // The limit counts characters, not bytes; the compile-time check above allows for the
    // difference.
    return strText.Find(';') < 0 && !HasControlCharacter(strText) && strText.GetCharCount() <= nMaxLength;
}

BOOL CProLibAsciiLine::CanCarryCode(const CString& strCode)
{
    return !strCode.IsEmpty() && strCode.GetCharCount() <= kMaxCodeLength && strCode.FindOneOf(kCodeBreakers) < 0 &&
           !HasControlCharacter(strCode);
}

BOOL CProLibAsciiLine::CanWriteCode(const CString& strCode)
{
    // Judges the code as it would be written: "UNP 80" passes as "UNP80", while a code of blanks
    // alone becomes empty and fails.
    return CanCarryCode(CleanCode(strCode));
}

CString CProLibAsciiLine::Clean(const CString& strText)
{
    // A blank in place of each character keeps words apart, so "a;b" becomes "a b". Tabs survive.
    return Replaced(strText, [](char32_t cp) { return cp == ';' || IsControl(cp); }, " ");
}

CString CProLibAsciiLine::LineText(const CString& strText)
{
    // Trimming comes second because cleaning can create blanks at the ends: "HEB;" turns into "HEB
    // " and then "HEB".
    return Trimmed(Clean(strText), kQuotedBlanks);
}

CString CProLibAsciiLine::CleanCode(const CString& strCode)
{
    // Breaking characters are removed, since a blank would itself break a code. The 0x80 test
    // keeps strchr to ASCII; a zero, which strchr would find as the terminator, is already caught
    // as a control character.
    const auto bBreaks = [](char32_t cp) { return IsControl(cp) || (cp < 0x80 && std::strchr(kCodeBreakers, int(cp))); };
    return Replaced(strCode, bBreaks, "");
}

CString CProLibAsciiLine::PadExponent(const CString& strNumber)
{
    CString strPadded = strNumber;
    const int nE = strPadded.FindOneOf("eE");
    if (nE < 0)
        return strPadded;
    int nDigits = nE + 1;
    if (nDigits < strPadded.GetLength() && (strPadded[nDigits] == '+' || strPadded[nDigits] == '-'))
        ++nDigits;
    const int nCount = strPadded.Mid(nDigits).SpanIncluding("0123456789").GetLength();
    // Fills the exponent to three digits behind its sign: "1.5e-05" becomes "1.5e-005". Three
    // digits or more stay as they are, and so does a number without an exponent.
    if (nCount > 0 && nCount < 3)
        strPadded.Insert(nDigits, CString('0', 3 - nCount));
    return strPadded;
}

CString CProLibAsciiLine::FormatValue(CQvRecord* pRecord, int nFieldId)
{
    CString strValue;
    switch (pRecord->GetFieldType(nFieldId)) {
    case QVT_FLOAT:
    case QVT_DOUBLE: {
        const double value = pRecord->GetFieldType(nFieldId) == QVT_FLOAT ? double(pRecord->GetFieldFloat(nFieldId))
                                                                          : pRecord->GetFieldDouble(nFieldId);
        // A value the reader would refuse is never written.
        const double finite = std::isfinite(value) ? value : 0.0;
        // Takes just the conversion from the field's format, so a unit or other text around it
        // does not reach the line.
        const CString strConversion = ConversionOf(pRecord->GetFieldFormat(nFieldId), "eEfFgG", "%f");
        strValue.Format(strConversion, finite);
        // A zero reads as "not given": a value below the format's
        // resolution keeps its digits in the exponent form.
        float written = 0.0f;
        // The text is read back to test it: 0.00001 through "%.4f" gives "0.0000", so it is
        // written again as 1.000e-05. A true zero keeps its format.
        if (finite != 0.0 && (ParseValue(strValue, written) != valueNumber || written == 0.0f))
            strValue.Format(kExponentForm, finite);
        // A line has room for so many digits (the largest float through
        // "%.4f" has 44).
        if (strValue.GetLength() > kMaxValueLength)
            strValue.Format(pRecord->GetFieldType(nFieldId) == QVT_FLOAT ? kFloatExponentForm : kDoubleExponentForm,
                            finite);
        return PadExponent(strValue);
    }
    case QVT_BYTE:
    case QVT_INT:
    case QVT_LONG: {
        const CString strConversion = ConversionOf(pRecord->GetFieldFormat(nFieldId), "di", "%i");
        const int value = pRecord->GetFieldType(nFieldId) == QVT_BYTE ? int(pRecord->GetFieldByte(nFieldId))
                                                                       : pRecord->GetFieldInt(nFieldId);
        strValue.Format(strConversion, value);
        return strValue;
    }
    case QVT_BOOL:
        return pRecord->GetFieldInt(nFieldId) ? "1" : "0";
    case QVT_STRING:
        return Clean(pRecord->GetFieldString(nFieldId));
    // A type without a text form still yields a value, so the ones after it keep their positions.
    default:
        return "0";
    }
}

void CProLibAsciiLine::WriteComment(CArchive& ar, const CString& strName)
{
    WriteLine(ar, "!");
    // Cleaning turns line breaks in the name into blanks; otherwise the rest of the name would
    // start a line without the "!".
    WriteLine(ar, "!     " + Clean(strName));
    WriteLine(ar, "!");
}

void CProLibAsciiLine::WriteLine(CArchive& ar, const CString& strLine)
{
    // The length is taken after the conversion, because a character of several UTF-8 bytes is a
    // single byte in Windows-1252.
    const std::string bytes = strLine.ToCp1252() + "\r\n";
    ar.Write(bytes.data(), UINT(bytes.size()));
}
