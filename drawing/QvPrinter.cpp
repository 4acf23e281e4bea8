/*
 * Replays a recorded print file onto a device context page by page and lays the text out as it
 * goes. A file has to be attached or opened, and BeginPrinting called, before PrintPage can play
 * anything. PrintPage seeks to its page, and PlayPage then runs records until a handler returns
 * FALSE; m_nMode tells how the play ended. Headers, footers and keep-together blocks are nested
 * plays of the same reader, on their own column variants and under a saved state. Pages before the
 * wanted one are laid out with output off.
 */
#include "drawing/QvPrinter.h"

#include "drawing/PrintFileFormat.h"
#include "drawing/QvPrintFile.h"
#include "drawing/QvPrintFileReader.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/ValueScope.h"
#include "platform/gfx/DC.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <cstring>
#include <optional>

IMPLEMENT_DYNAMIC(CQvPrinter, CObject)

using namespace QvPrintFormat;

namespace {

std::int32_t HeaderInt(const BYTE* p)
{
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                        std::uint32_t(p[3]) << 24);
}

} // namespace

CQvPrinter::CQvPrinter() = default;

CQvPrinter::~CQvPrinter()
{
    FreeLayout();
    CloseContents();
}

// Ends in an exception when there is no reader, so callers use the result without a test.
CQvPrintFileReader& CQvPrinter::Reader()
{
    if (!m_pReader)
        CQvPrintFileReader::Fail(CArchiveException::genericException);
    return *m_pReader;
}

// Builds a new reader on m_pFile and keeps the header bytes in m_header, where EndOfDocument and
// Heading later test the byte at kAppendedOffset. A file too short for a header ends in the catch
// and gives FALSE.
BOOL CQvPrinter::CheckHeader()
{
    if (!m_pFile)
        return FALSE;
    try {
        m_pReader = std::make_unique<CQvPrintFileReader>(*m_pFile);
        m_pReader->Seek(0);
        m_pReader->ReadBytes(m_header, kHeaderSize);
    } catch (const CException&) {
        return FALSE;
    }
    return HeaderInt(m_header) == kMagic && HeaderInt(m_header + 4) == kVersion;
}

BOOL CQvPrinter::AttachFile(CQvPrintFile* pPrintFile)
{
    m_pOwnFile.reset();
    m_pPrintFile = pPrintFile;
    // Only a raw pointer is kept: the print file stays the caller's and must outlive the replay.
    m_pFile = pPrintFile ? pPrintFile->GetFile() : nullptr;
    return CheckHeader();
}

BOOL CQvPrinter::OpenFile(const char* pszPath)
{
    auto pFile = std::make_unique<CFile>();
    // Read-write, so that the contents can be appended; read-only else.
    if (!pFile->Open(pszPath, CFile::modeReadWrite) && !pFile->Open(pszPath, CFile::modeRead))
        return FALSE;
    // The file in use is given up only here, after the new one has opened, so a path that cannot
    // be opened leaves it attached.
    m_pPrintFile = nullptr;
    m_pOwnFile = std::move(pFile);
    m_pFile = m_pOwnFile.get();
    if (CheckHeader())
        return TRUE;
    m_pFile = nullptr;
    // The reader holds a reference to the file, so it goes before the file does.
    m_pReader.reset();
    m_pOwnFile.reset();
    return FALSE;
}

