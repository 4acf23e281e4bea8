// The load category of a beam load case: the factors it brings, the loads it
// holds, and the one question before a span's loads go.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "framework/records/QvFieldFlags.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/StavQvElem.h"

namespace {

using BeamLoadCategoryTest = BeamModelFixture;

// The load factors and psi values that the generation takes from a load
// case's category after NS 3490.
TEST_F(BeamLoadCategoryTest, FactorsFollowTheCategory)
{
    enum Query { ultimate, ultimateReduced, characteristic, quasiPermanent };
    struct SCase {
        int nCategory;
        Query query;
        bool bDominant;
        SLoadFactors want;
    };
    const SCase cases[] = {
        {CLastKBRec::categorySelfWeight, ultimate, false, {1.35f, 1.0f, 1.0f, 0}},
        {CLastKBRec::categorySelfWeight, ultimate, true, {1.188f, 1.0f, 1.0f, 0}},
        {CLastKBRec::categorySelfWeight, quasiPermanent, false, {1.0f, 1.0f, 1.0f, 0}},
        {CLastKBRec::categorySnow, ultimate, false, {1.5f, 0.0f, 0.7f, 1}},
        {CLastKBRec::categorySnow, ultimate, true, {1.5f, 0.0f, 1.0f, 1}},
        {CLastKBRec::categorySnow, ultimateReduced, false, {1.35f, 0.0f, 0.7f, 1}},
        {CLastKBRec::categorySnow, quasiPermanent, false, {1.0f, 0.0f, 0.2f, 1}},
        {CLastKBRec::categorySnow, quasiPermanent, true, {1.0f, 0.0f, 0.4f, 1}},
        {CLastKBRec::categorySnow, characteristic, false, {1.0f, 0.0f, 0.7f, 1}},
        {CLastKBRec::categoryE, characteristic, true, {1.0f, 0.0f, 1.0f, 1}},
        {CLastKBRec::categoryE, quasiPermanent, false, {1.0f, 0.0f, 0.8f, 1}},
        {CLastKBRec::categoryH, ultimate, false, {1.5f, 0.0f, 0.0f, 1}},
        {CLastKBRec::categoryWind, quasiPermanent, true, {1.0f, 0.0f, 0.5f, 1}},
    };
    auto doc = NewBeam({5000});
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    for (const SCase& c : cases) {
        pCase->SetFieldInt(c.nCategory, CLastKBRec::fldCategory);
        CLastKBRec* pDominant = c.bDominant ? pCase : nullptr;
        SLoadFactors got;
        BOOL bSet = FALSE;
        switch (c.query) {
        case ultimate:
        case ultimateReduced:
            bSet = pCase->GetUltimateFactors(c.query == ultimateReduced ? 1 : 0, pDominant, got);
            break;
        default:
            bSet = pCase->GetServiceabilityFactors(pDominant, c.query == characteristic, got);
            break;
        }
        const auto what = ::testing::Message() << "category " << c.nCategory << " query " << c.query;
        ASSERT_TRUE(bSet) << what;
        EXPECT_FLOAT_EQ(got.largest, c.want.largest) << what;
        EXPECT_FLOAT_EQ(got.smallest, c.want.smallest) << what;
        EXPECT_FLOAT_EQ(got.psi, c.want.psi) << what;
        EXPECT_EQ(got.nKind, c.want.nKind) << what;
    }
    // A case that is not generated sets nothing.
    pCase->SetFieldInt(CLastKBRec::categoryNone, CLastKBRec::fldCategory);
    SLoadFactors untouched{9, 9, 9, 9};
    EXPECT_FALSE(pCase->GetUltimateFactors(0, nullptr, untouched));
    EXPECT_FALSE(pCase->GetServiceabilityFactors(nullptr, TRUE, untouched));
    EXPECT_EQ(untouched.largest, 9.0f);
}

// The psi values of each of the 13 load categories after NS 3490, and the
// entries of the generation that take them from a load case of the
// category: psi0 for a case that is not the dominant one (ultimate and
// characteristic), psi1 for the dominant and psi2 for the others in a
// quasi-permanent combination. A category without a row has 1.
TEST_F(BeamLoadCategoryTest, EveryCategoryHasItsPsiValues)
{
    struct SRow {
        int nCategory;
        float psi0, psi1, psi2;
    };
    const SRow rows[] = {
        {0, 1.0f, 1.0f, 1.0f},  // not generated
        {1, 1.0f, 1.0f, 1.0f},  // self-weight
        {2, 0.7f, 0.5f, 0.3f},  // A dwellings
        {3, 0.7f, 0.5f, 0.3f},  // B offices
        {4, 0.7f, 0.7f, 0.6f},  // C assembly
        {5, 0.7f, 0.7f, 0.6f},  // D shops
        {6, 1.0f, 0.9f, 0.8f},  // E storage
        {7, 0.7f, 0.7f, 0.6f},  // F vehicles below 30 kN
        {8, 0.7f, 0.5f, 0.3f},  // G vehicles below 160 kN
        {9, 0.0f, 0.0f, 0.0f},  // H roofs
        {10, 0.7f, 0.4f, 0.2f}, // snow
        {11, 0.6f, 0.5f, 0.0f}, // wind
        {12, 0.6f, 0.5f, 0.0f}, // temperature
    };
    auto doc = NewBeam({5000});
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.nCategory);
        float psi0 = -1, psi1 = -1, psi2 = -1;
        CLastKBRec::GetPsi(row.nCategory, psi0, psi1, psi2);
        EXPECT_FLOAT_EQ(psi0, row.psi0);
        EXPECT_FLOAT_EQ(psi1, row.psi1);
        EXPECT_FLOAT_EQ(psi2, row.psi2);
        if (row.nCategory < CLastKBRec::categoryA)
            continue;
        pCase->SetFieldInt(row.nCategory, CLastKBRec::fldCategory);
        SLoadFactors ultimate, characteristic, dominant, other;
        ASSERT_TRUE(pCase->GetUltimateFactors(0, nullptr, ultimate));
        ASSERT_TRUE(pCase->GetServiceabilityFactors(nullptr, TRUE, characteristic));
        ASSERT_TRUE(pCase->GetServiceabilityFactors(pCase, FALSE, dominant));
        ASSERT_TRUE(pCase->GetServiceabilityFactors(nullptr, FALSE, other));
        EXPECT_FLOAT_EQ(ultimate.psi, row.psi0);
        EXPECT_FLOAT_EQ(characteristic.psi, row.psi0);
        EXPECT_FLOAT_EQ(dominant.psi, row.psi1);
        EXPECT_FLOAT_EQ(other.psi, row.psi2);
    }
}

