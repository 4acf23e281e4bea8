#pragma once
// CQvPrinter: replays a print file on a printer device context, one page at
// a time, for printing and preview alike. The file holds no page breaks:
// the printer lays the flowing text out in columns, ends a page when the
// next line, picture or block no longer fits above the footer (or when the
// file asks for a new page), plays the page headers and footers, repeats
// table heads, keeps blocks together, places pictures, numbers the pages
// and builds the table of contents from the headings, which it appends to
// the print file as further pages.
//
// Pages may be asked for in any order: a page before the last one printed
// replays the file from its start, and pages in between are laid out
// without output. A damaged file fails the page it is met on; the nested
// plays (headers, footers, repeated table heads, blocks measured) put the
// state back on every way out, so the printer stays whole.

#include "drawing/QvTextColInfo.h"
#include "platform/core/File.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/TempFile.h"
#include "platform/gfx/PrintInfo.h"

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

class CDC;
class CQvDrawing;
class CQvPrintFile;
class CQvPrintFileReader;

class CQvPrinter : public CObject {
    DECLARE_DYNAMIC(CQvPrinter)
public:
    // Replay modes.
    enum Mode {
        modeNotStarted = 0,
        modeBody = 1,
        modePlayHeader = 2,
        modePlayFooter = 3,
        modeRecordHeader = 4,
        modeRecordFooter = 5,
        modeHeaderDone = 6,
        modeFooterDone = 7,
        modeStopped = 8,
        modePageEnded = 9,
        modeDocumentEnded = 10,
    };

    CQvPrinter();
    ~CQvPrinter() override;

    // Plays one record; false ends the play. An unknown record fails the
    // page.
    virtual BOOL PlayRecord(std::int32_t nOpcode);
    // A print file on disk; false (and nothing kept) when its header is wrong.
    virtual BOOL OpenFile(const char* pszPath);
    // The file object of a finished print file.
    virtual BOOL AttachFile(CQvPrintFile* pPrintFile);
    // Reads the device metrics and the default line height; the job lays
    // the file out from its start.
    virtual void BeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Ends the job: open pictures are freed and the device context and print
    // information are let go.
    virtual void EndPrinting(CDC* pDC, CPrintInfo* pInfo);

    BOOL CheckHeader();
    // Prints the print information's current page; false when it failed.
    BOOL PrintPage(CDC* pDC, CPrintInfo* pInfo);

    BOOL GetContinuePrinting() const { return m_bContinuePrinting; }
    // INT_MAX until the replay has reached the end of the document.
    int GetLastPage() const { return m_nLastPage; }
    int GetDefaultLineHeight() const { return m_nDefaultLineHeight; }

private:
    struct PageEntry {
        int nFirstPage = 0;
        int nHeight = 0;
        ULONGLONG nOffset = 0;
    };
    // A kind of record: reads the record's operands and plays it; FALSE ends
    // the play. The layout records are in QvPrinterRecords.cpp, the drawing
    // records in QvPrinterPictures.cpp.
    using RecordPlay = BOOL (*)(CQvPrinter& printer, CQvPrintFileReader& reader, std::int32_t nOpcode);
    struct RecordHandler {
        std::int32_t nOpcode;
        RecordPlay pfnPlay;
    };
    class CLayoutRecords;
    class CDrawingRecords;
    static std::span<const RecordHandler> LayoutRecordTable();
    static std::span<const RecordHandler> DrawingRecordTable();

    // What a nested play (header, footer, recording, measuring) changes and
    // puts back; the file position has a scope of its own.
    struct PlayState {
        int nMode = 0;
        int nVariant = 0;
        int nCurrentPage = 0;
        int nCurrentColumnId = -1;
        CQvTextColInfo* pColumn = nullptr;
        ULONGLONG nHeadingRestart = 0;
        ULONGLONG nRepeatStart = 0;
        int nHeaderEntry = -1;
        int nFooterEntry = -1;
        CString strLastHeading;
        int measureLargest[3] = {};
        int measureCurrent[3] = {};
        BOOL bInTextRun = FALSE;
    };
    // A nested play in a variant of the columns: the play state is saved,
    // and on every way out the variant's copies are deleted and the state
    // is put back.
    class CNestedPlay {
    public:
        CNestedPlay(CQvPrinter& printer, int nVariant);
        ~CNestedPlay();
        CNestedPlay(const CNestedPlay&) = delete;
        CNestedPlay& operator=(const CNestedPlay&) = delete;

    private:
        CQvPrinter& m_printer;
        PlayState m_saved;
        int m_nVariant;
    };

