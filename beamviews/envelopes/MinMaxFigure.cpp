/*
 * Draws one or two result curves along the whole beam, with labels at their ends and turning
 * points. Draw first walks all members and sections to collect the labels and the largest
 * magnitude, and derives one scale for both curves. The curves, labels and title are drawn after
 * that, and all but the title use this scale, so the order matters. Every pass finds its values
 * through ResultRecord. ShowSectionAt works apart from the drawing: it turns an x on the beam into
 * the nearest section and asks the view for a dialog about it.
 */
#include "beamviews/envelopes/MinMaxFigure.h"

#include "beamviews/envelopes/MinMaxDialogHost.h"
#include "beamviews/figures/BeamColours.h"
#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "drawing/graphics/QvDrawView.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/QvCountrySettings.h"
#include "platform/ui/Dialog.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

IMPLEMENT_DYNAMIC(CMinMaxFigure, CBjelkeFigure)

namespace {

// The band of a figure of one curve: the upper half, with room below the
// axis for the beam and the labels of small values.
constexpr float kOneCurveOriginY = CBjelkeFigure::kBeamHeight / 2.0f + 500.0f;
constexpr float kOneCurveViewHeight = CBjelkeFigure::kViewHeight / 2.0f + 55.0f;
// What a title adds to the band.
constexpr float kTitleViewHeight = 50.0f;
constexpr float kTitleWorldHeight = 500.0f;
// The smallest normal float: the largest magnitude before any value.
constexpr float kSmallestNormal = 1.1754944e-38f;

// A label that rounds to zero is written without a minus.
void DropMinusOfZero(CString& text)
{
    // Formatting -0.04 with one decimal gives "-0.0", which becomes "0.0", while "-0.1" has a
    // digit other than zero and stays. Only digits are looked for, so the decimal sign does not
    // matter. The shorter length shows that there was a minus to drop.
    const std::string_view digits = std::string_view(text).substr(text.GetLength() > 0 && text[0] == '-' ? 1 : 0);
    if (digits.size() < std::size_t(text.GetLength()) && digits.find_first_of("123456789") == std::string_view::npos)
        text = CString(digits.data());
}

} // namespace

CMinMaxFigure::CMinMaxFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId, int nRecordIndex,
                             int nFieldA, int nFieldB, BOOL bSwap, BOOL bUtilisation, BOOL bNegate, UINT nTitleId)
    : CBjelkeFigure(fViewWidth, fWorldWidth, fWorldOriginX), m_nListId(nListId), m_nRecordIndex(nRecordIndex),
      m_nFieldA(nFieldA), m_nFieldB(nFieldB), m_bSwap(bSwap), m_bUtilisation(bUtilisation), m_bNegate(bNegate),
      m_nTitleId(nTitleId)
{
    float viewHeight = kViewHeight;
    float worldHeight = kWorldHeight;
    float originY = kWorldOriginY;
    // With one curve the axis moves to the low origin, and the world height is chosen so that
    // kWorldOriginY still remains above the axis.
    if (nFieldB == kNoField) {
        originY = kOneCurveOriginY;
        viewHeight = kOneCurveViewHeight;
        worldHeight = kOneCurveOriginY + kWorldOriginY;
    }
    // The origin is left alone, so the added height lies wholly above the curves, where DrawTitle
    // writes.
    if (nTitleId != 0) {
        viewHeight += kTitleViewHeight;
        worldHeight += kTitleWorldHeight;
    }
    SetViewExtent(CQvSize{fViewWidth, viewHeight});
    SetWorldExtent(CQvSize{fWorldWidth, worldHeight});
    SetOrigin(CQvPoint(fWorldOriginX, originY));
}

// The limit on the largest magnitude under which no curve is drawn; programs that show envelopes
// have their own.
float CMinMaxFigure::EmptyBelow(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? kEnvelopeEmptyBelow : kEmptyBelow;
}

// Utilisations need the second decimal around the limit: 1.04 would read 1.0 with one.
const char* CMinMaxFigure::GetValueFormat() const
{
    return m_bUtilisation ? "%.2f" : "%.1f";
}

