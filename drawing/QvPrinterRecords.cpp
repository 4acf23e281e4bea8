// The layout records of the print file as the printer plays them: a table
// from operation code to the function that reads a record's operands and
// plays it. The drawing records are in QvPrinterPictures.cpp.
#include "drawing/PrintFileFormat.h"
#include "drawing/QvPrinter.h"
#include "drawing/QvPrintFileReader.h"

#include <algorithm>
#include <array>

using namespace QvPrintFormat;

namespace {

// Page numbers start within a million either way.
constexpr int kMaxFirstPage = 1000000;

// Records that nothing writes: their operands are read and passed over.
template <int nInts>
BOOL SkipInts(CQvPrinter&, CQvPrintFileReader& r, std::int32_t)
{
    // The values are of no use, but reading them brings the reader to the next operation code.
    // With a count of 0 the record is its operation code alone.
    for (int i = 0; i < nInts; ++i)
        r.ReadInt();
    return TRUE;
}

// An id, then a value whose kind the type says.
BOOL SkipTypedValue(CQvPrinter&, CQvPrintFileReader& r, std::int32_t)
{
    r.ReadInt();
    // Type 0 is followed by a string, types 1 to 3 by one integer and type 4 by two. With another
    // type nothing more is read.
    const int type = r.ReadInt();
    if (type == 0)
        r.ReadString();
    else if (type >= 1 && type <= 3)
        r.ReadInt();
    else if (type == 4)
        r.ReadInt(), r.ReadInt();
    return TRUE;
}

BOOL SkipIntStringInt(CQvPrinter&, CQvPrintFileReader& r, std::int32_t)
{
    // The order of the three reads follows the record: integer, string, integer.
    r.ReadInt();
    r.ReadString();
    r.ReadInt();
    return TRUE;
}

} // namespace

// The handlers, with the printer's access.
class CQvPrinter::CLayoutRecords {
public:
    using P = CQvPrinter;
    using R = CQvPrintFileReader;
    static const RecordHandler s_table[];
};

