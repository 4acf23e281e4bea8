#include "drawing/QvPrinter.h"

#include "drawing/PrintFileFormat.h"
#include "drawing/QvPrintFile.h"
#include "drawing/QvPrintFileReader.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/gfx/DC.h"

#include <algorithm>
#include <cstring>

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

CQvPrintFileReader& CQvPrinter::Reader()
{
    if (!m_pReader)
        CQvPrintFileReader::Fail(CArchiveException::genericException);
    return *m_pReader;
}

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
    m_pFile = pPrintFile ? pPrintFile->GetFile() : nullptr;
    return CheckHeader();
}

BOOL CQvPrinter::OpenFile(const char* pszPath)
{
    auto pFile = std::make_unique<CFile>();
    // Read-write, so that the contents can be appended; read-only else.
    if (!pFile->Open(pszPath, CFile::modeReadWrite) && !pFile->Open(pszPath, CFile::modeRead))
        return FALSE;
    m_pPrintFile = nullptr;
    m_pOwnFile = std::move(pFile);
    m_pFile = m_pOwnFile.get();
    if (CheckHeader())
        return TRUE;
    m_pFile = nullptr;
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
    m_nHorzSize = pDC->GetDeviceCaps(HORZSIZE);
    m_nVertSize = pDC->GetDeviceCaps(VERTSIZE);
    m_nHorzRes = pDC->GetDeviceCaps(HORZRES);
    m_nVertRes = pDC->GetDeviceCaps(VERTRES);
    m_nLogPixelsX = std::max(1, pDC->GetDeviceCaps(LOGPIXELSX));
    m_nLogPixelsY = std::max(1, pDC->GetDeviceCaps(LOGPIXELSY));
    m_nLeftStrip = pDC->GetDeviceCaps(PHYSICALOFFSETX);
    m_nTopStrip = pDC->GetDeviceCaps(PHYSICALOFFSETY);
    const int width = pDC->GetDeviceCaps(PHYSICALWIDTH), height = pDC->GetDeviceCaps(PHYSICALHEIGHT);
    m_nRightStrip = width > 0 ? std::max(0, width - m_nLeftStrip - m_nHorzRes) : 0;
    m_nBottomStrip = height > 0 ? std::max(0, height - m_nTopStrip - m_nVertRes) : 0;

    LOGFONT lf;
    InitDefaultLogFont(lf);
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

void CQvPrinter::EndPictures()
{
    for (auto& [id, pointers] : m_columns)
        for (auto& pVariant : pointers.m_pVariant)
            if (pVariant)
                pVariant->m_pPicture.reset();
}

void CQvPrinter::FreeLayout()
{
    m_pColumn = nullptr;
    m_columns.clear();
    m_fonts.clear();
    m_tabs.clear();
    m_headers.clear();
    m_footers.clear();
    m_nHeaderEntry = m_nFooterEntry = -1;
}

int CQvPrinter::ToPixelsX(int nTenthsMm) const
{
    return MulDiv(nTenthsMm, m_nLogPixelsX * 10, 2540);
}

int CQvPrinter::ToPixelsY(int nTenthsMm) const
{
    return MulDiv(nTenthsMm, m_nLogPixelsY * 10, 2540);
}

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
            bGood = m_nMode >= modeHeaderDone && m_nMode <= modeDocumentEnded && m_nTargetPage == 0;
        } catch (const CException& e) {
            ReportException(e);
            bGood = FALSE;
        }
    }
    if (!bGood) {
        m_bContinuePrinting = FALSE;
        EndPictures();
    }
    m_nHighestPage = std::max(m_nHighestPage, page);
    m_nLastPrinted = page;
    return bGood;
}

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
    Reader().Seek(kHeaderSize);
    if (nPage >= 2) {
        m_nTargetPage = nPage;
        m_bOutputOn = FALSE;
    }
}

void CQvPrinter::SeekPage(int nPage)
{
    if (m_nLastPrinted < nPage) {
        if (m_nLastPrinted < nPage - 1) {
            m_nTargetPage = nPage;
            m_nCurrentPage = m_nLastPrinted + 1;
            m_bOutputOn = FALSE;
        }
        if (m_nHeadingRestart != 0) {
            Reader().Seek(m_nHeadingRestart);
            m_bInTextRun = FALSE;
        }
    } else {
        Rewind(nPage);
    }
}

