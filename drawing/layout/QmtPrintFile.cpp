/*
 * Writes the parts that reports have in common around their own content, steered by the option
 * word of the run record. BeginLayout depends on its order: the page set-up stores the option
 * flags, the rule width and the main column, and the font step stores the blank-line counts, which
 * the header, footer and front page then use. Without a run record the option word is 0, so
 * set-up, fonts and blank lines are still prepared but no header, footer, front page, contents or
 * last page is written. A picture can be held back in m_pendingPicture until EmitPendingPicture
 * begins it.
 */
#include "drawing/layout/QmtPrintFile.h"

#include "drawing/PrintFileFormat.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataSource.h"
#include "framework/run/BlankeRecord.h"
#include "framework/run/KjoringRecord.h"
#include "framework/run/SkriftRecord.h"
#include "framework/settings/ProjectIniFile.h"
#include "framework/settings/VantoIniFile.h"
#include "framework/util/FrameworkUtil.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CQmtPrintFile, CQvPrintFile)

using namespace QvPrintFormat;

namespace {

// The most blank lines a text type asks for; a document may hold anything.
constexpr int kMaxBlankLines = 99;

// A setting truncated to a whole number; a value out of all reason (or not
// a number) from a document file is bounded so that it converts.
int Truncated(float fValue)
{
    constexpr float kLargest = 1.0e6f;
    // Comparisons with NaN are false, so the clamp below would not bound it, and converting it to
    // int is undefined.
    if (std::isnan(fValue))
        return 0;
    return int(std::clamp(fValue, -kLargest, kLargest));
}

} // namespace

CQmtPrintFile::CQmtPrintFile() = default;

// The groups and tables still held go with their vectors; the writer's
// destructor discards an unfinished file.
CQmtPrintFile::~CQmtPrintFile() = default;

BOOL CQmtPrintFile::Open(const char* pszPath, DWORD dwFlags)
{
    return CQvPrintFile::Open(pszPath, dwFlags) ? TRUE : FALSE;
}

DWORD CQmtPrintFile::GetOptions() const
{
    return m_pRun ? DWORD(m_pRun->m_nPageLayoutFlag) : 0;
}

int CQmtPrintFile::GetBlankLines(int n) const
{
    // The range check lets callers ask before WriteFontsAndBlankLines has filled the vector; they
    // then get 0.
    return n >= 0 && n < int(m_blankLines.size()) ? m_blankLines[std::size_t(n)] : 0;
}

void CQmtPrintFile::BeginLayout()
{
    WritePageSetup();
    WriteFontsAndBlankLines();
    WritePageHeader();
    WritePageFooter();
    WriteFrontPage();
    WriteContentsRequest();
}

void CQmtPrintFile::EndLayout()
{
    WriteLastPage();
}

void CQmtPrintFile::FlushPending()
{
    EmitPendingPicture();
}

void CQmtPrintFile::WritePageSetup()
{
    const DWORD options = GetOptions();
    // These two flags are requests that WriteDateAndPageNumber uses up; the ones below stay set
    // for the whole file.
    m_bPageNumberPending = (options & optHeaderPageNumber) != 0;
    m_bDatePending = (options & optHeaderDate) != 0;
    m_bChapterBreak = (options & optChapterBreak) != 0;
    m_bRepeatTableHeads = (options & optRepeatTableHeads) != 0;
    m_bTableNotes = (options & optTableNotes) != 0;
    m_bContents = (options & optContents) != 0;
    m_bPageFrame = (options & optPageFrame) != 0;
    m_bPictureFrames = (options & optPictureFrames) != 0;
    if (m_pRun) {
        // Whole millimetres, recorded in tenths.
        SetPageMargin(2, Truncated(m_pRun->m_fTopMargin) * 10);
        // Truncation comes before the factor ten, so a margin of 12.7 is recorded as 120, not 127.
        SetPageMargin(3, Truncated(m_pRun->m_fBottomMargin) * 10);
        SetPageMargin(0, Truncated(m_pRun->m_fLeftMargin) * 10);
        SetPageMargin(1, Truncated(m_pRun->m_fRightMargin) * 10);
        // Here the factor comes first and the fraction survives: a pen width of 0.25 gives 25.
        m_nRuleWidth = Truncated(m_pRun->m_fPenWidth1 * 100);
    } else {
        m_nRuleWidth = 0;
    }
    // Needs the rule width set just above, since the frame is drawn with it.
    if (m_bPageFrame)
        SetPageFrame(m_nRuleWidth, 20, 20);
    if (m_bPageNumberPending && m_pRun) {
        SetFirstPageNumber(m_pRun->m_nPagenoStart);
        SetPageNumberPrefix(m_pRun->m_strPagenoPrefix);
    }
    // Header and footer select this column again by its id, so it has to exist before they are
    // written.
    m_nMainColumn = AddColumn(0, kToRightMargin, kFromLeftMargin);
    SelectColumn(m_nMainColumn);
    EnableNumbering(m_bChapterBreak);
}

