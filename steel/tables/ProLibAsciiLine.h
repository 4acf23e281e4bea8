#pragma once
// CProLibAsciiLine: one data line of a profile table's text form (.sd):
//
//   code;number;'name';'text';'';'';flag;value;value;...
//
// split at every ";" (fields 4 and 5 and the flag are ignored; value k
// belongs to profile field 3 + k), and the pieces the writer needs: texts
// cleaned of the characters that would break a line, and numbers in the C
// convention with three exponent digits.
//
// Table files come from users, so Parse checks a line before anything is
// changed: it refuses a line with too few fields, apostrophes that do not
// pair up (a ";" inside a name or text shifts the fields), a number field
// that is not an integer, a value that is not a finite number, control
// characters, or a line, code, name or text longer than the limits below.
// Values are read with a point or a comma as decimal sign and any exponent
// width.
//
// The limits hold wherever a code, name or text enters a table (entry,
// clipboard, archive, text form), so that the line the writer makes of a
// profile always fits the reader's line length.

#include "platform/core/String.h"

#include <optional>
#include <vector>

class CArchive;
class CQvRecord;

class CProLibAsciiLine {
public:
    // The longest data line taken (bytes); a table line is a few hundred.
    static constexpr int kMaxLineLength = 4096;
    // The fixed fields before the value list.
    static constexpr int kFixedFields = 7;
    // The longest name written with two tabs after it.
    static constexpr int kShortNameLength = 12;
    // The longest table code, profile name and profile text (characters).
    static constexpr int kMaxCodeLength = 64;
    static constexpr int kMaxNameLength = 100;
    static constexpr int kMaxTextLength = 250;
    // The longest value piece the writer makes (a longer number goes into
    // the exponent form), and the value fields a line has room for.
    static constexpr int kMaxValueLength = 24;
    static constexpr int kValueFieldsThatFit = 80;

    CString m_strCode;
    int m_nNumber = 0;
    CString m_strName;
    CString m_strText;
    int m_nFlag = 0;
    // The value list as it stands after the seventh ";".
    CString m_strValues;

    // A comment starts with "!" in its first column.
    static BOOL IsComment(const CString& strLine) { return !strLine.IsEmpty() && strLine[0] == '!'; }
    // Blanks and tabs only.
    static BOOL IsBlank(const CString& strLine);

    // Reads and checks one data line. 0 when it reads; else the string id
    // of the fault, with the offending piece in rDetail where there is one.
    UINT Parse(const CString& strLine, CString& rDetail);

    // The plain split of the grammar, without checks: absent fields are
    // empty texts and 0. Answers the number of value pieces.
    static int SplitAsciiProfilLine(const CString& strLine, CString& rCode, CString& rName, CString& rText,
                                    CString& rValues, int& rNumber, int& rFlag);
    // The value pieces of a value list.
    static std::vector<CString> SplitValues(const CString& strValues);

    enum ValueKind : int { valueEmpty, valueNumber, valueBad };
    // One value piece: blanks and tabs around it are dropped; empty means
    // not given. Magnitudes just above the largest float (the written form
    // of "not computed") read as that float; larger ones are bad.
    static ValueKind ParseValue(const CString& strPiece, float& rValue);
    // A decimal integer between blanks and tabs.
    static BOOL ParseInt(const CString& strPiece, int& rValue);

    // Control characters: C0 (but the tab, which separates the fields and
    // is trimmed at the ends of names), DEL and C1. A line must not hold
    // any: the reader refuses them.
    static BOOL HasControlCharacter(const CString& strText);
    // Whether a name or text goes into a line as it is: no ";", no control
    // character and at most nMaxLength characters.
    static BOOL CanCarryText(const CString& strText, int nMaxLength);
    // Whether a table code goes into a line as it is: not empty, at most
    // kMaxCodeLength characters, and no ";", blank, tab, apostrophe or
    // control character.
    static BOOL CanCarryCode(const CString& strCode);
    // Whether the writer can make a code of it that reads back (what
    // CleanCode leaves is not empty and not too long).
    static BOOL CanWriteCode(const CString& strCode);

    // The text with every ";" and control character replaced by a blank.
    static CString Clean(const CString& strText);
    // A name or text as the line carries it: cleaned, and without the
    // blanks, tabs and apostrophes at its ends that the reader drops.
    static CString LineText(const CString& strText);
    // The code without the characters that CanCarryCode refuses.
    static CString CleanCode(const CString& strCode);
    // A field's value as the text form writes it: through the field's
    // printf conversion in the C convention, exponents with three digits.
    static CString FormatValue(CQvRecord* pRecord, int nFieldId);
    // Exponents padded to three digits ("1.5e+05" -> "1.5e+005").
    static CString PadExponent(const CString& strNumber);

    // One line of the file: Windows-1252 and CR LF.
    static void WriteLine(CArchive& ar, const CString& strLine);
    // The name of a group or table between two bare comment lines.
    static void WriteComment(CArchive& ar, const CString& strName);
};
