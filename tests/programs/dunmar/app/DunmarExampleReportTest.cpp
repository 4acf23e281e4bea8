// The example of the run command printed into a PDF file through File,
// Print with the utilisation diagrams of the ultimate combination chosen:
// the main geometry with the lateral-torsional buckling length, the
// combination's heading and, under the heading of the diagrams, Dunmar's
// three utilisation diagrams (lateral-torsional buckling, stresses, von
// Mises) and none of flexural buckling, then the combination's tables. A
// span's section forces print in the columns of the section table on
// screen.
#include "framework/document/QmtDocument.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/print/PrintDialog.h"
#include "programs/dunmar/example/DunmarExample.h"
#include "programs/kelvra/model/KombValgVuraDeRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamresults_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "statics/model/StatikkIds.h"
#include "steel/member/StalStavQvElem.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PrintedGrid.h"

#include <string>
#include <vector>

class DunmarExampleReportTest : public DunmarAppTest {
protected:
    void SetUp() override { OpenTheExample(); }
    // File, Print into the PDF file.
    void PrintTo(const std::string& pdf)
    {
        m_dialogs.Script([pdf](CDialog& dialog) {
            dynamic_cast<CPrintDialog&>(dialog).SetOutputFile(pdf.c_str());
            return IDOK;
        });
        Choose('f', "Skriv &ut...\tCtrl+P");
    }
    // Print contents: the utilisations and their diagrams of the ultimate
    // combination.
    static void ChooseDiagrams(CQvVuradeelkDoc& rDocument)
    {
        CStaBjeUtsRec* pContents = rDocument.GetSteelRun()->GetPrintSettings();
        ASSERT_NE(pContents, nullptr);
        CQvRecord* pUltimate = pContents->GetCombinationChoices()->GetAt(0);
        ASSERT_NE(pUltimate, nullptr);
        pUltimate->SetFieldBool(TRUE, CKombValgVuraDeRec::fldUtilisationGraphic);
        pUltimate->SetFieldBool(TRUE, CKombValgVuraDeRec::fldUtilisations);
    }
    // The report printed, its pages left as pictures under the name; the
    // text between the diagrams' heading and the utilisation table's
    // columns holds the three diagrams' titles in order.
    void ExpectDiagrams(const std::string& name)
    {
        const std::string pdf = (Dir() / (name + ".pdf")).string();
        PrintTo(pdf);
        ASSERT_TRUE(std::filesystem::exists(pdf)) << ::testing::PrintToString(Shown());
        const std::string shots = std::string(QV_TEST_OUTPUT_DIR) + "/" + name;
        std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
        // The file itself is left beside its pages for a person to read.
        std::filesystem::copy_file(pdf, shots + ".pdf", std::filesystem::copy_options::overwrite_existing);
        const std::filesystem::path grey = Dir() / name;
        std::filesystem::create_directories(grey);
        const std::vector<double> ink = PageInk(pdf, shots, grey.string());
        ASSERT_GE(ink.size(), 2u) << "pdftoppm of poppler-utils (scripts/install-deps installs it)";
        for (std::size_t i = 0; i < ink.size(); ++i)
            EXPECT_GT(ink[i], 0.002) << "page " << i + 1;

        const std::string text = PdfText(pdf);
        m_text = text;
        const std::vector<std::string> parts = {"Hovedgeometri", "Llt(mm)", "Ttype",
                                                "Dimensjonering for kombinasjon: Brudd",
                                                "Grafisk presentasjon av utnyttelser"};
        const std::vector<std::size_t> places = PlacesInOrder(text, parts);
        for (std::size_t i = 0; i < parts.size(); ++i)
            ASSERT_NE(places[i], std::string::npos) << parts[i] << "\n" << text;
        // The main geometry's first row names the span's cross-section type
        // and gives the IPE 300's Iy and A as the beam's geometries print them.
        const std::size_t row = text.find('\n', places[2]) + 1;
        const std::string first = text.substr(row, text.find('\n', row) - row);
        for (const char* pszPart : {"I-profil", " 8,36e+07 ", " 5,38e+03"})
            EXPECT_NE(first.find(pszPart), std::string::npos) << pszPart << "\n" << text.substr(places[0], 400);
        const std::size_t heading = places.back();
        const std::size_t table = text.find("UtnLT", heading);
        ASSERT_NE(table, std::string::npos) << text;
        const std::string diagrams = text.substr(heading, table - heading);
        const std::vector<std::string> titles = {"Utnyttelse for vipping",
                                                 "Spenningsutnyttelse uten knekking eller vipping",
                                                 "Største vonMises-spenning i tverrsnittet"};
        const std::vector<std::size_t> shown = PlacesInOrder(diagrams, titles);
        for (std::size_t i = 0; i < titles.size(); ++i)
            EXPECT_NE(shown[i], std::string::npos) << titles[i] << "\n" << diagrams;
        EXPECT_EQ(diagrams.find("fri knekking"), std::string::npos);
        EXPECT_EQ(diagrams.find("styrt knekking"), std::string::npos);
        EXPECT_EQ(text.find("FxFzFyRxRzRy"), std::string::npos) << "no releases";
        EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
    }
    // The text of the report printed last.
    std::string m_text;
};