BOOL CQvPrinter::PlayPage()
{
    if (m_bInTextRun && !PlayTextRun())
        return TRUE;
    for (;;) {
        const std::int32_t opcode = Reader().ReadInt();
        if (opcode < opEnd || opcode > opLast)
            CQvPrintFileReader::Fail(CArchiveException::badIndex);
        if (!PlayRecord(opcode))
            return TRUE;
    }
}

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
    if (m_nMode != modeNotStarted && m_nMode != modeBody)
        return INT_MAX; // everything fits
    return m_nVertRes - m_nBottomMargin - (m_nFooterEntry >= 0 ? m_footers[std::size_t(m_nFooterEntry)].nHeight : 0);
}

BOOL CQvPrinter::OutputAllowed() const
{
    return !Measuring() && m_nMode != modeRecordHeader && m_nMode != modeRecordFooter && m_bOutputOn;
}

CQvPrinter::PlayState CQvPrinter::SaveState() const
{
    PlayState s;
    s.nMode = m_nMode;
    s.nVariant = m_nVariant;
    s.nCurrentPage = m_nCurrentPage;
    s.nCurrentColumnId = m_nCurrentColumnId;
    s.pColumn = m_pColumn;
    s.nPosition = m_pReader ? m_pReader->GetPosition() : 0;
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

void CQvPrinter::RestoreState(const PlayState& s, bool bPosition)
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
    if (bPosition)
        Reader().Seek(s.nPosition);
}

void CQvPrinter::DrawFrame(const RECT& rect, int nPenWidth)
{
    if (!m_pDC)
        return;
    // Vertical sides through the horizontal resolution, horizontal ones
    // through the vertical; a width of 0 draws one-pixel lines.
    CPen vertical(PS_SOLID, MulDiv(nPenWidth, m_nLogPixelsX, 2540), 0);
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
    if (pOld)
        m_pDC->SelectObject(pOld);
}

void CQvPrinter::PlayEntry(int nEntry, bool bHeader)
{
    if (nEntry < 0)
        return;
    const std::vector<PageEntry>& index = bHeader ? m_headers : m_footers;
    const PlayState saved = SaveState();
    m_nMode = bHeader ? modePlayHeader : modePlayFooter;
    m_nVariant = 2;
    m_bInTextRun = FALSE;
    SetCurrentColumn(m_nCurrentColumnId);
    Reader().Seek(index[std::size_t(nEntry)].nOffset);
    PlayPage();
    DeleteColumnCopies(2);
    RestoreState(saved, true);
}

BOOL CQvPrinter::StartPage()
{
    LookUpEntries(m_nCurrentPage);
    if (m_bFrame && OutputAllowed()) {
        const RECT frame{m_nLeftMargin - m_nFrameGapX, m_nTopMargin - m_nFrameGapY,
                         m_nHorzRes - m_nRightMargin + m_nFrameGapX, m_nVertRes - m_nBottomMargin + m_nFrameGapY};
        DrawFrame(frame, m_nFramePenWidth);
    }
    PlayEntry(m_nHeaderEntry, true);

    if (m_nRepeatStart != 0 && Reader().GetPosition() > m_nRepeatStart && m_nRepeatMarkPage < m_nCurrentPage) {
        const PlayState saved = SaveState();
        const int savedFont = m_pColumn ? m_pColumn->m_nFontIndex : 0;
        CQvFontData* pSavedFont = m_pColumn ? m_pColumn->m_pFont : nullptr;
        CQvTextColInfo* pSavedColumn = m_pColumn;
        Reader().Seek(m_nRepeatStart);
        m_bReplayingRepeat = TRUE;
        m_bInTextRun = FALSE;
        PlayPage();
        m_bReplayingRepeat = FALSE;
        Reader().Seek(saved.nPosition);
        m_nCurrentColumnId = saved.nCurrentColumnId;
        m_pColumn = pSavedColumn;
        m_bInTextRun = saved.bInTextRun;
        if (m_pColumn) {
            m_pColumn->m_nFontIndex = BYTE(savedFont);
            m_pColumn->m_pFont = pSavedFont;
        }
    }

    if (m_pColumn && m_pColumn->m_pPicture) {
        const RECT r = m_pColumn->m_pPicture->GetDeviceRect();
        m_pColumn->m_pPicture->SetDevicePosition(r.left, BodyTop() + m_pColumn->m_nPosition, FALSE);
    }
    m_nMode = modeBody;
    ResolveCarries();
    return TRUE;
}

BOOL CQvPrinter::StartPageIfNeeded()
{
    if (m_nMode == modeNotStarted && !m_bReplayingRepeat)
        return StartPage();
    return TRUE;
}

