#pragma once
// What the printed blocks of the beam model share: the title line of a
// record (in the font of other headings, after the configured blank lines,
// then a new line) and the heading of a list of records.

#include "platform/core/String.h"

#include <initializer_list>

class CQmtPrintFile;

void PrintTitleLine(CQmtPrintFile* pFile, const CString& text);
// The heading of level 1 and one new line.
void PrintListHeading(CQmtPrintFile* pFile, UINT nStringId);
// The line "Feltnummer: " and the span's number from 1, as a title line.
void PrintSpanNumber(CQmtPrintFile* pFile, int nSpanIndex);

// A line of a printed group: the binding's column, its label, symbol and
// unit, and the string base of a value printed as a text (0 for none).
struct SPrintedColumn {
    int nColumn;
    UINT nLabel, nSymbol, nUnit, nTextBase;
};
void AddGroupColumns(CQmtPrintFile* pFile, int nGroup, std::initializer_list<SPrintedColumn> columns);
