// The figures of the statics printout: the beam, the loads of a load case
// and the min/max diagrams of the results along the beam, each drawn into
// a picture of the print file. The program's registered printer draws them
// when there is one.

#include "statics/beam/settings/StaBjeReport.h"

#include "drawing/QvDrawingStateScope.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/combinations/KombKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/GenForskyRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/results/TKombSnittRec.h"
#include "statics/beam/settings/StaBjeEnvelopePrinter.h"
#include "statics/beam/settings/StaBjeUtsRec.h"

#include <algorithm>
#include <cmath>

namespace {

// Picture layout flags (held for the next table or drawing).
constexpr DWORD kPictureFlags = QV_PICTURE_LEFT | QV_PICTURE_HOLD | QV_PICTURE_TEXT_BELOW | QV_PICTURE_KEEP_SIZE;
// The load figure's world height and the height of its largest load.
constexpr float kLoadWorldHeight = 1000.0f;
// The largest load is drawn 600 high and its text stands at 660, which is below the world height
// of 1000.
constexpr float kLoadHeight = 600.0f;
// The half height of a min/max diagram's largest value.
constexpr float kDiagramHeight = 1000.0f;
// A COLORREF holds its bytes as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kMaxColour = 0x0000FF; // the largest results
constexpr COLORREF kMinColour = 0xFF0000;
constexpr COLORREF kLoadColour = 0x800080;

// One section point: its x along the whole beam and both stored values, not yet scaled.
struct SDiagramPoint {
    float x;
    float max;
    float min;
};

// A value that the extremes leave at their start (+-1e19 and more) is no
// result.
bool IsResult(float value)
{
    // One unset extreme let through would spoil the whole figure: a value of 1e19 makes the scale
    // 1000 / 1e19, and all real results would fall onto the axis.
    return std::isfinite(value) && std::fabs(value) < 1e18f;
}

} // namespace

// Compares sizes without sign, so a load of -12 counts above one of 8, and takes all loads
// together whatever their kind. The answer is 0 when there are no loads, which DrawLoadFigure
// turns into a scale of 0.
float CStaBjeReport::LargestLoad()
{
    float largest = 0.0f;
    for (CLastQvRec* pCase : RecordsOfClass<CLastQvRec>(m_run.List(QVL_LOADCASES)))
        for (CQvRecord* pLoad : RecordsOf(pCase->GetChildListById(QVL_SINGLELOADS)))
            for (const int nField : {CEnkLastQvRec::fldValue, CEnkLastQvRec::fldValue2})
                largest = std::max(largest, std::fabs(pLoad->GetFieldFloat(nField)));
    return largest;
}