    // Page replay.
    void Rewind(int nPage);
    void SeekPage(int nPage);
    BOOL PlayPage();
    void LookUpEntries(int nPage);
    int EntryFor(const std::vector<PageEntry>& index, int nPage) const;
    int BodyTop() const;
    int BottomLimit() const;
    BOOL OutputAllowed() const;
    BOOL Measuring() const { return m_nBlockKind != 0; }
    BOOL StartPage();
    BOOL StartPageIfNeeded();
    BOOL NewPage(BOOL bExplicit);
    BOOL EndOfDocument();
    void PlayEntry(int nEntry, bool bHeader);
    BOOL RecordEntry(bool bHeader);
    BOOL KeepTogether();
    BOOL Heading();
    void AddContentsLine(const CString& number, const CString& text);
    void EnableContents();
    void AppendContents();
    void CloseContents();
    PlayState SaveState() const;
    void RestoreState(const PlayState& state);
    void ReplayRepeatedHead();
    // Ends the play of a header or footer, or its recording.
    BOOL EndEntry(bool bHeader);
    void FreeLayout();
    // Frees the open pictures of every column, which hand the device context
    // its own objects back.
    void EndPictures();
    void DrawFrame(const RECT& rect, int nPenWidth);
    void PageMargin();
    void PageFrame();
    BOOL BeginPictureRecord();
    BOOL EndPictureRecord();
    // The open picture of the current column, or null.
    CQvDrawing* Picture() const;
    // Draws on the open picture when output is allowed, after starting the
    // page and placing the picture beside its text.
    template <class Draw>
    BOOL DrawOnPicture(Draw draw);
    void PlacePictureBesideText(CQvTextColInfo& column);

    // Text layout.
    CQvFontData* FontAt(int nIndex);
    BOOL PlayTextRun();
    BOOL PutChar(BYTE ch, BOOL bNewLine);
    BOOL PutString(const CString& text, BOOL bNewLine);
    void AddToLine(CQvTextColInfo& column, BYTE ch, BOOL bNewLine);
    void RecomputeLineHeight(CQvTextColInfo& column);
    BOOL WrapLine();
    BOOL NewLine(BOOL bPrint);
    // A run of nCount line ends: the first ends the pending line, the rest
    // are blank lines, which end at the page's end (see the source).
    BOOL NewLines(int nCount);
    BOOL FlushLine(BOOL bPrint);
    // Prints the pending line at x (or at its alignment's x for INT_MIN).
    BOOL PrintLine(int x);
    BOOL FlushColumns();
    BOOL PutTabbedText(const CString& text, int nTabId, int nAlignment);
    CQvFontData* SelectFontIndex(int nIndex, BOOL bMakeCurrent, HGDIOBJ* phPrevious);
    void SetCurrentColumn(int nId);
    void ResetColumnPositions();
    void DeleteColumnCopies(int nVariant);
    void DefineColumn(int nId, int x, int nWidth, int nReference);
    void DefineTextColumn(int nId, int x, const CString& text, int nFontIndex, int nExtra, int nReference);
    void RemoveColumn(int nId);
    void DefineTab(bool bDecimal);
    void DefineFont();
    void Measure(bool bText);
    void HorizontalRule();
    BOOL PageNumber();
    int ToPixelsX(int nTenthsMm) const;
    int ToPixelsY(int nTenthsMm) const;
    void ResolveCarries();

    CQvPrintFileReader& Reader();

    int m_nMode = modeNotStarted;
    int m_nVariant = 0;
    int m_nDefaultLineHeight = 0;
    int m_nCurrentPage = 1;
    int m_nHighestPage = 0;
    int m_nLastPage = INT_MAX;
    int m_nLastPrinted = 0;
    int m_nTargetPage = 0;
    int m_nPageNumberOffset = 1;
    int m_nRepeatMarkPage = 0;
    int m_nCurrentColumnId = -1;
    int m_measureLargest[3] = {};
    int m_measureCurrent[3] = {};
    BOOL m_bContinuePrinting = TRUE;
    BOOL m_bOutputOn = TRUE;
    BOOL m_bReplayingRepeat = FALSE;
    BOOL m_bChapterBreak = FALSE;
    BOOL m_bInTextRun = FALSE;
    ULONGLONG m_nHeadingRestart = 0;
    ULONGLONG m_nRepeatStart = 0;
    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
    CQvTextColInfo* m_pColumn = nullptr;
    int m_nHeaderEntry = -1;
    int m_nFooterEntry = -1;
    CQvPrintFile* m_pPrintFile = nullptr;
    CFile* m_pFile = nullptr;
    std::unique_ptr<CFile> m_pOwnFile;
    std::unique_ptr<CQvPrintFileReader> m_pReader;
    BYTE m_header[20] = {};
    int m_nHorzSize = 0;
    int m_nVertSize = 0;
    int m_nHorzRes = 0;
    int m_nVertRes = 0;
    int m_nLogPixelsX = 0;
    int m_nLogPixelsY = 0;
    int m_nTopMargin = 0;
    int m_nBottomMargin = 0;
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    int m_nTopStrip = 0;
    int m_nBottomStrip = 0;
    int m_nLeftStrip = 0;
    int m_nRightStrip = 0;
    BOOL m_bFrame = FALSE;
    int m_nFramePenWidth = 0;
    int m_nFrameGapX = 0;
    int m_nFrameGapY = 0;
    int m_nBlockKind = 0;
    int m_nBlockLinesWanted = 0;
    int m_nBlockLinesCounted = 0;
    int m_nContentsTitleFont = 0;
    int m_nContentsChapterFont = 0;
    int m_nContentsEntryFont = 0;
    int m_nContentsColumn = 0;
    std::unique_ptr<CTempFile> m_pContentsFile;
    CString m_strContentsTitle;
    std::vector<std::unique_ptr<CQvFontData>> m_fonts;
    std::unique_ptr<CQvFontData> m_pDefaultFont;
    std::vector<PageEntry> m_headers;
    std::vector<PageEntry> m_footers;
    std::map<int, CQvColPointers> m_columns;
    std::map<int, CQvTabData> m_tabs;
    CString m_strPageNumberPrefix;
    CString m_strLastHeading;
};
