/*
 * Keeps one stretch of a member as two positions, a geometry for either end and two hinge flags,
 * and draws it. Positions count from the member's start node, so drawing first fetches that node's
 * x and adds it. Field changes arrive in ValidateFieldChange, which lets the end geometry follow a
 * new start geometry and then leaves the verdict to the owning list, where the neighbours are
 * adjusted.
 */
#include "statics/beam/spans/StavAvsVariabRec.h"

#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "framework/app/QmtWinApp.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/TekKjoringRec.h"

IMPLEMENT_SERIAL(CStavAvsVariabRec, CStavAvsnittRec, VERSIONABLE_SCHEMA | 510)

namespace {

// The application's graphic colour of hinges, and the dimension style of a
// segment.
constexpr int kHingeColour = 9;
constexpr DWORD kDimensionFlags = 35;

} // namespace

void CStavAvsVariabRec::DoFieldExchange(CQvDataExchange* pDX)
{
    using R = CStavAvsVariabRec;
    ExchangeRecord(pDX, &R::m_geometry, fldGeometry, 0);
    ExchangeFloat(pDX, &R::m_fStart, fldStart, QVF_DEFAULT, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeRecord(pDX, &R::m_endGeometry, fldEndGeometry, 0);
    ExchangeFloat(pDX, &R::m_fEnd, fldEnd, QVF_DEFAULT, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeBool(pDX, &R::m_bHinge, fldHinge, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &R::m_bHingeH, fldHingeH, QVF_DEFAULT, 0, FALSE);
    // The run record comes after the segment's own fields and is told which list the segment
    // belongs to; without a run only the six fields above are exchanged.
    if (CTekKjoringRec* pRun = GetRunRecord())
        pRun->DoChildFieldExchange(pDX, this, QVL_SEGMENTS);
}

CStavAvsVariabList* CStavAvsVariabRec::GetSegmentList() const
{
    return dynamic_cast<CStavAvsVariabList*>(GetList());
}

CTGeomQvRec* CStavAvsVariabRec::GetStartGeometry()
{
    return dynamic_cast<CTGeomQvRec*>(GetFieldRecord(fldGeometry));
}

CTGeomQvRec* CStavAvsVariabRec::GetEndGeometry()
{
    return dynamic_cast<CTGeomQvRec*>(GetFieldRecord(fldEndGeometry));
}

void CStavAvsVariabRec::SetSegment(CTGeomQvRec* pGeometry, float x1, float x2, CTGeomQvRec* pEndGeometry)
{
    // The first three puts carry QVP_MORE and the last does not, so x2 closes the group. Field 0
    // has to go before field 2: ValidateFieldChange copies a new start geometry to the end, which
    // would overwrite an end geometry put earlier.
    constexpr DWORD kMore = QVP_MORE | QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;
    PutFieldRecord(pGeometry, kMore, nullptr, fldGeometry);
    PutFieldFloat(x1, kMore, nullptr, fldStart);
    PutFieldRecord(pEndGeometry ? pEndGeometry : pGeometry, kMore, nullptr, fldEndGeometry);
    PutFieldFloat(x2, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, fldEnd);
}

void CStavAvsVariabRec::SetGeometry(CTGeomQvRec* pGeometry)
{
    SetFieldRecord(pGeometry, fldGeometry);
    SetFieldRecord(pGeometry, fldEndGeometry);
}

CTGeomQvRec* CStavAvsVariabRec::GetGeometryAt(float x)
{
    const float x1 = GetStart(), x2 = GetEnd();
    // Written as a negated range so that a NaN position also yields no geometry.
    if (!(x1 <= x && x <= x2))
        return nullptr;
    // A tie goes to the start: on a segment from 0 to 1000, x = 500 gives the start geometry and x
    // = 501 the end geometry.
    return x - x1 > x2 - x ? GetEndGeometry() : GetStartGeometry();
}

UINT CStavAvsVariabRec::CheckGeometry()
{
    return GetStartGeometry() && GetEndGeometry() ? 0 : IDS_CHECK_MEMBER_GEOMETRY;
}

BOOL CStavAvsVariabRec::HasHinge(int nPlane)
{
    switch (nPlane) {
    case 2:
        return GetFieldInt(fldHinge) != 0;
    case 3:
        return GetFieldInt(fldHingeH) != 0;
    default:
        return FALSE;
    }
}

BOOL CStavAvsVariabRec::GetMemberStart(float& x)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(GetOwnerRecord());
    CKnuteQvElem* pStart = pMember ? pMember->GetStartNode() : nullptr;
    if (!pStart)
        return FALSE;
    x = pStart->GetFieldFloat(CKnuteQvElem::fldX);
    return TRUE;
}

// Draws nothing when the member has no start node. Only the hinge of plane 2 is shown. With height
// 400 and scale 0.5 its radius is 50; a scale of zero or less counts as 1 and gives 100.
void CStavAvsVariabRec::Draw(CQvDrawing* pDrawing, float height, float scale)
{
    float s = 0;
    if (!pDrawing || !GetMemberStart(s))
        return;
    pDrawing->Rectangle(s + GetStart(), 0.0f, s + GetEnd(), height);
    if (!HasHinge(2))
        return;
    // The hinge: a circle of a quarter of the height, scaled like the
    // drawing, on the segment's end.
    const float r = height / 4 * (scale > 0.0f ? scale : 1.0f);
    CQvDrawingStateScope hinge(pDrawing);
    hinge.SolidBrush(CQmtWinApp::GraphicColour(kHingeColour, RGB(0, 0, 0)));
    pDrawing->Ellipse(s + GetEnd() - r, height / 2 - r, s + GetEnd() + r, height / 2 + r);
}

void CStavAvsVariabRec::DrawDimension(CQvDrawing* pDrawing, float y)
{
    float s = 0;
    if (pDrawing && GetMemberStart(s))
        pDrawing->DrawDimension(s + GetStart(), y, s + GetEnd(), y, GetLength(), "%.0f", kDimensionFlags);
}

BOOL CStavAvsVariabRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if (nFieldId == fldGeometry && (dwFlags & QVP_VALIDATEAFTER))
        SetFieldRecord(GetStartGeometry(), fldEndGeometry);
    CStavAvsVariabList* pList = GetSegmentList();
    // A segment that is in no list has no neighbours to fit, so its change is accepted.
    return pList ? pList->ValidateSegmentChange(this, pValue, dwFlags, pOrigin, nFieldId) : TRUE;
}