void CStaBjeReport::WriteInputFigures()
{
    const float length = GetBeamLength(m_run);
    // GetBeamLength answers 0 with fewer than two nodes, and a picture needs a width.
    if (length < 1.0f)
        return;
    // Remembers whether a load or combination chapter has already shown the beam, so that it gets
    // a chapter of its own only when none has.
    bool bBeamPrinted = false;
    // Found once before the loops, so that a load has the same height in every figure and the
    // figures can be compared by eye.
    const float largest = LargestLoad();
    // A chapter of figures without load cases or combinations would head
    // nothing but the beam; the beam then has its own.
    const auto any = [this](int nListId) { return m_run.List(nListId) && m_run.List(nListId)->GetCount() > 0; };
    if (Choice(CStaBjeUtsRec::fldLoadFigures) && any(QVL_LOADCASES)) {
        m_file.HeadingFromResource(IDS_PRINT_LOADCASES, 1);
        m_file.NewLines(1);
        for (CLastQvRec* pCase : RecordsOfClass<CLastQvRec>(m_run.List(QVL_LOADCASES))) {
            CString name;
            pCase->FormatField(name, CLastQvRec::fldName, 0, 0);
            m_file.WriteHeading(name, 2);
            m_file.NewLines(1);
            CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
            // A load case without loads keeps its heading but gets no figure.
            if (pLoads && pLoads->GetCount() > 0)
                DrawLoadFigure(pCase, largest);
        }
        // Here the beam is drawn once, after all the load cases; in the combination chapter below
        // it is drawn once for each combination.
        if (Choice(CStaBjeUtsRec::fldGeometryFigure)) {
            DrawBeamFigure();
            bBeamPrinted = true;
        }
    }
    if (Choice(CStaBjeUtsRec::fldCombinationFigures) && any(QVL_COMBINATIONS)) {
        m_file.HeadingFromResource(IDS_COMBINATIONS_HEADING, 1);
        m_file.NewLines(1);
        for (CKombQvRec* pCombination : Combinations()) {
            CString title;
            pCombination->FormatField(title, CKombQvRec::fldName, 0, 0);
            // Only combinations of this class can name their limit state; others are headed by
            // their name alone.
            if (auto* pBeamCombination = dynamic_cast<CKombKBRec*>(pCombination))
                title += " (" + pBeamCombination->GetLimitStateText() + ")";
            m_file.WriteHeading(title, 2);
            m_file.NewLines(1);
            for (CQvRecord* pEntry : RecordsOf(pCombination->GetChildListById(QVL_ENTRIES))) {
                auto* pCase = dynamic_cast<CLastQvRec*>(pEntry->GetFieldRecord(CEnkKombQvRec::fldLoadCase));
                // An entry that refers to no load case has nothing to draw and is passed over, its
                // factor line included.
                if (!pCase)
                    continue;
                CString name, factor;
                pCase->FormatField(name, CLastQvRec::fldName, 0, 0);
                pEntry->FormatField(factor, CEnkKombQvRec::fldMaxFactor, 0, 0);
                CString line = AfxLoadString(IDS_PRINT_ENTRY_FACTOR);
                line.Replace("%1", name);
                line.Replace("%2", factor);
                m_file.SetTextFont(CQmtPrintFile::fontExplanations);
                m_file.WriteText(line);
                m_file.NewLines(1);
                // The loads are drawn as entered and not multiplied by the factor, which stands
                // only in the line above. A load case therefore looks the same under every
                // combination that uses it.
                DrawLoadFigure(pCase, largest);
            }
            if (Choice(CStaBjeUtsRec::fldGeometryFigure)) {
                DrawBeamFigure();
                bBeamPrinted = true;
            }
        }
    }
    if (Choice(CStaBjeUtsRec::fldGeometryFigure) && !bBeamPrinted) {
        m_file.HeadingFromResource(IDS_MAIN_GEOMETRY, 1);
        m_file.NewLines(1);
        DrawBeamFigure();
    }
}

void CStaBjeReport::DrawBeamFigure()
{
    // A registered printer takes over the whole figure; the drawing below is used only without
    // one. The load and result figures begin with the same choice.
    if (CStaBjeEnvelopePrinter* pPrinter = CStaBjeEnvelopePrinter::Get()) {
        pPrinter->PrintBeam(m_file, m_run);
        return;
    }
    const float length = GetBeamLength(m_run);
    m_file.BeginPicture(0, 375, 40, 0, 0.0f, 1875.0f, length, 2275.0f, kPictureFlags);
    {
        // The inner block ends the scope object's life before EndPicture is called, so the pen set
        // for this drawing does not reach beyond the picture. The other figures are built the same
        // way.
        CQvDrawingStateScope black(&m_file);
        black.Pen(PS_SOLID, -1, kBlack);
        m_file.MoveTo(0.0f, 0.0f);
        m_file.LineTo(length, 0.0f);
        // A support under every node: a triangle and the node's number.
        const float half = std::max(length / 80.0f, 1.0f);
        int nNode = 0;
        for (CQvRecord* pNode : RecordsOf(m_run.List(QVL_NODES))) {
            const float x = pNode->GetFieldFloat(CKnuteQvElem::fldX);
            // The tip stands on the axis at the node and the base lies 600 below it. A beam of
            // 8000 gives a half width of 100 and so a base of 200; the lower limit of 1 takes over
            // for beams shorter than 80.
            const CQvPoint triangle[] = {CQvPoint(x, 0.0f), CQvPoint(x - half, -600.0f), CQvPoint(x + half, -600.0f)};
            m_file.Polygon(triangle, 3);
            CString number;
            // The number is the node's place in the list, counted from 1.
            number.Format("%d", ++nNode);
            m_file.TextOut(x, -800.0f, number);
        }
    }
    m_file.EndPicture();
}

