// The example of the run command, made and calculated by the program: its
// results in the tree, the values at a section in the min/max dialog as
// the section table shows them (the largest and smallest moment, shear and
// deflection), its main geometry, and the envelope diagrams its printout
// draws; the member checks of a combination as Dunmar has them (lateral-
// torsional and plate buckling, no flexural buckling), their tables and
// diagrams, and its calculation options without the planes and the second
// order.
#include "beamviews/envelopes/MinMaxEnvelopeFigures.h"
#include "beamviews/graphics/TKombKBSnittGrafFrame.h"
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "drawing/layout/QmtPrintFile.h"
#include "beamviews/graphics/TKombKBSnittGrafView.h"
#include "beamviews/loads/LoadProperties.h"
#include "resources/beamloads_resourcesIds.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "framework/document/QmtDocument.h"
#include "framework/grid/SpreadControl.h"
#include "framework/forms/QvStringMap.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiTest.h"
#include "beamviews/envelopes/MaxUtnyttFigures.h"
#include "framework/tree/QvChangeView.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/VuraDeUtsRec.h"
#include "programs/kelvra/views/VuraDeUtsDial.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "beamviews/combinations/KombKBSpreadControl.h"
#include "programs/kelvra/views/KombStlBjAlfaView.h"
#include "programs/kelvra/views/StalKBResultGrafView.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "resources/kelvraresultviews_resourcesIds.h"
#include "resources/kelvraviews_resourcesIds.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/member/StalStavQvElem.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/beamresults_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/beamenvelopes_resourcesIds.h"
#include "statics/beam/settings/StaBjeEnvelopePrinter.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/support/FormSteps.h"
#include "tests/support/TreeItemClick.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class DunmarExampleTest : public DunmarAppTest {
protected:
    void SetUp() override { OpenTheExample(); }
    CTKombKBSnittGrafView* View() const
    {
        auto* pFrame = dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame());
        return pFrame ? dynamic_cast<CTKombKBSnittGrafView*>(pFrame->GetDrawView()) : nullptr;
    }
    static std::string Formatted(CQvRecord* pRecord, int nField)
    {
        CString text;
        if (pRecord)
            pRecord->FormatField(text, nField, 0, 0);
        return static_cast<const char*>(text);
    }
    // A fire combination "Brann" at the temperature, of the two load cases
    // with the ultimate combination's factors, entered in the combination
    // form; then the calculation through the menu with the example's
    // options (the steel check on).
    void AddFireAndCalculate(const char* pszTemperature)
    {
        using namespace formsteps;
        Choose('r', "Ny &kombinasjon");
        auto* pForm = Frame() ? dynamic_cast<CKombStlBjAlfaView*>(Frame()->GetAlfaView()) : nullptr;
        ASSERT_NE(pForm, nullptr);
        TypeInto(pForm->GetDlgItem(CKombKBAlfaView::kOnePlaneNameId), "Brann");
        ChooseItem(pForm->GetDlgItem(CKombKBAlfaView::kOnePlaneTypeId), 3);
        TypeInto(pForm->GetDlgItem(IDC_KOMBSTL_TEMPERATURE), pszTemperature);
        const char* const maxima[] = {"1,2", "1,5"};
        const char* const minima[] = {"1,0", "0"};
        for (long nRow = 1; nRow <= 2; ++nRow) {
            ChooseInCell(pForm->GetEntryGrid(), 1, nRow, int(nRow - 1));
            if (nRow == 2)
                ChooseInCell(pForm->GetEntryGrid(), 2, nRow, 1);
            TypeIntoCell(pForm->GetEntryGrid(), 3, nRow, maxima[nRow - 1]);
            TypeIntoCell(pForm->GetEntryGrid(), 4, nRow, minima[nRow - 1]);
        }
        m_dialogs.Script([](CDialog&) { return IDOK; });
        m_boxes.ClearRecords();
        Choose('d', "B&eregning...");
        EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
    }
    // The rows of the member checks of the combination, as its table in
    // the result branch shows them.
    std::vector<std::vector<std::string>> CheckRows(const char* pszCombination)
    {
        std::vector<std::vector<std::string>> rows;
        const CTreeItemRef item = NodeAt({"Utnyttelser", "Enkeltkombinasjoner", pszCombination});
        EXPECT_FALSE(item.IsNull()) << ::testing::PrintToString(TreeTexts());
        if (item.IsNull() || !ClickTreeItem(item))
            return rows;
        CUiTest::ProcessEvents();
        CSpreadControl* pGrid = formsteps::Grid(Frame()->GetAlfaView(), IDC_STALRES_GRID);
        for (long nRow = 1; pGrid && nRow <= pGrid->GetRowCount(); ++nRow)
            rows.push_back(formsteps::Row(pGrid, nRow));
        return rows;
    }
};