void CQvPrinter::BeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    m_pDC = pDC;
    m_pInfo = pInfo;
    if (!pDC)
        return;
    // Each job lays the file out afresh: what a job before laid out was
    // measured on its own device, with its own default font.
    if (m_pReader)
        Rewind(1);
    m_nHorzSize = pDC->GetDeviceCaps(HORZSIZE);
    m_nVertSize = pDC->GetDeviceCaps(VERTSIZE);
    m_nHorzRes = pDC->GetDeviceCaps(HORZRES);
    m_nVertRes = pDC->GetDeviceCaps(VERTRES);
    m_nLogPixelsX = std::max(1, pDC->GetDeviceCaps(LOGPIXELSX));
    m_nLogPixelsY = std::max(1, pDC->GetDeviceCaps(LOGPIXELSY));
    m_nLeftStrip = pDC->GetDeviceCaps(PHYSICALOFFSETX);
    m_nTopStrip = pDC->GetDeviceCaps(PHYSICALOFFSETY);
    const int width = pDC->GetDeviceCaps(PHYSICALWIDTH), height = pDC->GetDeviceCaps(PHYSICALHEIGHT);
    // What the paper width leaves after the left offset and the printable width: 4960 - 100 - 4760
    // gives 100 pixels. A device that reports no paper size gets no strip.
    m_nRightStrip = width > 0 ? std::max(0, width - m_nLeftStrip - m_nHorzRes) : 0;
    m_nBottomStrip = height > 0 ? std::max(0, height - m_nTopStrip - m_nVertRes) : 0;

    LOGFONT lf;
    InitDefaultLogFont(lf);
    // 80 tenths of a point, or 8 points: at 600 dpi, 80 * 600 / 720 rounds to 67 pixels.
    lf.lfHeight = MulDiv(80, m_nLogPixelsY, 720);
    m_pDefaultFont = std::make_unique<CQvFontData>(lf, 0, *pDC);
    m_nDefaultLineHeight = m_pDefaultFont->m_tm.tmHeight;
}

void CQvPrinter::EndPrinting(CDC*, CPrintInfo*)
{
    // The device context may go with the job: nothing may draw on it later.
    EndPictures();
    m_pDC = nullptr;
    m_pInfo = nullptr;
}

// Drops the pictures of the columns in each variant but keeps the columns, so their positions stay
// until the layout is freed.
void CQvPrinter::EndPictures()
{
    for (auto& [id, pointers] : m_columns)
        for (auto& pVariant : pointers.m_pVariant)
            if (pVariant)
                pVariant->m_pPicture.reset();
}

void CQvPrinter::FreeLayout()
{
    // The current column and the two entry indexes refer into the containers emptied here, so they
    // are reset along with them.
    m_pColumn = nullptr;
    m_columns.clear();
    m_fonts.clear();
    m_tabs.clear();
    m_headers.clear();
    m_footers.clear();
    m_nHeaderEntry = m_nFooterEntry = -1;
}

// 254 tenths of a millimetre make an inch: at 600 dpi, 254 * 6000 / 2540 gives 600 pixels. MulDiv
// rounds to the nearest pixel and does not overflow in between.
int CQvPrinter::ToPixelsX(int nTenthsMm) const
{
    return MulDiv(nTenthsMm, m_nLogPixelsX * 10, 2540);
}

int CQvPrinter::ToPixelsY(int nTenthsMm) const
{
    return MulDiv(nTenthsMm, m_nLogPixelsY * 10, 2540);
}

// Prints one page and returns whether it was reached and played to its end. A CException from the
// play is reported here and goes no further.
BOOL CQvPrinter::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    m_pDC = pDC;
    m_pInfo = pInfo;
    const int page = pInfo ? int(pInfo->m_nCurPage) : m_nLastPrinted + 1;
    BOOL bGood = FALSE;
    if (m_pDC && m_pReader && m_pDefaultFont) {
        LookUpEntries(page);
        m_nMode = modeNotStarted;
        ResetColumnPositions();
        try {
            SeekPage(page);
            PlayPage();
            // A target still set means that the document ended before the wanted page came, which
            // counts as a failure even though the mode is modeDocumentEnded.
            bGood = m_nMode >= modeHeaderDone && m_nMode <= modeDocumentEnded && m_nTargetPage == 0;
        } catch (const CException& e) {
            ReportException(e, IDS_PRINT_FILE_FAILED);
            bGood = FALSE;
        }
    }
    if (!bGood) {
        m_bContinuePrinting = FALSE;
        EndPictures();
    }
    // Heading adds contents lines only for pages above this one, and Rewind leaves it alone, so a
    // page played again does not list its headings twice.
    m_nHighestPage = std::max(m_nHighestPage, page);
    m_nLastPrinted = page;
    return bGood;
}

