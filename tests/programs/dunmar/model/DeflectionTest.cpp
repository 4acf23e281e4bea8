// Dunmar's deflections: the value kinds of a section's deflection record,
// its curvatures, the integration along a member and the completion of a
// cantilever by the rotation of its support, driven by section moments
// given directly.
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/beam/results/TverrForskyKBRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/results/TKombSnittRec.h"
#include "statics/model/TGeomQvRec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using K = CTverrForskyKBRec;

constexpr double kE = 210000.0;
constexpr int kSections = 21;

// The value kinds read their fields; a neighbour's record reads the
// largest and smallest variants exchanged.
TEST(DeflectionRecordTest, TheValueKindsAndTheNeighbourSwap)
{
    CPlainAppInfo dunmar{kDunmarProgramType};
    K record;
    record.OnInitNew();
    for (int i = 1; i <= 9; ++i)
        record.SetFieldFloat(float(10 * i), i);
    struct SKind {
        int nKind;
        float own, neighbour;
    };
    const SKind kinds[] = {
        {1, 10, 20},   {2, 70, 70},   {3, 20, 10},   {257, 30, 80}, {258, 50, 50},
        {259, 80, 30}, {-1, 40, 90},  {-2, 60, 60},  {-3, 90, 40},  {4, 0, 0},
        {0, 0, 0},     {256, 0, 0},   {260, 0, 0},   {-4, 0, 0},
    };
    for (const SKind& k : kinds) {
        EXPECT_EQ(record.GetValue(k.nKind, FALSE), k.own) << k.nKind;
        EXPECT_EQ(record.GetValue(k.nKind, TRUE), k.neighbour) << k.nKind;
    }
}

class DeflectionTest : public DunmarModelTest {
protected:
    DeflectionTest() : doc(SteelBeam(1, 6000.0f))
    {
        serviceability = doc->AddCombination(QV_COMB_SERVICEABILITY, "Bruks");
        geometry = doc->SteelSpan(0)->GetAvsnittGeometri(0.0f, FALSE);
        EI = kE * geometry->GetFieldFloat(4);
    }

    // Equally spaced sections from end to end.
    static void PlaceSections(CStavQvElem* pMember)
    {
        pMember->GetChildListById(QVL_SECTIONS)->RemoveAll();
        for (int i = 0; i < kSections; ++i)
            pMember->AddSnitt(pMember->GetLength() * float(i) / float(kSections - 1), nullptr);
    }
    static std::vector<CQvTverrElem*> Sections(CStavQvElem* pMember)
    {
        return RecordsOfClass<CQvTverrElem>(pMember->GetChildListById(QVL_SECTIONS));
    }
    static void SetKinds(CStavQvElem* pMember, int nStart, int nEnd)
    {
        pMember->GetStartNode()->SetFieldInt(nStart, CKnuteOpplKBElem::fldKind);
        pMember->GetEndNode()->SetFieldInt(nEnd, CKnuteOpplKBElem::fldKind);
    }
    // Every section's stored moments of the combination (kNm) from M(x):
    // the largest, the smallest and the permanent alike.
    void SetMoments(CStavQvElem* pMember, const std::function<double(double)>& moment)
    {
        for (CQvTverrElem* pSection : Sections(pMember)) {
            CTKombSnittRec* pRecord = pSection->FindKombSnittRec(serviceability, -1);
            ASSERT_NE(pRecord, nullptr);
            const float m = float(moment(pSection->GetPosition()));
            for (const int nFieldId : {1, 4, 13})
                pRecord->SetFieldFloat(m, nFieldId);
        }
    }
    // A simply supported span under the constant moment m (kNm) and an
    // unloaded cantilever of 2000 mm beside it, their deflections
    // calculated; the cantilever is returned.
    CStavQvElem* CantileverBesideASpanUnder(double m)
    {
        CStavQvElem* pSpan = doc->SteelSpan(0);
        CStavQvElem* pCantilever = doc->AppendSpan(2000.0f, geometry);
        SetKinds(pSpan, CKnuteOpplKBElem::kindSimple, CKnuteOpplKBElem::kindSimple);
        pCantilever->GetEndNode()->SetFieldInt(CKnuteOpplKBElem::kindCantilever, CKnuteOpplKBElem::fldKind);
        PlaceSections(pSpan);
        PlaceSections(pCantilever);
        SetMoments(pSpan, [&](double) { return m; });
        SetMoments(pCantilever, [](double) { return 0.0; });
        EXPECT_TRUE(CStatikkStalStavKB::CalculateDeflections(*doc->Run()));
        return pCantilever;
    }
    K* Deflections(CQvTverrElem* pSection, CKombQvRec* pCombination = nullptr)
    {
        return dynamic_cast<K*>(pSection->FindForskyRec(pCombination ? pCombination : serviceability));
    }
    static CStatikkStalStavKB* Statics(CStavQvElem* pMember)
    {
        return dynamic_cast<CStatikkStalStavKB*>(pMember->GetStatikkObject());
    }

