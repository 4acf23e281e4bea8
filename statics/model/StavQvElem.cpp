/*
 * Runs a member between two nodes: its length, its geometry by segments, its cross-section points
 * and the result records that go with load cases and combinations. BuildSnitt lays out the points
 * from length and geometry, then lets the section division and the loads refine them, and
 * KeepOrBuildSnitt reuses them while that layout still holds. Load case and combination calls are
 * passed on to the points, while the member's own result lists are kept in step beside them.
 * Questions about profile, input and hinges go to the statics object, with 0 as the answer when
 * there is none.
 */
#include "statics/model/results/FeltKreftQvRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/results/GenForskyFeltRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/KSnittDelRec.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/matrix/NearlyEqual.h"
#include "statics/model/results/QvEndKreftRec.h"
#include "statics/model/QvStivhetRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkStav.h"
#include "statics/model/StavAvsPrismRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/results/TKombSnittRec.h"
#include "statics/model/results/TLastSnittRec.h"
#include "statics/model/TekKjoringRec.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CStavQvElem, CQvElemData, VERSIONABLE_SCHEMA | 510)

namespace {

// The regular layout: at least 3 and at most 21 points.
constexpr int kMinPoints = 3;
// Both limits are odd, so the interval count that RegularLayout derives stays even, from 2 to 20.
constexpr int kMaxPoints = 21;
// The spacing of a member without one, relative to its geometry's size.
constexpr float kSpacingFactor = 0.7f;
// The tolerance of a load section, relative to the regular step.
constexpr double kToleranceDivisor = 7.0;
// The two extreme span-force records at the head of list 124.
constexpr int kSpanExtremes = 2;

double Distance(float x0, float y0, float z0, float x1, float y1, float z1)
{
    // Subtracting in double avoids float rounding of the differences, and their squares cannot
    // overflow.
    const double dx = double(x1) - x0, dy = double(y1) - y0, dz = double(z1) - z0;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}


} // namespace

// Material and nodes are exchanged as record references, whose stored indexes ResolvePointer turns
// back into records. The kind defaults to GetClassKind, and the length is bounded to 0 through
// 100000.
void CStavQvElem::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeRecord(pDX, &CStavQvElem::m_material, fldMaterial, 0);
    ExchangeInt(pDX, &CStavQvElem::m_nKind, fldKind, QVF_KIND | QVF_DEFAULT, 0, nullptr, GetClassKind(), 0, 0, 0, 0);
    ExchangeFloat(pDX, &CStavQvElem::m_fLength, fldLength, QVF_FIXEDMIN | QVF_FIXEDMAX, 0, "%.0f", 0.0f, 0.0f,
                  100000.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &CStavQvElem::m_fValue3, fldValue3, QVF_DEFAULT, 0, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &CStavQvElem::m_fValue4, fldValue4, QVF_DEFAULT, 0, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeFloat(pDX, &CStavQvElem::m_fValue5, fldValue5, QVF_DEFAULT, 0, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ExchangeRecord(pDX, &CStavQvElem::m_startNode, fldStartNode, 0);
    ExchangeRecord(pDX, &CStavQvElem::m_endNode, fldEndNode, 0);
    ExchangeAdministratorFields(pDX);
}

// Creates the eight lists that the rest of the class looks up by id. CreateDefaultChild has a
// record class for each of them except the statics list, whose object comes from the program
// layer.
void CStavQvElem::OnInitNew()
{
    CQvElemData::OnInitNew();
    for (const int nListId : {QVL_SECTIONS, QVL_SEGMENTS, QVL_STIFFNESS, QVL_ENDFORCES, QVL_SPANFORCES,
                              QVL_SPANDISPLACEMENTS, QVL_SECTIONDIVISION, QVL_STATICS})
        AddOwnedList(nListId);
}

CQvRecord* CStavQvElem::CreateDefaultChild(int nListId, int nKindValue)
{
    switch (nListId) {
    case QVL_SECTIONS:
        return new CQvTverrElem;
    case QVL_SEGMENTS:
        return new CStavAvsPrismRec;
    case QVL_STIFFNESS:
        return new CQvStivhetRec;
    case QVL_ENDFORCES:
        return new CQvEndKreftRec;
    case QVL_SPANFORCES:
        return new CFeltKreftQvRec;
    case QVL_SPANDISPLACEMENTS:
        return new CGenForskyFeltRec;
    case QVL_SECTIONDIVISION:
        return new CKSnittDelRec;
    default:
        return nullptr;
    }
}

void CStavQvElem::OnAttach(BOOL bLoadingOrReplaying)
{
    CQvElemData::OnAttach(bLoadingOrReplaying);
    // When loading or replaying, the records come back by themselves; filling the lists here as
    // well would double them.
    if (bLoadingOrReplaying)
        return;
    SetFieldInt(GetClassKind(), fldKind);
    FillResultList(GetChildListById(QVL_STIFFNESS), 1);
    // The extremes lead the span forces, before any combination's record.
    FillResultList(GetChildListById(QVL_SPANFORCES), kSpanExtremes);
    FillResultList(GetChildListById(QVL_SPANDISPLACEMENTS), 1);
    // A member added to a model that already has load cases and combinations must catch up, so it
    // takes one result record for each of them now.
    if (CTekKjoringRec* pRun = GetRunRecord()) {
        pRun->ForEachLoadCase([this](CLastQvRec* pLoadCase) { AddLoadCase(pLoadCase, -1); });
        pRun->ForEachCombination([this](CKombQvRec* pCombination) { AddCombination(pCombination, -1); });
    }
}

BOOL CStavQvElem::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // A nonzero answer of the administrator is final: positive accepts, negative refuses, and the
    // length step below is then passed over. Zero leaves the decision to the member.
    const int nDecision = AskAdministratorToValidate(pValue, dwFlags, pOrigin, nFieldId);
    if (nDecision != 0)
        return nDecision > 0;
    // The length follows the nodes only once the new value is in place, hence the test for the
    // after-phase. Putting the length concerns another field, so it cannot start this step again.
    if ((nFieldId == fldStartNode || nFieldId == fldEndNode) && (dwFlags & QVP_VALIDATEAFTER)
        && (dwFlags & (QVP_REMOVED | QVP_INSERTED | QVP_USERENTRY)))
        ComputeLength();
    return TRUE;
}

