// Dunmar from start to end as the user works it, through the menus, the
// document tree, the forms and their grids: a new steel beam, S355, IPE 300
// picked in the profile tree, three spans of 6000 mm and a cantilever of
// 1500 mm, a permanent load case and a live load taken "Variabel feltvis",
// an ultimate and a serviceability combination, the calculation with the
// steel check; then the envelopes of the section forces, the support forces
// and the deflections, the values at a section of the moment diagram, the
// utilisations, the report with the envelope diagrams in a PDF file; saved,
// closed and opened again with the same results and tree. And a run whose
// profile the design cycle grew, saved while its diagrams are shown; a
// preview left open on a run that closes; a file opened that is open.
#include "beamviews/graphics/TKombKBSnittGrafFrame.h"
#include "beamviews/graphics/TKombKBSnittGrafView.h"
#include "beamviews/loads/LastKBAlfaView.h"
#include "beamviews/combinations/KombKBSpreadControl.h"
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "drawing/graphics/QvFigure.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvFormView.h"
#include "framework/forms/QvStringMap.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/MDIFrameWnd.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/views/KombStlBjAlfaView.h"
#include "programs/kelvra/views/MatVuraDeAlfaView.h"
#include "programs/kelvra/views/StalKBResultGrafView.h"
#include "programs/kelvra/views/StalStavResView.h"
#include "programs/kelvra/views/VuraDeUtsDial.h"
#include "steel/geometryviews/StalGeometriKBView.h"
#include "tests/programs/kelvra/CalculationDialogScript.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "resources/beamenvelopes_resourcesIds.h"
#include "resources/beamloads_resourcesIds.h"
#include "resources/beamresults_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "resources/kelvraviews_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "steel/checks/StaalMatQvRec.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/programs/kelvra/SteelBeamUserPath.h"
#include "tests/programs/kelvra/SteelRunInput.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"
#include "tests/support/FormSteps.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TreeItemClick.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace formsteps;
using Texts = std::vector<std::string>;

} // namespace

class DunmarEndToEndTest : public SteelBeamUserPath<DunmarAppTest> {
protected:
    // The grid of the result form in the alfa pane.
    CSpreadControl* ResultGrid(int nId) const { return Grid(Frame() ? Frame()->GetAlfaView() : nullptr, nId); }
    CTKombKBSnittGrafView* Diagrams() const
    {
        auto* pFrame = Frame() ? dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame()) : nullptr;
        return pFrame ? dynamic_cast<CTKombKBSnittGrafView*>(pFrame->GetDrawView()) : nullptr;
    }
    // The rows of a grid from the first to the last, as shown.
    static std::vector<Texts> Rows(CSpreadControl* pGrid)
    {
        std::vector<Texts> rows;
        for (long nRow = 0; pGrid && nRow <= pGrid->GetRowCount(); ++nRow)
            rows.push_back(Row(pGrid, nRow));
        return rows;
    }
    // The support forces of the ultimate extremes, as the table shows them.
    std::vector<Texts> SupportForces()
    {
        ClickNode({"Statikkresultater", "Ekstremverdier", "Oppleggskrefter Bruddkombinasjoner"});
        return Rows(ResultGrid(IDC_KB_SUPPORT_FORCE_GRID));
    }
    std::string Screenshot(const char* pszName) const
    {
        return std::string(QV_TEST_OUTPUT_DIR) + "/dunmar_e2e_" + pszName + ".png";
    }
};

