// The example of the run command, made and calculated by the program: its
// results in the tree, the values at a section in the min/max dialog as
// the section table shows them (the largest and smallest moment, shear and
// deflection), its main geometry, and the envelope diagrams its printout
// draws.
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
#include "programs/dunmar/example/DunmarExample.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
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
#include "tests/support/TreeItemClick.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class DunmarExampleTest : public DunmarAppTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        m_app.StartProgramKind(CQvVuradeelkApp::kSteelKind);
        CUiTest::ProcessEvents();
        ASSERT_NE(Document(), nullptr);
        ASSERT_TRUE(CDunmarExample::Make(*Document())) << ::testing::PrintToString(Shown());
        CUiTest::ProcessEvents();
    }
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
};

} // namespace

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
    void PrintDiagram(CQmtPrintFile&, CStatBjelkQvRec&, const SDiagram& diagram) override
    {
        titles.push_back(diagram.nTitleId);
    }
    void PrintBeam(CQmtPrintFile&, CStatBjelkQvRec&) override {}
    void PrintLoads(CQmtPrintFile&, CStatBjelkQvRec&, CLastQvRec&) override {}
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
