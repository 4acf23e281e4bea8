// The steel beam program's calculation run on its records: the load cases'
// results as the vertical-plane solution gives them, its refusals and
// solver messages, the working records of span-wise entries, the progress
// and a cancel, and the design cycle's failures.
#include "framework/records/QvRecordList.h"
#include "framework/records/QvUserCancelException.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/results/FeltKreftKBRec.h"
#include "statics/beam/results/QvKEndKreftRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/matrix/QvMatrise.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/GenForskyRec.h"
#include "statics/model/results/KnutKForskyRec.h"
#include "statics/model/results/KnutLForskyRec.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/model/results/OpplLKreftRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/results/TKombSnittRec.h"
#include "statics/model/results/TLastSnittRec.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/tables/ProLibGeomQvRec.h"
#include "steel/member/StalTverrsnitt.h"
#include "tests/support/ScratchDir.h"
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

const CResourceModule& QvBeamAppResources();

namespace {

using D = CQmtDocument;
constexpr float L = 6000.0f;
constexpr float q = 10.0f; // kN/m = N/mm

// Dunmar's documents on IPE profiles of a rolled table.
class DunmarSolveTest : public DunmarModelTest {
protected:
    // Equal spans of an IPE 300 under one uniform load case, in one
    // ultimate combination.
    DocumentPtr<CKelvraTestDocument> Beam(int nSpans)
    {
        DocumentPtr<CKelvraTestDocument> doc = Open(nullptr);
        doc->StartSteel(3);
        CStalGeomKBRec* pGeometry = doc->AddProfileGeometry(AddIpe("IPE 300"));
        for (int i = 0; i < nSpans; ++i)
            doc->AppendSpan(L, pGeometry);
        load = doc->AddUniformLoadCase("G", q);
        CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE, "K1");
        CKelvraTestDocument::AddEntry(pCombination, load, CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
        return doc;
    }
    // Two spans of 6 m of IPE 160 (the table up to IPE 270) held against
    // lateral-torsional buckling, under 20 kN/m in two ultimate
    // combinations (factors 1.0 and 0.5), with the steel check and the
    // increase on: its design cycle takes several passes.
    DocumentPtr<CKelvraTestDocument> GrowingBeam(CStalGeomKBRec*& rpGeometry)
    {
        DocumentPtr<CKelvraTestDocument> doc = Open(nullptr);
        doc->StartSteel(3);
        rpGeometry = AddGrowingSpans(*doc, 2, L);
        load = doc->AddUniformLoadCase("G", 20.0f);
        for (auto [pszName, factor] : {std::pair("K1", 1.0f), std::pair("K2", 0.5f)})
            CKelvraTestDocument::AddEntry(doc->AddCombination(QV_COMB_ULTIMATE, pszName), load,
                                          CEnkKombQvRec::kindPermanent, factor, factor);
        CVuraDeeBerRec* pOptions = Options(*doc);
        pOptions->SetSteelCheck(TRUE, TRUE);
        pOptions->SetDisplacements(FALSE);
        return doc;
    }
    static CVuraDeeBerRec* Options(CKelvraTestDocument& doc)
    {
        return dynamic_cast<CVuraDeeBerRec*>(doc.List(QVL_CALCSETTINGS)->GetAt(0));
    }
    static CKnuteOpplKBElem* Node(CKelvraTestDocument& doc, int nIndex)
    {
        return dynamic_cast<CKnuteOpplKBElem*>(doc.List(QVL_NODES)->GetAt(nIndex));
    }
    float Moment(CKelvraTestDocument& doc, int nSpan, std::size_t nPoint)
    {
        const auto points = SteelPointsOf(doc.SteelSpan(nSpan));
        return points.at(nPoint == SIZE_MAX ? points.size() - 1 : nPoint)->FindLastSnittRec(load)->GetFieldFloat(1);
    }
    bool Shown(const char* pszText)
    {
        const std::vector<CString> texts = responder.GetTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const CString& t) { return std::string(t) == pszText; });
    }
    static void ExpectNoWorkingRecords(CKelvraTestDocument& doc)
    {
        for (const int nListId : {QVL_WORKLOADCASES, QVL_WORKCOMBINATIONS})
            EXPECT_EQ(doc.List(nListId)->GetCount(), 0) << nListId;
    }

    CLastKBRec* load = nullptr;
};

// Two equal spans: the support moment q L^2 / 8 over the middle support
// (N mm, hogging positive), reactions 3/8, 10/8 and 3/8 of q L (N), no
// rotation over the middle support.
TEST_F(DunmarSolveTest, TheLoadCaseResultsOfTwoEqualSpans)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(2);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    const double M = double(q) * L * L / 8;
    EXPECT_NEAR(Moment(*doc, 0, SIZE_MAX), M, 1e-5 * M);
    EXPECT_NEAR(Moment(*doc, 1, 0), M, 1e-5 * M);
    EXPECT_NEAR(Moment(*doc, 0, 0), 0.0, 1e-6 * M);
    const double reactions[] = {3.0 / 8, 10.0 / 8, 3.0 / 8};
    for (int n = 0; n < 3; ++n)
        EXPECT_NEAR(Node(*doc, n)->FindLastKreftRec(load)->GetFieldFloat(2), reactions[n] * q * L, 1e-3) << n;
    EXPECT_NEAR(Node(*doc, 1)->FindLastForskyRec(load)->GetFieldFloat(1), 0.0, 1e-12);
    EXPECT_GT(Node(*doc, 0)->FindLastForskyRec(load)->GetFieldFloat(1), 0.0f);
    ExpectNoWorkingRecords(*doc);
}

