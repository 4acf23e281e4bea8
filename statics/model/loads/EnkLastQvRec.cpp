/*
 * Registers the fields of a load on a member and turns the stored member index back into a record.
 * GetMember and IsConcentrated answer from those fields, so they follow each change of them.
 */
#include "statics/model/loads/EnkLastQvRec.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"

IMPLEMENT_SERIAL(CEnkLastQvRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CEnkLastQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInt(pDX, &CEnkLastQvRec::m_nKind, fldKind, QVF_KIND, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeRecord(pDX, &CEnkLastQvRec::m_member, fldMember, 0);
    ExchangeInt(pDX, &CEnkLastQvRec::m_nDirection, fldDirection, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeInt(pDX, &CEnkLastQvRec::m_nValue3, fldValue3, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CEnkLastQvRec::m_fPosition, fldPosition, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CEnkLastQvRec::m_fExtent, fldExtent, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CEnkLastQvRec::m_fValue, fldValue, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CEnkLastQvRec::m_fValue2, fldValue2, 0, 0, nullptr, 0, 0, 0, 0, 0);
    // The numeric fields above are registered without format or limits; outside a statics run they
    // stay that way.
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, QVL_SINGLELOADS);
}

CQvRecord* CEnkLastQvRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // Only the member field is an index into the member list; other fields take the base rule.
    if (nFieldId == fldMember)
        return ResolveInRunList(this, QVL_MEMBERS, nStoredIndex);
    return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
}

CStavQvElem* CEnkLastQvRec::GetMember()
{
    // A record that is not a member gives none, so callers must test the answer.
    return dynamic_cast<CStavQvElem*>(GetFieldRecord(fldMember));
}

BOOL CEnkLastQvRec::IsConcentrated()
{
    // Uniform, trapezoid and normal force loads all answer FALSE.
    const int nKind = GetKind();
    return nKind == kindPoint || nKind == kindMoment;
}
