/*
 * Tells which points of a span are open in the grid and prints the span's section forces as one
 * table. The list reaches its run through its owner, the member, and that member's own owner.
 * PrintSectionResults of the member list passes the same rbFirst for span after span.
 */
#include "statics/beam/spans/TverrKBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/TKombKBSnittInfo.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/QvTverrElem.h"

IMPLEMENT_SERIAL(CTverrKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

// Table styles of the first section table of a printout and of the others.
constexpr int kFirstSectionTableStyle = 0;
constexpr int kNextSectionTableStyle = 4;

} // namespace

BOOL CTverrKBList::IsCellEnabled(int nFieldId, int nIndex)
{
    CQvRecord* pPoint = nIndex >= 0 && nIndex < GetCount() ? GetAt(nIndex) : nullptr;
    // The field plays no part, so a whole row is open or closed; an index outside the list is
    // closed.
    return pPoint && pPoint->GetFieldInt(CQvTverrElem::fldGenerated);
}

void CTverrKBList::PrintSectionTable(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind, int nMemberIndex,
                                     BOOL bHorizontal, BOOL& rbFirst)
{
    CQvRecord* pMember = GetOwnerRecord();
    if (!pFile || !pMember)
        return;
    CTKombKBSnittInfo info;
    info.SetMember(CBeamRunLink::Of(pMember->GetOwnerRecord()), pMember, pCombination, nKind);
    PrintSpanNumber(pFile, nMemberIndex);
    const int nStyle = rbFirst ? kFirstSectionTableStyle : kNextSectionTableStyle;
    const int nTable = pFile->AddTable(&info, 0, 0, 0, 0, 0, nStyle);
    for (const SSectionForceColumn& column : CTKombKBSnittInfo::TableColumns(ProgramOfRun(*pMember)))
        if (!column.bHorizontal || bHorizontal)
            pFile->AddTableColumn(nTable, column.nInfoColumn, column.nPromptId, column.nHeaderId, 0, 0, 0, 0, 0);
    // The table holds the address of the local info, so it is printed before info goes out of
    // scope.
    pFile->PrintTables();
    rbFirst = FALSE;
}
