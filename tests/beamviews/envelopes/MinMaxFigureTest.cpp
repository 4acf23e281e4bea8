// The min/max figure's rules on beams whose sections and values the test
// lays out: the labelled peaks and valleys, the threshold of an empty
// figure, the signs of swap and negate, the curves and their colours, the
// filled excess of a utilisation, the band of one curve, a section
// without its record, and the section nearest to a click.
#include "tests/beamviews/envelopes/EnvelopeTestSupport.h"

#include "beamviews/envelopes/MaxUtnyttFigures.h"
#include "beamviews/figures/BeamColours.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "resources/beamenvelopes_resourcesIds.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kFieldA = 1;
constexpr int kFieldB = 2;

struct SLabel {
    float x;
    float value;
    bool operator==(const SLabel&) const = default;
};

std::vector<SLabel> Labels(const std::vector<CMinMaxPoint>& points)
{
    std::vector<SLabel> labels;
    for (const CMinMaxPoint& p : points)
        labels.push_back({p.x, p.value});
    return labels;
}

void PrintTo(const SLabel& label, std::ostream* os)
{
    *os << "(" << label.x << ", " << label.value << ")";
}

bool NearPoint(int x, int y, POINT expected)
{
    return std::abs(x - expected.x) <= 1 && std::abs(y - expected.y) <= 1;
}

} // namespace

class MinMaxFigureTest : public EnvelopeFixture {
protected:
    // One span of 4000 with sections every 1000 mm holding the values of
    // curve A (and B).
    void OneSpan(const std::vector<float>& a, const std::vector<float>& b = {})
    {
        if (Document()->GetRun()->List(QVL_MEMBERS)->GetCount() == 0)
            Spans({4000.0f});
        std::vector<SSection> sections;
        for (std::size_t i = 0; i < a.size(); ++i)
            sections.push_back({1000.0f * float(i), a[i], i < b.size() ? b[i] : 0.0f});
        Sections(0, sections);
    }
    CMinMaxFigure* Figure(int nFieldB, BOOL bSwap, BOOL bUtilisation, BOOL bNegate, UINT nTitle = 0,
                          int nIndex = QV_EXTREME_ULTIMATE, int nListId = QVL_SECTIONEXTREMES)
    {
        return new CMinMaxFigure(5000.0f, 50000.0f, 500.0f, nListId, nIndex, kFieldA, nFieldB, bSwap, bUtilisation,
                                 bNegate, nTitle);
    }

    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
};

