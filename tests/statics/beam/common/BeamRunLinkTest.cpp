// The link from the beam's records to their run: the run record of a beam
// answers as the run, and the run is the document's root record; no other
// record of the beam, and no plain statics run, is taken for one.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"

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

} // namespace
