// Kelvra from start to end as the user works it, through the menus, the
// document tree, the forms and their grids: a new steel beam, S355, IPE 160
// picked in the profile tree, two spans of 6000 mm on three free supports,
// a load case of 20 kN/m, an ultimate combination with the factor 1.5, the
// calculation with the member checks and the section increase; then the
// largest utilisations on the first profile that holds, a member's
// stresses, the lateral-torsional buckling of the combination, the five
// diagrams, the printout's contents and the report in a PDF file; saved,
// closed and opened again with the same results and tree. And a run whose
// profile the design cycle grew, saved while its diagrams are shown; a
// preview left open on a run that closes; a file opened that is open.
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "beamviews/loads/LastKBAlfaView.h"
#include "beamviews/combinations/KombKBSpreadControl.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/views/KombStlBjAlfaView.h"
#include "programs/kelvra/views/MatVuraDeAlfaView.h"
#include "programs/kelvra/views/StalKBResultGrafView.h"
#include "programs/kelvra/views/StalStavResView.h"
#include "programs/kelvra/views/StalStavVippView.h"
#include "programs/kelvra/views/StalTverrSpennView.h"
#include "programs/kelvra/views/VuraDeUtsDial.h"
#include "steel/geometryviews/StalGeometriKBView.h"
#include "resources/kelvra_resourcesIds.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "resources/beamloads_resourcesIds.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "resources/kelvraviews_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/StavQvElem.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "tests/programs/kelvra/SteelBeamUserPath.h"
#include "tests/programs/kelvra/SteelRunInput.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"
#include "tests/support/FormSteps.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TreeItemClick.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace formsteps;

} // namespace

class KelvraEndToEndTest : public SteelBeamUserPath<KelvraAppTest> {
protected:
    // The tree item of the text below the item of the other text (the root
    // for none), clicked.
    bool ClickInTree(const char* pszText, const char* pszBelow = nullptr)
    {
        CTreeItemRef from = Tree()->GetRootItem();
        if (pszBelow)
            from = from.FindByText(pszBelow);
        return !from.IsNull() && ClickTreeItem(from.FindByText(pszText));
    }
    // The largest utilisations of the spans, as the results table shows
    // them after "Dimensjonering".
    std::vector<std::vector<std::string>> Extremes()
    {
        Choose('e', "&Dimensjonering");
        auto* pView = Alfa<CStalStavResView>();
        std::vector<std::vector<std::string>> rows;
        for (long nRow = 1; pView && nRow <= 2; ++nRow)
            rows.push_back(Row(Grid(pView, 2161), nRow));
        return rows;
    }
};

