// The load figure: the objects, lanes and symbols of a load case with a
// load of every kind, the layout's edge cases, the drawing, and the
// figure following the records changed through another binding.
#include "tests/beamviews/editor/LoadEditorTestSupport.h"

#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/editor/LoadDrawObjects.h"
#include "beamviews/loads/EnkLastKBInfo.h"
#include "drawing/QvDrawing.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/gfx/ImageDC.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "resources/beamloadfigure_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using L = CEnkLastQvRec;
using Op = SLoadStroke::EOp;

struct SStroke {
    Op op;
    float x1, y1, x2, y2;
    DWORD dwFlags;
};

// The strokes of the symbol but its labels; arcs by start and end.
std::vector<SStroke> Strokes(const CLoadDrawObject* pObject)
{
    std::vector<SStroke> strokes;
    for (const SLoadStroke& s : pObject->GetSymbol())
        if (s.op != SLoadStroke::opLabel)
            strokes.push_back({s.op, s.a.x, s.a.y, s.b.x, s.b.y, s.dwFlags});
    return strokes;
}

std::vector<float> Labels(const CLoadDrawObject* pObject)
{
    std::vector<float> labels;
    for (const SLoadStroke& s : pObject->GetSymbol())
        if (s.op == SLoadStroke::opLabel)
            labels.insert(labels.end(), {s.a.x, s.a.y, s.fValue});
    return labels;
}

void ExpectStrokes(const std::vector<SStroke>& actual, const std::vector<SStroke>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].op, expected[i].op);
        EXPECT_FLOAT_EQ(actual[i].x1, expected[i].x1);
        EXPECT_FLOAT_EQ(actual[i].y1, expected[i].y1);
        EXPECT_FLOAT_EQ(actual[i].x2, expected[i].x2);
        EXPECT_FLOAT_EQ(actual[i].y2, expected[i].y2);
        EXPECT_EQ(actual[i].dwFlags, expected[i].dwFlags);
    }
}

constexpr Op kLine = SLoadStroke::opLine;
constexpr Op kArrow = SLoadStroke::opArrow;
constexpr Op kArc = SLoadStroke::opArc;

} // namespace

class LoadFigureTest : public LoadEditorFixture {
protected:
    // Spans 4000, 6000, 2000 (starting at 0, 4000, 10000) and one load of
    // every kind, a row without a symbol among them.
    void EveryKind()
    {
        ThreeSpans();
        AddRecord(L::kindUniform, 0, 0, 0, 5.0f, 0.0f);
        AddRecord(L::kindTrapezoid, 1, 1000, 2000, 10.0f, -10.0f);
        AddRecord(L::kindPoint, 2, 500, 0, 20.0f, 0.0f, 3);
        AddRecord(L::kindMoment, 0, 2000, 0, 15.0f, 0.0f, 2);
        AddRecord(4, 0, 0, 0, 99.0f);
        AddRecord(L::kindNormalForce, 1, 3000, 0, 8.0f);
    }
};