TEST_F(MinMaxFigureTest, LabelsScaleAndSigns)
{
    struct SCase {
        const char* pszName;
        std::vector<float> values;
        BOOL bSwap, bUtilisation, bNegate;
        std::vector<SLabel> labels;
        std::vector<std::string> texts;
        float scale;
    };
    const SCase cases[] = {
        {"a peak", {0, 10, 20, 10, 0}, FALSE, FALSE, FALSE,
         {{0, 0}, {2000, 20}, {4000, 0}}, {"0,0", "20,0", "0,0"}, 50.0f},
        {"a valley", {0, -5, -8, -5, 0}, FALSE, FALSE, FALSE,
         {{0, 0}, {2000, -8}, {4000, 0}}, {"0,0", "-8,0", "0,0"}, 125.0f},
        {"a level top falls", {0, 6, 6, 3, 0}, FALSE, FALSE, FALSE,
         {{0, 0}, {2000, 6}, {4000, 0}}, {"0,0", "6,0", "0,0"}, 1000.0f / 6.0f},
        {"swap negates the labels", {0, 5, 12.5f, 5, 0}, TRUE, FALSE, FALSE,
         {{0, 0}, {2000, 12.5f}, {4000, 0}}, {"0,0", "-12,5", "0,0"}, 80.0f},
        {"swap of a utilisation negates the scale", {0, 0.5f, 0.8f, 0.5f, 0}, TRUE, TRUE, FALSE,
         {{0, 0}, {2000, 0.8f}, {4000, 0}}, {"0,00", "0,80", "0,00"}, -1250.0f},
        {"negate", {0, 10, 20, 10, 0}, FALSE, FALSE, TRUE,
         {{0, 0}, {2000, 20}, {4000, 0}}, {"0,0", "20,0", "0,0"}, -50.0f},
        {"below the threshold", {0, 0.004f, -0.0049f, 0.001f, 0}, FALSE, FALSE, FALSE,
         {{0, 0}, {1000, 0.004f}, {2000, -0.0049f}, {4000, 0}}, {"0,0", "0,0", "0,0", "0,0"}, 0.0f},
        {"a rise to the end", {1, 2, 3, 4, 5}, FALSE, FALSE, FALSE,
         {{0, 0}, {4000, 5}}, {"0,0", "5,0"}, 200.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        OneSpan(c.values);
        Show(Figure(CMinMaxFigure::kNoField, c.bSwap, c.bUtilisation, c.bNegate));
        CRecordingDC dc;
        Record(dc);
        EXPECT_EQ(Labels(pFigure->GetLabelsA()), c.labels);
        EXPECT_FLOAT_EQ(pFigure->GetScale(), c.scale);
        const std::vector<QvRecordedCall> texts = dc.CallsOf("TextOut");
        ASSERT_EQ(texts.size(), c.texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(texts[i].text, c.texts[i]);
            const SLabel& label = c.labels[i];
            EXPECT_TRUE(NearPoint(texts[i].args[0], texts[i].args[1], Device(label.x, label.value * c.scale)));
            EXPECT_EQ(texts[i].nTextAlign, label.value >= 0 ? UINT(TA_BOTTOM | TA_CENTER) : UINT(TA_TOP | TA_CENTER));
            EXPECT_EQ(texts[i].crText, Colour(colourOtherText));
            EXPECT_EQ(texts[i].nBkMode, TRANSPARENT);
        }
        // The curve's lines, none below the threshold.
        std::size_t nCurve = 0;
        for (const QvRecordedCall& line : dc.CallsOf("LineTo"))
            nCurve += line.pen.lopnColor == Colour(colourMinResult) || line.pen.lopnColor == Colour(colourMaxResult);
        EXPECT_EQ(nCurve, c.scale == 0.0f ? 0u : 2 * c.values.size());
        pView->DestroyWindow();
        pView = nullptr;
    }
}

// Colour 20 draws curve B, colour 21 curve A; swapped the other way
// round. At every section the curve reaches it and a line drops to the
// axis.
TEST_F(MinMaxFigureTest, CurvesTakeTheirColoursBySwap)
{
    DistinctColours();
    OneSpan({0, 4, 8, 4, 0}, {0, -2, -4, -2, 0});
    const std::vector<float> a{0, 4, 8, 4, 0}, b{0, -2, -4, -2, 0};
    for (const BOOL bSwap : {FALSE, TRUE}) {
        SCOPED_TRACE(bSwap);
        Show(Figure(kFieldB, bSwap, FALSE, FALSE));
        CRecordingDC dc;
        Record(dc);
        const float scale = 1000.0f / 8.0f;
        for (const auto& [nColour, values] :
             {std::pair{colourMaxResult, bSwap ? a : b}, std::pair{colourMinResult, bSwap ? b : a}}) {
            std::vector<QvRecordedCall> lines;
            for (const QvRecordedCall& line : dc.CallsOf("LineTo"))
                if (line.pen.lopnColor == Colour(nColour))
                    lines.push_back(line);
            ASSERT_EQ(lines.size(), 10u);
            for (std::size_t i = 0; i < 5; ++i) {
                SCOPED_TRACE(i);
                const float x = 1000.0f * float(i);
                const float previousX = i == 0 ? 0.0f : x - 1000.0f;
                const float previous = i == 0 ? values[0] : values[i - 1];
                const std::vector<int>& curve = lines[2 * i].args;
                EXPECT_TRUE(NearPoint(curve[0], curve[1], Device(previousX, previous * scale)));
                EXPECT_TRUE(NearPoint(curve[2], curve[3], Device(x, values[i] * scale)));
                EXPECT_TRUE(NearPoint(lines[2 * i + 1].args[2], lines[2 * i + 1].args[3], Device(x, 0.0f)));
            }
        }
        pView->DestroyWindow();
        pView = nullptr;
    }
}

// What a utilisation curve has above 1.0 is filled in colour 19: a
// triangle where the curve crosses 1.0, the whole strip where both ends
// lie above it; a curve that touches 1.0 gives a triangle on each side.
TEST_F(MinMaxFigureTest, ExcessOfAUtilisationIsFilled)
{
    DistinctColours();
    struct SCase {
        const char* pszName;
        std::vector<float> values;
        BOOL bUtilisation;
        std::vector<std::vector<CQvPoint>> polygons; // in values, x in mm
    };
    const SCase cases[] = {
        {"touching 1.0", {0.5f, 1.0f, 0.5f}, TRUE,
         {{{1000, 1}, {1000, 1}, {1000, 1}}, {{1000, 1}, {1000, 1}, {1000, 1}}}},
        {"crossing 1.0", {0.5f, 1.5f, 0.5f}, TRUE,
         {{{500, 1}, {1000, 1.5f}, {1000, 1}}, {{1000, 1}, {1000, 1.5f}, {1500, 1}}}},
        {"above 1.0", {1.2f, 1.5f}, TRUE,
         {{{0, 1}, {0, 1.2f}, {0, 1.2f}, {0, 1}}, {{0, 1}, {0, 1.2f}, {1000, 1.5f}, {1000, 1}}}},
        {"not a utilisation", {0.5f, 1.5f, 0.5f}, FALSE, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        OneSpan(c.values);
        Show(Figure(CMinMaxFigure::kNoField, FALSE, c.bUtilisation, FALSE));
        CRecordingDC dc;
        Record(dc);
        const float scale = pFigure->GetScale();
        const std::vector<QvRecordedCall> polygons = dc.CallsOf("Polygon");
        ASSERT_EQ(polygons.size(), c.polygons.size());
        for (std::size_t n = 0; n < polygons.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(polygons[n].brush.lbColor, Colour(colourExcess));
            const std::vector<int>& args = polygons[n].args;
            // One polygon: its count of points, then the points.
            ASSERT_EQ(args.at(0), 1);
            ASSERT_EQ(args.at(1), int(c.polygons[n].size()));
            for (std::size_t i = 0; i < c.polygons[n].size(); ++i) {
                SCOPED_TRACE(i);
                const CQvPoint& p = c.polygons[n][i];
                EXPECT_TRUE(NearPoint(args.at(2 + 2 * i), args.at(3 + 2 * i), Device(p.x, p.y * scale)));
            }
        }
        pView->DestroyWindow();
        pView = nullptr;
    }
}

// The band of the figure: one curve takes the upper half; a title adds
// room above.
TEST_F(MinMaxFigureTest, OneCurveAndTitleSetTheBand)
{
    struct SCase {
        int nFieldB;
        UINT nTitle;
        float viewHeight, worldHeight, originY;
    };
    const SCase cases[] = {
        {CMinMaxFigure::kNoField, 0, 205.0f, 2050.0f, 550.0f},
        {CMinMaxFigure::kNoField, IDS_FIGURE_VON_MISES, 255.0f, 2550.0f, 550.0f},
        {kFieldB, 0, 300.0f, 3000.0f, 1500.0f},
        {kFieldB, IDS_FIGURE_VON_MISES, 350.0f, 3500.0f, 1500.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.viewHeight);
        const std::unique_ptr<CMinMaxFigure> pShown(Figure(c.nFieldB, FALSE, FALSE, FALSE, c.nTitle));
        EXPECT_EQ(pShown->GetViewExtent().cy, c.viewHeight);
        EXPECT_EQ(pShown->GetWorldExtent().cy, c.worldHeight);
        EXPECT_EQ(pShown->GetOrigin().y, c.originY);
        EXPECT_EQ(pShown->GetViewExtent().cx, 5000.0f);
        EXPECT_EQ(pShown->GetWorldExtent().cx, 50000.0f);
        EXPECT_EQ(pShown->GetOrigin().x, 500.0f);
    }
}

// The title in the top-left corner of the world, in the colour of other
// texts.
TEST_F(MinMaxFigureTest, TitleStandsTopLeft)
{
    DistinctColours();
    OneSpan({0, 1, 0, 1, 0});
    Show(Figure(CMinMaxFigure::kNoField, FALSE, FALSE, FALSE, IDS_FIGURE_VON_MISES));
    CRecordingDC dc;
    Record(dc);
    const std::vector<QvRecordedCall> texts = dc.CallsOf("TextOut");
    ASSERT_FALSE(texts.empty());
    const QvRecordedCall& title = texts.back();
    EXPECT_EQ(title.text, "Største vonMises-spenning i tverrsnittet");
    EXPECT_TRUE(NearPoint(title.args[0], title.args[1], Device(-500.0f, 2550.0f - 550.0f)));
    EXPECT_EQ(title.nTextAlign, UINT(TA_LEFT | TA_TOP));
    EXPECT_EQ(title.crText, Colour(colourOtherText));
}

// A section whose list lacks the record at the index is passed over: the
// curve goes on from the section before it. A result list that neither the
// sections nor the run have: the figure draws nothing.
TEST_F(MinMaxFigureTest, SectionWithoutItsRecordIsSkipped)
{
    DistinctColours();
    Spans({4000.0f});
    Sections(0, {{0, 0}, {1000, 10}, {2000, 40, 0, false}, {3000, 20}, {3500, 10}, {4000, 0}});
    Show(Figure(CMinMaxFigure::kNoField, FALSE, FALSE, FALSE, 0, QV_EXTREME_SERVICEABILITY));
    CRecordingDC dc;
    Record(dc);
    EXPECT_EQ(Labels(pFigure->GetLabelsA()), (std::vector<SLabel>{{0, 0}, {3000, 20}, {4000, 0}}));
    EXPECT_FLOAT_EQ(pFigure->GetScale(), 50.0f);
    std::vector<QvRecordedCall> lines;
    for (const QvRecordedCall& line : dc.CallsOf("LineTo"))
        if (line.pen.lopnColor == Colour(colourMinResult))
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(NearPoint(lines[4].args[0], lines[4].args[1], Device(1000.0f, 500.0f)));
    EXPECT_TRUE(NearPoint(lines[4].args[2], lines[4].args[3], Device(3000.0f, 1000.0f)));
    pView->DestroyWindow();
    pView = nullptr;

    Show(Figure(CMinMaxFigure::kNoField, FALSE, FALSE, FALSE, IDS_FIGURE_VON_MISES, 0, 999));
    CRecordingDC none;
    Record(none);
    for (const QvRecordedCall& call : none.Calls())
        EXPECT_EQ(call.op, "FillRect") << "only the background";
}

TEST_F(MinMaxFigureTest, ABeamWithoutMembersDrawsNothing)
{
    Show(Figure(kFieldB, FALSE, FALSE, FALSE, IDS_FIGURE_VON_MISES));
    CRecordingDC dc;
    Record(dc);
    for (const QvRecordedCall& call : dc.Calls())
        EXPECT_EQ(call.op, "FillRect") << "only the background";
}

// The section nearest to a distance into the span; half-way goes to the
// later one; none past the last section.
TEST_F(MinMaxFigureTest, NearestSectionOfASpan)
{
    Spans({4000.0f});
    Sections(0, {{0, 0}, {1000, 1}, {2000, 2}, {3000, 3}, {4000, 4}});
    CQvRecordList* pSections = Member(0)->GetChildListById(QVL_SECTIONS);
    const std::pair<float, int> cases[] = {{0.0f, 0},    {400.0f, 0},  {500.0f, 1},   {600.0f, 1},
                                           {2499.0f, 2}, {3999.0f, 4}, {4000.0f, 4}, {4000.5f, -1}};
    for (const auto& [distance, nSection] : cases) {
        SCOPED_TRACE(distance);
        EXPECT_EQ(CMinMaxFigure::FindNearestSection(Member(0), distance),
                  nSection < 0 ? nullptr : pSections->GetAt(nSection));
    }
}

// The stress utilisation figure of a beam whose utilisation passes 1.0 in
// its second span, as a picture.
TEST_F(MinMaxFigureTest, UtilisationFiguresArePictured)
{
    Spans({4000.0f, 6000.0f});
    Sections(0, {{0, 0.2f}, {1000, 0.6f}, {2000, 0.9f}, {3000, 0.7f}, {4000, 0.3f}});
    Sections(1, {{0, 0.3f}, {1500, 0.8f}, {3000, 1.25f}, {4500, 0.95f}, {6000, 0.4f}});
    // A stand-in for the checks' results: field 9 of the extremes.
    for (int nMember = 0; nMember < 2; ++nMember)
        for (CQvRecord* pSection : RecordsOf(Member(nMember)->GetChildListById(QVL_SECTIONS))) {
            CQvRecord* pRecord = pSection->GetChildListById(QVL_SECTIONEXTREMES)->GetAt(0);
            pRecord->SetFieldFloat(pRecord->GetFieldFloat(1), 9);
        }
    Show(new CMaxSpennUtnyttFigure(5000.0f, 50000.0f, 500.0f, QVL_SECTIONEXTREMES, 0));
    CRecordingDC dc;
    Record(dc);
    EXPECT_EQ(dc.CallsOf("Polygon").size(), 2u) << "the excess over 1.0 at 3000 mm into span 2";
    SaveImage("UtilisationFigure.png");
}
