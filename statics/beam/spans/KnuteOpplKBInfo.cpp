#include "statics/beam/spans/KnuteOpplKBInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

CQvDataSource* CKnuteOpplKBInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvSpreadInfo::SetRootSource(pSource);
    CStatBjelkQvRec* pRun = pSource && pSource->IsRecord() ? CStatBjelkQvRec::ToStatBjelkRec(pSource) : nullptr;
    if (!pRun)
        return pSource;
    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    CQvRecordList* pColumns = pRun->List(QVL_COLUMNS);
    using N = CKnuteOpplKBElem;
    SetMainSource(pRun->List(QVL_NODES));
    SetColumn(colSpanLength, N::fldRightMember, CStavQvElem::fldLength, pMembers);
    SetColumn(colSupportType, N::fldKind);
    SetColumn(colReleases, -1, CKBYtreFriRec::fldPicture);
    SetColumn(colColumnBelow, N::fldColumnBelow, 0, pColumns);
    SetColumn(colColumnAbove, N::fldColumnAbove, 0, pColumns);
    SetColumn(colWidth, N::fldWidth);
    SetColumn(colDeviation, N::fldOffset);
    SetColumn(colGeometryType, -1, CTGeomQvRec::fldKind);
    SetColumn(colGeometryName, -1, CTGeomQvRec::fldName);
    SetColumn(colAxisDistance, -1, 0);
    SetColumn(colInertia, -1, CTGeomQvRec::fldInertia);
    SetColumn(colArea, -1, CTGeomQvRec::fldArea);
    SetColumn(colSpan, N::fldRightMember, -2, pMembers);
    SetColumn(colColumnBelowRef, N::fldColumnBelow, -2, pColumns);
    SetColumn(colColumnAboveRef, N::fldColumnAbove, -2, pColumns);
    return pSource;
}

CQvRecord* CKnuteOpplKBInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    auto* pNode = dynamic_cast<CKnuteOpplKBElem*>(pRowRecord);
    if (!pNode)
        return nullptr;
    if (nColumn == colReleases)
        return pNode->GetReleases();
    CStavQvElem* pSpan = pNode->GetRightMember();
    if (!pSpan)
        return nullptr;
    if (nColumn == colAxisDistance) {
        CQvRecordList* pStatics = pSpan->GetChildListById(QVL_STATICS);
        CQvRecord* pObject = pStatics ? pStatics->GetAt(0) : nullptr;
        // Only a statics object that keeps the distance shows it.
        return pObject && pObject->GetFieldType(0) >= 0 ? pObject : nullptr;
    }
    if (nColumn == colGeometryType || nColumn == colGeometryName || nColumn == colInertia || nColumn == colArea) {
        CQvRecordList* pSegments = pSpan->GetChildListById(QVL_SEGMENTS);
        auto* pSegment = dynamic_cast<CStavAvsVariabRec*>(pSegments ? pSegments->GetAt(0) : nullptr);
        return pSegment ? pSegment->GetStartGeometry() : nullptr;
    }
    return nullptr;
}