BOOL CQvPrinter::NewPage(BOOL bExplicit)
{
    // No page breaks inside the table head repeated at the top of a page.
    if (m_bReplayingRepeat)
        return FALSE;
    if (Measuring()) {
        if (bExplicit)
            m_nBlockLinesCounted = m_nBlockLinesWanted > 0 ? m_nBlockLinesWanted : -1;
        m_nMode = modeStopped;
        return FALSE;
    }
    if (m_nMode == modeNotStarted)
        StartPage();
    else if (m_nMode != modeBody)
        return FALSE;
    PlayEntry(m_nFooterEntry, false);
    ++m_nCurrentPage;
    if (m_nTargetPage == 0) {
        m_nMode = modePageEnded;
        return FALSE;
    }
    m_nMode = modeNotStarted;
    ResetColumnPositions();
    if (m_nCurrentPage >= m_nTargetPage) {
        m_bOutputOn = TRUE;
        m_nLastPrinted = m_nCurrentPage - 1;
        m_nTargetPage = 0;
    }
    return TRUE;
}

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
    if (!Measuring() && m_nMode != modeRecordHeader && m_nMode != modeRecordFooter) {
        m_nMode = modeDocumentEnded;
        m_nLastPage = m_nCurrentPage;
        if (m_pInfo)
            m_pInfo->SetMaxPage(UINT(m_nLastPage));
    }
    return FALSE;
}

BOOL CQvPrinter::RecordEntry(bool bHeader)
{
    if (m_nMode != modeNotStarted && m_nMode != modeBody)
        return TRUE;
    const ULONGLONG offset = Reader().GetPosition();
    const PlayState saved = SaveState();
    m_nMode = bHeader ? modeRecordHeader : modeRecordFooter;
    m_nVariant = 2;
    SetCurrentColumn(m_nCurrentColumnId);
    PlayPage();
    int height = 0;
    for (auto& [id, pointers] : m_columns)
        if (pointers.m_pVariant[2])
            height = std::max(height, pointers.m_pVariant[2]->m_nPosition);
    (bHeader ? m_headers : m_footers).push_back(PageEntry{m_nCurrentPage, height, offset});
    DeleteColumnCopies(2);
    RestoreState(saved, false);
    return TRUE;
}

BOOL CQvPrinter::KeepTogether()
{
    CQvPrintFileReader& reader = Reader();
    const int kind = reader.ReadInt();
    const int lines = reader.ReadInt();
    if (Measuring() || m_nMode == modeNotStarted || m_nMode != modeBody)
        return TRUE;
    m_nBlockKind = kind == 0 ? 1 : kind;
    m_nBlockLinesWanted = lines;
    m_nBlockLinesCounted = 0;
    m_nBlockOffset = reader.GetPosition();

    const PlayState saved = SaveState();
    for (auto& [id, pointers] : m_columns)
        if (pointers.m_pVariant[0])
            pointers.m_pVariant[1] = std::make_unique<CQvTextColInfo>(*pointers.m_pVariant[0]);
    m_nVariant = 1;
    SetCurrentColumn(m_nCurrentColumnId);
    PlayPage();
    DeleteColumnCopies(1);
    RestoreState(saved, false);
    reader.Seek(m_nBlockOffset);

    const bool fits = (m_nBlockLinesWanted > 0 && m_nBlockLinesCounted >= m_nBlockLinesWanted) ||
                      (m_nBlockLinesWanted == 0 && m_nBlockLinesCounted == -1);
    m_nBlockKind = 0;
    m_nBlockLinesWanted = m_nBlockLinesCounted = 0;
    return fits ? TRUE : NewPage(TRUE);
}

BOOL CQvPrinter::Heading()
{
    CQvPrintFileReader& reader = Reader();
    const ULONGLONG offset = reader.GetPosition() - 4;
    const CString number = reader.ReadString();
    const CString text = reader.ReadString();
    const int level = reader.ReadInt();
    const int tab = reader.ReadInt();
    const int alignment = reader.ReadInt();
    if (number.IsEmpty() && text.IsEmpty()) {
        m_strLastHeading.Empty();
        return TRUE;
    }
    m_strLastHeading = number.IsEmpty() ? text : number + "  " + text;
    if (m_bChapterBreak && level == 0 && m_nHeadingRestart == 0 && m_nMode == modeBody) {
        // The next page starts by reading the heading again.
        m_nHeadingRestart = offset;
        if (!NewPage(TRUE))
            return FALSE;
        reader.Seek(offset);
        return TRUE;
    }
    m_nHeadingRestart = 0;
    if (!PutTabbedText(m_strLastHeading, tab, alignment))
        return FALSE;
    if (m_pContentsFile && m_header[kAppendedOffset] != 1 && !Measuring() && m_nMode != modeRecordHeader &&
        m_nMode != modeRecordFooter && m_nCurrentPage > m_nHighestPage)
        AddContentsLine(number, text);
    return TRUE;
}