void CStaBjeReport::DrawLoadFigure(CLastQvRec* pLoadCase, float fLargest)
{
    if (CStaBjeEnvelopePrinter* pPrinter = CStaBjeEnvelopePrinter::Get()) {
        pPrinter->PrintLoads(m_file, m_run, *pLoadCase);
        return;
    }
    const float length = GetBeamLength(m_run);
    // With a largest load of 20 the scale is 600 / 20 = 30, so a load of 5 becomes 150 high. A
    // largest load of 0 gives scale 0 instead of a division by zero.
    const float scale = fLargest > 0.0f ? kLoadHeight / fLargest : 0.0f;
    // The quotient cancels out, so this argument stays 400 even if kLoadWorldHeight is changed.
    m_file.BeginPicture(0, int(400.0f * kLoadWorldHeight / kLoadWorldHeight), 40, 0, 0.0f, 100.0f, length,
                        kLoadWorldHeight, kPictureFlags);
    {
        CQvDrawingStateScope black(&m_file);
        black.Pen(PS_SOLID, -1, kBlack);
        m_file.MoveTo(0.0f, 0.0f);
        m_file.LineTo(length, 0.0f);
    }
    {
        CQvDrawingStateScope loads(&m_file);
        loads.Pen(PS_SOLID, -1, kLoadColour);
        for (CQvRecord* pLoad : RecordsOf(pLoadCase->GetChildListById(QVL_SINGLELOADS))) {
            // A load that refers to no member has no place along the beam and is left out.
            auto* pMember = dynamic_cast<CStavQvElem*>(pLoad->GetFieldRecord(CEnkLastQvRec::fldMember));
            if (!pMember)
                continue;
            const int nKind = pLoad->GetFieldInt(CEnkLastQvRec::fldKind);
            const float q1 = pLoad->GetFieldFloat(CEnkLastQvRec::fldValue) * scale;
            // GetMemberStart is given a distance into the member and answers the x along the whole
            // beam, so a distance of 0 gives the member's own start. Until the kind is known, the
            // load is taken as a single point with equal end heights.
            float x1 = float(m_run.GetMemberStart(pMember, pLoad->GetFieldFloat(CEnkLastQvRec::fldPosition)));
            float x2 = x1;
            float q2 = q1;
            // A uniform load covers its whole member, so its position field is not used and x1 is
            // set anew.
            if (nKind == CEnkLastQvRec::kindUniform) {
                x1 = float(m_run.GetMemberStart(pMember, 0.0f));
                x2 = x1 + pMember->GetLength();
            } else if (nKind == CEnkLastQvRec::kindTrapezoid) {
                // A trapezoid keeps its position as the start. On a member that begins at 4000, a
                // position of 1000 and an extent of 2000 make it run from 5000 to 7000.
                x2 = x1 + pLoad->GetFieldFloat(CEnkLastQvRec::fldExtent);
                q2 = pLoad->GetFieldFloat(CEnkLastQvRec::fldValue2) * scale;
            }
            if (nKind == CEnkLastQvRec::kindUniform || nKind == CEnkLastQvRec::kindTrapezoid) {
                // The outline is left open along the bottom, where the beam's axis is already
                // drawn.
                const CQvPoint outline[] = {CQvPoint(x1, 0.0f), CQvPoint(x1, q1), CQvPoint(x2, q2),
                                            CQvPoint(x2, 0.0f)};
                m_file.Polyline(outline, 4);
                // Five arrows stand at the ends and the quarter points, each as long as the load
                // is there. End heights of 200 and 600 give 200, 300, 400, 500 and 600. A negative
                // load starts below the axis, and its arrows point up.
                for (int n = 0; n <= 4; ++n) {
                    const float t = float(n) / 4.0f;
                    const float x = x1 + t * (x2 - x1);
                    m_file.DrawArrow(x, q1 + t * (q2 - q1), x, 0.0f, 0);
                }
            } else {
                // All other kinds are shown as one arrow. A load of value 0 would have an arrow of
                // no length, so it is drawn 300 high to show that it is there.
                m_file.DrawArrow(x1, std::fabs(q1) > 0.0f ? q1 : kLoadHeight / 2.0f, x1, 0.0f, 0);
            }
            CString value;
            pLoad->FormatField(value, CEnkLastQvRec::fldValue, 0, 0);
            // Only the first value is written, at the start of the load; the text height follows
            // the higher end so that a rising trapezoid lies below it.
            m_file.TextOut(x1, std::max(q1, q2) + 60.0f, value);
        }
    }
    m_file.EndPicture();
}

