#pragma once
// CQvEditData: what an edit field knows of the value it edits: the value
// type, the characters a text may hold, and the format and limits, from the
// bound field's column info or else from limits of its own. It filters
// keystrokes, parses and formats through the country settings, and reports
// a value that cannot be converted or lies outside the limits (offering to
// change the limits of a field that has them).

#include "framework/binding/QvDataCell.h"
#include "framework/forms/QvMinMaxData.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <memory>
#include <optional>

class CQvColInfo;

class CQvEditData : public CObject {
    DECLARE_DYNAMIC(CQvEditData)
public:
    enum : BYTE {
        typeText = 1,
        typeInt = 2,
        typeLong = 3,
        typeFloat = 4,
        typeDouble = 5,
        typeTime = 6,
        typeDate = 7,
    };
    enum : BYTE {
        classDigits = 0x01,
        classLetters = 0x02,
        classOther = 0x04,
        classAll = 0x07,
    };

    CQvEditData();
    ~CQvEditData() override;
    CQvEditData(const CQvEditData&) = delete;
    CQvEditData& operator=(const CQvEditData&) = delete;

    // Back to a text of every character, without column info or limits.
    void Reset();
    // The value type, format and limits of the cell's field. A pointer is
    // typed as the number of its record: 1 and up, no column info.
    void BindToCell(const CQvDataCell& cell);

    // Own limits of the type (2 int, 3 long, 4 float, 5 double), made once;
    // the value type becomes the type.
    void EnsureLimits(int nType);
    // A numeric printf format ("%i", "%.2f"): own limits of its type.
    void SetFormat(const char* pszFormat);
    static int TypeFromFormat(const char* pszFormat);
    void SetIntMin(int v);
    void SetIntMax(int v);
    void SetFloatMin(float v);
    void SetFloatMax(float v);

    BOOL HasUpperLimit() const;
    BOOL HasLowerLimit() const;
    int GetIntMin() const;
    int GetIntMax() const;
    LONG GetLongMin() const;
    LONG GetLongMax() const;
    float GetFloatMin() const;
    float GetFloatMax() const;
    double GetDoubleMin() const;
    double GetDoubleMax() const;
    BOOL IsValidInt(int v) const;
    BOOL IsValidLong(LONG v) const;
    BOOL IsValidFloat(float v) const;
    BOOL IsValidDouble(double v) const;

    void FormatInt(int v, CString& rText) const;
    void FormatLong(LONG v, CString& rText) const;
    void FormatFloat(float v, CString& rText) const;
    void FormatDouble(double v, CString& rText) const;

    // FALSE after reporting the conversion error.
    BOOL ParseInt(const char* pszText, int& rValue) const;
    BOOL ParseLong(const char* pszText, LONG& rValue) const;
    BOOL ParseFloat(const char* pszText, float& rValue) const;
    BOOL ParseDouble(const char* pszText, double& rValue) const;
    BOOL ParseTime(const char* pszText, CTime& rValue) const;
    BOOL ParseDate(const char* pszText, CTime& rValue) const;
    // "Kan ikke konvertere ..." with the parse result as detail.
    static void ReportConversionError(const char* pszText, UINT nTypeNameId);

    // The limits message for a value outside them; TRUE when v stays
    // refused, FALSE when the user widened the limits to hold it.
    BOOL CheckInt(int v, const CQvDataCell& cell) const;
    BOOL CheckLong(LONG v, const CQvDataCell& cell) const;
    BOOL CheckFloat(float v, const CQvDataCell& cell) const;
    BOOL CheckDouble(double v, const CQvDataCell& cell) const;
    // The text checked for the value type: a number must convert and lie
    // within the limits (or the user widened them to hold it), a time or a
    // date must convert. A number's text in the field's format goes to
    // rFormatted; other types leave it empty.
    BOOL ParseChecked(const char* pszText, const CQvDataCell& cell, std::optional<CString>& rFormatted) const;
    // TRUE when the limits were changed.
    BOOL ReportOutOfLimits(const char* pszLower, const char* pszUpper, const CQvDataCell& cell) const;
    // The change-limits dialog for the cell's field; TRUE when confirmed.
    static BOOL ChangeLimits(const CQvDataCell& cell);
    // One change-limits dialog at a time, for every field and grid.
    static BOOL IsChangeLimitsOpen();

    // The keystroke filter: may ch go in at the position of the text (the
    // text without the selection)?
    BOOL CharAllowed(char ch) const;
    static BOOL IntCharAllowed(char ch, int nPosition, const char* pszText);
    static BOOL FloatCharAllowed(char ch, int nPosition, const char* pszText);
    // Whether the character may go in for the value type.
    BOOL IsCharAllowed(char ch, int nPosition, const char* pszText) const;
    // The local decimal sign when ch is a point typed into a number where
    // that sign is another character (the keypad's decimal key sends a
    // point on many layouts), else 0. It goes in without the filter, so
    // that a second decimal sign is refused when the text is read, never
    // dropped without a word.
    char DecimalSignFor(char ch) const;

    BYTE m_nType = typeText;
    BYTE m_nClasses = classAll;
    CQvColInfo* m_pColInfo = nullptr; // not owned
    std::unique_ptr<CQvMinMaxData> m_pLimits;

private:
    // The limit text of the message: "****" for a limit not in force or
    // at its type's extreme.
    template <class T>
    CString LimitText(T v, BOOL bInForce, void (CQvEditData::*format)(T, CString&) const) const;
    template <class T>
    BOOL CheckValue(T v, const CQvDataCell& cell, T lower, T upper, void (CQvEditData::*format)(T, CString&) const,
                    BOOL (CQvEditData::*isValid)(T) const) const;
    template <class T>
    BOOL ParseCheckedValue(const char* pszText, const CQvDataCell& cell,
                           BOOL (CQvEditData::*parse)(const char*, T&) const, BOOL (CQvEditData::*isValid)(T) const,
                           BOOL (CQvEditData::*check)(T, const CQvDataCell&) const,
                           void (CQvEditData::*format)(T, CString&) const, std::optional<CString>& rFormatted) const;
    CString GetFormat() const;
};