// The end forces of each member for a load case, rows start and end,
// columns moment, shear and reaction (N mm, N).
std::vector<std::vector<double>> EndForces(CKelvraTestDocument& doc, CLastQvRec* pLoadCase)
{
    std::vector<std::vector<double>> members;
    for (int s = 0; s < doc.List(QVL_MEMBERS)->GetCount(); ++s) {
        float length = 0;
        int nHingeCode = 0;
        const CQvMatrise* pForces = doc.SteelSpan(s)->GetEndKreftMatrix(pLoadCase, length, nHingeCode);
        std::vector<double> values;
        for (int r = 0; pForces && r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                values.push_back(pForces->Element(r, c));
        members.push_back(values);
    }
    return members;
}

// The moments and shears of the load case at every point, span by span.
std::vector<float> SectionValues(CKelvraTestDocument& doc, CLastQvRec* pLoadCase)
{
    std::vector<float> values;
    for (int s = 0; s < doc.List(QVL_MEMBERS)->GetCount(); ++s)
        for (CStalTverrsnitt* pPoint : SteelPointsOf(doc.SteelSpan(s)))
            for (const int nFieldId : {1, 2})
                values.push_back(pPoint->FindLastSnittRec(pLoadCase)->GetFieldFloat(nFieldId));
    return values;
}

// The bytes of the end-force matrix in a file: its size, then its elements
// row by row, those of the first three columns as given, the rest 0.
std::string MatrixBytes(const std::vector<double>& values, std::int32_t nColumns)
{
    std::string bytes;
    const auto put = [&bytes](const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put(std::int32_t(2));
    put(nColumns);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < nColumns; ++c)
            put(c < 3 ? values.at(std::size_t(3 * r + c)) : 0.0);
    return bytes;
}

// Two equal spans under q: the end moments 0 and q L^2 / 8, the shears 3 q
// L / 8 and 5 q L / 8 (the moment of a member end as the slope-deflection
// solution has it, the reaction of an end of the second row negated), also
// read back from the file, from which the load case's section values are
// computed again as the calculation gave them; a file that holds the whole
// matrix of every member end, as the program once wrote it, reads the same.
TEST_F(DunmarSolveTest, TheEndForcesOfTwoEqualSpansAreKeptAndReadBack)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(2);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    const double qL = double(q) * L, M = qL * L / 8;
    const std::vector<std::vector<double>> expected = {{0, 3 * qL / 8, 3 * qL / 8, -M, 5 * qL / 8, -5 * qL / 8},
                                                       {M, 5 * qL / 8, 5 * qL / 8, 0, 3 * qL / 8, -3 * qL / 8}};
    const std::vector<std::vector<double>> calculated = EndForces(*doc, load);
    ASSERT_EQ(calculated.size(), expected.size());
    for (std::size_t s = 0; s < expected.size(); ++s) {
        ASSERT_EQ(calculated[s].size(), expected[s].size()) << s;
        for (std::size_t i = 0; i < expected[s].size(); ++i)
            EXPECT_NEAR(calculated[s][i], expected[s][i], 1e-6 * M) << "span " << s << ", value " << i;
    }

    const std::vector<float> sections = SectionValues(*doc, load);
    const std::string saved = ScratchDir::Read(Save(*doc, "written.qvb"));
    std::string whole = saved;
    for (const std::vector<double>& values : calculated) {
        const std::string planar = MatrixBytes(values, 3);
        const std::size_t at = whole.find(planar);
        ASSERT_NE(at, std::string::npos) << "the matrix of the vertical plane is in the file";
        whole.replace(at, planar.size(), MatrixBytes(values, 7));
    }
    for (const auto& [pszLayout, bytes] : {std::pair("as written", saved), std::pair("whole", whole)}) {
        SCOPED_TRACE(pszLayout);
        DocumentPtr<CKelvraTestDocument> read = Open(dir.Write(std::string(pszLayout) + ".qvb", bytes).c_str());
        ASSERT_NE(read, nullptr);
        auto* pLoad = dynamic_cast<CLastQvRec*>(read->List(QVL_LOADCASES)->GetAt(0));
        ASSERT_NE(pLoad, nullptr);
        EXPECT_EQ(EndForces(*read, pLoad), calculated);
        // The load case's section values, computed anew from the end
        // forces read and from its loads, are those of the calculation.
        ASSERT_EQ(pLoad->CalcLoadCaseResults(), 1);
        EXPECT_EQ(SectionValues(*read, pLoad), sections);
    }
}