// Each handler reads its record's operands in full, even if it then ignores them, and returns
// FALSE only to end the play. The order of the entries is free, because PlayRecord sorts them by
// operation code; if a code appeared twice, the later entry would win.
const CQvPrinter::RecordHandler CQvPrinter::CLayoutRecords::s_table[] = {
    {opEnd, [](P& p, R&, std::int32_t) { return p.EndOfDocument(); }},
    {opText, [](P& p, R&, std::int32_t) { return p.PlayTextRun(); }},
    {opAddColumn, [](P& p, R& r, std::int32_t) -> BOOL {
         // Read into variables first: initialisers in one declaration run from left to right,
         // while reads written as arguments of the call could run in any order.
         const int id = r.ReadInt(), x = r.ReadDistance(), width = r.ReadDistance(), reference = r.ReadInt();
         p.DefineColumn(id, x, width, reference);
         return TRUE;
     }},
    {opAddTextColumn, [](P& p, R& r, std::int32_t) -> BOOL {
         const int id = r.ReadInt(), x = r.ReadDistance();
         // The string lies between the numbers in the record, so it is read between them as well.
         const CString text = r.ReadString();
         const int font = r.ReadInt(), extra = r.ReadDistance(), reference = r.ReadInt();
         p.DefineTextColumn(id, x, text, font, extra, reference);
         return TRUE;
     }},
    {opRemoveColumn, [](P& p, R& r, std::int32_t) -> BOOL { p.RemoveColumn(r.ReadInt()); return TRUE; }},
    {opAddTab, [](P& p, R&, std::int32_t) -> BOOL { p.DefineTab(false); return TRUE; }},
    {opAddDecimalTab, [](P& p, R&, std::int32_t) -> BOOL { p.DefineTab(true); return TRUE; }},
    {opRemoveTab, [](P& p, R& r, std::int32_t) -> BOOL { p.m_tabs.erase(r.ReadInt()); return TRUE; }},
    {opUnused8, SkipInts<2>},
    {opDefineFont, [](P& p, R&, std::int32_t) -> BOOL { p.DefineFont(); return TRUE; }},
    {opEnableContents, [](P& p, R&, std::int32_t) -> BOOL { p.EnableContents(); return TRUE; }},
    {opEnableNumbering, [](P& p, R& r, std::int32_t) -> BOOL { p.m_bChapterBreak = r.ReadInt() != 0; return TRUE; }},
    {opUnused12, SkipInts<1>},
    {opSetPageMargin, [](P& p, R&, std::int32_t) -> BOOL { p.PageMargin(); return TRUE; }},
    {opFirstPageNumber, [](P& p, R& r, std::int32_t) -> BOOL {
         // The bounds keep sums of this offset and a page number far from overflowing an int.
         p.m_nPageNumberOffset = r.ReadIntIn(-kMaxFirstPage, kMaxFirstPage);
         return TRUE;
     }},
    {opPageNumberPrefix, [](P& p, R& r, std::int32_t) -> BOOL { p.m_strPageNumberPrefix = r.ReadString(); return TRUE; }},
    {opSelectColumn, [](P& p, R& r, std::int32_t) -> BOOL {
         const int id = r.ReadInt();
         // An id that isn't defined leaves the current column as it is, so the text goes on there.
         if (p.m_columns.count(id))
             p.SetCurrentColumn(id);
         return TRUE;
     }},
    {opSetIndent, [](P& p, R& r, std::int32_t) -> BOOL {
         // Side 0 is the left indent and side 1 the right; another side is read and ignored. The
         // distance is turned into pixels once, here.
         const int side = r.ReadInt(), indent = p.ToPixelsX(r.ReadDistance());
         if (p.m_pColumn && side == 0)
             p.m_pColumn->m_nLeftIndent = indent;
         else if (p.m_pColumn && side == 1)
             p.m_pColumn->m_nRightIndent = indent;
         return TRUE;
     }},
    {opSetWrapMode, [](P& p, R& r, std::int32_t) -> BOOL {
         const int mode = r.ReadInt();
         // A mode outside the known range leaves the column with the one it has.
         if (p.m_pColumn && mode >= wrapCut && mode <= wrapAfterWord)
             p.m_pColumn->m_nWrapMode = BYTE(mode);
         return TRUE;
     }},
    {opSetAlignment, [](P& p, R& r, std::int32_t) -> BOOL {
         const int alignment = r.ReadInt();
         // The pending line was set under the old alignment and has to be printed with it, so it
         // is flushed before the change. If that ends the play, the alignment stays unchanged.
         if (!p.FlushLine(TRUE))
             return FALSE;
         if (p.m_pColumn && alignment >= 0 && alignment <= 2)
             p.m_pColumn->m_nAlignment = BYTE(alignment);
         return TRUE;
     }},
    {opSetTextFont, [](P& p, R& r, std::int32_t) -> BOOL {
         const int index = r.ReadInt();
         // A place in the font list may be empty, hence the third test; the column then keeps its
         // font. The index and the pointer are set together so that they name the same font, which
         // m_fonts goes on owning.
         if (p.m_pColumn && index >= 0 && index < int(p.m_fonts.size()) && p.m_fonts[std::size_t(index)]) {
             p.m_pColumn->m_nFontIndex = BYTE(index);
             p.m_pColumn->m_pFont = p.m_fonts[std::size_t(index)].get();
         }
         return TRUE;
     }},
    {opUnused21, SkipTypedValue},
    {opUnused22, SkipTypedValue},
    {opRepeatStart, [](P& p, R& r, std::int32_t) -> BOOL {
         // The reader is already past this record's operation code, so a replay from here begins
         // with the head's first record and not with the mark itself. A position of 0 means that
         // no head is repeated, which is what opRepeatStop sets.
         p.m_nRepeatStart = r.GetPosition();
         p.m_nRepeatMarkPage = p.m_nCurrentPage;
         return TRUE;
     }},
    {opRepeatEnd, [](P& p, R&, std::int32_t) -> BOOL {
         // The first time through, the head is ordinary text and its end mark does nothing. Only a
         // replay stops here, with the mode telling that the head is done.
         if (!p.m_bReplayingRepeat)
             return TRUE;
         p.m_nMode = modeHeaderDone;
         return FALSE;
     }},
    {opRepeatStop, [](P& p, R&, std::int32_t) -> BOOL { p.m_nRepeatStart = 0; return TRUE; }},
    {opHeaderStart, [](P& p, R&, std::int32_t) { return p.RecordEntry(true); }},
    {opHeaderEnd, [](P& p, R&, std::int32_t) { return p.EndEntry(true); }},
    {opFooterStart, [](P& p, R&, std::int32_t) { return p.RecordEntry(false); }},
    {opFooterEnd, [](P& p, R&, std::int32_t) { return p.EndEntry(false); }},
    {opKeepTogether, [](P& p, R&, std::int32_t) { return p.KeepTogether(); }},
    {opKeepTogetherEnd, [](P& p, R&, std::int32_t) -> BOOL {
         // Only a block measured without a wanted number of lines ends at this mark. The count of
         // -1, which no counting of lines gives, says that the end was reached; a picture that
         // doesn't fit stops the play in the same mode but leaves the count alone.
         if (p.Measuring() && p.m_nBlockLinesWanted == 0) {
             p.m_nBlockLinesCounted = -1;
             p.m_nMode = modeStopped;
             return FALSE;
         }
         return TRUE;
     }},
    {opBeginPicture, [](P& p, R&, std::int32_t) { return p.BeginPictureRecord(); }},
    {opEndPicture, [](P& p, R&, std::int32_t) { return p.EndPictureRecord(); }},
    {opOutputOn, [](P& p, R&, std::int32_t) -> BOOL { p.m_bOutputOn = TRUE; return TRUE; }},
    {opOutputOff, [](P& p, R&, std::int32_t) -> BOOL { p.m_bOutputOn = FALSE; return TRUE; }},
    {opUnused36, SkipInts<1>},
    {opNewLines, [](P& p, R& r, std::int32_t) -> BOOL {
         // A page holds far fewer lines; the cap keeps a damaged count short.
         return p.NewLines(std::min(r.ReadInt(), 10000));
     }},
    {opUnused38, SkipInts<1>},
    {opNewPage, [](P& p, R&, std::int32_t) { return p.NewPage(TRUE); }},
    {opUnused40, SkipInts<1>},
    {opUnused41, SkipInts<1>},
    {opComment, [](P&, R& r, std::int32_t) -> BOOL { r.ReadString(); return TRUE; }},
    {opPageNumber, [](P& p, R&, std::int32_t) { return p.PageNumber(); }},
    {opUnused44, SkipInts<0>},
    {opUnused45, SkipInts<0>},
    {opUnused46, SkipInts<0>},
    {opUnused47, SkipIntStringInt},
    {opUnused48, SkipInts<1>},
    {opHeading, [](P& p, R&, std::int32_t) { return p.Heading(); }},
    {opCurrentHeading, [](P& p, R& r, std::int32_t) {
         // The record carries no text: it prints the heading that is the latest when it is played,
         // so one recorded header can show a different heading on each page.
         const int tab = r.ReadInt(), alignment = r.ReadInt();
         return p.PutTabbedText(p.m_strLastHeading, tab, alignment);
     }},
    {opTabbedText, [](P& p, R& r, std::int32_t) {
         // The text comes first in this record, then the tab and the alignment.
         const CString text = r.ReadString();
         const int tab = r.ReadInt(), alignment = r.ReadInt();
         return p.PutTabbedText(text, tab, alignment);
     }},
    {opResetMeasure, [](P& p, R& r, std::int32_t) -> BOOL {
         const int slot = r.ReadInt();
         // There are three measuring slots. A number outside 0 to 2 is passed over, since it would
         // write beyond the arrays.
         if (slot >= 0 && slot < 3)
             p.m_measureLargest[slot] = p.m_measureCurrent[slot] = 0;
         return TRUE;
     }},
    {opMeasureText, [](P& p, R&, std::int32_t) -> BOOL { p.Measure(true); return TRUE; }},
    {opMeasureTabDistance, [](P& p, R&, std::int32_t) -> BOOL { p.Measure(false); return TRUE; }},
    {opHorizontalRule, [](P& p, R&, std::int32_t) -> BOOL { p.HorizontalRule(); return TRUE; }},
    {opUnused102, SkipInts<4>},
    {opSetPageFrame, [](P& p, R&, std::int32_t) -> BOOL { p.PageFrame(); return TRUE; }},
};

