#pragma once
// CQvPrintFile: the recorded printout. It implements the drawing interface
// by writing every operation as a record instead of drawing it, and adds
// the text layout records (columns, tab stops, fonts, flowing text,
// headings, measuring) that the printer lays out into pages when it
// replays the file. The byte format is in PrintFileFormat.h.
//
// The file lives for one print or preview job, in memory or in a temporary
// disk file (the user setting "Mellomfil"). Strings are written as
// Windows-1252 bytes and end at an embedded 0 byte. The owner ends the
// document with EndDocument; the destructor never writes: it closes the
// file and removes a temporary one.

#include "drawing/PrintFileFormat.h"
#include "drawing/QvDrawing.h"
#include "platform/core/File.h"
#include "platform/core/String.h"
#include "platform/core/TempFile.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class CQvPrintFile : public CQvDrawing {
    DECLARE_DYNCREATE(CQvPrintFile)
public:
    // Flags of Open.
    enum : DWORD { memoryFile = 0x1, temporaryFile = 0x2 };

    CQvPrintFile();
    ~CQvPrintFile() override;

    void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                      float fWorldWidth, float fWorldHeight, DWORD dwFlags) override;
    void EndPicture() override;
    void SetMapMode(int nMapMode, BOOL bPush) override;
    void PopMapMode() override;
    void SetViewportOrg(int x, int y, BOOL bPush) override;
    void PopViewportOrg() override;
    void SetTextAlign(UINT nFlags, BOOL bPush) override;
    void PopTextAlign() override;
    void SetTextColor(COLORREF crColor, BOOL bPush) override;
    void PopTextColor() override;
    void SetBkColor(COLORREF crColor, BOOL bPush) override;
    void PopBkColor() override;
    void SetBkMode(int nBkMode, BOOL bPush) override;
    void PopBkMode() override;
    void SetPolyFillMode(int nMode, BOOL bPush) override;
    void PopPolyFillMode() override;
    void SetLineWidth(int nSize) override;
    void SetTextHeight(int nSize) override;
    void SelectPenIndirect(const LOGPEN* pLogPen, BOOL bPush) override;
    void SelectPen(int nStyle, int nWidth, COLORREF crColor, BOOL bPush) override;
    void PopPen() override;
    void SelectFontIndirect(const LOGFONT* pLogFont, BOOL bPush) override;
    void SelectFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE bStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, const char* pszFaceName, BOOL bPush) override;
    void PopFont() override;
    void SelectSolidBrush(COLORREF crColor, BOOL bPush) override;
    void SelectHatchBrush(int nHatch, COLORREF crColor, BOOL bPush) override;
    void PopBrush() override;
    void TextOut(float x, float y, const char* pszText) override;
    void DrawText(const char* pszText, float x1, float y1, float x2, float y2, UINT nFormat) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void Rectangle(float x1, float y1, float x2, float y2) override;
    void RoundRect(float x1, float y1, float x2, float y2, float fCornerWidth, float fCornerHeight) override;
    void Ellipse(float x1, float y1, float x2, float y2) override;
    void Circle(float cx, float cy, int nWidth, int nHeight) override;
    void Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Polyline(const CQvPoint* pPoints, int nCount) override;
    void Polygon(const CQvPoint* pPoints, int nCount) override;
    void PolyPolygon(const CQvPoint* pPoints, const int* pCounts, int nPolygons) override;
    void DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF crColor, int nSize) override;
    void DrawDimension(float x1, float y1, float x2, float y2, float fValue, const char* pszFormat,
                       DWORD dwFlags) override;
    void DrawArrow(float x1, float y1, float x2, float y2, DWORD dwFlags) override;
    void DrawLabel(float x1, float y1, float x2, float y2, const char* pszText, DWORD dwFlags) override;
    void DrawAxis(float x1, float y1, float x2, float y2, float fLow, float fHigh, const char* pszFormat,
                  DWORD dwFlags) override;
    void DrawRectSymbol(float x1, float y1, float x2, float y2) override;
    void DrawNumberMarker(float x, float y, COLORREF crColor, COLORREF crTextColor, int nSize, int nNumber,
                          DWORD dwFlags) override;
    void BeginPath() override;
    void EndPath() override;
    void FlattenPath() override;
    void FillPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;
    void SetArcDirection(int nDirection) override;
    void ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;

    // Hooks of the page layout (CQmtPrintFile): after the header, before
    // the end record, before every drawing record.
    virtual void BeginLayout();
    virtual void EndLayout();
    virtual void FlushPending();
    // Opens the file (see the storage setting) and writes the header;
    // FALSE when a disk file cannot be created.
    virtual BOOL Open(const char* pszPath, DWORD dwFlags);

    void WriteOpcode(std::int32_t nOpcode);
    void WriteInt(std::int32_t nValue);
    void WriteFloat(float fValue);
    void WriteByte(BYTE nValue);
    void WriteString(const char* pszText);
    void WritePoints(const CQvPoint* pPoints, int nCount);
    void WriteLogPen(const LOGPEN& pen);
    void WriteLogFont(const LOGFONT& font);
    void WriteHeader();

    void WriteText(const char* pszText);
    void TextFromResource(UINT nStringId);
    void WriteChar(char ch);
    int AddColumn(int x, int nWidth, int nReference);
    int AddTab(int nPosition, int nReference, int nFontIndex, int nCount);
    int AddDecimalTab(int nPosition, int nReference, int nFontIndex, int nCount, int nDecimals);
    void RemoveTab(int nId);
    int DefineFont(const LOGFONT& font, int nSize, COLORREF crColor);
    void EnableContents(const char* pszTitle, int nTitleFont, int nChapterFont, int nEntryFont, int nColumnId);
    void EnableNumbering(BOOL bChapterBreak);
    void SetPageMargin(int nSide, int nDistance);
    void SetFirstPageNumber(int nNumber);
    void SetPageNumberPrefix(const char* pszPrefix);
    void SelectColumn(int nId);
    void SetAlignment(int nAlignment);
    void SetWrapMode(QvPrintFormat::WrapMode mode);
    void SetTextFont(int nFontIndex);
    void BeginKeepTogether(int nKind, int nLines);
    void NewLines(int nCount);
    void WriteComment(const char* pszText);
    void WriteHeadingRecord(const char* pszText, int nLevel, int nTabId, int nAlignment);
    void HeadingRecordFromResource(UINT nStringId, int nLevel, int nTabId, int nAlignment);
    void WriteCurrentHeading(int nTabId, int nAlignment);
    void WriteTabbedText(const char* pszText, int nTabId, int nAlignment);
    void TabbedTextFromResource(UINT nStringId, int nTabId, int nAlignment);
    void WriteTabbedInt(int nValue, const char* pszFormat, int nTabId, int nAlignment);
    void ResetMeasure(int nSlot);
    void MeasureText(int nSlot, int nFontIndex, const char* pszText, int nExtra, int nFlags);
    void MeasureTextFromResource(int nSlot, int nFontIndex, UINT nStringId, int nExtra, int nFlags);
    void MeasureTabDistance(int nSlot, int nFontIndex, int nFirstTab, int nSecondTab, int nExtra, int nFlags);
    void HorizontalRule(int nStart, int nEnd, int nPenWidth, int nReserved);
    void SetPageFrame(int nPenWidth, int nHorizontalGap, int nVerticalGap);
    void SetNextTabId(int nId) { m_nNextTabId = nId; }
    // Ends the layout, writes the end record and rewinds the file for the
    // printer.
    void EndDocument();
    void GetShortDateText(CString& rText) const;
    void GetLongDateText(CString& rText) const;
    void GetTimeText(CString& rText) const;

    CFile* GetFile() const { return m_pFile; }
    const CString& GetPath() const { return m_strPath; }
    DWORD GetFlags() const { return m_dwFlags; }
    BOOL IsFinished() const { return m_bFinished; }
    int GetCurrentColumn() const { return m_nCurrentColumn; }
    // The grow step of a memory file (tests).
    UINT GetGrowStep() const { return m_nGrowStep; }

    // The storage setting is read once per process; tests read it again.
    static void ReloadStorageSetting();

private:
    void WriteRaw(const void* pData, UINT nCount);
    void DrawingRecord(std::int32_t nOpcode);
    void WriteFloats(std::initializer_list<float> values);
    CString HeadingNumber(int nLevel);
    void DeleteTemporaryFile();

    DWORD m_dwFlags = 0;
    int m_nNextColumnId = 0;
    int m_nNextTabId = 0;
    int m_nNextFontIndex = 0;
    int m_nNextRuleId = 0;
    int m_nCurrentColumn = 0;
    std::int32_t m_nLastOpcode = -1;
    BOOL m_bFinished = FALSE;
    BOOL m_bNumbering = FALSE;
    CFile* m_pFile = nullptr; // the file below that is in use
    std::unique_ptr<CFile> m_pOwnFile;
    std::unique_ptr<CTempFile> m_pTempFile;
    CString m_strPath;
    std::set<WORD> m_columnIds;
    std::vector<WORD> m_headingCounters;
    UINT m_nGrowStep = 0;
};