// Goes back to the first record with an empty layout. For page 2 or later it also sets a target
// and turns output off, so that the pages before are laid out again without being drawn; page 1
// plays at once.
void CQvPrinter::Rewind(int nPage)
{
    FreeLayout();
    m_nCurrentPage = 1;
    m_bOutputOn = TRUE;
    m_nMode = modeNotStarted;
    m_nVariant = 0;
    m_nLastPrinted = 0;
    m_nTargetPage = 0;
    m_nCurrentColumnId = -1;
    m_nHeadingRestart = 0;
    m_nRepeatStart = 0;
    m_nRepeatMarkPage = 0;
    std::fill(std::begin(m_measureLargest), std::end(m_measureLargest), 0);
    std::fill(std::begin(m_measureCurrent), std::end(m_measureCurrent), 0);
    m_nBlockKind = 0;
    m_nBlockLinesWanted = m_nBlockLinesCounted = 0;
    m_bFrame = FALSE;
    m_bInTextRun = FALSE;
    m_bReplayingRepeat = FALSE;
    // The margins come back with their records; starting from nothing, a
    // replay lays the pages out exactly as the first one did.
    m_nTopMargin = m_nBottomMargin = m_nLeftMargin = m_nRightMargin = 0;
    Reader().SeekBack(kHeaderSize);
    if (nPage >= 2) {
        m_nTargetPage = nPage;
        m_bOutputOn = FALSE;
    }
}

// With page 3 printed last, page 4 goes on from the current position. Page 6 sets a target and
// lays out 4 and 5 without output, while page 3 or an earlier one starts over through Rewind.
void CQvPrinter::SeekPage(int nPage)
{
    if (m_nLastPrinted < nPage) {
        if (m_nLastPrinted < nPage - 1) {
            m_nTargetPage = nPage;
            m_nCurrentPage = m_nLastPrinted + 1;
            m_bOutputOn = FALSE;
        }
        // A chapter break ended the page before with its heading already read. The play goes back
        // to that record, and so cannot be inside a text run.
        if (m_nHeadingRestart != 0) {
            Reader().Seek(m_nHeadingRestart);
            m_bInTextRun = FALSE;
        }
    } else {
        Rewind(nPage);
    }
}

// Runs records until a handler returns FALSE: at the end of a page, an entry, a measured block or
// the document. The result is TRUE in each case; failures come as exceptions.
BOOL CQvPrinter::PlayPage()
{
    // A text run cut off by the page end goes on first, since the file position is then within the
    // run and not at an opcode.
    if (m_bInTextRun && !PlayTextRun())
        return TRUE;
    for (;;) {
        const std::int32_t opcode = Reader().ReadInt();
        // An unknown record cannot be skipped, because nothing tells its length.
        if (opcode < opEnd || opcode > opLast)
            CQvPrintFileReader::Fail(CArchiveException::badIndex);
        if (!PlayRecord(opcode))
            return TRUE;
    }
}

// The last match wins. Entries from pages 1 and 3 give index 0 for page 2 and index 1 for page 5;
// -1 means that no entry applies yet.
int CQvPrinter::EntryFor(const std::vector<PageEntry>& index, int nPage) const
{
    int found = -1;
    for (std::size_t i = 0; i < index.size(); ++i)
        if (index[i].nFirstPage <= nPage)
            found = int(i);
    return found;
}

void CQvPrinter::LookUpEntries(int nPage)
{
    m_nHeaderEntry = EntryFor(m_headers, nPage);
    m_nFooterEntry = EntryFor(m_footers, nPage);
}

