// libFuzzer target: any records after a valid print-file header are
// replayed by the printer onto the recording device context, the pages in
// order, then the first pages again (a replay from the start and a skip
// without output). Every record must either play or fail its page with a
// reported archive or file exception, without crash, undefined behaviour,
// leak or hang. The seeds are the records of documents written by the
// print-file writer.
#include "drawing/PrintFileFormat.h"
#include "drawing/PrintLoop.h"
#include "drawing/QvPrintFile.h"
#include "drawing/QvPrinter.h"
#include "fuzz/FuzzTarget.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/gfx/RecordingDC.h"
#include "tests/drawing/PrintFileTestSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A document of many pages costs time, not coverage.
constexpr int kMaxPages = 40;

} // namespace

void FuzzCheck(const std::uint8_t* pData, std::size_t nSize)
{
    CScriptedResponder responder; // failed pages are reported here, not on stderr
    CQvPrintFile file;
    if (!file.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile))
        return;
    if (nSize > 0)
        file.GetFile()->Write(pData, UINT(nSize));
    file.EndDocument();

    CQvPrinter printer;
    if (!printer.AttachFile(&file))
        return;
    CRecordingDC dc;
    QvPrintPages(printer, dc, nullptr, 1, kMaxPages);
    // A second job, pages in another order: laid out again from the start,
    // the pages before the one asked for without output.
    CRecordingDC again;
    CPrintInfo info;
    printer.BeginPrinting(&again, &info);
    for (UINT page : {2u, 3u, 1u}) {
        info.m_nCurPage = page;
        printer.PrintPage(&again, &info);
    }
    printer.EndPrinting(&again, &info);
}

namespace {

using namespace QvPrintFormat;

LOGFONT Arial()
{
    LOGFONT lf;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

// Margins, a column between them and two fonts.
int BeginPage(CQvPrintFile& f)
{
    for (int side = 0; side < 4; ++side)
        f.SetPageMargin(side, 200);
    const int column = f.AddColumn(0, kToRightMargin, kFromLeftMargin);
    f.DefineFont(Arial(), 100, RGB(0, 0, 0));
    f.DefineFont(Arial(), 200, RGB(255, 0, 0));
    f.SelectColumn(column);
    f.SetTextFont(0);
    return column;
}

void Lines(CQvPrintFile& f, const char* prefix, int count)
{
    for (int i = 1; i <= count; ++i) {
        f.WriteText((std::string(prefix) + " " + std::to_string(i)).c_str());
        f.NewLines(1);
    }
}

// Headers, footers, headings with the contents, page frame and numbers.
void Layout(CQvPrintFile& f)
{
    const int column = BeginPage(f);
    f.SetPageFrame(20, 50, 50);
    f.EnableNumbering(TRUE);
    f.SetPageNumberPrefix("S-");
    f.EnableContents("Innhold", 1, 0, 0, column);
    f.WriteOpcode(opHeaderStart);
    f.SelectColumn(column);
    f.WriteText("Topp");
    f.WriteOpcode(opPageNumber);
    f.NewLines(1);
    f.WriteOpcode(opHeaderEnd);
    f.WriteOpcode(opFooterStart);
    f.SelectColumn(column);
    f.HorizontalRule(kFromLeftMargin, kToRightMargin, 10, 0);
    f.WriteText("Bunn");
    f.NewLines(1);
    f.WriteOpcode(opFooterEnd);
    f.WriteHeadingRecord("Første", 0, -1, 0);
    Lines(f, "a", 30);
    f.WriteHeadingRecord("Andre", 0, -1, 0);
    f.WriteHeadingRecord("Under", 1, -1, 0);
    Lines(f, "b", 70);
}

// Tab stops, measuring, a repeated table head, blocks kept together.
void Tables(CQvPrintFile& f)
{
    BeginPage(f);
    f.ResetMeasure(0);
    f.MeasureText(0, 0, "Lengste navn", 2, 5);
    const int name = f.AddTab(-19, kColumnLeftIndent, 0, 0);
    const int value = f.AddDecimalTab(800, kColumnLeft, 0, 2, 2);
    f.MeasureTabDistance(1, 0, name, value, 0, 0);
    f.WriteOpcode(opRepeatStart);
    f.SetTextFont(1);
    f.WriteTabbedText("Navn", name, 0);
    f.WriteTabbedText("Verdi", value, 1);
    f.SetTextFont(0);
    f.NewLines(1);
    f.WriteOpcode(opRepeatEnd);
    for (int i = 0; i < 90; ++i) {
        if (i % 20 == 0)
            f.BeginKeepTogether(1, 5);
        f.WriteTabbedText(("rad " + std::to_string(i)).c_str(), name, 0);
        f.WriteTabbedInt(i * 37, "%d,5", value, 0);
        f.NewLines(1);
    }
    f.WriteOpcode(opRepeatStop);
    f.SetAlignment(2);
    f.WriteText("midt");
    f.NewLines(1);
    f.SetWrapMode(wrapAfterWord);
    f.WriteText("ord som brytes over flere linjer i en smal kolonne ord som brytes over flere linjer");
    f.NewLines(1);
}

// Pictures with every drawing record, text beside and below them.
void Pictures(CQvPrintFile& f)
{
    BeginPage(f);
    Lines(f, "a", 50);
    f.BeginPicture(500, 400, 10, 10, 0, 0, 100, 80, QV_PICTURE_LEFT | QV_PICTURE_TEXT_BELOW | QV_PICTURE_FRAME);
    DrawEveryCall(f);
    f.EndPicture();
    f.WriteText("ved siden av");
    f.NewLines(1);
    f.BeginPicture(0, 300, 0, 0, 0, 0, 10, 10, QV_PICTURE_CENTRED | QV_PICTURE_KEEP_SIZE);
    f.Ellipse(0, 0, 10, 10);
    f.EndPicture();
    Lines(f, "etter", 5);
}

// The records after the header of a document written by the writer.
std::vector<std::uint8_t> Records(void (*write)(CQvPrintFile&))
{
    CQvPrintFile f;
    if (!f.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile))
        return {};
    write(f);
    f.EndDocument();
    CFile& file = *f.GetFile();
    std::vector<std::uint8_t> bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    bytes.erase(bytes.begin(), bytes.begin() + kHeaderSize);
    return bytes;
}

} // namespace

std::vector<FuzzSeed> FuzzSeeds()
{
    return {{"layout", Records(Layout)}, {"tables", Records(Tables)}, {"pictures", Records(Pictures)}};
}
