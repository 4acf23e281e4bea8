// The link from the beam's records to their run: the run record of a beam
// answers as the run, and the run is the document's root record; no other
// record of the beam, and no plain statics run, is taken for one. The
// run's states that a caller raises for a while (the self-weight
// suspension, the repeated pass) stand exactly as long as their scope
// objects, however the scope is left.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"

#include <stdexcept>

namespace {

class BeamRunLinkTest : public BeamModelFixture {};

TEST_F(BeamRunLinkTest, OnlyTheRunRecordOfABeamIsARun)
{
    auto pDocument = NewBeam({4000.0f, 3000.0f});
    CQvRecord* pRoot = pDocument->GetRootRecord();
    CBeamRunLink* pRun = CBeamRunLink::Of(pRoot);
    ASSERT_NE(pRun, nullptr);
    EXPECT_EQ(static_cast<CQvRecord*>(&pRun->Record()), pRoot);
    EXPECT_EQ(pRun->List(QVL_MEMBERS), pDocument->List(QVL_MEMBERS));

    CTekKjoringRec plainRun;
    const struct {
        const char* pszWhat;
        CObject* pObject;
    } others[] = {
        {"a span", pDocument->Span(0)},
        {"a node", pDocument->Node(1)},
        {"the material", pRun->GetMaterial()},
        {"a statics run of no beam", &plainRun},
        {"nothing", nullptr},
    };
    for (const auto& other : others)
        EXPECT_EQ(CBeamRunLink::Of(other.pObject), nullptr) << other.pszWhat;
}

// While suspended, the self-weight renewal does nothing; an inner
// suspension leaves the outer one standing, and an exception that leaves
// the scopes lowers both.
TEST_F(BeamRunLinkTest, TheSelfWeightSuspensionStandsAsLongAsItsScope)
{
    auto pDocument = NewBeam({4000.0f});
    CBeamRunLink* pRun = CBeamRunLink::Of(pDocument->GetRootRecord());
    ASSERT_NE(pRun, nullptr);
    ASSERT_TRUE(pDocument->Run()->GetLoadCaseList()->AddSelfWeight());
    ASSERT_NE(pRun->RecalcEgenvekt(), 0);
    try {
        const CBeamRunLink::CSelfWeightSuspension outer(pRun);
        {
            const CBeamRunLink::CSelfWeightSuspension inner(pRun);
            EXPECT_TRUE(pRun->IsSelfWeightSuspended());
        }
        EXPECT_TRUE(pRun->IsSelfWeightSuspended());
        EXPECT_EQ(pRun->RecalcEgenvekt(), 0);
        EXPECT_EQ(pRun->RecalcEgenvektForMember(pDocument->Span(0)), 0);
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(pRun->IsSelfWeightSuspended());
    EXPECT_NE(pRun->RecalcEgenvekt(), 0);
    // Without a run the scope suspends nothing.
    const CBeamRunLink::CSelfWeightSuspension none(nullptr);
    EXPECT_FALSE(pRun->IsSelfWeightSuspended());
}

// A first pass inside a repeated one is a first pass for its scope only.
TEST_F(BeamRunLinkTest, TheRepeatedPassStandsAsLongAsItsScope)
{
    auto pDocument = NewBeam({4000.0f});
    CBeamRunLink* pRun = CBeamRunLink::Of(pDocument->GetRootRecord());
    ASSERT_NE(pRun, nullptr);
    EXPECT_FALSE(pRun->IsRepeatedPass());
    try {
        const CBeamRunLink::CRepeatedPass repeated(*pRun);
        EXPECT_TRUE(pRun->IsRepeatedPass());
        {
            const CBeamRunLink::CRepeatedPass first(*pRun, false);
            EXPECT_FALSE(pRun->IsRepeatedPass());
        }
        EXPECT_TRUE(pRun->IsRepeatedPass());
        const CBeamRunLink::CRepeatedPass again(*pRun, true);
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(pRun->IsRepeatedPass());
}

} // namespace