BOOL CQvPrinter::PageNumber()
{
    CString text = m_strPageNumberPrefix;
    text.AppendFormat("%d", m_nPageNumberOffset + m_nCurrentPage - 1);
    return PutString(text, TRUE);
}

void CQvPrinter::PageMargin()
{
    CQvPrintFileReader& reader = Reader();
    const int side = reader.ReadInt();
    const int distance = reader.ReadInt();
    const bool across = side == 0 || side == 1;
    const int pixels = MulDiv(distance, (across ? m_nLogPixelsX : m_nLogPixelsY) * 10, 2540);
    static constexpr int CQvPrinter::*margins[] = {&CQvPrinter::m_nLeftMargin, &CQvPrinter::m_nRightMargin,
                                                   &CQvPrinter::m_nTopMargin, &CQvPrinter::m_nBottomMargin};
    static constexpr int CQvPrinter::*strips[] = {&CQvPrinter::m_nLeftStrip, &CQvPrinter::m_nRightStrip,
                                                  &CQvPrinter::m_nTopStrip, &CQvPrinter::m_nBottomStrip};
    if (side < 0 || side > 3)
        return;
    if (pixels >= this->*strips[side])
        this->*margins[side] = pixels - this->*strips[side];
}

void CQvPrinter::PageFrame()
{
    CQvPrintFileReader& reader = Reader();
    const int width = reader.ReadInt();
    const int gapX = reader.ReadInt();
    const int gapY = reader.ReadInt();
    m_bFrame = TRUE;
    m_nFramePenWidth = width < 0 ? 10 : width;
    m_nFrameGapX = ToPixelsX(gapX);
    m_nFrameGapY = ToPixelsY(gapY);
    m_nLeftMargin += m_nFrameGapX;
    m_nRightMargin += m_nFrameGapX;
    m_nTopMargin += m_nFrameGapY;
    m_nBottomMargin += m_nFrameGapY;
}

