// Pelsto from start to end as the user works it, through the menus, the
// document tree, the forms and the grid: a new document, S355 in the
// material form, HEA 200 picked in the profile tree, three sets of section
// forces typed, the calculation, the results read off the summary, the
// section check and the buckling views, the report printed into a PDF
// file, and the document saved, closed, opened again with the same
// results.
#include "platform/core/ScriptedResponder.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "platform/ui/print/PrintDialog.h"
#include "framework/grid/SpreadControl.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "framework/records/QvRecordList.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/frame/MainFrame.h"
#include "programs/pelsto/frame/QvStalanaTreeCView.h"
#include "programs/pelsto/frame/Stalana3WaySplitter.h"
#include "programs/pelsto/geometry/StalGeometriView.h"
#include "programs/pelsto/results/StanalResultView.h"
#include "resources/pelsto_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/checks/StalWarnings.h"
#include "steel/itemviews/Profil_DobbLView.h"
#include "framework/tree/TreeViewEx.h"
#include "steel/views/ProLibProfil3WaySplitter.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "tests/programs/pelsto/PelstoUserApp.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScratchFolderApp.h"
#include "tests/support/TempConfigRoot.h"
#include "tests/support/TreeItemClick.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PelstoEndToEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(QV_STANDARD_TABLE, m_dir / "stalprofiler.spr");
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(m_app.InitInstance());
        m_app.Main()->MoveWindow(0, 0, 1280, 900);
        CUiTest::ProcessEvents();
    }
    void TearDown() override { m_app.CloseWindows(); }

    // The item of a menu of the menu bar: the menu opened by its mnemonic,
    // the item clicked.
    void Choose(char chMenu, const char* pszItem)
    {
        ASSERT_FALSE(CUiTest::PressMenuBarMnemonic(m_app.Main(), chMenu).IsEmpty()) << chMenu;
        ASSERT_TRUE(CUiTest::ClickMenuItem(pszItem).bDelivered) << pszItem;
        CUiTest::ProcessEvents();
    }
    CStalana3WaySplitter* Frame() const { return dynamic_cast<CStalana3WaySplitter*>(m_app.Main()->MDIGetActive()); }
    CQvStalanaDoc* Document() const { return Frame() ? dynamic_cast<CQvStalanaDoc*>(Frame()->GetDocument()) : nullptr; }
    CQvStalanaTreeCView* Tree() const { return dynamic_cast<CQvStalanaTreeCView*>(Frame()->GetTreeView()); }
    void ClickNode(const char* pszText) { ASSERT_TRUE(ClickTreeItem(Tree()->FindItemByText(pszText))) << pszText; }
    template <class TView>
    TView* Alfa() const
    {
        return dynamic_cast<TView*>(Frame()->GetAlfaView());
    }
    void Screenshot(const char* pszName) const
    {
        EXPECT_TRUE(CUiTest::SaveScreenshot(m_app.Main(), (kShots + "/" + pszName).c_str())) << pszName;
    }
    // The profile picked in the geometry form's tree used with the form's
    // button.
    void UsePickedProfil(CStalGeometriView* pGeometry)
    {
        CToolBar& bar = pGeometry->GetToolBar();
        int nUse = -1;
        for (int i = 0; i < bar.GetCount(); ++i)
            if (bar.GetItemID(i) == ID_QV_OBJECT_USE)
                nUse = i;
        ASSERT_GE(nUse, 0);
        Frame()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        CUiTest::ClickToolButton(&bar, nUse);
        CUiTest::ProcessEvents();
    }
    // A value typed over the text of a field and the field left with Tab.
    static void TypeIntoField(CWnd* pField, const char* pszText)
    {
        ASSERT_NE(pField, nullptr);
        CUiTest::ClickAt(pField, POINT{4, 4});
        CUiTest::PressKey(pField, VK_HOME);
        CUiTest::PressKey(pField, VK_END, FALSE, TRUE);
        CUiTest::TypeText(pField, pszText);
        CUiTest::PressKey(pField, VK_TAB);
        CUiTest::ProcessEvents();
    }
    // A value typed into a cell and the cell left with Tab.
    static void TypeInto(CSpreadControl* pGrid, long nCol, long nRow, const char* pszText)
    {
        CGridTest::ClickCell(pGrid, nCol, nRow);
        for (const char* p = pszText; *p; ++p)
            CGridTest::TypeChar(pGrid, *p);
        CUiTest::PressKey(pGrid, VK_TAB);
    }
    // The texts of the result table's rows 1 to 3 in the columns.
    static std::vector<std::vector<std::string>> Rows(CStanalResultView* pView, const std::vector<long>& columns)
    {
        std::vector<std::vector<std::string>> rows;
        CSpreadControl* pGrid = pView ? pView->GetGrid() : nullptr;
        if (!pGrid)
            return rows;
        for (long nRow = 1; nRow <= 3; ++nRow) {
            std::vector<std::string> row;
            for (const long nCol : columns)
                row.push_back(std::string(pGrid->GetCellText(nCol, nRow)));
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> MenuBar() const
    {
        std::vector<std::string> texts;
        for (const CString& text : CUiTest::MenuBarTexts(m_app.Main()))
            texts.push_back(text.c_str());
        return texts;
    }
    const std::vector<std::string> kMainMenu = {"&Fil", "V&is", "&Profil", "&Hjelp"};
    const std::vector<std::string> kDocumentMenu = {"&Fil",  "&Rediger", "V&is",  "&Profil",
                                                    "&Data", "R&esultater", "&Vindu", "&Hjelp"};
    // The summary's utilisation of the section, its class and method.
    std::vector<std::vector<std::string>> Summary()
    {
        Choose('e', "&Utnyttelser");
        return Rows(Alfa<CStanalResultView>(), {kUtnS, kClass, kMethod});
    }
    // The section check's n, my and mz.
    std::vector<std::vector<std::string>> SectionCheck()
    {
        Choose('e', "&Tverrsnittskontroll");
        return Rows(Alfa<CStanalResultView>(), {1, 2, 3});
    }

    // Columns of the summary: UtnLT, UtnS, the section class, the method.
    static constexpr long kUtnLT = 3;
    static constexpr long kUtnS = 5;
    static constexpr long kClass = 7;
    static constexpr long kMethod = 8;
    const std::string kShots = QV_TEST_OUTPUT_DIR;

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CPelstoUserApp m_app{m_dir.path()};
};

TEST_F(PelstoEndToEndTest, ANewRunCalculatedPrintedSavedAndOpenedAgain)
{
    // The profile tables are hidden: the main window's own menu, then the
    // document's while its window is active.
    EXPECT_EQ(MenuBar(), kMainMenu);
    // File, New: the document window opens on the material.
    Choose('f', "&Ny\tCtrl+N");
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(MenuBar(), kDocumentMenu);
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(std::string(Tree()->GetSelectedNodeText()), "Materialdata");
    // The user gives the document the whole main window.
    m_app.Main()->MDIMaximize(Frame());
    CUiTest::ProcessEvents();

    // S235 two steps down the grades is S355.
    CWnd* pGrades = Frame()->GetAlfaView()->GetDlgItem(IDC_STANAL_GRADE);
    ASSERT_NE(pGrades, nullptr);
    CUiTest::Focus(pGrades);
    CUiTest::PressKey(pGrades, VK_DOWN);
    CUiTest::PressKey(pGrades, VK_DOWN);
    EXPECT_EQ(std::string(pGrades->GetWindowText()), "S355");
    EXPECT_EQ(std::string(Frame()->GetAlfaView()->GetDlgItem(IDC_STANAL_FY)->GetWindowText()), "355");

    // The geometry form: HEA 200 picked in the tree of the standard table
    // and used with the form's button.
    ClickNode("Geometri");
    auto* pGeometry = Alfa<CStalGeometriView>();
    ASSERT_NE(pGeometry, nullptr);
    ASSERT_NE(ClickProfilItem(pGeometry->GetProfilTree(), "HEA 200"), nullptr);
    UsePickedProfil(pGeometry);
    EXPECT_EQ(std::string(pGeometry->GetDlgItem(IDC_STANAL_GEOM_NAME)->GetWindowText()), "HEA 200");
    Screenshot("pelsto_e2e_geometry.png");

    // Three sets typed in the grid of the load effects: My 60 kNm, N -300 kN
    // and Mz 20 kNm (the columns N, My, Mz).
    ClickNode("Lastvirkninger");
    auto* pForces = dynamic_cast<CQmtAlfaFormView*>(Frame()->GetAlfaView());
    ASSERT_NE(pForces, nullptr);
    auto* pGrid = dynamic_cast<CSpreadControl*>(pForces->GetDlgItem(IDC_STANAL_FORCE_SETS));
    ASSERT_NE(pGrid, nullptr);
    TypeInto(pGrid, 2, 1, "60");
    TypeInto(pGrid, 1, 2, "-300");
    TypeInto(pGrid, 3, 3, "20");
    EXPECT_EQ(std::string(pGrid->GetCellText(2, 1)), "60,0");
    EXPECT_EQ(std::string(pGrid->GetCellText(1, 2)), "-300,0");
    EXPECT_EQ(std::string(pGrid->GetCellText(3, 3)), "20,0");
    Screenshot("pelsto_e2e_forces.png");

    // Data, Calculation: OK in the calculation choices (plastic).
    m_dialogs.Script(IDOK);
    Choose('d', "B&eregning...");
    EXPECT_EQ(m_dialogs.GetDialogs(), std::vector<UINT>{IDD_STANAL_BEREGNING});
    EXPECT_NE(Document()->GetCalcStatus(), 0);
    // A plastic calculation of a class 3 section says once that it checks
    // elastically; nothing else is told.
    ASSERT_EQ(m_boxes.GetCount(), 1) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
    EXPECT_EQ(m_boxes.GetLast().text, AfxLoadString(CStalWarnings::MessageId(CStalWarnings::warnClass34Elastic, 0)));
    m_boxes.ClearRecords();

    // The hand calculation of the run's tests: S355, the flanges of class 3,
    // so checked elastically: My 60: 0.4785, N -300: 0.1728, Mz 20: 0.4639.
    const std::vector<std::vector<std::string>> summary = {
        {"0,48", "3", "Elastisk"}, {"0,17", "3", "Elastisk"}, {"0,46", "3", "Elastisk"}};
    EXPECT_EQ(Summary(), summary);
    Screenshot("pelsto_e2e_summary.png");
    const std::vector<std::vector<std::string>> section = {
        {"0,00", "0,48", "0,00"}, {"0,17", "0,00", "0,00"}, {"0,00", "0,00", "0,46"}};
    EXPECT_EQ(SectionCheck(), section);
    // The buckling views: no buckling was asked for.
    Choose('e', "&Knekkingskontroll");
    EXPECT_STREQ(Frame()->GetAlfaView()->GetRuntimeClass()->m_lpszClassName, "CTKpsStalAnalSnittView");
    Choose('e', "Knekking om &Y-aksen");
    EXPECT_STREQ(Frame()->GetAlfaView()->GetRuntimeClass()->m_lpszClassName, "CTKnekkYStalAnalSnittView");

    // File, Print into a PDF file.
    const std::string pdf = m_dir.path() + "/rapport.pdf";
    m_dialogs.Script([pdf](CDialog& dialog) {
        dynamic_cast<CPrintDialog&>(dialog).SetOutputFile(pdf.c_str());
        return IDOK;
    });
    Choose('f', "Skriv &ut...\tCtrl+P");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");

    // The pages as pictures: each has ink. The report's parts in order.
    const std::string pages = kShots + "/pelsto_e2e_report";
    const std::vector<double> ink = PageInk(pdf, pages, m_dir.path());
    ASSERT_GE(ink.size(), 1u) << "pdftoppm of poppler-utils (scripts/install-deps installs it)";
    for (std::size_t i = 0; i < ink.size(); ++i)
        EXPECT_GT(ink[i], 0.002) << "page " << i + 1;
    const std::string text = PdfText(pdf);
    std::size_t at = 0;
    for (const char* pszPart : {"Materialdata", "S355", "Geometri", "HEA 200", "Lastvirkninger", "Resultater",
                                "Tverrsnittskontroll", "Knekkingskontroll", "Knekking om horisontal akse",
                                "Knekking om vertikal akse", "Vipping", "Plateknekking"}) {
        const std::size_t found = text.find(pszPart, at);
        ASSERT_NE(found, std::string::npos) << pszPart << " after offset " << at << "\n" << text;
        at = found + 1;
    }

    // File, Save as; File, Close.
    const std::string path = m_dir.path() + "/hea200.qva";
    m_dialogs.Script([path](CDialog& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
        return IDOK;
    });
    Choose('f', "Lagre &som...");
    ASSERT_TRUE(std::filesystem::exists(path));
    Choose('f', "&Lukk");
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(MenuBar(), kMainMenu);

    // File, Open: the same results.
    m_dialogs.Script([path](CDialog& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
        return IDOK;
    });
    Choose('f', "&Åpne...\tCtrl+O");
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(MenuBar(), kDocumentMenu);
    EXPECT_EQ(Summary(), summary);
    EXPECT_EQ(SectionCheck(), section);
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
}

// The example document that the build writes for the run command opens
// from the File menu with its IPE 300 and the results of its three sets.
TEST_F(PelstoEndToEndTest, TheExampleDocumentOpensCalculated)
{
    const std::string path = QV_PELSTO_EXAMPLE;
    m_dialogs.Script([path](CDialog& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
        return IDOK;
    });
    Choose('f', "&Åpne...\tCtrl+O");
    ASSERT_NE(Frame(), nullptr);
    EXPECT_NE(Document()->GetCalcStatus(), 0);
    ClickNode("Geometri");
    ASSERT_NE(Alfa<CStalGeometriView>(), nullptr);
    EXPECT_EQ(std::string(Alfa<CStalGeometriView>()->GetDlgItem(IDC_STANAL_GEOM_NAME)->GetWindowText()), "IPE 300");
    Choose('e', "&Utnyttelser");
    // Lateral-torsional buckling and the section, for every set.
    const auto rows = Rows(Alfa<CStanalResultView>(), {kUtnLT, kUtnS});
    ASSERT_EQ(rows.size(), 3U);
    for (const std::vector<std::string>& row : rows)
        for (const std::string& text : row)
            EXPECT_TRUE(text.size() == 4 && text.compare(0, 2, "0,") == 0) << text << " is no utilisation below 1";
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
}

// With the profile tables hidden after the start, the menu bar follows the
// active window: the document's menu while a document is active, a shown
// table's menu while the table is, and the main menu when none is left.
TEST_F(PelstoEndToEndTest, TheMenuBarFollowsTheActiveWindow)
{
    ASSERT_TRUE(m_app.AreTablesHidden());
    EXPECT_EQ(MenuBar(), kMainMenu);
    Choose('f', "&Ny\tCtrl+N");
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(MenuBar(), kDocumentMenu);

    Choose('i', "&Profiltabeller");
    ASSERT_FALSE(m_app.AreTablesHidden());
    const std::vector<std::string> tableMenu = MenuBar();
    EXPECT_NE(tableMenu, kDocumentMenu);
    EXPECT_NE(tableMenu, kMainMenu);
    // The table's own menu "&Vis" hides them again.
    Choose('v', "&Profiltabeller");
    ASSERT_TRUE(m_app.AreTablesHidden());
    EXPECT_EQ(MenuBar(), kDocumentMenu);

    Choose('f', "&Lukk");
    EXPECT_EQ(MenuBar(), kMainMenu);
}

// A double angle made in a new table of the user's own, through the table
// windows and a double click on the angle in the pair's view, is calculated
// in a run: N_Rd of the two angles, 2 x 19.15 cm2 x 235 MPa / 1.1, 818 kN.
TEST_F(PelstoEndToEndTest, ADoubleAngleMadeInANewOwnTableIsCalculated)
{
    Choose('f', "&Ny\tCtrl+N");
    CStalana3WaySplitter* pRunFrame = Frame();
    ASSERT_NE(pRunFrame, nullptr);
    // View, Profile tables; in the table window File, New; Profiles, Allow
    // editing (OK to the question); Profiles, New list: "Doble L-profiler";
    // Profiles, New profile.
    Choose('i', "&Profiltabeller");
    Choose('f', "&Ny");
    auto* pTableFrame = dynamic_cast<CProLibProfil3WaySplitter*>(m_app.Main()->MDIGetActive());
    ASSERT_NE(pTableFrame, nullptr);
    m_boxes.Script({IDOK});
    Choose('p', "Tillat e&ditering");
    m_dialogs.Script([](CDialog& dialog) {
        dialog.CheckRadioButton(IDC_PROLIB_TABLE_TYPE, IDC_PROLIB_TABLE_TYPE + 9, IDC_PROLIB_TABLE_TYPE + 6);
        return IDOK;
    });
    Choose('p', "Ny profil&liste");
    auto* pTableTree = dynamic_cast<CTreeViewEx*>(pTableFrame->GetTreeView());
    ASSERT_NE(pTableTree, nullptr);
    ASSERT_TRUE(ClickTreeItem(pTableTree->FindItemByText("Dobble L-profiler")));
    Choose('p', "Nytt &profil");
    // The new pair, still without a name, chosen in the table's tree.
    CTreeCtrl& tableTree = pTableTree->GetTreeCtrl();
    const CTreeItemRef list = pTableTree->FindItemByText("Dobble L-profiler");
    ASSERT_TRUE(ClickTreeItem(CTreeItemRef(tableTree.GetChildItem(list.GetHandle()), &tableTree)));
    // A double click on the angle in the pair's tree of the open tables.
    auto* pPairView = dynamic_cast<CProfil_DobbLView*>(pTableFrame->GetAlfaView());
    ASSERT_NE(pPairView, nullptr);
    ASSERT_NE(ClickProfilItem(pPairView->GetAngleTree(), "L 100x100x10", TRUE), nullptr);
    EXPECT_EQ(std::string(pPairView->GetDlgItem(IDS_PROFIL_NAME_LONG)->GetWindowText()), "2 * L 100x100x10");
    m_boxes.ClearRecords();

    // Back in the run: the pair used, L 2000, buckling about Y and Z over
    // 2000, one set N = -50 kN.
    Choose('v', "&Profiltabeller");
    ASSERT_EQ(Frame(), pRunFrame);
    ClickNode("Geometri");
    auto* pGeometry = Alfa<CStalGeometriView>();
    ASSERT_NE(pGeometry, nullptr);
    ASSERT_NE(ClickProfilItem(pGeometry->GetProfilTree(), "2 * L 100x100x10"), nullptr);
    UsePickedProfil(pGeometry);
    EXPECT_EQ(std::string(pGeometry->GetDlgItem(IDC_STANAL_GEOM_NAME)->GetWindowText()), "2 * L 100x100x10");
    TypeIntoField(pGeometry->GetDlgItem(IDC_STANAL_GEOM_L), "2000");
    for (const auto& [nCheck, nLength] : {std::pair{IDC_STANAL_GEOM_KNEKK_Y, IDC_STANAL_GEOM_LKY},
                                          {IDC_STANAL_GEOM_KNEKK_Z, IDC_STANAL_GEOM_LKZ}}) {
        CUiTest::Click(pGeometry->GetDlgItem(nCheck));
        CUiTest::ProcessEvents();
        TypeIntoField(pGeometry->GetDlgItem(nLength), "2000");
    }
    ClickNode("Lastvirkninger");
    auto* pGrid = dynamic_cast<CSpreadControl*>(Frame()->GetAlfaView()->GetDlgItem(IDC_STANAL_FORCE_SETS));
    ASSERT_NE(pGrid, nullptr);
    TypeInto(pGrid, 1, 1, "-50");

    m_dialogs.Script(IDOK);
    Choose('d', "B&eregning...");
    // Only what the run says of every angle: no slenderness beyond the
    // limit, no failed run.
    EXPECT_EQ(m_boxes.GetTexts(),
              std::vector<CString>{AfxLoadString(CStalWarnings::MessageId(CStalWarnings::warnElasticTorsion, 0))});
    EXPECT_NE(Document()->GetCalcStatus(), 0);
    // n = 50 / 818.2 = 0.061 in the section check, class 3, elastic.
    EXPECT_EQ(SectionCheck()[0], (std::vector<std::string>{"0,06", "0,00", "0,00"}));
    EXPECT_EQ(Summary()[0], (std::vector<std::string>{"0,06", "3", "Elastisk"}));
    Screenshot("pelsto_e2e_double_angle.png");
}
