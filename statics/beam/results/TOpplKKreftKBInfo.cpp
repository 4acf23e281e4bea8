/*
 * Feeds a table of support forces, one row per node, from either one combination or one of the two
 * extremes. SetCombination stores the choice, binds the sources that are still unset and maps the
 * columns to field numbers; GetRowSource then uses the stored choice to find the record behind
 * each row.
 */
#include "statics/beam/results/TOpplKKreftKBInfo.h"

#include "framework/records/QvRecordList.h"

#include <iterator>
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

void CTOpplKKreftKBInfo::SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination, int nKind)
{
    // Taken before m_nKind is overwritten; afterwards the turn from the extremes to a combination
    // could no longer be seen.
    const BOOL bWasExtremes = m_nKind == QV_EXTREME_ULTIMATE || m_nKind == QV_EXTREME_SERVICEABILITY;
    m_pCombination = pCombination;
    m_nKind = nKind;
    if (!GetRootSource())
        CQvSpreadInfo::SetRootSource(pRoot);
    CBeamRunLink* pRun = pRoot && pRoot->IsRecord() ? CBeamRunLink::Of(pRoot) : nullptr;
    if (!GetMainSource() && pRun)
        SetMainSource(pRun->List(QVL_NODES));
    if (!m_bMapped || (bWasExtremes && nKind == -1))
        MapColumns(ProgramOfRun(*pRoot));
}

namespace {

// The steel beam program's columns: the largest and smallest support
// force with the moments from the columns below and above, then the force
// at the largest and at the smallest support moment with theirs.
constexpr int kSupportEnvelopeFields[] = {11, 14, 15, 16, 19, 20, 2, 4, 5, 7, 9, 10};

} // namespace

int CTOpplKKreftKBInfo::ColumnCount(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? int(std::size(kSupportEnvelopeFields)) : kColumns;
}

void CTOpplKKreftKBInfo::MapColumns(const CBeamProgram& program)
{
    const bool bEnvelopes = program.ShowsEnvelopes();
    // ColumnCount is the table's own size when envelopes are shown, so the index stays inside it.
    // Column 0 then shows field 11, otherwise field 1.
    for (int nColumn = 0; nColumn < ColumnCount(program); ++nColumn)
        SetColumn(nColumn, -1, bEnvelopes ? kSupportEnvelopeFields[nColumn] : nColumn + 1);
    m_bMapped = TRUE;
}

CQvRecord* CTOpplKKreftKBInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    if (!pRowRecord)
        return nullptr;
    if (m_nKind == QV_EXTREME_ULTIMATE || m_nKind == QV_EXTREME_SERVICEABILITY) {
        CQvRecordList* pExtremes = pRowRecord->GetChildListById(QVL_SUPPORTEXTREMES);
        // The kind doubles as the position in the list, so the order of the extreme records must
        // follow the kinds.
        return pExtremes ? pExtremes->GetAt(m_nKind) : nullptr;
    }
    return FindResultFor(pRowRecord->GetChildListById(QVL_SUPPORTCOMBFORCES), m_pCombination);
}