// The copied lists leave out the cross-section points. Emptying them also makes the count differ
// from that of a layout that had points, so KeepOrBuildSnitt will build rather than keep.
void CStavQvElem::CopyFrom(CQvRecord* pRecord)
{
    CopyFieldsFrom(pRecord);
    CopyChildListsFrom(pRecord, {QVL_SEGMENTS, QVL_STIFFNESS, QVL_ENDFORCES, QVL_SPANFORCES, QVL_SPANDISPLACEMENTS,
                                 QVL_SECTIONDIVISION, QVL_STATICS});
    // The points are laid out anew before every calculation.
    if (CQvRecordList* pPoints = GetChildListById(QVL_SECTIONS))
        pPoints->RemoveAll();
}

CQvRecord* CStavQvElem::ResolvePointer(int nFieldId, int nStoredIndex)
{
    switch (nFieldId) {
    case fldMaterial:
        return ResolveInRunList(this, QVL_MATERIALS, nStoredIndex, TRUE);
    // Both ends index the same node list of the run.
    case fldStartNode:
    case fldEndNode:
        return ResolveInRunList(this, QVL_NODES, nStoredIndex, TRUE);
    default:
        return CQvElemData::ResolvePointer(nFieldId, nStoredIndex);
    }
}

CGenMatQvRec* CStavQvElem::GetMaterial()
{
    return dynamic_cast<CGenMatQvRec*>(GetFieldRecord(fldMaterial));
}

CKnuteQvElem* CStavQvElem::GetStartNode()
{
    return dynamic_cast<CKnuteQvElem*>(GetFieldRecord(fldStartNode));
}

CKnuteQvElem* CStavQvElem::GetEndNode()
{
    return dynamic_cast<CKnuteQvElem*>(GetFieldRecord(fldEndNode));
}

// Length.

BOOL CStavQvElem::GetStartPoint(int nPlane, float& x, float& y, float& z)
{
    // The statics object is asked first, since a program layer may place the end elsewhere than at
    // the node. The node's coordinates serve when there is no such object or it answers FALSE.
    if (auto* pStatics = dynamic_cast<CStatikkStav*>(GetStatikkObject()))
        if (pStatics->GetStartPoint(nPlane, x, y, z))
            return TRUE;
    CKnuteQvElem* pNode = GetStartNode();
    if (!pNode)
        return FALSE;
    pNode->GetCoordinates(x, y, z);
    return TRUE;
}