// The line from which column positions count, by mode. The body starts below the header, and a
// footer starts its own height above the bottom margin: 7016 - 200 - 100 gives 6716. The other
// modes, playing a header among them, start at the top margin.
int CQvPrinter::BodyTop() const
{
    switch (m_nMode) {
    case modeNotStarted:
    case modeBody:
    case modeHeaderDone:
        return m_nTopMargin + (m_nHeaderEntry >= 0 ? m_headers[std::size_t(m_nHeaderEntry)].nHeight : 0);
    case modePlayFooter:
        return m_nVertRes - m_nBottomMargin -
               (m_nFooterEntry >= 0 ? m_footers[std::size_t(m_nFooterEntry)].nHeight : 0);
    default:
        return m_nTopMargin;
    }
}

int CQvPrinter::BottomLimit() const
{
    // Headers and footers never break the page. A keep-together measure stays in modeBody and so
    // meets the same limit as the real play.
    if (m_nMode != modeNotStarted && m_nMode != modeBody)
        return INT_MAX; // everything fits
    return m_nVertRes - m_nBottomMargin - (m_nFooterEntry >= 0 ? m_footers[std::size_t(m_nFooterEntry)].nHeight : 0);
}

BOOL CQvPrinter::OutputAllowed() const
{
    // Layout goes on in all these cases; only the drawing is held back.
    return !Measuring() && m_nMode != modeRecordHeader && m_nMode != modeRecordFooter && m_bOutputOn;
}

// Saves the play state and switches the variant; the destructor undoes both, also after an
// exception. The file position is not part of the state, so callers that must return to it add a
// CQvReadPositionScope.
CQvPrinter::CNestedPlay::CNestedPlay(CQvPrinter& printer, int nVariant)
    : m_printer(printer), m_saved(printer.SaveState()), m_nVariant(nVariant)
{
    printer.m_nVariant = nVariant;
}

CQvPrinter::CNestedPlay::~CNestedPlay()
{
    // The copies go first, while m_pColumn may still point to one; RestoreState then puts the
    // outer column back.
    m_printer.DeleteColumnCopies(m_nVariant);
    m_printer.RestoreState(m_saved);
}

// Must list the same members as RestoreState. What is not listed, such as the margins and the
// target page, keeps any change made in a nested play.
CQvPrinter::PlayState CQvPrinter::SaveState() const
{
    PlayState s;
    s.nMode = m_nMode;
    s.nVariant = m_nVariant;
    s.nCurrentPage = m_nCurrentPage;
    s.nCurrentColumnId = m_nCurrentColumnId;
    s.pColumn = m_pColumn;
    s.nHeadingRestart = m_nHeadingRestart;
    s.nRepeatStart = m_nRepeatStart;
    s.nHeaderEntry = m_nHeaderEntry;
    s.nFooterEntry = m_nFooterEntry;
    s.strLastHeading = m_strLastHeading;
    std::copy(std::begin(m_measureLargest), std::end(m_measureLargest), s.measureLargest);
    std::copy(std::begin(m_measureCurrent), std::end(m_measureCurrent), s.measureCurrent);
    s.bInTextRun = m_bInTextRun;
    return s;
}

void CQvPrinter::RestoreState(const PlayState& s)
{
    m_nMode = s.nMode;
    m_nVariant = s.nVariant;
    m_nCurrentPage = s.nCurrentPage;
    m_nCurrentColumnId = s.nCurrentColumnId;
    m_pColumn = s.pColumn;
    m_nHeadingRestart = s.nHeadingRestart;
    m_nRepeatStart = s.nRepeatStart;
    m_nHeaderEntry = s.nHeaderEntry;
    m_nFooterEntry = s.nFooterEntry;
    m_strLastHeading = s.strLastHeading;
    std::copy(std::begin(s.measureLargest), std::end(s.measureLargest), m_measureLargest);
    std::copy(std::begin(s.measureCurrent), std::end(s.measureCurrent), m_measureCurrent);
    m_bInTextRun = s.bInTextRun;
}

