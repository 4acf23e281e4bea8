// The steel beam program checks every span with a lateral-torsional
// buckling length Llt for it, in the ultimate and the fire combinations:
// the utilisation of the hand calculation (LateralTorsionalSpan.h), no
// critical temperature of a fire combination where it governs, and a
// failing span growing until lateral-torsional buckling holds too. A span
// with Llt 0 is held against it: its values are not computed.
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"
#include "tests/programs/kelvra/model/LateralTorsionalSpan.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

using LateralTorsionalSpan::HandUtnLT;
using LateralTorsionalSpan::kUltimateFactor;
using LateralTorsionalSpan::kWel;

namespace {

using D = CQmtDocument;
using DunmarLateralTorsionalTest = DunmarModelTest;

constexpr DWORD kUser = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
constexpr double kNotComputed = FLT_MAX;

// The moment (kNm) of a uniform load q (kN/m) on a simple span of the length
// (mm), and of a cantilever at its support.
double SpanMoment(double q, double L) { return q * L * L / 8e6; }
double CantileverMoment(double q, double L) { return q * L * L / 2e6; }

} // namespace

// Each case: the spans (the last a cantilever when asked), the span checked
// with its Llt, the load, C1, whether the section grows from the profile,
// and what the span then shows: its profile, UtnLT of the ultimate
// combination and, with a fire combination at 600 C, UtnLT and the
// critical temperature of that one.
TEST_F(DunmarLateralTorsionalTest, ASpanWithALtbLengthIsCheckedForIt)
{
    struct SCase {
        const char* pszName;
        std::vector<float> lengths;
        bool bCantilever;
        int nSpan;
        float ltb;
        float q;
        float c1;
        bool bFire;
        BOOL bIncrease;
        int nProfile;
        const char* pszEndProfile;
        double utnLT;
        double fireUtnLT;
        double thetaCr;
    };
    const double M = SpanMoment(8.0, 7500.0);
    const SCase cases[] = {
        {"Llt 0", {7500.0f}, false, 0, 0.0f, 8.0f, 1.0f, true, FALSE, 2, "IPE 300", kNotComputed, kNotComputed,
         LateralTorsionalSpan::CriticalTemperature(M / (kWel * 355.0 / 1e6))},
        // Lateral-torsional buckling governs at 20 C (0,70 against the
        // section's 0,28): no critical temperature.
        {"Llt = L", {7500.0f}, false, 0, 7500.0f, 8.0f, 1.0f, true, FALSE, 2, "IPE 300",
         HandUtnLT(kUltimateFactor * M, 7500.0, 1.0, false), HandUtnLT(M, 7500.0, 1.0, true), kNotComputed},
        {"cantilever", {6000.0f, 1800.0f}, true, 1, 1800.0f, 80.0f, 1.0f, false, FALSE, 2, "IPE 300",
         HandUtnLT(kUltimateFactor * CantileverMoment(80.0, 1800.0), 1800.0, 1.0, false), 0.0, 0.0},
        {"growing", {6000.0f}, false, 0, 6000.0f, 12.0f, 1.13f, false, TRUE, 0, "IPE 300",
         HandUtnLT(kUltimateFactor * SpanMoment(12.0, 6000.0), 6000.0, 1.13, false), 0.0, 0.0},
    };
    // One table of the profiles, in order.
    std::vector<CStlProfil*> profiles;
    for (const char* pszName : {"IPE 240", "IPE 270", "IPE 300", "IPE 330"})
        profiles.push_back(AddIpe(pszName));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        DocumentPtr<CKelvraTestDocument> beam = Open(nullptr);
        beam->StartSteel(3);
        CStalGeomKBRec* pGeometry = beam->AddProfileGeometry(profiles[std::size_t(c.nProfile)]);
        for (const float length : c.lengths)
            beam->AppendSpan(length, pGeometry)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
        if (c.bCantilever) {
            CQvRecord* pEnd = beam->List(QVL_NODES)->GetAt(beam->List(QVL_NODES)->GetCount() - 1);
            ASSERT_TRUE(pEnd->PutFieldInt(CKnuteOpplKBElem::kindCantilever, kUser, nullptr, CKnuteOpplKBElem::fldKind));
        }
        beam->SteelSpan(c.nSpan)->SetFieldFloat(c.ltb, CStalStavQvElem::fldLtbLength);
        CLateralTorsionalSpan span(*beam, c.q, c.bFire);
        span.SetC1(c.nSpan, c.c1);

        ASSERT_EQ(span.Calculate(c.bIncrease), D::kStaticsResults | D::kDesignResults);
        CVuraDeelkStavElem* pSpan = beam->SteelSpan(c.nSpan);
        EXPECT_EQ(std::string(pSpan->GetAvsnittGeometri(0.0f, FALSE)->GetFieldString(0)), c.pszEndProfile);
        EXPECT_EQ(pSpan->GetFieldInt(CStalStavQvElem::fldLateralBuckling), c.ltb > 0.0f);
        EXPECT_NEAR(span.UtnLT(c.nSpan, span.Ultimate()), c.utnLT, c.utnLT * 1e-3);
        if (c.bFire) {
            EXPECT_NEAR(span.UtnLT(c.nSpan, span.Fire()), c.fireUtnLT, c.fireUtnLT * 1e-3);
            EXPECT_NEAR(span.ThetaCr(c.nSpan, span.Fire()), c.thetaCr, 0.5);
        }
    }
}
