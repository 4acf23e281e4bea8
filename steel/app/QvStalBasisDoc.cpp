/*
 * Answers a check warning with the message number CStalWarnings gives for it.
 */
#include "steel/app/QvStalBasisDoc.h"

#include "steel/checks/StalWarnings.h"

IMPLEMENT_DYNCREATE(CQvStalBasisDoc, CQvProLibBasisDoc)

int CQvStalBasisDoc::ReportCheckWarnings(UINT nWarningBit, int nIndex)
{
    return CStalWarnings::MessageId(nWarningBit, nIndex);
}