    DocumentPtr<CKelvraTestDocument> doc;
    CKombQvRec* serviceability = nullptr;
    CTGeomQvRec* geometry = nullptr;
    double EI = 0;
};

// A simply supported span under q: 5 q L^4 / 384 EI at mid-span for every
// moment state, the curvature M / EI, the end slopes q L^3 / 24 EI.
TEST_F(DeflectionTest, MidSpanOfASimpleSpan)
{
    CStavQvElem* pSpan = doc->SteelSpan(0);
    SetKinds(pSpan, CKnuteOpplKBElem::kindSimple, CKnuteOpplKBElem::kindSimple);
    PlaceSections(pSpan);
    const double q = 10.0, L = pSpan->GetLength();
    SetMoments(pSpan, [&](double x) { return -q * x * (L - x) / 2 / 1e6; });
    ASSERT_TRUE(CStatikkStalStavKB::CalculateDeflections(*doc->Run()));

    const std::vector<CQvTverrElem*> sections = Sections(pSpan);
    K* pMid = Deflections(sections[kSections / 2]);
    const double w = -5 * q * std::pow(L, 4) / (384 * EI);
    for (const int nKind : {K::kindLargest, K::kindPermanent, K::kindSmallest})
        EXPECT_NEAR(pMid->GetValue(nKind, FALSE), w, 0.002 * std::fabs(w)) << nKind;
    EXPECT_NEAR(pMid->GetValue(K::kCurvature + K::kindLargest, FALSE), -q * L * L / 8 / EI, 1e-6 * q * L * L / EI);
    const double slope = q * std::pow(L, 3) / (24 * EI);
    EXPECT_NEAR(Deflections(sections.front())->GetValue(-K::kindLargest, FALSE), -slope, 0.01 * slope);
    EXPECT_NEAR(Deflections(sections.back())->GetValue(-K::kindSmallest, FALSE), -slope, 0.01 * slope);
    // The section's extremes over the serviceability combinations.
    auto* pExtreme =
        dynamic_cast<CTverrForskyExtKBRec*>(sections[kSections / 2]->GetChildListById(QVL_SECTIONEXTREMEDISPL)->GetAt(0));
    ASSERT_NE(pExtreme, nullptr);
    EXPECT_EQ(pExtreme->GetFieldFloat(1), pMid->GetFieldFloat(1));
    EXPECT_EQ(pExtreme->GetFieldFloat(2), pMid->GetFieldFloat(2));
    // A span between supports is no cantilever on either side.
    for (const int nSide : {0, 1})
        EXPECT_FALSE(Statics(pSpan)->AddCantileverRotation(pSpan, nSide, serviceability, FALSE));
}

// On a cantilever the largest and smallest stored moments change places in
// the curvatures.
TEST_F(DeflectionTest, ACantileverTakesTheOtherMomentsCurvature)
{
    CStavQvElem* pSpan = doc->SteelSpan(0);
    PlaceSections(pSpan);
    CQvTverrElem* pSection = Sections(pSpan)[3];
    CTKombSnittRec* pMoments = pSection->FindKombSnittRec(serviceability, -1);
    pMoments->SetFieldFloat(3.0f, 1);
    pMoments->SetFieldFloat(-1.0f, 4);
    pMoments->SetFieldFloat(1.0f, 13);
    int nError = -1;
    for (const bool bCantilever : {false, true}) {
        SetKinds(pSpan, CKnuteOpplKBElem::kindFixed, bCantilever ? CKnuteOpplKBElem::kindCantilever : CKnuteOpplKBElem::kindSimple);
        K* pRecord = Deflections(pSection);
        const double largest = pRecord->ComputeCurvatures(kE, nError);
        EXPECT_EQ(nError, 0);
        EXPECT_NEAR(largest, (bCantilever ? -1e6 : 3e6) / EI, 1e-6 * 3e6 / EI);
        EXPECT_NEAR(pRecord->GetValue(K::kCurvature + K::kindSmallest, FALSE), (bCantilever ? 3e6 : -1e6) / EI, 1e-6 * 3e6 / EI);
        EXPECT_NEAR(pRecord->GetValue(K::kCurvature + K::kindPermanent, FALSE), 1e6 / EI, 1e-6 * 3e6 / EI);
    }
}