TEST_F(KelvraEndToEndTest, ASteelBeamEnteredCalculatedPrintedSavedAndOpenedAgain)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    ASSERT_NE(Document(), nullptr);
    ASSERT_EQ(Run()->GetProgramKind(), EProgramKind::steel);

    // The material: S355.
    Choose('d', "&Materialdata");
    auto* pMaterial = Alfa<CMatVuraDeAlfaView>();
    ASSERT_NE(pMaterial, nullptr);
    ChooseItem(pMaterial->GetDlgItem(IDC_MATVURADE_GRADE), 3);
    EXPECT_EQ(Run()->GetMaterial()->GetFieldInt(CStaalMatQvRec::fldGrade), 3);

    // The cross-section: IPE 160 picked in the profile tree.
    Choose('r', "Nytt &tverrsnitt");
    auto* pGeometry = Alfa<CStalGeometriKBView>();
    ASSERT_NE(pGeometry, nullptr) << ::testing::PrintToString(TreeTexts());
    ASSERT_NE(ClickProfilItem(pGeometry->GetProfilTree(), "IPE 160", TRUE), nullptr);
    EXPECT_EQ(GeometryName(), "IPE 160");

    // The main geometry: two spans of 6000 on three free supports.
    Choose('d', "&Hovedgeometri");
    auto* pMain = Alfa<CKnuteOpplKBAlfaView>();
    ASSERT_NE(pMain, nullptr);
    CStavKBSpreadControl* pSpans = pMain->GetSpanGrid();
    TypeIntoCell(pSpans, 1, 1, "6000");
    TypeIntoCell(pSpans, 1, 2, "6000");
    ASSERT_EQ(List(QVL_MEMBERS)->GetCount(), 2);
    ASSERT_EQ(List(QVL_NODES)->GetCount(), 3);
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(List(QVL_MEMBERS)->GetAt(i)->GetFieldFloat(CStavQvElem::fldLength), 6000.0f);
    const std::vector<std::string> free = {"Fri", "Fri", "Fri"};
    std::vector<std::string> kinds;
    for (long nRow = 1; nRow <= 3; ++nRow)
        kinds.push_back(static_cast<const char*>(pMain->GetSupportGrid()->GetCellText(CKnuteOpplKBSpreadControl::colType, nRow)));
    EXPECT_EQ(kinds, free);

    // A load case of 20 kN/m on both spans.
    Choose('r', "&Nytt lasttilfelle");
    auto* pCase = Alfa<CLastKBAlfaView>();
    ASSERT_NE(pCase, nullptr);
    CUiTest::TypeText(pCase->GetDlgItem(IDC_LASTKB_NAME), "Nyttelast");
    for (long nRow = 1; nRow <= 2; ++nRow) {
        TypeIntoCell(pCase->GetLoadGrid(), 1, nRow, nRow == 1 ? "1" : "2");
        ChooseInCell(pCase->GetLoadGrid(), 2, nRow, 0);
        TypeIntoCell(pCase->GetLoadGrid(), 5, nRow, "20");
    }
    ASSERT_EQ(List(QVL_LOADCASES)->GetCount(), 1);
    EXPECT_EQ(List(QVL_LOADCASES)->GetAt(0)->GetChildListById(QVL_SINGLELOADS)->GetCount(), 2);

    // An ultimate combination with the factor 1.5.
    Choose('r', "Ny &kombinasjon");
    auto* pCombination = Alfa<CKombStlBjAlfaView>();
    ASSERT_NE(pCombination, nullptr);
    ChooseItem(pCombination->GetDlgItem(IDC_KOMB_CALC_TYPE), 0);
    ChooseInCell(pCombination->GetEntryGrid(), 1, 1, 0);
    TypeIntoCell(pCombination->GetEntryGrid(), 3, 1, "1,5");
    TypeIntoCell(pCombination->GetEntryGrid(), 4, 1, "1,5");
    ASSERT_EQ(List(QVL_COMBINATIONS)->GetCount(), 1);
    EXPECT_EQ(List(QVL_COMBINATIONS)->GetAt(0)->GetFieldInt(CKombQvRec::fldType), QV_COMB_ULTIMATE);

    // "Beregning..." with the member checks and the increase.
    Calculate({IDC_VURABER_STEEL, IDC_VURABER_INCREASE});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U)
        << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");

    // The largest utilisations, the geometry on the first profile that holds.
    const std::vector<std::vector<std::string>> extremes = Extremes();
    auto* pResults = Alfa<CStalStavResView>();
    ASSERT_NE(pResults, nullptr);
    EXPECT_EQ(std::string(pResults->GetDlgItem(1941)->GetWindowText()), "Ekstremverdier fra alle bruddkombinasjoner");
    EXPECT_NE(GeometryName(), "IPE 160");
    ASSERT_EQ(extremes.size(), 2U);
    EXPECT_FALSE(extremes[0][0].empty());
    const std::string holding = GeometryName();

    // A row of the combination's results opens that member's stresses.
    ASSERT_TRUE(ClickInTree(static_cast<const char*>(List(QVL_COMBINATIONS)->GetAt(0)->GetFieldString(CKombQvRec::fldName)),
                            "Utnyttelser"))
        << ::testing::PrintToString(TreeTexts());
    pResults = Alfa<CStalStavResView>();
    ASSERT_NE(pResults, nullptr);
    CGridTest::DoubleClickCell(Grid(pResults, 2161), 1, 2);
    CUiTest::ProcessEvents();
    auto* pStresses = Alfa<CStalTverrSpennView>();
    ASSERT_NE(pStresses, nullptr);
    EXPECT_EQ(std::string(pStresses->GetDlgItem(1032)->GetWindowText()), "2");
    const std::vector<std::string> stress = Row(Grid(pStresses, 2162), 1);
    ASSERT_GE(stress.size(), 17U);
    EXPECT_FALSE(stress[6].empty()) << "Utn";
    EXPECT_FALSE(stress[16].empty()) << "vMises";

    // The lateral-torsional buckling of the combination; five diagrams.
    ASSERT_TRUE(ClickInTree("Vipping", "Utnyttelser"));
    EXPECT_NE(Alfa<CStalStavVippView>(), nullptr);
    auto* pDiagrams = dynamic_cast<CStalKBResultGrafView*>(Frame()->GetGraphicView());
    ASSERT_NE(pDiagrams, nullptr);
    EXPECT_EQ(pDiagrams->GetFigureCount(), 5);
    CUiTest::SaveScreenshot(Main(), (std::string(QV_TEST_OUTPUT_DIR) + "/kelvra_e2e_vipping.png").c_str());

    // The printout's contents: the curves of the combination ticked.
    m_dialogs.Script([](CDialog& dialog) {
        auto* pContents = dynamic_cast<CVuraDeUtsDial*>(&dialog);
        EXPECT_NE(pContents, nullptr) << dialog.GetWindowText().c_str();
        if (!pContents)
            return IDCANCEL;
        CTreeCtrl& tree = pContents->GetTree();
        const CTreeItemRef curves = CTreeItemRef(tree.GetRootItem(), &tree).FindByText("Kurver for utnyttelse");
        EXPECT_FALSE(curves.IsNull());
        if (curves.IsNull())
            return IDCANCEL;
        tree.EnsureVisible(curves.GetHandle());
        CUiTest::ProcessEvents();
        RECT rect{};
        tree.GetItemRect(curves.GetHandle(), &rect, FALSE);
        CUiTest::ClickAt(&tree, POINT{rect.left + 8, (rect.top + rect.bottom) / 2});
        CUiTest::ProcessEvents();
        EXPECT_TRUE(tree.GetCheck(curves.GetHandle()));
        return IDOK;
    });
    Choose('f', "&Innhold utskrift...");
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);

    // The report into a PDF file: the diagrams under their heading.
    const std::string pdf = (Dir() / "rapport.pdf").string();
    m_dialogs.Script([pdf](CDialog& dialog) { return PrintToFile(dialog, pdf); });
    Choose('f', "Skriv &ut...\tCtrl+P");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
    const std::string text = PdfText(pdf);
    const std::size_t graphics = text.find("Grafisk presentasjon av utnyttelser");
    ASSERT_NE(graphics, std::string::npos) << text;
    EXPECT_NE(text.find("Utnyttelse for vipping", graphics), std::string::npos);

    // Save as, close, open: the same results and tree.
    const std::vector<std::string> tree = TreeTexts();
    const std::string path = (Dir() / "bjelke.qvh").string();
    ASSERT_NO_FATAL_FAILURE(SaveAs(path));
    ASSERT_NO_FATAL_FAILURE(CloseAndOpen(path));
    EXPECT_EQ(GeometryName(), holding);
    EXPECT_EQ(Extremes(), extremes);
    EXPECT_EQ(TreeTexts(), tree);
}

