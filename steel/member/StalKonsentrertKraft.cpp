/*
 * Carries one combination's web check values through the field exchange and turns a stored
 * combination index back into a record. The numbers are only kept here, not computed.
 */
#include "steel/member/StalKonsentrertKraft.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"

#include <initializer_list>
#include <utility>

IMPLEMENT_SERIAL(CStalKonsentrertKraft, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CStalKonsentrertKraft::DoFieldExchange(CQvDataExchange* pDX)
{
    using K = CStalKonsentrertKraft;
    ExchangeRecord(pDX, &K::m_combination, fldCombination, 0);
    // Each float is exchanged through its pair in this table, so a new float member needs an entry
    // here too.
    for (const auto& [nFieldId, pMember] : std::initializer_list<std::pair<int, float K::*>>{
             {fldForce, &K::m_fForce}, {fldKF, &K::m_fKF}, {fldM1, &K::m_fM1}, {fldM2, &K::m_fM2},
             {fldL0, &K::m_fL0}, {fldLy, &K::m_fLy}, {fldFcr, &K::m_fFcr}, {fldLambdaF, &K::m_fLambdaF},
             {fldChiF, &K::m_fChiF}, {fldFd, &K::m_fFd}, {fldUtnF, &K::m_fUtnF}})
        ExchangeFloat(pDX, pMember, nFieldId, 0, 0, nullptr, 0, 0, 0, 0, 0);
    // Without a run at the root, only the record's own fields are exchanged.
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kRecordType);
}

CQvRecord* CStalKonsentrertKraft::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // The stored index counts within the run's combination list.
    if (nFieldId == fldCombination)
        return ResolveInRunList(this, QVL_COMBINATIONS, nStoredIndex);
    return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
}
