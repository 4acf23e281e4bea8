#include "statics/beam/spans/StavKBClipInfo.h"

#include "framework/records/QvRecordList.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/ValueScope.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <cstdint>

namespace {

// The segment rows of one member: the geometries at start and end as
// their index in the geometry list, the two ends and the two hinges.
class CSegmentClipRows : public CQvSpreadInfo {
public:
    CSegmentClipRows(CBeamRunLink* pRun, CQvRecordList* pSegments)
    {
        using Seg = CStavAvsVariabRec;
        CQvRecordList* pGeometries = pRun->List(QVL_GEOMETRIES);
        SetMainSource(pSegments);
        SetColumn(0, Seg::fldGeometry, -1, pGeometries);
        SetColumn(1, Seg::fldStart);
        SetColumn(2, Seg::fldEndGeometry, -1, pGeometries);
        SetColumn(3, Seg::fldEnd);
        SetColumn(4, Seg::fldHinge);
        SetColumn(5, Seg::fldHingeH);
    }
};

// The segment list of a member; a member without one cannot be written
// or read.
CStavAvsVariabList* SegmentsOf(CQvRecord* pMember)
{
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(pMember ? pMember->GetChildListById(QVL_SEGMENTS) : nullptr);
    if (!pSegments)
        AfxThrowArchiveException(CArchiveException::genericException);
    return pSegments;
}

// The segments as read, then joined end to end over the member: the
// list's own rules would move each segment while its neighbours are
// still missing.
void ReadSegments(CArchive& ar, CBeamRunLink* pRun, CStavAvsVariabList* pSegments)
{
    {
        struct SModeOff {
            CStavAvsVariabList* pList;
            explicit SModeOff(CStavAvsVariabList* p) : pList(p) { pList->SetMode(FALSE); }
            ~SModeOff() { pList->SetMode(TRUE); }
        } modeOff(pSegments);
        CSegmentClipRows rows(pRun, pSegments);
        rows.ReadRows(ar);
    }
    // A span is at least one segment.
    if (pSegments->GetCount() == 0)
        AfxThrowArchiveException(CArchiveException::genericException);
    pSegments->Relink(TRUE, -1);
}

// The steel beam program's members have one section: the index of the
// member's geometry (at its start) in the geometry list, -1 for none.
std::int32_t GeometryIndex(CBeamRunLink* pRun, CQvRecord* pMember)
{
    auto* pElem = dynamic_cast<CStavQvElem*>(pMember);
    CTGeomQvRec* pGeometry = pElem ? pElem->GetAvsnittGeometri(0.0f, TRUE) : nullptr;
    CQvRecordList* pGeometries = pRun->List(QVL_GEOMETRIES);
    return pGeometry && pGeometries ? std::int32_t(pGeometries->IndexOf(pGeometry)) : -1;
}

// The geometry of the index, when it is one of the list, as the member's
// one prismatic section; any other index leaves the member as it is.
void ReadGeometry(CArchive& ar, CBeamRunLink* pRun, CQvRecord* pMember)
{
    std::int32_t nGeometry = -1;
    ar >> nGeometry;
    CQvRecordList* pGeometries = pRun->List(QVL_GEOMETRIES);
    auto* pMembers = dynamic_cast<CStavKBList*>(pRun->List(QVL_MEMBERS));
    if (!pGeometries || !pMembers || nGeometry < 0 || nGeometry >= pGeometries->GetCount())
        return;
    pMembers->AssignMember(dynamic_cast<CStavQvElem*>(pMember), dynamic_cast<CTGeomQvRec*>(pGeometries->GetAt(nGeometry)));
}

} // namespace

CQvDataSource* CStavKBClipInfo::SetRootSource(CQvDataSource* pSource)
{
    CBeamRunLink* pRun = AttachRun(pSource);
    if (!pRun)
        return pSource;
    SetColumn(colLength, CStavQvElem::fldLength);
    SetColumn(colAxisDistance, -1, CStatikkStavKB::fldAxisDistance);
    SetColumn(colMaterial, CStavQvElem::fldMaterial, -1, pRun->List(QVL_MATERIALS));
    SetColumn(colStartNode, CStavQvElem::fldStartNode, -1, pRun->List(QVL_NODES));
    SetColumn(colEndNode, CStavQvElem::fldEndNode, -1, pRun->List(QVL_NODES));
    return pSource;
}

void CStavKBClipInfo::WriteRows(CArchive& ar)
{
    CBeamRunLink* pRun = GetRun();
    if (!pRun)
        AfxThrowArchiveException(CArchiveException::genericException);
    CStavKBInfo::WriteRows(ar);
    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    CQvRecordList* pNodes = pRun->List(QVL_NODES);
    const BOOL bOneSection = pRun->Program().HasVerticalLayouts();
    for (int i = 0; i < pMembers->GetCount(); ++i) {
        if (bOneSection) {
            ar << GeometryIndex(pRun, pMembers->GetAt(i));
        } else {
            CSegmentClipRows rows(pRun, SegmentsOf(pMembers->GetAt(i)));
            rows.WriteRows(ar);
        }
        CQvRecord* pNode = pNodes->GetAt(i);
        CQvRecord* pRight = pNode ? pNode->GetFieldRecord(CKnuteOpplKBElem::fldRightMember) : nullptr;
        ar << std::int32_t(pRight ? pMembers->IndexOf(pRight) : -1);
    }
}

void CStavKBClipInfo::ReadRows(CArchive& ar)
{
    CBeamRunLink* pRun = GetRun();
    if (!pRun)
        AfxThrowArchiveException(CArchiveException::genericException);
    CStavKBInfo::ReadRows(ar);
    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    CQvRecordList* pNodes = pRun->List(QVL_NODES);
    const BOOL bOneSection = pRun->Program().HasVerticalLayouts();
    for (int i = 0; i < pMembers->GetCount(); ++i) {
        if (bOneSection)
            ReadGeometry(ar, pRun, pMembers->GetAt(i));
        else
            ReadSegments(ar, pRun, SegmentsOf(pMembers->GetAt(i)));
        std::int32_t nRight = -1;
        ar >> nRight;
        CQvRecord* pRight = nRight >= 0 && nRight < pMembers->GetCount() ? pMembers->GetAt(nRight) : nullptr;
        if (CQvRecord* pNode = pNodes->GetAt(i))
            pNode->PutFieldRecord(pRight, 0, nullptr, CKnuteOpplKBElem::fldRightMember);
    }
}
