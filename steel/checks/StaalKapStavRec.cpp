/*
 * Holds the factors for one member and combination, registers their defaults and limits, and ties
 * the record to its result in the same owner. DoFieldExchange runs the base class first, then the
 * own fields, then whatever the root run record adds for this record type. The link is resolved
 * from a stored index by ResolvePointer; a record newly added gets it from OnAttach instead, and
 * OnDetach removes the partner.
 */
#include "steel/checks/StaalKapStavRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/TekKjoringRec.h"
#include "steel/checks/KapResultLinks.h"
#include "steel/checks/StalKapStavResult.h"

IMPLEMENT_SERIAL(CStaalKapStavRec, CTKapStavRec, VERSIONABLE_SCHEMA | 510)

CStalKapStavResult* CStaalKapStavRec::GetMemberResult()
{
    // A linked record of another class gives null here, just as a missing link does.
    return dynamic_cast<CStalKapStavResult*>(GetFieldRecord(fldMemberResult));
}

BOOL CStaalKapStavRec::SetBetaMy(float value)
{
    return PutFieldFloat(value, QVP_VALIDATEBEFORE, nullptr, fldBetaMy);
}

BOOL CStaalKapStavRec::SetBetaMz(float value)
{
    return PutFieldFloat(value, QVP_VALIDATEBEFORE, nullptr, fldBetaMz);
}

void CStaalKapStavRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTKapStavRec::DoFieldExchange(pDX);
    constexpr WORD wLimited = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX;
    ExchangeRecord(pDX, &CStaalKapStavRec::m_memberResult, fldMemberResult, 0);
    // The two moment factors have a default but no fixed limits, unlike the fields below.
    ExchangeFloat(pDX, &CStaalKapStavRec::m_fBetaMy, fldBetaMy, QVF_DEFAULT, 0, "%.2f", 1.0f, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CStaalKapStavRec::m_fBetaMz, fldBetaMz, QVF_DEFAULT, 0, "%.2f", 1.0f, 0, 0, 0, 0);
    // C1 multiplies the whole critical moment, so its minimum of 0.01 keeps it above zero. C2 and
    // C3 may be 0, which drops their terms.
    ExchangeFloat(pDX, &CStaalKapStavRec::m_fC1, fldC1, wLimited, 0, "%.2f", 1.0f, 0.01f, 5.0f, 0, 0);
    ExchangeFloat(pDX, &CStaalKapStavRec::m_fC2, fldC2, wLimited, 0, "%.2f", 1.0f, 0.0f, 5.0f, 0, 0);
    ExchangeFloat(pDX, &CStaalKapStavRec::m_fC3, fldC3, wLimited, 0, "%.2f", 1.0f, 0.0f, 5.0f, 0, 0);
    ExchangeFloat(pDX, &CStaalKapStavRec::m_fZg, fldZg, wLimited, 0, "%.0f", 0.0f, -1000.0f, 1000.0f, 0, 0);
    // The program's settings for its run.
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, kRecordType);
}

CQvRecord* CStaalKapStavRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    if (nFieldId == fldMemberResult)
        return ResolveInOwnerList(this, CStalKapStavResult::kRecordType, nStoredIndex);
    return CTKapStavRec::ResolvePointer(nFieldId, nStoredIndex);
}

void CStaalKapStavRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CTKapStavRec::OnAttach(bLoadingOrReplaying);
    if (!bLoadingOrReplaying)
        LinkFreeResult(this, CStalKapStavResult::kRecordType);
}

void CStaalKapStavRec::OnDetach(BOOL bClosingOrReplaying)
{
    if (!bClosingOrReplaying)
        RemoveLinkedResult(this);
    CTKapStavRec::OnDetach(bClosingOrReplaying);
}