BOOL CStavQvElem::GetEndPoint(int nPlane, float& x, float& y, float& z)
{
    if (auto* pStatics = dynamic_cast<CStatikkStav*>(GetStatikkObject()))
        if (pStatics->GetEndPoint(nPlane, x, y, z))
            return TRUE;
    CKnuteQvElem* pNode = GetEndNode();
    if (!pNode)
        return FALSE;
    pNode->GetCoordinates(x, y, z);
    return TRUE;
}

// Measures between the end points as the statics object gives them, whereas ComputeLength measures
// between the nodes themselves.
BOOL CStavQvElem::UpdateLengthFromEnds(int nPlane)
{
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    if (!GetStartPoint(nPlane, x0, y0, z0) || !GetEndPoint(nPlane, x1, y1, z1))
        return FALSE;
    const double dLength = Distance(x0, y0, z0, x1, y1, z1);
    // Written as a negated comparison so that a NaN length is refused together with zero; the old
    // length then stays.
    if (!(dLength > 0.0))
        return FALSE;
    PutFieldFloat(float(dLength), QVP_VALIDATEAFTER, nullptr, fldLength);
    return TRUE;
}

// Nodes at (0, 0, 0) and (3000, 4000, 0) give a length of 5000. A missing node, or the same node
// at both ends, leaves the length as it was.
BOOL CStavQvElem::ComputeLength()
{
    CKnuteQvElem* pStart = GetStartNode();
    CKnuteQvElem* pEnd = GetEndNode();
    if (!pStart || !pEnd || pStart == pEnd)
        return FALSE;
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    pStart->GetCoordinates(x0, y0, z0);
    pEnd->GetCoordinates(x1, y1, z1);
    PutFieldFloat(float(Distance(x0, y0, z0, x1, y1, z1)), QVP_VALIDATEAFTER, nullptr, fldLength);
    return TRUE;
}

// Cross-section points.

CStavQvElem::SRegularLayout CStavQvElem::RegularLayout(float spacing)
{
    // Zero, a negative value or NaN asks for the member's own spacing, 0.7 times the reference
    // size of the geometry at its start. Without a geometry the spacing stays 0 and the layout
    // takes the largest number of points.
    if (!(spacing > 0.0f)) {
        CTGeomQvRec* pGeometry = GetAvsnittGeometri(0.0f, TRUE);
        spacing = pGeometry ? kSpacingFactor * pGeometry->GetReferenceSize() : 0.0f;
    }
    const float length = GetLength();
    int nPoints = kMaxPoints;
    // The clamp is done in double, before the conversion, because a tiny spacing could give a
    // quotient too large for an int.
    if (spacing > 0.0f)
        nPoints = int(std::clamp(std::floor(double(length) / spacing + 1.0), double(kMinPoints), double(kMaxPoints)));
    // Makes the number of intervals even, so that a point always falls on midspan. Length 6000
    // with spacing 700 gives 9 points and 8 intervals; length 5000 gives 8 points, which also
    // become 8 intervals and hence 9 points.
    return {length, nPoints % 2 ? nPoints - 1 : nPoints};
}

void CStavQvElem::BuildSnitt(float spacing)
{
    CQvRecordList* pPoints = GetChildListById(QVL_SECTIONS);
    if (!pPoints)
        return;
    const SRegularLayout layout = RegularLayout(spacing);
    // Marks the layout as not valid while it is being rebuilt; the count is set again only at the
    // end.
    m_nLaidOutPoints = -1;
    pPoints->RemoveAll();

    const float length = layout.length;
    const int nIntervals = layout.nIntervals;
    const double step = double(length) / nIntervals;
    // The last point takes the length itself instead of a product of the step, which could round
    // to a value just beside the end. A member without length gets no regular points.
    if (length > 0.0f)
        for (int i = 0; i <= nIntervals; ++i)
            AddSnitt(i == nIntervals ? length : float(i * step), nullptr);

    // The division works on the regular points, so it comes after them and before the loads look
    // for neighbours.
    if (CQvRecordList* pDivision = GetChildListById(QVL_SECTIONDIVISION))
        if (auto* pDivisionRec = dynamic_cast<CKSnittDelRec*>(pDivision->GetAt(0)))
            pDivisionRec->ApplyDivision(this);
    if (CTekKjoringRec* pRun = GetRunRecord()) {
        // With length 6000 and 8 intervals the step is 750 and the tolerance about 107: a regular
        // point nearer than that to a load section may be moved instead of getting another beside
        // it.
        const float tolerance = float(step / kToleranceDivisor);
        pRun->ForEachLoadCase([this, tolerance](CLastQvRec* pLoadCase) { pLoadCase->AddLoadSections(this, tolerance); });
    }
    // Told last, when the points of the division and the loads are in the list too.
    if (CStatikkObject* pStatics = GetStatikkObject())
        pStatics->OnSnittChanged();
    // The count includes the points added by the division and the loads, so a later change in
    // number shows up in KeepOrBuildSnitt.
    m_laidOut = layout;
    m_nLaidOutPoints = pPoints->GetCount();
}

