/*
 * Writes the shared headings and columns of the beam printout. The file pointer is used untested,
 * so callers must pass a valid one.
 */
#include "statics/beam/common/BeamPrint.h"

#include "drawing/layout/QmtPrintFile.h"
#include "resources/statics_resourcesIds.h"

void PrintTitleLine(CQmtPrintFile* pFile, const CString& text)
{
    pFile->NewLines(pFile->GetBlankLines(CQmtPrintFile::blanksBeforeHeadings));
    pFile->SetTextFont(CQmtPrintFile::fontOtherHeadings);
    pFile->WriteText(text);
    pFile->NewLines(1);
}

void PrintListHeading(CQmtPrintFile* pFile, UINT nStringId)
{
    pFile->HeadingFromResource(nStringId, 1);
    pFile->NewLines(1);
}

void PrintSpanNumber(CQmtPrintFile* pFile, int nSpanIndex)
{
    CString text;
    // The cast is needed because Format takes variable arguments, where no conversion to a C
    // string happens. Span index 0 is printed as 1.
    text.Format("%s: %d", static_cast<const char*>(AfxLoadString(IDS_PRINT_SPAN_NUMBER)), nSpanIndex + 1);
    PrintTitleLine(pFile, text);
}

void AddGroupColumns(CQmtPrintFile* pFile, int nGroup, std::initializer_list<SPrintedColumn> columns)
{
    for (const SPrintedColumn& c : columns)
        pFile->AddGroupColumn(nGroup, c.nColumn, c.nLabel, c.nSymbol, c.nUnit, c.nTextBase, nullptr);
}
