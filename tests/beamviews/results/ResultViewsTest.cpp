// The result views of a calculated beam as the user reads them through the
// object tree: what each result node shows and how it is titled, the
// extremes a run falls back to, the combination's own result nodes, the
// navigation from combination to combination and from span to span, and
// the forces that belong to an extreme.
#include "tests/beamviews/results/ResultViewsTestSupport.h"

#include "beamviews/results/FeltKreftKBAlfaView.h"
#include "beamviews/results/OpplKKreftKBAlfaView.h"
#include "beamviews/results/TKombKBSnittAlfaView.h"
#include "framework/grid/SpreadControl.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/RuntimeClass.h"
#include "platform/grid/GridTest.h"
#include "resources/beamresults_resourcesIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/FeltKreftQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

const std::string kUltimateTitle = "Ekstremverdier fra alle bruddkombinasjoner";
const std::string kServiceTitle = "Ekstremverdier fra alle brukskombinasjoner";

class ResultViewsTest : public ResultViewsFixture {
protected:
    CKombQvRec* Comb(int i) const { return dynamic_cast<CKombQvRec*>(List(QVL_COMBINATIONS)->GetAt(i)); }
    std::string ClassShown() const { return Alfa() ? Alfa()->GetRuntimeClass()->m_lpszClassName : ""; }
    std::string SelectedPath() const
    {
        std::string path;
        for (CTreeItemRef item = Tree()->GetSelectedItem(); !item.IsNull(); item = item.GetParent())
            path = std::string(static_cast<const char*>(item.GetText())) + (path.empty() ? "" : "/") + path;
        return path;
    }
    // The text of the record's field as the grids show it.
    static std::string Formatted(CQvRecord* pRecord, int nField)
    {
        CString text;
        if (pRecord)
            pRecord->FormatField(text, nField, 0, 0);
        return static_cast<const char*>(text);
    }
};

