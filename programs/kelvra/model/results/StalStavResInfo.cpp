/*
 * Decides which columns the member results have and which record each of them reads. The program
 * of the run selects the full list or the same list without its first two entries, and the
 * binding, the cell lookup and the printing follow that choice. For a cell, SourceOf takes the
 * member's result or capacity record of the combination or, with no combination, the summary and
 * the capacity record it links. A separate walk over the members tells whether a fire combination
 * lacks its critical temperature.
 */
#include "programs/kelvra/model/results/StalStavResInfo.h"

#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "resources/kelvraresults_resourcesIds.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalTverrsnitt.h"

#include <algorithm>

namespace {

using R = CStalKapStavResult;
using C = CStaalKapStavRec;

// Other code relies on this order: the flexural buckling columns must stay first, as Dunmar's
// table cuts them off by count, and BetaMy must be the first capacity column, as BetaMyColumn
// searches for the flag.
constexpr SStalResultColumn kResultColumns[] = {
    {R::fldUtnY, IDS_RES_UTNY, IDS_RES_UTNY_SHORT},
    {R::fldUtnZ, IDS_RES_UTNZ, IDS_RES_UTNZ_SHORT},
    {R::fldUtnLT, IDS_RES_UTNLT, IDS_RES_UTNLT_SHORT},
    {R::fldPlateBuckling, IDS_RES_UTNW, IDS_RES_UTNW_SHORT, 0, IDS_WEBCHECK_0, 3},
    {R::fldUtnS, IDS_RES_UTNS, IDS_RES_UTNS_SHORT},
    {R::fldVonMises, IDS_RES_VMISES, IDS_RES_VMISES_SHORT},
    {R::fldClass, IDS_RES_CLASS, IDS_RES_CLASS_SHORT},
    {R::fldMethod, IDS_RES_METHOD, IDS_RES_METHOD_SHORT},
    {C::fldBetaMy, IDS_RES_BETAMY, IDS_RES_BETAMY_SHORT, 0, 0, 0, true},
    {C::fldBetaMz, IDS_RES_BETAMZ, IDS_RES_BETAMZ_SHORT, 0, 0, 0, true},
    {R::fldThetaCr, IDS_RES_THETACR, IDS_RES_THETACR_SHORT},
};

// Dunmar's table starts after the two flexural buckling columns.
constexpr std::size_t kDunmarFirst = 2;

bool IsFireCombination(CQvRecord* pCombination)
{
    return pCombination && CStalTverrsnitt::CombinationType(pCombination) == QV_COMB_FIRE;
}

// Other combinations and a missing result answer false, so callers can pass on a failed lookup or
// cast as it is.
bool IsThetaCrNotComputed(CStalKapStavResult* pResult)
{
    return pResult && IsFireCombination(pResult->GetCombination()) && !pResult->IsThetaCrComputed();
}

} // namespace

std::span<const SStalResultColumn> CStalStavResInfo::KelvraTable()
{
    return kResultColumns;
}

std::span<const SStalResultColumn> CStalStavResInfo::DunmarTable()
{
    return KelvraTable().subspan(kDunmarFirst);
}

std::span<const SStalResultColumn> CStalStavResInfo::Table(const CBeamProgram& program)
{
    return program.ChecksFlexuralBuckling() ? KelvraTable() : DunmarTable();
}

// The root source is dereferenced, so it must be set before the columns are asked for;
// SetCombination keeps that order.
std::span<const SStalResultColumn> CStalStavResInfo::Columns() const
{
    return Table(ProgramOfRun(*GetRootSource()));
}

int CStalStavResInfo::BetaMyColumn(const CBeamProgram& program)
{
    const std::span<const SStalResultColumn> columns = Table(program);
    const auto it = std::find_if(columns.begin(), columns.end(), [](const SStalResultColumn& c) { return c.bCapacity; });
    // One is added because info column 0 is the member's length. BetaMy is entry 8 of the full
    // list, which gives 9, and entry 6 of Dunmar's, which gives 7.
    return int(it - columns.begin()) + 1;
}

CQvRecord* CStalStavResInfo::CreateRowSource(int nColumn)
{
    const std::span<const SStalResultColumn> columns = Columns();
    // The record made here must be of the class SourceOf returns for the same column, since the
    // column's field id belongs to that class.
    if (nColumn >= 1 && nColumn <= int(columns.size()) && columns[std::size_t(nColumn - 1)].bCapacity)
        return new CStaalKapStavRec;
    return CStalStavTableInfo::CreateRowSource(nColumn);
}

CQvRecord* CStalStavResInfo::SourceOf(CStalStavQvElem* pMember, const SStalResultColumn& column)
{
    if (CKombQvRec* pCombination = GetCombination()) {
        if (column.bCapacity)
            return pMember->CapacityRecordOf(pCombination);
        return pMember->ResultRecordOf(pCombination);
    }
    auto* pSteelMember = dynamic_cast<CVuraDeelkStavElem*>(pMember);
    CStatikkStalStavKB* pStatics = pSteelMember ? pSteelMember->GetStalStatics() : nullptr;
    CStalKapStavResult* pSummary = pStatics ? pStatics->GetSummary() : nullptr;
    // Without a summary each column gets null; with one, the ordinary columns read it directly and
    // only the moment factors go on to its capacity record.
    if (!pSummary || !column.bCapacity)
        return pSummary;
    return pSummary->GetCapacity();
}

bool CStalStavResInfo::HasThetaCrNotComputed()
{
    auto* pMembers = dynamic_cast<CQvRecordList*>(GetMainSource());
    CQvRecord* pRun = pMembers ? pMembers->GetOwnerRecord() : nullptr;
    CQmtDocument* pDocument = pRun ? pRun->GetDocument() : nullptr;
    if (!pDocument || !(pDocument->GetCalcStatus() & CQmtDocument::kDesignResults))
        return false;
    CKombQvRec* pCombination = GetCombination();
    // A chosen combination that is not a fire combination has no critical temperature to miss, so
    // the members need not be walked.
    if (pCombination && !IsFireCombination(pCombination))
        return false;
    for (int i = 0; i < pMembers->GetCount(); ++i) {
        auto* pMember = dynamic_cast<CStalStavQvElem*>(pMembers->GetAt(i));
        if (!pMember)
            continue;
        if (pCombination) {
            if (IsThetaCrNotComputed(pMember->ResultRecordOf(pCombination)))
                return true;
            continue;
        }
        // With no combination shown, the member's results of all combinations are tried;
        // IsThetaCrNotComputed passes over those that are not for fire.
        CQvRecordList* pResults = pMember->GetChildListById(R::kRecordType);
        for (int r = 0; pResults && r < pResults->GetCount(); ++r)
            if (IsThetaCrNotComputed(dynamic_cast<CStalKapStavResult*>(pResults->GetAt(r))))
                return true;
    }
    return false;
}