TEST_F(DunmarExampleTest, TheExampleIsCalculatedWithItsChecks)
{
    const DWORD dwStatus = Document()->GetCalcStatus();
    EXPECT_NE(dwStatus & CQmtDocument::kStaticsResults, 0U);
    EXPECT_NE(dwStatus & CQmtDocument::kDesignResults, 0U);
    EXPECT_NE(dwStatus & CQmtDocument::kDisplacementResults, 0U);
    const std::vector<std::string> texts = TreeTexts();
    for (const char* pszText : {"    Ekstremverdier", "      Snittkrefter", "      Forskyvning",
                                "      Oppleggskrefter Bruddkombinasjoner", "      Oppleggskrefter Brukskombinasjoner",
                                "  Utnyttelser"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), pszText), texts.end()) << pszText;
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
}

// Calculated again with its serviceability combination left out, the
// example has no deflections: the message says why, and the tree shows
// none.
TEST_F(DunmarExampleTest, WithoutAServiceabilityCombinationThereAreNoDeflections)
{
    CQvRecordList* pCombinations = Document()->GetSteelRun()->List(QVL_COMBINATIONS);
    ASSERT_EQ(pCombinations->GetCount(), 2);
    pCombinations->GetAt(1)->SetFieldInt(QV_COMB_SKIPPED, CKombQvRec::fldType);
    EXPECT_NE(Document()->CalculateResults(), 0);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Shown(), (std::vector<std::string>{Text(IDS_NO_SERVICEABILITY_COMBINATIONS)}));
    EXPECT_EQ(Document()->GetCalcStatus() & CQmtDocument::kDisplacementResults, 0U);
    const std::vector<std::string> texts = TreeTexts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "      Forskyvning"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "      Oppleggskrefter Bruddkombinasjoner"), texts.end());
}

// The dialog of a section of the first span shows the extremes of the
// ultimate combinations and the deflections of the serviceability ones.
TEST_F(DunmarExampleTest, TheMinMaxDialogShowsTheSectionsEnvelope)
{
    ClickNode({"Statikkresultater", "Ekstremverdier", "Snittkrefter"});
    ASSERT_NE(View(), nullptr);
    CQvRecordList* pSections =
        Document()->GetSteelRun()->List(QVL_MEMBERS)->GetAt(0)->GetChildListById(QVL_SECTIONS);
    ASSERT_GT(pSections->GetCount(), 4);
    auto* pSection = dynamic_cast<CQvTverrElem*>(pSections->GetAt(pSections->GetCount() / 2));
    CQvRecord* pForces = pSection->GetChildListById(QVL_SECTIONEXTREMES)->GetAt(QV_EXTREME_ULTIMATE);
    CQvRecord* pDeflections = pSection->GetChildListById(QVL_SECTIONEXTREMEDISPL)->GetAt(0);
    ASSERT_TRUE(pForces && pDeflections);
    const struct {
        int nControl;
        CQvRecord* pRecord;
        int nField;
    } bound[] = {
        {IDC_ENVMINMAX_MAX_MOMENT, pForces, 4},         {IDC_ENVMINMAX_MIN_MOMENT, pForces, 1},
        {IDC_ENVMINMAX_MAX_SHEAR, pForces, 7},          {IDC_ENVMINMAX_MIN_SHEAR, pForces, 10},
        {IDC_ENVMINMAX_MAX_DEFLECTION, pDeflections, 2}, {IDC_ENVMINMAX_MIN_DEFLECTION, pDeflections, 1},
    };
    std::vector<std::string> shown;
    std::string span, position, caption;
    m_dialogs.Script([&](CDialog& dialog) {
        caption = static_cast<const char*>(dialog.GetWindowText());
        CString text;
        dialog.GetDlgItemText(IDC_MINMAX_SPAN, text);
        span = static_cast<const char*>(text);
        dialog.GetDlgItemText(IDC_ENVMINMAX_POSITION, text);
        position = static_cast<const char*>(text);
        for (const auto& b : bound) {
            dialog.GetDlgItemText(b.nControl, text);
            shown.push_back(static_cast<const char*>(text));
        }
        return IDOK;
    });
    std::unique_ptr<CDialog> pDialog = View()->CreateMinMaxDialog(pSection, 0);
    ASSERT_NE(pDialog, nullptr);
    pDialog->DoModal();
    EXPECT_EQ(caption, "Snittkrefter");
    EXPECT_EQ(span, "1");
    CString expectedPosition;
    expectedPosition.Format("%.0f", double(pSection->GetPosition()));
    EXPECT_EQ(position, static_cast<const char*>(expectedPosition));
    ASSERT_EQ(shown.size(), std::size(bound));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(bound[i].nControl);
        EXPECT_EQ(shown[i], Formatted(bound[i].pRecord, bound[i].nField));
        EXPECT_FALSE(shown[i].empty());
    }
}