// A design cycle grows the profile from IPE 160; the run is saved while the
// utilisation diagrams and the document tree are shown. The save leaves
// the views as they were and writes the grown profile alone, not the
// copies the cycle gave up; the run opened again has that profile, its
// results and the same tree.
TEST_F(KelvraEndToEndTest, ARunWhoseProfileGrewIsSavedWhileItsDiagramsAreShown)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    ASSERT_NE(Document(), nullptr);
    Choose('r', "Nytt &tverrsnitt");
    auto* pGeometry = Alfa<CStalGeometriKBView>();
    ASSERT_NE(pGeometry, nullptr);
    ASSERT_NE(ClickProfilItem(pGeometry->GetProfilTree(), "IPE 160", TRUE), nullptr);
    steelinput::AddTwoLoadedSpans(*Run(), dynamic_cast<CTGeomQvRec*>(List(QVL_GEOMETRIES)->GetAt(0)));

    Calculate({IDC_VURABER_STEEL, IDC_VURABER_INCREASE});
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U) << ::testing::PrintToString(Shown());
    const std::string grown = GeometryName();
    EXPECT_NE(grown, "IPE 160");
    EXPECT_GT(Run()->GetProfilList()->GetCount(), 1) << "the copies of the profiles tried";

    ASSERT_TRUE(ClickInTree("Vipping", "Utnyttelser")) << ::testing::PrintToString(TreeTexts());
    auto* pDiagrams = dynamic_cast<CStalKBResultGrafView*>(Frame()->GetGraphicView());
    ASSERT_NE(pDiagrams, nullptr);
    const int nFigures = pDiagrams->GetFigureCount();
    EXPECT_GT(nFigures, 0);
    const std::vector<std::string> tree = TreeTexts();

    const std::string path = (Dir() / "vokst.qvh").string();
    ASSERT_NO_FATAL_FAILURE(SaveAs(path));
    EXPECT_EQ(Frame()->GetGraphicView(), pDiagrams);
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
TEST_F(KelvraEndToEndTest, APreviewGoesWithItsRun)
{
    ASSERT_TRUE(Start());
    CloseAPreviewedRun();
}

// A file that is open already is not opened a second time, however it is
// named and wherever it is opened from: its run comes to the front.
TEST_F(KelvraEndToEndTest, AnOpenFileIsBroughtToTheFront)
{
    ASSERT_TRUE(Start());
    OpenAnOpenFile();
}

// A run is not saved onto the file of another open run, however the file
// is named; the open run's own save keeps the file's hard links.
TEST_F(KelvraEndToEndTest, ARunIsNotSavedOntoAnOpenFile)
{
    ASSERT_TRUE(Start());
    SaveAsOntoAnOpenFile();
}
