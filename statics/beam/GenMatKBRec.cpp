/*
 * Recalculates the run's self-weight when the specific weight of the material changes.
 */
#include "statics/beam/GenMatKBRec.h"

#include "framework/records/QvFieldFlags.h"
#include "statics/beam/StatBjelkQvRec.h"

IMPLEMENT_SERIAL(CGenMatKBRec, CGenMatQvRec, VERSIONABLE_SCHEMA | 510)

BOOL CGenMatKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Waits for the phase after the change, so that the recalculation meets the new weight.
    if (nFieldId == fldWeight && (dwFlags & QVP_VALIDATEAFTER))
        if (CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetRootRecord()))
            pRun->RecalcEgenvekt();
    return CGenMatQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}
