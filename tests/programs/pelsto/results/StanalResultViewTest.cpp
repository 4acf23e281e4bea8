// The result tables of a calculated run: an HEA 200 in S355 under three
// sets of section forces, checked for buckling about both axes and for
// lateral-torsional buckling. Each table shows its headers, one row per
// set, keyed columns by their texts and the buckling capacities with the
// sign the printout uses.
#include "tests/programs/pelsto/views/PelstoViewTestSupport.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "platform/grid/GridTest.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "programs/pelsto/results/TKnekkYStalAnalSnittView.h"
#include "programs/pelsto/results/TKnekkZStalAnalSnittView.h"
#include "programs/pelsto/results/TKpsStalAnalSnittView.h"
#include "programs/pelsto/results/TPlakneStalAnalSnittView.h"
#include "programs/pelsto/results/TResStalAnalSnittView.h"
#include "programs/pelsto/results/TSpeStalAnalSnittView.h"
#include "programs/pelsto/results/TVippStalAnalSnittView.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "framework/tree/QvChangeView.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/pelsto/model/results/TResStalAnalSnittList.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/geometry/StalGeomShapes.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/profiles/StlProfil_L.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

#include <string>
#include <utility>
#include <vector>

namespace {

using M = CStalStavQvElem;

} // namespace

class StanalResultViewTest : public PelstoViewTest {
public:
    template <class TView>
    CStanalResultView* ShowTable()
    {
        return Show<TView>(1000, 260);
    }

protected:
    void SetUp() override
    {
        UseHea();
        CStalAnalStavElem* pMember = Run()->GetMember();
        pMember->SetFieldFloat(4000.0f, CStavQvElem::fldLength);
        for (const int nFieldId : {M::fldBracedBuckling, M::fldFreeBuckling, M::fldLateralBuckling})
            pMember->SetFieldBool(TRUE, nFieldId);
        for (const int nFieldId : {M::fldBracedLength, M::fldFreeLength, M::fldLtbLength})
            pMember->SetFieldFloat(4000.0f, nFieldId);
        AddSet({-200, 0, 40});
        AddSet({-300});
        AddSet({0, 10, 60, 0, 20});
        ASSERT_TRUE(doc->DoCalculation());
        ASSERT_EQ(doc->CalculateResults(), 1);
    }
    // The headers of the grid's row 0 and the texts of a row.
    static std::vector<std::string> Row(CSpreadControl* pGrid, long nRow, long nCols)
    {
        std::vector<std::string> texts;
        for (long nCol = 0; nCol <= nCols; ++nCol)
            texts.push_back(std::string(pGrid->GetCellText(nCol, nRow)));
        return texts;
    }
    CStalKapStavResult* MemberResult(int nSet)
    {
        auto* pCapacity = static_cast<CStaalKapStavRec*>(Run()->GetMemberCapacities()->GetAt(nSet));
        return dynamic_cast<CStalKapStavResult*>(pCapacity->GetFieldRecord(CStaalKapStavRec::fldMemberResult));
    }
};

namespace {

struct SResultTable {
    const char* pszName;
    CStanalResultView* (StanalResultViewTest::*show)();
    std::vector<std::string> headers;
};

} // namespace