// Answers TRUE when the existing points were kept and made ready for another pass, FALSE when they
// were laid out anew.
BOOL CStavQvElem::KeepOrBuildSnitt()
{
    CQvRecordList* pPoints = GetChildListById(QVL_SECTIONS);
    // The points are kept only if a layout was completed, their number is unchanged, and the
    // length and interval count that would result now equal those of the last build. A build with
    // an explicit spacing is kept only if it gave the same layout as the default spacing.
    if (!pPoints || m_nLaidOutPoints < 0 || pPoints->GetCount() != m_nLaidOutPoints
        || !(RegularLayout(0.0f) == m_laidOut)) {
        BuildSnitt(0.0f);
        return FALSE;
    }
    PreparePointsForRepeatedPass();
    return TRUE;
}

void CStavQvElem::PreparePointsForRepeatedPass()
{
    ForEachPoint([](CQvTverrElem* pPoint) { pPoint->PrepareForRepeatedPass(); });
}

// Keeps the list sorted by position: the new point goes before the first one that lies beyond x.
// With points at 0, 500 and 1000, another at 500 lands between the existing 500 and 1000. Answers
// null when no point could be made.
CQvTverrElem* CStavQvElem::AddSnitt(float x, CTGeomQvRec* pGeometry)
{
    CQvRecordList* pPoints = GetChildListById(QVL_SECTIONS);
    if (!pPoints)
        return nullptr;
    POSITION before = nullptr;
    for (POSITION pos = pPoints->GetHeadPosition(); pos && !before;) {
        // GetNextRecord moves pos on, so the position of the record being tested is saved first.
        const POSITION current = pos;
        if (pPoints->GetNextRecord(pos)->GetFieldFloat(CQvTverrElem::fldPosition) > x)
            before = current;
    }
    const POSITION pos = before ? pPoints->InsertBefore(before) : pPoints->AddTail();
    auto* pPoint = pos ? dynamic_cast<CQvTverrElem*>(pPoints->GetRecordAt(pos)) : nullptr;
    if (!pPoint)
        return nullptr;
    pPoint->SetFieldFloat(x, CQvTverrElem::fldPosition);
    pPoint->SetFieldBool(TRUE, CQvTverrElem::fldGenerated);
    // Where two segments meet, TRUE picks the geometry of the one that begins at x.
    if (!pGeometry)
        pGeometry = GetAvsnittGeometri(x, TRUE);
    pPoint->PutFieldRecord(pGeometry, QVP_VALIDATEAFTER, nullptr, CQvTverrElem::fldGeometry);
    return pPoint;
}

// Positions outside the member are dropped, such as the section just before a load at the very
// start.
void CStavQvElem::PlaceLoadSection(double x, CTGeomQvRec* pGeometry)
{
    if (x >= 0.0 && x <= GetLength())
        AddSnitt(float(x), pGeometry);
}

// The first and last points mark the member's ends and must stay there, so a new point is placed
// beside them. An interior point is moved, unless the target lies outside the member.
void CStavQvElem::MoveOrPlaceLoadSection(CQvTverrElem* pPoint, double x, CTGeomQvRec* pGeometry)
{
    CQvRecordList* pPoints = GetChildListById(QVL_SECTIONS);
    const bool bEnd = !pPoint || !pPoints || pPoints->GetAt(0) == pPoint
                      || pPoints->GetAt(pPoints->GetCount() - 1) == pPoint;
    if (bEnd)
        PlaceLoadSection(x, pGeometry);
    else if (x >= 0.0 && x <= GetLength())
        pPoint->SetFieldFloat(float(x), CQvTverrElem::fldPosition);
}

