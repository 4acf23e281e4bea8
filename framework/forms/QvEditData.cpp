/*
 * Decides what may be typed into an edit field and whether the finished text is a value the field
 * can hold. BindToCell, or the setters for own limits, first fix the value type, format and
 * limits; a column info takes precedence over own limits wherever both exist. While the user
 * types, IsCharAllowed picks a filter by value type. ParseChecked later converts the whole text,
 * tests it against the limits and hands back the number formatted anew. A value outside the limits
 * goes through CheckValue and ReportOutOfLimits to ChangeLimits, and is then tested again.
 * Conversion and formatting use the shared country settings, whose last parse result also supplies
 * the detail of the error message.
 */
#include "framework/forms/QvEditData.h"

#include "framework/dialogs/EndreGrenserDialog.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvNumColInfo.h"
#include "framework/records/QvRecord.h"
#include "framework/settings/QvCountrySettings.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"

#include <cctype>
#include <cstring>
#include <limits>

IMPLEMENT_DYNAMIC(CQvEditData, CObject)

namespace {

// One flag for all CQvEditData objects, since ChangeLimits is static and can be reached from any
// of them.
bool g_bChangeLimitsOpen = false;

// Compares against the ASCII range so that the answer does not depend on the locale, as that of
// isdigit may.
bool IsAsciiDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool StartsWithSign(const char* pszText)
{
    return pszText && (pszText[0] == '-' || pszText[0] == '+');
}

// The number column info of the field when it holds values of the type.
const CQvNumColInfo* NumColOfType(const CQvColInfo* pCol, int nFieldType)
{
    return pCol && pCol->GetType() == nFieldType ? dynamic_cast<const CQvNumColInfo*>(pCol) : nullptr;
}

// Tells a limit that really restricts from one that is just the end of the type. Integers have two
// low ends here: for a 32-bit int both -2147483648 and -2147483647 count, as some limits are set
// to the negated maximum.
template <class T>
bool IsExtreme(T v)
{
    return v == std::numeric_limits<T>::max() || v == std::numeric_limits<T>::lowest()
           || (std::numeric_limits<T>::is_integer && v == -std::numeric_limits<T>::max());
}

// The detail line of a parse result: 27072 + code, the two range results
// have their own strings.
UINT ParseDetailId(int nCode)
{
    // The sum in the default case needs the IDS_PARSE_ strings to be numbered in the order of the
    // parse codes. A code outside 0 to parseBadChar gives 0, which makes ReportConversionError
    // leave out the detail line.
    switch (nCode) {
    case CQvCountrySettings::parseTooLarge:
        return IDS_PARSE_TOO_LARGE;
    case CQvCountrySettings::parseTooSmall:
        return IDS_PARSE_TOO_SMALL;
    default:
        return nCode >= 0 && nCode <= CQvCountrySettings::parseBadChar ? IDS_PARSE_OK + UINT(nCode) : 0;
    }
}

} // namespace

CQvEditData::CQvEditData() = default;
CQvEditData::~CQvEditData() = default;

void CQvEditData::Reset()
{
    m_nType = typeText;
    m_nClasses = classAll;
    m_pColInfo = nullptr;
    m_pLimits.reset();
}

// Without a record nothing changes, so the earlier type and limits stay in force. A field type the
// switch does not list keeps the earlier value type but still gets its column info.
void CQvEditData::BindToCell(const CQvDataCell& cell)
{
    CQvRecord* pRecord = cell.GetRecord();
    if (!pRecord)
        return;
    const int nField = cell.GetFieldId();
    switch (pRecord->GetFieldType(nField)) {
    case QVT_BOOL:
    case QVT_INT:
        m_nType = typeInt;
        break;
    case QVT_LONG:
        m_nType = typeLong;
        break;
    case QVT_FLOAT:
        m_nType = typeFloat;
        break;
    case QVT_DOUBLE:
        m_nType = typeDouble;
        break;
    case QVT_STRING:
        m_nType = typeText;
        break;
    case QVT_TIME:
        m_nType = typeDate;
        break;
    case QVT_RECORD:
        // The user types the number of the record.
        m_pColInfo = nullptr;
        // Replaces any limits already there; EnsureLimits would keep them, possibly of another
        // type. Typing 0 is then refused with the lower limit shown as 1 and the upper as "****",
        // because LimitText hides a type's maximum.
        m_pLimits = std::make_unique<CQvIntMinMaxData>();
        m_pLimits->m_strFormat = "%i";
        m_pLimits->SetIntMin(1);
        m_pLimits->SetIntMax(std::numeric_limits<int>::max());
        // HasUpperLimit and HasLowerLimit look at these flags alone when there is no column info.
        m_pLimits->m_nFlags = CQvMinMaxData::kUpper | CQvMinMaxData::kLower;
        m_nType = typeInt;
        // Leaves before the column info is fetched below, since that would take precedence over
        // the limits just made.
        return;
    default:
        break;
    }
    m_pColInfo = pRecord->GetColInfo(nField);
}