// Finds the record's place by counting the combinations before it that have a record in the list.
// With three combinations of which the second is skipped, the third has index 1 in the combination
// results; if it alone has displacements, it has index 0 in the displacement list. A combination
// without a record, or one that is not in the run, gives -1.
int CStaBjeReport::ResultIndex(int nListId, CKombQvRec* pCombination) const
{
    // The section lists hold a record per calculated combination, and a
    // displacement record per combination that has displacements.
    const auto counted = [nListId](int nType) {
        return nListId == QVL_SECTIONDISPLACEMENTS ? QvHasDisplacements(nType) : nType != QV_COMB_SKIPPED;
    };
    int nIndex = 0;
    for (CKombQvRec* pOther : Combinations()) {
        // This test comes before the counting, so that the combination itself is not counted in
        // its own index.
        if (pOther == pCombination)
            return counted(pOther->GetType()) ? nIndex : -1;
        // The answer is added as a number: 1 for a combination with a record, 0 for one without.
        nIndex += counted(pOther->GetType());
    }
    return -1;
}

// Draws one diagram from one of two sources: without a combination, record nIndex of the extremes;
// with one, that combination's own results, and nIndex is then not used.
void CStaBjeReport::DrawMinMaxFigure(int nListId, int nIndex, CKombQvRec* pCombination, const SResultDiagram& diagram)
{
    if (CStaBjeEnvelopePrinter* pPrinter = CStaBjeEnvelopePrinter::Get()) {
        const int nRecord = pCombination ? ResultIndex(nListId, pCombination) : nIndex;
        // A combination without a record gets no figure, since a negative index points at nothing.
        // The title comes last in SDiagram but third in SResultDiagram, so the values are handed
        // over one by one and their order matters.
        if (nRecord >= 0)
            pPrinter->PrintDiagram(m_file, m_run,
                                   {nListId, nRecord, diagram.nMax, diagram.nMin, diagram.bSwap, diagram.bNegate,
                                    diagram.nTitle});
        return;
    }
    // The plain figure uses only the two fields and the title. The swap and negate flags go to a
    // registered printer alone, so the curves here stand with the stored sign.
    const int nMaxField = diagram.nMax;
    const int nMinField = diagram.nMin;
    const UINT nTitle = diagram.nTitle;
    std::vector<SDiagramPoint> points;
    float largest = 0.0f;
    for (CStavQvElem* pMember : RecordsOfClass<CStavQvElem>(m_run.List(QVL_MEMBERS))) {
        for (CQvTverrElem* pPoint : RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS))) {
            CQvRecord* pRecord = nullptr;
            // The extremes are found by position in the point's list, the other two by the
            // combination itself, so the plain figure needs no ResultIndex.
            if (!pCombination) {
                CQvRecordList* pList = pPoint->GetChildListById(nListId);
                pRecord = pList ? pList->GetAt(nIndex) : nullptr;
            } else if (nListId == QVL_SECTIONDISPLACEMENTS) {
                pRecord = pPoint->FindForskyRec(pCombination);
            } else {
                pRecord = pPoint->FindKombSnittRec(pCombination, -1);
            }
            // A point without a record is left out, and the curve runs straight between its
            // neighbours.
            if (!pRecord)
                continue;
            const float max = pRecord->GetFieldFloat(nMaxField);
            const float min = pRecord->GetFieldFloat(nMinField);
            // Both values must be results; otherwise the point is dropped from both curves, so the
            // two always share the same x values.
            if (!IsResult(max) || !IsResult(min))
                continue;
            // The points are not sorted afterwards: the curve follows the order of the members and
            // of the sections within each.
            points.push_back({float(m_run.GetMemberStart(pMember, pPoint->GetPosition())), max, min});
            largest = std::max({largest, std::fabs(max), std::fabs(min)});
        }
    }
    const float length = GetBeamLength(m_run);
    // Both curves share one scale, so their distance can be read. A largest value of 40 and a
    // smallest of -100 give the scale 1000 / 100 = 10 and heights of 400 and -1000.
    const float scale = largest > 0.0f ? kDiagramHeight / largest : 0.0f;
    m_file.BeginPicture(0, 270, 40, 40, 0.0f, 1200.0f, length, 2700.0f, kPictureFlags);
    {
        CQvDrawingStateScope black(&m_file);
        black.Pen(PS_SOLID, -1, kBlack);
        m_file.MoveTo(0.0f, 0.0f);
        m_file.LineTo(length, 0.0f);
        m_file.TextOut(0.0f, 1400.0f, AfxLoadString(nTitle));
    }
    for (const bool bMax : {true, false}) {
        // Without a single result, the picture still shows its axis and title, and no curve is
        // drawn from an empty array.
        if (points.empty())
            break;
        std::vector<CQvPoint> line;
        for (const SDiagramPoint& p : points)
            line.emplace_back(p.x, (bMax ? p.max : p.min) * scale);
        // The scope is made anew in each round, so the pen of the first curve ends before that of
        // the second is set.
        CQvDrawingStateScope colour(&m_file);
        colour.Pen(PS_SOLID, -1, bMax ? kMaxColour : kMinColour);
        m_file.Polyline(line.data(), int(line.size()));
    }
    m_file.EndPicture();
}