// Puts one section just before and one just after x, so that results on both sides of a jump can
// be told apart. Nearby points are moved where possible, which keeps the number of points down.
void CStavQvElem::InsertLoadSections(float x, float tolerance, CTGeomQvRec* pGeometry)
{
    CQvTverrElem* pPrev = nullptr;
    CQvTverrElem* pNext = nullptr;
    CQvTverrElem* pLast = nullptr;
    ForEachPoint([&](CQvTverrElem* pPoint) {
        // A point exactly at x counts as the previous one, so pPrev ends as the last point at or
        // before x and pNext as the first beyond it.
        if (pPoint->GetPosition() <= x)
            pPrev = pPoint;
        else if (!pNext)
            pNext = pPoint;
        pLast = pPoint;
    });
    // At the member's end nothing lies beyond x, so the end point serves as both neighbours.
    if (!pNext)
        pNext = pLast;
    const double prev = pPrev ? pPrev->GetPosition() : -1000.0;
    const double next = pNext ? pNext->GetPosition() : 0.0;
    const double before = x - kLoadSectionOffset;
    const double after = x + kLoadSectionOffset;
    // Both neighbours already lie close around x, for instance from another load at the same
    // place, so nothing is added.
    if (prev >= x - kLoadSectionReach && next <= x + kLoadSectionReach)
        return;
    // With x at 1000 and tolerance 100, neighbours at 750 and 1500 are both far enough away and
    // two points are added. With neighbours at 950 and 1500, the one at 950 is moved to just
    // before x and only the section after x is new.
    if (prev < x - tolerance && next > x + tolerance) {
        PlaceLoadSection(before, pGeometry);
        PlaceLoadSection(after, pGeometry);
    } else if (next > x + tolerance) {
        MoveOrPlaceLoadSection(pPrev, before, pGeometry);
        PlaceLoadSection(after, pGeometry);
    } else {
        // Reached when the next point is within the tolerance, even if the previous one is too;
        // only the next one is moved then.
        MoveOrPlaceLoadSection(pNext, after, pGeometry);
        PlaceLoadSection(before, pGeometry);
    }
}

// Relies on the points being sorted: it stops at the first one at or beyond x and compares it with
// the one before. Among points 0, 500 and 1000, x = 700 gives 500, while the tie at 750 gives
// 1000.
CQvTverrElem* CStavQvElem::FindSnittNear(float x)
{
    CQvTverrElem* pPrev = nullptr;
    double prevDistance = 1e19;
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_SECTIONS))) {
        auto* pPoint = dynamic_cast<CQvTverrElem*>(pRecord);
        if (!pPoint)
            continue;
        const float position = pPoint->GetPosition();
        // A point a rounding error short of x counts as reached, so the search does not run on
        // past it.
        if (!(position < x) || IsNearlyEqual(position, x)) {
            const double distance = std::fabs(double(position) - x);
            return prevDistance < distance ? pPrev : pPoint;
        }
        pPrev = pPoint;
        prevDistance = std::fabs(double(x) - position);
    }
    // x lies beyond the last point, which is then the nearest; an empty list gives null.
    return pPrev;
}

// Segments.

int CStavQvElem::QueryProfile(int nValue)
{
    CStatikkObject* pStatics = GetStatikkObject();
    return pStatics ? pStatics->QueryProfile(GetChildListById(QVL_STIFFNESS), nValue) : 0;
}

// Gives the whole member one geometry. Any number of segments other than one is replaced by a
// single new segment, so an earlier division into segments is lost.
void CStavQvElem::SetAvsnittGeometri(CTGeomQvRec* pGeometry, BOOL bFlag)
{
    CQvRecordList* pSegments = GetChildListById(QVL_SEGMENTS);
    if (!pSegments)
        return;
    if (pSegments->GetCount() != 1) {
        pSegments->RemoveAll();
        pSegments->AddTail();
    }
    if (auto* pSegment = dynamic_cast<CStavAvsnittRec*>(pSegments->GetAt(0)))
        pSegment->SetGeometri(pGeometry);
}

// Answers from the first segment that has a geometry at x. With bFollowing, the next segment is
// preferred if it also answers, which settles a boundary that both segments reach in favour of the
// later one.
CTGeomQvRec* CStavQvElem::GetAvsnittGeometri(float x, BOOL bFollowing)
{
    const std::vector<CQvRecord*> segments = RecordsOf(GetChildListById(QVL_SEGMENTS));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        auto* pSegment = dynamic_cast<CStavAvsnittRec*>(segments[i]);
        CTGeomQvRec* pGeometry = pSegment ? pSegment->GetGeometri(x) : nullptr;
        if (!pGeometry)
            continue;
        if (bFollowing && i + 1 < segments.size())
            if (auto* pNext = dynamic_cast<CStavAvsnittRec*>(segments[i + 1]))
                if (CTGeomQvRec* pFollowing = pNext->GetGeometri(x))
                    return pFollowing;
        return pGeometry;
    }
    return nullptr;
}