// Looks in three places, and the first that has the list wins even if the list is empty: the
// section itself, its first statics object, then the run that the section's root record belongs
// to. Null means that none of them has it.
CQvRecordList* CMinMaxFigure::ResultList(CQvTverrElem* pSection) const
{
    if (CQvRecordList* pList = pSection->GetChildListById(m_nListId))
        return pList;
    // The lists the section's statics object keeps for it (the extremes of
    // a steel section's checks, for one).
    CQvRecordList* pStatics = pSection->GetChildListById(QVL_STATICS);
    CQvRecord* pObject = pStatics && pStatics->GetCount() > 0 ? pStatics->GetAt(0) : nullptr;
    if (CQvRecordList* pList = pObject ? pObject->GetChildListById(m_nListId) : nullptr)
        return pList;
    CBeamRunLink* pRun = CBeamRunLink::Of(pSection->GetRootRecord());
    return pRun ? pRun->List(m_nListId) : nullptr;
}

// Keeps two kinds of miss apart. rbNoList tells that the list itself is absent, which ends the
// drawing of the curve; a null record with rbNoList FALSE only skips this one section. A negative
// record index always gives null.
CQvRecord* CMinMaxFigure::ResultRecord(CQvTverrElem* pSection, BOOL& rbNoList) const
{
    CQvRecordList* pList = ResultList(pSection);
    rbNoList = pList == nullptr;
    return pList && m_nRecordIndex >= 0 ? pList->GetAt(m_nRecordIndex) : nullptr;
}

// Judges the previous point once the next value is known, and labels it if it is a peak above zero
// or a valley below zero. The values 0, 5, 8, 3, 0 give labels at the first 0, at 8 when the 3
// arrives, and at the last 0. rState holds the direction of the last step, and both it and
// rPreviousValue are updated for the next call.
void CMinMaxFigure::AddLabelPoint(int& rState, float x, float value, float fPreviousX, float& rPreviousValue,
                                  std::vector<CMinMaxPoint>& rLabels)
{
    const bool bPeak = value < rPreviousValue && rPreviousValue > 0.0f;
    const bool bValley = value > rPreviousValue && rPreviousValue < 0.0f;
    switch (rState) {
    case stateFirst:
        rLabels.emplace_back(fPreviousX, rPreviousValue);
        break;
    case stateLast:
        rLabels.emplace_back(x, value);
        break;
    case stateRising:
        if (bPeak)
            rLabels.emplace_back(fPreviousX, rPreviousValue);
        break;
    case stateFalling:
        if (bValley)
            rLabels.emplace_back(fPreviousX, rPreviousValue);
        break;
    // After a level step the earlier direction is forgotten, so a turn either way counts. The
    // values 5, 8, 8, 3 label the plateau once, at its right end.
    default:
        if (bPeak || bValley)
            rLabels.emplace_back(fPreviousX, rPreviousValue);
        break;
    }
    rState = value == rPreviousValue ? stateLevel : value > rPreviousValue ? stateRising : stateFalling;
    rPreviousValue = value;
}

