// The example run of the run command (two spans of IPE in S355, the
// self-weight and a live load, the generated combinations and a fire
// combination, calculated with the member checks and the section increase,
// every table chosen) printed into a PDF file through File, Print: the
// statics report (the steel material, the main geometry, the
// combinations with the moment factors of each span and, for the fire
// combination, the temperature of the structure), the largest
// utilisations, then per combination its heading, the diagrams under their
// own heading and the chosen tables. A span's section forces print as the
// section table on screen shows them.
#include "framework/records/QvRecordList.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/print/PrintDialog.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/beamresults_resourcesIds.h"
#include "resources/steelgeomviews_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometryviews/StalGeometriKBView.h"
#include "steel/tables/ProLibProfil.h"
#include "tests/support/FormSteps.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PrintedGrid.h"
#include "tests/support/TreeItemClick.h"

#include <string>
#include <vector>

class KelvraExampleReportTest : public KelvraAppTest {
protected:
    void SetUp() override { StartWithTheExample(); }
    // File, Print into the PDF file.
    void PrintTo(const std::string& pdf)
    {
        m_dialogs.Script([pdf](CDialog& dialog) {
            dynamic_cast<CPrintDialog&>(dialog).SetOutputFile(pdf.c_str());
            return IDOK;
        });
        Choose('f', "Skriv &ut...\tCtrl+P");
    }
};

TEST_F(KelvraExampleReportTest, TheReportHoldsItsPartsInOrder)
{
    const std::string pdf = (Dir() / "eksempel.pdf").string();
    PrintTo(pdf);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
    const std::string shots = std::string(QV_TEST_OUTPUT_DIR) + "/kelvra_example_report";
    std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
    const std::vector<double> ink = PageInk(pdf, shots, Dir().string());
    ASSERT_GE(ink.size(), 2u) << "pdftoppm of poppler-utils (scripts/install-deps installs it)";
    for (std::size_t i = 0; i < ink.size(); ++i)
        EXPECT_GT(ink[i], 0.002) << "page " << i + 1;

    const std::string text = PdfText(pdf);
    // The diagrams' titles follow their heading, then the tables come.
    const std::vector<std::string> parts = {"Materialdata",
                                            "Stålsort etter NS3472",
                                            "Stålets Elastisitetsmodul",
                                            "Hovedgeometri",
                                            "Lastkombinasjoner",
                                            "C1 C2 C3 zg (mm)",
                                            "Konstant C1 (kap. B.12.3.4)",
                                            "Brann (Brann)",
                                            "C1 C2 C3 zg (mm)",
                                            "Temperatur for konstruksjonen",
                                            "Ekstremverdier fra alle bruddkombinasjoner",
                                            "Maksimale utnyttelser",
                                            "Dimensjonering for kombinasjon:",
                                            "Grafisk presentasjon av utnyttelser",
                                            "Utnyttelse ved fri knekking",
                                            "Utnyttelse ved styrt knekking",
                                            "Utnyttelse for vipping",
                                            "Spenningsutnyttelse uten knekking eller vipping",
                                            "Største vonMises-spenning i tverrsnittet",
                                            "Utnyttelser",
                                            "Fri knekking",
                                            "Styrt knekking",
                                            "Vipping",
                                            "Plateknekking",
                                            "Spenninger",
                                            "Dimensjonering for kombinasjon: Brann",
                                            "Grafisk presentasjon av utnyttelser"};
    const std::vector<std::size_t> places = PlacesInOrder(text, parts);
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_NE(places[i], std::string::npos) << parts[i] << "\n" << text;
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
}

// The section forces of span 1 from all ultimate combinations print under
// the headers of the section table on screen: in the row of x = 300 the
// largest moment stands under "My+" and the smallest under "My-", as the
// table shows them. The example was calculated in the vertical plane
// alone, whose seven columns print.
TEST_F(KelvraExampleReportTest, TheSectionForcesPrintUnderTheHeadersOfTheTable)
{
    const std::string pdf = (Dir() / "snittkrefter.pdf").string();
    PrintTo(pdf);
    const std::string text = PdfText(pdf);
    const CTreeItemRef extremes = Tree()->GetRootItem().FindByText("Ekstremverdier");
    ASSERT_TRUE(ClickTreeItem(extremes.FindByText("Snittkrefter vertikalt").FindByText("Feltnummer: 1")));
    const std::size_t at = PlacesInOrder(text, {"Snittkrefter fra alle bruddkombinasjoner", "Feltnummer: 1"}).back();
    ExpectPrintedAsShown(text, at, formsteps::Grid(Frame()->GetAlfaView(), IDC_KB_SECTION_FORCE_GRID), "300", 7);
}

// The name typed into the cross-section's field of the calculated example:
// a profile's name links that profile as the profile tree does (its
// section values; the results go; one undo takes it back); any other name
// renames the cross-section, and the beam figures, the main geometry's
// table and the section's title in the printout show the profile's name
// beside it.
TEST_F(KelvraExampleReportTest, AProfilsNameTypedForTheSectionLinksItAndAnyOtherStandsBesideTheProfils)
{
    CQvRecordList* pGeometries = Document()->GetSteelRun()->List(QVL_GEOMETRIES);
    const auto geometry = [pGeometries] { return dynamic_cast<CStalGeomKBRec*>(pGeometries->GetAt(0)); };
    const auto profil = [&geometry] { return std::string(geometry()->GetProfil()->GetFieldString(CProLibProfil::fldName)); };
    const std::string grown = profil();
    ASSERT_NE(grown, "IPE 160");
    ASSERT_TRUE(Tree()->SelectSourceItem(geometry(), 0));
    CUiTest::ProcessEvents();
    auto* pForm = dynamic_cast<CStalGeometriKBView*>(Frame()->GetAlfaView());
    ASSERT_NE(pForm, nullptr);
    CWnd* pName = pForm->GetDlgItem(IDC_STALGEOM_NAME);
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U);

    formsteps::TypeInto(pName, "IPE 160");
    EXPECT_EQ(profil(), "IPE 160");
    EXPECT_NEAR(geometry()->GetFieldFloat(CTGeomQvRec::fldArea), 2009.0f, 2.0f) << "IPE 160's area in mm2";
    EXPECT_EQ(Document()->GetCalcStatus(), 0U) << "the results go";
    const std::vector<std::string> edit = MenuStates('r');
    ASSERT_FALSE(edit.empty());
    ASSERT_EQ(edit.front().rfind("Angre Skrive data", 0), 0U) << edit.front();
    Choose('r', edit.front().c_str());
    EXPECT_EQ(profil(), grown);
    EXPECT_EQ(std::string(geometry()->GetFieldString(CTGeomQvRec::fldName)), grown);

    formsteps::TypeInto(pName, "Bjelke A");
    EXPECT_EQ(std::string(geometry()->GetFieldString(CTGeomQvRec::fldName)), "Bjelke A");
    EXPECT_EQ(profil(), grown);
    const std::string pdf = (Dir() / "omdopt.pdf").string();
    PrintTo(pdf);
    const std::string text = PdfText(pdf);
    const std::string shown = "Bjelke A (" + grown + ")";
    EXPECT_NE(text.find("Stålprofil: " + shown), std::string::npos) << text;
    EXPECT_NE(text.find("I-profil " + shown), std::string::npos) << "the main geometry's id column\n" << text;
    std::size_t nShown = 0;
    for (std::size_t at = text.find(shown); at != std::string::npos; at = text.find(shown, at + 1))
        ++nShown;
    EXPECT_GT(nShown, 1U) << "the beam figures name the profile too";
}
