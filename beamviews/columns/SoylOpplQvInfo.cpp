/*
 * Binds one column geometry as the row of a form, where the first record bound also sets up the
 * root source and the one-to-one column map.
 */
#include "beamviews/columns/SoylOpplQvInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"

CSoylOpplQvInfo::~CSoylOpplQvInfo() = default;

void CSoylOpplQvInfo::SetRecord(CQvRecord* pColumn)
{
    if (!pColumn)
        return;
    // No columns yet marks the first binding; later calls keep the map and swap only the main
    // source.
    if (GetColumnCount() == 0) {
        if (!GetRootSource())
            SetRootSource(pColumn->GetRootRecord());
        for (int nColumn = 0; nColumn < kColumnCount; ++nColumn)
            SetColumn(nColumn, nColumn);
    }
    SetMainSource(pColumn);
}

void CSoylOpplQvInfo::SetRecordByIndex(CBeamRunLink* pRun, int nIndex)
{
    CQvRecordList* pColumns = pRun ? pRun->List(QVL_COLUMNS) : nullptr;
    if (pColumns && nIndex >= 0 && nIndex < pColumns->GetCount())
        SetRecord(pColumns->GetAt(nIndex));
}
