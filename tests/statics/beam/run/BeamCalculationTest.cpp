// The calculation run of the continuous beam through its run record: the
// model built through the record API, the results read from the model's
// result records.

#include "tests/statics/beam/BeamModelTestSupport.h"

#include "framework/records/QvCalcProgressWindow.h"
#include "framework/records/QvDataSource.h"
#include "framework/records/QvUserCancelException.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/loads/EgenLastKBRec.h"
#include "statics/beam/loads/LasterKBList.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/working/KnuteKopiKBElem.h"
#include "statics/beam/working/KombKopiKBRec.h"
#include "statics/beam/working/StavKopiKBElem.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/beam/working/TverrKopiForskyLastRec.h"
#include "statics/beam/working/TverrsnittKopiKBElem.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/engine/QvKStivhetRec.h"
#include "statics/model/results/FeltKreftQvRec.h"
#include "statics/model/results/GenForskyRec.h"
#include "statics/model/results/KnutKForskyRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace {

constexpr float kSpanL = 6000.0f; // mm
constexpr double kLm = 6.0;       // m
constexpr float kQ = 10.0f;       // kN/m
constexpr float kP = 40.0f;       // kN
// The records keep the calculation's signs: a hogging moment is stored
// positive (and shown negative, see ResultsShowThePrintedSignRules).
constexpr double kHogging = 1.0;

// A progress window that asks to cancel once a combination is calculated.
class CCancellingWindow : public CQvCalcProgressWindow {
public:
    void PumpMessage() override {}
    void ShowText(const char* pszText) override
    {
        texts.emplace_back(pszText);
        if (std::string(pszText).find("kombinasjon") != std::string::npos)
            CQvRecord::RequestCalcCancel();
    }
    std::vector<std::string> texts;
};

// A progress window that calls back when the first combination is being
// calculated, or with bEvery at every alternative.
class CWatchingWindow : public CQvCalcProgressWindow {
public:
    explicit CWatchingWindow(std::function<void()> watch, bool bEvery = false)
        : m_watch(std::move(watch)), m_bEvery(bEvery)
    {
    }
    void PumpMessage() override {}
    void ShowText(const char* pszText) override
    {
        if (m_watch && std::string(pszText).find("kombinasjon") != std::string::npos)
            (m_bEvery ? m_watch : std::exchange(m_watch, nullptr))();
    }

private:
    std::function<void()> m_watch;
    bool m_bEvery;
};

} // namespace

class BeamCalculationTest : public BeamModelFixture {
protected:
    // A beam of equal spans with one load case and one ultimate combination
    // of it at factor 1.
    DocumentPtr<CBeamDocument> Beam(int nSpans)
    {
        auto doc = NewBeam({});
        for (int i = 0; i < nSpans; ++i)
            doc->AppendSpan(kSpanL);
        pCase = doc->AddLoadCase("Q");
        CKombQvRec* pCombination = doc->AddCombination(QV_COMB_ULTIMATE);
        pCombination->SetFieldString("K1", CKombQvRec::fldName);
        CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
        pEntries->GetRecordAt(pEntries->AddTail())->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
        return doc;
    }
    CQvRecord* AddLoad(CBeamDocument& doc, int nKind, int nSpan, float a, float value)
    {
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        CQvRecord* pLoad = pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(nKind)));
        pLoad->SetFieldRecord(doc.Span(nSpan), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(a, CEnkLastQvRec::fldPosition);
        pLoad->SetFieldFloat(value, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection); // downwards
        return pLoad;
    }
    void LoadAllSpans(CBeamDocument& doc)
    {
        for (int i = 0; i < doc.SpanCount(); ++i)
            AddLoad(doc, CEnkLastQvRec::kindUniform, i, 0.0f, kQ);
    }
    static CKombQvRec* Combination(CBeamDocument& doc)
    {
        return dynamic_cast<CKombQvRec*>(doc.List(QVL_COMBINATIONS)->GetAt(0));
    }
    // The combination's support record of node n.
    static CQvRecord* Support(CBeamDocument& doc, int n)
    {
        return doc.Node(n)->FindKombKreftRec(Combination(doc), -1);
    }
    // The combination's section record at the start (0) or end (1) of span s.
    static CQvRecord* Section(CBeamDocument& doc, int s, int nEnd)
    {
        CQvRecordList* pPoints = doc.Span(s)->GetChildListById(QVL_SECTIONS);
        auto* pPoint = dynamic_cast<CQvTverrElem*>(pPoints->GetAt(nEnd ? pPoints->GetCount() - 1 : 0));
        return pPoint->FindKombSnittRec(Combination(doc), -1);
    }

    // Runs the calculation and calls watch while its first combination is
    // calculated; the run's answer.
    int RunWatched(CBeamDocument& doc, BOOL bSecondOrder, std::function<void()> watch, bool bEvery = false)
    {
        bool bWatched = false;
        CWatchingWindow window(
            [&] {
                bWatched = true;
                watch();
            },
            bEvery);
        CQvRecord::SetCalcProgressWindow(&window);
        const int nResult = doc.Run()->RunCalculation(bSecondOrder, FALSE, FALSE);
        CQvRecord::SetCalcProgressWindow(nullptr);
        EXPECT_TRUE(bWatched);
        return nResult;
    }

    CLastKBRec* pCase = nullptr;
};