// A cantilever without a neighbour: the rigid rotation is its own end
// slope only, so that the tip deflects q L^4 / 8 EI.
TEST_F(DeflectionTest, ACantileverWithoutANeighbour)
{
    CStavQvElem* pSpan = doc->SteelSpan(0);
    SetKinds(pSpan, CKnuteOpplKBElem::kindFixed, CKnuteOpplKBElem::kindCantilever);
    PlaceSections(pSpan);
    const double q = 10.0, L = pSpan->GetLength();
    SetMoments(pSpan, [&](double x) { return q * (L - x) * (L - x) / 2 / 1e6; });
    ASSERT_TRUE(CStatikkStalStavKB::CalculateDeflections(*doc->Run()));
    const std::vector<CQvTverrElem*> sections = Sections(pSpan);
    const double tip = -q * std::pow(L, 4) / (8 * EI);
    EXPECT_NEAR(Deflections(sections.back())->GetValue(K::kindLargest, FALSE), tip, 0.002 * std::fabs(tip));
    EXPECT_NEAR(Deflections(sections.front())->GetValue(K::kindLargest, FALSE), 0.0, 1e-9);
    // Only the side with the free end completes it.
    EXPECT_FALSE(Statics(pSpan)->AddCantileverRotation(pSpan, 1, serviceability, FALSE));
}

// A cantilever beside a span turns with the span's end slope: under a
// constant curvature k of the span the tip of an unloaded cantilever of
// length a deflects -k L a / 2, the span itself k L^2 / 8.
TEST_F(DeflectionTest, ACantileverTurnsWithItsNeighbour)
{
    const double m = 5.0;
    CStavQvElem* pCantilever = CantileverBesideASpanUnder(m);
    CStavQvElem* pSpan = doc->SteelSpan(0);

    const double k = m * 1e6 / EI, L = pSpan->GetLength(), a = pCantilever->GetLength();
    const double tip = -k * L * a / 2;
    for (const int nKind : {K::kindLargest, K::kindPermanent, K::kindSmallest})
        EXPECT_NEAR(Deflections(Sections(pCantilever).back())->GetValue(nKind, FALSE), tip, 1e-6 * std::fabs(tip))
            << nKind;
    EXPECT_NEAR(Deflections(Sections(pSpan)[kSections / 2])->GetValue(K::kindLargest, FALSE), k * L * L / 8,
                1e-6 * k * L * L);
    EXPECT_FALSE(Statics(pCantilever)->AddCantileverRotation(pCantilever, 1, nullptr, TRUE));
}

// The span's summary shows the permanent deflection of largest magnitude
// with its sign: the span under the constant sagging curvature k sinks k
// L^2 / 8 at mid-span, and the unloaded cantilever beside it turns with the
// span's end slope k L / 2, so that its tip lifts k L a / 2 (the largest
// downward value there is 0 at its root). Both show in the summary of the
// combination and in the extremes over the combinations, the lift as a
// negative deflection.
TEST_F(DeflectionTest, ALiftingCantileverShowsItsPermanentDeflectionWithItsSign)
{
    const double m = -5.0;
    CStavQvElem* pCantilever = CantileverBesideASpanUnder(m);
    CStavQvElem* pSpan = doc->SteelSpan(0);

    const double k = -m * 1e6 / EI, L = pSpan->GetLength(), a = pCantilever->GetLength();
    const double lift = k * L * a / 2, sag = -k * L * L / 8;
    EXPECT_NEAR(lift, 1.709, 0.001) << "mm: 5 kNm x 6 m x 2 m / (2 x 210000 MPa x 8356 cm4)";
    for (const auto& [pMember, expected] : {std::pair{pSpan, sag}, std::pair{pCantilever, lift}}) {
        CQvRecordList* pSummaries = pMember->GetChildListById(QVL_SPANDISPLACEMENTS);
        ASSERT_EQ(pSummaries->GetCount(), 2);
        for (CQvRecord* pSummary : {pSummaries->GetAt(0), pSummaries->GetAt(1)}) {
            EXPECT_NEAR(pSummary->GetFieldFloat(2), expected, 1e-4 * std::fabs(expected));
            CString shown;
            pSummary->FormatField(shown, 2, 0, 0);
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", -expected);
            std::replace(text, text + sizeof text, '.', ',');
            EXPECT_EQ(std::string(shown), std::string(text)) << "shown negated, downward positive";
        }
    }
}

// Ultimate and fire combinations get no deflections.
TEST_F(DeflectionTest, NoneForUltimateAndFireCombinations)
{
    CStavQvElem* pSpan = doc->SteelSpan(0);
    CKombQvRec* pUltimate = doc->AddCombination(QV_COMB_ULTIMATE, "Brudd");
    CKombQvRec* pFire = doc->AddCombination(QV_COMB_FIRE, "Brann");
    CKombQvRec* pDeflectionOnly = doc->AddCombination(QV_COMB_STEELDISPL, "Kun nedbøyning");
    PlaceSections(pSpan);
    SetMoments(pSpan, [](double) { return 1.0; });
    for (CKombQvRec* pCombination : {pUltimate, pFire}) {
        EXPECT_FALSE(Statics(pSpan)->IntegrateDeflections(pCombination));
        EXPECT_EQ(Sections(pSpan).front()->FindForskyRec(pCombination), nullptr);
    }
    EXPECT_TRUE(Statics(pSpan)->IntegrateDeflections(pDeflectionOnly));
    EXPECT_NE(Deflections(Sections(pSpan).front(), pDeflectionOnly), nullptr);
}

} // namespace