void CQvPrinter::DrawFrame(const RECT& rect, int nPenWidth)
{
    if (!m_pDC)
        return;
    // Vertical sides through the horizontal resolution, horizontal ones
    // through the vertical; a width of 0 draws one-pixel lines.
    CPen vertical(PS_SOLID, MulDiv(nPenWidth, m_nLogPixelsX, 2540), 0);
    // The width is in hundredths of a millimetre: 10 at 600 dpi gives 2 pixels.
    CPen horizontal(PS_SOLID, MulDiv(nPenWidth, m_nLogPixelsY, 2540), 0);
    CPen* pOld = m_pDC->SelectObject(&horizontal);
    m_pDC->MoveTo(rect.left, rect.top);
    m_pDC->LineTo(rect.right, rect.top);
    m_pDC->MoveTo(rect.left, rect.bottom);
    m_pDC->LineTo(rect.right, rect.bottom);
    m_pDC->SelectObject(&vertical);
    m_pDC->MoveTo(rect.left, rect.top);
    m_pDC->LineTo(rect.left, rect.bottom);
    m_pDC->MoveTo(rect.right, rect.top);
    m_pDC->LineTo(rect.right, rect.bottom);
    // The old pen has to be back before the local pens are destroyed, as GDI does not delete a pen
    // that is still selected.
    if (pOld)
        m_pDC->SelectObject(pOld);
}

// Plays a recorded header or footer from its stored offset, until EndEntry stops it. The file
// position and the play state come back afterwards, so the body goes on where it was.
void CQvPrinter::PlayEntry(int nEntry, bool bHeader)
{
    if (nEntry < 0)
        return;
    const std::vector<PageEntry>& index = bHeader ? m_headers : m_footers;
    CQvReadPositionScope position(Reader());
    CNestedPlay play(*this, 2);
    m_nMode = bHeader ? modePlayHeader : modePlayFooter;
    m_bInTextRun = FALSE;
    // The column is selected again by its id, now under variant 2, so that the entry does not go
    // on in the body's column.
    SetCurrentColumn(m_nCurrentColumnId);
    Reader().Seek(index[std::size_t(nEntry)].nOffset);
    PlayPage();
}

// Builds the top of a page in a fixed order: frame, header, repeated head, then the body. The mode
// stays modeNotStarted until all of that is done.
BOOL CQvPrinter::StartPage()
{
    LookUpEntries(m_nCurrentPage);
    if (m_bFrame && OutputAllowed()) {
        const RECT frame{m_nLeftMargin - m_nFrameGapX, m_nTopMargin - m_nFrameGapY,
                         m_nHorzRes - m_nRightMargin + m_nFrameGapX, m_nVertRes - m_nBottomMargin + m_nFrameGapY};
        DrawFrame(frame, m_nFramePenWidth);
    }
    PlayEntry(m_nHeaderEntry, true);

    // The mark has to come from an earlier page; on the page where the head was first laid out it
    // would appear twice.
    if (m_nRepeatStart != 0 && Reader().GetPosition() > m_nRepeatStart && m_nRepeatMarkPage < m_nCurrentPage)
        ReplayRepeatedHead();

    // A picture still open in the current column moves down to the body top of this page, which
    // depends on the header just looked up. Its left edge stays.
    if (m_pColumn && m_pColumn->m_pPicture) {
        const RECT r = m_pColumn->m_pPicture->GetDeviceRect();
        m_pColumn->m_pPicture->SetDevicePosition(r.left, BodyTop() + m_pColumn->m_nPosition, FALSE);
    }
    m_nMode = modeBody;
    ResolveCarries();
    return TRUE;
}

