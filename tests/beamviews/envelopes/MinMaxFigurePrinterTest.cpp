// The statics printout of a calculated beam with the program's printer of
// result diagrams: each diagram is a min/max figure, as wide as the beam,
// with its peaks labelled; without a printer the printout keeps its plain
// diagrams. Printed to PDF for a person to read.
#include "tests/beamviews/envelopes/EnvelopeTestSupport.h"

#include "beamviews/envelopes/MinMaxFigurePrinter.h"
#include "drawing/PrintLoop.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "platform/gfx/PdfDC.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "platform/ui/print/PrintDialog.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cctype>

namespace {

// A value as a figure labels it: one decimal after the decimal comma.
bool IsLabel(const std::string& text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma + 2 != text.size() || !std::isdigit(static_cast<unsigned char>(text.back())))
        return false;
    const std::size_t first = text[0] == '-' ? 1 : 0;
    if (comma <= first)
        return false;
    for (std::size_t i = first; i < comma; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// A printer that also counts the diagrams it was given.
class CCountingPrinter : public CMinMaxFigurePrinter {
public:
    void PrintDiagram(CQmtPrintFile& file, CBeamRunLink& run, const SDiagram& diagram) override
    {
        diagrams.push_back(diagram);
        CMinMaxFigurePrinter::PrintDiagram(file, run, diagram);
    }
    void PrintBeam(CQmtPrintFile& file, CBeamRunLink& run) override
    {
        ++nBeams;
        CMinMaxFigurePrinter::PrintBeam(file, run);
    }
    void PrintLoads(CQmtPrintFile& file, CBeamRunLink& run, CLastQvRec& loadCase) override
    {
        loadCases.push_back(&loadCase);
        CMinMaxFigurePrinter::PrintLoads(file, run, loadCase);
    }
    std::vector<SDiagram> diagrams;
    int nBeams = 0;
    std::vector<CLastQvRec*> loadCases;
};

} // namespace

class MinMaxFigurePrinterTest : public EnvelopeFixture {
protected:
    void SetUp() override
    {
        EnvelopeFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        pUltimate = Calculate();
        ASSERT_FALSE(HasFatalFailure());
        CStaBjeUtsRec* pSettings = Document()->GetRun()->GetPrintSettings();
        ASSERT_NE(pSettings, nullptr);
        pSettings->SetFieldBool(TRUE, CStaBjeUtsRec::fldCurvesUltimate);
    }
    std::unique_ptr<CQvPrintFile> PrintFile()
    {
        std::unique_ptr<CQvPrintFile> pFile;
        EXPECT_TRUE(app->Main()->CreatePrintFile(Document(), pFile));
        return pFile;
    }

    // The printout printed into the PDF file of the name in the test output
    // folder: more than one page, more than 1000 bytes.
    void ExpectPrintsIntoPdf(const char* pszName)
    {
        const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        const std::string pdf = (folder / pszName).string();
        std::unique_ptr<CQvPrintFile> pPdfFile = PrintFile();
        ASSERT_NE(pPdfFile, nullptr);
        {
            CPdfDC dc(pdf.c_str());
            EXPECT_GT(QvPrintDocument(*pPdfFile, dc, "Statikk").nPagesPrinted, 1);
        }
        EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    }

    // A second load case with a point load of 20 in the middle of span 2,
    // and the printout's beam and load figures asked for; the case.
    CLastQvRec* PointLoadCase()
    {
        CStatBjelkQvRec* pRun = Document()->GetRun();
        LoadCase("Punktlast", 0.0f);
        CQvRecordList* pCases = pRun->List(QVL_LOADCASES);
        auto* pPointCase = pCases->GetCount() == 2 ? dynamic_cast<CLastQvRec*>(pCases->GetAt(1)) : nullptr;
        if (!pPointCase)
            return nullptr;
        CQvRecordList* pPointLoads = pPointCase->GetChildListById(QVL_SINGLELOADS);
        pPointLoads->RemoveAll();
        CQvRecord* pPoint =
            pPointLoads->GetRecordAt(pPointLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindPoint)));
        pPoint->SetFieldRecord(pRun->List(QVL_MEMBERS)->GetAt(1), CEnkLastQvRec::fldMember);
        pPoint->SetFieldFloat(2500.0f, CEnkLastQvRec::fldPosition);
        pPoint->SetFieldFloat(20.0f, CEnkLastQvRec::fldValue);
        pPoint->SetFieldInt(2, CEnkLastQvRec::fldDirection);
        CStaBjeUtsRec* pSettings = pRun->GetPrintSettings();
        pSettings->SetFieldBool(TRUE, CStaBjeUtsRec::fldLoadFigures);
        pSettings->SetFieldBool(TRUE, CStaBjeUtsRec::fldGeometryFigure);
        return pPointCase;
    }

    CKombQvRec* pUltimate = nullptr;
};