// Every result node of an ultimate and a serviceability combination: its
// view, its title, its header and a value from the record the cell shows.
TEST_F(ResultViewsTest, EveryResultNodeShowsItsTableAndTitle)
{
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}, {"Bruks", QV_COMB_SERVICEABILITY, 1.0f}});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
    struct SCase {
        std::vector<const char*> path;
        const char* pszView;
        std::string title;
        std::string header1; // grid column 1
        long nRows;
        long nCol, nRow; // a cell and the record and field it shows
        std::function<CQvRecord*()> record;
        int nField;
    };
    const auto spanForces = [this](int nSpan, int nKind, int nComb) {
        return [=, this]() -> CQvRecord* {
            return Member(nSpan)->FindFeltKreftRec(nComb >= 0 ? Comb(nComb) : nullptr, nComb >= 0 ? -1 : nKind);
        };
    };
    const auto sectionOf = [this](int nSpan, int nSection, int nComb) {
        return [=, this]() -> CQvRecord* {
            CQvRecord* pSection = Member(nSpan)->GetChildListById(QVL_SECTIONS)->GetAt(nSection);
            return nComb >= 0 ? FindResultFor(pSection->GetChildListById(QVL_SECTIONCOMBRESULTS), Comb(nComb))
                              : pSection->GetChildListById(QVL_SECTIONEXTREMES)->GetAt(QV_EXTREME_ULTIMATE);
        };
    };
    const auto supportOf = [this](int nNode, int nKind, int nComb) {
        return [=, this]() -> CQvRecord* {
            return nComb >= 0 ? FindResultFor(Node(nNode)->GetChildListById(QVL_SUPPORTCOMBFORCES), Comb(nComb))
                              : Node(nNode)->GetChildListById(QVL_SUPPORTEXTREMES)->GetAt(nKind);
        };
    };
    const auto displacementOf = [this](int nSpan, int nComb) {
        return [=, this]() -> CQvRecord* {
            CQvRecordList* pList = Member(nSpan)->GetChildListById(QVL_SPANDISPLACEMENTS);
            return nComb >= 0 ? FindResultFor(pList, Comb(nComb)) : pList->GetAt(0);
        };
    };
    const SCase cases[] = {
        {{kResults, kExtremes, kVertical}, "CFeltKreftKBAlfaView", kUltimateTitle, "x(mm)", 3, 2, 2,
         spanForces(1, QV_EXTREME_ULTIMATE, -1), 2},
        {{kResults, kExtremes, kHorizontal}, "CFeltKreftHorKBAlfaView", kUltimateTitle, "N (kN)", 3, 1, 3,
         spanForces(2, QV_EXTREME_ULTIMATE, -1), 8},
        {{kResults, kExtremes, kDisplacement}, "CForskyFeltKBAlfaView", kServiceTitle, "fvg(mm)", 3, 2, 1,
         displacementOf(0, -1), 3},
        {{kResults, kExtremes, "Oppleggskrefter Bruddkombinasjoner"}, "COpplKKreftKBAlfaView", kUltimateTitle, "Mv-",
         4, 3, 2, supportOf(1, QV_EXTREME_ULTIMATE, -1), 3},
        {{kResults, kExtremes, "Oppleggskrefter Brukskombinasjoner"}, "COpplKKreftKBAlfaView", kServiceTitle, "Mv-",
         4, 3, 2, supportOf(1, QV_EXTREME_SERVICEABILITY, -1), 3},
        {{kResults, kExtremes, kVertical, "Feltnummer: 2"}, "CTKombKBSnittAlfaView", kUltimateTitle, "x(mm)", -1, 2,
         3, sectionOf(1, 2, -1), 2},
        {{kResults, kSingle, "Brudd"}, "CFeltKreftKBAlfaView", "Brudd", "x(mm)", 3, 2, 1, spanForces(0, -1, 0), 2},
        {{kResults, kSingle, "Brudd", kVertical}, "CFeltKreftKBAlfaView", "Brudd", "x(mm)", 3, 4, 3,
         spanForces(2, -1, 0), 3},
        {{kResults, kSingle, "Bruks", kHorizontal}, "CFeltKreftHorKBAlfaView", "Bruks", "N (kN)", 3, 1, 1,
         spanForces(0, -1, 1), 8},
        {{kResults, kSingle, "Bruks", kDisplacement}, "CForskyFeltKBAlfaView", "Bruks", "fvg(mm)", 3, 3, 2,
         displacementOf(1, 1), 1},
        {{kResults, kSingle, "Brudd", kSupports}, "COpplKKreftKBAlfaView", "Brudd", "Mv-", 4, 2, 3,
         supportOf(2, -1, 0), 2},
        {{kResults, kSingle, "Bruks", kVertical, "Feltnummer: 3"}, "CTKombKBSnittAlfaView", "Bruks", "x(mm)", -1, 3,
         2, sectionOf(2, 1, 1), 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszView + (" " + c.title) + " " + c.path.back());
        switch (c.path.size()) {
        case 3:
            ClickNode({c.path[0], c.path[1], c.path[2]});
            break;
        case 4:
            ClickNode({c.path[0], c.path[1], c.path[2], c.path[3]});
            break;
        default:
            ClickNode({c.path[0], c.path[1], c.path[2], c.path[3], c.path[4]});
        }
        ASSERT_NE(ResultGrid(), nullptr);
        EXPECT_EQ(ClassShown(), c.pszView);
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(Cell(1, 0), c.header1);
        if (c.nRows > 0) {
            EXPECT_EQ(ResultGrid()->GetDataRowCount(), c.nRows);
        }
        CQvRecord* pRecord = c.record();
        ASSERT_NE(pRecord, nullptr);
        EXPECT_EQ(Cell(c.nCol, c.nRow), Formatted(pRecord, c.nField));
        EXPECT_FALSE(Cell(c.nCol, c.nRow).empty());
    }
}

