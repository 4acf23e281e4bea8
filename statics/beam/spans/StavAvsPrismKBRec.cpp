/*
 * Hooks into the validation of field 0, the segment's geometry, to renew the span's self-weight.
 * The recalculation waits for the pass after the change, when the new geometry is in place.
 */
#include "statics/beam/spans/StavAvsPrismKBRec.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

IMPLEMENT_SERIAL(CStavAvsPrismKBRec, CStavAvsPrismRec, VERSIONABLE_SCHEMA | 510)

BOOL CStavAvsPrismKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if (nFieldId == 0 && (dwFlags & QVP_VALIDATEBEFORE))
        if (CTGeomQvRec* pOld = GetGeometri(0.0f))
            m_nOldKind = pOld->GetFieldInt(CTGeomQvRec::fldKind);
    if (nFieldId == 0 && (dwFlags & QVP_VALIDATEAFTER)) {
        m_nOldKind = -1;
        auto* pMember = dynamic_cast<CStavQvElem*>(GetOwnerRecord());
        if (CBeamRunLink* pRun = CBeamRunLink::Of(GetRunRecord()); pRun && pMember)
            pRun->RecalcEgenvektForMember(pMember);
    }
    // The base class is asked in both passes, and in the later one only after the self-weight has
    // been renewed.
    return CStavAvsPrismRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}