// The first call decides: when limits exist, neither they nor m_nType change, whatever type is
// asked for. A type without limits, such as the 0 from TypeFromFormat, creates nothing, which is
// why the setters test m_pLimits afterwards.
void CQvEditData::EnsureLimits(int nType)
{
    if (m_pLimits)
        return;
    switch (nType) {
    case typeInt:
        m_pLimits = std::make_unique<CQvIntMinMaxData>();
        break;
    case typeLong:
        m_pLimits = std::make_unique<CQvLongMinMaxData>();
        break;
    case typeFloat:
        m_pLimits = std::make_unique<CQvFloatMinMaxData>();
        break;
    case typeDouble:
        m_pLimits = std::make_unique<CQvDoubleMinMaxData>();
        break;
    default:
        return;
    }
    m_nType = BYTE(nType);
}

void CQvEditData::SetFormat(const char* pszFormat)
{
    EnsureLimits(TypeFromFormat(pszFormat));
    if (m_pLimits)
        m_pLimits->m_strFormat = pszFormat ? pszFormat : "";
}

// Reads the first real conversion and returns its value type, or 0 when this class has no type for
// it. "%.2f" gives typeFloat, "%lf" typeDouble, "%ld" typeLong, while "%hd", "%u" and "%s" give 0.
int CQvEditData::TypeFromFormat(const char* pszFormat)
{
    if (!pszFormat)
        return 0;
    const char* p = pszFormat;
    // Steps over each "%%" as a pair, so that in "%% %i" the search ends at the percent sign of
    // "%i".
    while ((p = std::strchr(p, '%')) != nullptr && p[1] == '%')
        p += 2;
    if (!p)
        return 0;
    bool bShort = false;
    bool bLong = false;
    bool bLongDouble = false;
    for (++p; *p; ++p) {
        switch (*p) {
        case 'h':
            bShort = true;
            break;
        case 'l':
            bLong = true;
            break;
        case 'L':
            bLongDouble = true;
            break;
        case 'd':
        case 'i':
            return bShort ? 0 : bLong ? typeLong : typeInt;
        case 'e':
        case 'f':
        case 'g':
        case 'E':
        case 'G':
            return bLong ? typeDouble : bLongDouble ? 0 : typeFloat;
        case 'c':
        case 'n':
        case 'o':
        case 'p':
        case 's':
        case 'u':
        case 'x':
        case 'X':
            return 0;
        // Flags, width and precision, such as the ".2" of "%.2f", are skipped until a conversion
        // letter ends the loop.
        default:
            break;
        }
    }
    return 0;
}

void CQvEditData::SetIntMin(int v)
{
    EnsureLimits(typeInt);
    if (m_pLimits)
        m_pLimits->SetIntMin(v);
}

void CQvEditData::SetIntMax(int v)
{
    EnsureLimits(typeInt);
    if (m_pLimits)
        m_pLimits->SetIntMax(v);
}

void CQvEditData::SetFloatMin(float v)
{
    EnsureLimits(typeFloat);
    if (m_pLimits)
        m_pLimits->SetFloatMin(v);
}

void CQvEditData::SetFloatMax(float v)
{
    EnsureLimits(typeFloat);
    if (m_pLimits)
        m_pLimits->SetFloatMax(v);
}

// A column info settles the question alone: if it is not a numeric one the answer is no, even when
// own limits exist.
BOOL CQvEditData::HasUpperLimit() const
{
    if (m_pColInfo) {
        const auto* pNum = dynamic_cast<const CQvNumColInfo*>(m_pColInfo);
        return pNum && pNum->MaxApplies();
    }
    return m_pLimits && (m_pLimits->m_nFlags & CQvMinMaxData::kUpper);
}

