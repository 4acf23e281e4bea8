// The beam's result records: section envelopes with their simultaneous values,
// support forces, span peaks, displacement envelopes and end forces.
#include "tests/statics/beam/BeamModelTestSupport.h"

#include "statics/beam/results/FeltKreftKBRec.h"
#include "statics/beam/results/KnutForskyKBRec.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/results/QvKEndKreftRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/beam/results/TverrForskyKBRec.h"
#include "statics/beam/results/ForskyFeltKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/loads/NormalLastKBRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/matrix/QvMatrise.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StavQvElem.h"
#include "tests/statics/beam/results/RecordLayout.h"

#include <functional>
#include <memory>

namespace {

using BeamResultRecordTest = BeamModelFixture;

// Both ends of the range are included, and the field numbers are the records' own, which start at
// 1 for the values.
std::vector<float> Fields(CQvRecord* pRecord, int nFirst, int nLast)
{
    std::vector<float> values;
    for (int i = nFirst; i <= nLast; ++i)
        values.push_back(pRecord->GetFieldFloat(i));
    return values;
}

// The first value goes to field 1, so field 0 is left alone. Fields beyond the end of the list
// keep what they had.
void SetFields(CQvRecord* pRecord, const std::vector<float>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        pRecord->SetFieldFloat(values[i], int(i) + 1);
}

// The first cross-section point of span 0.
CQvTverrElem* FirstPoint(CBeamDocument& doc)
{
    // The section points are built first; the list is read afterwards. The returned point belongs
    // to the span's list, so the document must outlive it.
    doc.Span(0)->BuildSnitt(0);
    return dynamic_cast<CQvTverrElem*>(doc.Span(0)->GetChildListById(QVL_SECTIONS)->GetAt(0));
}

// A combination's section envelope keeps with every extreme the values of
// the alternative that gave it; a tie keeps the earlier one; the limit
// state's extremes take over the combination's.
TEST_F(BeamResultRecordTest, SectionEnvelopesKeepTheirSimultaneousValues)
{
    auto doc = NewBeam({5000});
    CQvTverrElem* pPoint = FirstPoint(*doc);
    CQvRecordList* pLoadResults = pPoint->GetChildListById(QVL_SECTIONLOADRESULTS);
    // AddTail gives the index of a record that the list itself creates. The cast checks that the
    // beam's list makes the beam's class.
    auto* pA = dynamic_cast<CTLastKBSnittRec*>(pLoadResults->GetRecordAt(pLoadResults->AddTail()));
    auto* pB = dynamic_cast<CTLastKBSnittRec*>(pLoadResults->GetRecordAt(pLoadResults->AddTail()));
    ASSERT_TRUE(pA && pB);
    // Load results are in N and Nmm, the envelope in kN and kNm. Fields 1, 5 and 8 are divided by
    // 1e6 and the others by 1000, so 2e6 reads 2 and 700 reads 0.7.
    SetFields(pA, {2e6f, 3000, 100, -4000, 5e6f, 6000, 700, 8e6f});
    SetFields(pB, {2e6f, -1000, 0, 0, 0, 0, 0, 0});
    CQvRecordList* pCombResults = pPoint->GetChildListById(QVL_SECTIONCOMBRESULTS);
    auto* pK = dynamic_cast<CTKombKBSnittRec*>(pCombResults->GetRecordAt(pCombResults->AddTail()));
    ASSERT_TRUE(pK);

    // Must come before the first merge, which compares against the stored extremes. After it the
    // first load case becomes both maximum and minimum of each pair.
    pK->InitExtremes();
    pK->MergeLoadCase(pA, TRUE);
    // Fields 1 to 12 are max/min pairs of load result fields 1, 2, 4, 5, 6 and 8. Fields 3 and 7
    // have no pair and show up just among the simultaneous values, as 0.1 and 0.7. The merge with
    // TRUE also fills 13 to 18 with one value for each pair.
    EXPECT_EQ(Fields(pK, 1, 12), (std::vector<float>{2, 2, 3, 3, -4, -4, 5, 5, 6, 6, 8, 8}));
    EXPECT_EQ(Fields(pK, 13, 18), (std::vector<float>{2, 3, -4, 5, 6, 8}));
    const std::vector<float> simultaneous = {2, 3, 0.1f, -4, 5, 6, 0.7f, 8};
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(Fields(pK->GetValueRecord(k), 1, 8), simultaneous) << k;

    // B ties the maximum moment and lowers the minimum shear.
    pK->MergeLoadCase(pB, FALSE);
    // B's moment of 2 equals the maximum, so record 1 still holds A's values with shear 3. B's
    // shear of -1 is below 3, so field 4 changes and its value record 4 takes B's moment and shear
    // together.
    EXPECT_EQ(Fields(pK->GetValueRecord(1), 1, 8), simultaneous);
    EXPECT_EQ(pK->GetFieldFloat(4), -1.0f);
    EXPECT_EQ(Fields(pK->GetValueRecord(4), 1, 2), (std::vector<float>{2, -1}));

    auto* pExt = dynamic_cast<CTExtrKBSnittRec*>(pPoint->GetChildListById(QVL_SECTIONEXTREMES)->GetAt(0));
    ASSERT_TRUE(pExt);
    // Puts the maxima at -1e19 and the minima at 1e19, so that the first update replaces them
    // whatever its values are.
    pExt->ResetResult();
    EXPECT_EQ(pExt->GetFieldFloat(1), -1e19f);
    EXPECT_EQ(pExt->GetFieldFloat(2), 1e19f);
    // Takes over the twelve extremes and also their value records: record 4 again shows moment 2
    // with shear -1.
    ASSERT_EQ(pExt->UpdateExtremes(pK, 0), 1);
    EXPECT_EQ(Fields(pExt, 1, 12), Fields(pK, 1, 12));
    EXPECT_EQ(Fields(pExt->GetValueRecord(4), 1, 2), (std::vector<float>{2, -1}));
}

// A term never turns a load-case value's sign.
TEST_F(BeamResultRecordTest, ALimitedTermStopsAtZero)
{
    CTLastKBSnittRec record;
    SetFields(&record, {0, 5, 5, -5, -5, 0, 0, 0});
    CQvMatrise terms(1, 8);
    const double add[8] = {3, 2, -8, -2, 8, -1, 0, 0};
    for (int i = 0; i < 8; ++i)
        terms.Element(0, i) = add[i];
    ASSERT_EQ(record.AddLimitedVector(terms), 1);
    // A term acts on a nonzero value just when it has the opposite sign, and then stops at zero: 5
    // with 2 stays 5, 5 with -8 gives 0, -5 with 8 gives 0. A value of 0 has no sign to keep and
    // takes the term whole, as 3 and -1 show.
    EXPECT_EQ(Fields(&record, 1, 6), (std::vector<float>{3, 5, 0, -5, 0, -1}));
}

// The support force of a load case splits the vertical moment by the
// node's stiffness shares; a combination's support envelope starts at
// -/+1e20 and takes kN and kNm.
TEST_F(BeamResultRecordTest, SupportForcesSplitTheMomentAndEnvelope)
{
    auto doc = NewBeam({5000});
    CKnuteOpplKBElem* pNode = doc->Node(1);
    CQvRecordList* pLoadForces = pNode->GetChildListById(QVL_SUPPORTLOADFORCES);
    auto* pL = dynamic_cast<COpplLKreftKBRec*>(pLoadForces->GetRecordAt(pLoadForces->AddTail()));
    ASSERT_TRUE(pL);
    CQvMatrise row(1, 7), transfer(1, 3);
    const double forces[7] = {4e6, 2000, 0, -3000, 1e6, 500, 0};
    for (int i = 0; i < 7; ++i)
        row.Element(0, i) = forces[i];
    // With the first share at 1.0 and the other two left at 0, the whole 4e6 goes to field 4 while
    // fields 3 and 5 stay 0.
    transfer.Element(0, 0) = 1.0;
    ASSERT_EQ(pL->AddEndForceRow(7, row, transfer), 1);
    // The record orders its fields differently from the row: columns 0 and 1 go to fields 1 and 2,
    // column 3 to field 7, column 4 to field 6 and column 5 to field 8.
    EXPECT_EQ(Fields(pL, 1, 8), (std::vector<float>{4e6f, 2000, 0, 4e6f, 0, 1e6f, -3000, 500}));
    // A row that is not announced with 7 columns is refused and adds nothing; the merge below
    // still sees the values of the first call.
    EXPECT_EQ(pL->AddEndForceRow(3, row, transfer), 0);

    CQvRecordList* pCombForces = pNode->GetChildListById(QVL_SUPPORTCOMBFORCES);
    auto* pK = dynamic_cast<COpplKKreftKBRec*>(pCombForces->GetRecordAt(pCombForces->AddTail()));
    ASSERT_TRUE(pK);
    pK->InitExtremes();
    EXPECT_EQ(Fields(pK, 1, 2), (std::vector<float>{-1e20f, 1e20f}));
    pK->MergeLoadCase(pL);
    // The shares start at 0, not as envelopes.
    EXPECT_EQ(Fields(pK, 1, 16), (std::vector<float>{4, 4, 2, 2, 1, 1, -3, -3, 0.5f, 0.5f, 0, 0, 4, 0, 0, 0}));
    // Value record 9 goes with the maximum of load field 8, here 0.5, and holds all eight fields
    // of the load case that gave it, in kN and kNm.
    EXPECT_EQ(Fields(pK->GetValueRecord(9), 1, 8), (std::vector<float>{4, 2, 0, 4, 0, 1, -3, 0.5f}));
}

// The element's start axial force takes every normal force at its start:
// two of them act as one of their sum.
TEST_F(BeamResultRecordTest, NormalForcesAtAnElementStartAddUp)
{
    CQvKEndKreftRec record, single;
    record.ResetResult();
    single.ResetResult();
    for (const float n : {10.0f, 20.0f}) {
        // The position is left at its default, which puts the load at the element's start.
        CNormalLastKBRec load;
        load.SetFieldFloat(n, CEnkLastQvRec::fldValue);
        load.AddNormalEndForces(5000, &record);
    }
    CNormalLastKBRec sum;
    sum.SetFieldFloat(30.0f, CEnkLastQvRec::fldValue);
    sum.AddNormalEndForces(5000, &single);
    EXPECT_DOUBLE_EQ(record.GetStartAxialForce(), single.GetStartAxialForce());
    EXPECT_EQ(record.GetEndForces()->Element(0, 3), single.GetEndForces()->Element(0, 3));
    // A matrix of 3 columns is refused with 0. The reset that follows has to clear the start axial
    // force as well as the matrix, or the next load case would begin with 30 kN.
    EXPECT_EQ(record.AddEndForces(3, CQvMatrise(2, 3)), 0);
    record.ResetResult();
    EXPECT_DOUBLE_EQ(record.GetStartAxialForce(), 0.0);
    EXPECT_EQ(record.GetEndForces()->Element(0, 3), 0.0);
}

// The span marker tells whether the largest moment lies inside the span.
TEST_F(BeamResultRecordTest, TheSpanMarksAnInteriorPeak)
{
    // The moments are those of the sections from the start of the span to its end. A largest value
    // in the first or last section gives two blanks, one in between gives two asterisks.
    struct SCase {
        std::vector<float> moments;
        const char* pszMarker;
    };
    const SCase cases[] = {
        {{5, 3, 1}, "  "},
        {{1, 2, 4}, "  "},
        {{1, 6, 2}, "**"},
    };
    auto doc = NewBeam({5000});
    CQvTverrElem* pPoint = FirstPoint(*doc);
    CQvRecordList* pCombResults = pPoint->GetChildListById(QVL_SECTIONCOMBRESULTS);
    auto* pSection = dynamic_cast<CTKombKBSnittRec*>(pCombResults->GetRecordAt(pCombResults->AddTail()));
    CFeltKreftKBRec span;
    for (const SCase& c : cases) {
        span.ResetResult();
        const int n = int(c.moments.size());
        for (int i = 0; i < n; ++i) {
            // One section record serves all positions, so its extremes are wiped before each new
            // pair of maximum and minimum.
            pSection->InitExtremes();
            pSection->SetFieldFloat(c.moments[std::size_t(i)], 1);
            pSection->SetFieldFloat(-c.moments[std::size_t(i)], 2);
            // The index and the count tell the span which section is its first and which its last.
            // Those two supply fields 3 and 5, the moments at the ends.
            span.UpdateFromSection(pSection, i, n, 1000.0f * float(i), -1);
        }
        EXPECT_EQ(std::string(span.GetFieldString(7)), c.pszMarker) << c.moments[1];
        EXPECT_EQ(span.GetFieldFloat(3), c.moments.front());
        EXPECT_EQ(span.GetFieldFloat(5), c.moments.back());
    }
    // These two lines see the last case, 1, 6, 2: the peak is in section 1, at 1000 mm. Maximum
    // and minimum are equally large there and field 2 shows the negative one, whereas the end
    // fields above show the positive one.
    EXPECT_EQ(span.GetFieldFloat(2), -6.0f);
    EXPECT_EQ(span.GetFieldFloat(1), 1000.0f);
}

// A section's displacement envelope keeps max, flagged and min per plane
// and kind; the flagged curvature fields hold the first integral as their
// neighbours do; the span's extremes come from its sections.
TEST_F(BeamResultRecordTest, DisplacementEnvelopes)
{
    CTLastKBSnittRec deflections; // fields 2-7 as a deflection record's
    CTverrForskyKBRec section;
    section.InitExtremes();
    SetFields(&deflections, {0, -0.5f, 2, 7, -0.25f, -1, -3, 0});
    section.MergeLoadCase(&deflections, TRUE);
    // The same record is filled again, so the first merge must have taken its values already.
    SetFields(&deflections, {0, 0.5f, -4, 5, 0.25f, 3, 1, 0});
    section.MergeLoadCase(&deflections, FALSE);
    EXPECT_TRUE(section.IsMarked());
    using T = CTverrForskyKBRec;
    EXPECT_EQ(section.GetValue(T::typeMax, 1, 2), 7.0f);
    EXPECT_EQ(section.GetValue(T::typeMin, 1, 2), 5.0f);
    // The merge with TRUE set this value to 7, and the later merge with FALSE and 5 does not touch
    // it.
    EXPECT_EQ(section.GetValue(T::typeFlagged, 1, 2), 7.0f);
    EXPECT_EQ(section.GetValue(T::typeMin, 2, 2), -4.0f);
    EXPECT_EQ(section.GetValue(T::typeMax, 3, 3), 0.25f);
    EXPECT_EQ(section.GetValue(T::typeMin, 1, 3), -3.0f);
    EXPECT_EQ(section.GetFieldFloat(7), section.GetFieldFloat(8));
    EXPECT_EQ(section.GetFieldFloat(14), section.GetFieldFloat(15));
    // There is no kind 4; asking for it gives 0.
    EXPECT_EQ(section.GetValue(T::typeMax, 1, 4), 0.0f);

    CForskyFeltKBRec span;
    span.Reset();
    ASSERT_EQ(span.Merge(&section), 1);
    // Two groups of maximum, flagged and minimum for plane 1. The second group comes from
    // deflection field 7, which was -3 and then 1: the maximum is 1, and the flagged value is -3
    // from the merge with TRUE.
    EXPECT_EQ(Fields(&span, 1, 6), (std::vector<float>{7, 7, 5, 1, -3, -3}));

    CTverrForskyExtKBRec extreme;
    extreme.ResetExtremes();
    extreme.UpdatePairs(&section);
    // The same values as pairs of maximum and minimum, without the flagged ones.
    EXPECT_EQ(Fields(&extreme, 1, 4), (std::vector<float>{7, 5, 1, -3}));
}

// A load case hands the end forces of every span to the supports at its
// ends, after their old values went.
TEST_F(BeamResultRecordTest, EndForcesReachTheSupports)
{
    auto doc = NewBeam({5000, 4000});
    CLastKBRec* pCase = doc->AddLoadCase("Q");
    // Row 0 is the span's start and row 1 its end. Both spans get the same matrix, so the support
    // between them receives two different rows.
    CQvMatrise forces(2, 7);
    forces.Element(0, 0) = 1e6;
    forces.Element(0, 1) = 3000;
    forces.Element(1, 0) = -2e6;
    forces.Element(1, 1) = 5000;
    for (int i = 0; i < 2; ++i) {
        auto* pEnd = dynamic_cast<CQvKEndKreftRec*>(doc->Span(i)->FindEndKreftRec(pCase));
        ASSERT_TRUE(pEnd) << i;
        pEnd->AddEndForces(7, forces);
    }
    // The second pass must give the same result as the first. If the old values stayed, the middle
    // support would reach 16000 instead of 8000.
    for (int nPass = 0; nPass < 2; ++nPass)
        ASSERT_EQ(pCase->ApplyEndForcesToSupports(), 1);
    const auto support = [&](int nNode) { return Fields(doc->Node(nNode)->FindLastKreftRec(pCase), 1, 2); };
    EXPECT_EQ(support(0), (std::vector<float>{1e6f, 3000}));
    // The middle support adds the end of span 0 and the start of span 1: -2e6 + 1e6 = -1e6 and
    // 5000 + 3000 = 8000.
    EXPECT_EQ(support(1), (std::vector<float>{-1e6f, 8000}));
    EXPECT_EQ(support(2), (std::vector<float>{-2e6f, 5000}));
}

// Outside Dunmar the records keep this program's layouts: the fields and
// the ones shown negated.
TEST_F(BeamResultRecordTest, TheRecordsKeepThisProgramsLayouts)
{
    struct SLayout {
        const char* pszClass;
        std::function<CQvRecord*()> make;
        int nLastField;
        std::vector<int> negated;
    };
    const std::vector<int> supportSigns = {1, 2, 9, 10, 11, 12, 13, 14, 15, 16};
    // The negated fields of an envelope follow from its load result. CTLastKBSnittRec negates 1, 6
    // and 7; field 1 feeds the pair 1, 2 and the single field 13, field 6 feeds 9, 10 and 17, and
    // field 7 has no pair. A sign changed in one class must be changed in the others that take its
    // values.
    const SLayout layouts[] = {
        {"CTLastKBSnittRec", [] { return new CTLastKBSnittRec; }, 8, {1, 6, 7}},
        {"CTKombKBSnittRec", [] { return new CTKombKBSnittRec; }, 18, {1, 2, 9, 10, 13, 17}},
        {"CTExtrKBSnittRec", [] { return new CTExtrKBSnittRec; }, 12, {1, 2, 9, 10}},
        {"CKnutLForskyKBRec", [] { return new CKnutLForskyKBRec; }, 5, {}},
        {"CKnutKForskyKBRec", [] { return new CKnutKForskyKBRec; }, 15, {}},
        {"CKnutExtForskyKBRec", [] { return new CKnutExtForskyKBRec; }, 10, {}},
        {"COpplLKreftKBRec", [] { return new COpplLKreftKBRec; }, 8, {1, 3, 4, 5, 8}},
        {"COpplKKreftKBRec", [] { return new COpplKKreftKBRec; }, 16, supportSigns},
        {"COpplExtKreftKBRec", [] { return new COpplExtKreftKBRec; }, 16, supportSigns},
        {"CFeltKreftKBRec", [] { return new CFeltKreftKBRec; }, 14, {2, 3, 5, 13, 14}},
        {"CTverrForskyExtKBRec", [] { return new CTverrForskyExtKBRec; }, 4, {1, 2}},
        {"CTverrForskyKBRec", [] { return new CTverrForskyKBRec; }, 18, {1, 2}},
    };
    for (const SLayout& layout : layouts) {
        SCOPED_TRACE(layout.pszClass);
        // The factory returns a bare new record, and ownership passes to the pointer here.
        std::unique_ptr<CQvRecord> pRecord(layout.make());
        EXPECT_EQ(RegisteredFields(*pRecord), FieldRange(0, layout.nLastField));
        EXPECT_EQ(NegatedFields(*pRecord), layout.negated);
    }
}

} // namespace
