/*
 * Tabulates the forces, capacities and utilisations of one member for a combination, one row per
 * calculation point. The program chooses between two column lists; entry 0 of both is the point's
 * position, and the rest are read from the point's result of the combination. SetMember keeps the
 * member and combination, binds the columns once and then directs the rows to the member's points.
 * Printing uses the same lists and takes its headers from the axes of the first point's geometry.
 */
#include "programs/kelvra/model/results/StalTverrSpennInfo.h"

#include "framework/records/QvRecordList.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalTverrsnitt.h"

namespace {

using SR = CStalKapTverrResult;

// Unlike in the member tables, the position is itself an entry, so entry k is info column k: fldN
// is entry 1 and column 1. The moments and shear forces carry a second header for the principal
// axes.
constexpr SStalResultColumn kStressColumns[] = {
    {CQvTverrElem::fldPosition, IDS_SPENN_X, IDS_SPENN_X_SHORT},
    {SR::fldN, IDS_SPENN_N, IDS_SPENN_N_SHORT},
    {SR::fldMy, IDS_SPENN_MY, IDS_SPENN_MY_SHORT, IDS_SPENN_MU_SHORT},
    {SR::fldMz, IDS_SPENN_MZ, IDS_SPENN_MZ_SHORT, IDS_SPENN_MV_SHORT},
    {SR::fldVy, IDS_SPENN_VY, IDS_SPENN_VY_SHORT, IDS_SPENN_VU_SHORT},
    {SR::fldVz, IDS_SPENN_VZ, IDS_SPENN_VZ_SHORT, IDS_SPENN_VV_SHORT},
    {SR::fldUtn, IDS_SPENN_UTN, IDS_SPENN_UTN_SHORT},
    {SR::fldCode, IDS_SPENN_KOMB, IDS_SPENN_KOMB_SHORT, 0, IDS_UKOMB_0, 8},
    {SR::fldNv, IDS_SPENN_NV, IDS_SPENN_NV_SHORT},
    {SR::fldMny, IDS_SPENN_MNY, IDS_SPENN_MNY_SHORT},
    {SR::fldMnvy, IDS_SPENN_MNVY, IDS_SPENN_MNVY_SHORT},
    {SR::fldMnz, IDS_SPENN_MNZ, IDS_SPENN_MNZ_SHORT},
    {SR::fldMnvz, IDS_SPENN_MNVZ, IDS_SPENN_MNVZ_SHORT},
    {SR::fldAlpha, IDS_SPENN_ALFA, IDS_SPENN_ALFA_SHORT},
    {SR::fldBeta, IDS_SPENN_BETA, IDS_SPENN_BETA_SHORT},
    {SR::fldUtnS, IDS_RES_UTNS, IDS_RES_UTNS_SHORT},
    {SR::fldVonMises, IDS_RES_VMISES, IDS_RES_VMISES_SHORT},
};

// Dunmar's: no normal force, reduced capacities about Y and Z from the
// shear force only, no biaxial exponents.
constexpr SStalResultColumn kDunmarStressColumns[] = {
    {CQvTverrElem::fldPosition, IDS_SPENN_X, IDS_SPENN_X_SHORT},
    {SR::fldMy, IDS_SPENN_MY, IDS_SPENN_MY_SHORT, IDS_SPENN_MU_SHORT},
    {SR::fldMz, IDS_SPENN_MZ, IDS_SPENN_MZ_SHORT, IDS_SPENN_MV_SHORT},
    {SR::fldVy, IDS_SPENN_VY, IDS_SPENN_VY_SHORT, IDS_SPENN_VU_SHORT},
    {SR::fldVz, IDS_SPENN_VZ, IDS_SPENN_VZ_SHORT, IDS_SPENN_VV_SHORT},
    {SR::fldUtn, IDS_SPENN_UTN, IDS_SPENN_UTN_SHORT},
    {SR::fldCode, IDS_SPENN_KOMB, IDS_SPENN_KOMB_SHORT, 0, IDS_UKOMB_0, 8},
    {SR::fldMnvy, IDS_SPENN_MVY, IDS_SPENN_MVY_SHORT},
    {SR::fldMnvz, IDS_SPENN_MVZ, IDS_SPENN_MVZ_SHORT},
    {SR::fldUtnS, IDS_RES_UTNS, IDS_RES_UTNS_SHORT},
    {SR::fldVonMises, IDS_RES_VMISES, IDS_RES_VMISES_SHORT},
};

} // namespace