// A member whose end-force record refuses the end forces fails the run.
TEST_F(DunmarSolveTest, ARefusedEndForceMatrixFailsTheRun)
{
    class CRefusingEndForces : public CQvKEndKreftRec {
    public:
        int AddEndForces(int, const CQvMatrise&) override { return 0; }
    };
    DocumentPtr<CKelvraTestDocument> doc = Beam(2);
    CQvRecordList* pEnds = doc->SteelSpan(1)->GetChildListById(QVL_ENDFORCES);
    ASSERT_EQ(pEnds->GetCount(), 1);
    pEnds->RemoveAtIndex(0);
    auto* pRefusing = new CRefusingEndForces;
    pEnds->AddTail(pRefusing);
    pRefusing->SetReference(load);
    doc->SetCalcStatus(D::kStaticsResults);
    EXPECT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 0);
    EXPECT_EQ(doc->GetCalcStatus() & D::kResultBits, 0u);
}

// A span-wise entry is solved span by span in working records of its own,
// also when its load case stands twice in the combination; none is left.
TEST_F(DunmarSolveTest, SpanwiseEntriesLeaveNoWorkingRecords)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(3);
    CLastKBRec* pLive = doc->AddUniformLoadCase("Q", 5.0f);
    CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE, "K2");
    CKelvraTestDocument::AddEntry(pCombination, pLive, CEnkKombQvRec::kindVariableSpanwise, 1.5f, 0.0f);
    CKelvraTestDocument::AddEntry(pCombination, pLive, CEnkKombQvRec::kindVariableSpanwise, 1.2f, 0.0f);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    ExpectNoWorkingRecords(*doc);
    EXPECT_EQ(pLive->GetFieldRecord(CLastQvRec::fldCombination), nullptr);
    // The load case's own results stay those of all spans loaded.
    const double M = 5.0 * L * L / 10;
    EXPECT_NEAR(SteelPointsOf(doc->SteelSpan(0)).back()->FindLastSnittRec(pLive)->GetFieldFloat(1), M, 1e-5 * M);
}

// "Variabel feltvis" over three equal spans: at mid-span of the first the
// smallest moment is that of the first and third spans loaded, the largest
// that of the middle span loaded (q L^2 (-11/120 - 1/120) and q L^2 / 40
// times the factor), also when the load case stands in two combinations
// and twice in one with other factors.
TEST_F(DunmarSolveTest, ASpanwiseEntryLoadsTheUnfavourableSpans)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(3);
    CLastKBRec* pLive = doc->AddUniformLoadCase("Q", 5.0f);
    CKombQvRec* pOnce = doc->AddCombination(QV_COMB_ULTIMATE, "K2");
    CKelvraTestDocument::AddEntry(pOnce, pLive, CEnkKombQvRec::kindVariableSpanwise, 1.5f, 0.0f);
    CKombQvRec* pTwice = doc->AddCombination(QV_COMB_ULTIMATE, "K3");
    CKelvraTestDocument::AddEntry(pTwice, pLive, CEnkKombQvRec::kindVariableSpanwise, 1.5f, 0.0f);
    CKelvraTestDocument::AddEntry(pTwice, pLive, CEnkKombQvRec::kindVariableSpanwise, 1.2f, 0.0f);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    const double qL2 = 5.0 * L * L / 1e6; // kNm
    CStalTverrsnitt* pMid = SteelPointsOf(doc->SteelSpan(0)).at(10);
    for (auto [pCombination, factor] : {std::pair(pOnce, 1.5), std::pair(pTwice, 2.7)}) {
        CTKombSnittRec* pRecord = pMid->FindKombSnittRec(pCombination, -1);
        ASSERT_TRUE(pRecord);
        EXPECT_NEAR(pRecord->GetFieldFloat(4), -factor * qL2 * 12 / 120, 1e-3) << factor;
        EXPECT_NEAR(pRecord->GetFieldFloat(1), factor * qL2 / 40, 1e-3) << factor;
    }
    ExpectNoWorkingRecords(*doc);
}

// The bits of the combination's records of every point and node (the
// section groups, the rotations and the support forces).
std::vector<std::uint32_t> CombinationBits(CKelvraTestDocument& doc, CKombQvRec* pCombination)
{
    std::vector<std::uint32_t> bits;
    const auto take = [&bits](CQvRecord* pRecord, int nLast) {
        for (int i = 1; i <= nLast; ++i)
            bits.push_back(pRecord ? std::bit_cast<std::uint32_t>(pRecord->GetFieldFloat(i)) : 0xdeadu);
    };
    for (int s = 0; s < doc.List(QVL_MEMBERS)->GetCount(); ++s)
        for (CStalTverrsnitt* pPoint : SteelPointsOf(doc.SteelSpan(s)))
            take(pPoint->FindKombSnittRec(pCombination, -1), 18);
    for (int n = 0; n < doc.List(QVL_NODES)->GetCount(); ++n) {
        auto* pNode = dynamic_cast<CKnuteOpplKBElem*>(doc.List(QVL_NODES)->GetAt(n));
        take(pNode->FindKombForskyRec(pCombination), 8);
        take(pNode->FindKombKreftRec(pCombination), 20);
    }
    return bits;
}

