// The member-check tables of a calculated steel run: two spans of IPE 300
// under 20 kN/m with an ultimate, a serviceability and a fire combination.
// Each table shows its headers and one row per span with the fields of the
// span's result of the combination; the extremes show the summary with the
// moment factors of the governing combination; keyed columns show the
// text of their key; the stresses are headed in U and V for an angle
// designed about its principal axes; the navigation follows the place of
// the combination in its list.
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/CmdUI.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "programs/kelvra/views/StalStavFriKnekkView.h"
#include "programs/kelvra/views/StalStavPlakneView.h"
#include "programs/kelvra/views/StalStavResView.h"
#include "programs/kelvra/views/StalStavStyrtKnekkView.h"
#include "programs/kelvra/views/StalStavVippView.h"
#include "programs/kelvra/views/StalTverrSpennView.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalTverrsnitt.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"
#include "tests/programs/kelvra/views/KelvraViewTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

const CResourceModule& QvBeamResultsResources();
const CResourceModule& QvKelvraResultsResources();
const CResourceModule& QvKelvraResultViewsResources();

namespace {

using R = CStalKapStavResult;
using P = CStalKapTverrResult;

std::string Formatted(CQvRecord* pRecord, int nField)
{
    CString text;
    if (pRecord)
        pRecord->FormatField(text, nField, 0, 0);
    return static_cast<const char*>(text);
}

class StalResultViewsTest : public KelvraModelTest {
protected:
    void SetUp() override
    {
        doc = SteelBeam(2, 6000.0f);
        CLastKBRec* pCase = doc->AddUniformLoadCase("Nyttelast", 20.0f);
        for (const auto& [nType, pszName] : {std::pair{QV_COMB_ULTIMATE, "Brudd"}, std::pair{QV_COMB_SERVICEABILITY, "Bruks"},
                                             std::pair{QV_COMB_FIRE, "Brann"}})
            CKelvraTestDocument::AddEntry(doc->AddCombination(nType, pszName), pCase, 0, 1.5f, 1.5f);
        ASSERT_EQ(RunChecked(*doc), 1);
        doc->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDesignResults);
    }
    template <class TView>
    TView* Show()
    {
        return window.Show<TView>(doc.get(), 1000, 300);
    }
    template <class TView>
    CStalStavTableView* ShowAs()
    {
        return Show<TView>();
    }
    // The view shows the record's node of the kind.
    BOOL Select(CQvFormView* pView, CQvRecord* pRecord, int nKind)
    {
        const BOOL bShown = pView->OnChangeView(changeViews.Of(pRecord, nKind));
        CUiTest::ProcessEvents();
        return bShown;
    }
    static CSpreadControl* Grid(CQvFormView* pView, int nId)
    {
        return dynamic_cast<CSpreadControl*>(pView->GetDlgItem(nId));
    }
    static std::vector<std::string> Row(CSpreadControl* pGrid, long nRow)
    {
        std::vector<std::string> texts;
        for (long nCol = 0; nCol <= pGrid->GetColCount(); ++nCol)
            texts.push_back(static_cast<const char*>(pGrid->GetCellText(nCol, nRow)));
        return texts;
    }
    static std::string Title(CWnd* pView) { return static_cast<const char*>(pView->GetDlgItem(1941)->GetWindowText()); }
    CKombQvRec* Comb(int i) const { return dynamic_cast<CKombQvRec*>(doc->List(QVL_COMBINATIONS)->GetAt(i)); }
    CVuraDeelkStavElem* Span(int i) const { return doc->SteelSpan(i); }
    // Previous, overview, edit, next as the view's command update sets them.
    static std::array<bool, 4> Navigation(CTBasKBListAlfaView* pView)
    {
        std::array<bool, 4> states{};
        int i = 0;
        for (const UINT nID : {ID_QV_OBJECT_PREVIOUS, ID_QV_OBJECT_OVERVIEW, ID_QV_OBJECT_EDIT, ID_QV_OBJECT_NEXT}) {
            CCmdUI state(nID);
            pView->OnUpdateObjectCommand(&state);
            states[std::size_t(i++)] = state.m_bEnabled != FALSE;
        }
        return states;
    }

    CResourceModuleScope resultStrings{QvBeamResultsResources()};
    CResourceModuleScope kelvraResults{QvKelvraResultsResources()};
    CResourceModuleScope kelvraResultViews{QvKelvraResultViewsResources()};
    DocumentPtr<CKelvraTestDocument> doc;
    CChangeViewsScope changeViews;
    CViewWindowScope window;
};

