#pragma once
// One column of a member-check result table of a steel run: the field it
// shows, the status prompt (also the printed long text), the header and,
// where it differs about the principal axes, the header in U and V; a
// keyed column names the text of key 0 (key k is the string k places on)
// and how many keys it has. The member results read two columns from the
// member's capacity record of the combination instead of its result.

#include "platform/core/WinTypes.h"

#include <span>

class CQmtPrintFile;
class CQvSpreadInfo;

struct SStalResultColumn {
    int nField;
    UINT nPrompt;
    UINT nHeader;
    UINT nHeaderUV = 0; // 0: as in y and z
    UINT nKeyBase = 0;
    int nKeys = 0;
    bool bCapacity = false;
};

inline UINT HeaderOf(const SStalResultColumn& column, BOOL bPrincipalAxes)
{
    return bPrincipalAxes && column.nHeaderUV ? column.nHeaderUV : column.nHeader;
}

// The printed table of the info: the columns, from info column
// nFirstColumn on, under the title (0: none) at the level, with the row
// label (0: none) and the table style.
void PrintResultTable(CQmtPrintFile& rFile, CQvSpreadInfo& rInfo, std::span<const SStalResultColumn> columns,
                      int nFirstColumn, BOOL bPrincipalAxes, UINT nTitle, int nLevel, UINT nRowLabel, int nStyle);
