// The utilisation diagrams of a steel run beside the member checks: the
// five figures in their order, of a combination by the record of its own
// results, of the extremes only with an ultimate combination, none for a
// serviceability combination or before the steel results exist.
#include "beamviews/envelopes/MaxUtnyttFigures.h"
#include "framework/binding/QvMessages.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/RuntimeClass.h"
#include "platform/gfx/RecordingDC.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "programs/kelvra/views/StalKBResultGrafFrame.h"
#include "programs/kelvra/views/StalKBResultGrafView.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/member/StalTverrsnitt.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"
#include "tests/programs/kelvra/views/KelvraViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

const CResourceModule& QvBeamEnvelopesResources();

class StalResultGraphicsTest : public KelvraModelTest {
protected:
    // A steel beam of two spans with a load case and the combinations of
    // the types, calculated with the checks.
    void Build(std::vector<std::pair<int, const char*>> combinations)
    {
        doc = SteelBeam(2, 6000.0f);
        CLastKBRec* pCase = doc->AddUniformLoadCase("Nyttelast", 20.0f);
        for (const auto& [nType, pszName] : combinations)
            CKelvraTestDocument::AddEntry(doc->AddCombination(nType, pszName), pCase, 0, 1.5f, 1.5f);
        ASSERT_EQ(RunChecked(*doc), 1);
    }
    CStalKBResultGrafView* Show() { return window.Show<CStalKBResultGrafView>(doc.get(), 800, 600); }
    // The status the document tells its views.
    static void TellStatus(CStalKBResultGrafView* pView, DWORD dwStatus)
    {
        pView->SendMessage(QVM_CALCSTATUS, WPARAM(dwStatus), 0);
    }
    void Select(CStalKBResultGrafView* pView, CQvRecord* pRecord, int nKind)
    {
        pView->OnChangeView(changeViews.Of(pRecord, nKind));
    }
    // The figures: run-time class, result list and record.
    struct SFigure {
        std::string className;
        int nListId;
        int nIndex;
        bool operator==(const SFigure&) const = default;
    };
    static std::vector<SFigure> Figures(CStalKBResultGrafView* pView)
    {
        std::vector<SFigure> figures;
        for (int i = 0; i < pView->GetFigureCount(); ++i) {
            auto* pFigure = dynamic_cast<CMinMaxFigure*>(pView->GetFigure(i));
            figures.push_back({pFigure ? pFigure->GetRuntimeClass()->m_lpszClassName : "?",
                               pFigure ? pFigure->GetListId() : -1, pFigure ? pFigure->GetRecordIndex() : -1});
        }
        return figures;
    }
    static std::vector<SFigure> FiveOf(int nListId, int nIndex)
    {
        std::vector<SFigure> figures;
        for (const char* pszClass : {"CMaxFriKnekkUtnyttFigure", "CMaxBundetKnekkUtnyttFigure", "CMaxVippUtnyttFigure",
                                     "CMaxSpennUtnyttFigure", "CMaxvonMisesFigure"})
            figures.push_back({pszClass, nListId, nIndex});
        return figures;
    }
    CKombQvRec* Comb(int i) const { return dynamic_cast<CKombQvRec*>(doc->List(QVL_COMBINATIONS)->GetAt(i)); }

    static constexpr DWORD kDesign = CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults;
    static constexpr int kCombinationList = 782;
    static constexpr int kExtremesList = 1314;

    CResourceModuleScope envelopeStrings{QvBeamEnvelopesResources()};
    DocumentPtr<CKelvraTestDocument> doc;
    CChangeViewsScope changeViews;
    CViewWindowScope window;
};

