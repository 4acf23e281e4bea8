#pragma once
// CQmtPrintFile: the print file that every report of the suite is written
// into. Opening it writes what all reports share, from the page set-up of
// the document's run record: margins, page numbering and frame, the fonts
// and blank lines of the text types, the page header and footer, the front
// page and the request for a table of contents. Ending it writes the last
// page. Between the two the report writes headings, pictures, text, and
// groups and tables of records laid out from their grid bindings.
//
// The run record is set before Open and must outlive the file.

#include "drawing/QvPrintFile.h"
#include "drawing/layout/QvGroupInfo.h"

#include <memory>
#include <optional>
#include <vector>

class CKjoringRecord;
class CQvDataCell;
class CQvSpreadInfo;

class CQmtPrintFile : public CQvPrintFile {
    DECLARE_DYNAMIC(CQmtPrintFile)
public:
    // Bits of the run record's page-layout option word.
    enum : DWORD {
        optChapterBreak = 0x1,
        optRepeatTableHeads = 0x2,
        optTableNotes = 0x4,
        optContents = 0x8,
        optPageFrame = 0x10,
        optPictureFrames = 0x20,
        optFrontCompany = 0x40,
        optFrontAddress = 0x80,
        optFrontProject = 0x100,
        optFrontDocument = 0x200,
        optFrontDate = 0x400,
        optFrontTime = 0x800,
        optFrontSignature = 0x1000,
        optFrontProgram = 0x2000,
        optFrontDocumentId = 0x4000,
        optLastPage = 0x8000,
        optHeaderPageNumber = 0x10000,
        optHeaderDate = 0x20000,
        optHeaderCompany = 0x40000,
        optHeaderProject = 0x80000,
        optHeaderDocument = 0x100000,
        optHeaderModule = 0x200000,
        optHeaderChapter = 0x400000,
        optHeaderRuleBefore = 0x800000,
        optHeaderRuleAfter = 0x1000000,
        optFooterText = 0x2000000,
        optFooterRuleBefore = 0x4000000,
        optFooterRuleAfter = 0x8000000,
        optFooterDocumentId = 0x10000000,
    };
    // Text types: the font indexes of the layout.
    enum : int {
        fontCompany = 0,
        fontAddress = 1,
        fontProjectHeading = 2,
        fontHeader = 3,
        fontFooter = 4,
        fontChapter1 = 5,
        fontChapter2 = 6,
        fontTableHeadings = 7,
        fontOtherHeadings = 8,
        fontFixedTexts = 9,
        fontData = 10,
        fontExplanations = 11,
        kFontTypes = 12,
    };
    // Blank-line types.
    enum : int {
        blanksAfterHeader = 0,
        blanksBeforeFooter = 1,
        blanksBeforeChapter1 = 2,
        blanksBeforeChapter2 = 3,
        blanksBeforeHeadings = 4,
        blanksBeforeParagraph = 5,
        blanksBeforeTableBody = 6,
        kBlankLineTypes = 7,
    };
    // Layout flag of BeginPicture: the picture waits for the next group or
    // table row, or the next drawing.
    static constexpr DWORD kHoldPicture = 0x10;

    CQmtPrintFile();
    ~CQmtPrintFile() override;

    void SetRunRecord(CKjoringRecord* pRun) { m_pRun = pRun; }
    CKjoringRecord* GetRunRecord() const { return m_pRun; }

    void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                      float fWorldWidth, float fWorldHeight, DWORD dwFlags) override;
    BOOL GetWorldOrigin(CQvPoint& rOrigin) const override;
    void BeginLayout() override;
    void EndLayout() override;
    void FlushPending() override;
    BOOL Open(const char* pszPath, DWORD dwFlags) override;

    // Called for every cell a group prints; nothing here.
    virtual void OnGroupCell(int nGroupId, int nColumn, CQvDataCell& cell) {}
    // Whether a table prints a row: the binding's main source decides.
    virtual BOOL IsTableRowPrinted(int nRow, CQvSpreadInfo* pBinding);

    // A numbered heading with the blank lines of its level.
    void WriteHeading(const char* pszText, int nLevel);
    void HeadingFromResource(UINT nStringId, int nLevel);

    // Groups: one record (row 0 of the binding) as lines of label, symbol,
    // value and unit; all groups added since the last print side by side.
    int AddGroup(CQvSpreadInfo* pBinding, UINT nHeading, int nLevel, UINT nLabelTemplate, UINT nSymbolTemplate,
                 UINT nValueTemplate, UINT nUnitTemplate, int nFlags);
    void AddGroupColumn(int nGroupId, int nColumn, UINT nLabel, UINT nSymbol, UINT nUnit, UINT nTextBase,
                        void* pExtra);
    void PrintGroups();
    // Tables: every row of the binding under up to three header lines,
    // with row numbers and notes; all tables added since the last print
    // side by side.
    int AddTable(CQvSpreadInfo* pBinding, UINT nHeading, int nLevel, UINT nRowLabel, int nRowLabelLine,
                 int nNoteKeyLine, int nFlags);
    void AddTableColumn(int nTableId, int nColumn, UINT nDescription, UINT nHeader0, UINT nHeader1, UINT nHeader2,
                        int nReserved, UINT nTextBase, int nAlignmentFlags);
    void PrintTables();
    // A line under the table just printed that says something of its
    // values, in the font of the table headings; where it runs past the
    // column it goes on on the next line after the last word that fits.
    void WriteNoteUnderTable(const char* pszText);

    // Decimals of a column's printf format ("%.3f": 3, "%.2e": 7); 0 when
    // it has none.
    static int CountDecimals(CQvSpreadInfo* pBinding, int nColumn);
    // Zeros (and the decimal sign) appended up to n decimals.
    static void PadDecimals(CString& rText, int n);

    // Blank lines of a text type; 0 for an unknown one.
    int GetBlankLines(int n) const;
    int GetRuleWidth() const { return m_nRuleWidth; }
    int GetMainColumn() const { return m_nMainColumn; }
    DWORD GetOptions() const;
    // Records a held-back picture.
    void EmitPendingPicture();
    // Sets a held-back picture aside for its lifetime, so that the tables
    // printed meanwhile do not open it; puts it back unless another picture
    // was held back meanwhile.
    class CPictureHold;

    int GetGroupCount() const { return int(m_groups.size()); }
    int GetTableCount() const { return int(m_tables.size()); }