// The headers, prompts and help of each table as the user sees them.
TEST_F(ResultViewsTest, TheTablesCarryTheirHeadersAndHelp)
{
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}, {"Bruks", QV_COMB_SERVICEABILITY, 1.0f}});
    struct SCase {
        std::vector<const char*> path;
        std::vector<std::string> headers;
        int nHelpContext;
    };
    const SCase cases[] = {
        {{kExtremes, kVertical},
         {"Felt", "x(mm)", "Mf(kNm)", "Vv(kN)", "Mv(kNm)", "Vh(kN)", "Mh(kNm)", "Mmin i kant"},
         0x20011},
        {{kExtremes, kHorizontal},
         {"Felt", "N (kN)", "x(mm)", "Mz+(kNm)", "x0(mm)", "Mz-(kNm)", "Vy+(kN)", "Vy-(kN)"},
         0x20011},
        {{kExtremes, kVertical, "Feltnummer: 1"},
         {"", "x(mm)", "My+(kNm)", "My-(kNm)", "Vz+(kN)", "Vz-(kN)", "N+(kN)", "N-(kN)", "Mz+(kNm)", "Mz-(kNm)",
          "Vy+(kN)", "Vy-(kN)"},
         0x20012},
        {{kExtremes, kDisplacement},
         {"Felt", "fvg(mm)", "fvmax(mm)", "fvmin(mm)", "fhg(mm)", "fhmax(mm)", "fhmin(mm)"},
         0x2000f},
        {{kExtremes, "Oppleggskrefter Bruddkombinasjoner"},
         {"Oppl", "Mv-", "Mv+", "Nv+", "Nv-", "Mh+", "Mh-", "Nx+", "Nx-", "Nh+", "Nh-"},
         0x20010},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path.back());
        if (c.path.size() == 2)
            ClickNode({kResults, c.path[0], c.path[1]});
        else
            ClickNode({kResults, c.path[0], c.path[1], c.path[2]});
        ASSERT_NE(ResultGrid(), nullptr);
        EXPECT_EQ(Headers(), c.headers);
        EXPECT_EQ(Alfa()->GetHelpId(), c.nHelpContext);
        for (long nCol = 1; nCol <= ResultGrid()->GetColCount(); ++nCol)
            EXPECT_TRUE(CGridTest::HeaderFits(ResultGrid(), nCol)) << nCol;
    }
}

// Which extremes a node shows when the run lacks combinations of a limit
// state, for sets of combinations.
TEST_F(ResultViewsTest, TheExtremesFallBackToTheLimitStateTheRunHas)
{
    struct SCase {
        std::vector<int> types;
        std::vector<const char*> path;
        std::string title;
    };
    const SCase cases[] = {
        {{QV_COMB_SERVICEABILITY}, {kVertical}, kServiceTitle},
        {{QV_COMB_SERVICEABILITY}, {kHorizontal}, kServiceTitle},
        {{QV_COMB_SERVICEABILITY}, {kVertical, "Feltnummer: 1"}, kServiceTitle},
        {{QV_COMB_SERVICEABILITY}, {"Oppleggskrefter Brukskombinasjoner"}, kServiceTitle},
        {{QV_COMB_ULTIMATE}, {kVertical}, kUltimateTitle},
        {{QV_COMB_ULTIMATE}, {kVertical, "Feltnummer: 3"}, kUltimateTitle},
        {{QV_COMB_ULTIMATE}, {"Oppleggskrefter Bruddkombinasjoner"}, kUltimateTitle},
        {{QV_COMB_SERVICEABILITY, QV_COMB_ULTIMATE}, {kVertical}, kUltimateTitle},
        {{QV_COMB_SERVICEABILITY, QV_COMB_ULTIMATE}, {"Oppleggskrefter Brukskombinasjoner"}, kServiceTitle},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.types.size() << " combinations, " << c.path.back());
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        LoadCase("Nyttelast", 5.0f);
        for (const int nType : c.types)
            Combination(nType == QV_COMB_ULTIMATE ? "Brudd" : "Bruks", nType, 1.0f);
        CalculateWith({});
        if (c.path.size() == 1)
            ClickNode({kResults, kExtremes, c.path[0]});
        else
            ClickNode({kResults, kExtremes, c.path[0], c.path[1]});
        EXPECT_EQ(Title(), c.title);
        EXPECT_FALSE(Cell(2, 1).empty());
    }
}

// Asked for the ultimate support forces of a run with serviceability
// combinations alone (the tree offers no such node, the node list does),
// the table shows those and says so.
TEST_F(ResultViewsTest, ANodeOfAMissingLimitStateShowsWhatThereIs)
{
    CalculateWith({{"Bruks", QV_COMB_SERVICEABILITY, 1.0f}});
    ClickNode({kResults, kExtremes, "Oppleggskrefter Brukskombinasjoner"});
    auto* pView = AlfaAs<COpplKKreftKBAlfaView>();
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(List(QVL_NODES)->GetChangeView(1, TRUE), nullptr);
    const std::unique_ptr<CQvChangeView> pUltimate(List(QVL_NODES)->GetChangeView(1, FALSE));
    ASSERT_TRUE(pView->OnChangeView(pUltimate.get()));
    EXPECT_EQ(Title(), kServiceTitle);
    EXPECT_EQ(pView->GetInfo().GetRecordAt(0, 0),
              Node(0)->GetChildListById(QVL_SUPPORTEXTREMES)->GetAt(QV_EXTREME_SERVICEABILITY));
    // Another kind of node is not the view's.
    EXPECT_FALSE(pView->OnChangeView(List(QVL_NODES)->GetChangeView(0, TRUE)));

}

