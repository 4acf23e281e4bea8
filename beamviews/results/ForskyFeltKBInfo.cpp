/*
 * Feeds a displacement grid from the members of a beam run. SetCombination stores what is shown
 * and, on its first call, binds the rows and maps the columns to record fields. GetRowSource reads
 * the stored choice for a row, so a later SetCombination changes the values while rows and columns
 * stay bound as they were.
 */
#include "beamviews/results/ForskyFeltKBInfo.h"

#include "beamviews/results/ResultShown.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

namespace {

// Permanent, largest and smallest vertical, then the same horizontally.
constexpr int kDisplacementFields[CForskyFeltKBInfo::kColumns] = {2, 3, 1, 4, 5, 6};

// The steel beam program has the vertical plane only.
constexpr int kVerticalDisplacementColumns = 3;

} // namespace

int CForskyFeltKBInfo::ColumnCount(const CBeamProgram& program)
{
    // A single plane cuts the field table after its third entry, which leaves fields 2, 3 and 1.
    return program.GetPlaneCount() == 1 ? kVerticalDisplacementColumns : kColumns;
}

void CForskyFeltKBInfo::SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination, int nKind)
{
    m_pCombination = pCombination;
    m_nKind = pCombination ? -1 : nKind;
    if (GetColumnCount() != 0)
        return;
    BindMemberRows(*this, pRoot);
    for (int nColumn = 0; nColumn < ColumnCount(ProgramOfRun(*pRoot)); ++nColumn)
        SetColumn(nColumn, -1, kDisplacementFields[nColumn]);
}

CQvRecord* CForskyFeltKBInfo::GetRowSource(int, CQvRecord* pRowRecord)
{
    CQvRecordList* pDisplacements = pRowRecord ? pRowRecord->GetChildListById(QVL_SPANDISPLACEMENTS) : nullptr;
    if (!pDisplacements)
        return nullptr;
    // Any kind but -1 means extremes, whichever limit state it names.
    if (m_nKind != -1)
        return pDisplacements->GetAt(0);
    return FindResultFor(pDisplacements, m_pCombination);
}