TEST_F(DunmarEndToEndTest, ASteelBeamEnteredCalculatedPrintedSavedAndOpenedAgain)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    ASSERT_NE(Document(), nullptr);

    // The material: S355.
    Choose('d', "&Materialdata");
    auto* pMaterial = Alfa<CMatVuraDeAlfaView>();
    ASSERT_NE(pMaterial, nullptr);
    ChooseItem(pMaterial->GetDlgItem(IDC_MATVURADE_GRADE), 3);
    EXPECT_EQ(Run()->GetMaterial()->GetFieldInt(CStaalMatQvRec::fldGrade), 3);

    // The cross-section: IPE 300 picked in the profile tree.
    Choose('r', "Nytt &tverrsnitt");
    auto* pGeometry = Alfa<CStalGeometriKBView>();
    ASSERT_NE(pGeometry, nullptr) << ::testing::PrintToString(TreeTexts());
    ASSERT_NE(ClickProfilItem(pGeometry->GetProfilTree(), "IPE 300", TRUE), nullptr);

    // The main geometry: three spans of 6000 and a cantilever of 1500; six
    // support kinds offered, "Utkrager" chosen at the end.
    Choose('d', "&Hovedgeometri");
    auto* pMain = Alfa<CKnuteOpplKBAlfaView>();
    ASSERT_NE(pMain, nullptr);
    CStavKBSpreadControl* pSpans = pMain->GetSpanGrid();
    for (long nRow = 1; nRow <= 4; ++nRow)
        TypeIntoCell(pSpans, 1, nRow, nRow == 4 ? "1500" : "6000");
    ASSERT_EQ(List(QVL_MEMBERS)->GetCount(), 4);
    ASSERT_EQ(List(QVL_NODES)->GetCount(), 5);
    CKnuteOpplKBSpreadControl* pSupports = pMain->GetSupportGrid();
    CSpreadControlColData* pType = pSupports->GetColumnData(CKnuteOpplKBSpreadControl::colType - 1);
    ASSERT_TRUE(pType && pType->GetItems());
    EXPECT_EQ(pType->GetItems()->GetCount(), 6);
    ChooseInCell(pSupports, CKnuteOpplKBSpreadControl::colType, 5, 0);
    Texts kinds;
    for (long nRow = 1; nRow <= 5; ++nRow)
        kinds.push_back(static_cast<const char*>(pSupports->GetCellText(CKnuteOpplKBSpreadControl::colType, nRow)));
    EXPECT_EQ(kinds, (Texts{"Fri", "Fri", "Fri", "Fri", "Utkrager"}));

    // Two load cases of uniform loads on every span: 5 kN/m and 10 kN/m.
    for (const auto& [pszName, pszValue] : {std::pair("Egenlast", "5"), std::pair("Nyttelast", "10")}) {
        Choose('r', "&Nytt lasttilfelle");
        auto* pCase = Alfa<CLastKBAlfaView>();
        ASSERT_NE(pCase, nullptr);
        CUiTest::TypeText(pCase->GetDlgItem(IDC_LASTKB_NAME), pszName);
        for (long nRow = 1; nRow <= 4; ++nRow) {
            TypeIntoCell(pCase->GetLoadGrid(), 1, nRow, std::to_string(nRow).c_str());
            ChooseInCell(pCase->GetLoadGrid(), 2, nRow, 0);
            TypeIntoCell(pCase->GetLoadGrid(), 4, nRow, pszValue);
        }
    }
    ASSERT_EQ(List(QVL_LOADCASES)->GetCount(), 2);
    EXPECT_EQ(List(QVL_LOADCASES)->GetAt(1)->GetChildListById(QVL_SINGLELOADS)->GetCount(), 4);

    // An ultimate and a serviceability combination: the permanent load and
    // the live load span by span.
    const struct {
        int nTypeItem;
        const char* pszMax[2];
        const char* pszMin[2];
    } combinations[] = {{0, {"1,2", "1,5"}, {"1,0", "0"}}, {1, {"1,0", "1,0"}, {"1,0", "0"}}};
    for (const auto& c : combinations) {
        Choose('r', "Ny &kombinasjon");
        auto* pCombination = Alfa<CKombStlBjAlfaView>();
        ASSERT_NE(pCombination, nullptr);
        // The name and the limit state under the program's own ids.
        EXPECT_EQ(pCombination->GetDlgItem(IDC_KOMB_CALC_TYPE), nullptr);
        EXPECT_EQ(pCombination->GetDlgItem(IDS_COMBINATION_NAME), nullptr);
        EXPECT_NE(pCombination->GetDlgItem(CKombKBAlfaView::kOnePlaneNameId), nullptr);
        ChooseItem(pCombination->GetDlgItem(CKombKBAlfaView::kOnePlaneTypeId), c.nTypeItem);
        for (long nRow = 1; nRow <= 2; ++nRow) {
            ChooseInCell(pCombination->GetEntryGrid(), 1, nRow, int(nRow - 1));
            if (nRow == 2)
                ChooseInCell(pCombination->GetEntryGrid(), 2, nRow, 1);
            TypeIntoCell(pCombination->GetEntryGrid(), 3, nRow, c.pszMax[nRow - 1]);
            TypeIntoCell(pCombination->GetEntryGrid(), 4, nRow, c.pszMin[nRow - 1]);
        }
    }
    ASSERT_EQ(List(QVL_COMBINATIONS)->GetCount(), 2);
    EXPECT_EQ(List(QVL_COMBINATIONS)->GetAt(0)->GetFieldInt(CKombQvRec::fldType), QV_COMB_ULTIMATE);
    EXPECT_EQ(List(QVL_COMBINATIONS)->GetAt(1)->GetFieldInt(CKombQvRec::fldType), QV_COMB_SERVICEABILITY);
    CQvRecordList* pEntries = List(QVL_COMBINATIONS)->GetAt(1)->GetChildListById(QVL_ENTRIES);
    ASSERT_EQ(pEntries->GetCount(), 2);
    EXPECT_EQ(pEntries->GetAt(1)->GetFieldInt(CEnkKombQvRec::fldKind), CEnkKombQvRec::kindVariableSpanwise);

    // "Beregning..." with the steel check: the options of the one plane,
    // statics and deflections on.
    m_dialogs.Script([](CDialog& dialog) {
        for (const int nId : {IDC_BJEBER_VERTICAL, IDC_BJEBER_BOTH, IDC_BJEBER_SECOND_ORDER, IDC_BJEBER_CURVATURE})
            EXPECT_EQ(dialog.GetDlgItem(nId), nullptr) << nId;
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_BJEBER_STATICS), UINT(BST_CHECKED));
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_BJEBER_DISPLACEMENTS), UINT(BST_CHECKED));
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_VURABER_STEEL), UINT(BST_UNCHECKED));
        CUiTest::Click(dialog.GetDlgItem(IDC_VURABER_STEEL));
        CUiTest::ProcessEvents();
        return IDOK;
    });
    m_boxes.ClearRecords();
    Choose('d', "B&eregning...");
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
    const DWORD dwResults =
        CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults | CQmtDocument::kDesignResults;
    ASSERT_EQ(Document()->GetCalcStatus() & dwResults, dwResults) << ::testing::PrintToString(Shown());

    // The envelopes of the section forces, span 1.
    ClickNode({"Statikkresultater", "Ekstremverdier", "Snittkrefter", "Feltnummer: 1"});
    const std::vector<Texts> sections = Rows(ResultGrid(IDC_KB_SECTION_FORCE_GRID));
    ASSERT_GT(sections.size(), 3U);
    EXPECT_EQ(sections[0], (Texts{"x(mm)", "V1(kN)", "M1(kNm)", "V2(kN)", "M2(kNm)", "V3(kN)", "M3(kNm)", "V4(kN)",
                                 "M4(kNm)"}));
    EXPECT_FALSE(sections[2][2].empty());

    // The support forces of the ultimate combinations.
    const std::vector<Texts> supports = SupportForces();
    ASSERT_EQ(supports.size(), 6U);
    EXPECT_EQ(supports[0], (Texts{"N1", "M1U", "M1O", "N2", "M2U", "M2O", "N3", "M3U", "M3O", "N4", "M4U", "M4O"}));
    EXPECT_FALSE(supports[2][0].empty());
    // Every value shows whole, support forces over 100 kN too.
    CSpreadControl* pSupportGrid = ResultGrid(IDC_KB_SUPPORT_FORCE_GRID);
    for (long nRow = 1; nRow <= pSupportGrid->GetRowCount(); ++nRow)
        for (long nCol = 1; nCol <= pSupportGrid->GetColCount(); ++nCol)
            EXPECT_TRUE(CGridTest::CellFits(pSupportGrid, nCol, nRow)) << nCol << ", " << nRow;
    // And all the columns at once, without scrolling.
    int nPixels = 0;
    for (long nCol = 0; nCol <= pSupportGrid->GetColCount(); ++nCol)
        nPixels += CGridTest::ColumnPixels(pSupportGrid, nCol);
    RECT client{};
    pSupportGrid->GetClientRect(&client);
    EXPECT_LE(nPixels, client.right - client.left);
    CUiTest::SaveScreenshot(Main(), Screenshot("supports").c_str());

    // The deflections of the serviceability combination, span by span.
    ClickNode({"Statikkresultater", "Ekstremverdier", "Forskyvning"});
    const std::vector<Texts> deflections = Rows(ResultGrid(IDC_KB_DISPLACEMENT_GRID));
    ASSERT_EQ(deflections.size(), 5U);
    EXPECT_EQ(deflections[0], (Texts{"fg(mm)", "fmax(mm)", "fmin(mm)"}));
    for (std::size_t n = 1; n < deflections.size(); ++n)
        EXPECT_FALSE(deflections[n][1].empty()) << n;
    CUiTest::SaveScreenshot(Main(), Screenshot("deflections").c_str());

    // A click on the moment diagram at mid-span of the first span: the
    // values there, every field filled.
    ClickNode({"Statikkresultater", "Ekstremverdier", "Snittkrefter"});
    CTKombKBSnittGrafView* pDiagrams = Diagrams();
    ASSERT_NE(pDiagrams, nullptr);
    ASSERT_GE(pDiagrams->GetFigureCount(), 3);
    std::map<int, std::string> shown;
    m_dialogs.Script([&shown](CDialog& dialog) {
        shown[0] = static_cast<const char*>(dialog.GetWindowText());
        for (const int nId : {IDC_MINMAX_SPAN, IDC_ENVMINMAX_POSITION, IDC_ENVMINMAX_MAX_MOMENT,
                              IDC_ENVMINMAX_MIN_MOMENT, IDC_ENVMINMAX_MAX_SHEAR, IDC_ENVMINMAX_MIN_SHEAR,
                              IDC_ENVMINMAX_MAX_DEFLECTION, IDC_ENVMINMAX_MIN_DEFLECTION})
            if (CWnd* pEdit = dialog.GetDlgItem(nId))
                shown[nId] = static_cast<const char*>(pEdit->GetWindowText());
        return IDOK;
    });
    const POINT point = pDiagrams->GetFigure(0)->FigureToDevice(CQvPoint(3000.0f, 0.0f));
    CUiTest::MousePress(pDiagrams, point);
    CUiTest::MouseRelease(pDiagrams, point);
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
    EXPECT_EQ(shown[0], "Snittkrefter");
    EXPECT_EQ(shown[IDC_MINMAX_SPAN], "1");
    ASSERT_EQ(shown.size(), 9U);
    for (const auto& [nId, text] : shown)
        EXPECT_FALSE(text.empty()) << nId;
    CUiTest::SaveScreenshot(Main(), Screenshot("moments").c_str());

    // The utilisations.
    Choose('e', "&Dimensjonering");
    auto* pResults = Alfa<CStalStavResView>();
    ASSERT_NE(pResults, nullptr);
    const std::vector<Texts> utilisations = {Row(Grid(pResults, 2161), 1), Row(Grid(pResults, 2161), 4)};
    EXPECT_FALSE(utilisations[0][0].empty());

    // The printout's contents: the envelope diagrams of both limit states
    // chosen; the report into a PDF file.
    m_dialogs.Script([](CDialog& dialog) {
        auto* pContents = dynamic_cast<CVuraDeUtsDial*>(&dialog);
        EXPECT_NE(pContents, nullptr) << dialog.GetWindowText().c_str();
        if (!pContents)
            return IDCANCEL;
        CTreeCtrl& tree = pContents->GetTree();
        const CTreeItemRef root(tree.GetRootItem(), &tree);
        for (const char* pszGroup : {"Ekstremverdier Alle bruddgrense-kombinasjoner",
                                     "Ekstremverdier alle bruksgrense-kombinasjoner"})
            for (const char* pszItem : {"Kurver for snittkrefter", "Kurver for nedbøyninger"}) {
                const CTreeItemRef group = root.FindByText(pszGroup);
                const CTreeItemRef item = group.IsNull() ? group : group.FindByText(pszItem);
                if (item.IsNull())
                    continue;
                EXPECT_TRUE(tree.GetCheck(item.GetHandle())) << pszGroup << " " << pszItem;
            }
        return IDOK;
    });
    Choose('f', "&Innhold utskrift...");
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
    const std::string pdf = (Dir() / "rapport.pdf").string();
    m_dialogs.Script([pdf](CDialog& dialog) { return PrintToFile(dialog, pdf); });
    Choose('f', "Skriv &ut...\tCtrl+P");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << ::testing::PrintToString(Shown());
    const std::string text = PdfText(pdf);
    for (UINT nTitle : {IDS_FIGURE_ENV_M_ULTIMATE, IDS_FIGURE_ENV_V_ULTIMATE, IDS_FIGURE_ENV_DEFLECTION})
        EXPECT_NE(text.find(Text(nTitle)), std::string::npos) << Text(nTitle);

    // Save as, close, open: the same results and tree.
    const Texts tree = TreeTexts();
    const std::string path = (Dir() / "bjelke.qvb").string();
    ASSERT_NO_FATAL_FAILURE(SaveAs(path));
    ASSERT_NO_FATAL_FAILURE(CloseAndOpen(path));
    EXPECT_EQ(Document()->GetCalcStatus() & dwResults, dwResults);
    EXPECT_EQ(TreeTexts(), tree);
    EXPECT_EQ(SupportForces(), supports);
}