// The summary of a run without combinations of either state shows the
// ultimate extremes untitled.
TEST_F(ResultViewsTest, ASummaryWithoutUltimateOrServiceabilityCombinationsIsUntitled)
{
    CalculateWith({{"Brann", QV_COMB_FIRE, 1.0f}});
    ASSERT_TRUE(Frame()->ReplaceAlfaView(RUNTIME_CLASS(CFeltKreftKBAlfaView), TRUE));
    auto* pSummary = AlfaAs<CFeltKreftKBAlfaView>();
    ASSERT_NE(pSummary, nullptr);
    ASSERT_EQ(List(QVL_MEMBERS)->GetChangeView(1, TRUE), nullptr);
    const std::unique_ptr<CQvChangeView> pExtremes(List(QVL_MEMBERS)->GetChangeView(1, FALSE));
    ASSERT_TRUE(pSummary->OnChangeView(pExtremes.get()));
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(pSummary->GetInfo().GetKind(), QV_EXTREME_ULTIMATE);
    EXPECT_EQ(pSummary->GetCombination(), nullptr);
}

// Under a combination: the vertical and horizontal section forces, the
// displacements of a serviceability combination, the support forces;
// nothing under one that is not calculated.
TEST_F(ResultViewsTest, ACombinationsResultsFollowItsLimitState)
{
    CalculateWith({{"U", QV_COMB_ULTIMATE, 1.5f},
                   {"S", QV_COMB_SERVICEABILITY, 1.0f},
                   {"F", QV_COMB_FIRE, 1.0f},
                   {"X", QV_COMB_SKIPPED, 1.0f}});
    struct SCase {
        const char* pszCombination;
        std::vector<std::string> children;
    };
    const SCase cases[] = {
        {"U", {kVertical, kHorizontal, kSupports}},
        {"S", {kVertical, kHorizontal, kDisplacement, kSupports}},
        {"F", {kVertical, kHorizontal, kSupports}},
        {"X", {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszCombination);
        EXPECT_EQ(ChildTexts({kResults, kSingle, c.pszCombination}), c.children);
    }
    EXPECT_EQ(ChildTexts({kResults, kSingle, "U", kVertical}),
              (std::vector<std::string>{"Feltnummer: 1", "Feltnummer: 2", "Feltnummer: 3"}));
    // The branch is built anew with the same nodes after another run.
    CalculateWith({});
    EXPECT_EQ(ChildTexts({kResults, kSingle, "S"}),
              (std::vector<std::string>{kVertical, kHorizontal, kDisplacement, kSupports}));
    ClickNode({kResults, kSingle, "S", kVertical, "Feltnummer: 2"});
    EXPECT_EQ(ClassShown(), "CTKombKBSnittAlfaView");
    EXPECT_EQ(Title(), "S");
}

// With a combination shown, the summary steps from combination to
// combination and "Editere" opens the sections of the chosen span; the
// overview is the list of combinations.
TEST_F(ResultViewsTest, TheSummaryStepsByCombination)
{
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}, {"Bruks", QV_COMB_SERVICEABILITY, 1.0f}});
    ClickNode({kResults, kSingle, "Brudd", kVertical});
    using S = std::array<bool, navCount>;
    EXPECT_EQ(NavStates(), (S{false, true, false, true, false, true}));
    ClickNav(navNext);
    EXPECT_EQ(Title(), "Bruks");
    EXPECT_EQ(SelectedPath(), "Statikk for kontinuerlig bjelke/Statikkresultater/Enkeltkombinasjoner/Bruks/"
                              "Snittkrefter vertikalt");
    EXPECT_EQ(NavStates(), (S{true, true, false, true, false, false}));
    ClickNav(navPrevious);
    EXPECT_EQ(Title(), "Brudd");

    CGridTest::ClickCell(ResultGrid(), 2, 2);
    ClickNav(navEdit);
    ASSERT_NE(AlfaAs<CTKombKBSnittAlfaView>(), nullptr);
    EXPECT_EQ(Shown(IDC_KB_RESULT_SPAN), "2");
    EXPECT_EQ(Title(), "Brudd");

    ClickNode({kResults, kSingle, "Brudd", kVertical});
    ClickNav(navOverview);
    EXPECT_EQ(SelectedPath(), "Statikk for kontinuerlig bjelke/Statikkresultater/Enkeltkombinasjoner");

    // The extremes step through the rows and edit the span of the row.
    ClickNode({kResults, kExtremes, kVertical});
    CGridTest::ClickCell(ResultGrid(), 2, 3);
    EXPECT_EQ(NavStates(), (S{true, false, false, true, false, false}));
    ClickNav(navEdit);
    ASSERT_NE(AlfaAs<CTKombKBSnittAlfaView>(), nullptr);
    EXPECT_EQ(Shown(IDC_KB_RESULT_SPAN), "3");
    EXPECT_EQ(Title(), kUltimateTitle);
}