// Every member table of the ultimate combination: its headers, one row per
// span, and in each cell the formatted field of the span's result.
TEST_F(StalResultViewsTest, EveryMemberTableShowsTheSpansResults)
{
    struct SCase {
        const char* pszName;
        CStalStavTableView* (StalResultViewsTest::*show)();
        int nKind;
        int nGridId;
        std::vector<std::string> headers;
        std::vector<int> fields; // of the result, by grid column 1 on; -1 the capacity record's next
    };
    const SCase cases[] = {
        {"results", &StalResultViewsTest::ShowAs<CStalStavResView>, CKombStlBjRec::viewResults, 2161,
         {"Felt", "UtnY", "UtnZ", "UtnLT", "UtnW", "UtnS", "vMises (MPa)", "Tv.Kl", "Beregn.", "BetaMy", "BetaMz",
          "Theta cr"},
         {R::fldUtnY, R::fldUtnZ, R::fldUtnLT, -2, R::fldUtnS, R::fldVonMises, R::fldClass, R::fldMethod, -1, -1,
          R::fldThetaCr}},
        {"braced", &StalResultViewsTest::ShowAs<CStalStavStyrtKnekkView>, CKombStlBjRec::viewStyrtKnekk, 2163,
         {"Felt", "my y", "ky", "LambdaY", "LambdaY'", "ChiY", "Beta A", "Nkyd (kN)"},
         {R::fldMuY, R::fldKy, R::fldLambdaY, R::fldRelLambdaY, R::fldChiY, R::fldBetaA, R::fldNkyd}},
        {"free", &StalResultViewsTest::ShowAs<CStalStavFriKnekkView>, CKombStlBjRec::viewFriKnekk, 2163,
         {"Felt", "my z", "kz", "LambdaZ", "LambdaZ'", "ChiZ", "Beta A", "Nkzd (kN)"},
         {R::fldMuZ, R::fldKz, R::fldLambdaZ, R::fldRelLambdaZ, R::fldChiZ, R::fldBetaA, R::fldNkzd}},
        {"lateral", &StalResultViewsTest::ShowAs<CStalStavVippView>, CKombStlBjRec::viewVipping, 2163,
         {"Felt", "my LT", "kLT", "Mcr (kNm)", "LambdaLT'", "KappaLT", "Beta Wp", "Mdb (kNm)"},
         {R::fldMuLT, R::fldKLT, R::fldMcr, R::fldRelLambdaLT, R::fldChiLT, R::fldBetaW, R::fldMdb}},
        {"plate", &StalResultViewsTest::ShowAs<CStalStavPlakneView>, CKombStlBjRec::viewPlakne, 2163,
         {"Felt", "Steg.", "Utn", "Chiw", "Lambdaw'"}, {-2, R::fldShearBuckling, R::fldChiW, R::fldLambdaW}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CStalStavTableView* pView = (this->*c.show)();
        ASSERT_TRUE(Select(pView, Comb(0), c.nKind));
        EXPECT_EQ(Title(pView), "Brudd");
        CSpreadControl* pGrid = Grid(pView, c.nGridId);
        ASSERT_NE(pGrid, nullptr);
        EXPECT_EQ(Row(pGrid, 0), c.headers);
        ASSERT_EQ(pGrid->GetDataRowCount(), 2);
        for (int nSpan = 0; nSpan < 2; ++nSpan) {
            CStalKapStavResult* pResult = Span(nSpan)->ResultRecordOf(Comb(0));
            CStaalKapStavRec* pCapacity = Span(nSpan)->CapacityRecordOf(Comb(0));
            const std::vector<std::string> row = Row(pGrid, nSpan + 1);
            for (std::size_t k = 0; k < c.fields.size(); ++k) {
                const int nField = c.fields[k];
                if (nField == -2)
                    continue; // keyed: below
                const std::string expected = nField >= 0 ? Formatted(pResult, nField)
                                                         : Formatted(pCapacity, k == 8 ? CStaalKapStavRec::fldBetaMy
                                                                                       : CStaalKapStavRec::fldBetaMz);
                EXPECT_EQ(row[k + 1], expected) << "column " << k + 1 << " span " << nSpan;
                EXPECT_NE(expected, "") << "column " << k + 1 << " span " << nSpan;
            }
        }
        window.Close();
    }
}

// The extremes of the run's checks: the summary of every span over the
// ultimate combinations, with the moment factors of the capacity record
// of the governing combination.
TEST_F(StalResultViewsTest, TheExtremesShowTheSummaryAndTheGoverningFactors)
{
    auto* pView = Show<CStalStavResView>();
    ASSERT_TRUE(Select(pView, doc->Run(), CStaalBjelkeQvRec::viewChecks));
    EXPECT_EQ(Title(pView), "Ekstremverdier fra alle bruddkombinasjoner");
    EXPECT_EQ(pView->GetCombination(), nullptr);
    CSpreadControl* pGrid = Grid(pView, 2161);
    for (int nSpan = 0; nSpan < 2; ++nSpan) {
        CStalKapStavResult* pSummary = Span(nSpan)->GetStalStatics()->GetSummary();
        ASSERT_NE(pSummary, nullptr);
        CStaalKapStavRec* pGoverning = pSummary->GetCapacity();
        ASSERT_NE(pGoverning, nullptr);
        // Make the factors of the governing record tell apart from the others'.
        pGoverning->SetFieldFloat(1.23f + float(nSpan), CStaalKapStavRec::fldBetaMy);
        pGoverning->SetFieldFloat(0.45f, CStaalKapStavRec::fldBetaMz);
        pGrid->RefreshAll();
        const std::vector<std::string> row = Row(pGrid, nSpan + 1);
        EXPECT_EQ(row[1], Formatted(pSummary, R::fldUtnY));
        EXPECT_EQ(row[6], Formatted(pSummary, R::fldVonMises));
        EXPECT_EQ(row[9], Formatted(pGoverning, CStaalKapStavRec::fldBetaMy));
        EXPECT_EQ(row[10], Formatted(pGoverning, CStaalKapStavRec::fldBetaMz));
    }
    window.SaveScreenshot("kelvra-extremes.png");
    // Other nodes leave the table as it is.
    EXPECT_FALSE(Select(pView, Comb(0), CKombStlBjRec::viewVipping));
    EXPECT_EQ(Title(pView), "Ekstremverdier fra alle bruddkombinasjoner");
}

// A web check shows its key's text in "UtnW" and "Steg.": 0 (not checked)
// "****", 1 "OK", 2 "Ikke OK".
TEST_F(StalResultViewsTest, TheWebChecksShowTheirKeys)
{
    struct SCase {
        int nField;
        int nKind;
        int nGridId;
        long nCol;
    };
    const char* const texts[] = {"****", "OK", "Ikke OK"};
    for (const SCase& c : {SCase{R::fldPlateBuckling, CKombStlBjRec::viewResults, 2161, 4},
                           SCase{R::fldWebBuckling, CKombStlBjRec::viewPlakne, 2163, 1}}) {
        CStalStavTableView* pView = c.nKind == CKombStlBjRec::viewResults ? ShowAs<CStalStavResView>()
                                                                          : ShowAs<CStalStavPlakneView>();
        ASSERT_TRUE(Select(pView, Comb(2), c.nKind));
        CSpreadControl* pGrid = Grid(pView, c.nGridId);
        for (int nKey = 0; nKey < 3; ++nKey) {
            Span(1)->ResultRecordOf(Comb(2))->SetFieldInt(nKey, c.nField);
            pGrid->RefreshAll();
            EXPECT_EQ(std::string(pGrid->GetCellText(c.nCol, 2)), texts[nKey]) << c.nField << " key " << nKey;
        }
        window.Close();
    }
}

// The stresses of a span: its number, length and combination above the
// points; "U.Komb" by its key, 6 and 7 as well; the moment and shear
// columns in U and V on an angle designed about its principal axes, back
// in y and z on the IPE of the next span.
TEST_F(StalResultViewsTest, TheStressesFollowTheSpanAndItsAxes)
{
    auto* pAngle = CStalGeomKBRec::CreateByShape(CStalGeomShapes::shapeL);
    doc->List(QVL_GEOMETRIES)->AddTail(pAngle);
    pAngle->SetFieldInt(TRUE, CStalGeomQvRec::fldFlag);
    ASSERT_TRUE(pAngle->UseUV());
    SteelPointsOf(Span(0)).front()->SetFieldRecord(pAngle, CQvTverrElem::fldGeometry);

    auto* pView = Show<CStalTverrSpennView>();
    CSpreadControl* pGrid = Grid(pView, 2162);
    const auto headers = [&] {
        std::vector<std::string> texts;
        for (long nCol = 3; nCol <= 6; ++nCol)
            texts.push_back(static_cast<const char*>(pGrid->GetCellText(nCol, 0)));
        return texts;
    };
    const std::vector<std::string> uv = {"mu", "mv", "vu", "vv"}, yz = {"my", "mz", "vy", "vz"};
    ASSERT_TRUE(Select(pView, Span(0)->CapacityRecordOf(Comb(0)), 2));
    EXPECT_EQ(Title(pView), "Brudd");
    EXPECT_EQ(std::string(pView->GetDlgItem(1032)->GetWindowText()), "1");
    EXPECT_EQ(std::string(pView->GetDlgItem(1036)->GetWindowText()), Formatted(Span(0), CStavQvElem::fldLength));
    EXPECT_EQ(headers(), uv);
    const std::vector<CStalTverrsnitt*> points = SteelPointsOf(Span(0));
    ASSERT_EQ(pGrid->GetDataRowCount(), long(points.size()));
    CStalKapTverrResult* pMid = points[points.size() / 2]->PointResultOfCombination(Comb(0));
    const std::vector<std::string> row = Row(pGrid, long(points.size() / 2) + 1);
    EXPECT_EQ(row[1], Formatted(points[points.size() / 2], CQvTverrElem::fldPosition));
    EXPECT_EQ(row[3], Formatted(pMid, P::fldMy));
    EXPECT_EQ(row[7], Formatted(pMid, P::fldUtn));
    EXPECT_EQ(row[17], Formatted(pMid, P::fldVonMises));
    ASSERT_TRUE(Select(pView, Span(1)->CapacityRecordOf(Comb(2)), 2));
    EXPECT_EQ(Title(pView), "Brann");
    window.SaveScreenshot("kelvra-stresses.png");
    EXPECT_EQ(std::string(pView->GetDlgItem(1032)->GetWindowText()), "2");
    EXPECT_EQ(headers(), yz);
    // The member itself: no combination, no values.
    ASSERT_TRUE(Select(pView, Span(0), 2));
    EXPECT_EQ(Title(pView), "");
    EXPECT_EQ(headers(), uv);
    EXPECT_EQ(std::string(pGrid->GetCellText(7, 1)), "");
}

// "U.Komb" by its key, 6 and 7 as well.
TEST_F(StalResultViewsTest, TheStressesShowTheCombinationOfForcesByItsKey)
{
    auto* pView = Show<CStalTverrSpennView>();
    CSpreadControl* pGrid = Grid(pView, 2162);
    ASSERT_TRUE(Select(pView, Span(0)->CapacityRecordOf(Comb(0)), 2));
    const std::vector<CStalTverrsnitt*> points = SteelPointsOf(Span(0));
    CStalKapTverrResult* pMid = points[points.size() / 2]->PointResultOfCombination(Comb(0));
    const char* const keys[] = {"Data ikke satt", "Enkeltvis", "My++", "Mz++", "My + Mz", "N++", "Mz + Vy",
                                "N + Mz +Vy"};
    for (int nKey = 0; nKey < 8; ++nKey) {
        pMid->SetFieldInt(nKey, P::fldCode);
        pGrid->RefreshAll();
        EXPECT_EQ(std::string(pGrid->GetCellText(8, long(points.size() / 2) + 1)), keys[nKey]);
    }
}

// "Forrige" and "Neste" by the combination's place in its list, "Editere"
// only in the member results; without a combination the member results
// never edit.
TEST_F(StalResultViewsTest, TheNavigationFollowsTheCombinationsPlace)
{
    using S = std::array<bool, 4>; // previous, overview, edit, next
    auto* pResults = Show<CStalStavResView>();
    for (const auto& [nComb, states] : {std::pair{0, S{false, true, true, true}}, std::pair{2, S{true, true, true, false}}}) {
        ASSERT_TRUE(Select(pResults, Comb(nComb), CKombStlBjRec::viewResults));
        EXPECT_EQ(Navigation(pResults), states) << nComb;
    }
    ASSERT_TRUE(Select(pResults, doc->Run(), CStaalBjelkeQvRec::viewChecks));
    EXPECT_FALSE(Navigation(pResults)[2]);
    window.Close();

    CStalStavTableView* pVipp = ShowAs<CStalStavVippView>();
    ASSERT_TRUE(Select(pVipp, Comb(0), CKombStlBjRec::viewVipping));
    EXPECT_EQ(Navigation(pVipp), (S{false, true, false, true}));
    ASSERT_TRUE(Select(pVipp, Comb(2), CKombStlBjRec::viewVipping));
    EXPECT_EQ(Navigation(pVipp), (S{true, true, false, false}));
}

} // namespace
