// The steel beam program's diagrams in the graphic pane: for the extremes
// the moment and shear of the ultimate combinations, or the serviceability
// ones' own figures when the run has no ultimate one, and the deflections
// of the serviceability combinations; for one combination its moment and
// shear, and its deflections when it is of limit state 1 or 8.
#include "beamviews/editor/BeamFigure.h"
#include "beamviews/editor/SupportDrawObject.h"
#include "beamviews/envelopes/MinMaxEnvelopeFigures.h"
#include "beamviews/graphics/TKombKBSnittGrafFrame.h"
#include "beamviews/graphics/TKombKBSnittGrafView.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/UiTest.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/support/TestBeamProgram.h"
#include "tests/support/TreeItemClick.h"

#include <memory>
#include <string>
#include <utility>

namespace {

// A figure as its class and title.
using Diagram = std::pair<std::string, UINT>;
using Diagrams = std::vector<Diagram>;

} // namespace

class DunmarEnvelopeFiguresTest : public DunmarAppTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    Diagrams Shown() const
    {
        auto* pFrame = dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame());
        CQvDrawView* pView = pFrame ? pFrame->GetDrawView() : nullptr;
        Diagrams diagrams;
        for (int i = 0; pView && i < pView->GetFigureCount(); ++i)
            if (auto* pFigure = dynamic_cast<CMinMaxFigure*>(pView->GetFigure(i)))
                diagrams.emplace_back(pFigure->GetRuntimeClass()->m_lpszClassName, pFigure->GetTitleId());
        return diagrams;
    }
};

namespace {

const Diagram kMomentUltimate{"CMinMaxMomentFigure", IDS_FIGURE_ENV_M_ULTIMATE};
const Diagram kShearUltimate{"CMinMaxSkjaerFigure", IDS_FIGURE_ENV_V_ULTIMATE};
const Diagram kMomentService{"CMinMaxMomentBruksFigure", IDS_FIGURE_ENV_M_SERVICEABILITY};
const Diagram kShearService{"CMinMaxSkjaerBruksFigure", IDS_FIGURE_ENV_V_SERVICEABILITY};
const Diagram kDeflection{"CMinMaxForskyFigure", IDS_FIGURE_ENV_DEFLECTION};
const Diagram kMomentCurves{"CMinMaxMomentFigure", IDS_FIGURE_ENV_M_CURVES};
const Diagram kShearCurves{"CMinMaxSkjaerFigure", IDS_FIGURE_ENV_V_CURVES};
const Diagram kDeflectionCurves{"CMinMaxForskyFigure", IDS_FIGURE_ENV_DEFLECTION_CURVES};

} // namespace

TEST_F(DunmarEnvelopeFiguresTest, TheExtremesByTheLimitStatesOfTheRun)
{
    const struct {
        const char* pszCase;
        std::initializer_list<int> types;
        Diagrams diagrams;
    } cases[] = {
        {"ultimate only", {QV_COMB_ULTIMATE}, {kMomentUltimate, kShearUltimate}},
        {"both", {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY}, {kMomentUltimate, kShearUltimate, kDeflection}},
        {"serviceability only", {QV_COMB_SERVICEABILITY}, {kMomentService, kShearService, kDeflection}},
        {"deflections only (limit state 8)", {QV_COMB_STEELDISPL}, {kMomentService, kShearService, kDeflection}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CalculatedRun(c.types);
        ClickNode({"Statikkresultater", "Ekstremverdier", "Snittkrefter"});
        EXPECT_EQ(Shown(), c.diagrams);
    }
}

TEST_F(DunmarEnvelopeFiguresTest, OneCombinationsCurvesByItsLimitState)
{
    CalculatedRun({QV_COMB_ULTIMATE, QV_COMB_FIRE, QV_COMB_SERVICEABILITY, QV_COMB_STEELDISPL});
    const struct {
        const char* pszName;
        Diagrams diagrams;
    } cases[] = {
        {"K1", {kMomentCurves, kShearCurves}},
        {"K2", {kMomentCurves, kShearCurves}},
        {"K3", {kMomentCurves, kShearCurves, kDeflectionCurves}},
        {"K4", {kMomentCurves, kShearCurves, kDeflectionCurves}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClickNode({"Statikkresultater", "Enkeltkombinasjoner", c.pszName, "Snittkrefter"});
        EXPECT_EQ(Shown(), c.diagrams);
    }
}

// The beam figure's band is lower than Kelvra's, on screen and in print:
// 185 view units for a world of 1850 with y from 1450.
TEST_F(DunmarEnvelopeFiguresTest, TheBeamFigureHasTheLowerBand)
{
    const struct {
        const char* pszCase;
        float viewWidth, worldWidth, originX;
        BOOL bLengthScale;
    } cases[] = {{"screen", 5000.0f, 50000.0f, 500.0f, FALSE}, {"print", 13500.0f, 13500.0f, 0.0f, TRUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const CBeamFigure figure(TestBeamProgram(), c.viewWidth, c.worldWidth, c.originX, c.bLengthScale);
        EXPECT_EQ(figure.GetViewExtent().cx, c.viewWidth);
        EXPECT_EQ(figure.GetViewExtent().cy, 185.0f);
        EXPECT_EQ(figure.GetWorldExtent().cx, c.worldWidth);
        EXPECT_EQ(figure.GetWorldExtent().cy, 1850.0f);
        EXPECT_EQ(figure.GetOrigin().x, c.originX);
        EXPECT_EQ(figure.GetOrigin().y, 1450.0f);
    }
}

// The support symbols: kinds 0, 1 and 3 to 6; a spring, a roller, a side
// support and a user-defined one have none.
TEST_F(DunmarEnvelopeFiguresTest, OnlyTheProgramsSupportKindsHaveASymbol)
{
    for (int nKind = 0; nKind <= 9; ++nKind) {
        const std::unique_ptr<CSupportDrawObject> pSymbol(
            CSupportDrawObject::Create(nKind, CQvPoint(0.0f, -150.0f), 1.0f, TestBeamProgram()));
        const bool bOffered = nKind != 2 && nKind <= 6;
        EXPECT_EQ(pSymbol != nullptr, bOffered) << nKind;
    }
}