void CMinMaxFigure::Draw(CQvDrawing* pDrawing)
{
    // Everything gathered by an earlier drawing is dropped first, or labels would pile up with
    // each repaint. A scale of 0 means that there are no curves to draw.
    m_fLargest = kSmallestNormal;
    m_fScale = 0.0f;
    m_labelsA.clear();
    m_labelsB.clear();
    CQvRecordList* pMembers = GetMembers();
    const int nMembers = pMembers ? pMembers->GetCount() : 0;
    if (!pDrawing || nMembers == 0) {
        CQvFigure::Draw(pDrawing);
        return;
    }
    int stateA = stateFirst;
    int stateB = stateFirst;
    float previousA = 0.0f;
    float previousB = 0.0f;
    float previousX = 0.0f;
    float memberStart = 0.0f;
    // The curves break over a member without values: they end before it,
    // labelled there, and start anew after it.
    bool bRunOpen = false;
    bool bRestart = false;
    float endX = 0.0f;
    // Labels the last point before a gap, unless that same point already has a label. It reads
    // previousX by reference, so it must run before the next run overwrites it.
    const auto endRun = [&](std::vector<CMinMaxPoint>& labels, int nField, float value) {
        if (nField != kNoField && (labels.empty() || labels.back().x != previousX || labels.back().value != value))
            labels.emplace_back(previousX, value);
    };
    for (int i = 0; i < nMembers; ++i) {
        auto* pMember = dynamic_cast<CStavQvElem*>(pMembers->GetAt(i));
        if (!pMember)
            continue;
        if (!HasValuesOver(pMember)) {
            if (bRunOpen) {
                endRun(m_labelsA, m_nFieldA, previousA);
                endRun(m_labelsB, m_nFieldB, previousB);
            }
            stateA = stateB = stateFirst;
            bRunOpen = false;
            bRestart = true;
            // The empty member still takes up its length, so the members after it keep their true
            // x.
            memberStart += pMember->GetLength();
            endX = memberStart;
            continue;
        }
        CQvRecordList* pSections = pMember->GetChildListById(QVL_SECTIONS);
        const int nSections = pSections ? pSections->GetCount() : 0;
        for (int s = 0; s < nSections; ++s) {
            auto* pSection = dynamic_cast<CQvTverrElem*>(pSections->GetAt(s));
            if (!pSection)
                continue;
            BOOL bNoList = FALSE;
            CQvRecord* pRecord = ResultRecord(pSection, bNoList);
            if (bNoList) {
                // A result list that the beam does not have: no figure.
                m_labelsA.clear();
                // Labels from earlier sections are dropped too, since the missing list may show up
                // only partway along the beam.
                m_labelsB.clear();
                CQvFigure::Draw(pDrawing);
                return;
            }
            // A section without a record is passed over, and the next one with a record continues
            // from the last point read.
            if (!pRecord)
                continue;
            const float x = memberStart + pSection->GetPosition();
            if (std::exchange(bRestart, false)) {
                // The first point after a break labels itself.
                previousX = x;
                // Without this the first label after the gap would land on the last point before
                // it.
                previousA = m_nFieldA != kNoField ? pRecord->GetFieldFloat(m_nFieldA) : 0.0f;
                previousB = m_nFieldB != kNoField ? pRecord->GetFieldFloat(m_nFieldB) : 0.0f;
            }
            bRunOpen = true;
            endX = x;
            // The last section of the last member overrides the running state, so its own value is
            // labelled whichever way the curve was going.
            if (i == nMembers - 1 && s == nSections - 1)
                stateA = stateB = stateLast;
            if (m_nFieldA != kNoField) {
                const float value = pRecord->GetFieldFloat(m_nFieldA);
                AddLabelPoint(stateA, x, value, previousX, previousA, m_labelsA);
                // Both curves feed the same maximum and so share one scale, which keeps them
                // comparable.
                m_fLargest = std::max(m_fLargest, std::fabs(value));
            }
            if (m_nFieldB != kNoField) {
                const float value = pRecord->GetFieldFloat(m_nFieldB);
                AddLabelPoint(stateB, x, value, previousX, previousB, m_labelsB);
                m_fLargest = std::max(m_fLargest, std::fabs(value));
            }
            previousX = x;
        }
        memberStart += pMember->GetLength();
    }
    // The content's own y limits are passed back, so only the x range is adapted to the length
    // walked.
    ExtendWorldRect(0.0f, endX, GetContent().p1.y, GetContent().p2.y, FALSE);
    // The largest magnitude reaches exactly kCurveHeight: with a largest value of 50, a value of
    // 25 is drawn at half that height. Below the limit the scale stays 0, which drops the curves
    // and puts the labels on the axis.
    if (m_fLargest >= EmptyBelow(ProgramOfRun(*pMembers))) {
        m_fScale = kCurveHeight / m_fLargest;
        // Swap turns the drawing over only for utilisations; for other values DrawLabels changes
        // the sign of the text instead.
        if (m_bNegate || (m_bSwap && m_bUtilisation))
            m_fScale = -m_fScale;
    }
    CBjelkeFigure::Draw(pDrawing);
    DrawLabels(pDrawing, m_labelsA);
    DrawLabels(pDrawing, m_labelsB);
    DrawTitle(pDrawing);
}

