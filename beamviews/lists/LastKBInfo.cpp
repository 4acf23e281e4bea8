/*
 * Binds one load case of a run to a grid. SetRootSource keeps the root through the base class and
 * then asks for load case 0; SetRecordByIndex finds the case in the run's list and passes it to
 * SetRecord, which makes it the main source.
 */
#include "beamviews/lists/LastKBInfo.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/StatikkIds.h"

void CLastKBInfo::SetRecord(CQvRecord* pLoadCase)
{
    if (!pLoadCase)
        return;
    if (GetColumnCount() == 0) {
        // The base version is named outright because the override here would go on to bind load
        // case 0 and come back into this method.
        if (!GetRootSource())
            CQvSpreadInfo::SetRootSource(pLoadCase->GetRootRecord());
        SetColumn(colName, CLastQvRec::fldName);
        SetColumn(colValue3, CLastKBRec::fldValue3);
    }
    SetMainSource(pLoadCase);
}

void CLastKBInfo::SetRecordByIndex(CQvDataSource* pRoot, int nIndex)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(pRoot);
    CQvRecordList* pCases = pRun ? pRun->List(QVL_LOADCASES) : nullptr;
    if (pCases && nIndex >= 0 && nIndex < pCases->GetCount())
        SetRecord(pCases->GetAt(nIndex));
}

CQvDataSource* CLastKBInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    SetRecordByIndex(pSource, 0);
    return pOld;
}

BOOL CLastKBInfo::HasDefaultName() const
{
    auto* pSource = GetMainSource();
    auto* pCase = pSource && pSource->IsRecord() ? static_cast<CQvRecord*>(pSource) : nullptr;
    // With no record bound the answer is FALSE.
    return pCase && pCase->GetFieldString(CLastQvRec::fldName) == pCase->GetDefaultString(CLastQvRec::fldName);
}