// Loads of the kinds are made by their kind; the nearest normal force is
// found over the load cases; a load case's name is unique.
TEST_F(BeamLoadCategoryTest, LoadsOfACase)
{
    auto doc = NewBeam({5000});
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    for (const float x : {3000.0f, 1000.0f, 2000.0f}) {
        CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindNormalForce)));
        pLoad->SetFieldRecord(doc->Span(0), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(x, CEnkLastQvRec::fldPosition);
    }
    EXPECT_EQ(dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(0))->GetKind(), CEnkLastQvRec::kindNormalForce);
    float next = 5000.0f;
    EXPECT_TRUE(pCase->FindNextNormalForce(doc->Span(0), 1000.0f, next));
    EXPECT_EQ(next, 2000.0f);
    next = 5000.0f;
    EXPECT_FALSE(pCase->FindNextNormalForce(doc->Span(0), 3000.0f, next));

    CLastKBRec* pOther = doc->AddLoadCase("G");
    EXPECT_FALSE(pOther->PutFieldString("Q", QVP_VALIDATEBEFORE | QVP_USERENTRY, nullptr, CLastKBRec::fldName));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_NAME_IN_USE)});

    // Removing the span's loads asks once for all cases; No keeps them.
    responder.Script({IDNO});
    BOOL bAsked = FALSE, bDelete = FALSE;
    EXPECT_EQ(pCase->DeleteLoadsOnSpan(doc->Span(0), bAsked, bDelete), 1);
    EXPECT_EQ(pLoads->GetCount(), 3);
    responder.Script({IDYES});
    bAsked = FALSE;
    EXPECT_EQ(pCase->DeleteLoadsOnSpan(doc->Span(0), bAsked, bDelete), 1);
    EXPECT_EQ(pLoads->GetCount(), 0);
}

// Deleting a span asks once for the loads on it in all load cases.
TEST_F(BeamLoadCategoryTest, ASpansLoadsGoAfterOneQuestion)
{
    struct SCase {
        int nAnswer;
        BOOL bGoOn;
        int nLoadsLeft;
    };
    for (const SCase& c : {SCase{IDYES, TRUE, 0}, SCase{IDNO, TRUE, 2}, SCase{IDCANCEL, FALSE, 2}}) {
        auto doc = NewBeam({5000, 3000});
        for (const char* pszName : {"G", "Q"}) {
            CQvRecordList* pLoads = doc->AddLoadCase(pszName)->GetChildListById(QVL_SINGLELOADS);
            pLoads->GetRecordAt(pLoads->AddTail())->SetFieldRecord(doc->Span(1), CEnkLastQvRec::fldMember);
        }
        TakeMessages();
        responder.Script({c.nAnswer});
        EXPECT_EQ(doc->Run()->ConfirmDeleteFromLoadCases(doc->Span(1)), c.bGoOn) << c.nAnswer;
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_QUESTION_DELETE_SPAN_LOADS)});
        int nLeft = 0;
        for (int i = 0; i < 2; ++i)
            nLeft += doc->List(QVL_LOADCASES)->GetAt(i)->GetChildListById(QVL_SINGLELOADS)->GetCount();
        EXPECT_EQ(nLeft, c.nLoadsLeft) << c.nAnswer;
    }
}

} // namespace