void CQmtPrintFile::WriteFontsAndBlankLines()
{
    // Every text type the layout uses gets a font and a blank-line count:
    // the run record's, else the default of the text type.
    int nFonts = 0;
    if (m_pRun) {
        // DefineFont takes no index: the order of the calls decides which text type gets which
        // font, so the records must stand in the order of the font enum. A record of another class
        // is passed over and not counted.
        CQvRecordList& fonts = m_pRun->GetFontList();
        for (POSITION pos = fonts.GetHeadPosition(); pos;) {
            auto* pFont = dynamic_cast<CSkriftRecord*>(fonts.GetNextRecord(pos));
            if (!pFont)
                continue;
            LOGFONT font;
            int nSize = 0;
            LONG nColour = 0;
            pFont->GetLogFont(font, nSize, nColour);
            DefineFont(font, nSize, COLORREF(nColour));
            ++nFonts;
        }
    }
    // Fills up from where the run record stopped: with 9 fonts there, the defaults of types 9, 10
    // and 11 follow. With 12 or more the loop does not run.
    for (int n = nFonts; n < kFontTypes; ++n) {
        LOGFONT font;
        int nSize = 0;
        LONG nColour = 0;
        if (!CProjectIniFile::GetDefaultFont(n, font, nSize, nColour))
            InitDefaultLogFont(font);
        DefineFont(font, nSize, COLORREF(nColour));
    }
    // Emptied first, as the counts are appended; leftovers from an earlier layout would shift the
    // text types. A stored count of -3 becomes 0 and 250 becomes 99, so the value fits a WORD.
    m_blankLines.clear();
    if (m_pRun) {
        CQvRecordList& forms = m_pRun->GetFormList();
        for (POSITION pos = forms.GetHeadPosition(); pos;)
            if (auto* pForm = dynamic_cast<CBlankeRecord*>(forms.GetNextRecord(pos)))
                m_blankLines.push_back(WORD(std::clamp(pForm->m_nBlankLines, 0, kMaxBlankLines)));
    }
    for (int n = int(m_blankLines.size()); n < kBlankLineTypes; ++n)
        m_blankLines.push_back(WORD(CProjectIniFile::GetDefaultBlankLines(n)));
}

// Puts the date and page number on whichever header line asks first and clears the requests, so
// that later calls write nothing. With company and project lines both present, the company line
// carries them. Alignment returns to 0 after each, or the text that follows would inherit it.
void CQmtPrintFile::WriteDateAndPageNumber()
{
    if (m_bDatePending) {
        SetTextFont(fontHeader);
        SetAlignment(2);
        CString text;
        GetShortDateText(text);
        WriteText(text);
        WriteChar(' ');
        WriteChar(' ');
        GetTimeText(text);
        WriteText(text);
        SetAlignment(0);
        m_bDatePending = FALSE;
    }
    if (m_bPageNumberPending) {
        SetTextFont(fontHeader);
        SetAlignment(1);
        // An opcode rather than digits, because the header is recorded once for the file and not
        // page by page.
        WriteOpcode(opPageNumber);
        SetAlignment(0);
        m_bPageNumberPending = FALSE;
    }
}