TEST_F(DunmarExampleReportTest, TheUtilisationDiagramsFollowTheirHeading)
{
    ChooseDiagrams(*Document());
    ExpectDiagrams("dunmar_example_report");
    // The floor holds every span of the example (Llt 0): the utilisations
    // of the combination say so in one line.
    const std::size_t table = m_text.find("Dimensjonering for kombinasjon: Brudd");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(m_text.find("Felt 1, 2, 3 er ikke kontrollert for vipping fordi Llt er 0.", table), std::string::npos)
        << m_text;
}

// The extremes of the support forces carry the columns of Dunmar's support
// table: the largest support force of the middle support (about 1.25 q L)
// stands under "N1", not under the beam/column program's "Mv-".
TEST_F(DunmarExampleReportTest, TheSupportForcesArePrintedUnderDunmarsHeaders)
{
    ChooseDiagrams(*Document());
    ExpectDiagrams("dunmar_example_report_supports");
    const std::vector<std::string> parts = {"Ekstremverdier fra alle bruddkombinasjoner",
                                            "N1",  "M1U", "M1O", "N2",  "M2U", "M2O",
                                            "N3",  "M3U", "M3O", "N4",  "M4U", "M4O",
                                            "2 ", "124,7",
                                            "N1", ": Maksimal oppleggskraft (kN)",
                                            "Ekstremverdier fra alle brukskombinasjoner", "N1"};
    const std::vector<std::size_t> places = PlacesInOrder(m_text, parts);
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_NE(places[i], std::string::npos) << parts[i] << "\n" << m_text;
    EXPECT_EQ(m_text.find("Mv-"), std::string::npos);
    EXPECT_EQ(m_text.find("Nx+"), std::string::npos);
}

// The section forces of span 1 from all ultimate combinations print in
// the columns of the section table on screen, the four groups "V1" to
// "M4" in its order: in the row of x = 900 every value stands under the
// header the table shows it under.
TEST_F(DunmarExampleReportTest, TheSectionForcesPrintInTheColumnsOfTheTable)
{
    const std::string pdf = (Dir() / "snittkrefter.pdf").string();
    PrintTo(pdf);
    const std::string text = PdfText(pdf);
    ClickNode({"Statikkresultater", "Ekstremverdier", "Snittkrefter", "Feltnummer: 1"});
    const std::size_t at = PlacesInOrder(text, {"Snittkrefter fra alle bruddkombinasjoner", "Feltnummer: 1"}).back();
    ExpectPrintedAsShown(text, at, formsteps::Grid(Frame()->GetAlfaView(), IDC_KB_SECTION_FORCE_GRID), "900", 9);
}

// Dunmar's span forces hold no axial force: the summaries of the section
// forces, of the ultimate combination and over the limit states, print
// neither the column "N (kN)" nor its explanation.
TEST_F(DunmarExampleReportTest, TheSpanForceSummariesPrintNoAxialForceColumn)
{
    CQvRecord* pUltimate = Document()->GetSteelRun()->GetPrintSettings()->GetCombinationChoices()->GetAt(0);
    ASSERT_NE(pUltimate, nullptr);
    constexpr int kSummaryChoice = 1;
    pUltimate->SetFieldBool(TRUE, kSummaryChoice);
    const std::string pdf = (Dir() / "sammendrag.pdf").string();
    PrintTo(pdf);
    const std::string text = PdfText(pdf);
    for (const char* pszTitle : {"Sammendrag av snittkrefter fra alle bruddkombinasjoner", "Sammendrag snittkrefter"}) {
        SCOPED_TRACE(pszTitle);
        const std::size_t at = text.find(pszTitle);
        ASSERT_NE(at, std::string::npos) << text;
        // The table's header and rows: up to the next table's title.
        const std::size_t columns = text.find("Mf(kNm)", at);
        ASSERT_NE(columns, std::string::npos) << text.substr(at);
        const std::string table = text.substr(at, text.find("Mf(kNm)", columns + 1) - at);
        EXPECT_EQ(table.find("N (kN)"), std::string::npos) << table;
    }
    EXPECT_EQ(text.find("Minste normalkraft"), std::string::npos) << text;
}