// A span-wise entry's working records stay from one combination to the
// next and are filled anew only for another load case or other factors:
// every combination ends bit for bit as it does calculated alone, also
// with two span-wise entries whose load cases change places and with a
// smallest factor of -0 after one of 0.
TEST_F(DunmarSolveTest, EachCombinationEndsAsItDoesAlone)
{
    struct SSpanwise {
        int nLoad;
        float maxFactor, minFactor;
    };
    using Entries = std::vector<SSpanwise>;
    const std::vector<Entries> combinations = {
        {{0, 1.5f, 0.0f}},  {{0, 1.3f, 0.0f}},
        {{0, 1.5f, 0.0f}},  {{1, 1.5f, 0.0f}},
        {{0, 1.5f, 0.0f}, {1, 1.2f, 0.5f}}, {{1, 1.2f, 0.5f}, {0, 1.5f, 0.0f}},
        {{0, 1.5f, 0.0f}},  {{0, 1.5f, -0.0f}},
    };
    // The beam with its permanent combination, then the combinations of
    // the list, each with the permanent load case beside its entries.
    const auto calculate = [&](const std::vector<Entries>& list, std::vector<CKombQvRec*>& rAdded) {
        DocumentPtr<CKelvraTestDocument> doc = Beam(3);
        CLastKBRec* loads[] = {doc->AddUniformLoadCase("Q", 5.0f), doc->AddUniformLoadCase("S", -2.0f)};
        for (std::size_t c = 0; c < list.size(); ++c) {
            CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE, ("K" + std::to_string(c + 2)).c_str());
            CKelvraTestDocument::AddEntry(pCombination, load, CEnkKombQvRec::kindPermanent, 1.2f, 1.0f);
            for (const SSpanwise& e : list[c])
                CKelvraTestDocument::AddEntry(pCombination, loads[e.nLoad], CEnkKombQvRec::kindVariableSpanwise,
                                              e.maxFactor, e.minFactor);
            rAdded.push_back(pCombination);
        }
        EXPECT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
        return doc;
    };
    std::vector<CKombQvRec*> all;
    DocumentPtr<CKelvraTestDocument> doc = calculate(combinations, all);
    for (std::size_t c = 0; c < combinations.size(); ++c) {
        std::vector<CKombQvRec*> one;
        DocumentPtr<CKelvraTestDocument> alone = calculate({combinations[c]}, one);
        EXPECT_EQ(CombinationBits(*doc, all[c]), CombinationBits(*alone, one[0])) << "combination " << c;
    }
    ExpectNoWorkingRecords(*doc);
}

// The run merges the extremes and finds the span forces from the values it
// gave the combination records: they end bit for bit as merged and found
// afresh from the records, for combinations of both limit states, with
// span-wise and permanent entries.
TEST_F(DunmarSolveTest, ExtremesAndSpanForcesAreThoseOfTheCombinationRecords)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(3);
    CLastKBRec* pLive = doc->AddUniformLoadCase("Q", 5.0f);
    for (const auto& [nType, maxFactor, minFactor] :
         {std::tuple{QV_COMB_ULTIMATE, 1.5f, 0.0f}, std::tuple{QV_COMB_SERVICEABILITY, 1.0f, 0.0f},
          std::tuple{QV_COMB_ULTIMATE, -1.5f, 0.5f}, std::tuple{QV_COMB_SERVICEABILITY, 1.0f, 1.0f}}) {
        CKombQvRec* pCombination = doc->AddCombination(nType, "K");
        CKelvraTestDocument::AddEntry(pCombination, load, CEnkKombQvRec::kindPermanent, 1.2f, 1.0f);
        CKelvraTestDocument::AddEntry(pCombination, pLive, CEnkKombQvRec::kindVariableSpanwise, maxFactor,
                                      minFactor);
    }
    const std::vector<CKombQvRec*> combinations = RecordsOfClass<CKombQvRec>(doc->List(QVL_COMBINATIONS));
    ASSERT_EQ(combinations.size(), 5u);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    const auto bits = [](CQvRecord& record, int nLast) {
        std::vector<std::uint32_t> values;
        for (int i = 1; i <= nLast; ++i)
            values.push_back(std::bit_cast<std::uint32_t>(record.GetFieldFloat(i)));
        return values;
    };
    for (int s = 0; s < doc->List(QVL_MEMBERS)->GetCount(); ++s) {
        CStavQvElem* pSpan = doc->SteelSpan(s);
        const std::vector<CStalTverrsnitt*> points = SteelPointsOf(pSpan);
        for (int nIndex = 0; nIndex < 2; ++nIndex)
            for (CStalTverrsnitt* pPoint : points) {
                CTExtrKBSnittRec extreme;
                extreme.SetDocument(doc->Run()->GetSink());
                extreme.OnInitNew();
                extreme.ResetResult();
                for (CKombQvRec* pCombination : combinations) {
                    if ((pCombination->GetType() == QV_COMB_ULTIMATE ? 0 : 1) == nIndex) {
                        ASSERT_EQ(extreme.UpdateExtremes(pPoint->FindKombSnittRec(pCombination, -1), 0), 1);
                    }
                }
                EXPECT_EQ(bits(*pPoint->FindKombSnittRec(nullptr, nIndex), 16), bits(extreme, 16))
                    << "span " << s << ", extreme " << nIndex;
            }
        for (CKombQvRec* pCombination : combinations) {
            CFeltKreftKBRec span;
            span.OnInitNew();
            span.SetReference(pCombination);
            span.ResetResult();
            const int n = int(points.size());
            for (int i = 0; i < n; ++i)
                span.UpdateFromSection(points[std::size_t(i)]->FindKombSnittRec(pCombination, -1), i, n,
                                       points[std::size_t(i)]->GetPosition(), -1);
            CFeltKreftQvRec* pFound = pSpan->FindFeltKreftRec(pCombination, -1);
            ASSERT_NE(pFound, nullptr);
            EXPECT_EQ(bits(*pFound, 6), bits(span, 6)) << "span " << s;
            EXPECT_EQ(std::string(pFound->GetFieldString(7)), std::string(span.GetFieldString(7))) << "span " << s;
        }
    }
}