void CQvPrinter::ReplayRepeatedHead()
{
    // The head plays again from its start; the file position, the text
    // run, the current column and its font come back on every way out
    // (columns are not removed while the head is replayed).
    CQvReadPositionScope position(Reader());
    CValueScope<BOOL> replaying(m_bReplayingRepeat, TRUE);
    CValueScope<BOOL> textRun(m_bInTextRun, FALSE);
    // Setting the present value changes nothing now; the scope is there to put it back at the end.
    CValueScope<int> columnId(m_nCurrentColumnId, m_nCurrentColumnId);
    CValueScope<CQvTextColInfo*> column(m_pColumn, m_pColumn);
    std::optional<CValueScope<BYTE>> fontIndex;
    std::optional<CValueScope<CQvFontData*>> font;
    if (m_pColumn) {
        fontIndex.emplace(m_pColumn->m_nFontIndex, m_pColumn->m_nFontIndex);
        font.emplace(m_pColumn->m_pFont, m_pColumn->m_pFont);
    }
    Reader().Seek(m_nRepeatStart);
    PlayPage();
}

BOOL CQvPrinter::StartPageIfNeeded()
{
    // The head is replayed from within StartPage while the mode is still modeNotStarted, so
    // without the second test the page would start again without end.
    if (m_nMode == modeNotStarted && !m_bReplayingRepeat)
        return StartPage();
    return TRUE;
}

// TRUE means that the same play goes on with the next page, which happens while pages are skipped.
// FALSE ends the play.
BOOL CQvPrinter::NewPage(BOOL bExplicit)
{
    // No page breaks inside the table head repeated at the top of a page.
    if (m_bReplayingRepeat)
        return FALSE;
    if (Measuring()) {
        // An explicit break ends a measured block as one that fits: the count becomes the number
        // wanted, or -1 when none was given, which are the values KeepTogether accepts. Running
        // out of room leaves the count as it is.
        if (bExplicit)
            m_nBlockLinesCounted = m_nBlockLinesWanted > 0 ? m_nBlockLinesWanted : -1;
        m_nMode = modeStopped;
        return FALSE;
    }
    // A page that ends before anything was put on it still gets its frame, header and footer.
    if (m_nMode == modeNotStarted)
        StartPage();
    else if (m_nMode != modeBody)
        return FALSE;
    PlayEntry(m_nFooterEntry, false);
    ++m_nCurrentPage;
    // Without a target this was the page asked for, so the play stops here.
    if (m_nTargetPage == 0) {
        m_nMode = modePageEnded;
        return FALSE;
    }
    m_nMode = modeNotStarted;
    ResetColumnPositions();
    // The wanted page comes next. Output goes on again, and the skipped pages count as printed.
    if (m_nCurrentPage >= m_nTargetPage) {
        m_bOutputOn = TRUE;
        m_nLastPrinted = m_nCurrentPage - 1;
        m_nTargetPage = 0;
    }
    return TRUE;
}

// Returns TRUE only when contents have just been appended, so that the play reads on; otherwise
// the document, or the nested play, ends here.
BOOL CQvPrinter::EndOfDocument()
{
    if (m_bReplayingRepeat)
        return FALSE; // a repeated block that never ended: it ends here
    if (m_pContentsFile && !Measuring() && m_nMode != modeRecordHeader && m_nMode != modeRecordFooter) {
        AppendContents();
        if (m_header[kAppendedOffset] == 1)
            return TRUE; // the contents records now stand where the end record was
    }
    if (m_nMode == modeBody) {
        FlushColumns();
        PlayEntry(m_nFooterEntry, false);
    }
    // Only the real replay may settle the number of pages. It is known just now, and the print
    // info gets it so that the print loop can stop after this page.
    if (!Measuring() && m_nMode != modeRecordHeader && m_nMode != modeRecordFooter) {
        m_nMode = modeDocumentEnded;
        m_nLastPage = m_nCurrentPage;
        if (m_pInfo)
            m_pInfo->SetMaxPage(UINT(m_nLastPage));
    }
    return FALSE;
}