TEST_F(MinMaxFigurePrinterTest, DiagramsAreFiguresOfTheBeam)
{
    const std::string title = Text(IDS_FIGURE_M_ULTIMATE);
    for (const bool bPrinter : {true, false}) {
        SCOPED_TRACE(bPrinter);
        CCountingPrinter printer;
        CStaBjeEnvelopePrinterScope scope(bPrinter ? &printer : nullptr);
        std::unique_ptr<CQvPrintFile> pFile = PrintFile();
        ASSERT_NE(pFile, nullptr);
        const CReportReplay replay(*pFile);
        const std::vector<std::string> texts = replay.Texts();
        const auto at = std::find(texts.begin(), texts.end(), title);
        ASSERT_NE(at, texts.end());
        // A figure writes its labels before its title.
        EXPECT_EQ(at != texts.begin() && IsLabel(*(at - 1)), bPrinter);
        if (!bPrinter)
            continue;
        ASSERT_FALSE(printer.diagrams.empty());
        const CStaBjeEnvelopePrinter::SDiagram& moments = printer.diagrams.front();
        EXPECT_EQ(moments.nListId, QVL_SECTIONEXTREMES);
        EXPECT_EQ(moments.nIndex, QV_EXTREME_ULTIMATE);
        EXPECT_EQ(std::vector<int>({moments.nFieldA, moments.nFieldB, moments.bSwap, moments.bNegate}),
                  std::vector<int>({2, 1, TRUE, FALSE}));

        ExpectPrintsIntoPdf("EnvelopePrintout.pdf");
    }
}

// The beam and the loads of every case printed as the graphic editor
// draws them: span numbers and lengths under the beam, the beam's body and
// the loads' symbols; without a printer the plain figures with the node
// numbers and the loads' outlines.
TEST_F(MinMaxFigurePrinterTest, InputFiguresAreTheEditorsFigures)
{
    CLastQvRec* pPointCase = PointLoadCase();
    ASSERT_NE(pPointCase, nullptr);
    CQvRecordList* pCases = Document()->GetRun()->List(QVL_LOADCASES);
    const std::vector<std::string> spans = {"(1)", "4000", "(2)", "5000", "(3)", "6000"};
    const std::vector<std::string> nodes = {"1", "2", "3", "4"};
    for (const bool bPrinter : {true, false}) {
        SCOPED_TRACE(bPrinter);
        CCountingPrinter printer;
        CStaBjeEnvelopePrinterScope scope(bPrinter ? &printer : nullptr);
        std::unique_ptr<CQvPrintFile> pFile = PrintFile();
        ASSERT_NE(pFile, nullptr);
        const CReportReplay replay(*pFile);
        const std::vector<std::string> texts = replay.Texts();
        const auto has = [&texts](const std::vector<std::string>& run) {
            return std::search(texts.begin(), texts.end(), run.begin(), run.end()) != texts.end();
        };
        EXPECT_EQ(has(spans), bPrinter);
        EXPECT_EQ(has(nodes), !bPrinter);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "20,0"), texts.end());
        // The plain load figure outlines its loads; the editor's beam is a
        // body of filled rectangles.
        EXPECT_EQ(replay.dc.CallsOf("Polyline").empty(), bPrinter);
        EXPECT_EQ(replay.dc.CallsOf("Rectangle").empty(), !bPrinter);
        if (!bPrinter)
            continue;
        EXPECT_EQ(printer.nBeams, 1);
        EXPECT_EQ(printer.loadCases, (std::vector<CLastQvRec*>{dynamic_cast<CLastQvRec*>(pCases->GetAt(0)), pPointCase}));

        ExpectPrintsIntoPdf("InputFiguresPrintout.pdf");
    }
}

// The printout printed into a PDF file through File, Print, as the user
// prints it: its pages carry ink, the beam's spans are numbered with their
// lengths and the point load labelled. The pages are kept as pictures in
// the screenshots folder for a person to look at.
TEST_F(MinMaxFigurePrinterTest, PrintedThroughTheFileMenuIntoAPdfFile)
{
    ASSERT_NE(PointLoadCase(), nullptr);
    const std::filesystem::path folder(QV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    ScratchDir grey;
    const std::string pdf = (folder / "StaticsPrintout.pdf").string();
    std::filesystem::remove(pdf);
    dialogs.Script([pdf](CDialog& dialog) {
        dynamic_cast<CPrintDialog&>(dialog).SetOutputFile(pdf.c_str());
        return IDOK;
    });
    Choose('f', "Skriv &ut...\tCtrl+P");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (responder.GetCount() ? responder.GetLast().text.c_str() : "");

    const std::vector<double> ink = PageInk(pdf, (folder / "statics_printout").string(), grey.path());
    ASSERT_GE(ink.size(), 2u) << "pdftoppm of poppler-utils (scripts/install-deps installs it)";
    for (std::size_t i = 0; i < ink.size(); ++i)
        EXPECT_GT(ink[i], 0.002) << "page " << i + 1;
    const std::string text = PdfText(pdf);
    for (const char* pszText : {"(1)", "4000", "(2)", "5000", "(3)", "6000", "20,0"})
        EXPECT_NE(text.find(pszText), std::string::npos) << pszText << "\n" << text;
}