std::span<const CQvPrinter::RecordHandler> CQvPrinter::LayoutRecordTable()
{
    // The span refers to a static table, so it stays valid for the whole run.
    return CLayoutRecords::s_table;
}

BOOL CQvPrinter::PlayRecord(std::int32_t nOpcode)
{
    // Built once, on the first call, from both tables, so that playing a record costs one lookup
    // instead of a search. Codes without a handler keep a null pointer.
    static const std::array<RecordPlay, opLast + 1> byOpcode = [] {
        std::array<RecordPlay, opLast + 1> table{};
        // The codes serve as indexes without a test here, so opLast must be raised along with a
        // new highest operation code.
        for (auto records : {LayoutRecordTable(), DrawingRecordTable()})
            for (const RecordHandler& record : records)
                table[std::size_t(record.nOpcode)] = record.pfnPlay;
        return table;
    }();
    // The code comes from the file, so it is held against both bounds before it is used as an
    // index; a negative or too large one is treated like a code without a handler.
    const RecordPlay pfnPlay = nOpcode >= 0 && nOpcode <= opLast ? byOpcode[std::size_t(nOpcode)] : nullptr;
    // Fail must not return, because the call below would otherwise go through a null pointer.
    if (!pfnPlay)
        CQvPrintFileReader::Fail(CArchiveException::badIndex);
    // The handler's result is handed on unchanged: FALSE ends the play, and m_nMode may say why.
    return pfnPlay(*this, Reader(), nOpcode);
}