// Plays a header or footer once without output to find its height, then stores it with its page
// and offset for PlayEntry. Recorded before the page has started, it applies to that page;
// recorded in the body, it waits for the next.
BOOL CQvPrinter::RecordEntry(bool bHeader)
{
    if (m_nMode != modeNotStarted && m_nMode != modeBody)
        return TRUE;
    // The replay goes on after the end record.
    const ULONGLONG offset = Reader().GetPosition();
    CNestedPlay play(*this, 2);
    m_nMode = bHeader ? modeRecordHeader : modeRecordFooter;
    SetCurrentColumn(m_nCurrentColumnId);
    PlayPage();
    // The tallest column decides. The heights must be read while the nested play is in scope,
    // since its destructor deletes these columns.
    int height = 0;
    for (auto& [id, pointers] : m_columns)
        if (pointers.m_pVariant[2])
            height = std::max(height, pointers.m_pVariant[2]->m_nPosition);
    (bHeader ? m_headers : m_footers).push_back(PageEntry{m_nCurrentPage, height, offset});
    return TRUE;
}

// One end record serves both uses of an entry. After output the columns are flushed and the mode
// moves on to done; after recording the play just stops. In other modes the record has no effect.
BOOL CQvPrinter::EndEntry(bool bHeader)
{
    if (m_nMode == (bHeader ? modePlayHeader : modePlayFooter)) {
        FlushColumns();
        m_nMode = bHeader ? modeHeaderDone : modeFooterDone;
        return FALSE;
    }
    if (m_nMode == (bHeader ? modeRecordHeader : modeRecordFooter)) {
        m_nMode = modeStopped;
        return FALSE;
    }
    return TRUE;
}

BOOL CQvPrinter::KeepTogether()
{
    CQvPrintFileReader& reader = Reader();
    const int kind = reader.ReadInt();
    const int lines = reader.ReadInt();
    // On a page not yet started a break would gain no room, and within a header, a footer or
    // another measure no break may happen, so the block simply plays.
    if (Measuring() || m_nMode == modeNotStarted || m_nMode != modeBody)
        return TRUE;
    bool fits = false;
    {
        // The block is measured on copies of the columns, without output;
        // then the replay goes on at the block with the block state cleared.
        CQvReadPositionScope position(reader);
        // Kind 0 is stored as 1, because 0 is the value that Rewind sets when there is no block.
        CValueScope<int> blockKind(m_nBlockKind, kind == 0 ? 1 : kind);
        CValueScope<int> linesWanted(m_nBlockLinesWanted, lines);
        CValueScope<int> linesCounted(m_nBlockLinesCounted, 0);
        CNestedPlay play(*this, 1);
        // The copies start from where the real columns stand, so the measure sees the room that is
        // really left.
        for (auto& [id, pointers] : m_columns)
            if (pointers.m_pVariant[0])
                pointers.m_pVariant[1] = std::make_unique<CQvTextColInfo>(*pointers.m_pVariant[0]);
        SetCurrentColumn(m_nCurrentColumnId);
        PlayPage();
        // With 3 lines wanted, the block fits once 3 have been counted; with 0 wanted, the count
        // must have become -1. This has to be worked out here, before the scopes put the old
        // counts back.
        fits = (m_nBlockLinesWanted > 0 && m_nBlockLinesCounted >= m_nBlockLinesWanted) ||
               (m_nBlockLinesWanted == 0 && m_nBlockLinesCounted == -1);
    }
    // The position is back at the first record of the block, so after a break the next page starts
    // with it and does not read this record again.
    return fits ? TRUE : NewPage(TRUE);
}

