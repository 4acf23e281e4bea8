// CQvRecord: a field's value as the text grids, forms, trees and printouts
// show.
#include "framework/records/QvRecord.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvNegated.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/QvCountrySettings.h"
#include "resources/framework_resourcesIds.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Shown in place of a number when the value is an extreme of its type or NaN.
constexpr const char* kUndefined = "****";

// The comparison is exact. A float arrives here widened to double, and FLT_MAX widens to the same
// double, so equality still holds. Both signs count because a field shown negated turns FLT_MAX
// into -FLT_MAX before it gets here.
bool IsUndefinedFloat(double value, double largest)
{
    return std::isnan(value) || value == largest || value == -largest;
}

} // namespace

void CQvRecord::FormatByteValue(BYTE value, CString& rText, int nFieldId, BOOL bThousands)
{
    QvCountrySettings().FormatInt(value, rText, GetFieldFormat(nFieldId), bThousands, 0);
}

// Both ends of the range count as undefined: QvNegated turns INT_MAX into -INT_MAX, and the
// negated value must still show as undefined.
void CQvRecord::FormatIntValue(int value, CString& rText, int nFieldId, BOOL bThousands)
{
    if (value == INT_MAX || value == -INT_MAX)
        rText = kUndefined;
    else
        QvCountrySettings().FormatInt(value, rText, GetFieldFormat(nFieldId), bThousands, 0);
}

void CQvRecord::FormatLongValue(LONG value, CString& rText, int nFieldId, BOOL bThousands)
{
    if (value == INT_MAX)
        rText = kUndefined;
    else
        QvCountrySettings().FormatLong(value, rText, GetFieldFormat(nFieldId), bThousands, 0);
}

void CQvRecord::FormatFloatValue(float value, CString& rText, int nFieldId, BOOL bThousands)
{
    if (IsUndefinedFloat(value, FLT_MAX))
        rText = kUndefined;
    else
        QvCountrySettings().FormatFloat(value, rText, GetFieldFormat(nFieldId), bThousands, 2);
}

void CQvRecord::FormatDoubleValue(double value, CString& rText, int nFieldId, BOOL bThousands)
{
    if (IsUndefinedFloat(value, DBL_MAX))
        rText = kUndefined;
    else
        QvCountrySettings().FormatDouble(value, rText, GetFieldFormat(nFieldId), bThousands, 2);
}

// The short date wins when both date flags are set, and with no flag the text stays empty.
// QVFMT_SHORTDATE with QVFMT_TIMEOFDAY (0x0A) gives the short date, a space and the time.
void CQvRecord::FormatTimeValue(const CTime& value, CString& rText, int nFieldId, DWORD dwFormatFlags)
{
    const CQvCountrySettings& country = QvCountrySettings();
    rText.Empty();
    if (dwFormatFlags & QVFMT_SHORTDATE)
        country.FormatDate(value, rText, country.m_ShortDate);
    else if (dwFormatFlags & QVFMT_LONGDATE)
        country.FormatDate(value, rText, country.m_LongDate);
    if (dwFormatFlags & QVFMT_TIMEOFDAY) {
        CString time;
        country.FormatTime(value, time);
        // The space separates two parts; a time without a date starts the text directly.
        if (!rText.IsEmpty())
            rText += ' ';
        rText += time;
    }
}

// A link shows as the 1-based position of its target: index 0 in the list reads "1". A null link
// and a negative index leave the text empty. The number takes no field format, unlike the other
// values.
void CQvRecord::FormatPointerValue(CQvRecord* pRecord, CString& rText, int nFieldId, DWORD dwFormatFlags)
{
    rText.Empty();
    if (!pRecord)
        return;
    const int nIndex = pRecord->GetListIndex();
    if (nIndex >= 0)
        QvCountrySettings().FormatInt(nIndex + 1, rText, nullptr, (dwFormatFlags & QVFMT_THOUSANDS) != 0, 0);
}

void CQvRecord::FormatField(CString& rText, int nFieldId, DWORD dwFormatFlags, UINT nStringBase)
{
    // Emptied first, so an early return or a type without a case leaves no old text behind.
    rText.Empty();
    // A result whose calculation is not valid shows no value at all: a 0 or
    // a key's text would read as a result.
    if (!IsFieldActive(nFieldId))
        return;
    const BOOL bThousands = (dwFormatFlags & QVFMT_THOUSANDS) != 0;
    const WORD wFlags = GetFieldFlags(nFieldId);
    const bool bNegated = (wFlags & QVF_NEGATED) != 0;
    const int nType = GetFieldType(nFieldId);

    // Bytes and ints may name a string-table entry instead of a number.
    if (nType == QVT_BYTE || nType == QVT_INT) {
        // The ids below use the stored value, before any negation: a negated number would name
        // another string.
        const int nValue = nType == QVT_BYTE ? GetFieldByte(nFieldId) : GetFieldInt(nFieldId);
        // The caller's base comes before the field's own QVF_STRINGID flag. A value of 3 with a
        // base of 1000 loads string 1003.
        if (dwFormatFlags & QVFMT_STRINGBASE) {
            rText = AfxLoadString(UINT(nValue) + nStringBase);
            return;
        }
        if (wFlags & QVF_STRINGID) {
            rText = AfxLoadString(UINT(nValue));
            return;
        }
    }

    switch (nType) {
    case QVT_BYTE: {
        const BYTE value = GetFieldByte(nFieldId);
        // A negated byte wraps within 8 bits, so a stored 251 shows as 5.
        FormatByteValue(bNegated ? QvNegated(value) : value, rText, nFieldId, bThousands);
        break;
    }
    case QVT_BOOL:
        // Booleans are stored as ints, and any value other than 0 reads as yes. The negated flag
        // plays no part here.
        rText = AfxLoadString(GetFieldInt(nFieldId) ? IDS_YES : IDS_NO);
        break;
    case QVT_INT: {
        const int value = GetFieldInt(nFieldId);
        FormatIntValue(bNegated ? QvNegated(value) : value, rText, nFieldId, bThousands);
        break;
    }
    case QVT_LONG: {
        // Longs share the int storage, so they are read with GetFieldInt.
        const int value = GetFieldInt(nFieldId);
        FormatLongValue(bNegated ? QvNegated(value) : value, rText, nFieldId, bThousands);
        break;
    }
    case QVT_FLOAT: {
        const float value = GetFieldFloat(nFieldId);
        FormatFloatValue(bNegated ? -value : value, rText, nFieldId, bThousands);
        break;
    }
    case QVT_DOUBLE: {
        const double value = GetFieldDouble(nFieldId);
        FormatDoubleValue(bNegated ? -value : value, rText, nFieldId, bThousands);
        break;
    }
    case QVT_STRING:
        rText = GetFieldString(nFieldId);
        break;
    case QVT_TIME:
        FormatTimeValue(GetFieldTime(nFieldId), rText, nFieldId, dwFormatFlags);
        break;
    case QVT_RECORD:
        FormatPointerValue(GetFieldRecord(nFieldId), rText, nFieldId, dwFormatFlags);
        break;
    // An unknown field id has type -1 and passes IsFieldActive, since its tag is 0. It ends here
    // with empty text.
    default:
        break;
    }
}