// The main geometry: no navigation bar, the supports without their
// releases, six support kinds offered; the cantilever at the end.
TEST_F(DunmarExampleTest, TheMainGeometryHasNoReleasesAndSixSupportKinds)
{
    Choose('d', "&Hovedgeometri");
    auto* pView = Frame() ? dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetAlfaView()) : nullptr;
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetNavBar().GetSafeHwnd(), nullptr);
    EXPECT_EQ(pView->GetDlgItem(IDC_QV_NAV_PLACE), nullptr);
    CKnuteOpplKBSpreadControl* pSupports = pView->GetSupportGrid();
    ASSERT_NE(pSupports, nullptr);
    const auto row = [pSupports](long nRow) {
        std::vector<std::string> cells;
        for (long nCol = 1; nCol <= pSupports->GetColCount(); ++nCol)
            cells.push_back(static_cast<const char*>(pSupports->GetCellText(nCol, nRow)));
        return cells;
    };
    EXPECT_EQ(row(0), (std::vector<std::string>{"X(mm)", "Oppl.type", "idU", "idO"}));
    EXPECT_EQ(row(4), (std::vector<std::string>{"13500", "Utkrager", "", ""}));
    CSpreadControlColData* pType = pSupports->GetColumnData(CKnuteOpplKBSpreadControl::colType - 1);
    ASSERT_TRUE(pType && pType->GetItems());
    std::vector<int> kinds;
    for (int i = 0; i < pType->GetItems()->GetCount(); ++i)
        kinds.push_back(pType->GetItems()->GetKeyAt(i));
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 3, 4, 5, 6}));
}

namespace {

// The diagrams the printout asks for, by their titles.
class CRecordingPrinter : public CStaBjeEnvelopePrinter {
public:
    std::vector<UINT> titles;
    void PrintDiagram(CQmtPrintFile&, CBeamRunLink&, const SDiagram& diagram) override
    {
        titles.push_back(diagram.nTitleId);
    }
    void PrintBeam(CQmtPrintFile&, CBeamRunLink&) override {}
    void PrintLoads(CQmtPrintFile&, CBeamRunLink&, CLastQvRec&) override {}
};

} // namespace