BOOL CQvEditData::HasLowerLimit() const
{
    if (m_pColInfo) {
        const auto* pNum = dynamic_cast<const CQvNumColInfo*>(m_pColInfo);
        return pNum && pNum->MinApplies();
    }
    return m_pLimits && (m_pLimits->m_nFlags & CQvMinMaxData::kLower);
}

// The column info's group when there is one, else the own limits'; a value
// is valid where neither limits it (a column info of another type, or no
// limits at all).
#define QV_EDITDATA_LIMITS(Name, T, FieldType)                                                     \
    T CQvEditData::Get##Name##Min() const                                                          \
    {                                                                                              \
        return m_pColInfo ? m_pColInfo->GetMin##Name() : m_pLimits ? m_pLimits->Get##Name##Min() : T(); \
    }                                                                                              \
    T CQvEditData::Get##Name##Max() const                                                          \
    {                                                                                              \
        return m_pColInfo ? m_pColInfo->GetMax##Name() : m_pLimits ? m_pLimits->Get##Name##Max() : T(); \
    }                                                                                              \
    BOOL CQvEditData::IsValid##Name(T v) const                                                     \
    {                                                                                              \
        if (m_pColInfo) {                                                                          \
            const CQvNumColInfo* pNum = NumColOfType(m_pColInfo, FieldType);                       \
            return !pNum || pNum->TestLimits##Name(v);                                             \
        }                                                                                          \
        return !m_pLimits || m_pLimits->IsValid##Name(v);                                          \
    }

// Each line defines the minimum and maximum getters and the validity test for one number type. The
// getters return 0 when there is neither column info nor own limits, so a 0 from them is not proof
// of a limit; HasLowerLimit and HasUpperLimit tell that.
QV_EDITDATA_LIMITS(Int, int, QVT_INT)
QV_EDITDATA_LIMITS(Long, LONG, QVT_LONG)
QV_EDITDATA_LIMITS(Float, float, QVT_FLOAT)
QV_EDITDATA_LIMITS(Double, double, QVT_DOUBLE)
#undef QV_EDITDATA_LIMITS

CString CQvEditData::GetFormat() const
{
    if (m_pColInfo)
        return m_pColInfo->GetFormat();
    return m_pLimits ? m_pLimits->m_strFormat : CString();
}

void CQvEditData::FormatInt(int v, CString& rText) const
{
    const CString format = GetFormat();
    // An empty format is passed as null rather than as an empty string. The local copy keeps the
    // characters alive during the call.
    QvCountrySettings().FormatInt(v, rText, format.IsEmpty() ? nullptr : format.c_str(), FALSE, 0);
}

void CQvEditData::FormatLong(LONG v, CString& rText) const
{
    const CString format = GetFormat();
    QvCountrySettings().FormatLong(v, rText, format.IsEmpty() ? nullptr : format.c_str(), FALSE, 0);
}

void CQvEditData::FormatFloat(float v, CString& rText) const
{
    const CString format = GetFormat();
    QvCountrySettings().FormatFloat(v, rText, format.IsEmpty() ? nullptr : format.c_str(), FALSE, 2);
}

void CQvEditData::FormatDouble(double v, CString& rText) const
{
    const CString format = GetFormat();
    QvCountrySettings().FormatDouble(v, rText, format.IsEmpty() ? nullptr : format.c_str(), FALSE, 2);
}

// Must run straight after the failed parse: the detail comes from m_nLastResult of the shared
// settings, which another parse in between could replace.
void CQvEditData::ReportConversionError(const char* pszText, UINT nTypeNameId)
{
    CString text;
    text.Format(AfxLoadString(IDS_CANNOT_CONVERT).c_str(), pszText ? pszText : "", AfxLoadString(nTypeNameId).c_str());
    if (const UINT nDetailId = ParseDetailId(QvCountrySettings().m_nLastResult))
        text += "\n" + AfxLoadString(nDetailId);
    AfxMessageBox(text, MB_OK | MB_ICONERROR, IDS_CANNOT_CONVERT);
}

BOOL CQvEditData::ParseInt(const char* pszText, int& rValue) const
{
    if (QvCountrySettings().ParseInt(pszText, rValue) == CQvCountrySettings::parseOk)
        return TRUE;
    ReportConversionError(pszText, IDS_TYPE_INTEGER);
    return FALSE;
}