// Span 1 of the example braced at 1000 mm (Llt) and span 2 at 6000 mm:
// span 1's relative slenderness for lateral-torsional buckling is below
// 0,4, so its check is left out; the largest utilisations and the
// combination's say so under their tables, besides the line of span 3,
// whose Llt is 0.
TEST_F(DunmarExampleReportTest, ASpanBelowTheLtbSlendernessLimitIsNamedUnderTheTable)
{
    CQvRecordList* pMembers = Document()->GetSteelRun()->List(QVL_MEMBERS);
    ASSERT_EQ(pMembers->GetCount(), 3);
    pMembers->GetAt(0)->SetFieldFloat(1000.0f, CStalStavQvElem::fldLtbLength);
    pMembers->GetAt(1)->SetFieldFloat(6000.0f, CStalStavQvElem::fldLtbLength);
    ASSERT_NE(Document()->CalculateResults(), 0) << ::testing::PrintToString(Shown());
    ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kDesignResults, 0U);
    ChooseDiagrams(*Document());
    const std::string pdf = (Dir() / "slankhet.pdf").string();
    PrintTo(pdf);
    const std::string text = PdfText(pdf);
    // The printout names the slenderness as its tables do.
    const std::string line = "Felt 1: LambdaLT' er under 0,4; vipping er ikke dimensjonerende.";
    const std::size_t summary = text.find("Maksimale utnyttelser");
    const std::size_t table = text.find("Dimensjonering for kombinasjon: Brudd");
    ASSERT_NE(summary, std::string::npos) << text;
    ASSERT_NE(table, std::string::npos) << text;
    EXPECT_LT(text.find(line, summary), table) << text;
    EXPECT_NE(text.find(line, table), std::string::npos) << text;
    EXPECT_NE(text.find("Felt 3 er ikke kontrollert for vipping fordi Llt er 0.", table), std::string::npos) << text;
}

// A new document with a title typed in the model dialog, made into the
// example with span 1 braced at 3000 mm, printed with the choices its
// combinations got: the tree's root and the pages' headers name the typed
// title; the ultimate combination prints its utilisations and its
// lateral-torsional and plate-buckling tables (Dunmar has no flexural
// buckling), but not the graphic presentation.
TEST_F(DunmarExampleReportTest, ANewDocumentPrintsItsTitleAndTheTablesOfItsChecks)
{
    const std::string title = "Takbjelke - akse B2";
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK, title.c_str());
    ASSERT_NE(Document(), nullptr);
    ASSERT_FALSE(TreeTexts().empty());
    EXPECT_EQ(TreeTexts().front(), title);
    ASSERT_TRUE(CDunmarExample::Make(*Document())) << ::testing::PrintToString(Shown());
    Document()->GetSteelRun()->List(QVL_MEMBERS)->GetAt(0)->SetFieldFloat(3000.0f, CStalStavQvElem::fldLtbLength);
    ASSERT_NE(Document()->CalculateResults(), 0) << ::testing::PrintToString(Shown());
    const std::string pdf = (Dir() / "ny.pdf").string();
    PrintTo(pdf);
    const std::string text = PdfText(pdf);
    const std::size_t table = text.find("Dimensjonering for kombinasjon: Brudd");
    ASSERT_NE(table, std::string::npos) << text;
    const std::vector<std::size_t> places = PlacesInOrder(
        text.substr(table), {"Utnyttelser", "UtnLT", "Vipping", "Mcr (kNm)", "Plateknekking", "Lambdaw'"});
    for (const std::size_t place : places)
        EXPECT_NE(place, std::string::npos) << text.substr(table);
    EXPECT_EQ(text.find("Grafisk presentasjon av utnyttelser"), std::string::npos);
    EXPECT_EQ(text.find("Fri knekking"), std::string::npos);
    EXPECT_EQ(text.find("Dimensjonering av zedavereda"), std::string::npos) << text;
    EXPECT_TRUE(OnEveryPage(text, title)) << text;
}

TEST_F(DunmarExampleReportTest, TheSavedExampleOpenedAgainPrintsItsDiagrams)
{
    ChooseDiagrams(*Document());
    const std::string path = (Dir() / "eksempel.qvb").string();
    ASSERT_TRUE(Document()->DoSave(path.c_str()));
    Document()->OnCloseDocument();
    CUiTest::ProcessEvents();
    ASSERT_NE(m_app.OpenDocumentFile(path.c_str()), nullptr);
    CUiTest::ProcessEvents();
    ExpectDiagrams("dunmar_example_report_opened");
}
