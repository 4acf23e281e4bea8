#pragma once
// CQvDateFmtElement: one piece of a parsed date picture: literal text or a
// day, weekday, month or year field.

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <vector>

class CQvDateFmtElement : public CObject {
    DECLARE_DYNAMIC(CQvDateFmtElement)
public:
    enum Kind {
        literal = 0,
        day = 1,          // d
        day2 = 2,         // dd
        weekdayShort = 3, // ddd: two letters and a blank
        weekdayName = 4,  // dddd: the name and a blank
        month = 5,        // M
        month2 = 6,       // MM
        monthShort = 7,   // MMM: three letters and a blank
        monthName = 8,    // MMMM: the name and a blank
        year2 = 9,        // yy
        year4 = 10,       // yyyy
    };

    explicit CQvDateFmtElement(int nKind, const char* pszText = nullptr)
        : m_nKind(nKind), m_strText(nKind == literal ? pszText : nullptr)
    {
    }

    int m_nKind;
    CString m_strText; // the literal text; empty for the other kinds
};

using CQvDateFmtList = std::vector<CQvDateFmtElement>;