BOOL CQvEditData::ParseLong(const char* pszText, LONG& rValue) const
{
    if (QvCountrySettings().ParseLong(pszText, rValue) == CQvCountrySettings::parseOk)
        return TRUE;
    ReportConversionError(pszText, IDS_TYPE_INTEGER);
    return FALSE;
}

BOOL CQvEditData::ParseFloat(const char* pszText, float& rValue) const
{
    if (QvCountrySettings().ParseFloat(pszText, rValue) == CQvCountrySettings::parseOk)
        return TRUE;
    ReportConversionError(pszText, IDS_TYPE_FLOAT);
    return FALSE;
}

BOOL CQvEditData::ParseDouble(const char* pszText, double& rValue) const
{
    if (QvCountrySettings().ParseNumber(pszText, rValue) == CQvCountrySettings::parseOk)
        return TRUE;
    ReportConversionError(pszText, IDS_TYPE_FLOAT);
    return FALSE;
}

BOOL CQvEditData::ParseTime(const char* pszText, CTime& rValue) const
{
    if (QvCountrySettings().ParseTime(pszText, rValue) == CQvCountrySettings::parseOk)
        return TRUE;
    ReportConversionError(pszText, IDS_TYPE_TIME);
    return FALSE;
}

BOOL CQvEditData::ParseDate(const char* pszText, CTime& rValue) const
{
    if (QvCountrySettings().ParseDate(pszText, rValue) == CQvCountrySettings::parseOk)
        return TRUE;
    ReportConversionError(pszText, IDS_TYPE_DATE);
    return FALSE;
}

// Uses the field's own formatter, so the limits in the message look like the values in the field.
template <class T>
CString CQvEditData::LimitText(T v, BOOL bInForce, void (CQvEditData::*format)(T, CString&) const) const
{
    if (!bInForce || IsExtreme(v))
        return "****";
    CString text;
    (this->*format)(v, text);
    return text;
}

// Does not test v first but goes straight to the message, so callers use it for a value that has
// already failed isValid.
template <class T>
BOOL CQvEditData::CheckValue(T v, const CQvDataCell& cell, T lower, T upper,
                             void (CQvEditData::*format)(T, CString&) const, BOOL (CQvEditData::*isValid)(T) const) const
{
    if (!m_pColInfo && !m_pLimits)
        return TRUE;
    const CString lowerText = LimitText(lower, HasLowerLimit(), format);
    const CString upperText = LimitText(upper, HasUpperLimit(), format);
    // Confirming the dialog is not enough, as the new limits may still exclude v. With an upper
    // limit of 100 and v = 150, raising it to 120 still refuses the value, raising it to 200
    // accepts it.
    return !(ReportOutOfLimits(lowerText, upperText, cell) && (this->*isValid)(v));
}

BOOL CQvEditData::CheckInt(int v, const CQvDataCell& cell) const
{
    return CheckValue(v, cell, GetIntMin(), GetIntMax(), &CQvEditData::FormatInt, &CQvEditData::IsValidInt);
}

BOOL CQvEditData::CheckLong(LONG v, const CQvDataCell& cell) const
{
    return CheckValue(v, cell, GetLongMin(), GetLongMax(), &CQvEditData::FormatLong, &CQvEditData::IsValidLong);
}

BOOL CQvEditData::CheckFloat(float v, const CQvDataCell& cell) const
{
    return CheckValue(v, cell, GetFloatMin(), GetFloatMax(), &CQvEditData::FormatFloat, &CQvEditData::IsValidFloat);
}

BOOL CQvEditData::CheckDouble(double v, const CQvDataCell& cell) const
{
    return CheckValue(v, cell, GetDoubleMin(), GetDoubleMax(), &CQvEditData::FormatDouble,
                      &CQvEditData::IsValidDouble);
}

template <class T>
BOOL CQvEditData::ParseCheckedValue(const char* pszText, const CQvDataCell& cell,
                                    BOOL (CQvEditData::*parse)(const char*, T&) const,
                                    BOOL (CQvEditData::*isValid)(T) const,
                                    BOOL (CQvEditData::*check)(T, const CQvDataCell&) const,
                                    void (CQvEditData::*format)(T, CString&) const,
                                    std::optional<CString>& rFormatted) const
{
    T v{};
    // The order matters: v holds a value only after a successful parse, and check shows its
    // message only for a value outside the limits. Both parse and check have told the user by the
    // time FALSE is returned. rFormatted is filled after this test, so a refused text leaves it
    // empty.
    if (!(this->*parse)(pszText, v) || (!(this->*isValid)(v) && (this->*check)(v, cell)))
        return FALSE;
    (this->*format)(v, rFormatted.emplace());
    return TRUE;
}