BOOL CQvPrinter::PlayRecord(std::int32_t nOpcode)
{
    CQvPrintFileReader& reader = Reader();
    switch (nOpcode) {
    case opEnd: return EndOfDocument();
    case opText: return PlayTextRun();
    case opAddColumn: {
        const int id = reader.ReadInt(), x = reader.ReadInt(), width = reader.ReadInt(), ref = reader.ReadInt();
        DefineColumn(id, x, width, ref);
        return TRUE;
    }
    case opAddTextColumn: {
        const int id = reader.ReadInt(), x = reader.ReadInt();
        const CString text = reader.ReadString();
        const int font = reader.ReadInt(), extra = reader.ReadInt(), ref = reader.ReadInt();
        const int pixels = FontAt(font)->TextWidth(*m_pDC, text.ToCp1252());
        DefineColumn(id, x, int(static_cast<long long>(pixels) * 2540 / m_nLogPixelsX / 10) + extra, ref);
        return TRUE;
    }
    case opRemoveColumn: RemoveColumn(reader.ReadInt()); return TRUE;
    case opAddTab: DefineTab(false); return TRUE;
    case opAddDecimalTab: DefineTab(true); return TRUE;
    case opRemoveTab: m_tabs.erase(reader.ReadInt()); return TRUE;
    case opDefineFont: DefineFont(); return TRUE;
    case opEnableContents: EnableContents(); return TRUE;
    case opEnableNumbering: m_bChapterBreak = reader.ReadInt() != 0; return TRUE;
    case opSetPageMargin: PageMargin(); return TRUE;
    case opFirstPageNumber: m_nPageNumberOffset = reader.ReadInt(); return TRUE;
    case opPageNumberPrefix: m_strPageNumberPrefix = reader.ReadString(); return TRUE;
    case opSelectColumn: {
        const int id = reader.ReadInt();
        if (m_columns.count(id))
            SetCurrentColumn(id);
        return TRUE;
    }
    case opSetIndent: {
        const int side = reader.ReadInt(), indent = ToPixelsX(reader.ReadInt());
        if (m_pColumn && side == 0)
            m_pColumn->m_nLeftIndent = indent;
        else if (m_pColumn && side == 1)
            m_pColumn->m_nRightIndent = indent;
        return TRUE;
    }
    case opSetWrapMode: {
        const int mode = reader.ReadInt();
        if (m_pColumn && mode >= 0 && mode <= 2)
            m_pColumn->m_nWrapMode = BYTE(mode);
        return TRUE;
    }
    case opSetAlignment: {
        const int alignment = reader.ReadInt();
        if (!FlushLine(TRUE))
            return FALSE;
        if (m_pColumn && alignment >= 0 && alignment <= 2)
            m_pColumn->m_nAlignment = BYTE(alignment);
        return TRUE;
    }
    case opSetTextFont: {
        const int index = reader.ReadInt();
        if (m_pColumn && index >= 0 && index < int(m_fonts.size()) && m_fonts[std::size_t(index)]) {
            m_pColumn->m_nFontIndex = BYTE(index);
            m_pColumn->m_pFont = m_fonts[std::size_t(index)].get();
        }
        return TRUE;
    }
    case opUnused21:
    case opUnused22: {
        reader.ReadInt();
        const int type = reader.ReadInt();
        if (type == 0)
            reader.ReadString();
        else if (type >= 1 && type <= 3)
            reader.ReadInt();
        else if (type == 4)
            reader.ReadInt(), reader.ReadInt();
        return TRUE;
    }
    case opRepeatStart:
        m_nRepeatStart = reader.GetPosition();
        m_nRepeatMarkPage = m_nCurrentPage;
        return TRUE;
    case opRepeatEnd:
        if (!m_bReplayingRepeat)
            return TRUE;
        m_nMode = modeHeaderDone;
        return FALSE;
    case opRepeatStop: m_nRepeatStart = 0; return TRUE;
    case opHeaderStart: return RecordEntry(true);
    case opFooterStart: return RecordEntry(false);
    case opHeaderEnd:
    case opFooterEnd: {
        const bool header = nOpcode == opHeaderEnd;
        if (m_nMode == (header ? modePlayHeader : modePlayFooter)) {
            FlushColumns();
            m_nMode = header ? modeHeaderDone : modeFooterDone;
            return FALSE;
        }
        if (m_nMode == (header ? modeRecordHeader : modeRecordFooter)) {
            m_nMode = modeStopped;
            return FALSE;
        }
        return TRUE;
    }
    case opKeepTogether: return KeepTogether();
    case opKeepTogetherEnd:
        if (Measuring() && m_nBlockLinesWanted == 0) {
            m_nBlockLinesCounted = -1;
            m_nMode = modeStopped;
            return FALSE;
        }
        return TRUE;
    case opBeginPicture: return BeginPictureRecord();
    case opEndPicture: return EndPictureRecord();
    case opOutputOn: m_bOutputOn = TRUE; return TRUE;
    case opOutputOff: m_bOutputOn = FALSE; return TRUE;
    case opNewLines: {
        // A page holds far fewer lines; the cap keeps a damaged count short.
        const int count = std::min(reader.ReadInt(), 10000);
        for (int i = 0; i < count; ++i)
            if (!NewLine(TRUE))
                return FALSE;
        return TRUE;
    }
    case opNewPage: return NewPage(TRUE);
    case opComment: reader.ReadString(); return TRUE;
    case opPageNumber: return PageNumber();
    case opUnused44:
    case opUnused45:
    case opUnused46: return TRUE;
    case opUnused47:
        reader.ReadInt();
        reader.ReadString();
        reader.ReadInt();
        return TRUE;
    case opUnused8: reader.ReadInt(); reader.ReadInt(); return TRUE;
    case opUnused12:
    case opUnused36:
    case opUnused38:
    case opUnused40:
    case opUnused41:
    case opUnused48: reader.ReadInt(); return TRUE;
    case opHeading: return Heading();
    case opCurrentHeading: {
        const int tab = reader.ReadInt(), alignment = reader.ReadInt();
        return PutTabbedText(m_strLastHeading, tab, alignment);
    }
    case opTabbedText: {
        const CString text = reader.ReadString();
        const int tab = reader.ReadInt(), alignment = reader.ReadInt();
        return PutTabbedText(text, tab, alignment);
    }
    case opResetMeasure: {
        const int slot = reader.ReadInt();
        if (slot >= 0 && slot < 3)
            m_measureLargest[slot] = m_measureCurrent[slot] = 0;
        return TRUE;
    }
    case opMeasureText: Measure(true); return TRUE;
    case opMeasureTabDistance: Measure(false); return TRUE;
    case opHorizontalRule: HorizontalRule(); return TRUE;
    case opUnused102:
        for (int i = 0; i < 4; ++i)
            reader.ReadInt();
        return TRUE;
    case opSetPageFrame: PageFrame(); return TRUE;
    default: return DrawingRecord(nOpcode);
    }
}

// Pictures and their drawing records.