void CQmtPrintFile::WriteHeaderLine(const CString& text)
{
    // An empty text takes no line, and the date and page number stay pending for the next header
    // line.
    if (text.IsEmpty())
        return;
    WriteText(text);
    WriteDateAndPageNumber();
    NewLines(1);
}

void CQmtPrintFile::WritePageHeader()
{
    const DWORD options = GetOptions();
    // The page number and the date alone make a header too.
    const DWORD triggers = optHeaderCompany | optHeaderProject | optHeaderDocument | optHeaderModule |
                           optHeaderChapter | optHeaderRuleAfter | optHeaderPageNumber | optHeaderDate;
    // A page frame replaces the outermost rule, here as in the footer; the rule that closes the
    // header is drawn with or without it. WritePageSetup must have set m_bPageFrame already.
    const bool bRuleBefore = (options & optHeaderRuleBefore) && !m_bPageFrame;
    // Leaves before the start opcode, so that no empty header is recorded.
    if (!(options & triggers) && !bRuleBefore)
        return;
    WriteOpcode(opHeaderStart);
    SelectColumn(m_nMainColumn);
    SetTextFont(fontHeader);
    if (bRuleBefore) {
        HorizontalRule(kFromFrameLeft, kToFrameRight, m_nRuleWidth, 0);
        NewLines(1);
    }
    if (options & optHeaderCompany) {
        CString name;
        CVantoIniFile().GetFirmName(name);
        WriteHeaderLine(name);
    }
    if ((options & optHeaderProject) && m_pRun)
        WriteHeaderLine(m_pRun->m_strProjectHeading);
    if ((options & optHeaderDocument) && m_pRun)
        WriteHeaderLine(m_pRun->m_strDocumentHeading);
    if (options & optHeaderModule) {
        // The label is measured into slot 0 and the tab is made from that slot, which lets the
        // program title start clear of the label. The slot is reset first because other label
        // columns use it too.
        ResetMeasure(0);
        MeasureTextFromResource(0, fontFixedTexts, IDS_PRINT_PROGRAM_MODULE, 1, 5);
        const int tab = AddTab(kMeasureSlot0, kColumnLeftIndent, 0, 0);
        TextFromResource(IDS_PRINT_PROGRAM_MODULE);
        TabbedTextFromResource(IDS_PROGRAM_TITLE, tab, 0);
        // Called directly because this line is built from resources and does not pass through
        // WriteHeaderLine; the chapter line below does the same.
        WriteDateAndPageNumber();
        NewLines(1);
        RemoveTab(tab);
    }
    if (options & optHeaderChapter) {
        WriteCurrentHeading(kFlowingText, 0);
        WriteDateAndPageNumber();
        NewLines(1);
    }
    if (options & optHeaderRuleAfter) {
        HorizontalRule(kFromFrameLeft, kToFrameRight, m_nRuleWidth, 0);
        NewLines(1);
    }
    // Catches a date or page number that no line above has taken, as when they are the only header
    // options or the requested texts were empty.
    WriteDateAndPageNumber();
    NewLines(GetBlankLines(blanksAfterHeader));
    WriteOpcode(opHeaderEnd);
}

void CQmtPrintFile::WritePageFooter()
{
    const DWORD options = GetOptions();
    const bool bRuleAfter = (options & optFooterRuleAfter) && !m_bPageFrame;
    if (!(options & (optFooterText | optFooterRuleBefore | optFooterDocumentId)) && !bRuleAfter)
        return;
    WriteOpcode(opFooterStart);
    SelectColumn(m_nMainColumn);
    SetTextFont(fontFooter);
    // The gap to the body belongs to the footer itself, so it comes after the start opcode and
    // ahead of the first rule or text.
    NewLines(GetBlankLines(blanksBeforeFooter));
    if (options & optFooterRuleBefore) {
        HorizontalRule(kFromFrameLeft, kToFrameRight, m_nRuleWidth, 0);
        NewLines(1);
    }
    if ((options & optFooterText) && m_pRun && !m_pRun->m_strFooterText.IsEmpty()) {
        WriteText(m_pRun->m_strFooterText);
        NewLines(1);
    }
    if (options & optFooterDocumentId) {
        SetAlignment(1);
        WriteText(DocumentTitle());
        SetAlignment(0);
        NewLines(1);
    }
    // No new line follows, as this rule is the last thing in the footer.
    if (bRuleAfter)
        HorizontalRule(kFromFrameLeft, kToFrameRight, m_nRuleWidth, 0);
    WriteOpcode(opFooterEnd);
}