// A cantilever on a simple support cannot stand: the solver's message of
// a zero pivot, and no results.
TEST_F(DunmarSolveTest, ASingularModelShowsTheZeroPivotMessage)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(1);
    Node(*doc, 1)->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
    doc->SetCalcStatus(D::kStaticsResults);
    EXPECT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 0);
    EXPECT_TRUE(Shown("Feil ved matriseinvertering - Ett pivotelement er null."));
    EXPECT_EQ(doc->GetCalcStatus() & D::kResultBits, 0u);
    ExpectNoWorkingRecords(*doc);
}

// A span without stiffness is refused by the input check, with its number,
// before anything is solved.
TEST_F(DunmarSolveTest, ASpanWithoutStiffnessIsRefused)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(2);
    CStalGeomKBRec* pOther = doc->AddProfileGeometry(AddIpe("IPE 200"));
    doc->SteelSpan(1)->SetAvsnittGeometri(pOther, FALSE);
    pOther->SetFieldFloat(0.0f, CTGeomQvRec::fldInertia);
    EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkAllShow, 0), 0);
    EXPECT_TRUE(Shown("Felt 2: lengde, treghetsmoment og E-modul må være større enn null."));
    responder.ClearRecords();
    EXPECT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 0);
    EXPECT_EQ(responder.GetCount(), 0);
}

// The progress names each combination in work; a cancel there leaves no
// result bits and no working records.
TEST_F(DunmarSolveTest, ProgressNamesTheCombinationAndACancelLeavesNoResults)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(3);
    CLastKBRec* pLive = doc->AddUniformLoadCase("Q", 5.0f);
    CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE, "Feltvis");
    CKelvraTestDocument::AddEntry(pCombination, pLive, CEnkKombQvRec::kindVariableSpanwise, 1.5f, 0.0f);
    std::vector<std::string> named;
    {
        CWatchingWindow window("kombinasjon", [&](const std::string& text) { named.push_back(text); });
        const CProgressScope progress(&window);
        ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    }
    ASSERT_EQ(named.size(), 2u);
    EXPECT_NE(named[0].find("K1"), std::string::npos);
    EXPECT_NE(named[1].find("Feltvis"), std::string::npos);

    doc->SetCalcStatus(D::kStaticsResults | D::kDesignResults);
    CWatchingWindow cancelling("Feltvis", [](const std::string&) { CQvRecord::RequestCalcCancel(); });
    {
        const CProgressScope progress(&cancelling);
        EXPECT_THROW(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), CQvUserCancelException);
    }
    EXPECT_EQ(doc->GetCalcStatus() & D::kResultBits, 0u);
    ExpectNoWorkingRecords(*doc);
}

// Counts the messages the run pumps, asks for the cancel at pump
// nCancelAt (never for 0) and notes the count when a text is shown.
class CCountingWindow : public CQvCalcProgressWindow {
public:
    explicit CCountingWindow(long nCancelAt) : m_nCancelAt(nCancelAt) {}
    void PumpMessage() override
    {
        if (++m_nPumped == m_nCancelAt)
            CQvRecord::RequestCalcCancel();
    }
    void ShowText(const char* pszText) override { m_shown.emplace_back(pszText, m_nPumped); }
    long Pumped() const { return m_nPumped; }
    // The count when the first text holding the part was shown; -1 when none.
    long PumpedAt(const char* pszPart) const
    {
        for (const auto& [text, nPumped] : m_shown)
            if (text.find(pszPart) != std::string::npos)
                return nPumped;
        return -1;
    }

private:
    long m_nCancelAt;
    long m_nPumped = 0;
    std::vector<std::pair<std::string, long>> m_shown;
};

std::vector<std::uint32_t> FieldBits(CQvRecord& record, int nLast)
{
    std::vector<std::uint32_t> bits;
    for (int i = 1; i <= nLast; ++i)
        bits.push_back(std::bit_cast<std::uint32_t>(record.GetFieldFloat(i)));
    return bits;
}

