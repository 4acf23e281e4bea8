/*
 * Turns a column list into a printed table: the entries take consecutive info columns from
 * nFirstColumn on, and all are added before PrintTables is called, with headers chosen for the
 * axes in use.
 */
#include "programs/kelvra/model/results/StalResultColumn.h"

#include "drawing/layout/QmtPrintFile.h"

void PrintResultTable(CQmtPrintFile& rFile, CQvSpreadInfo& rInfo, std::span<const SStalResultColumn> columns,
                      int nFirstColumn, BOOL bPrincipalAxes, UINT nTitle, int nLevel, UINT nRowLabel, int nStyle)
{
    const int nTable = rFile.AddTable(&rInfo, nTitle, nLevel, nRowLabel, 0, 0, nStyle);
    int nColumn = nFirstColumn;
    for (const SStalResultColumn& column : columns)
        rFile.AddTableColumn(nTable, nColumn++, column.nPrompt, HeaderOf(column, bPrincipalAxes), 0, 0, 0,
                             column.nKeyBase, 0);
    rFile.PrintTables();
}