// The printout's envelope diagrams: of the extremes by the print choices
// (deflections, serviceability and ultimate curves), of a combination by
// its own choice (curves, deflections for limit states 1 and 8 only).
TEST_F(DunmarExampleTest, ThePrintoutDrawsTheChosenEnvelopes)
{
    CStaBjeUtsRec* pPrint = Document()->GetSteelRun()->GetPrintSettings();
    ASSERT_NE(pPrint, nullptr);
    CQvRecordList* pChoices = pPrint->GetCombinationChoices();
    ASSERT_NE(pChoices, nullptr);
    ASSERT_EQ(pChoices->GetCount(), 2);
    constexpr int kExtremeFields[] = {CStaBjeUtsRec::fldDeflectionCurves, CStaBjeUtsRec::fldCurvesServiceability,
                                      CStaBjeUtsRec::fldCurvesUltimate};
    constexpr int kCurves = 2, kDeflections = 5;
    // The deflections taken as calculated: the rules of the printout are
    // shown here, whatever the run gave.
    Document()->SetCalcStatus(Document()->GetCalcStatus() | CQmtDocument::kDisplacementResults);
    const struct {
        const char* pszCase;
        std::vector<int> extremes;
        int nCombination;
        std::vector<UINT> titles;
    } cases[] = {
        {"all extremes", {CStaBjeUtsRec::fldDeflectionCurves, CStaBjeUtsRec::fldCurvesServiceability,
                          CStaBjeUtsRec::fldCurvesUltimate}, -1,
         {IDS_FIGURE_ENV_DEFLECTION, IDS_FIGURE_ENV_M_ULTIMATE, IDS_FIGURE_ENV_V_ULTIMATE,
          IDS_FIGURE_ENV_M_SERVICEABILITY, IDS_FIGURE_ENV_V_SERVICEABILITY}},
        {"ultimate extremes", {CStaBjeUtsRec::fldCurvesUltimate}, -1,
         {IDS_FIGURE_ENV_M_ULTIMATE, IDS_FIGURE_ENV_V_ULTIMATE}},
        {"the serviceability combination", {}, 1,
         {IDS_FIGURE_ENV_DEFLECTION_CURVES, IDS_FIGURE_ENV_M_CURVES, IDS_FIGURE_ENV_V_CURVES}},
        {"the ultimate combination has no deflections", {}, 0, {IDS_FIGURE_ENV_M_CURVES, IDS_FIGURE_ENV_V_CURVES}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        for (const int nField : kExtremeFields)
            pPrint->SetFieldBool(std::find(c.extremes.begin(), c.extremes.end(), nField) != c.extremes.end(),
                                 nField);
        for (int i = 0; i < pChoices->GetCount(); ++i)
            for (const int nField : {kCurves, kDeflections})
                pChoices->GetAt(i)->SetFieldBool(i == c.nCombination, nField);
        CRecordingPrinter printer;
        const CStaBjeEnvelopePrinterScope scope(&printer);
        ASSERT_NE(pPrint->WriteReport(*Document()), nullptr);
        EXPECT_EQ(printer.titles, c.titles);
    }
}

// "Last egenskaper" of a load of the example: no direction, the four load
// types of the one plane; a point load takes a distance, and OK stores
// what was typed without a word.
TEST_F(DunmarExampleTest, TheLoadDialogHasNoDirection)
{
    CQvRecordList* pCases = Document()->GetSteelRun()->List(QVL_LOADCASES);
    CQvRecordList* pLoads = pCases->GetAt(1)->GetChildListById(QVL_SINGLELOADS);
    auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(0));
    ASSERT_NE(pLoad, nullptr);
    int nTypes = 0;
    bool bDirection = true, bDistanceUniform = true, bDistancePoint = false;
    m_dialogs.Script([&](CDialog& dialog) {
        bDirection = dialog.GetDlgItem(IDC_ENKLAST_DIRECTION) != nullptr;
        auto* pKind = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_ENKLAST_KIND));
        nTypes = pKind ? pKind->GetCount() : 0;
        bDistanceUniform = dialog.GetDlgItem(IDC_ENKLAST_POSITION)->IsWindowEnabled() != FALSE;
        CUiTest::Focus(pKind);
        CUiTest::PressKey(pKind, VK_DOWN);
        CUiTest::ProcessEvents();
        bDistancePoint = dialog.GetDlgItem(IDC_ENKLAST_POSITION)->IsWindowEnabled() != FALSE;
        CUiTest::Focus(dialog.GetDlgItem(IDC_ENKLAST_POSITION));
        CUiTest::TypeText(dialog.GetDlgItem(IDC_ENKLAST_POSITION), "2000");
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    const std::vector<CEnkLastQvRec*> selection{pLoad};
    EXPECT_EQ(ShowLoadProperties(selection, Main()), IDOK);
    EXPECT_FALSE(bDirection);
    EXPECT_EQ(nTypes, 4);
    EXPECT_FALSE(bDistanceUniform);
    EXPECT_TRUE(bDistancePoint);
    EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
    // The type change replaced the record in its place.
    auto* pPoint = dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(0));
    ASSERT_NE(pPoint, nullptr);
    EXPECT_EQ(pPoint->GetKind(), CEnkLastQvRec::kindPoint);
    EXPECT_EQ(pPoint->GetFieldFloat(CEnkLastQvRec::fldPosition), 2000.0f);
}