CString CQmtPrintFile::DocumentTitle() const
{
    CQmtDocument* pDocument = m_pRun ? m_pRun->GetDocument() : nullptr;
    return pDocument ? pDocument->GetTitle() : CString();
}

void CQmtPrintFile::WriteFrontLine(const CString& text)
{
    if (text.IsEmpty())
        return;
    WriteText(text);
    NewLines(1);
}

void CQmtPrintFile::WriteFrontPage()
{
    const DWORD options = GetOptions();
    // The document heading alone makes no front page.
    const DWORD triggers = optFrontCompany | optFrontAddress | optFrontProject | optFrontDate | optFrontTime |
                           optFrontSignature | optFrontProgram | optFrontDocumentId;
    if (!(options & triggers))
        return;
    WriteFrontCompany(options);
    // The blank lines are written only together with a value, so a missing heading leaves no gap
    // on the page.
    const auto heading = [&](DWORD bit, const CString& value) {
        if (!(options & bit) || value.IsEmpty())
            return;
        SetTextFont(fontProjectHeading);
        NewLines(GetBlankLines(blanksBeforeChapter1));
        WriteFrontLine(value);
    };
    heading(optFrontProject, m_pRun ? m_pRun->m_strProjectFirstPage : CString());
    heading(optFrontDocument, m_pRun ? m_pRun->m_strDocumentFirstPage : CString());
    // Called whatever the options are, because it tests its own bits; with none set it writes no
    // text.
    WriteFrontStamps(options);
    if (options & optFrontProgram)
        WriteFrontProgram();
    if (options & optFrontDocumentId)
        WriteFrontDocumentId();
    // This text goes last on the front page, in the font and with the spacing of the headings, and
    // is left out when empty.
    CString empty;
    if (m_pRun)
        m_pRun->GetEmptyText(empty);
    if (!empty.IsEmpty()) {
        SetTextFont(fontProjectHeading);
        NewLines(GetBlankLines(blanksBeforeChapter1));
        WriteFrontLine(empty);
    }
    // The report itself starts on a new page.
    WriteOpcode(opNewPage);
}

// The company's name, its address and its numbers with their labels.
void CQmtPrintFile::WriteFrontCompany(DWORD options)
{
    CVantoIniFile company;
    CString text;
    if (options & optFrontCompany) {
        company.GetFirmName(text);
        if (!text.IsEmpty()) {
            SetTextFont(fontCompany);
            WriteFrontLine(text);
        }
    }
    if (!(options & optFrontAddress))
        return;
    SetTextFont(fontAddress);
    // The order of the getters is the order of the printed lines. WriteFrontLine skips an empty
    // one, so the address closes up.
    for (auto get : {&CVantoIniFile::GetFirmAddress1, &CVantoIniFile::GetFirmAddress2,
                     &CVantoIniFile::GetFirmPostTown}) {
        (company.*get)(text);
        WriteFrontLine(text);
    }
    ResetMeasure(0);
    // Both labels are measured even if one number is missing, so the tab does not depend on which
    // numbers the company has.
    MeasureTextFromResource(0, fontAddress, IDS_PRINT_PHONE, 1, 5);
    MeasureTextFromResource(0, fontAddress, IDS_PRINT_TELEFAX, 1, 5);
    const int tab = AddTab(kMeasureSlot0, kColumnLeftIndent, 0, 0);
    const std::pair<UINT, int (CVantoIniFile::*)(CString&)> numbers[] = {
        {IDS_PRINT_PHONE, &CVantoIniFile::GetFirmPhone}, {IDS_PRINT_TELEFAX, &CVantoIniFile::GetFirmFax}};
    for (const auto& [nLabel, get] : numbers) {
        (company.*get)(text);
        // Without a number its label is dropped as well.
        if (text.IsEmpty())
            continue;
        TextFromResource(nLabel);
        WriteTabbedText(text, tab, 0);
        NewLines(1);
    }
    RemoveTab(tab);
}