// The fields of the combination's (or, with nIndex, the extreme's) section
// record at every point, member by member.
std::vector<std::vector<std::uint32_t>> SectionBits(CKelvraTestDocument& doc, CKombQvRec* pCombination, int nIndex,
                                                    int nLast)
{
    std::vector<std::vector<std::uint32_t>> points;
    for (int s = 0; s < doc.List(QVL_MEMBERS)->GetCount(); ++s)
        for (CStalTverrsnitt* pPoint : SteelPointsOf(doc.SteelSpan(s))) {
            CTKombSnittRec* pRecord = pPoint->FindKombSnittRec(pCombination, nIndex);
            points.push_back(pRecord ? FieldBits(*pRecord, nLast) : std::vector<std::uint32_t>{});
        }
    return points;
}

// A record of the run's document made apart, as the run makes its own.
std::vector<std::uint32_t> ResetSectionBits(CKelvraTestDocument& doc)
{
    CTKombKBSnittRec reset;
    reset.SetDocument(doc.Run()->GetSink());
    reset.OnInitNew();
    reset.ResetResult();
    return FieldBits(reset, 18);
}

// A run that stops (here a cancel at every few messages pumped while the
// combinations are calculated) leaves each combination's section records
// as if all had been reset before it began: those of the first points
// hold what a whole run gives them, the rest the start values; the
// extremes hold their start values.
TEST_F(DunmarSolveTest, AStoppedRunLeavesTheSectionRecordsItHadNotWrittenReset)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(2);
    CLastKBRec* pLive = doc->AddUniformLoadCase("Q", 5.0f);
    for (const float factor : {1.5f, 1.3f}) {
        CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE, "K");
        CKelvraTestDocument::AddEntry(pCombination, load, CEnkKombQvRec::kindPermanent, 1.2f, 1.0f);
        CKelvraTestDocument::AddEntry(pCombination, pLive, CEnkKombQvRec::kindVariableSpanwise, factor, 0.0f);
    }
    const std::vector<CKombQvRec*> combinations = RecordsOfClass<CKombQvRec>(doc->List(QVL_COMBINATIONS));
    CCountingWindow counting(0);
    {
        const CProgressScope progress(&counting);
        ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    }
    std::vector<std::vector<std::vector<std::uint32_t>>> whole;
    for (CKombQvRec* pCombination : combinations)
        whole.push_back(SectionBits(*doc, pCombination, -1, 18));
    const std::vector<std::uint32_t> reset = ResetSectionBits(*doc);
    CTExtrKBSnittRec extreme;
    extreme.SetDocument(doc->Run()->GetSink());
    extreme.OnInitNew();
    extreme.ResetResult();
    const std::vector<std::uint32_t> startExtreme = FieldBits(extreme, 16);
    const long nFirst = counting.PumpedAt("kombinasjon");
    const long nExtremes = counting.PumpedAt("ekstremverdier");
    ASSERT_GT(nFirst, 0);
    ASSERT_GT(nExtremes, nFirst);
    for (long nCancelAt = nFirst; nCancelAt <= nExtremes; nCancelAt += 1 + (nExtremes - nFirst) / 40) {
        CCountingWindow cancelling(nCancelAt);
        {
            const CProgressScope progress(&cancelling);
            EXPECT_THROW(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), CQvUserCancelException);
        }
        for (std::size_t c = 0; c < combinations.size(); ++c) {
            const auto points = SectionBits(*doc, combinations[c], -1, 18);
            ASSERT_EQ(points.size(), whole[c].size());
            bool bResetBefore = false;
            for (std::size_t p = 0; p < points.size(); ++p) {
                const bool bWhole = points[p] == whole[c][p];
                const bool bReset = points[p] == reset;
                EXPECT_TRUE(bWhole || bReset) << "cancel at " << nCancelAt << ", combination " << c << ", point " << p;
                EXPECT_FALSE(bResetBefore && !bReset) << "cancel at " << nCancelAt << ", combination " << c
                                                      << ", point " << p;
                bResetBefore = bResetBefore || !bWhole;
            }
        }
        for (const int nIndex : {0, 1})
            for (const auto& point : SectionBits(*doc, nullptr, nIndex, 16))
                EXPECT_EQ(point, startExtreme) << "cancel at " << nCancelAt << ", extreme " << nIndex;
    }
}

// A combination left out of a repeated pass, whose points stay with the
// records of the pass before, has its section records reset.
TEST_F(DunmarSolveTest, ACombinationLeftOutHasItsSectionRecordsReset)
{
    DocumentPtr<CKelvraTestDocument> doc = Beam(2);
    CKombQvRec* pLeftOut = doc->AddCombination(QV_COMB_ULTIMATE, "K2");
    CKelvraTestDocument::AddEntry(pLeftOut, load, CEnkKombQvRec::kindPermanent, 1.2f, 1.0f);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    const std::vector<std::uint32_t> reset = ResetSectionBits(*doc);
    const auto calculated = SectionBits(*doc, pLeftOut, -1, 18);
    ASSERT_FALSE(calculated.empty());
    ASSERT_NE(calculated.front(), reset);
    pLeftOut->SetFieldInt(QV_COMB_SKIPPED, CKombQvRec::fldType);
    const CBeamRunLink::CRepeatedPass repeated(*doc->Run());
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    const auto points = SectionBits(*doc, pLeftOut, -1, 18);
    ASSERT_EQ(points.size(), calculated.size());
    for (const auto& point : points)
        EXPECT_EQ(point, reset);
}