BOOL CQvEditData::ParseChecked(const char* pszText, const CQvDataCell& cell, std::optional<CString>& rFormatted) const
{
    rFormatted.reset();
    // An emptied number is no value of the field, and neither a value
    // outside its limits nor a text that does not convert: the user is told
    // that it needs one.
    CString trimmed(pszText ? pszText : "");
    // Only the copy is trimmed; the parsers below get the text as typed.
    trimmed.Trim();
    // The range test relies on typeInt to typeDouble being consecutive, 2 to 5. Times, dates and
    // texts pass by and may be empty as far as this test goes.
    if (m_nType >= typeInt && m_nType <= typeDouble && trimmed.IsEmpty()) {
        AfxMessageBox(IDS_NUMBER_REQUIRED, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    switch (m_nType) {
    case typeInt:
        return ParseCheckedValue<int>(pszText, cell, &CQvEditData::ParseInt, &CQvEditData::IsValidInt,
                                      &CQvEditData::CheckInt, &CQvEditData::FormatInt, rFormatted);
    case typeLong:
        return ParseCheckedValue<LONG>(pszText, cell, &CQvEditData::ParseLong, &CQvEditData::IsValidLong,
                                       &CQvEditData::CheckLong, &CQvEditData::FormatLong, rFormatted);
    case typeFloat:
        return ParseCheckedValue<float>(pszText, cell, &CQvEditData::ParseFloat, &CQvEditData::IsValidFloat,
                                        &CQvEditData::CheckFloat, &CQvEditData::FormatFloat, rFormatted);
    case typeDouble:
        return ParseCheckedValue<double>(pszText, cell, &CQvEditData::ParseDouble, &CQvEditData::IsValidDouble,
                                         &CQvEditData::CheckDouble, &CQvEditData::FormatDouble, rFormatted);
    // The converted time is thrown away; only whether the text converts counts, and ParseTime
    // reports a failure itself.
    case typeTime: {
        CTime v;
        return ParseTime(pszText, v);
    }
    case typeDate: {
        CTime v;
        return ParseDate(pszText, v);
    }
    // A text has no format or limits to meet here; its characters were filtered by class while
    // typing.
    default:
        return TRUE;
    }
}

BOOL CQvEditData::ReportOutOfLimits(const char* pszLower, const char* pszUpper, const CQvDataCell& cell) const
{
    // The question is added only with a column info, because own limits belong to this object and
    // are not changed by the dialog. It is joined on before Format runs, so a percent sign in that
    // string would be read as a placeholder.
    CString format = AfxLoadString(IDS_LIMITS_TEXT);
    if (m_pColInfo)
        format += "\n" + AfxLoadString(IDS_ASK_CHANGE_LIMITS);
    CString text;
    text.Format(format.c_str(), pszLower, pszUpper);
    // The question stands last, so it is the part lost first when the message is cut to 255
    // characters.
    if (text.GetLength() > 255)
        text = text.Left(255);
    if (!m_pColInfo) {
        AfxMessageBox(text, MB_OK | MB_ICONERROR, IDS_LIMITS_TEXT);
        return FALSE;
    }
    // No is the default button, so pressing Enter by reflex leaves the limits as they are.
    if (AfxMessageBox(text, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2, IDS_LIMITS_TEXT) != IDYES)
        return FALSE;
    return ChangeLimits(cell);
}

// Handles number fields only, which needs the number types to lie between QVT_INT and QVT_DOUBLE.
// A missing record, another field type and a dialog already open all end in the same message and
// FALSE.
BOOL CQvEditData::ChangeLimits(const CQvDataCell& cell)
{
    CQvRecord* pRecord = cell.GetRecord();
    const int nType = pRecord ? pRecord->GetFieldType(cell.GetFieldId()) : -1;
    if (!pRecord || g_bChangeLimitsOpen || nType < QVT_INT || nType > QVT_DOUBLE) {
        AfxMessageBox(IDS_CANNOT_CHANGE_LIMITS, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // DoModal runs a message loop of its own, so another field can get here while the dialog is
    // up; the flag turns that second call away. Declared before the dialog, the scope object
    // outlives it.
    const CFlagScope open(g_bChangeLimitsOpen);
    CEndreGrenserDialog dialog(cell);
    return dialog.DoModal() == IDOK;
}

BOOL CQvEditData::IsChangeLimitsOpen()
{
    return g_bChangeLimitsOpen;
}

BOOL CQvEditData::CharAllowed(char ch) const
{
    // A plain char may be negative, which isalpha does not accept and which would fail the 0x80
    // comparison.
    const auto c = static_cast<unsigned char>(ch);
    // Characters beyond ASCII are the letters of the language.
    const bool bLetter = c >= 0x80 || std::isalpha(c);
    // What is alphanumeric but no letter is a digit. Everything left, such as spaces and
    // punctuation, falls under classOther.
    const bool bDigit = !bLetter && std::isalnum(c);
    if (bDigit)
        return (m_nClasses & classDigits) != 0;
    if (bLetter)
        return (m_nClasses & classLetters) != 0;
    return (m_nClasses & classOther) != 0;
}

// The position is where ch would be inserted, counted from 0. In "-5" a digit is refused at 0, as
// it would give "1-5", and accepted at 1, giving "-15".
BOOL CQvEditData::IntCharAllowed(char ch, int nPosition, const char* pszText)
{
    if (IsAsciiDigit(ch))
        return nPosition > 0 || !StartsWithSign(pszText);
    // A sign goes in only at the very front and only when none stands there yet.
    if (ch == '-' || ch == '+')
        return nPosition == 0 && !StartsWithSign(pszText);
    return FALSE;
}

// Splits the text at the exponent letter: behind it the integer rules apply, before it those of a
// decimal number. A country setting without a decimal sign falls back to a point.
BOOL CQvEditData::FloatCharAllowed(char ch, int nPosition, const char* pszText)
{
    const char* text = pszText ? pszText : "";
    const char cDecimal = QvCountrySettings().m_cDecimal ? QvCountrySettings().m_cDecimal : '.';
    const char* pE = std::strchr(text, 'e');
    if (!pE)
        pE = std::strchr(text, 'E');
    if (pE) {
        const int nE = int(pE - text);
        // The exponent is treated as an integer text of its own, with the position counted from
        // behind the letter. In "1.5e-3" the letter is at 3, so position 5 becomes 1 in "-3" and a
        // digit may go in, while position 4 becomes 0 and a digit before the sign is refused. A
        // decimal sign is refused here too.
        if (nE < nPosition)
            return IntCharAllowed(ch, nPosition - nE - 1, pE + 1);
        if (ch == 'e' || ch == 'E')
            return FALSE;
    }
    if (IsAsciiDigit(ch) || ch == '-' || ch == '+')
        return IntCharAllowed(ch, nPosition, text);
    const char* pDecimal = std::strchr(text, cDecimal);
    if (ch == cDecimal) {
        if (pDecimal)
            return FALSE;
        // Keeps the decimal sign from landing in front of a leading sign.
        return nPosition > 0 || !StartsWithSign(text);
    }
    // The exponent letter may not go in before the decimal sign, which would then end up in the
    // exponent. In "1,25" with a decimal comma, position 1 is refused and position 2 accepted.
    if (ch == 'e' || ch == 'E')
        return !(pDecimal && int(pDecimal - text) >= nPosition);
    return FALSE;
}

char CQvEditData::DecimalSignFor(char ch) const
{
    const char cDecimal = QvCountrySettings().m_cDecimal;
    const bool bNumber = m_nType == typeFloat || m_nType == typeDouble;
    // With a decimal comma, a point typed into a float gives ','; typed into an integer it gives
    // 0, as it does when the country setting has no decimal sign.
    return bNumber && ch == '.' && cDecimal && cDecimal != '.' ? cDecimal : 0;
}

// Position and surrounding text matter only for numbers. Times and dates are filtered by the
// character alone, and m_nClasses has an effect only on the types that reach the default case.
BOOL CQvEditData::IsCharAllowed(char ch, int nPosition, const char* pszText) const
{
    switch (m_nType) {
    case typeInt:
    case typeLong:
        return IntCharAllowed(ch, nPosition, pszText);
    case typeFloat:
    case typeDouble:
        return FloatCharAllowed(ch, nPosition, pszText);
    case typeTime:
        return QvCountrySettings().IsTimeInputChar(ch);
    case typeDate:
        return QvCountrySettings().IsDateInputChar(ch);
    default:
        return CharAllowed(ch);
    }
}