// Segment classes derived from the prismatic one count as well.
BOOL CStavQvElem::IsSinglePrismatic()
{
    CQvRecordList* pSegments = GetChildListById(QVL_SEGMENTS);
    return pSegments && pSegments->GetCount() == 1 && dynamic_cast<CStavAvsPrismRec*>(pSegments->GetAt(0));
}

// Result records.

void CStavQvElem::ForEachPoint(const std::function<void(CQvTverrElem*)>& f)
{
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_SECTIONS)))
        if (auto* pPoint = QvRecordAs<CQvTverrElem>(pRecord))
            f(pPoint);
}

// Stops at the first point that answers 0, and the points before it keep what f has done to them.
// A member without points answers 1.
int CStavQvElem::AllPointsAccept(const std::function<int(CQvTverrElem*)>& f)
{
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_SECTIONS)))
        if (auto* pPoint = QvRecordAs<CQvTverrElem>(pRecord))
            if (!f(pPoint))
                return 0;
    return 1;
}

// The end forces belong to the member and the section results to its points, so both need a record
// for the load case.
void CStavQvElem::AddLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    AddResultFor(GetChildListById(QVL_ENDFORCES), pLoadCase);
    ForEachPoint([&](CQvTverrElem* pPoint) { pPoint->AddLoadCase(pLoadCase, nIndex); });
}

void CStavQvElem::RemoveLoadCase(CLastQvRec* pLoadCase, int nIndex)
{
    RemoveResultFor(GetChildListById(QVL_ENDFORCES), pLoadCase, nIndex);
    ForEachPoint([&](CQvTverrElem* pPoint) { pPoint->RemoveLoadCase(pLoadCase, nIndex); });
}

void CStavQvElem::ClearLoadCases()
{
    if (CQvRecordList* pList = GetChildListById(QVL_ENDFORCES))
        pList->RemoveAll();
    ForEachPoint([](CQvTverrElem* pPoint) { pPoint->ClearLoadCases(); });
}

void CStavQvElem::AddCombination(CKombQvRec* pCombination, int nIndex)
{
    ForEachPoint([&](CQvTverrElem* pPoint) { pPoint->AddCombination(pCombination, nIndex); });
    AddResultFor(GetChildListById(QVL_SPANFORCES), pCombination);
}

// Only the points change their records. The span force record stays even for a skipped
// combination, and UpdateFeltKreft leaves it reset.
void CStavQvElem::ChangeCombinationType(CKombQvRec* pCombination, int nNewType, int nIndex)
{
    ForEachPoint([&](CQvTverrElem* pPoint) { pPoint->ChangeCombinationType(pCombination, nNewType, nIndex); });
}

void CStavQvElem::RemoveCombination(CKombQvRec* pCombination, int nIndex)
{
    ForEachPoint([&](CQvTverrElem* pPoint) { pPoint->RemoveCombination(pCombination, nIndex); });
    // A given combination is found by its record. Without one its index is shifted past the two
    // extremes, so combination 3 is record 5 of the list.
    RemoveResultFor(GetChildListById(QVL_SPANFORCES), pCombination, pCombination ? -1 : nIndex + kSpanExtremes);
}

// The two extremes outlive the combinations: of 7 span force records, the 5 from index 2 on are
// removed.
void CStavQvElem::ClearCombinations()
{
    ForEachPoint([](CQvTverrElem* pPoint) { pPoint->ClearCombinations(); });
    if (CQvRecordList* pList = GetChildListById(QVL_SPANFORCES))
        if (pList->GetCount() > kSpanExtremes)
            pList->RemoveRangeAtIndex(kSpanExtremes, pList->GetCount() - kSpanExtremes);
}

// Like the combining methods after it, hands the call to the points in turn and answers 0 as soon
// as one of them does, for instance because it has no result for the combination.
int CStavQvElem::AddCombinationToCombination(CKombQvRec* pCombination, CKombQvRec* pNested, float factor,
                                             int nPass)
{
    return AllPointsAccept([&](CQvTverrElem* pPoint) {
        return pPoint->AddCombinationToCombination(pCombination, pNested, factor, nPass);
    });
}

int CStavQvElem::AddLoadCaseToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int nEntryKind,
                                          float factor, int nPass)
{
    return AllPointsAccept([&](CQvTverrElem* pPoint) {
        return pPoint->AddLoadCaseToCombination(pCombination, pLoadCase, nEntryKind, factor, nPass);
    });
}

