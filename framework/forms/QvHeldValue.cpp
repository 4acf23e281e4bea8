/*
 * Decides whether a typed or pasted text stands for what a field already holds.
 * QvFieldHoldsTypedText combines the other tests: a number is set against the stored value first
 * and then against the text on display, anything else is compared as text. The number tests parse
 * through the country settings in the edit data's value type, which a switch turns into a template
 * type and its parser.
 */
#include "framework/forms/QvHeldValue.h"

#include "framework/binding/QvDataCell.h"
#include "framework/forms/QvEditData.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvNegated.h"
#include "framework/records/QvRecord.h"
#include "framework/settings/QvCountrySettings.h"

namespace {

// Whether the number the text parses to is what the field holds, with the
// field's sign as the user types it; a text that does not parse is no
// value held.
template <class T>
bool HoldsNumber(const char* pszText, int (CQvCountrySettings::*parse)(const char*, T&), CQvRecord* pRecord,
                 int nFieldId)
{
    T v{};
    if ((QvCountrySettings().*parse)(pszText, v) != CQvCountrySettings::parseOk)
        return false;
    // A negated field stores the opposite sign of what the user types: a typed 50 becomes -50
    // before it meets a stored -50.
    if (pRecord->GetFieldFlags(nFieldId) & QVF_NEGATED)
        v = QvNegated(v);
    switch (pRecord->GetFieldType(nFieldId)) {
    case QVT_BOOL:
        // Any number but 0 counts as true, so a typed 5 matches a stored 1.
        return (v != T{}) == (pRecord->GetFieldInt(nFieldId) != 0);
    case QVT_BYTE:
        return v == T(pRecord->GetFieldByte(nFieldId));
    case QVT_INT:
    case QVT_LONG:
        return v == T(pRecord->GetFieldInt(nFieldId));
    case QVT_FLOAT:
        // With T double the stored float is widened, so a typed 0.1 differs from a stored 0.1f;
        // the comparison with the shown text can still match it.
        return v == T(pRecord->GetFieldFloat(nFieldId));
    case QVT_DOUBLE:
        return v == T(pRecord->GetFieldDouble(nFieldId));
    default:
        return false;
    }
}

template <class T>
bool SameNumber(const char* pszTyped, const char* pszShown, int (CQvCountrySettings::*parse)(const char*, T&))
{
    T typed{}, shown{};
    // The numbers are compared only when both texts parsed, so two texts that fail do not match as
    // 0 and 0.
    return (QvCountrySettings().*parse)(pszTyped, typed) == CQvCountrySettings::parseOk
           && (QvCountrySettings().*parse)(pszShown, shown) == CQvCountrySettings::parseOk && typed == shown;
}

} // namespace

bool QvIsNumberType(const CQvEditData& data)
{
    // Leans on the order of the enum: the number types must stay together from typeInt to
    // typeDouble.
    return data.m_nType >= CQvEditData::typeInt && data.m_nType <= CQvEditData::typeDouble;
}

bool QvFieldHoldsNumber(const CQvEditData& data, const char* pszText, const CQvDataCell& cell)
{
    CQvRecord* pRecord = cell.GetRecord();
    if (!pRecord || !pszText)
        return false;
    const int nFieldId = cell.GetFieldId();
    switch (data.m_nType) {
    case CQvEditData::typeInt:
        return HoldsNumber<int>(pszText, &CQvCountrySettings::ParseInt, pRecord, nFieldId);
    case CQvEditData::typeLong:
        return HoldsNumber<LONG>(pszText, &CQvCountrySettings::ParseLong, pRecord, nFieldId);
    case CQvEditData::typeFloat:
        return HoldsNumber<float>(pszText, &CQvCountrySettings::ParseFloat, pRecord, nFieldId);
    case CQvEditData::typeDouble:
        return HoldsNumber<double>(pszText, &CQvCountrySettings::ParseNumber, pRecord, nFieldId);
    default:
        return false;
    }
}

bool QvTextsShowSameNumber(const CQvEditData& data, const char* pszTyped, const char* pszShown)
{
    if (!pszTyped || !pszShown)
        return false;
    switch (data.m_nType) {
    case CQvEditData::typeInt:
        return SameNumber<int>(pszTyped, pszShown, &CQvCountrySettings::ParseInt);
    case CQvEditData::typeLong:
        return SameNumber<LONG>(pszTyped, pszShown, &CQvCountrySettings::ParseLong);
    case CQvEditData::typeFloat:
        return SameNumber<float>(pszTyped, pszShown, &CQvCountrySettings::ParseFloat);
    case CQvEditData::typeDouble:
        return SameNumber<double>(pszTyped, pszShown, &CQvCountrySettings::ParseNumber);
    default:
        return false;
    }
}

bool QvFieldHoldsTypedText(const CQvEditData& data, const CQvDataCell& cell, const char* pszTyped,
                           const char* pszShown, QvShownAs as)
{
    if (!cell.GetRecord() || !pszTyped || !pszShown)
        return false;
    // A held double 12.3456 shown as 12.35 matches either typed number: 12.3456 through the field,
    // 12.35 through the shown text. Numbers never reach the text comparison below, so equal texts
    // that do not parse are no match.
    if (as == QvShownAs::Value && QvIsNumberType(data))
        return QvFieldHoldsNumber(data, pszTyped, cell) || QvTextsShowSameNumber(data, pszTyped, pszShown);
    const CString typed(pszTyped);
    return as == QvShownAs::Item ? typed.CompareNoCase(pszShown) == 0 : typed == pszShown;
}
