/*
 * Narrows a source to its root run, giving null for a null source, another kind of root or another
 * program kind.
 */
#include "programs/kelvra/model/KelvraSteelRun.h"

#include "framework/records/QvDataSource.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "steel/geometry/StaalGeomKBList.h"

CStaalBjelkeQvRec* SteelRunOf(CQvDataSource* pSource)
{
    CStaalBjelkeQvRec* pRun = pSource ? ToStaalBjelkeQvRec(pSource->GetRootRecord()) : nullptr;
    return pRun && pRun->GetProgramKind() == EProgramKind::steel ? pRun : nullptr;
}