// Each view of the results shows its headers, whole, and one row per set.
TEST_F(StanalResultViewTest, EveryTableShowsItsHeadersAndOneRowPerSet)
{
    using T = StanalResultViewTest;
    const SResultTable tables[] = {
        {"summary",
         &T::ShowTable<CTResStalAnalSnittView>,
         {"Tilf.", "UtnY", "UtnZ", "UtnLT", "UtnW", "UtnS", "vMises (MPa)", "Tv.Kl", "Beregn.", "Theta cr"}},
        {"section",
         &T::ShowTable<CTSpeStalAnalSnittView>,
         {"Tilf.", "n", "my", "mz", "vy", "vz", "mx", "Utn", "nv'", "mny'", "mnvy'", "mnz'", "mnvz'", "Alfa", "Beta"}},
        {"combined",
         &T::ShowTable<CTKpsStalAnalSnittView>,
         {"Tilf.", "ny", "nz", "my y", "my z", "ky", "kz", "my LT", "kLT"}},
        {"about y",
         &T::ShowTable<CTKnekkYStalAnalSnittView>,
         {"Tilf.", "KurveY", "AlfaY", "LambdaY", "Beta A", "LambdaY'", "ChiY", "Nkyd (kN)"}},
        {"about z",
         &T::ShowTable<CTKnekkZStalAnalSnittView>,
         {"Tilf.", "KurveZ", "AlfaZ", "LambdaZ", "Beta A", "LambdaZ'", "ChiZ", "Nkzd (kN)"}},
        {"lateral",
         &T::ShowTable<CTVippStalAnalSnittView>,
         {"Tilf.", "Mcr (kNm)", "LambdaLT'", "ChiLT", "Beta Wp", "Mdb (kNm)"}},
        {"plate", &T::ShowTable<CTPlakneStalAnalSnittView>, {"Tilf.", "Steg.", "Utn", "Chiw", "Lambdaw'"}},
    };
    for (const SResultTable& table : tables) {
        SCOPED_TRACE(table.pszName);
        CStanalResultView* pView = (this->*table.show)();
        CSpreadControl* pGrid = pView->GetGrid();
        ASSERT_TRUE(pGrid);
        const long nCols = long(table.headers.size()) - 1;
        EXPECT_EQ(Row(pGrid, 0, nCols), table.headers);
        for (long nCol = 0; nCol <= nCols; ++nCol)
            EXPECT_TRUE(CGridTest::HeaderFits(pGrid, nCol)) << table.headers[std::size_t(nCol)] << " is cut short";
        for (long nRow = 1; nRow <= 3; ++nRow)
            EXPECT_NE(pGrid->GetCellText(1, nRow), "") << nRow;
        EXPECT_EQ(pGrid->GetCellText(1, 4), "");
        m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
    }
}

TEST_F(StanalResultViewTest, TheSummaryShowsTheUtilisationsOfEachSet)
{
    CTResStalAnalSnittView* pView = Show<CTResStalAnalSnittView>(1000, 260);
    CSpreadControl* pGrid = pView->GetGrid();
    // Set 2, N = -300 kN alone: stresses 300e3 / (5380 * 322.73) = 0.17,
    // elastic, class 1 under compression for an HEA 200 in S355? The
    // flanges are of class 3, so the whole section is.
    EXPECT_EQ(pGrid->GetCellText(5, 2), "0,17");
    EXPECT_EQ(pGrid->GetCellText(7, 2), "3");
    EXPECT_EQ(pGrid->GetCellText(8, 2), "Elastisk");
    CUiTest::SaveScreenshot(m_pFrame, "pelsto_result_summary_view.png");
}

TEST_F(StanalResultViewTest, KeyedColumnsShowTheirTextsAndCapacitiesTheirPrintedSign)
{
    // HEA 200 (h / b = 0.95, tf = 10 mm): curve b about y, c about z.
    CTKnekkYStalAnalSnittView* pY = Show<CTKnekkYStalAnalSnittView>(1000, 260);
    EXPECT_EQ(pY->GetGrid()->GetCellText(1, 1), "b");
    const float nkyd = MemberResult(0)->GetFieldFloat(CStalKapStavResult::fldNkyd);
    ASSERT_NE(nkyd, 0.0f);
    EXPECT_EQ(pY->GetGrid()->GetCellText(7, 1).Left(1) == "-", nkyd > 0) << nkyd;
    CUiTest::SaveScreenshot(m_pFrame, "pelsto_result_buckling_y_view.png");
    m_pFrame->DestroyWindow();
    m_pFrame = nullptr;

    CTKnekkZStalAnalSnittView* pZ = Show<CTKnekkZStalAnalSnittView>(1000, 260);
    EXPECT_EQ(pZ->GetGrid()->GetCellText(1, 1), "c");
    m_pFrame->DestroyWindow();
    m_pFrame = nullptr;

    // The web of an HEA under these sets holds: "OK" or, unchecked, "****".
    CTPlakneStalAnalSnittView* pPlate = Show<CTPlakneStalAnalSnittView>(1000, 260);
    const int nState = MemberResult(0)->GetFieldInt(CStalKapStavResult::fldWebBuckling);
    const char* states[] = {"****", "OK", "Ikke OK"};
    ASSERT_TRUE(nState >= 0 && nState <= 2) << nState;
    EXPECT_EQ(pPlate->GetGrid()->GetCellText(1, 1), states[nState]);
}