void CMinMaxFigure::DrawMemberDiagram(CQvDrawing* pDrawing, CStavQvElem* pMember, int, const CQvRect& rect)
{
    // HasValuesOver is asked again so that a member treated as a gap in Draw stays empty here too.
    if (m_fScale == 0.0f || !HasValuesOver(pMember))
        return;
    // Swap exchanges which field counts as the maximum, and thereby its colour; a missing curve B
    // is skipped in DrawCurve.
    const int nMaxField = m_bSwap ? m_nFieldA : m_nFieldB;
    const int nMinField = m_bSwap ? m_nFieldB : m_nFieldA;
    for (const auto& [nColour, nField] : {std::pair{colourMaxResult, nMaxField}, std::pair{colourMinResult, nMinField}}) {
        CQvDrawingStateScope pen(pDrawing);
        pen.Pen(PS_SOLID, 0, BeamColour(nColour));
        DrawCurve(pDrawing, pMember, rect, nField);
    }
}

void CMinMaxFigure::DrawCurve(CQvDrawing* pDrawing, CStavQvElem* pMember, const CQvRect& rect, int nField)
{
    if (nField == kNoField)
        return;
    CQvRecordList* pSections = pMember->GetChildListById(QVL_SECTIONS);
    const float left = rect.p1.x;
    bool bFirst = true;
    float previousX = 0.0f;
    float previousValue = 0.0f;
    for (int s = 0; pSections && s < pSections->GetCount(); ++s) {
        auto* pSection = dynamic_cast<CQvTverrElem*>(pSections->GetAt(s));
        if (!pSection)
            continue;
        BOOL bNoList = FALSE;
        CQvRecord* pRecord = ResultRecord(pSection, bNoList);
        if (bNoList)
            return;
        if (!pRecord)
            continue;
        const float x = pSection->GetPosition();
        const float value = pRecord->GetFieldFloat(nField);
        // The first section starts from itself, so it yields only its vertical line to the axis.
        if (bFirst) {
            previousX = x;
            previousValue = value;
            bFirst = false;
        }
        // The pen was left on the axis by the previous section's vertical line, so each step must
        // move back to the curve first.
        pDrawing->MoveTo(left + previousX, previousValue * m_fScale);
        pDrawing->LineTo(left + x, value * m_fScale);
        pDrawing->LineTo(left + x, 0.0f);
        if (m_bUtilisation && (std::fabs(value) >= 1.0f || std::fabs(previousValue) >= 1.0f))
            FillExcess(pDrawing, left, previousX, previousValue, x, value);
        previousX = x;
        previousValue = value;
    }
}

void CMinMaxFigure::FillExcess(CQvDrawing* pDrawing, float left, float fPreviousX, float fPreviousValue, float x,
                               float value)
{
    CQvDrawingStateScope brush(pDrawing);
    brush.SolidBrush(BeamColour(colourExcess));
    // The height of the value 1.0, used both as the limit line and as the factor for the other
    // values.
    const float one = m_fScale;
    if (std::fabs(value) >= 1.0f && std::fabs(fPreviousValue) >= 1.0f) {
        const CQvPoint area[] = {CQvPoint(left + fPreviousX, one), CQvPoint(left + fPreviousX, fPreviousValue * one),
                                 CQvPoint(left + x, value * one), CQvPoint(left + x, one)};
        pDrawing->Polygon(area, 4);
        return;
    }
    // Interpolates where the curve meets 1.0: from 0.8 at 1000 to 1.2 at 1500 this gives 0.2 / 0.4
    // * 500 = 250, so 1250. The divisor cannot be 0, because one end lies below 1 in magnitude and
    // the other does not.
    const float crossing = fPreviousX + (1.0f - fPreviousValue) / (value - fPreviousValue) * (x - fPreviousX);
    if (std::fabs(value) < 1.0f) {
        const CQvPoint area[] = {CQvPoint(left + fPreviousX, one), CQvPoint(left + fPreviousX, fPreviousValue * one),
                                 CQvPoint(left + crossing, one)};
        pDrawing->Polygon(area, 3);
    } else {
        const CQvPoint area[] = {CQvPoint(left + crossing, one), CQvPoint(left + x, value * one),
                                 CQvPoint(left + x, one)};
        pDrawing->Polygon(area, 3);
    }
}