// The deflections of the serviceability combination, span by span: the
// table shows each span's record of that combination ("fg", "fmax",
// "fmin"), the diagram pane its deflection curves.
TEST_F(DunmarExampleTest, TheServiceabilityCombinationShowsItsDeflections)
{
    ClickNode({"Statikkresultater", "Enkeltkombinasjoner", "Bruks", "Forskyvning"});
    auto* pForm = Frame() ? Frame()->GetAlfaView() : nullptr;
    auto* pGrid = pForm ? dynamic_cast<CSpreadControl*>(pForm->GetDlgItem(IDC_KB_DISPLACEMENT_GRID)) : nullptr;
    ASSERT_NE(pGrid, nullptr);
    CQvRecord* pCombination = Document()->GetSteelRun()->List(QVL_COMBINATIONS)->GetAt(1);
    CQvRecordList* pMembers = Document()->GetSteelRun()->List(QVL_MEMBERS);
    ASSERT_EQ(pGrid->GetRowCount(), long(pMembers->GetCount()));
    for (int n = 0; n < pMembers->GetCount(); ++n) {
        CQvRecordList* pSpans = pMembers->GetAt(n)->GetChildListById(QVL_SPANDISPLACEMENTS);
        CQvRecord* pSpan = nullptr;
        for (int i = 0; i < pSpans->GetCount(); ++i)
            if (pSpans->GetAt(i)->GetFieldRecord(0) == pCombination)
                pSpan = pSpans->GetAt(i);
        ASSERT_NE(pSpan, nullptr) << n;
        int nCol = 1;
        for (const int nField : {2, 3, 1})
            EXPECT_EQ(std::string(pGrid->GetCellText(nCol++, n + 1)), Formatted(pSpan, nField)) << n << " " << nField;
    }
    ASSERT_NE(View(), nullptr);
    bool bDeflections = false;
    for (int i = 0; i < View()->GetFigureCount(); ++i)
        bDeflections = bDeflections || dynamic_cast<CMinMaxForskyFigure*>(View()->GetFigure(i)) != nullptr;
    EXPECT_TRUE(bDeflections);
}

namespace {

// The texts of a grid's header row, the row header first (the stress
// table's row header stands over the positions too).
std::vector<std::string> Headers(CSpreadControl* pGrid)
{
    std::vector<std::string> headers;
    for (long nCol = 0; pGrid && nCol <= pGrid->GetColCount(); ++nCol)
        headers.push_back(static_cast<const char*>(pGrid->GetCellText(nCol, 0)));
    return headers;
}

} // namespace