BOOL CQvPrinter::BeginPictureRecord()
{
    CQvPrintFileReader& reader = Reader();
    int values[4];
    for (int& v : values)
        v = reader.ReadInt();
    float world[4];
    for (float& v : world)
        v = reader.ReadFloat();
    const int flags = reader.ReadInt();
    if (m_bReplayingRepeat || !m_pColumn)
        return TRUE;
    CQvTextColInfo& column = *m_pColumn;
    column.m_nPictureFlags = flags;
    column.m_nTextBesidePicture = 0;
    column.m_bPicturePlaced = FALSE;
    column.m_pPicture = std::make_unique<CClientDCDrawing>();
    CClientDCDrawing& picture = *column.m_pPicture;
    picture.AttachDC(m_pDC, FALSE);
    const int width = values[0] != 0 ? MulDiv(values[0], m_nHorzRes, m_nHorzSize * 10)
                                     : column.m_nWidth - column.m_nLeftIndent - column.m_nRightIndent;
    picture.SetDeviceSize(width, MulDiv(values[1], m_nVertRes, m_nVertSize * 10), FALSE);
    picture.SetMargins(values[2], values[3], TRUE);
    picture.SetWorld(world[0], world[1], world[2], world[3]);
    if (!(flags & QV_PICTURE_KEEP_SIZE))
        picture.FitDeviceToWorld();

    const int deviceWidth = picture.GetDeviceWidth(), deviceHeight = picture.GetDeviceHeight();
    int x = column.m_nLeft + column.m_nWidth - column.m_nRightIndent - deviceWidth;
    if (flags & QV_PICTURE_CENTRED)
        x = column.m_nLeft + column.m_nLeftIndent +
            (column.m_nWidth - column.m_nRightIndent - column.m_nLeftIndent - deviceWidth) / 2;
    else if (flags & QV_PICTURE_LEFT)
        x = column.m_nLeft + column.m_nLeftIndent;
    picture.SetDevicePosition(x, BodyTop() + column.m_nPosition, FALSE);
    if (BodyTop() + column.m_nPosition + deviceHeight <= BottomLimit())
        return TRUE;
    if (Measuring()) {
        m_nMode = modeStopped;
        return FALSE;
    }
    if (m_nMode != modeBody)
        return TRUE;
    picture.SetDevicePosition(x, BodyTop(), FALSE);
    return NewPage(FALSE);
}

BOOL CQvPrinter::EndPictureRecord()
{
    if (m_bReplayingRepeat || !m_pColumn || !m_pColumn->m_pPicture)
        return TRUE;
    CQvTextColInfo& column = *m_pColumn;
    const RECT rect = column.m_pPicture->GetDeviceRect();
    if ((column.m_nPictureFlags & QV_PICTURE_FRAME) && OutputAllowed())
        DrawFrame(RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1}, m_nFramePenWidth);
    if (column.m_nPictureFlags & QV_PICTURE_TEXT_BELOW)
        column.m_nPosition = std::max(column.m_nPosition, int(rect.bottom) - BodyTop());
    column.m_pPicture.reset();
    return TRUE;
}

void CQvPrinter::PlacePictureBesideText(CQvTextColInfo& column)
{
    if (column.m_bPicturePlaced || column.m_nTextBesidePicture <= 0)
        return;
    CClientDCDrawing& picture = *column.m_pPicture;
    const RECT rect = picture.GetDeviceRect();
    const int e = column.m_nTextBesidePicture + m_nLogPixelsX * 500 / 2540 - column.m_nLeft - column.m_nLeftIndent;
    if (column.m_nPictureFlags & (QV_PICTURE_LEFT | QV_PICTURE_CENTRED)) {
        if (rect.right + e <= column.m_nLeft + column.m_nWidth) {
            picture.SetDevicePosition(rect.left + e, rect.top, FALSE);
            column.m_bPicturePlaced = TRUE;
        }
    } else if (column.m_nLeft + column.m_nLeftIndent + e < rect.left) {
        column.m_bPicturePlaced = TRUE;
    }
}