std::span<const SStalResultColumn> CStalTverrSpennInfo::KelvraColumns()
{
    return kStressColumns;
}

std::span<const SStalResultColumn> CStalTverrSpennInfo::DunmarColumns()
{
    return kDunmarStressColumns;
}

std::span<const SStalResultColumn> CStalTverrSpennInfo::Columns(const CBeamProgram& program)
{
    // The list hangs on ShowsEnvelopes, while the member results choose theirs by
    // ChecksFlexuralBuckling; a new program must answer both to get the tables it needs.
    return program.ShowsEnvelopes() ? DunmarColumns() : KelvraColumns();
}

void CStalTverrSpennInfo::SetMemberByIndex(CStatBjelkQvRec* pRun, int nIndex, CKombQvRec* pCombination)
{
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    // The index counts from 0, so a run of three members takes 0 to 2. Any other index leaves the
    // table on the member it had.
    if (pMembers && nIndex >= 0 && nIndex < pMembers->GetCount())
        SetMember(pRun, pMembers->GetAt(nIndex), pCombination);
}

void CStalTverrSpennInfo::SetMember(CStatBjelkQvRec* pRun, CQvRecord* pMember, CKombQvRec* pCombination)
{
    if (!pMember)
        return;
    m_pMember = pMember;
    m_pCombination = pCombination;
    // The columns are set only once, from the program of the first member shown, so one info
    // should serve runs of a single program.
    if (GetColumnCount() == 0) {
        SetRootSource(pRun);
        SetColumn(0, CQvTverrElem::fldPosition);
        const std::span<const SStalResultColumn> columns = Columns(ProgramOfRun(*pMember));
        // The loop starts at 1 because column 0 was bound above to the position, a field of the
        // point itself and not of its result.
        for (int nColumn = 1; nColumn < int(columns.size()); ++nColumn)
            SetColumn(nColumn, -1, columns[std::size_t(nColumn)].nField);
    }
    // This is done on every call, unlike the columns, because the rows belong to the member.
    SetMainSource(pMember->GetChildListById(QVL_SECTIONS));
}

// The first point speaks for the whole member. Without a member, points or a geometry the answer
// is no, and the headers stay in y and z.
BOOL CStalTverrSpennInfo::UsesPrincipalAxes() const
{
    CQvRecordList* pPoints = m_pMember ? m_pMember->GetChildListById(QVL_SECTIONS) : nullptr;
    auto* pFirst = dynamic_cast<CStalTverrsnitt*>(pPoints && pPoints->GetCount() > 0 ? pPoints->GetAt(0) : nullptr);
    CStalGeomQvRec* pGeometry = pFirst ? pFirst->GetStalGeometry() : nullptr;
    return pGeometry && pGeometry->UsesPrincipalAxes();
}

CQvRecord* CStalTverrSpennInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    auto* pPoint = dynamic_cast<CStalTverrsnitt*>(pRowRecord);
    // Column 0 gets no separate record, matching its binding to the point; without a combination
    // the result columns have none either.
    if (!pPoint || !m_pCombination || nColumn < 1)
        return nullptr;
    return pPoint->PointResultOfCombination(m_pCombination);
}

CQvRecord* CStalTverrSpennInfo::CreateRowSource(int nColumn)
{
    return nColumn < 1 ? nullptr : new CStalKapTverrResult;
}

void CStalTverrSpennInfo::PrintTable(CQmtPrintFile& rFile, int nStyle)
{
    // Printing starts at info column 0, as the list includes the position. The root source is
    // dereferenced, so SetMember must have bound the table first.
    PrintResultTable(rFile, *this, Columns(ProgramOfRun(*GetRootSource())), 0, UsesPrincipalAxes(), 0, 0, 0, nStyle);
}