BOOL CQvPrinter::Heading()
{
    CQvPrintFileReader& reader = Reader();
    // The opcode has been read already, so the record starts 4 bytes earlier.
    const ULONGLONG offset = reader.GetPosition() - 4;
    const CString number = reader.ReadString();
    const CString text = reader.ReadString();
    const int level = reader.ReadInt();
    const int tab = reader.ReadInt();
    const int alignment = reader.ReadInt();
    // An empty heading only clears the current one and puts nothing on the page.
    if (number.IsEmpty() && text.IsEmpty()) {
        m_strLastHeading.Empty();
        return TRUE;
    }
    m_strLastHeading = number.IsEmpty() ? text : number + "  " + text;
    // A top-level heading on a page already begun moves to a new one. The offset kept here also
    // marks the break as made: when the record is read again the test fails, and the heading is
    // laid out instead of breaking forever.
    if (m_bChapterBreak && level == 0 && m_nHeadingRestart == 0 && m_nMode == modeBody) {
        // The next page starts by reading the heading again.
        m_nHeadingRestart = offset;
        if (!NewPage(TRUE))
            return FALSE;
        // While pages are skipped the same play goes on, so it must seek here; after a FALSE,
        // SeekPage does so for the next page.
        reader.Seek(offset);
        return TRUE;
    }
    m_nHeadingRestart = 0;
    if (!PutTabbedText(m_strLastHeading, tab, alignment))
        return FALSE;
    // A heading is listed once: not from a measure or a recorded entry, not after the contents
    // were appended, and not from a page printed before.
    if (m_pContentsFile && m_header[kAppendedOffset] != 1 && !Measuring() && m_nMode != modeRecordHeader &&
        m_nMode != modeRecordFooter && m_nCurrentPage > m_nHighestPage)
        AddContentsLine(number, text);
    return TRUE;
}

BOOL CQvPrinter::PageNumber()
{
    CString text = m_strPageNumberPrefix;
    // The offset is the number of the first page: with 5, the third page shows 5 + 3 - 1, or 7.
    text.AppendFormat("%d", m_nPageNumberOffset + m_nCurrentPage - 1);
    return PutString(text, TRUE);
}

void CQvPrinter::PageMargin()
{
    CQvPrintFileReader& reader = Reader();
    const int side = reader.ReadInt();
    const int distance = reader.ReadDistance();
    const bool across = side == 0 || side == 1;
    const int pixels = MulDiv(distance, (across ? m_nLogPixelsX : m_nLogPixelsY) * 10, 2540);
    // Both tables are in the order of the side numbers: left, right, top, bottom.
    static constexpr int CQvPrinter::*margins[] = {&CQvPrinter::m_nLeftMargin, &CQvPrinter::m_nRightMargin,
                                                   &CQvPrinter::m_nTopMargin, &CQvPrinter::m_nBottomMargin};
    static constexpr int CQvPrinter::*strips[] = {&CQvPrinter::m_nLeftStrip, &CQvPrinter::m_nRightStrip,
                                                  &CQvPrinter::m_nTopStrip, &CQvPrinter::m_nBottomStrip};
    // Tested after both operands were read, so that an unknown side is skipped and the next record
    // still starts in the right place.
    if (side < 0 || side > 3)
        return;
    // The distance counts from the paper edge, but the device draws from the edge of the printable
    // area: 472 pixels with a strip of 100 leave 372. A distance smaller than the strip leaves the
    // margin unchanged.
    if (pixels >= this->*strips[side])
        this->*margins[side] = pixels - this->*strips[side];
}

void CQvPrinter::PageFrame()
{
    CQvPrintFileReader& reader = Reader();
    const int width = reader.ReadDistance();
    const int gapX = reader.ReadDistance();
    const int gapY = reader.ReadDistance();
    m_bFrame = TRUE;
    // A negative width selects 10, a tenth of a millimetre; 0 stays and gives one-pixel lines.
    m_nFramePenWidth = width < 0 ? 10 : width;
    m_nFrameGapX = ToPixelsX(gapX);
    m_nFrameGapY = ToPixelsY(gapY);
    // The text moves inwards by the gap, and StartPage takes the gap off again to draw the frame
    // at the old margin. A margin record that comes later replaces the sum. Adding in 64 bits and
    // clamping keeps repeated frames from overflowing.
    for (int* pMargin : {&m_nLeftMargin, &m_nRightMargin})
        *pMargin = CDC::ClampCoordinate(static_cast<long long>(*pMargin) + m_nFrameGapX);
    for (int* pMargin : {&m_nTopMargin, &m_nBottomMargin})
        *pMargin = CDC::ClampCoordinate(static_cast<long long>(*pMargin) + m_nFrameGapY);
}