// The rows here are all of the vertical plane, so unlike PrintResultFigures this method has no
// test for horizontal results.
void CStaBjeReport::PrintEnvelopeFigures(int nCombination)
{
    // Moment and deflection curves stand with the stored sign, labelled
    // with the shown one; no negated curves.
    const auto draw = [this](int nListId, int nIndex, CKombQvRec* pCombination,
                             std::initializer_list<SResultDiagram> diagrams) {
        for (const SResultDiagram& d : diagrams)
            DrawMinMaxFigure(nListId, nIndex, pCombination, d);
    };
    // The field numbers differ from those in PrintResultFigures even for the same list: the moment
    // is read from fields 4 and 1 here and from 2 and 1 there. Rows must not be copied from one
    // method to the other.
    constexpr int kMomentA = 4, kMomentB = 1, kShearA = 10, kShearB = 7, kDeflectionA = 2, kDeflectionB = 1;
    if (nCombination < 0) {
        // Each group of extremes needs three things: the user's choice, the status bit of its
        // results and a combination of its limit state.
        if (Choice(CStaBjeUtsRec::fldDeflectionCurves) && HasDisplacements() && m_bServiceability)
            draw(QVL_SECTIONEXTREMEDISPL, 0, nullptr,
                 {{kDeflectionA, kDeflectionB, IDS_FIGURE_ENV_DEFLECTION, false, TRUE, FALSE}});
        if (Choice(CStaBjeUtsRec::fldCurvesUltimate) && HasStatics() && m_bUltimate)
            draw(QVL_SECTIONEXTREMES, QV_EXTREME_ULTIMATE, nullptr,
                 {{kMomentA, kMomentB, IDS_FIGURE_ENV_M_ULTIMATE, false, TRUE, FALSE},
                  {kShearA, kShearB, IDS_FIGURE_ENV_V_ULTIMATE, false, FALSE, FALSE}});
        if (Choice(CStaBjeUtsRec::fldCurvesServiceability) && HasStatics() && m_bServiceability)
            draw(QVL_SECTIONEXTREMES, QV_EXTREME_SERVICEABILITY, nullptr,
                 {{kMomentA, kMomentB, IDS_FIGURE_ENV_M_SERVICEABILITY, false, TRUE, FALSE},
                  {kShearA, kShearB, IDS_FIGURE_ENV_V_SERVICEABILITY, false, FALSE, FALSE}});
        return;
    }
    CKombQvRec* pCombination = Combinations().at(std::size_t(nCombination));
    CQvRecord* pChoice = CombinationChoice(nCombination);
    if (!pChoice)
        return;
    // Fields 5 and 2 have the numbers of choiceDeflectionCurves and choiceCurves in
    // StaBjeReport.cpp. The type is tested with QvHasDisplacements, as in ResultIndex, so a
    // combination let through here also has an index there.
    if (pChoice->GetFieldInt(5) && HasDisplacements() && QvHasDisplacements(pCombination->GetType()))
        draw(QVL_SECTIONDISPLACEMENTS, 0, pCombination,
             {{kDeflectionA, kDeflectionB, IDS_FIGURE_ENV_DEFLECTION_CURVES, false, TRUE, FALSE}});
    // The 0 is only a placeholder, since DrawMinMaxFigure goes by the combination when it gets
    // one. Skipped combinations have no section results.
    if (pChoice->GetFieldInt(2) && HasStatics() && pCombination->GetType() != QV_COMB_SKIPPED)
        draw(QVL_SECTIONCOMBRESULTS, 0, pCombination,
             {{kMomentA, kMomentB, IDS_FIGURE_ENV_M_CURVES, false, TRUE, FALSE},
              {kShearA, kShearB, IDS_FIGURE_ENV_V_CURVES, false, FALSE, FALSE}});
}

