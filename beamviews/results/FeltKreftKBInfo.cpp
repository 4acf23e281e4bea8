/*
 * Finds the span-force record behind a member row from either a combination or a limit-state kind.
 * SetCombination stores that choice, and GetRowSource looks the record up anew at each call, so a
 * changed choice needs no new binding.
 */
#include "beamviews/results/FeltKreftKBInfo.h"

#include "beamviews/results/ResultShown.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/FeltKreftQvRec.h"

namespace {

// The steel beam program's span forces: the vertical plane's fields 1 to 7.
constexpr int kVerticalSpanForceColumns = 8;

} // namespace

int CFeltKreftKBInfo::ColumnCount(const CBeamProgram& program)
{
    return program.GetPlaneCount() == 1 ? kVerticalSpanForceColumns : kColumns;
}

void CFeltKreftKBInfo::SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination, int nKind)
{
    m_pCombination = pCombination;
    m_nKind = pCombination ? -1 : nKind;
    // Rows and columns are bound once; a later call changes only the combination and the kind, and
    // its pRoot is ignored. The first call needs a valid pRoot, which is dereferenced below.
    if (GetColumnCount() != 0)
        return;
    BindMemberRows(*this, pRoot);
    SetColumn(0, CStavQvElem::fldLength);
    for (int nColumn = 1; nColumn < ColumnCount(ProgramOfRun(*pRoot)); ++nColumn)
        SetColumn(nColumn, -1, nColumn);
}

CQvRecord* CFeltKreftKBInfo::GetRowSource(int, CQvRecord* pRowRecord)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(pRowRecord);
    // The second test holds before the first SetCombination, when there is no combination and the
    // kind is still -1.
    if (!pMember || (!m_pCombination && m_nKind < 0))
        return nullptr;
    return pMember->FindFeltKreftRec(m_pCombination, m_nKind);
}