// The sections of a span step from span to span and keep the combination;
// the overview goes back to the summary.
TEST_F(ResultViewsTest, TheSectionsStepBySpan)
{
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}, {"Bruks", QV_COMB_SERVICEABILITY, 1.0f}});
    using S = std::array<bool, navCount>;
    struct SCase {
        const char* pszBranch; // a combination, or the extremes
        std::string title;
    };
    for (const SCase& c : {SCase{"Bruks", "Bruks"}, SCase{kExtremes, kUltimateTitle}}) {
        SCOPED_TRACE(c.pszBranch);
        if (c.title == kUltimateTitle)
            ClickNode({kResults, kExtremes, kVertical, "Feltnummer: 1"});
        else
            ClickNode({kResults, kSingle, c.pszBranch, kVertical, "Feltnummer: 1"});
        EXPECT_EQ(NavStates(), (S{false, true, false, false, false, true}));
        for (const char* pszSpan : {"2", "3"}) {
            ClickNav(navNext);
            EXPECT_EQ(Shown(IDC_KB_RESULT_SPAN), pszSpan);
            EXPECT_EQ(Title(), c.title);
            EXPECT_EQ(SelectedPath().substr(SelectedPath().rfind('/') + 1), std::string("Feltnummer: ") + pszSpan);
        }
        EXPECT_EQ(Shown(IDC_KB_RESULT_SPAN_LENGTH), "6000");
        EXPECT_EQ(NavStates(), (S{true, true, false, false, false, false}));
        ClickNav(navPrevious);
        EXPECT_EQ(Shown(IDC_KB_RESULT_SPAN), "2");
        ClickNav(navOverview);
        EXPECT_EQ(ClassShown(), "CFeltKreftKBAlfaView");
        EXPECT_EQ(Title(), c.title);
    }
}

// A double-click on an extreme of the section table opens the forces that
// belong to it, its label the column's prompt.
TEST_F(ResultViewsTest, ADoubleClickOnASectionValueOpensItsForces)
{
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}});
    ClickNode({kResults, kExtremes, kVertical, "Feltnummer: 2"});
    ASSERT_NE(ResultGrid(), nullptr);
    std::string label;
    std::string moment;
    dialogs.Script([&](CDialog& dialog) {
        label = Shown(dialog, IDC_TILHOR_SNITT_SHEAR_LABEL);
        moment = Shown(dialog, IDC_TILHOR_SNITT_MOMENT);
        return IDOK;
    });
    const std::size_t nBefore = dialogs.GetDialogs().size();
    CGridTest::DoubleClickCell(ResultGrid(), 5, 3); // "Vz-(kN)"
    ASSERT_EQ(dialogs.GetDialogs().size(), nBefore + 1);
    EXPECT_EQ(dialogs.GetDialogs().back(), UINT(IDD_TILHOR_SNITT));
    EXPECT_EQ(label, "Minimal vertikal skjærkraft");
    EXPECT_FALSE(moment.empty());
}