// Support moments (sections over the supports) and vertical reactions
// against the closed forms, kNm and kN.
TEST_F(BeamCalculationTest, SupportMomentsAndReactionsMatchClosedForms)
{
    const double qL = kQ * kLm, qL2 = kQ * kLm * kLm;
    struct SCase {
        const char* pszName;
        int nSpans;
        std::function<void(CBeamDocument&)> load;
        std::vector<double> moments;   // section moment at the end of each span but the last
        std::vector<double> reactions; // per node
    };
    const SCase cases[] = {
        {"two spans, uniform", 2, [this](CBeamDocument& d) { LoadAllSpans(d); },
         {kHogging * qL2 / 8}, {3 * qL / 8, 10 * qL / 8, 3 * qL / 8}},
        {"three spans, uniform", 3, [this](CBeamDocument& d) { LoadAllSpans(d); },
         {kHogging * qL2 / 10, kHogging * qL2 / 10}, {0.4 * qL, 1.1 * qL, 1.1 * qL, 0.4 * qL}},
        {"two spans, point load at midspan of the first",
         2,
         [this](CBeamDocument& d) { AddLoad(d, CEnkLastQvRec::kindPoint, 0, kSpanL / 2, kP); },
         {kHogging * 3 * kP * kLm / 32},
         {13 * kP / 32, 22 * kP / 32, -3 * kP / 32}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        auto doc = Beam(c.nSpans);
        c.load(*doc);
        ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
        EXPECT_TRUE(TakeMessages().empty());
        for (std::size_t s = 0; s < c.moments.size(); ++s) {
            EXPECT_NEAR(Section(*doc, int(s), 1)->GetFieldFloat(1), c.moments[s], 1e-4) << "span " << s;
            EXPECT_NEAR(Section(*doc, int(s), 1)->GetFieldFloat(2), c.moments[s], 1e-4) << "span " << s;
            EXPECT_NEAR(Section(*doc, int(s) + 1, 0)->GetFieldFloat(1), c.moments[s], 1e-4) << "span " << s;
        }
        for (std::size_t n = 0; n < c.reactions.size(); ++n) {
            EXPECT_NEAR(Support(*doc, int(n))->GetFieldFloat(3), c.reactions[n], 1e-4) << "node " << n;
            EXPECT_NEAR(Support(*doc, int(n))->GetFieldFloat(4), c.reactions[n], 1e-4) << "node " << n;
        }
    }
}

// Textbook beams as the results show them (through their fields' formats
// and sign flags) follow the sign rules printed with them: sagging
// moments, downward displacements, shears that turn an element clockwise,
// upward support forces and clockwise support moments are positive; the
// largest moment shown is the stored smallest one negated.
TEST_F(BeamCalculationTest, ResultsShowThePrintedSignRules)
{
    constexpr float kInertia = 5.4e7f; // mm^4, for deflections of some mm
    const double EI = 210000.0 * kInertia;
    const double q = kQ, L = kSpanL, qL = kQ * kLm, qL2 = qL * kLm;
    const auto shown = [](CQvRecord* pRecord, int nFieldId) {
        CString text;
        pRecord->FormatField(text, nFieldId, 0, 0);
        std::string value(text);
        std::replace(value.begin(), value.end(), ',', '.');
        return std::stod(value);
    };
    const auto point = [](CBeamDocument& d, int s, int j) {
        CQvRecordList* pPoints = d.Span(s)->GetChildListById(QVL_SECTIONS);
        return dynamic_cast<CQvTverrElem*>(pPoints->GetAt(j < 0 ? pPoints->GetCount() + j : j));
    };
    using Read = std::function<double(CBeamDocument&)>;
    const auto section = [=](int s, int j, int nField) -> Read {
        return [=](CBeamDocument& d) { return shown(point(d, s, j)->FindKombSnittRec(Combination(d), -1), nField); };
    };
    const auto deflection = [=](int s, int j, int nField) -> Read {
        return [=](CBeamDocument& d) { return shown(point(d, s, j)->FindForskyRec(Combination(d)), nField); };
    };
    const auto support = [=](int n, int nField) -> Read {
        return [=](CBeamDocument& d) { return shown(Support(d, n), nField); };
    };
    const auto spanForces = [=](int s, int nField) -> Read {
        return [=](CBeamDocument& d) { return shown(d.Span(s)->FindFeltKreftRec(Combination(d), -1), nField); };
    };
    struct SProbe {
        const char* pszWhat;
        Read read;
        double expected;
    };
    struct SCase {
        const char* pszName;
        int nSpans;
        bool bCantilever; // fixed at node 0, free at the last node
        std::vector<SProbe> probes;
    };
    const double simpleDeflection = 5 * q * L * L * L * L / (384 * EI);
    const SCase cases[] = {
        {"simply supported",
         1,
         false,
         {{"largest midspan moment", section(0, 10, 2), qL2 / 8},
          {"left shear", section(0, 0, 3), qL / 2},
          {"right shear", section(0, -1, 4), -qL / 2},
          {"largest midspan deflection", deflection(0, 10, 2), simpleDeflection},
          {"left support force", support(0, 3), qL / 2},
          {"span moment", spanForces(0, 2), qL2 / 8}}},
        {"two equal spans",
         2,
         false,
         {{"support moment", section(0, -1, 1), -qL2 / 8},
          {"moment at the span end", spanForces(0, 5), -qL2 / 8},
          {"middle support force", support(1, 3), 10 * qL / 8}}},
        {"cantilever",
         1,
         true,
         {{"clamped moment", section(0, 0, 1), -qL2 / 2},
          {"clamped shear", section(0, 0, 3), qL},
          {"tip deflection", deflection(0, -1, 2), q * L * L * L * L / (8 * EI)},
          {"support force", support(0, 3), qL},
          {"support moment", support(0, 1), -qL2 / 2}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        auto doc = Beam(c.nSpans);
        doc->List(QVL_GEOMETRIES)->GetAt(0)->SetFieldFloat(kInertia, CTGeomQvRec::fldInertia);
        if (c.bCantilever) {
            doc->Node(0)->SetSupportKind(CKnuteOpplKBElem::kindFixed);
            doc->Node(c.nSpans)->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
        }
        LoadAllSpans(*doc);
        Combination(*doc)->SetFieldInt(QV_COMB_SERVICEABILITY, CKombQvRec::fldType);
        ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
        for (const SProbe& p : c.probes)
            EXPECT_NEAR(p.read(*doc), p.expected, 0.05 + 0.005 * std::fabs(p.expected)) << p.pszWhat;
    }
}

// A cantilever fixed at node 0: the clamping moment q L^2 / 2 and the
// reaction q L; the free end carries nothing.
TEST_F(BeamCalculationTest, CantileverClampingMomentAndReaction)
{
    auto doc = Beam(1);
    doc->Node(0)->SetSupportKind(CKnuteOpplKBElem::kindFixed);
    doc->Node(1)->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
    LoadAllSpans(*doc);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    const double qL = kQ * kLm;
    EXPECT_NEAR(Section(*doc, 0, 0)->GetFieldFloat(1), kHogging * qL * kLm / 2, 1e-4);
    EXPECT_NEAR(Section(*doc, 0, 1)->GetFieldFloat(1), 0.0, 1e-4);
    EXPECT_NEAR(Support(*doc, 0)->GetFieldFloat(3), qL, 1e-4);
    EXPECT_NEAR(std::fabs(Support(*doc, 0)->GetFieldFloat(1)), qL * kLm / 2, 1e-4);
}

// A second run after a changed load replaces the results.
TEST_F(BeamCalculationTest, SecondRunReplacesTheResults)
{
    auto doc = Beam(2);
    CQvRecord* pLoad = AddLoad(*doc, CEnkLastQvRec::kindUniform, 0, 0.0f, kQ);
    AddLoad(*doc, CEnkLastQvRec::kindUniform, 1, 0.0f, kQ);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    pLoad->SetFieldFloat(3 * kQ, CEnkLastQvRec::fldValue);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    // q1 = 3q on span 1, q on span 2: MB = (q1 + q2) L^2 / 16.
    const double mB = 4 * kQ * kLm * kLm / 16;
    EXPECT_NEAR(Section(*doc, 0, 1)->GetFieldFloat(1), kHogging * mB, 1e-4);
    EXPECT_NEAR(Support(*doc, 0)->GetFieldFloat(3), 3 * kQ * kLm / 2 - mB / kLm, 1e-4);
    EXPECT_EQ(doc->List(QVL_WORKMEMBERS)->GetCount() + doc->List(QVL_WORKNODES)->GetCount(), 0);
}

// The self-weight stays one load per span through a calculation: the
// calculation elements built from the spans get none of their own, so a
// later check or a saved file finds no load on a span that is gone.
TEST_F(BeamCalculationTest, TheSelfWeightStaysOnTheSpansThroughACalculation)
{
    auto doc = Beam(2);
    LoadAllSpans(*doc);
    ASSERT_TRUE(doc->Run()->GetLoadCaseList()->AddSelfWeight());
    CQvRecordList* pSelfWeight = doc->Run()->GetLoadCaseList()->FindSelfWeight()->GetChildListById(QVL_SINGLELOADS);
    const auto spansLoaded = [&] {
        std::vector<int> spans;
        for (int i = 0; i < pSelfWeight->GetCount(); ++i)
            spans.push_back(doc->List(QVL_MEMBERS)->IndexOf(
                dynamic_cast<CEnkLastQvRec*>(pSelfWeight->GetAt(i))->GetMember()));
        return spans;
    };
    ASSERT_EQ(spansLoaded(), (std::vector<int>{0, 1}));
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    EXPECT_EQ(spansLoaded(), (std::vector<int>{0, 1}));
    EXPECT_EQ(doc->Run()->CheckInput(CStatBjelkQvRec::checkLoadCases, 0), 1);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1) << "a second run finds every load on its span";
    EXPECT_EQ(spansLoaded(), (std::vector<int>{0, 1}));
}

// A run that fails (a beam free at both ends) or is cancelled answers no
// success, leaves the document without result status and no working
// copies, and the results of the earlier run are gone from the records.
TEST_F(BeamCalculationTest, FailedOrCancelledRunLeavesNothingValid)
{
    for (const bool bCancel : {false, true}) {
        SCOPED_TRACE(bCancel ? "cancelled" : "failed");
        auto doc = Beam(1);
        LoadAllSpans(*doc);
        ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
        ASSERT_NEAR(Support(*doc, 0)->GetFieldFloat(3), kQ * kLm / 2, 1e-4);
        doc->SetCalcStatus(CQmtDocument::kResultBits);
        // The run itself clears the status, not the change notices of the
        // records it resets.
        CQvDataSource::CNoticeScope quiet(false);
        if (bCancel) {
            CCancellingWindow window;
            CQvRecord::SetCalcProgressWindow(&window);
            EXPECT_THROW(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), CQvUserCancelException);
            CQvRecord::SetCalcProgressWindow(nullptr);
            EXPECT_TRUE(TakeMessages().empty());
            const std::string calculating = Text(IDS_CALCULATING);
            EXPECT_EQ(window.texts.front(), calculating + "\nForbereder og sorterer data.");
            EXPECT_EQ(window.texts.back(), calculating + "\nBeregner kombinasjon: K1, 0");
        } else {
            doc->Node(0)->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
            doc->Node(1)->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
            EXPECT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 0);
            EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_SOLVER_ZERO_PIVOT)});
        }
        EXPECT_EQ(doc->GetCalcStatus() & CQmtDocument::kResultBits, 0u);
        EXPECT_FALSE(doc->Run()->IsCalculating());
        for (const int nListId : {QVL_WORKLOADCASES, QVL_WORKCOMBINATIONS, QVL_WORKMEMBERS, QVL_WORKNODES})
            EXPECT_EQ(doc->List(nListId)->GetCount(), 0) << nListId;
        EXPECT_GT(std::fabs(Support(*doc, 0)->GetFieldFloat(3) - kQ * kLm / 2), 1.0);
    }
}