// Results that no longer fit the input show no figure, no key text ("OK")
// and no class, and every table says so over its rows; a new calculation
// shows them again. The results fall out of date by a change of the input,
// by a run that failed, and stay so in a file saved and opened again.
TEST_F(StanalResultViewTest, ResultsThatAreNotValidShowNoFigureAndSaySo)
{
    using T = StanalResultViewTest;
    CStanalResultView* (T::*const tables[])() = {
        &T::ShowTable<CTResStalAnalSnittView>,    &T::ShowTable<CTSpeStalAnalSnittView>,
        &T::ShowTable<CTKpsStalAnalSnittView>,    &T::ShowTable<CTKnekkYStalAnalSnittView>,
        &T::ShowTable<CTKnekkZStalAnalSnittView>, &T::ShowTable<CTVippStalAnalSnittView>,
        &T::ShowTable<CTPlakneStalAnalSnittView>,
    };
    const CString invalid = "Resultatene er ugyldige.";
    // Every table: its notice, and whether some data cell shows a text.
    const auto expectTables = [&](bool bValid, const char* pszScreenshot) {
        bool bFirst = true;
        for (CStanalResultView* (T::*show)() : tables) {
            CStanalResultView* pView = (this->*show)();
            SCOPED_TRACE(pView->GetRuntimeClass()->m_lpszClassName);
            CSpreadControl* pGrid = pView->GetGrid();
            ASSERT_TRUE(pGrid);
            EXPECT_EQ(pGrid->GetNotice(), bValid ? CString() : invalid);
            bool bAnyText = false;
            for (long nRow = 1; nRow <= 3; ++nRow)
                for (long nCol = 1; nCol <= pGrid->GetColCount(); ++nCol)
                    bAnyText = bAnyText || !pGrid->GetCellText(nCol, nRow).IsEmpty();
            EXPECT_EQ(bAnyText, bValid);
            if (std::exchange(bFirst, false) && pszScreenshot)
                CUiTest::SaveScreenshot(m_pFrame, pszScreenshot);
            m_pFrame->DestroyWindow();
            m_pFrame = nullptr;
        }
    };
    expectTables(true, nullptr);

    struct SCase {
        const char* pszName;
        std::function<void()> invalidate;
    };
    const SCase cases[] = {
        {"input changed",
         [&] {
             CQvRecord* pSet = Run()->GetForceSets()->GetAt(0);
             ASSERT_TRUE(pSet->PutFieldFloat(-250.0f, QVP_VALIDATEAFTER, nullptr, CStaalKapSnittRec::fldN));
         }},
        {"run failed",
         [&] {
             // A steel without strength, as a file may hold it.
             CStaalMatAnalRec* pSteel = Run()->GetMaterial();
             const int grade = pSteel->GetFieldInt(CStaalMatQvRec::fldGrade);
             const float yield = pSteel->GetFieldFloat(CStaalMatQvRec::fldYield);
             pSteel->SetFieldInt(CStaalMatQvRec::kGradeUnknown, CStaalMatQvRec::fldGrade);
             pSteel->SetFieldFloat(0.0f, CStaalMatQvRec::fldYield);
             doc->RunCalculation();
             pSteel->SetFieldInt(grade, CStaalMatQvRec::fldGrade);
             pSteel->SetFieldFloat(yield, CStaalMatQvRec::fldYield);
         }},
        {"file saved so",
         [&] {
             CQvRecord* pSet = Run()->GetForceSets()->GetAt(1);
             ASSERT_TRUE(pSet->PutFieldFloat(-310.0f, QVP_VALIDATEAFTER, nullptr, CStaalKapSnittRec::fldN));
             const std::string path = Save(*doc, "stale.sta");
             doc = Open(path.c_str());
             ASSERT_TRUE(doc);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        c.invalidate();
        ASSERT_EQ(doc->GetCalcStatus() & CQmtDocument::kSectionResults, 0u);
        expectTables(false, &c == cases ? "pelsto_result_invalid_view.png" : nullptr);
        ASSERT_TRUE(doc->DoCalculation());
        ASSERT_EQ(doc->CalculateResults(), 1);
        expectTables(true, nullptr);
    }
}

// A fire calculation at 500 C. Where a flexural or lateral-torsional
// buckling check is made for a set, its critical temperature is not
// computed ("****"), even where the section governs at 20 C, and a note
// under the grid says why; where no such check is made (a tension that no
// buckling check concerns, or a member checked for no buckling), it is the
// formula's value, and without a set with such a check there is no note. Outside fire no critical temperature is computed, and that needs
// no note. The open view follows each calculation and each change of the
// input, and keeps the note under its grid when it grows.
TEST_F(StanalResultViewTest, ACriticalTemperatureWhereBucklingGovernsInFireIsNotComputedAndTheNoteSaysWhy)
{
    const CString note = "Kritisk temperatur er bare beregnet for staver uten kontroll for knekking og vipping; "
                         "se brannkontrollen ved kombinasjonens temperatur.";
    // Set 4: a tension of 300 kN.
    AddSet({300});
    ASSERT_TRUE(doc->DoCalculation());
    ASSERT_EQ(doc->CalculateResults(), 1);
    // Sets 2 (300 kN compression) and 4 checked for the section alone:
    // theta_cr = 39,19 ln(1 / (0,9674 mu0^3,833) - 1) + 482 with mu0 =
    // N / (A fy) at 20 C, GammaM 1,0 in fire (HEA 200: A = 5380 mm2).
    const double mu0 = 300e3 / (5380.0 * 355.0);
    CString formula;
    formula.Format("%.0f", 39.19 * std::log(1.0 / (0.9674 * std::pow(mu0, 3.833)) - 1.0) + 482.0);
    const std::string value(formula);
    ASSERT_EQ(value, "761");
    const std::string any = "a value";

    CTResStalAnalSnittView* pView = Show<CTResStalAnalSnittView>(1000, 260);
    CSpreadControl* pGrid = pView->GetGrid();
    CWnd* pNote = pView->GetDlgItem(IDC_STANAL_RESULTS_NOTE);
    ASSERT_TRUE(pGrid && pNote);
    constexpr long kThetaCr = 9;
    ASSERT_EQ(std::string(pGrid->GetCellText(kThetaCr, 0)), "Theta cr");
    const auto expectNote = [&](bool bShown) {
        EXPECT_EQ(bool(pNote->IsWindowVisible()), bShown);
        if (!bShown)
            return;
        EXPECT_EQ(pNote->GetWindowText(), note);
        // Under the grid, inside the view.
        RECT grid{}, text{}, view{};
        pGrid->GetWindowRect(&grid);
        pNote->GetWindowRect(&text);
        pView->GetWindowRect(&view);
        EXPECT_GE(text.top, grid.bottom);
        EXPECT_GT(text.bottom, text.top);
        EXPECT_LE(text.bottom, view.bottom);
        EXPECT_EQ(text.left, grid.left);
        EXPECT_EQ(text.right, grid.right);
    };
    CStaalMatAnalRec* pSteel = Run()->GetMaterial();
    CStalAnalStavElem* pMember = Run()->GetMember();
    struct SCase {
        const char* pszName;
        bool bFire;
        bool bStability;
        std::vector<std::string> thetaCr; // sets 1 to 4
        bool bNote;
    };
    // At 20 C lateral-torsional buckling (0,59, as buckling about z)
    // governs set 1, buckling about z (0,34) set 2, the section (0,71
    // against 0,56 for lateral-torsional buckling, which is checked) set 3,
    // and the section the tension of set 4, which no buckling check
    // concerns.
    const SCase cases[] = {
        {"no fire", false, true, {"****", "****", "****", "****"}, false},
        {"fire, buckling checked in sets 1 to 3", true, true, {"****", "****", "****", value}, true},
        {"fire, no buckling checked", true, false, {any, value, any, value}, false},
        {"fire, buckling checked again", true, true, {"****", "****", "****", value}, true},
        {"no fire again", false, true, {"****", "****", "****", "****"}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        bool bChanged = false;
        if (bool(pSteel->GetFieldInt(CStaalMatAnalRec::fldFire)) != c.bFire) {
            ASSERT_TRUE(pSteel->PutFieldInt(c.bFire, QVP_VALIDATEAFTER, nullptr, CStaalMatAnalRec::fldFire));
            if (c.bFire) {
                ASSERT_TRUE(pSteel->PutFieldFloat(500.0f, QVP_VALIDATEAFTER, nullptr, CStaalMatAnalRec::fldTemperature));
            }
            bChanged = true;
        }
        if (bool(pMember->GetFieldInt(M::fldBracedBuckling)) != c.bStability) {
            for (const int nFieldId : {M::fldBracedBuckling, M::fldFreeBuckling, M::fldLateralBuckling})
                ASSERT_TRUE(pMember->PutFieldInt(c.bStability, QVP_VALIDATEAFTER, nullptr, nFieldId));
            bChanged = true;
        }
        if (bChanged) {
            // Results that no longer fit the input say nothing of them.
            ASSERT_EQ(doc->GetCalcStatus() & CQmtDocument::kSectionResults, 0u);
            CUiTest::ProcessEvents();
            expectNote(false);
        }

        ASSERT_TRUE(doc->DoCalculation());
        ASSERT_EQ(doc->CalculateResults(), 1);
        CUiTest::ProcessEvents();
        for (long nRow = 1; nRow <= 4; ++nRow) {
            const std::string shown(pGrid->GetCellText(kThetaCr, nRow));
            const std::string& expected = c.thetaCr[std::size_t(nRow - 1)];
            if (expected == any)
                EXPECT_TRUE(!shown.empty() && shown != "****") << "set " << nRow << ": " << shown;
            else
                EXPECT_EQ(shown, expected) << "set " << nRow;
        }
        expectNote(c.bNote);
        if (&c == &cases[1])
            CUiTest::SaveScreenshot(m_pFrame, "pelsto_result_thetacr_note.png");
    }

    // The note stays under the grid of a window that grows and shrinks.
    ASSERT_TRUE(pSteel->PutFieldInt(TRUE, QVP_VALIDATEAFTER, nullptr, CStaalMatAnalRec::fldFire));
    ASSERT_TRUE(doc->DoCalculation());
    ASSERT_EQ(doc->CalculateResults(), 1);
    for (const int cy : {520, 200}) {
        SCOPED_TRACE(cy);
        m_pFrame->MoveWindow(20, 20, 1000, cy);
        CUiTest::ProcessEvents();
        expectNote(true);
        RECT text{}, view{};
        pNote->GetWindowRect(&text);
        pView->GetWindowRect(&view);
        EXPECT_LE(view.bottom - text.bottom, 10) << "at the bottom of the view";
    }
}

// A run that was never calculated.
class StanalUncalculatedResultTest : public StanalResultViewTest {
protected:
    void SetUp() override { }
};

// An angle whose geometry uses its principal axes: every table names U and
// V where it named y and z.
TEST_F(StanalUncalculatedResultTest, AnAngleInItsPrincipalAxesHeadsTheTablesWithUAndV)
{
    CStlProfil_L* pAngle = table.Add<CStlProfil_L>("L 100x100x10");
    CStalGeomAnalRec* pGeometry = Run()->GetGeometry();
    pGeometry->PutFieldInt(CStalGeomShapes::shapeL, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
    ASSERT_TRUE(Run()->GetGeometry()->SetProfil(pAngle));
    Run()->GetGeometry()->SetFieldInt(1, CStalGeomQvRec::fldFlag);
    using T = StanalResultViewTest;
    const SResultTable tables[] = {
        {"summary", &T::ShowTable<CTResStalAnalSnittView>, {"Tilf.", "UtnU", "UtnV", "UtnLT", "UtnW", "UtnS"}},
        {"section", &T::ShowTable<CTSpeStalAnalSnittView>, {"Tilf.", "n", "mu", "mv", "vu", "vv", "mx"}},
        {"combined",
         &T::ShowTable<CTKpsStalAnalSnittView>,
         {"Tilf.", "nu", "nv", "my u", "my v", "ku", "kv", "my LT", "kLT"}},
        {"about y",
         &T::ShowTable<CTKnekkYStalAnalSnittView>,
         {"Tilf.", "KurveU", "AlfaU", "LambdaU", "Beta A", "LambdaU'", "ChiU", "Nkud (kN)"}},
        {"about z",
         &T::ShowTable<CTKnekkZStalAnalSnittView>,
         {"Tilf.", "KurveV", "AlfaV", "LambdaV", "Beta A", "LambdaV'", "ChiV", "Nkvd (kN)"}},
    };
    for (const SResultTable& table : tables) {
        SCOPED_TRACE(table.pszName);
        CStanalResultView* pView = (this->*table.show)();
        const long nCols = long(table.headers.size()) - 1;
        EXPECT_EQ(Row(pView->GetGrid(), 0, nCols), table.headers);
        m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
    }
}

TEST_F(StanalUncalculatedResultTest, TheResultListsNameTheFormOfEachKind)
{
    struct SCase {
        CQvRecordList* pList;
        int nKind;
        const CRuntimeClass* pView;
    };
    auto* pMember = dynamic_cast<CTResStalAnalSnittList*>(Run()->GetMemberResults());
    auto* pSection = dynamic_cast<CTResStalAnalTverrSnittList*>(Run()->GetSectionResults());
    ASSERT_TRUE(pMember && pSection);
    const SCase cases[] = {
        {pMember, 0, RUNTIME_CLASS(CTResStalAnalSnittView)},
        {pMember, 1, RUNTIME_CLASS(CTKpsStalAnalSnittView)},
        {pMember, 2, RUNTIME_CLASS(CTKnekkYStalAnalSnittView)},
        {pMember, 3, RUNTIME_CLASS(CTKnekkZStalAnalSnittView)},
        {pMember, 4, RUNTIME_CLASS(CTVippStalAnalSnittView)},
        {pMember, 5, RUNTIME_CLASS(CTPlakneStalAnalSnittView)},
        {pMember, 6, nullptr},
        {pSection, 0, RUNTIME_CLASS(CTSpeStalAnalSnittView)},
        {pSection, 3, RUNTIME_CLASS(CTSpeStalAnalSnittView)},
    };
    for (const SCase& c : cases) {
        // Outside a tree the test owns the change view.
        const std::unique_ptr<CQvChangeView> pView(c.pList->GetChangeView(c.nKind));
        ASSERT_TRUE(pView) << c.nKind;
        EXPECT_EQ(pView->GetAlfaView(), c.pView) << c.nKind;
    }
    // Valid results make their nodes complete.
    EXPECT_FALSE(pMember->HasViewData());
    EXPECT_FALSE(pSection->HasViewData());
}
