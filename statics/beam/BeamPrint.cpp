/*
 * Writes title lines and list headings to the print file, each followed by one line break. The
 * title line puts its blank lines first.
 */
#include "statics/beam/BeamPrint.h"

#include "drawing/layout/QmtPrintFile.h"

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