// A design cycle grows the profile from IPE 160; the run is saved while the
// utilisation diagrams of its combination and the document tree are shown.
// The save leaves the views as they were and writes the grown profile
// alone, not the copies the cycle gave up; the run opened again has that
// profile, its results and the same tree.
TEST_F(DunmarEndToEndTest, ARunWhoseProfileGrewIsSavedWhileItsDiagramsAreShown)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    ASSERT_NE(Document(), nullptr);
    Choose('r', "Nytt &tverrsnitt");
    auto* pGeometry = Alfa<CStalGeometriKBView>();
    ASSERT_NE(pGeometry, nullptr);
    ASSERT_NE(ClickProfilItem(pGeometry->GetProfilTree(), "IPE 160", TRUE), nullptr);
    steelinput::AddTwoLoadedSpans(*Run(), dynamic_cast<CTGeomQvRec*>(List(QVL_GEOMETRIES)->GetAt(0)));

    ScriptCalculationDialog(m_dialogs, {IDC_VURABER_STEEL, IDC_VURABER_INCREASE});
    m_boxes.ClearRecords();
    Choose('d', "B&eregning...");
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());
    const std::string grown = GeometryName();
    EXPECT_NE(grown, "IPE 160");
    EXPECT_GT(Run()->GetProfilList()->GetCount(), 1) << "the copies of the profiles tried";

    ClickNode({"Utnyttelser", "Enkeltkombinasjoner", "Brudd"});
    auto* pFrame = dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame());
    auto* pDiagrams = pFrame ? dynamic_cast<CStalKBResultGrafView*>(pFrame->GetDrawView()) : nullptr;
    ASSERT_NE(pDiagrams, nullptr);
    const int nFigures = pDiagrams->GetFigureCount();
    EXPECT_GT(nFigures, 0);
    const Texts tree = TreeTexts();

    const std::string path = (Dir() / "vokst.qvb").string();
    ASSERT_NO_FATAL_FAILURE(SaveAs(path));
    EXPECT_EQ(pFrame->GetDrawView(), pDiagrams);
    EXPECT_EQ(pDiagrams->GetFigureCount(), nFigures);
    EXPECT_EQ(TreeTexts(), tree);
    EXPECT_EQ(Run()->GetProfilList()->GetCount(), 1);

    ASSERT_NO_FATAL_FAILURE(CloseAndOpen(path));
    EXPECT_EQ(GeometryName(), grown);
    EXPECT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U);
    EXPECT_EQ(TreeTexts(), tree);
    EXPECT_EQ(Run()->GetProfilList()->GetCount(), 1) << "only the copy in use was written";
}

// A print preview left open on a run that closes goes with it; the other
// run keeps its changes and prints.
TEST_F(DunmarEndToEndTest, APreviewGoesWithItsRun)
{
    ASSERT_TRUE(Start());
    CloseAPreviewedRun();
}

// A file that is open already is not opened a second time, however it is
// named and wherever it is opened from: its run comes to the front.
TEST_F(DunmarEndToEndTest, AnOpenFileIsBroughtToTheFront)
{
    ASSERT_TRUE(Start());
    OpenAnOpenFile();
}

// A run is not saved onto the file of another open run, however the file
// is named; the open run's own save keeps the file's hard links.
TEST_F(DunmarEndToEndTest, ARunIsNotSavedOntoAnOpenFile)
{
    ASSERT_TRUE(Start());
    SaveAsOntoAnOpenFile();
}