// The member checks of a combination: of the ultimate one only "Vipping"
// and "Plateknekking" (view kinds 6 and 7 of the combination) before its
// spans, each span on view kind 1 of its capacity record of the
// combination; the serviceability one is not checked.
TEST_F(DunmarExampleTest, TheChecksOfACombinationAreLateralTorsionalAndPlateBuckling)
{
    CQvRecordList* pMembers = Document()->GetSteelRun()->List(QVL_MEMBERS);
    CQvRecordList* pCombinations = Document()->GetSteelRun()->List(QVL_COMBINATIONS);
    ASSERT_EQ(pCombinations->GetCount(), 2);
    struct SItem {
        std::string text; // empty: a span's item
        CQvDataSource* pSource;
        int nViewKind;
    };
    const auto spans = [&](CKombQvRec* pCombination) {
        std::vector<SItem> items;
        for (int i = 0; i < pMembers->GetCount(); ++i) {
            auto* pMember = dynamic_cast<CStalStavQvElem*>(pMembers->GetAt(i));
            items.push_back({"", pMember ? pMember->CapacityRecordOf(pCombination) : nullptr, 1});
        }
        return items;
    };
    auto* pUltimate = dynamic_cast<CKombQvRec*>(pCombinations->GetAt(0));
    std::vector<SItem> expected = {{"Vipping", pUltimate, 6}, {"Plateknekking", pUltimate, 7}};
    for (const SItem& span : spans(pUltimate))
        expected.push_back(span);
    const CTreeItemRef combination = NodeAt({"Utnyttelser", "Enkeltkombinasjoner", "Brudd"});
    ASSERT_FALSE(combination.IsNull());
    std::size_t n = 0;
    for (CTreeItemRef item = combination.GetChild(); !item.IsNull(); item = item.GetNextSibling(), ++n) {
        ASSERT_LT(n, expected.size()) << static_cast<const char*>(item.GetText());
        const SItem& e = expected[n];
        if (!e.text.empty()) {
            EXPECT_EQ(std::string(static_cast<const char*>(item.GetText())), e.text);
        }
        CQvChangeView* pView = item.GetChangeView();
        ASSERT_NE(pView, nullptr) << n;
        EXPECT_NE(e.pSource, nullptr) << n;
        EXPECT_EQ(pView->GetDataSource(), e.pSource) << n;
        EXPECT_EQ(pView->GetViewKind(), e.nViewKind) << n;
    }
    EXPECT_EQ(n, expected.size());
    // The serviceability combination has no checks.
    const CTreeItemRef serviceability = NodeAt({"Utnyttelser", "Enkeltkombinasjoner", "Bruks"});
    EXPECT_TRUE(serviceability.IsNull() || serviceability.GetChild().IsNull());
}