TEST_F(LoadFigureTest, EveryKindHasItsObjectLaneAndSymbol)
{
    EveryKind();
    ShowLoads(nullptr);
    // Largest 20 (the trapezoid's change and the point load): 50 a unit.
    // Uniform 250 + 400; trapezoid 1000 + 400 above it; points and moments
    // side by side above that.
    const CLoadFigure::SLayout& lanes = pLoads->GetLayout();
    EXPECT_FLOAT_EQ(lanes.scale, 50.0f);
    EXPECT_FLOAT_EQ(lanes.uniformBase, 0.0f);
    EXPECT_FLOAT_EQ(lanes.trapezoidBase, 650.0f);
    EXPECT_FLOAT_EQ(lanes.pointBase, 2050.0f);
    EXPECT_FLOAT_EQ(lanes.momentBase, 2050.0f);
    EXPECT_FLOAT_EQ(lanes.contentHeight, 3450.0f);

    struct SCase {
        int nRow;
        const CRuntimeClass* pClass;
        int nColour;
        BOOL bSelectable;
    };
    const SCase cases[] = {
        {0, RUNTIME_CLASS(CJevnLastDrawObject), 13, TRUE},   {1, RUNTIME_CLASS(CTrapesLastDrawObject), 14, TRUE},
        {2, RUNTIME_CLASS(CPunktLastDrawObject), 11, TRUE},  {3, RUNTIME_CLASS(CMomentLastDrawObject), 12, TRUE},
        {4, RUNTIME_CLASS(CLoadDrawObject), 22, FALSE},      {5, RUNTIME_CLASS(CNormalKraftDrawObject), 11, TRUE},
    };
    ASSERT_NE(Object(5), nullptr);
    EXPECT_EQ(Object(6), nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nRow);
        CLoadDrawObject* pObject = Object(c.nRow);
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(pObject->GetRuntimeClass(), c.pClass);
        EXPECT_EQ(pObject->GetColour(), c.nColour);
        EXPECT_EQ((pObject->GetFlags() & CQvDrawObject::kSelectable) != 0, bool(c.bSelectable));
        EXPECT_EQ(pObject->GetSourceRecord(), Load(c.nRow));
        EXPECT_EQ(pLoads->FindRecordObject(Load(c.nRow)), pObject);
    }

    // A point load across the beam (Y) ends in a circle.
    ExpectStrokes(Strokes(Object(2)), {{kArrow, 10500, 3050, 10500, 2050, QV_ARROW_CIRCLE}});
    EXPECT_EQ(Labels(Object(2)), (std::vector<float>{10500, 3050, 20}));
    // The moment: the arc and the head alone (with a circle about Z).
    ExpectStrokes(Strokes(Object(3)), {{kArc, 2000, 2050, 2000, 2800, 0},
                                       {kArrow, 2375, 2706.25f, 2000, 2800, QV_ARROW_NO_SHAFT | QV_ARROW_CIRCLE}});
    EXPECT_FLOAT_EQ(Object(3)->GetSymbol()[0].box.p1.x, 1625.0f);
    EXPECT_FLOAT_EQ(Object(3)->GetSymbol()[0].box.p2.x, 2375.0f);
    ExpectStrokes(Strokes(Object(5)), {{kArrow, 6600, 2050, 7000, 2050, 0}});
    EXPECT_TRUE(Object(4)->GetSymbol().empty());

    // The trapezoid from +10 to -10: the zero point in the middle, the
    // base raised by 500, the top from 500 above it to 500 below it.
    ExpectStrokes(Strokes(Object(1)), {
                                          {kLine, 5000, 1150, 7000, 1150, 0},
                                          {kLine, 5000, 1650, 7000, 650, 0},
                                          {kArrow, 5000, 1650, 5000, 1150, 0},
                                          {kArrow, 5250, 1525, 5250, 1150, 0},
                                          {kArrow, 5500, 1400, 5500, 1150, 0},
                                          {kArrow, 5750, 1275, 5750, 1150, 0},
                                          {kArrow, 7000, 650, 7000, 1150, 0},
                                          {kArrow, 6250, 1025, 6250, 1150, 0},
                                          {kArrow, 6500, 900, 6500, 1150, 0},
                                          {kArrow, 6750, 775, 6750, 1150, 0},
                                      });
    EXPECT_EQ(Labels(Object(1)), (std::vector<float>{5000, 1650, 10, 7000, 650, -10}));
    // The uniform load over its whole member, an arrow every 250.
    const std::vector<SStroke> uniform = Strokes(Object(0));
    ASSERT_EQ(uniform.size(), 2u + 2u + 15u);
    ExpectStrokes({uniform.begin(), uniform.begin() + 4}, {{kLine, 0, 0, 4000, 0, 0},
                                                          {kLine, 0, 250, 4000, 250, 0},
                                                          {kArrow, 0, 250, 0, 0, 0},
                                                          {kArrow, 4000, 250, 4000, 0, 0}});
    EXPECT_EQ(Labels(Object(0)), (std::vector<float>{2000, 250, 5}));
}

