/*
 * Shows the run's combinations as grid rows whose single column is bound to the name field.
 */
#include "beamviews/combinations/KombinasjonerKBListInfo.h"

#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

CKombinasjonerKBListInfo::CKombinasjonerKBListInfo() : CRunListInfo(QVL_COMBINATIONS, {CKombQvRec::fldName}) {}