// The calculation's deflection step: with ultimate combinations only the
// run has none to give (1855) and no deflection bit; with a serviceability
// combination every section and span gets its deflections, a simple span
// under q deflecting 5 q L^4 / 384 E I at mid-span (stored downwards
// negative, shown positive), and the run flags say so.
TEST_F(DunmarSolveTest, AServiceabilityCombinationGivesTheDeflections)
{
    const CResourceModuleScope beamStrings(QvBeamAppResources());
    DocumentPtr<CKelvraTestDocument> doc = Beam(1);
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(doc->List(QVL_CALCSETTINGS)->GetAt(0));
    ASSERT_NE(pOptions, nullptr);
    pOptions->SetSteelCheck(FALSE, FALSE);
    CQvRecordList* pSpans = doc->SteelSpan(0)->GetChildListById(QVL_SPANDISPLACEMENTS);
    EXPECT_EQ(pOptions->GetRunFlags(0), D::kStaticsResults);
    EXPECT_TRUE(Shown("Ingen bruksgrensekombinasjoner er definert. Nedbøyninger kan ikke beregnes."));
    EXPECT_EQ(pSpans->GetCount(), 1);

    CKombQvRec* pServiceability = doc->AddCombination(QV_COMB_SERVICEABILITY, "B1");
    CKelvraTestDocument::AddEntry(pServiceability, load, CEnkKombQvRec::kindPermanent, 1.0f, 1.0f);
    responder.ClearRecords();
    EXPECT_EQ(pOptions->GetRunFlags(0), D::kStaticsResults | D::kDisplacementResults);
    EXPECT_EQ(responder.GetCount(), 0);
    const double EI = double(doc->SteelSpan(0)->GetMaterial()->GetStiffnessModulus())
                    * doc->SteelSpan(0)->GetAvsnittGeometri(0.0f, FALSE)->GetFieldFloat(CTGeomQvRec::fldInertia);
    const double w = 5.0 * q * std::pow(double(L), 4) / (384.0 * EI);
    const auto points = SteelPointsOf(doc->SteelSpan(0));
    CQvRecord* pMid = points.at(points.size() / 2)->FindForskyRec(pServiceability);
    ASSERT_NE(pMid, nullptr);
    for (const int nFieldId : {1, 2, 7})
        EXPECT_NEAR(pMid->GetFieldFloat(nFieldId), -w, 0.005 * w) << nFieldId;
    // The span's record of the combination and the extremes: smallest and
    // permanent at mid-span, the largest at the supports.
    ASSERT_EQ(pSpans->GetCount(), 2);
    EXPECT_EQ(pSpans->GetAt(1)->GetFieldRecord(0), pServiceability);
    for (CQvRecord* pSpan : {pSpans->GetAt(0), pSpans->GetAt(1)}) {
        EXPECT_NEAR(pSpan->GetFieldFloat(3), -w, 0.005 * w);
        EXPECT_NEAR(pSpan->GetFieldFloat(2), -w, 0.005 * w);
        EXPECT_NEAR(pSpan->GetFieldFloat(1), 0.0, 1e-6 * w);
        CString shown;
        pSpan->FormatField(shown, 3, 0, 0);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.1f", w);
        std::replace(expected, expected + sizeof expected, '.', ',');
        EXPECT_EQ(std::string(shown), expected);
    }
}

// The design cycle on two spans of 6 m under 20 kN/m in two ultimate
// combinations (factors 1.0 and 0.5), held against lateral-torsional
// buckling: the forces of each combination in a capacity record of its
// own at every point; with the increase IPE 160 grows to IPE 240, the
// first of the table that holds (over the middle support M = 90 kNm, V =
// 75 kN: von Mises 370.9 MPa in IPE 220 and 290.9 MPa in IPE 240 against
// 355 / 1.1). A member that cannot take the forces stops the cycle with
// its message, and nothing of it is left.
TEST_F(DunmarSolveTest, TheDesignCycleGrowsToTheFirstProfileThatHolds)
{
    CStalGeomKBRec* pGeometry = nullptr;
    DocumentPtr<CKelvraTestDocument> doc = GrowingBeam(pGeometry);
    CVuraDeeBerRec* pOptions = Options(*doc);
    EXPECT_EQ(pOptions->GetRunFlags(0), D::kStaticsResults | D::kDesignResults);
    EXPECT_EQ(std::string(pGeometry->GetFieldString(CTGeomQvRec::fldName)), "IPE 240");
    for (int s = 0; s < 2; ++s)
        for (CStalTverrsnitt* pPoint : SteelPointsOf(doc->SteelSpan(s))) {
            CQvRecordList* pCapacities = pPoint->GetChildListById(QVL_CAPACITYRESULTS);
            ASSERT_EQ(pCapacities->GetCount(), 2);
            EXPECT_NE(pCapacities->GetAt(0)->GetFieldRecord(0), pCapacities->GetAt(1)->GetFieldRecord(0));
        }

    // A member without its statics object takes no forces.
    doc->SetCalcStatus(D::kStaticsResults | D::kDesignResults);
    doc->SteelSpan(1)->GetChildListById(QVL_STATICS)->RemoveAll();
    responder.ClearRecords();
    EXPECT_EQ(pOptions->GetRunFlags(0), 0u);
    EXPECT_TRUE(Shown("Kunne ikke lage snittkrefter for bruddkontroll. Beregningene avbrytes."));
    EXPECT_EQ(doc->GetCalcStatus() & D::kResultBits, 0u);
    ExpectNoWorkingRecords(*doc);
}