int CStavQvElem::AddCombinationEntryToCombination(CKombQvRec* pCombination, CKombQvRec* pNested,
                                                  CEnkKombQvRec* pEntry, int nPass)
{
    return AllPointsAccept([&](CQvTverrElem* pPoint) {
        return pPoint->AddCombinationEntryToCombination(pCombination, pNested, pEntry, nPass);
    });
}

int CStavQvElem::AddLoadCaseEntryToCombination(CKombQvRec* pCombination, CLastQvRec* pLoadCase,
                                               CEnkKombQvRec* pEntry, int nPass)
{
    return AllPointsAccept([&](CQvTverrElem* pPoint) {
        return pPoint->AddLoadCaseEntryToCombination(pCombination, pLoadCase, pEntry, nPass);
    });
}

int CStavQvElem::MergeExtreme(int nIndex, CKombQvRec* pCombination)
{
    return AllPointsAccept([&](CQvTverrElem* pPoint) { return pPoint->MergeExtreme(nIndex, pCombination); });
}

int CStavQvElem::ResetCombinationIf(CKombQvRec* pCombination, int nFlag)
{
    return AllPointsAccept([&](CQvTverrElem* pPoint) { return pPoint->ResetCombinationIf(pCombination, nFlag); });
}

int CStavQvElem::CombineLoadCase(CKombQvRec* pCombination, CLastQvRec* pLoadCase, int a, int b)
{
    return AllPointsAccept(
        [&](CQvTverrElem* pPoint) { return pPoint->CombineLoadCase(pCombination, pLoadCase, a, b); });
}

int CStavQvElem::FinishCombination(CKombQvRec* pCombination)
{
    return AllPointsAccept([&](CQvTverrElem* pPoint) { return pPoint->FinishCombination(pCombination); });
}

// The statics object.

CStatikkObject* CStavQvElem::GetStatikkObject()
{
    // The list holds at most one object in use, the first. Callers treat null as a neutral answer
    // of 0, the same as the base class gives.
    CQvRecordList* pList = GetChildListById(QVL_STATICS);
    return pList ? dynamic_cast<CStatikkObject*>(pList->GetAt(0)) : nullptr;
}

int CStavQvElem::StatikkQuery(int a, int b)
{
    CStatikkObject* pStatics = GetStatikkObject();
    return pStatics ? pStatics->StatikkQuery(a, b) : 0;
}

int CStavQvElem::CollectSpanDisplacements(CKombQvRec* pCombination, BOOL bAll)
{
    CStatikkObject* pStatics = GetStatikkObject();
    return pStatics ? pStatics->CollectSpanDisplacements(pCombination, bAll) : 0;
}

UINT CStavQvElem::CheckMemberInput()
{
    CStatikkObject* pStatics = GetStatikkObject();
    return pStatics ? pStatics->CheckMemberInput() : 0;
}

int CStavQvElem::CountHinges(int nPlane)
{
    CStatikkObject* pStatics = GetStatikkObject();
    return pStatics ? pStatics->CountHinges(nPlane) : 0;
}

// End forces, span forces and the resets of a calculation.

int CStavQvElem::GetLeddKode()
{
    // Packs both support kinds into one number, the start in the low byte and the end above it:
    // start 2 and end 3 give 2 + 256 * 3 = 770. A missing node counts as kind 0.
    CKnuteQvElem* pStart = GetStartNode();
    CKnuteQvElem* pEnd = GetEndNode();
    return (pStart ? pStart->GetSupportKind() : 0) + 256 * (pEnd ? pEnd->GetSupportKind() : 0);
}

CQvEndKreftRec* CStavQvElem::FindEndKreftRec(CLastQvRec* pLoadSet)
{
    return dynamic_cast<CQvEndKreftRec*>(FindResultFor(GetChildListById(QVL_ENDFORCES), pLoadSet));
}

// Length and hinge code are filled in even when null is returned because the load set has no end
// force record.
const CQvMatrise* CStavQvElem::GetEndKreftMatrix(CLastQvRec* pLoadSet, float& rLength, int& rHingeCode)
{
    rLength = GetLength();
    rHingeCode = GetLeddKode();
    CQvEndKreftRec* pEndForces = FindEndKreftRec(pLoadSet);
    return pEndForces ? pEndForces->GetEndForces() : nullptr;
}