BOOL CQvPrinter::DrawingRecord(std::int32_t op)
{
    CQvPrintFileReader& r = Reader();
    auto floats = [&r](float* p, int n) {
        for (int i = 0; i < n; ++i)
            p[i] = r.ReadFloat();
    };
    float f[8] = {};
    CClientDCDrawing* pPicture = m_pColumn ? m_pColumn->m_pPicture.get() : nullptr;
    // State and selection records keep the picture's stacks balanced: they
    // are applied whenever they are read.
    if (op >= opSetMapMode && op <= opPopBrush) {
        CQvDrawing* d = pPicture;
        switch (op) {
        case opSetMapMode: { const int v = r.ReadInt(), push = r.ReadInt(); if (d) d->SetMapMode(v, push); break; }
        case opPopMapMode: if (d) d->PopMapMode(); break;
        case opSetViewportOrg: {
            const int x = r.ReadInt(), y = r.ReadInt(), push = r.ReadInt();
            if (d)
                d->SetViewportOrg(x, y, push);
            break;
        }
        case opPopViewportOrg: if (d) d->PopViewportOrg(); break;
        case opSetTextAlign: { const int v = r.ReadInt(), push = r.ReadInt(); if (d) d->SetTextAlign(UINT(v), push); break; }
        case opPopTextAlign: if (d) d->PopTextAlign(); break;
        case opSetTextColor: {
            const COLORREF v = COLORREF(r.ReadInt());
            const int push = r.ReadInt();
            if (d)
                d->SetTextColor(v, push);
            else if (m_pDC)
                m_pDC->SetTextColor(v);
            break;
        }
        case opPopTextColor: if (d) d->PopTextColor(); break;
        case opSetBkColor: {
            const COLORREF v = COLORREF(r.ReadInt());
            const int push = r.ReadInt();
            if (d)
                d->SetBkColor(v, push);
            else if (m_pDC)
                m_pDC->SetBkColor(v);
            break;
        }
        case opPopBkColor: if (d) d->PopBkColor(); break;
        case opSetBkMode: { const int v = r.ReadInt(), push = r.ReadInt(); if (d) d->SetBkMode(v, push); break; }
        case opPopBkMode: if (d) d->PopBkMode(); break;
        case opSetPolyFillMode: { const int v = r.ReadInt(), push = r.ReadInt(); if (d) d->SetPolyFillMode(v, push); break; }
        case opPopPolyFillMode: if (d) d->PopPolyFillMode(); break;
        case opSetLineWidth: { const int v = r.ReadInt(); if (d) d->SetLineWidth(v); break; }
        case opSetTextHeight: { const int v = r.ReadInt(); if (d) d->SetTextHeight(v); break; }
        case opSelectPen: {
            const int style = r.ReadInt(), width = r.ReadInt();
            const COLORREF colour = COLORREF(r.ReadInt());
            const int push = r.ReadInt();
            if (d)
                d->SelectPen(style, width, colour, push);
            break;
        }
        case opSelectPenIndirect: {
            LOGPEN pen;
            r.ReadLogPen(pen);
            const int push = r.ReadInt();
            if (d)
                d->SelectPenIndirect(&pen, push);
            break;
        }
        case opPopPen: if (d) d->PopPen(); break;
        case opSelectFont: {
            int v[5];
            for (int& x : v)
                x = r.ReadInt();
            BYTE b[8];
            r.ReadBytes(b, 8);
            const CString face = r.ReadString();
            const int push = r.ReadInt();
            if (d)
                d->SelectFont(v[0], v[1], v[2], v[3], v[4], b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], face, push);
            break;
        }
        case opSelectFontIndirect: {
            LOGFONT font;
            r.ReadLogFont(font);
            const int push = r.ReadInt();
            if (d)
                d->SelectFontIndirect(&font, push);
            break;
        }
        case opPopFont: if (d) d->PopFont(); break;
        case opSelectSolidBrush: {
            const COLORREF v = COLORREF(r.ReadInt());
            const int push = r.ReadInt();
            if (d)
                d->SelectSolidBrush(v, push);
            break;
        }
        case opSelectHatchBrush: {
            const int hatch = r.ReadInt();
            const COLORREF v = COLORREF(r.ReadInt());
            const int push = r.ReadInt();
            if (d)
                d->SelectHatchBrush(hatch, v, push);
            break;
        }
        case opPopBrush: if (d) d->PopBrush(); break;
        default: break;
        }
        return TRUE;
    }

    // Output records: the operands first, then the drawing when allowed.
    struct Operands {
        float f[8] = {};
        int i[5] = {};
        CString text;
        std::vector<CQvPoint> points;
        std::vector<int> counts;
    } o;
    switch (op) {
    case opTextOut: floats(o.f, 2); o.text = r.ReadString(); break;
    case opDrawText: o.text = r.ReadString(); floats(o.f, 4); o.i[0] = r.ReadInt(); break;
    case opMoveTo:
    case opLineTo: floats(o.f, 2); break;
    case opRectangle:
    case opEllipse:
    case opDrawRectSymbol: floats(o.f, 4); break;
    case opRoundRect: floats(o.f, 6); break;
    case opCircle: floats(o.f, 2); o.i[0] = r.ReadInt(); o.i[1] = r.ReadInt(); break;
    case opArc:
    case opChord:
    case opPie:
    case opArcTo: floats(o.f, 8); break;
    case opPolyline:
    case opPolygon: o.points = r.ReadPoints(); break;
    case opPolyPolygon: {
        const int n = r.ReadInt();
        long long total = 0;
        if (n > 0) {
            if (ULONGLONG(n) > r.BytesLeft() / 4)
                CQvPrintFileReader::Fail(CArchiveException::badIndex);
            for (int k = 0; k < n; ++k) {
                const int count = r.ReadInt();
                if (count < 0)
                    CQvPrintFileReader::Fail(CArchiveException::badIndex);
                o.counts.push_back(count);
                total += count;
            }
        }
        o.points = r.ReadPoints(total);
        break;
    }
    case opDrawColoredLine: floats(o.f, 4); o.i[0] = r.ReadInt(); o.i[1] = r.ReadInt(); break;
    case opDrawDimension: floats(o.f, 5); o.text = r.ReadString(); o.i[0] = r.ReadInt(); break;
    case opDrawArrow: floats(o.f, 4); o.i[0] = r.ReadInt(); break;
    case opDrawLabel: floats(o.f, 4); o.text = r.ReadString(); o.i[0] = r.ReadInt(); break;
    case opDrawAxis: floats(o.f, 6); o.text = r.ReadString(); o.i[0] = r.ReadInt(); break;
    case opDrawNumberMarker:
        floats(o.f, 2);
        for (int k = 0; k < 5; ++k)
            o.i[k] = r.ReadInt();
        break;
    case opSetArcDirection: o.i[0] = r.ReadInt(); break;
    default: break; // paths and the end of a picture carry no operands
    }
    std::copy(std::begin(o.f), std::end(o.f), f);
    if (!pPicture || !OutputAllowed())
        return TRUE;
    if (!StartPageIfNeeded())
        return FALSE;
    PlacePictureBesideText(*m_pColumn);
    CQvDrawing& d = *pPicture;
    switch (op) {
    case opTextOut: d.TextOut(f[0], f[1], o.text); break;
    case opDrawText: d.DrawText(o.text, f[0], f[1], f[2], f[3], UINT(o.i[0])); break;
    case opMoveTo: d.MoveTo(f[0], f[1]); break;
    case opLineTo: d.LineTo(f[0], f[1]); break;
    case opRectangle: d.Rectangle(f[0], f[1], f[2], f[3]); break;
    case opRoundRect: d.RoundRect(f[0], f[1], f[2], f[3], f[4], f[5]); break;
    case opEllipse: d.Ellipse(f[0], f[1], f[2], f[3]); break;
    case opCircle: d.Circle(f[0], f[1], o.i[0], o.i[1]); break;
    case opArc: d.Arc(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]); break;
    case opChord: d.Chord(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]); break;
    case opPie: d.Pie(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]); break;
    case opArcTo: d.ArcTo(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]); break;
    case opPolyline: d.Polyline(o.points.data(), int(o.points.size())); break;
    case opPolygon: d.Polygon(o.points.data(), int(o.points.size())); break;
    case opPolyPolygon:
        if (!o.counts.empty())
            d.PolyPolygon(o.points.data(), o.counts.data(), int(o.counts.size()));
        break;
    case opDrawColoredLine: d.DrawColoredLine(f[0], f[1], f[2], f[3], COLORREF(o.i[0]), o.i[1]); break;
    case opDrawDimension: d.DrawDimension(f[0], f[1], f[2], f[3], f[4], o.text, DWORD(o.i[0])); break;
    case opDrawArrow: d.DrawArrow(f[0], f[1], f[2], f[3], DWORD(o.i[0])); break;
    case opDrawLabel: d.DrawLabel(f[0], f[1], f[2], f[3], o.text, DWORD(o.i[0])); break;
    case opDrawAxis: d.DrawAxis(f[0], f[1], f[2], f[3], f[4], f[5], o.text, DWORD(o.i[0])); break;
    case opDrawRectSymbol: d.DrawRectSymbol(f[0], f[1], f[2], f[3]); break;
    case opDrawNumberMarker:
        d.DrawNumberMarker(f[0], f[1], COLORREF(o.i[0]), COLORREF(o.i[1]), o.i[2], o.i[3], DWORD(o.i[4]));
        break;
    case opBeginPath: d.BeginPath(); break;
    case opEndPath: d.EndPath(); break;
    case opFlattenPath: d.FlattenPath(); break;
    case opFillPath: d.FillPath(); break;
    case opStrokePath: d.StrokePath(); break;
    case opStrokeAndFillPath: d.StrokeAndFillPath(); break;
    case opSetArcDirection: d.SetArcDirection(o.i[0]); break;
    default: break;
    }
    return TRUE;
}