void CStaBjeReport::PrintResultFigures(int nCombination)
{
    // The program decides which set of figures is printed; the two sets are never mixed in one
    // printout.
    if (m_run.Program().ShowsEnvelopes()) {
        PrintEnvelopeFigures(nCombination);
        return;
    }
    const auto draw = [this](int nListId, int nIndex, CKombQvRec* pCombination,
                             std::initializer_list<SResultDiagram> diagrams) {
        // Rows marked as horizontal are dropped unless the status has the horizontal plane, so the
        // tables below can list them without conditions.
        for (const SResultDiagram& d : diagrams)
            if (!d.bHorizontal || HasHorizontal())
                DrawMinMaxFigure(nListId, nIndex, pCombination, d);
    };
    // Moments and displacements stand with the opposite sign: their
    // smallest stored value is the largest shown.
    if (nCombination < 0) {
        // A row gives the field of the largest value, the field of the smallest, the title, the
        // plane, swap and negate. The second row here thus reads fields 4 and 3, belongs to the
        // horizontal plane and is negated but not swapped.
        if (Choice(CStaBjeUtsRec::fldDeflectionCurves) && HasDisplacements() && m_bServiceability)
            draw(QVL_SECTIONEXTREMEDISPL, 0, nullptr,
                 {{2, 1, IDS_FIGURE_DISPLACEMENT_SERVICEABILITY, false, TRUE, FALSE},
                  {4, 3, IDS_FIGURE_HDISPLACEMENT_SERVICEABILITY, true, FALSE, TRUE}});
        // Five figures with both planes calculated, three with the vertical plane only.
        if (Choice(CStaBjeUtsRec::fldCurvesUltimate) && HasStatics() && m_bUltimate)
            draw(QVL_SECTIONEXTREMES, QV_EXTREME_ULTIMATE, nullptr,
                 {{2, 1, IDS_FIGURE_M_ULTIMATE, false, TRUE, FALSE},
                  {4, 3, IDS_FIGURE_V_ULTIMATE, false, FALSE, FALSE},
                  {6, 5, IDS_FIGURE_N_ULTIMATE, false, FALSE, FALSE},
                  {8, 7, IDS_FIGURE_MH_ULTIMATE, true, FALSE, FALSE},
                  {10, 9, IDS_FIGURE_VH_ULTIMATE, true, TRUE, TRUE}});
        if (Choice(CStaBjeUtsRec::fldCurvesServiceability) && HasStatics() && m_bServiceability)
            draw(QVL_SECTIONEXTREMES, QV_EXTREME_SERVICEABILITY, nullptr,
                 {{2, 1, IDS_FIGURE_M_SERVICEABILITY, false, TRUE, FALSE},
                  {4, 3, IDS_FIGURE_V_SERVICEABILITY, false, FALSE, FALSE},
                  {6, 5, IDS_FIGURE_N_SERVICEABILITY, false, FALSE, FALSE},
                  {8, 7, IDS_FIGURE_MH_SERVICEABILITY, true, FALSE, FALSE},
                  {10, 9, IDS_FIGURE_VH_SERVICEABILITY, true, TRUE, TRUE}});
        return;
    }
    CKombQvRec* pCombination = Combinations().at(std::size_t(nCombination));
    CQvRecord* pChoice = CombinationChoice(nCombination);
    // Without a choice record nothing can have been chosen, and the fields below could not be
    // read.
    if (!pChoice)
        return;
    // Only serviceability combinations get these curves, the same limit as for the displacement
    // table in WriteResultTables.
    if (pChoice->GetFieldInt(5) && HasDisplacements() && pCombination->GetType() == QV_COMB_SERVICEABILITY)
        draw(QVL_SECTIONDISPLACEMENTS, 0, pCombination,
             {{2, 1, IDS_FIGURE_DISPLACEMENT_CURVES, false, TRUE, FALSE},
              {4, 3, IDS_FIGURE_HDISPLACEMENT_CURVES, true, FALSE, TRUE}});
    if (pChoice->GetFieldInt(2) && HasStatics() && pCombination->GetType() != QV_COMB_SKIPPED)
        draw(QVL_SECTIONCOMBRESULTS, 0, pCombination,
             {{2, 1, IDS_FIGURE_M_CURVES, false, TRUE, FALSE},
              {4, 3, IDS_FIGURE_V_CURVES, false, FALSE, FALSE},
              {6, 5, IDS_FIGURE_N_CURVES, false, FALSE, FALSE},
              {8, 7, IDS_FIGURE_MH_CURVES, true, FALSE, FALSE},
              {10, 9, IDS_FIGURE_VH_CURVES, true, TRUE, TRUE}});
}