void CMinMaxFigure::DrawLabels(CQvDrawing* pDrawing, const std::vector<CMinMaxPoint>& labels)
{
    if (labels.empty())
        return;
    CQvDrawingStateScope text(pDrawing);
    text.TextColor(BeamColour(colourOtherText)).BkMode(TRANSPARENT);
    // Only the text changes sign; position and alignment still follow the stored value, so a
    // stored -85 stands below its point as 85.0.
    const bool bNegateText = m_bSwap && !m_bUtilisation;
    // A label out of sight is not written; one near the edge may reach in.
    const SShownRange shown = GetShownRange();
    const float width = shown.right - shown.left;
    // For a shown width of 10000, labels up to 1000 outside are still written; without a finite
    // width no margin is added.
    const float reach = std::isfinite(width) ? width / 10.0f : 0.0f;
    CString label;
    for (const CMinMaxPoint& point : labels) {
        if (!shown.Holds(point.x - reach, point.x + reach))
            continue;
        CQvDrawingStateScope align(pDrawing);
        align.TextAlign(point.value >= 0.0f ? TA_BOTTOM | TA_CENTER : TA_TOP | TA_CENTER);
        QvCountrySettings().FormatFloat(bNegateText ? -point.value : point.value, label, GetValueFormat());
        // Has to follow the formatting, since only the rounded text tells whether the value shows
        // as zero.
        DropMinusOfZero(label);
        pDrawing->TextOut(point.x, point.value * m_fScale, label);
    }
}

void CMinMaxFigure::DrawTitle(CQvDrawing* pDrawing)
{
    if (m_nTitleId == 0)
        return;
    CQvDrawingStateScope text(pDrawing);
    text.TextColor(BeamColour(colourOtherText)).TextAlign(TA_LEFT | TA_TOP).BkMode(TRANSPARENT);
    // The upper left corner of the world rectangle, measured from the origin.
    pDrawing->TextOut(-GetOrigin().x, GetWorldExtent().cy - GetOrigin().y, AfxLoadString(m_nTitleId));
}

// Relies on the sections being in ascending order, as it stops at the first one at or beyond the
// distance. With sections at 0, 500 and 1000, a distance of 700 gives 500, and the tie at 750 goes
// to 1000. Beyond the last section the result is null.
CQvTverrElem* CMinMaxFigure::FindNearestSection(CStavQvElem* pMember, float fDistance)
{
    CQvRecordList* pSections = pMember ? pMember->GetChildListById(QVL_SECTIONS) : nullptr;
    CQvTverrElem* pPrevious = nullptr;
    float previous = 0.0f;
    for (int s = 0; pSections && s < pSections->GetCount(); ++s) {
        auto* pSection = dynamic_cast<CQvTverrElem*>(pSections->GetAt(s));
        if (!pSection)
            continue;
        const float position = pSection->GetPosition();
        if (position >= fDistance)
            return pPrevious && position - fDistance > fDistance - previous ? pPrevious : pSection;
        pPrevious = pSection;
        previous = position;
    }
    return nullptr;
}

// Section positions count from the member's start, so that start is subtracted from x. Nothing
// happens when no section is found, when the view is no CMinMaxDialogHost, or when the host
// returns no dialog.
void CMinMaxFigure::ShowSectionAt(float x)
{
    float start = 0.0f;
    int nIndex = -1;
    CStavQvElem* pMember = FindMemberAt(x, start, nIndex);
    CQvTverrElem* pSection = FindNearestSection(pMember, x - start);
    auto* pHost = dynamic_cast<CMinMaxDialogHost*>(GetView());
    if (!pSection || !pHost)
        return;
    if (std::unique_ptr<CDialog> pDialog = pHost->CreateMinMaxDialog(pSection, nIndex))
        pDialog->DoModal();
}