// An index other than -1 is a place in the list itself: 0 and 1 are the extremes, and combination
// records begin at 2. With -1 the record is found by its combination.
CFeltKreftQvRec* CStavQvElem::FindFeltKreftRec(CKombQvRec* pCombination, int nIndex)
{
    CQvRecordList* pList = GetChildListById(QVL_SPANFORCES);
    if (nIndex != -1)
        return dynamic_cast<CFeltKreftQvRec*>(pList ? pList->GetAt(nIndex) : nullptr);
    return dynamic_cast<CFeltKreftQvRec*>(FindResultFor(pList, pCombination));
}

// Pairs each point with its result for the combination or extreme and passes the pairs on. A
// record that is no point still takes a place, so the indexes match the list.
int CStavQvElem::UpdateFeltKreft(CKombQvRec* pCombination, int nIndex)
{
    std::vector<SSectionResult> sections;
    for (CQvRecord* pRecord : RecordsOf(GetChildListById(QVL_SECTIONS))) {
        auto* pPoint = dynamic_cast<CQvTverrElem*>(pRecord);
        sections.push_back({pPoint, pPoint ? pPoint->FindKombSnittRec(pCombination, nIndex) : nullptr});
    }
    return UpdateFeltKreft(pCombination, nIndex, sections);
}

// Rebuilds the span force record from the section results in order. Answers 0 when the record is
// missing or does not accept a section; the record then holds only what came before.
int CStavQvElem::UpdateFeltKreft(CKombQvRec* pCombination, int nIndex, std::span<const SSectionResult> sections)
{
    CFeltKreftQvRec* pSpan = FindFeltKreftRec(pCombination, nIndex);
    if (!pSpan)
        return 0;
    // Reset first, so that nothing from an earlier calculation mixes with the new sections and a
    // skipped combination ends up empty, which counts as success.
    pSpan->ResetResult();
    if (nIndex == -1 && pCombination && pCombination->GetType() == QV_COMB_SKIPPED)
        return 1;
    const int nCount = int(sections.size());
    for (int i = 0; i < nCount; ++i) {
        const SSectionResult& section = sections[std::size_t(i)];
        // An entry without a point is passed over, but i and nCount still include it.
        if (!section.pPoint)
            continue;
        if (!pSpan->UpdateFromSection(section.pResult, i, nCount, section.pPoint->GetPosition(), nIndex))
            return 0;
    }
    return 1;
}

// The end forces are looked up once and given to each point's result together with its position.
// Points without a result for the load set are passed over.
void CStavQvElem::CalcLoadCaseSections(CLastQvRec* pLoadSet)
{
    CQvEndKreftRec* pEndForces = FindEndKreftRec(pLoadSet);
    ForEachPoint([&](CQvTverrElem* pPoint) {
        if (CTLastSnittRec* pResult = pPoint->FindLastSnittRec(pLoadSet))
            pResult->AddStartEndForces(pEndForces, pPoint->GetPosition());
    });
}

void CStavQvElem::ResetEndKreft(CLastQvRec* pLoadSet)
{
    if (CQvEndKreftRec* pEndForces = FindEndKreftRec(pLoadSet))
        pEndForces->ResetResult();
}

void CStavQvElem::ResetLastSnitt(CLastQvRec* pLoadSet)
{
    ForEachPoint([&](CQvTverrElem* pPoint) {
        if (CTLastSnittRec* pResult = pPoint->FindLastSnittRec(pLoadSet))
            pResult->ResetResult();
    });
}

// Index -1 resets the combination's own results; 0 and 1 reset the ultimate and serviceability
// extremes.
void CStavQvElem::ResetKombSnitt(CKombQvRec* pCombination, int nIndex)
{
    ForEachPoint([&](CQvTverrElem* pPoint) {
        if (CTKombSnittRec* pResult = pPoint->FindKombSnittRec(pCombination, nIndex))
            pResult->ResetResult();
    });
}

// Takes a whole set, so that each point's list is searched once and not once per combination. The
// extremes are in another list and stay untouched.
void CStavQvElem::ResetKombSnitt(const std::unordered_set<const CQvRecord*>& combinations)
{
    ForEachPoint([&](CQvTverrElem* pPoint) {
        for (CQvRecord* pRecord : FirstResultsFor(pPoint->GetChildListById(QVL_SECTIONCOMBRESULTS), combinations))
            if (auto* pResult = QvRecordAs<CTKombSnittRec>(pRecord))
                pResult->ResetResult();
    });
}
