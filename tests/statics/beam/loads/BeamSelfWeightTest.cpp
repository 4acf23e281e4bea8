// The computed self-weight: one load per segment, renewed with the material, the
// geometry and the spans, none without a specific weight, in step with undo.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoList.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StavQvElem.h"

#include <cmath>
#include <ostream>

namespace {

using BeamSelfWeightTest = BeamModelFixture;

struct SLoad {
    int nKind;
    int nSpan;
    float a, c, q1, q2;
    bool operator==(const SLoad&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SLoad& l)
{
    return os << "{kind " << l.nKind << " span " << l.nSpan << " a " << l.a << " c " << l.c << " q " << l.q1 << ".."
              << l.q2 << "}";
}

// The self-weight loads, intensities rounded to 0.001 kN/m.
std::vector<SLoad> Loads(CBeamDocument& doc)
{
    std::vector<SLoad> loads;
    CEgenLastKBRec* pCase = doc.Run()->GetLoadCaseList()->FindSelfWeight();
    CQvRecordList* pLoads = pCase ? pCase->GetChildListById(QVL_SINGLELOADS) : nullptr;
    const auto round = [](float q) { return std::round(q * 1000.0f) / 1000.0f; };
    for (int i = 0; pLoads && i < pLoads->GetCount(); ++i) {
        auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(i));
        loads.push_back({pLoad->GetKind(), doc.List(QVL_MEMBERS)->IndexOf(pLoad->GetMember()),
                         pLoad->GetFieldFloat(CEnkLastQvRec::fldPosition), pLoad->GetFieldFloat(CEnkLastQvRec::fldExtent),
                         round(pLoad->GetFieldFloat(CEnkLastQvRec::fldValue)),
                         round(pLoad->GetFieldFloat(CEnkLastQvRec::fldValue2))});
    }
    return loads;
}

// A prismatic span gets one uniform load; every segment of a span of
// several gets a load over its own range from the areas at its ends.
TEST_F(BeamSelfWeightTest, EachSegmentGetsItsOwnLoad)
{
    auto doc = NewBeam({5000, 6000});
    CTGeomKBRec* pLarge = doc->AddGeometry(12000.0f);
    doc->Run()->List(QVL_GEOMETRIES)->GetAt(0)->SetFieldFloat(8000.0f, CTGeomQvRec::fldArea);
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(doc->Span(1)->GetChildListById(QVL_SEGMENTS));
    pSegments->SplitAt(2000, 0, nullptr, FALSE);
    pSegments->GetSegment(1)->PutFieldRecord(pLarge, QVP_VALIDATEAFTER, nullptr, CStavAvsVariabRec::fldGeometry);
    ASSERT_TRUE(doc->Run()->GetLoadCaseList()->AddSelfWeight());

    constexpr int kUniform = CEnkLastQvRec::kindUniform, kTrapezoid = CEnkLastQvRec::kindTrapezoid;
    EXPECT_EQ(Loads(*doc), (std::vector<SLoad>{{kUniform, 0, 0, 0, 0.628f, 0},
                                               {kTrapezoid, 1, 0, 2000, 0.628f, 0.628f},
                                               {kTrapezoid, 1, 2000, 4000, 0.942f, 0.942f}}));
    // A segment of length 0 gets no load and the walk goes on.
    pSegments->GetSegment(0)->SetFieldFloat(0.0f, CStavAvsVariabRec::fldEnd);
    pSegments->GetSegment(1)->SetFieldFloat(0.0f, CStavAvsVariabRec::fldStart);
    ASSERT_TRUE(doc->Run()->GetLoadCaseList()->RecalcSelfWeightForMember(doc->Span(1)));
    EXPECT_EQ(Loads(*doc), (std::vector<SLoad>{{kUniform, 0, 0, 0, 0.628f, 0},
                                               {kUniform, 1, 0, 0, 0.942f, 0}}));
}

// The self-weight follows the material, the geometry and the span.
TEST_F(BeamSelfWeightTest, TheSelfWeightIsRenewed)
{
    auto doc = NewBeam({5000});
    CLasterKBList* pCases = doc->Run()->GetLoadCaseList();
    ASSERT_TRUE(pCases->AddSelfWeight());
    EXPECT_FALSE(pCases->AddSelfWeight());
    EXPECT_EQ(doc->List(QVL_LOADCASES)->GetCount(), 1);
    EXPECT_EQ(std::string(pCases->FindSelfWeight()->GetFieldString(CLastQvRec::fldName)), Text(IDS_SELF_WEIGHT_NAME));
    EXPECT_EQ(Loads(*doc), (std::vector<SLoad>{{CEnkLastQvRec::kindUniform, 0, 0, 0, 0.785f, 0}}));

    doc->Run()->GetMaterial()->PutFieldFloat(2500.0f, QVP_VALIDATEAFTER, nullptr, CGenMatQvRec::fldWeight);
    EXPECT_EQ(Loads(*doc), (std::vector<SLoad>{{CEnkLastQvRec::kindUniform, 0, 0, 0, 0.25f, 0}}));
    doc->List(QVL_GEOMETRIES)->GetAt(0)->PutFieldFloat(20000.0f, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldArea);
    EXPECT_EQ(Loads(*doc), (std::vector<SLoad>{{CEnkLastQvRec::kindUniform, 0, 0, 0, 0.5f, 0}}));
    doc->AppendSpan(3000);
    EXPECT_EQ(Loads(*doc), (std::vector<SLoad>{{CEnkLastQvRec::kindUniform, 0, 0, 0, 0.5f, 0},
                                               {CEnkLastQvRec::kindUniform, 1, 0, 0, 0.5f, 0}}));
    // A removed span takes its self-weight along.
    doc->List(QVL_MEMBERS)->RemoveAtIndex(0);
    EXPECT_EQ(Loads(*doc), (std::vector<SLoad>{{CEnkLastQvRec::kindUniform, 0, 0, 0, 0.5f, 0}}));
    EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkLoadCases, 0), 1);
}

// Without a specific weight there is no self-weight case.
TEST_F(BeamSelfWeightTest, NoSpecificWeightNoSelfWeight)
{
    auto doc = NewBeam({5000});
    doc->Run()->GetMaterial()->SetFieldFloat(0.0f, CGenMatQvRec::fldWeight);
    EXPECT_FALSE(doc->Run()->GetLoadCaseList()->AddSelfWeight());
    EXPECT_EQ(doc->List(QVL_LOADCASES)->GetCount(), 0);
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), 0);
}

// Undo and redo of a segment edit bring the self-weight of their step.
TEST_F(BeamSelfWeightTest, UndoAndRedoKeepTheSelfWeightInStep)
{
    auto doc = NewBeam({6000});
    ASSERT_TRUE(doc->Run()->GetLoadCaseList()->AddSelfWeight());
    const std::vector<SLoad> before = Loads(*doc);
    auto* pSegments = dynamic_cast<CStavAvsVariabList*>(doc->Span(0)->GetChildListById(QVL_SEGMENTS));
    CQvUndoList* pUndo = doc->GetUndoList();
    ASSERT_TRUE(pUndo->BeginAction(IDS_ACTION_INSERT));
    pSegments->SplitAt(2000, 0, nullptr, FALSE);
    pUndo->EndAction();
    const std::vector<SLoad> after = Loads(*doc);
    ASSERT_EQ(after.size(), 2u);
    pUndo->Undo();
    EXPECT_EQ(Loads(*doc), before);
    pUndo->Redo();
    EXPECT_EQ(Loads(*doc), after);
}

} // namespace
