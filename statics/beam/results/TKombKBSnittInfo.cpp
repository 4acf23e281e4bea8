/*
 * Feeds the section-force table of one member, with its sections as rows. SetMember stores what is
 * to be shown, maps the columns on its first successful call and hands over the section list last.
 * GetRowSource then uses the stored combination or kind to find the result record of each row.
 */
#include "statics/beam/results/TKombKBSnittInfo.h"

#include "framework/records/QvRecordList.h"

#include <iterator>
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

namespace {

// The steel beam program's envelope columns: shear and moment at the
// largest and smallest moment, then at the largest and smallest shear.
constexpr int kSectionEnvelopeFields[] = {5, 4, 2, 1, 7, 8, 10, 11};

} // namespace

int CTKombKBSnittInfo::ColumnCount(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? 1 + int(std::size(kSectionEnvelopeFields)) : kColumns;
}

std::span<const SSectionForceColumn> CTKombKBSnittInfo::TableColumns(const CBeamProgram& program)
{
    if (program.ShowsEnvelopes())
        return kEnvelopeColumns;
    return kBeamColumns;
}

// An index out of range, or a run without members, leaves the table showing what it showed before.
void CTKombKBSnittInfo::SetMemberByIndex(CBeamRunLink* pRun, int nIndex, CKombQvRec* pCombination, int nKind)
{
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    if (pMembers && nIndex >= 0 && nIndex < pMembers->GetCount())
        SetMember(pRun, pMembers->GetAt(nIndex), pCombination, nKind);
}

void CTKombKBSnittInfo::SetMember(CBeamRunLink* pRun, CQvRecord* pMember, CKombQvRec* pCombination, int nKind)
{
    CQvRecordList* pSections = pMember ? pMember->GetChildListById(QVL_SECTIONS) : nullptr;
    if (!pSections)
        return;
    m_pMember = pMember;
    m_pCombination = pCombination;
    // A combination takes precedence over the kind, which is then dropped.
    m_nKind = pCombination ? -1 : nKind;
    // The mapping is done once, by the program of the first member shown, so one object serves one
    // program's layout.
    if (!m_bMapped) {
        CQvSpreadInfo::SetRootSource(pRun ? &pRun->Record() : nullptr);
        SetColumn(0, CQvTverrElem::fldPosition);
        const CBeamProgram& program = ProgramOfRun(*pMember);
        const bool bEnvelopes = program.ShowsEnvelopes();
        // Column 1 shows field 5 in an envelope program and field 1 otherwise.
        for (int nColumn = 1; nColumn < ColumnCount(program); ++nColumn)
            SetColumn(nColumn, -1, bEnvelopes ? kSectionEnvelopeFields[nColumn - 1] : nColumn);
        m_bMapped = true;
    }
    SetMainSource(pSections);
}

CQvRecord* CTKombKBSnittInfo::GetRowSource(int, CQvRecord* pRowRecord)
{
    if (!pRowRecord)
        return nullptr;
    if (m_pCombination)
        return FindResultFor(pRowRecord->GetChildListById(QVL_SECTIONCOMBRESULTS), m_pCombination);
    // The kind is the position of the extreme record in the section's list; a negative kind gives
    // no record.
    CQvRecordList* pExtremes = pRowRecord->GetChildListById(QVL_SECTIONEXTREMES);
    return pExtremes && m_nKind >= 0 ? pExtremes->GetAt(m_nKind) : nullptr;
}