// While a run calculates, the working copies stand for the calculation
// model: a node per calculation node (the model nodes copied with their
// releases, the nodes of the cutting free), an element between each pair
// linked to its span with the span's points on it and a point at each
// end, and the working load case; afterwards all are gone.
TEST_F(BeamCalculationTest, RunHoldsTheCalculationModelAsWorkingCopies)
{
    auto doc = Beam(2);
    doc->Node(0)->SetSupportKind(CKnuteOpplKBElem::kindFixed);
    LoadAllSpans(*doc);
    const int nResult = RunWatched(*doc, TRUE, [&] {
        const auto nodes = RecordsOfClass<CKnuteKopiKBElem>(doc->List(QVL_WORKNODES));
        const auto elements = RecordsOfClass<CStavKopiKBElem>(doc->List(QVL_WORKMEMBERS));
        // Second order: elements of a twentieth of each span.
        ASSERT_EQ(elements.size(), 40u);
        ASSERT_EQ(nodes.size(), 41u);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(i);
            const bool bModel = i % 20 == 0;
            EXPECT_EQ(nodes[i]->GetModelNode(), bModel ? doc->Node(int(i / 20)) : nullptr);
            EXPECT_NEAR(nodes[i]->GetFieldFloat(CKnuteQvElem::fldX), 300.0 * double(i), 1e-3);
            CKnuteOpplKBElem* pModel = bModel ? doc->Node(int(i / 20)) : nullptr;
            for (int nFlag = 1; nFlag <= 6; ++nFlag)
                EXPECT_EQ(nodes[i]->GetReleaseFlag(nFlag), pModel ? pModel->GetReleaseFlag(nFlag) : FALSE) << nFlag;
        }
        for (std::size_t e = 0; e < elements.size(); ++e) {
            SCOPED_TRACE(e);
            CStavKopiKBElem* pElement = elements[e];
            EXPECT_EQ(pElement->GetModelSpan(), doc->Span(int(e / 20)));
            EXPECT_EQ(pElement->GetStartNode(), nodes[e]);
            EXPECT_EQ(pElement->GetEndNode(), nodes[e + 1]);
            EXPECT_EQ(nodes[e]->GetRightMember(), pElement);
            EXPECT_FLOAT_EQ(pElement->GetLength(), 300.0f);
            const auto points = pElement->GetPoints();
            ASSERT_EQ(points.size(), 2u);
            EXPECT_EQ(points.front()->GetPosition(), 0.0f);
            EXPECT_EQ(points.back()->GetPosition(), 300.0f);
            for (CTverrsnittKopiKBElem* pPoint : points) {
                ASSERT_NE(pPoint->GetModelSection(), nullptr);
                EXPECT_EQ(pPoint->GetModelSection()->GetOwnerMember(), pElement->GetModelSpan());
                EXPECT_NEAR(pPoint->GetModelSection()->GetPosition(),
                            pElement->GetStartInSpan() + pPoint->GetPosition(), 1e-3);
            }
        }
        auto* pLoadCase = dynamic_cast<CLastQvRec*>(doc->List(QVL_WORKLOADCASES)->GetAt(0));
        ASSERT_NE(pLoadCase, nullptr);
        EXPECT_TRUE(pLoadCase->IsWorkingCopy());
    });
    ASSERT_EQ(nResult, 1);
    for (const int nListId : {QVL_WORKLOADCASES, QVL_WORKCOMBINATIONS, QVL_WORKMEMBERS, QVL_WORKNODES})
        EXPECT_EQ(doc->List(nListId)->GetCount(), 0) << nListId;
}