// A cancel in the statics of the second pass, after the first pass had
// checked every point: no point result or corner keeps anything of that
// check.
TEST_F(DunmarSolveTest, ACancelInTheSecondPassLeavesNoResultOfTheFirst)
{
    CStalGeomKBRec* pGeometry = nullptr;
    DocumentPtr<CKelvraTestDocument> doc = GrowingBeam(pGeometry);
    int nCombinations = 0;
    CWatchingWindow cancelling("kombinasjon", [&](const std::string&) {
        if (++nCombinations == 3)
            CQvRecord::RequestCalcCancel();
    });
    {
        const CProgressScope progress(&cancelling);
        EXPECT_THROW(Options(*doc)->GetRunFlags(0), CQvUserCancelException);
    }
    ASSERT_EQ(nCombinations, 3) << "the first pass ran through both combinations";
    using R = CStalKapTverrResult;
    int nResults = 0;
    for (int s = 0; s < 2; ++s)
        for (CStalTverrsnitt* pPoint : SteelPointsOf(doc->SteelSpan(s)))
            for (CQvRecord* pRecord : RecordsOf(pPoint->GetChildListById(CStalTverrsnitt::kResultListId))) {
                ++nResults;
                EXPECT_EQ(pRecord->GetFieldInt(R::fldClass), 0);
                EXPECT_EQ(pRecord->GetFieldFloat(R::fldVonMises), 0.0f);
                for (CQvRecord* pCorner : RecordsOf(static_cast<R*>(pRecord)->GetCornerList()))
                    EXPECT_EQ(pCorner->GetFieldFloat(CHjorneSpenning::fldSigmaMy), 0.0f);
            }
    EXPECT_GT(nResults, 0);
}

// A member whose check cannot be made (its geometry linked to no profile)
// stops the design cycle with its combination and span named, then its
// message and error icon, after the first
// span had already grown from IPE 160: no result bits, the profile it
// started with back on the first span and no copy of a larger one, no
// working records.
TEST_F(DunmarSolveTest, AMemberThatCannotBeCheckedStopsTheDesignCycle)
{
    DocumentPtr<CKelvraTestDocument> doc = Open(nullptr);
    doc->StartSteel(3);
    CStalGeomKBRec* pGrowing = AddGrowingSpans(*doc, 1, L);
    CStalGeomKBRec* pUnlinked = doc->AddProfileGeometry(AddIpe("IPE 300"));
    doc->AppendSpan(L, pUnlinked)->SetFieldFloat(0.0f, CStalStavQvElem::fldLtbLength);
    pUnlinked->SetFieldRecord(nullptr, CProLibGeomQvRec::fldProfil);
    load = doc->AddUniformLoadCase("G", 20.0f);
    CKelvraTestDocument::AddEntry(doc->AddCombination(QV_COMB_ULTIMATE, "K1"), load, CEnkKombQvRec::kindPermanent,
                                  1.0f, 1.0f);
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(doc->List(QVL_CALCSETTINGS)->GetAt(0));
    pOptions->SetSteelCheck(TRUE, TRUE);
    pOptions->SetDisplacements(FALSE);
    doc->SetCalcStatus(D::kStaticsResults | D::kDesignResults);
    CQvRecordList* pCopies = doc->Run()->GetChildListById(CProLibGeomQvRec::kCopyListId);
    ASSERT_NE(pCopies, nullptr);
    const int nCopies = pCopies->GetCount();

    EXPECT_EQ(pOptions->GetRunFlags(0), 0u);
    // The combination and the span are named first.
    ASSERT_EQ(responder.GetCount(), 2);
    EXPECT_EQ(std::string(responder.GetRequests().front().text),
              "Kombinasjon K1, felt 2: kapasiteten kan ikke kontrolleres.");
    EXPECT_EQ(std::string(responder.GetLast().text),
              "Kunne ikke kontrollere bruddgrensetilfeller. Beregningene avbrytes.");
    EXPECT_EQ(responder.GetLast().GetIcon(), UINT(MB_ICONERROR));
    EXPECT_EQ(doc->GetCalcStatus() & D::kResultBits, 0u);
    EXPECT_EQ(std::string(pGrowing->GetFieldString(CTGeomQvRec::fldName)), "IPE 160");
    EXPECT_EQ(pCopies->GetCount(), nCopies) << "the profile copies of the larger profiles are gone";
    ExpectNoWorkingRecords(*doc);
}

} // namespace