// The support forces' binding maps its columns anew when it turns from
// the extremes to one combination, and only then.
TEST_F(ResultViewsTest, TheSupportForceBindingRemapsWhenItTurnsToACombination)
{
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}, {"Bruks", QV_COMB_SERVICEABILITY, 1.0f}});
    CTOpplKKreftKBInfo info;
    CStatBjelkQvRec* pRun = Document()->GetRun();
    info.SetCombination(pRun, nullptr, QV_EXTREME_ULTIMATE);
    ASSERT_EQ(info.GetColumnFieldId(2), 3);
    struct SStep {
        CKombQvRec* pCombination;
        int nKind;
        bool bRemapped;
    };
    const SStep steps[] = {
        {nullptr, QV_EXTREME_SERVICEABILITY, false},
        {Comb(0), -1, true},
        {Comb(1), -1, false},
        {nullptr, QV_EXTREME_ULTIMATE, false},
        {Comb(1), -1, true},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.nKind);
        info.RemoveColumn(2);
        info.SetCombination(pRun, step.pCombination, step.nKind);
        EXPECT_EQ(info.HasColumn(2), step.bRemapped);
        if (step.bRemapped) {
            EXPECT_EQ(info.GetColumnFieldId(2), 3);
        }
        EXPECT_NE(info.GetRecordAt(0, 1), nullptr);
    }
}

// Support forces of a heavy load are shown whole: each column is as wide
// as its widest value.
TEST_F(ResultViewsTest, TheSupportForcesAreShownWhole)
{
    LoadCase("Snø", 300.0f);
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}, {"Bruks", QV_COMB_SERVICEABILITY, 1.0f}});
    ClickNode({kResults, kExtremes, "Oppleggskrefter Bruddkombinasjoner"});
    ASSERT_NE(ResultGrid(), nullptr);
    CUiTest::ProcessEvents();
    bool bWide = false;
    for (long nRow = 1; nRow <= ResultGrid()->GetDataRowCount(); ++nRow)
        for (long nCol = 1; nCol <= ResultGrid()->GetColCount(); ++nCol) {
            bWide = bWide || Cell(nCol, nRow).size() >= 6;
            EXPECT_TRUE(CGridTest::CellFits(ResultGrid(), nCol, nRow)) << nCol << ", " << nRow << ": " << Cell(nCol, nRow);
        }
    EXPECT_TRUE(bWide) << "a value of hundreds of kN";
}

// The section forces of a combination's span and the extremes of the
// support forces in the program's window, every label and header in full;
// both left as pictures in the screenshots folder. QV_SCREEN_HOLD_MS keeps
// each on the screen that long for a look from outside.
TEST_F(ResultViewsTest, TheResultTablesAsTheUserSeesThem)
{
    CalculateWith({{"Brudd", QV_COMB_ULTIMATE, 1.5f}, {"Bruks", QV_COMB_SERVICEABILITY, 1.0f}});
    app->Main()->ShowWindow(SW_SHOWMAXIMIZED);
    Frame()->MoveWindow(0, 0, 1100, 560);
    CUiTest::ProcessEvents();
    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    const char* pszHold = std::getenv("QV_SCREEN_HOLD_MS");
    const int nHold = pszHold ? std::atoi(pszHold) : 0;
    struct SScreen {
        std::vector<const char*> path;
        const char* pszName;
    };
    const SScreen screens[] = {
        {{kResults, kSingle, "Brudd", kVertical, "Feltnummer: 2"}, "ResultViews_sections"},
        {{kResults, kExtremes, "Oppleggskrefter Bruddkombinasjoner"}, "ResultViews_support_extremes"},
    };
    for (const SScreen& screen : screens) {
        SCOPED_TRACE(screen.pszName);
        if (screen.path.size() == 5) {
            // The combination's branch first, as the user opens it.
            ClickNode({screen.path[0], screen.path[1], screen.path[2]});
            ClickNode({screen.path[0], screen.path[1], screen.path[2], screen.path[3], screen.path[4]});
        }
        else {
            ClickNode({screen.path[0], screen.path[1], screen.path[2]});
        }
        ASSERT_NE(ResultGrid(), nullptr);
        EXPECT_TRUE(CUiTest::TextsThatDoNotFit(Alfa()).empty());
        for (long nCol = 0; nCol <= ResultGrid()->GetColCount(); ++nCol)
            EXPECT_TRUE(CGridTest::HeaderFits(ResultGrid(), nCol)) << nCol;
        EXPECT_TRUE(CUiTest::SaveScreenshot(app->Main(), (folder / (std::string(screen.pszName) + ".png")).c_str()));
        if (nHold > 0)
            CUiTest::WaitFor([] { return false; }, nHold);
    }
}

} // namespace