// Every calculated combination has its working copy from its start to the
// end of the run, standing for it with the working load case as its one
// entry; a skipped combination has none.
TEST_F(BeamCalculationTest, CalculatedCombinationsHaveWorkingCopies)
{
    auto doc = Beam(1);
    LoadAllSpans(*doc);
    CKombQvRec* pFirst = Combination(*doc);
    doc->AddCombination(QV_COMB_SKIPPED);
    CKombQvRec* pLast = doc->AddCombination(QV_COMB_SERVICEABILITY);
    CQvRecordList* pEntries = pLast->GetChildListById(QVL_ENTRIES);
    pEntries->GetRecordAt(pEntries->AddTail())->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
    std::vector<std::vector<CKombQvRec*>> seen;
    const int nResult = RunWatched(
        *doc, FALSE,
        [&] {
            std::vector<CKombQvRec*>& copies = seen.emplace_back();
            for (auto* pCopy : RecordsOfClass<CKombKopiKBRec>(doc->List(QVL_WORKCOMBINATIONS))) {
                copies.push_back(pCopy->GetKombinasjon());
                EXPECT_TRUE(pCopy->IsWorkingCopy());
                EXPECT_EQ(pCopy->GetType(), pCopy->GetKombinasjon()->GetType());
                CQvRecordList* pCopyEntries = pCopy->GetChildListById(QVL_ENTRIES);
                ASSERT_EQ(pCopyEntries->GetCount(), 1);
                EXPECT_EQ(pCopyEntries->GetAt(0)->GetFieldRecord(CEnkKombQvRec::fldLoadCase),
                          doc->List(QVL_WORKLOADCASES)->GetAt(0));
            }
        },
        true);
    EXPECT_EQ(nResult, 1);
    const std::vector<std::vector<CKombQvRec*>> expected = {{pFirst}, {pFirst, pLast}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(doc->List(QVL_WORKCOMBINATIONS)->GetCount(), 0);
}

// An element end where the span has no point within 0.2 mm gets a point
// of its own, linked to no point of the span: here the cut at a normal
// force, which lies between the span's points.
TEST_F(BeamCalculationTest, ElementEndsWithoutASpanPointGetTheirOwn)
{
    auto doc = Beam(1);
    CQvRecord* pLoad = AddLoad(*doc, CEnkLastQvRec::kindNormalForce, 0, 1000.0f, kP);
    pLoad->SetFieldInt(1, CEnkLastQvRec::fldDirection);
    const int nResult = RunWatched(*doc, FALSE, [&] {
        const auto elements = RecordsOfClass<CStavKopiKBElem>(doc->List(QVL_WORKMEMBERS));
        ASSERT_EQ(elements.size(), 2u);
        const auto first = elements[0]->GetPoints();
        const auto second = elements[1]->GetPoints();
        ASSERT_GE(first.size(), 2u);
        ASSERT_GE(second.size(), 2u);
        EXPECT_EQ(first.back()->GetPosition(), 1000.0f);
        EXPECT_EQ(first.back()->GetModelSection(), nullptr);
        EXPECT_EQ(second.front()->GetPosition(), 0.0f);
        EXPECT_EQ(second.front()->GetModelSection(), nullptr);
        // Every other point stands for a point of the span.
        for (std::size_t j = 0; j + 1 < first.size(); ++j)
            EXPECT_NE(first[j]->GetModelSection(), nullptr) << j;
        for (std::size_t j = 1; j < second.size(); ++j)
            EXPECT_NE(second[j]->GetModelSection(), nullptr) << j;
    });
    EXPECT_EQ(nResult, 1);
}

// The curvatures and deflections of a working point for the working load
// case: one record per point, its plane's fields, the moment-area terms,
// and the second-order moment kept with the point's section forces.
TEST_F(BeamCalculationTest, WorkingPointsKeepDeflectionsOfTheWorkingLoadCase)
{
    auto doc = Beam(1);
    LoadAllSpans(*doc);
    const int nResult = RunWatched(*doc, FALSE, [&] {
        auto* pLoadCase = dynamic_cast<CLastQvRec*>(doc->List(QVL_WORKLOADCASES)->GetAt(0));
        const auto elements = RecordsOfClass<CStavKopiKBElem>(doc->List(QVL_WORKMEMBERS));
        ASSERT_EQ(elements.size(), 1u);
        for (CTverrsnittKopiKBElem* pPoint : elements[0]->GetPoints())
            EXPECT_NE(pPoint->FindLoadDisplacement(pLoadCase), nullptr);
        CTverrsnittKopiKBElem* pPoint = elements[0]->GetPoints()[1];
        CTverrKopiForskyLastRec* r = pPoint->FindLoadDisplacement(pLoadCase);
        ASSERT_NE(r, nullptr);

        // Each plane its own three fields.
        using K = CTverrKopiForskyLastRec;
        r->SetPlane(2);
        r->AddValue(5.0, K::kindDeflection);
        r->AddValue(2.0, K::kindCurvature);
        r->SetPlane(3);
        r->AddValue(7.0, K::kindSlope);
        r->SetPlane(9);
        EXPECT_EQ(r->GetValue(K::kindSlope), 7.0);
        r->ResetResult();
        EXPECT_EQ(r->GetValue(K::kindSlope), 0.0);
        r->SetPlane(2);
        EXPECT_EQ(r->GetFieldFloat(4), 5.0f);
        EXPECT_EQ(r->GetFieldFloat(2), 2.0f);
        EXPECT_EQ(r->GetValue(K::kindDeflection), 5.0);
        EXPECT_EQ(r->GetValue(4), 0.0);

        // A triangle of curvature 2 over 0..3 of an element of 6: area 3 at
        // a third of the piece.
        double right = 0;
        EXPECT_NEAR(r->MomentAreaTerms(right, 6, 0, 3), 2.5, 1e-6);
        EXPECT_NEAR(right, 0.5, 1e-6);
        struct SUnit {
            double d, expected;
        };
        for (const SUnit& u : {SUnit{1, 3}, SUnit{2, 6}, SUnit{3, 0}, SUnit{4, 30}, SUnit{6, 20}})
            EXPECT_EQ(r->UnitMomentTerm(10, 2, 4, u.d, 3, 5), u.expected) << u.d;

        // Second order: N (w - x), negated in the vertical plane; converged
        // once it moves no more than a fiftieth; added to the moment.
        auto* pForces = dynamic_cast<CTLastKBSnittRec*>(pPoint->FindLastSnittRec(pLoadCase));
        ASSERT_NE(pForces, nullptr);
        pForces->SetFieldFloat(500.0f, 1);
        pForces->SetFieldFloat(-1000.0f, 4);
        EXPECT_TRUE(r->UpdateSecondOrder(1.0, 2));
        EXPECT_EQ(pForces->GetSecondOrderMoment(2), 4000.0);
        EXPECT_FALSE(r->UpdateSecondOrder(1.0, 2));
        const double EI = 210000.0 * 5.4e9;
        int nStatus = -1;
        EXPECT_NEAR(r->ComputeCurvature(210000.0, FALSE, nStatus), 500.0 / EI, 1e-18);
        EXPECT_EQ(nStatus, 0);
        EXPECT_NEAR(r->ComputeCurvature(210000.0, TRUE, nStatus), 4500.0 / EI, 1e-18);
        r->AddSecondOrder(2);
        EXPECT_EQ(pForces->GetFieldFloat(1), 4500.0f);
    });
    EXPECT_EQ(nResult, 1);
}

// A serviceability combination: the end rotations of a simply supported
// span, q L^3 / (24 E I), in the node records; the extremes of its limit
// state equal the combination's envelopes.
TEST_F(BeamCalculationTest, ServiceabilityFillsNodeDisplacementsAndExtremes)
{
    auto doc = Beam(1);
    LoadAllSpans(*doc);
    Combination(*doc)->SetFieldInt(QV_COMB_SERVICEABILITY, CKombQvRec::fldType);
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    EXPECT_EQ(doc->Run()->CollectSpanDisplacements(), 1);
    const double rotation = kQ * double(kSpanL) * kSpanL * kSpanL / (24 * 210000.0 * 5.4e9);
    CKnutKForskyRec* pNode = doc->Node(0)->FindKombForskyRec(Combination(*doc), -1);
    ASSERT_NE(pNode, nullptr);
    EXPECT_NEAR(std::fabs(pNode->GetFieldFloat(1)), rotation, 1e-9);
    EXPECT_NEAR(std::fabs(pNode->GetFieldFloat(3)), rotation, 1e-9);
    CQvRecord* pExtreme = doc->Node(0)->FindKombKreftRec(nullptr, 1);
    for (const int nFieldId : {1, 2, 3, 4})
        EXPECT_FLOAT_EQ(pExtreme->GetFieldFloat(nFieldId), Support(*doc, 0)->GetFieldFloat(nFieldId)) << nFieldId;
    EXPECT_NEAR(pExtreme->GetFieldFloat(3), kQ * kLm / 2, 1e-4);

    // The span displacements: the extreme record and the combination's,
    // also after a second run; the midspan deflection 5 q L^4 / (384 E I)
    // within the accuracy of the section integration.
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    CQvRecordList* pSpan = doc->Span(0)->GetChildListById(QVL_SPANDISPLACEMENTS);
    ASSERT_EQ(pSpan->GetCount(), 2);
    EXPECT_EQ(pSpan->GetAt(1)->GetFieldRecord(0), Combination(*doc));
    const double deflection = 5 * rotation * kSpanL / 16;
    for (CQvRecord* pRecord : {pSpan->GetAt(0), pSpan->GetAt(1)}) {
        const float largest = std::max(std::fabs(pRecord->GetFieldFloat(1)), std::fabs(pRecord->GetFieldFloat(3)));
        EXPECT_NEAR(largest, deflection, 0.005 * deflection);
    }
}

// A horizontal load counts only in a run of both planes; a vertical-only
// run leaves it out, says so, and shows nothing in the horizontal fields.
TEST_F(BeamCalculationTest, HorizontalLoadsCountOnlyWithBothPlanes)
{
    auto doc = Beam(1);
    AddLoad(*doc, CEnkLastQvRec::kindUniform, 0, 0.0f, kQ)->SetFieldInt(3, CEnkLastQvRec::fldDirection);
    CQvRecordList* pPoints = doc->Span(0)->GetChildListById(QVL_SECTIONS);
    const auto midspan = [&] {
        auto* pPoint = dynamic_cast<CQvTverrElem*>(pPoints->GetAt(pPoints->GetCount() / 2));
        return pPoint->FindKombSnittRec(Combination(*doc), -1);
    };
    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, FALSE), 1);
    EXPECT_TRUE(doc->Run()->HorizontalLoadsLeftOut());
    for (const int nFieldId : {7, 8, 9, 10})
        EXPECT_EQ(midspan()->GetFieldFloat(nFieldId), 0.0f) << nFieldId;

    ASSERT_EQ(doc->Run()->RunCalculation(FALSE, FALSE, TRUE), 1);
    EXPECT_FALSE(doc->Run()->HorizontalLoadsLeftOut());
    EXPECT_NEAR(std::fabs(midspan()->GetFieldFloat(7)), kQ * kLm * kLm / 8, 1e-4);
    EXPECT_EQ(midspan()->GetFieldFloat(1), 0.0f);
}

// The stiffness record of a span is the beam's own, with its matrices.
TEST_F(BeamCalculationTest, SpanStiffnessRecordIsTheBeams)
{
    auto doc = Beam(1);
    CQvRecordList* pStiffness = doc->Span(0)->GetChildListById(QVL_STIFFNESS);
    ASSERT_NE(pStiffness, nullptr);
    EXPECT_NE(dynamic_cast<CQvKStivhetRec*>(pStiffness->GetRecordAt(pStiffness->AddTail())), nullptr);
}