// Date, time and signature with their labels.
void CQmtPrintFile::WriteFrontStamps(DWORD options)
{
    CString date, time;
    GetLongDateText(date);
    GetTimeText(time);
    const std::tuple<DWORD, UINT, CString> stamps[] = {
        {optFrontDate, IDS_PRINT_DATE, date},
        {optFrontTime, IDS_PRINT_TIME, time},
        {optFrontSignature, IDS_PRINT_SIGNATURE, m_pRun ? m_pRun->m_strSignature : CString()}};
    ResetMeasure(0);
    // Unlike the phone labels, a label counts here only if its option is set, so one that is not
    // printed does not affect the tab.
    for (const auto& [bit, nLabel, value] : stamps)
        if (options & bit)
            MeasureTextFromResource(0, fontFixedTexts, nLabel, 1, 5);
    const int tab = AddTab(kMeasureSlot0, kColumnLeftIndent, 0, 0);
    if (options & (optFrontDate | optFrontTime | optFrontSignature)) {
        SetTextFont(fontFixedTexts);
        NewLines(GetBlankLines(blanksBeforeChapter1));
    }
    // A requested stamp is printed even when its value is empty: without a signature the label
    // still gets its line. Label and value use different fonts, hence the switch on both sides.
    for (const auto& [bit, nLabel, value] : stamps) {
        if (!(options & bit))
            continue;
        SetTextFont(fontFixedTexts);
        TextFromResource(nLabel);
        SetTextFont(fontData);
        WriteTabbedText(value, tab, 0);
        NewLines(1);
    }
    RemoveTab(tab);
}

// The program family, the program and the norm it follows.
void CQmtPrintFile::WriteFrontProgram()
{
    // The three labels share one tab, so program family, program and norm line up in a single
    // column.
    ResetMeasure(0);
    for (UINT nLabel : {IDS_PRINT_PROGRAM_SYSTEM, IDS_PRINT_PROGRAM_MODULE, IDS_PRINT_NORM})
        MeasureTextFromResource(0, fontFixedTexts, nLabel, 1, 5);
    const int tab = AddTab(kMeasureSlot0, kColumnLeftIndent, 0, 0);
    SetTextFont(fontFixedTexts);
    NewLines(GetBlankLines(blanksBeforeChapter1));
    TextFromResource(IDS_PRINT_CREDIT);
    NewLines(1);
    for (const auto& [nLabel, nValue] : {std::pair{IDS_PRINT_PROGRAM_SYSTEM, IDS_FAMILY_TITLE},
                                         std::pair{IDS_PRINT_PROGRAM_MODULE, IDS_PROGRAM_TITLE}}) {
        SetTextFont(fontFixedTexts);
        TextFromResource(nLabel);
        SetTextFont(fontData);
        TabbedTextFromResource(nValue, tab, 0);
        NewLines(1);
    }
    SetTextFont(fontFixedTexts);
    TextFromResource(IDS_PRINT_NORM);
    SetTextFont(fontData);
    // Stays empty without a run record; the norm label is printed all the same.
    CString norm;
    if (m_pRun)
        m_pRun->GetVersionText(norm);
    WriteTabbedText(norm, tab, 0);
    NewLines(1);
    SetTextFont(fontFixedTexts);
    TextFromResource(IDS_PROGRAM_DESCRIPTION);
    NewLines(1);
    RemoveTab(tab);
}

// The document's title with its label.
void CQmtPrintFile::WriteFrontDocumentId()
{
    ResetMeasure(0);
    MeasureTextFromResource(0, fontFixedTexts, IDS_PRINT_DOCUMENT, 1, 5);
    const int tab = AddTab(kMeasureSlot0, kColumnLeftIndent, 0, 0);
    SetTextFont(fontFixedTexts);
    NewLines(GetBlankLines(blanksBeforeChapter1));
    SetTextFont(fontFixedTexts);
    TextFromResource(IDS_PRINT_DOCUMENT);
    SetTextFont(fontData);
    WriteTabbedText(DocumentTitle(), tab, 0);
    NewLines(1);
}