// What the pane shows by the node and the design results: a fire
// combination after an ultimate one takes the second record; a
// serviceability combination and a run without steel results show none.
TEST_F(StalResultGraphicsTest, TheFiguresFollowTheNodeAndTheDesignResults)
{
    Build({{QV_COMB_ULTIMATE, "Brudd"}, {QV_COMB_SERVICEABILITY, "Bruks"}, {QV_COMB_FIRE, "Brann"}});
    CStalKBResultGrafView* pView = Show();
    EXPECT_EQ(pView->GetDesignMode(), CStalKBResultGrafView::kModeUnknown);
    EXPECT_TRUE(Figures(pView).empty()) << "the document has no design results yet";
    struct SCase {
        const char* pszName;
        DWORD dwStatus;
        CQvRecord* pRecord;
        int nKind;
        std::vector<SFigure> figures;
    };
    CVuraDeelkStavElem* pSpan = doc->SteelSpan(1);
    const SCase cases[] = {
        {"ultimate", kDesign, Comb(0), CKombStlBjRec::viewResults, FiveOf(kCombinationList, 0)},
        {"fire after ultimate", kDesign, Comb(2), CKombStlBjRec::viewVipping, FiveOf(kCombinationList, 1)},
        {"span's stresses of the fire", kDesign, pSpan->CapacityRecordOf(Comb(2)), 2, FiveOf(kCombinationList, 1)},
        {"serviceability", kDesign, Comb(1), 0, {}},
        {"extremes", kDesign, doc->Run(), CStaalBjelkeQvRec::viewChecks, FiveOf(kExtremesList, 0)},
        {"no node", kDesign, nullptr, 0, FiveOf(kExtremesList, 0)},
        {"statics only", CQmtDocument::kStaticsResults, Comb(0), CKombStlBjRec::viewResults, {}},
        {"statics only, extremes", CQmtDocument::kStaticsResults, doc->Run(), CStaalBjelkeQvRec::viewChecks, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TellStatus(pView, c.dwStatus);
        Select(pView, c.pRecord, c.nKind);
        EXPECT_EQ(Figures(pView), c.figures);
    }
    // The design results coming back rebuild the figures of the node.
    TellStatus(pView, kDesign);
    EXPECT_EQ(Figures(pView), FiveOf(kExtremesList, 0));
    window.SaveScreenshot("kelvra-diagrams.png");
}

// The extremes over the ultimate combinations draw their curves: with one
// ultimate combination they reach the largest values of its own diagrams.
TEST_F(StalResultGraphicsTest, TheExtremesDrawTheLargestUtilisations)
{
    Build({{QV_COMB_ULTIMATE, "Brudd"}});
    CStalKBResultGrafView* pView = Show();
    TellStatus(pView, kDesign);
    const auto largest = [pView] {
        CRecordingDC dc;
        pView->OnDraw(&dc);
        std::vector<float> values;
        for (int i = 0; i < pView->GetFigureCount(); ++i)
            if (auto* pFigure = dynamic_cast<CMinMaxFigure*>(pView->GetFigure(i)))
                values.push_back(pFigure->GetLargest());
        return values;
    };
    Select(pView, Comb(0), CKombStlBjRec::viewResults);
    const std::vector<float> combination = largest();
    ASSERT_EQ(combination.size(), 5U);
    EXPECT_GT(combination[3], 0.005f) << "the stress utilisation";
    Select(pView, doc->Run(), CStaalBjelkeQvRec::viewChecks);
    ASSERT_EQ(Figures(pView), FiveOf(kExtremesList, 0));
    EXPECT_EQ(largest(), combination);
}

// Span 1 without a lateral-torsional buckling length is not checked for it:
// the diagram of that utilisation draws nothing over it, neither a curve
// nor a label of 0,00, of the combination and of the extremes alike; the
// curve of span 2 starts labelled at its own start. The other diagrams
// still run over both spans.
TEST_F(StalResultGraphicsTest, TheLateralTorsionalDiagramLeavesASpanNotCheckedForItEmpty)
{
    doc = SteelBeam(2, 6000.0f);
    ASSERT_TRUE(doc->SteelSpan(0)->PutFieldFloat(0.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                                                 CStalStavQvElem::fldLtbLength));
    CLastKBRec* pCase = doc->AddUniformLoadCase("Nyttelast", 20.0f);
    CKelvraTestDocument::AddEntry(doc->AddCombination(QV_COMB_ULTIMATE, "Brudd"), pCase, 0, 1.5f, 1.5f);
    ASSERT_EQ(RunChecked(*doc), 1);
    ASSERT_EQ(doc->SteelSpan(0)->GetFieldInt(CStalStavQvElem::fldLateralBuckling), 0);
    CStalKBResultGrafView* pView = Show();
    TellStatus(pView, kDesign);
    for (CQvRecord* pNode : {static_cast<CQvRecord*>(Comb(0)), static_cast<CQvRecord*>(doc->Run())}) {
        SCOPED_TRACE(pNode == doc->Run() ? "extremes" : "Brudd");
        Select(pView, pNode, pNode == doc->Run() ? int(CStaalBjelkeQvRec::viewChecks) : int(CKombStlBjRec::viewResults));
        ASSERT_EQ(pView->GetFigureCount(), 5);
        CRecordingDC dc;
        pView->OnDraw(&dc);
        for (int i = 0; i < pView->GetFigureCount(); ++i) {
            auto* pFigure = dynamic_cast<CMinMaxFigure*>(pView->GetFigure(i));
            ASSERT_NE(pFigure, nullptr);
            const std::vector<CMinMaxPoint>& labels = pFigure->GetLabelsA();
            ASSERT_FALSE(labels.empty()) << i;
            const bool bLateral = dynamic_cast<CMaxVippUtnyttFigure*>(pFigure) != nullptr;
            const bool bOverSpan1 =
                std::any_of(labels.begin(), labels.end(), [](const CMinMaxPoint& p) { return p.x < 6000.0f; });
            EXPECT_EQ(bOverSpan1, !bLateral) << pFigure->GetRuntimeClass()->m_lpszClassName;
            if (bLateral) {
                EXPECT_EQ(labels.front().x, 6000.0f);
                EXPECT_GT(labels.front().value, 0.0f) << "the utilisation at the middle support";
            }
        }
    }
}

// Fire combinations alone have no extremes.
TEST_F(StalResultGraphicsTest, NoExtremesWithoutAnUltimateCombination)
{
    Build({{QV_COMB_FIRE, "Brann"}});
    CStalKBResultGrafView* pView = Show();
    TellStatus(pView, kDesign);
    Select(pView, doc->Run(), CStaalBjelkeQvRec::viewChecks);
    EXPECT_TRUE(Figures(pView).empty());
    Select(pView, Comb(0), CKombStlBjRec::viewResults);
    EXPECT_EQ(Figures(pView), FiveOf(kCombinationList, 0));
}

// Opened with the design results, the pane shows the extremes before any
// status message.
TEST_F(StalResultGraphicsTest, AnOpenedRunShowsItsResultsAtOnce)
{
    Build({{QV_COMB_ULTIMATE, "Brudd"}});
    doc->SetCalcStatus(kDesign);
    CStalKBResultGrafView* pView = Show();
    EXPECT_EQ(pView->GetDesignMode(), CStalKBResultGrafView::kModeUnknown);
    EXPECT_EQ(Figures(pView), FiveOf(kExtremesList, 0));
}

// A combination inserted before the calculated ones: a calculated
// combination's diagrams still read the results of that combination.
TEST_F(StalResultGraphicsTest, ACombinationInsertedFirstKeepsItsOwnDiagrams)
{
    Build({{QV_COMB_ULTIMATE, "Brudd"}, {QV_COMB_FIRE, "Brann"}});
    CQvRecordList* pCombinations = doc->List(QVL_COMBINATIONS);
    auto* pNew = dynamic_cast<CKombQvRec*>(pCombinations->GetRecordAt(pCombinations->InsertBeforeIndex(0)));
    ASSERT_NE(pNew, nullptr);
    pNew->SetFieldInt(QV_COMB_ULTIMATE, CKombQvRec::fldType);
    ASSERT_EQ(Comb(2)->GetFieldString(CKombQvRec::fldName), "Brann");
    CStalKBResultGrafView* pView = Show();
    TellStatus(pView, kDesign);
    Select(pView, Comb(2), CKombStlBjRec::viewResults);
    const std::vector<SFigure> figures = Figures(pView);
    ASSERT_EQ(figures.size(), 5u);
    // The record the figures read at a point belongs to "Brann".
    CStalTverrsnitt* pPoint = SteelPointsOf(doc->SteelSpan(0)).front();
    CQvRecord* pRecord = pPoint->GetChildListById(CStalTverrsnitt::kResultListId)->GetAt(figures[0].nIndex);
    EXPECT_EQ(pRecord, pPoint->PointResultOfCombination(Comb(2)));
}

// The pane's frame makes the utilisations' view.
TEST_F(StalResultGraphicsTest, TheFrameMakesTheUtilisationView)
{
    CStalKBResultGrafFrame frame;
    EXPECT_EQ(frame.GetDrawViewClass(), RUNTIME_CLASS(CStalKBResultGrafView));
    EXPECT_NE(CRuntimeClass::FromName("CStalKBResultGrafFrame"), nullptr);
}