protected:
    void WritePageSetup();
    void WriteFontsAndBlankLines();
    void WritePageHeader();
    void WritePageFooter();
    void WriteFrontPage();
    void WriteContentsRequest();
    void WriteDateAndPageNumber();
    void WriteLastPage();
    void LayoutTableColumns(CQvTableInfo& table);

private:
    // The parts of the front page, as the options ask for them.
    void WriteFrontCompany(DWORD options);
    void WriteFrontStamps(DWORD options);
    void WriteFrontProgram();
    void WriteFrontDocumentId();
    // The parts of a print of tables side by side.
    void LayoutTables(const std::vector<CQvTableInfo*>& tables);
    void WriteTableHeaderLines(const std::vector<CQvTableInfo*>& tables);
    void WriteTableRows(const std::vector<CQvTableInfo*>& tables);
    void WriteTableNotes(const CQvTableInfo& table);
    void RemoveTableTabs(const std::vector<CQvTableInfo*>& tables);

private:
    struct Picture {
        int nWidth, nHeight, nMarginX, nMarginY;
        float fOffsetX, fOffsetY, fWorldWidth, fWorldHeight;
        DWORD dwFlags;
    };
    // Text printed for a cell, where and how (groups and tables alike).
    struct CellText {
        CString text;
        bool bEnumerated = false; // a text of the string table, a bool, string or time
    };
    static CellText ValueText(const CQvDataCell& cell, UINT nTextBase);
    void WriteCellValue(const CQvDataCell& cell, const CString& text, int nTabId, int nAlignment);
    void WriteHeaderLine(const CString& text);
    void WriteFrontLine(const CString& text);
    // The title of the run record's document; empty without one.
    CString DocumentTitle() const;
    // The headings of groups or tables printed side by side.
    struct HeadingPlace {
        UINT nHeading;
        int nLevel;
        bool bNumbered;
        int nTab;
    };
    void WriteHeadings(const std::vector<HeadingPlace>& headings);
    void LayoutGroups();
    static int ColumnAlignment(const CQvTableColInfo& column, int nType);
    // The group or table description with the id, or null.
    template <class Info>
    static Info* FindById(const std::vector<std::unique_ptr<Info>>& infos, int nId)
    {
        for (const auto& pInfo : infos)
            if (pInfo->m_nId == nId)
                return pInfo.get();
        return nullptr;
    }

    int m_nNextGroupId = 0;
    int m_nNextTableId = 0;
    int m_nRuleWidth = -1;
    int m_nMainColumn = 0;
    BOOL m_bPageNumberPending = FALSE;
    BOOL m_bDatePending = FALSE;
    BOOL m_bChapterBreak = FALSE;
    BOOL m_bRepeatTableHeads = FALSE;
    BOOL m_bTableNotes = FALSE;
    BOOL m_bContents = FALSE;
    BOOL m_bPageFrame = FALSE;
    BOOL m_bPictureFrames = FALSE;
    std::vector<WORD> m_blankLines;
    std::vector<std::unique_ptr<CQvGroupInfo>> m_groups;
    std::vector<std::unique_ptr<CQvTableInfo>> m_tables;
    std::optional<Picture> m_pendingPicture;
    CKjoringRecord* m_pRun = nullptr; // not owned
    float m_fPictureOffsetX = 0;
    float m_fPictureOffsetY = 0;
};

class CQmtPrintFile::CPictureHold {
public:
    explicit CPictureHold(CQmtPrintFile& file) : m_file(file), m_picture(std::move(file.m_pendingPicture))
    {
        m_file.m_pendingPicture.reset();
    }
    ~CPictureHold()
    {
        if (m_picture && !m_file.m_pendingPicture)
            m_file.m_pendingPicture = m_picture;
    }
    CPictureHold(const CPictureHold&) = delete;
    CPictureHold& operator=(const CPictureHold&) = delete;

private:
    CQmtPrintFile& m_file;
    std::optional<Picture> m_picture;
};
