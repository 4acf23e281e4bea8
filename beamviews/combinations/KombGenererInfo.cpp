/*
 * Binds the run's load cases; the fields listed must follow the column enum's order.
 */
#include "beamviews/combinations/KombGenererInfo.h"

#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/StatikkIds.h"

CKombGenererInfo::CKombGenererInfo()
    : CRunListInfo(QVL_LOADCASES, {CLastQvRec::fldName, CLastKBRec::fldCategory, CLastKBRec::fldDominant})
{
}