// The lanes and sizes where the values are extreme.
TEST_F(LoadFigureTest, LayoutEdgeCases)
{
    struct SLoad {
        int nKind;
        int nSpan;
        float q1, q2;
    };
    struct SCase {
        const char* pszName;
        std::vector<float> spans;
        std::vector<SLoad> loads;
        float scale;
        float contentHeight;
        std::vector<std::size_t> strokes; // per row
        float firstArrowLength;           // of row 0
    };
    const SCase cases[] = {
        {"all zero", {4000}, {{L::kindPoint, 0, 0, 0}, {L::kindUniform, 0, 0, 0}}, 0.0f, 0.0f, {0, 0}, 0.0f},
        // 1 among 1000: still the smallest symbol.
        {"small among large", {4000}, {{L::kindPoint, 0, 1, 0}, {L::kindPoint, 0, 1000, 0}}, 1.0f, 1400.0f, {1, 1},
         150.0f},
        {"uniform on 500", {500}, {{L::kindUniform, 0, 10, 0}}, 100.0f, 1400.0f, {4}, 1000.0f},
        {"uniform on 750", {750}, {{L::kindUniform, 0, 10, 0}}, 100.0f, 1400.0f, {6}, 1000.0f},
        // Only a normal force: the point lane is the smallest symbol high.
        {"normal force", {4000}, {{L::kindNormalForce, 0, 5, 0}}, 200.0f, 150.0f, {1}, 1000.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (float length : c.spans)
            Spans({length});
        EnsureCase();
        for (const SLoad& l : c.loads)
            AddRecord(l.nKind, l.nSpan, 100, 0, l.q1, l.q2);
        ShowLoads(nullptr);
        EXPECT_FLOAT_EQ(pLoads->GetLayout().scale, c.scale);
        EXPECT_FLOAT_EQ(pLoads->GetLayout().contentHeight, c.contentHeight);
        for (std::size_t i = 0; i < c.strokes.size(); ++i)
            EXPECT_EQ(Strokes(Object(int(i))).size(), c.strokes[i]) << i;
        if (c.firstArrowLength > 0.0f) {
            const SStroke s = Strokes(Object(0)).back();
            EXPECT_FLOAT_EQ(std::max(std::abs(s.y1 - s.y2), std::abs(s.x1 - s.x2)), c.firstArrowLength);
        }
        ClearBeam();
    }
}

// On the view: the loads' pens in their colours, the values as labels, and
// a picture of the load figure over the beam figure.
TEST_F(LoadFigureTest, TheViewDrawsTheSymbolsWithTheirValues)
{
    EveryKind();
    ShowLoads(nullptr);
    CRecordingDC dc;
    pView->OnDraw(&dc);
    std::vector<std::string> texts;
    for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
        texts.push_back(call.text);
    for (float value : {5.0f, 10.0f, -10.0f, 20.0f, 15.0f, 8.0f}) {
        char text[32];
        FormatLoadValue(value, text, int(sizeof(text)));
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    // The point load's shaft, in the point load colour, above the beam.
    const POINT top = At(10500, 3050);
    const POINT bottom = At(10500, 2050);
    bool bShaft = false;
    for (const QvRecordedCall& call : dc.CallsOf("LineTo"))
        bShaft = bShaft || (call.args.size() >= 4 && std::abs(call.args[0] - top.x) <= 1
                            && std::abs(call.args[1] - top.y) <= 1 && std::abs(call.args[2] - bottom.x) <= 1
                            && std::abs(call.args[3] - bottom.y) <= 1 && call.pen.lopnColor == Colour(11));
    EXPECT_TRUE(bShaft);
    EXPECT_LT(top.y, bottom.y);
    EXPECT_LT(bottom.y, Device(0, 0).y);

    // The picture with the middle span selected.
    pFigure->Select(pFigure->GetSpanAt(1)->FindDrawObject(0), FALSE, FALSE);
    pView->UpdateWindow();
    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    CImageDC image(1000, 400);
    pView->OnDraw(&image);
    EXPECT_TRUE(image.SavePng((folder / "LoadFigure.png").string().c_str()));
    if (const char* pszHold = std::getenv("QV_HOLD_FIGURE_MS"))
        for (int i = 0; i < std::atoi(pszHold) / 50; ++i) {
            CUiTest::ProcessEvents();
            CUiTest::Sleep(50);
        }
}

// Every load's value is drawn once.
TEST_F(LoadFigureTest, EachValueIsDrawnOnce)
{
    EveryKind();
    ShowLoads(nullptr);
    for (float value : {5.0f, 10.0f, -10.0f, 20.0f, 15.0f, 8.0f}) {
        char text[32];
        FormatLoadValue(value, text, int(sizeof(text)));
        EXPECT_EQ(TextOutCount(pView, text), 1) << text;
    }
}

// A load changed in another view (the load-case form's grid binding) moves,
// changes and replaces the figure's object; a load removed there goes.
TEST_F(LoadFigureTest, RecordsEditedElsewhereUpdateTheFigure)
{
    EveryKind();
    ShowLoads(nullptr);
    CEnkLastKBInfo grid;
    grid.SetLoadCase(Document()->GetRun(), Case(0));
    constexpr DWORD kGridPut = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
    grid.PutCellFloat(700.0f, kGridPut, nullptr, CEnkLastKBInfo::colPosition, 2);
    EXPECT_FLOAT_EQ(Object(2)->GetX1(), 700.0f);
    EXPECT_FLOAT_EQ(Strokes(Object(2))[0].x1, 10700.0f);
    // A larger value rescales every lane.
    grid.PutCellFloat(40.0f, kGridPut, nullptr, CEnkLastKBInfo::colValue, 2);
    EXPECT_FLOAT_EQ(pLoads->GetLayout().scale, 25.0f);
    // Another type: another object in the same row.
    grid.PutCellInt(L::kindPoint, kGridPut, nullptr, CEnkLastKBInfo::colKind, 0);
    EXPECT_EQ(Object(0)->GetRuntimeClass(), RUNTIME_CLASS(CPunktLastDrawObject));
    EXPECT_EQ(Object(0)->GetSourceRecord(), Load(0));
    Loads()->RemoveAtIndex(1, kGridPut, nullptr);
    EXPECT_EQ(Object(1)->GetRuntimeClass(), RUNTIME_CLASS(CPunktLastDrawObject));
    EXPECT_EQ(Object(1)->GetRow(), 1);
    EXPECT_EQ(Object(5), nullptr);
}

TEST_F(LoadFigureTest, WithoutALoadCaseNothingIsAdded)
{
    Spans({4000.0f});
    CQvRecordList* pCases = Document()->GetRun()->List(QVL_LOADCASES);
    while (pCases->GetCount() > 0)
        pCases->RemoveAtIndex(0);
    ShowLoads(nullptr);
    EXPECT_FALSE(pLoads->AddLoad(0, L::kindPoint, 100, 0, 5, 0, 0));
    EXPECT_EQ(responder.GetLast().text, Text(IDS_KB_NO_LOAD_CASE));
    EXPECT_FALSE(pLoads->IsEditable());
    EXPECT_EQ(pLoads->GetFigureObjectCount(), 0);
}

// The printout's scale: the largest values over every load case, each
// case then with its own lanes and height.
TEST_F(LoadFigureTest, ThePrintoutScalesEveryCaseAlike)
{
    ThreeSpans();
    Document()->GetRun()->List(QVL_LOADCASES)->AddTail();
    AddRecord(L::kindPoint, 0, 100, 0, -50.0f);
    AddRecord(L::kindTrapezoid, 1, 0, 1000, 10.0f, 30.0f, 2, 1);
    AddRecord(L::kindMoment, 2, 0, 0, 20.0f, 0.0f, 3, 1);
    ShowLoads(nullptr);
    float point, moment, uniform, trapezoid, normal;
    EXPECT_FLOAT_EQ(pLoads->GetMaxLoadValues(point, moment, uniform, trapezoid, normal), 50.0f);
    EXPECT_EQ((std::vector<float>{point, moment, uniform, trapezoid, normal}),
              (std::vector<float>{50, 20, 0, 30, 0}));
    pLoads->SetLoadCase(Case(1));
    pLoads->ComputeLayout(50.0f, point, moment, uniform, trapezoid, normal, TRUE);
    EXPECT_FLOAT_EQ(pLoads->GetLayout().scale, 20.0f);
    // Case 1 has no point load: the moments stand on the trapezoids' lane.
    EXPECT_FLOAT_EQ(pLoads->GetLayout().pointBase, 1000.0f);
    EXPECT_FLOAT_EQ(pLoads->GetLayout().contentHeight, 1800.0f);
    pLoads->SetWorldHeight(CLoadFigure::GetWorldHeight());
    EXPECT_FLOAT_EQ(pLoads->GetWorldExtent().cy, 1900.0f);
    EXPECT_FLOAT_EQ(pLoads->GetViewExtent().cy, 190.0f);
}

// A trapezoid changing sign with heights below the smallest symbol: both
// ends grow by one factor, so that the zero point stays where the values
// put it.
TEST_F(LoadFigureTest, ASmallSignChangeGrowsBothEndsAlike)
{
    ThreeSpans();
    AddRecord(L::kindTrapezoid, 1, 0, 2000, 1.0f, -1.0f);
    AddRecord(L::kindPoint, 0, 1000, 0, 100.0f);
    ShowLoads(nullptr);
    // Scale 10: heights 10 and -10, grown to 75 and -75 (150 apart).
    const float base = pLoads->GetLayout().trapezoidBase + 75.0f;
    const std::vector<SStroke> strokes = Strokes(Object(0));
    ASSERT_GE(strokes.size(), 2u);
    ExpectStrokes({strokes.begin(), strokes.begin() + 2},
                  {{kLine, 4000, base, 6000, base, 0}, {kLine, 4000, base + 75, 6000, base - 75, 0}});
}

// A point load moved by more than a whole member passes on until it lies
// on a member; at the beam's ends it stops.
TEST_F(LoadFigureTest, AMovedLoadPassesOverWholeMembers)
{
    struct SCase {
        int nSpan;
        float x1;
        float dx;
        int nToSpan;
        float toX1;
    };
    const SCase cases[] = {
        {0, 2000, 9000, 2, 1000},   {2, 1000, -9000, 0, 2000}, {0, 2000, 20000, 2, 2000},
        {2, 1000, -20000, 0, 0},    {1, 1000, 500, 1, 1500},
    };
    ThreeSpans();
    AddRecord(L::kindPoint, 0, 0, 0, 10.0f);
    ShowLoads(nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.dx);
        pLoads->PutLoadMember(0, c.nSpan);
        pLoads->PutLoadX1(0, c.x1);
        Object(0)->OnMoved(CQvSize{c.dx, 0.0f});
        EXPECT_EQ(pLoads->GetRowMemberIndex(0), c.nToSpan);
        EXPECT_FLOAT_EQ(Load(0)->GetPosition(), c.toX1);
    }
}