// Only a request can be recorded at this point, since the report's headings are written after
// BeginLayout.
void CQmtPrintFile::WriteContentsRequest()
{
    if (m_bContents)
        EnableContents(AfxLoadString(IDS_PRINT_CONTENTS), fontChapter1, fontOtherHeadings, fontFixedTexts, 0);
}

void CQmtPrintFile::WriteLastPage()
{
    // The option and a text are both needed; otherwise the file ends with the report's own
    // content.
    if (!(GetOptions() & optLastPage) || !m_pRun || m_pRun->m_strLastPageText.IsEmpty())
        return;
    WriteHeadingRecord(nullptr, -1, kFlowingText, 0);
    SetTextFont(fontFixedTexts);
    NewLines(1);
    NewLines(GetBlankLines(blanksBeforeChapter1));
    WriteText(m_pRun->m_strLastPageText);
    NewLines(1);
}

void CQmtPrintFile::WriteHeading(const char* pszText, int nLevel)
{
    // Level 0 gets the look of the first chapter type and any other level that of the second, so
    // levels 1 and 2 differ only in the level passed to the heading record. Font and blank lines
    // go ahead of that record.
    SetTextFont(nLevel == 0 ? fontChapter1 : fontChapter2);
    NewLines(GetBlankLines(nLevel == 0 ? blanksBeforeChapter1 : blanksBeforeChapter2));
    WriteHeadingRecord(pszText, nLevel, kFlowingText, 0);
}

void CQmtPrintFile::HeadingFromResource(UINT nStringId, int nLevel)
{
    WriteHeading(AfxLoadString(nStringId), nLevel);
}

// Pictures.

void CQmtPrintFile::BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX,
                                 float fOffsetY, float fWorldWidth, float fWorldHeight, DWORD dwFlags)
{
    // The hold flag is stripped from the stored copy. Otherwise EmitPendingPicture, which comes
    // back through this method, would put the picture on hold again instead of beginning it.
    if (dwFlags & kHoldPicture) {
        // Replaces a picture already waiting.
        m_pendingPicture = Picture{nWidth,  nHeight,     nMarginX,     nMarginY, fOffsetX,
                                   fOffsetY, fWorldWidth, fWorldHeight, dwFlags & ~kHoldPicture};
        m_fPictureOffsetX = fOffsetX;
        m_fPictureOffsetY = fOffsetY;
        return;
    }
    // The frame bit is added here and not when a picture is held, so direct and held pictures are
    // both framed by the same option.
    CQvPrintFile::BeginPicture(nWidth, nHeight, nMarginX, nMarginY, fOffsetX, fOffsetY, fWorldWidth, fWorldHeight,
                               m_bPictureFrames ? dwFlags | 0x01 : dwFlags);
}

void CQmtPrintFile::EmitPendingPicture()
{
    if (!m_pendingPicture)
        return;
    // Copied and cleared before it is begun, so that a flush arriving during BeginPicture finds
    // nothing waiting and cannot begin the picture twice.
    const Picture p = *m_pendingPicture;
    m_pendingPicture.reset();
    BeginPicture(p.nWidth, p.nHeight, p.nMarginX, p.nMarginY, p.fOffsetX, p.fOffsetY, p.fWorldWidth, p.fWorldHeight,
                 p.dwFlags);
}

// Returns the offset of the picture last held back, even after it has been emitted, and 0, 0 if
// none ever was.
BOOL CQmtPrintFile::GetWorldOrigin(CQvPoint& rOrigin) const
{
    rOrigin = CQvPoint(m_fPictureOffsetX, m_fPictureOffsetY);
    return TRUE;
}

// A missing binding or main source means that the row is not printed. Otherwise the source is
// asked about the row, with -1 in place of a column.
BOOL CQmtPrintFile::IsTableRowPrinted(int nRow, CQvSpreadInfo* pBinding)
{
    CQvDataSource* pSource = pBinding ? pBinding->GetMainSource() : nullptr;
    return pSource && pSource->IsCellEnabled(-1, nRow);
}