// The tables of the checks: the member results in nine columns (no
// stresses of a span in eleven columns with the moment utilisations
// stresses of a span in eleven columns with the moment utilisations
// reduced by the shear force; and the diagrams of the combination beside
// them: lateral-torsional buckling, stresses and von Mises, no flexural
// buckling. Each table is titled with the combination's name.
TEST_F(DunmarExampleTest, TheCheckTablesAndDiagramsHaveDunmarsColumns)
{
    using Texts = std::vector<std::string>;
    // The items are found anew for each click: showing a view may rebuild
    // the branch.
    const auto combination = [this] { return NodeAt({"Utnyttelser", "Enkeltkombinasjoner", "Brudd"}); };
    const auto child = [&](int n) {
        CTreeItemRef item = combination().IsNull() ? CTreeItemRef() : combination().GetChild();
        for (int i = 0; i < n && !item.IsNull(); ++i)
            item = item.GetNextSibling();
        return item;
    };
    const struct {
        const char* pszNode;
        int nChild; // -1: the combination itself
        UINT nGridId;
        Texts headers;
    } cases[] = {
        {"Brudd", -1, IDC_STALRES_GRID,
         {"Felt", "UtnLT", "UtnW", "UtnS", "vMises (MPa)", "Tv.Kl", "Beregn.", "BetaMy", "BetaMz", "Theta cr"}},
        {"Vipping", 0, IDC_STALCHECK_GRID,
         {"Felt", "my LT", "kLT", "Mcr (kNm)", "LambdaLT'", "KappaLT", "Beta Wp", "Mdb (kNm)"}},
        {"span 1", 2, IDC_STALSPENN_GRID,
         {"x(mm)", "x(mm)", "my", "mz", "vy", "vz", "Utn", "U.Komb", "mvy'", "mvz'", "UtnS", "vMises (MPa)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszNode);
        const CTreeItemRef item = c.nChild < 0 ? combination() : child(c.nChild);
        ASSERT_FALSE(item.IsNull()) << ::testing::PrintToString(TreeTexts());
        ASSERT_TRUE(ClickTreeItem(item));
        CUiTest::ProcessEvents();
        CWnd* pForm = Frame()->GetAlfaView();
        auto* pGrid = pForm ? dynamic_cast<CSpreadControl*>(pForm->GetDlgItem(int(c.nGridId))) : nullptr;
        ASSERT_NE(pGrid, nullptr);
        EXPECT_EQ(Headers(pGrid), c.headers);
        // The checks' templates are the beam/column program's: their title
        // field keeps its id there.
        CWnd* pTitle = pForm->GetDlgItem(IDC_KB_RESULT_TITLE);
        ASSERT_NE(pTitle, nullptr);
        CString title;
        pTitle->GetWindowText(title);
        EXPECT_EQ(std::string(title), "Brudd");
    }

    ASSERT_TRUE(ClickTreeItem(combination()));
    CUiTest::ProcessEvents();
    auto* pFrame = dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame());
    auto* pDiagrams = pFrame ? dynamic_cast<CStalKBResultGrafView*>(pFrame->GetDrawView()) : nullptr;
    ASSERT_NE(pDiagrams, nullptr);
    Texts classes;
    for (int i = 0; i < pDiagrams->GetFigureCount(); ++i)
        classes.push_back(pDiagrams->GetFigure(i)->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(classes, (Texts{"CMaxVippUtnyttFigure", "CMaxSpennUtnyttFigure", "CMaxvonMisesFigure"}));
}

// The calculation options: "Statikk", "Forskyvning" and the steel check;
// the planes, the second order and the initial curvature are not offered.
// Unticking "Forskyvning" and ticking "Plastisk" store Dunmar's fields 1
// and 3.
TEST_F(DunmarExampleTest, TheCalculationOptionsOfferNoPlanesNorSecondOrder)
{
    auto* pOptions = dynamic_cast<CVuraDeeBerRec*>(Document()->GetSteelRun()->List(QVL_CALCSETTINGS)->GetAt(0));
    ASSERT_NE(pOptions, nullptr);
    ASSERT_TRUE(pOptions->GetFieldInt(CStaBjeBerRec::fldDunmarDisplacements));
    ASSERT_TRUE(pOptions->GetFieldInt(CVuraDeeBerRec::fldDunmarSteel));
    const struct {
        int nControl;
        bool bShown;
    } controls[] = {
        {IDC_BJEBER_STATICS, true},   {IDC_BJEBER_VERTICAL, false},    {IDC_BJEBER_BOTH, false},
        {IDC_BJEBER_SECOND_ORDER, false}, {IDC_BJEBER_CURVATURE, false}, {IDC_BJEBER_DISPLACEMENTS, true},
        {IDC_VURABER_STEEL, true},    {IDC_VURABER_ELASTIC, true},     {IDC_VURABER_PLASTIC, true},
        {IDC_VURABER_INCREASE, true},
    };
    std::vector<bool> checked;
    m_dialogs.Script([&](CDialog& dialog) {
        for (const auto& c : controls) {
            // The program's template leaves out what it does not offer.
            CWnd* pControl = dialog.GetDlgItem(c.nControl);
            EXPECT_EQ(pControl && pControl->IsShownWithin(&dialog), c.bShown) << c.nControl;
        }
        for (const int nId : {IDC_BJEBER_STATICS, IDC_BJEBER_DISPLACEMENTS, IDC_VURABER_STEEL})
            checked.push_back(dialog.IsDlgButtonChecked(nId) == BST_CHECKED);
        CUiTest::Click(dialog.GetDlgItem(IDC_BJEBER_DISPLACEMENTS));
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_PLASTIC));
        return IDOK;
    });
    Choose('d', "B&eregning...");
    EXPECT_EQ(checked, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(pOptions->GetFieldInt(CStaBjeBerRec::fldDunmarDisplacements));
    EXPECT_EQ(pOptions->GetFieldInt(CVuraDeeBerRec::fldDunmarMethod), CStaalBjelkeQvRec::methodPlastic);
    EXPECT_TRUE(pOptions->GetFieldInt(CVuraDeeBerRec::fldDunmarSteel));
}

// The printout's contents: the checks of the ultimate combination without
// flexural buckling; a click on "Vipping" and OK store that choice.
TEST_F(DunmarExampleTest, ThePrintContentsOfferDunmarsChecksAndStoreThem)
{
    auto* pPrint = dynamic_cast<CVuraDeUtsRec*>(Document()->GetSteelRun()->GetPrintSettings());
    ASSERT_NE(pPrint, nullptr);
    CQvRecord* pUltimate = pPrint->GetCombinationChoices()->GetAt(0);
    pUltimate->SetFieldBool(FALSE, CKombValgVuraDeRec::fldVipping);
    std::vector<std::string> texts;
    m_dialogs.Script([&](CDialog& dialog) {
        CTreeCtrl& tree = dynamic_cast<CVuraDeUtsDial&>(dialog).GetTree();
        // The steel items under "Utnyttelser", after the beam's own items of
        // the combination.
        const CTreeItemRef steel = CTreeItemRef(tree.GetRootItem(), &tree).FindByText("Utnyttelser");
        const CTreeItemRef combination =
            steel.IsNull() ? steel : steel.GetChild().FindByText("Kombinasjon: Brudd");
        HTREEITEM hVipping = nullptr;
        for (CTreeItemRef item = combination.IsNull() ? item : combination.GetChild(); !item.IsNull();
             item = item.GetNextSibling()) {
            texts.push_back(static_cast<const char*>(item.GetText()));
            if (texts.back() == "Vipping")
                hVipping = item.GetHandle();
        }
        if (!hVipping)
            return IDCANCEL;
        tree.EnsureVisible(hVipping);
        CUiTest::ProcessEvents();
        RECT rect{};
        tree.GetItemRect(hVipping, &rect, FALSE);
        CUiTest::ClickAt(&tree, POINT{rect.left + 8, (rect.top + rect.bottom) / 2});
        CUiTest::ProcessEvents();
        return IDOK;
    });
    Choose('f', "&Innhold utskrift...");
    const std::vector<std::string> expected = {"Kurver for utnyttelse", "Vipping", "Plateknekking",
                                               "Spenninger felt 1", "Spenninger felt 2", "Spenninger felt 3"};
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(pUltimate->GetFieldInt(CKombValgVuraDeRec::fldVipping));
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
}

// A fire combination with the ultimate combination's factors, calculated
// through the menu, is checked with its own forces at its temperature: its
// table shows each span with the ultimate combination's von Mises stress,
// its utilisation of the steel at 450 C (S355: fd = 355 x 0.89 MPa,
// GammaM 1.0) and a critical temperature above that.
TEST_F(DunmarExampleTest, AFireCombinationIsCheckedAtItsTemperature)
{
    AddFireAndCalculate("450");
    EXPECT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());
    const std::vector<std::vector<std::string>> ultimate = CheckRows("Brudd");
    const std::vector<std::vector<std::string>> fire = CheckRows("Brann");
    ASSERT_EQ(ultimate.size(), 3U);
    ASSERT_EQ(fire.size(), ultimate.size());
    // The columns after the span's: "UtnLT", "UtnW", "UtnS", "vMises (MPa)",
    // "Tv.Kl", "Beregn.", "BetaMy", "BetaMz", "Theta cr".
    constexpr std::size_t kUtnS = 2, kVonMises = 3, kThetaCr = 8;
    constexpr double kFireFd = 355.0 * 0.89; // MPa
    // A number as shown; none for a text that is no number ("****").
    const auto number = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        char* pEnd = nullptr;
        const double value = std::strtod(text.c_str(), &pEnd);
        return !text.empty() && *pEnd == '\0' ? value : std::nan("");
    };
    for (std::size_t n = 0; n < fire.size(); ++n) {
        SCOPED_TRACE(::testing::PrintToString(ultimate[n]) + " " + ::testing::PrintToString(fire[n]));
        ASSERT_GT(fire[n].size(), kThetaCr);
        EXPECT_EQ(fire[n][kVonMises], ultimate[n][kVonMises]);
        EXPECT_NEAR(number(fire[n][kUtnS]), number(fire[n][kVonMises]) / kFireFd, 0.007);
        EXPECT_GT(number(fire[n][kThetaCr]), 450.0) << fire[n][kThetaCr];
    }
}

// At 1200 C the steel has no strength left: the fire combination cannot be
// checked, and the calculation leaves no results at all to be taken as
// valid.
TEST_F(DunmarExampleTest, AFireCombinationThatCannotBeCheckedLeavesNoResults)
{
    AddFireAndCalculate("1200");
    EXPECT_EQ(Document()->GetCalcStatus() & CQmtDocument::kResultBits, 0U);
    EXPECT_TRUE(NodeAt({"Utnyttelser"}).IsNull()) << ::testing::PrintToString(TreeTexts());
    EXPECT_FALSE(Shown().empty());
}
