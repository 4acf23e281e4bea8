// The text line of a steel profile in a profile table's text form.
#include "steel/StlProfil.h"

#include "framework/records/QvFieldFlags.h"
#include "platform/core/CLocale.h"

#include <stdlib.h>

namespace {

// Code, number, name, text, two empty texts and a 0; a name of 13
// characters or more is followed by one tab fewer.
constexpr const char* kLineHead = "%s;%4i;\t'%s';\t\t'%s';\t'%s';\t'%s';\t%2i;";
constexpr const char* kLineHeadLongName = "%s;%4i;\t'%s';\t'%s';\t'%s';\t'%s';\t%2i;";
constexpr int kLongName = 13;
constexpr int kFirstValueField = 3;

} // namespace

CString CStlProfil::WriteTableLine()
{
    const CString strName = GetFieldString(fldName);
    CString strLine;
    strLine.Format(strName.GetLength() >= kLongName ? kLineHeadLongName : kLineHead, GetTableCode().c_str(),
                   GetFieldInt(fldNumber), strName.c_str(), GetFieldString(fldText).c_str(), "", "", 0);
    const int nCount = GetFieldCount();
    for (int nFieldId = kFirstValueField; nFieldId < nCount; ++nFieldId) {
        CString strValue;
        FormatField(strValue, nFieldId, 0, 0);
        strLine.AppendFormat("\t%s;", strValue.c_str());
    }
    strLine.TrimRight(";");
    return strLine;
}

BOOL CStlProfil::ReadTableLine(const char* pszValues)
{
    const CString strValues = pszValues ? pszValues : "";
    const int nCount = GetFieldCount();
    int nStart = 0;
    for (int nFieldId = kFirstValueField; nFieldId < nCount && nStart <= strValues.GetLength(); ++nFieldId) {
        int nEnd = strValues.Find(';', nStart);
        if (nEnd < 0)
            nEnd = strValues.GetLength();
        // A piece that does not read as a number gives 0; a decimal comma
        // (the country settings may write one) counts as a point.
        CString strPiece = strValues.Mid(nStart, nEnd - nStart);
        strPiece.Replace(',', '.');
        const float fValue = strtof_l(strPiece.c_str(), nullptr, QvCLocale());
        if (GetFieldType(nFieldId) == QVT_FLOAT)
            SetFieldFloat(fValue, nFieldId);
        nStart = nEnd + 1;
    }
    ComputeDerivedValues();
    ComputeSectionValues();
    return TRUE;
}
