#include "drawing/QvPrintFile.h"

#include "drawing/PrintFileFormat.h"
#include "framework/settings/AppUserFile.h"
#include "framework/settings/QvCountrySettings.h"
#include "platform/core/MemFile.h"
#include "platform/core/PrintClock.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <bit>
#include <cstdio>

IMPLEMENT_DYNCREATE(CQvPrintFile, CQvDrawing)

using namespace QvPrintFormat;

namespace {

// "Mellomfil": the storage mode and the grow step of memory files, read
// once per process.
struct StorageSetting {
    bool bLoaded = false;
    int nMode = 0;
    UINT nGrowStep = 1024;
};

StorageSetting& Storage()
{
    static StorageSetting setting;
    if (!setting.bLoaded) {
        LONG step = 0;
        CAppUserFile user;
        setting.nMode = user.GetIntermediateFileMode(step);
        setting.nGrowStep = setting.nMode == 2 && step > 0 ? UINT(std::clamp<LONG>(step, 1024, 65535)) : 1024;
        setting.bLoaded = true;
    }
    return setting;
}

std::string Cp1252(const char* pszText)
{
    return pszText ? CString(pszText).ToCp1252() : std::string();
}

} // namespace

void CQvPrintFile::ReloadStorageSetting()
{
    Storage().bLoaded = false;
}

CQvPrintFile::CQvPrintFile()
{
    Storage();
}

CQvPrintFile::~CQvPrintFile()
{
    // Never writes: an unfinished document is simply discarded.
    DeleteTemporaryFile();
    m_pFile = nullptr;
    m_pTempFile.reset();
    if (m_pOwnFile)
        m_pOwnFile->Abort();
}

void CQvPrintFile::DeleteTemporaryFile()
{
    if ((m_dwFlags & temporaryFile) && !(m_dwFlags & memoryFile) && m_pOwnFile && !m_strPath.IsEmpty()) {
        m_pOwnFile->Abort();
        m_pOwnFile.reset();
        m_pFile = nullptr;
        try {
            CFile::Remove(m_strPath);
        } catch (const CException&) {
            // Whatever stays of a temporary file is the system's to clean.
        }
        m_strPath.Empty();
    }
}

void CQvPrintFile::BeginLayout() {}
void CQvPrintFile::EndLayout() {}
void CQvPrintFile::FlushPending() {}

BOOL CQvPrintFile::Open(const char* pszPath, DWORD dwFlags)
{
    const StorageSetting& storage = Storage();
    if (storage.nMode == 1)
        dwFlags &= ~DWORD(memoryFile);
    else if (storage.nMode == 2 || storage.nMode == 3)
        dwFlags |= memoryFile;

    std::unique_ptr<CFile> pFile;
    std::unique_ptr<CTempFile> pTemp;
    CString path = pszPath ? pszPath : "";
    if (dwFlags & memoryFile) {
        m_nGrowStep = storage.nMode == 3 ? 1024 : storage.nGrowStep;
        pFile = std::make_unique<CMemFile>(m_nGrowStep);
    } else if (!path.IsEmpty()) {
        pFile = std::make_unique<CFile>();
        if (!pFile->Open(path, CFile::modeCreate | CFile::modeReadWrite))
            return FALSE;
    } else {
        try {
            pTemp = std::make_unique<CTempFile>();
        } catch (const CFileException&) {
            return FALSE;
        }
        path = pTemp->GetPath();
    }

    m_pTempFile = std::move(pTemp);
    m_pOwnFile = std::move(pFile);
    m_pFile = m_pTempFile ? &m_pTempFile->GetFile() : m_pOwnFile.get();
    m_dwFlags = dwFlags;
    m_strPath = path;
    m_nLastOpcode = -1;
    m_bFinished = FALSE;
    WriteHeader();
    BeginLayout();
    return TRUE;
}

void CQvPrintFile::WriteRaw(const void* pData, UINT nCount)
{
    if (!m_pFile)
        throw CFileException(CFileException::genericException);
    m_pFile->Write(pData, nCount);
}

void CQvPrintFile::WriteInt(std::int32_t nValue)
{
    const std::uint32_t v = std::uint32_t(nValue);
    const unsigned char bytes[4] = {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
    WriteRaw(bytes, 4);
}

void CQvPrintFile::WriteFloat(float fValue)
{
    WriteInt(std::bit_cast<std::int32_t>(fValue));
}

void CQvPrintFile::WriteByte(BYTE nValue)
{
    WriteRaw(&nValue, 1);
}

void CQvPrintFile::WriteFloats(std::initializer_list<float> values)
{
    for (float v : values)
        WriteFloat(v);
}

void CQvPrintFile::WriteOpcode(std::int32_t nOpcode)
{
    if (m_nLastOpcode == opText && nOpcode != opText)
        WriteByte(0);
    WriteInt(nOpcode);
    m_nLastOpcode = nOpcode;
}

void CQvPrintFile::DrawingRecord(std::int32_t nOpcode)
{
    FlushPending();
    WriteOpcode(nOpcode);
}

void CQvPrintFile::WriteString(const char* pszText)
{
    if (!pszText) {
        WriteInt(0);
        return;
    }
    const std::string bytes = Cp1252(pszText);
    WriteInt(std::int32_t(bytes.size() + 1));
    WriteRaw(bytes.c_str(), UINT(bytes.size() + 1));
}

void CQvPrintFile::WritePoints(const CQvPoint* pPoints, int nCount)
{
    if (!pPoints || nCount <= 0) {
        WriteInt(0);
        return;
    }
    WriteInt(nCount);
    for (int i = 0; i < nCount; ++i) {
        WriteInt(0); // reserved
        WriteFloat(pPoints[i].x);
        WriteFloat(pPoints[i].y);
    }
}

void CQvPrintFile::WriteLogPen(const LOGPEN& pen)
{
    WriteInt(std::int32_t(pen.lopnStyle));
    WriteInt(pen.lopnWidth.x);
    WriteInt(pen.lopnWidth.y);
    WriteInt(std::int32_t(pen.lopnColor));
}

void CQvPrintFile::WriteLogFont(const LOGFONT& font)
{
    WriteInt(font.lfHeight);
    WriteInt(font.lfWidth);
    WriteInt(font.lfEscapement);
    WriteInt(font.lfOrientation);
    WriteInt(font.lfWeight);
    const BYTE bytes[8] = {font.lfItalic,     font.lfUnderline,     font.lfStrikeOut, font.lfCharSet,
                           font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,   font.lfPitchAndFamily};
    WriteRaw(bytes, 8);
    char face[LF_FACESIZE] = {};
    std::copy_n(font.lfFaceName, LF_FACESIZE - 1, face);
    WriteRaw(face, LF_FACESIZE);
}

void CQvPrintFile::WriteHeader()
{
    WriteInt(kMagic);
    WriteInt(kVersion);
    WriteInt(0);
    WriteInt(std::int32_t(CPrintClock::Now().GetTime32()));
    const BYTE tail[4] = {BYTE(QvCountrySettings().m_cDecimal), 0, 0, 0};
    WriteRaw(tail, 4);
    WriteComment(kTitle);
}

void CQvPrintFile::WriteText(const char* pszText)
{
    std::string bytes = Cp1252(pszText);
    if (m_nLastOpcode != opText)
        WriteOpcode(opText);
    if (!bytes.empty())
        WriteRaw(bytes.data(), UINT(bytes.size()));
}

void CQvPrintFile::TextFromResource(UINT nStringId)
{
    WriteText(AfxLoadString(nStringId));
}

void CQvPrintFile::WriteChar(char ch)
{
    if (m_nLastOpcode != opText)
        WriteOpcode(opText);
    if (ch != '\0')
        WriteByte(BYTE(ch));
}

int CQvPrintFile::AddColumn(int x, int nWidth, int nReference)
{
    const int id = m_nNextColumnId++;
    WriteOpcode(opAddColumn);
    WriteInt(id);
    WriteInt(x);
    WriteInt(nWidth);
    WriteInt(nReference);
    m_columnIds.insert(WORD(id));
    return id;
}

int CQvPrintFile::AddTab(int nPosition, int nReference, int nFontIndex, int nCount)
{
    const int id = m_nNextTabId++;
    WriteOpcode(opAddTab);
    for (int v : {id, nPosition, nReference, nFontIndex, nCount})
        WriteInt(v);
    return id;
}

int CQvPrintFile::AddDecimalTab(int nPosition, int nReference, int nFontIndex, int nCount, int nDecimals)
{
    const int id = m_nNextTabId++;
    WriteOpcode(opAddDecimalTab);
    for (int v : {id, nPosition, nReference, nFontIndex, nCount, nDecimals})
        WriteInt(v);
    return id;
}

void CQvPrintFile::RemoveTab(int nId)
{
    WriteOpcode(opRemoveTab);
    WriteInt(nId);
}

int CQvPrintFile::DefineFont(const LOGFONT& font, int nSize, COLORREF crColor)
{
    const int index = m_nNextFontIndex++;
    WriteOpcode(opDefineFont);
    WriteInt(index);
    WriteLogFont(font);
    WriteInt(nSize);
    WriteInt(std::int32_t(crColor));
    return index;
}

void CQvPrintFile::EnableContents(const char* pszTitle, int nTitleFont, int nChapterFont, int nEntryFont,
                                  int nColumnId)
{
    WriteOpcode(opEnableContents);
    WriteString(pszTitle);
    for (int v : {nTitleFont, nChapterFont, nEntryFont, nColumnId})
        WriteInt(v);
}

void CQvPrintFile::EnableNumbering(BOOL bChapterBreak)
{
    WriteOpcode(opEnableNumbering);
    WriteInt(bChapterBreak);
    m_bNumbering = TRUE;
}

void CQvPrintFile::SetPageMargin(int nSide, int nDistance)
{
    WriteOpcode(opSetPageMargin);
    WriteInt(nSide);
    WriteInt(nDistance);
}

void CQvPrintFile::SetFirstPageNumber(int nNumber)
{
    WriteOpcode(opFirstPageNumber);
    WriteInt(nNumber);
}

void CQvPrintFile::SetPageNumberPrefix(const char* pszPrefix)
{
    WriteOpcode(opPageNumberPrefix);
    WriteString(pszPrefix);
}

void CQvPrintFile::SelectColumn(int nId)
{
    WriteOpcode(opSelectColumn);
    WriteInt(nId);
    m_nCurrentColumn = nId;
}

void CQvPrintFile::SetAlignment(int nAlignment)
{
    WriteOpcode(opSetAlignment);
    WriteInt(nAlignment);
}

void CQvPrintFile::SetWrapMode(QvPrintFormat::WrapMode mode)
{
    WriteOpcode(opSetWrapMode);
    WriteInt(mode);
}

void CQvPrintFile::SetTextFont(int nFontIndex)
{
    WriteOpcode(opSetTextFont);
    WriteInt(nFontIndex);
}

void CQvPrintFile::BeginKeepTogether(int nKind, int nLines)
{
    WriteOpcode(opKeepTogether);
    WriteInt(nKind);
    WriteInt(nLines);
}

void CQvPrintFile::NewLines(int nCount)
{
    WriteOpcode(opNewLines);
    WriteInt(nCount);
}

void CQvPrintFile::WriteComment(const char* pszText)
{
    WriteOpcode(opComment);
    WriteString(pszText);
}

CString CQvPrintFile::HeadingNumber(int nLevel)
{
    const std::size_t level = std::size_t(nLevel);
    if (level < m_headingCounters.size()) {
        ++m_headingCounters[level];
        std::fill(m_headingCounters.begin() + std::ptrdiff_t(level) + 1, m_headingCounters.end(), WORD(0));
    } else {
        m_headingCounters.resize(level + 1, 0);
        m_headingCounters[level] = 1;
    }
    CString number;
    for (std::size_t i = 0; i <= level; ++i) {
        if (i > 0)
            number += '.';
        number.AppendFormat("%u", unsigned(m_headingCounters[i]));
    }
    if (level == 0)
        number += '.';
    return number;
}

void CQvPrintFile::WriteHeadingRecord(const char* pszText, int nLevel, int nTabId, int nAlignment)
{
    constexpr int kDeepestLevel = 255;
    const CString number = m_bNumbering && nLevel >= 0 && nLevel <= kDeepestLevel ? HeadingNumber(nLevel) : CString();
    WriteOpcode(opHeading);
    WriteString(number);
    WriteString(pszText ? pszText : "");
    WriteInt(nLevel);
    WriteInt(nTabId);
    WriteInt(nAlignment);
}

void CQvPrintFile::HeadingRecordFromResource(UINT nStringId, int nLevel, int nTabId, int nAlignment)
{
    WriteHeadingRecord(AfxLoadString(nStringId), nLevel, nTabId, nAlignment);
}

void CQvPrintFile::WriteCurrentHeading(int nTabId, int nAlignment)
{
    WriteOpcode(opCurrentHeading);
    WriteInt(nTabId);
    WriteInt(nAlignment);
}

void CQvPrintFile::WriteTabbedText(const char* pszText, int nTabId, int nAlignment)
{
    WriteOpcode(opTabbedText);
    WriteString(pszText ? pszText : "");
    WriteInt(nTabId);
    WriteInt(nAlignment);
}

void CQvPrintFile::TabbedTextFromResource(UINT nStringId, int nTabId, int nAlignment)
{
    WriteTabbedText(AfxLoadString(nStringId), nTabId, nAlignment);
}

void CQvPrintFile::WriteTabbedInt(int nValue, const char* pszFormat, int nTabId, int nAlignment)
{
    CString text;
    QvCountrySettings().FormatInt(nValue, text, pszFormat ? pszFormat : "%i", TRUE);
    WriteTabbedText(text, nTabId, nAlignment);
}

void CQvPrintFile::ResetMeasure(int nSlot)
{
    WriteOpcode(opResetMeasure);
    WriteInt(nSlot);
}

void CQvPrintFile::MeasureText(int nSlot, int nFontIndex, const char* pszText, int nExtra, int nFlags)
{
    WriteOpcode(opMeasureText);
    WriteInt(nSlot);
    WriteInt(nFontIndex);
    WriteString(pszText ? pszText : "");
    WriteInt(nExtra);
    WriteInt(nFlags);
}

void CQvPrintFile::MeasureTextFromResource(int nSlot, int nFontIndex, UINT nStringId, int nExtra, int nFlags)
{
    MeasureText(nSlot, nFontIndex, AfxLoadString(nStringId), nExtra, nFlags);
}

void CQvPrintFile::MeasureTabDistance(int nSlot, int nFontIndex, int nFirstTab, int nSecondTab, int nExtra,
                                      int nFlags)
{
    WriteOpcode(opMeasureTabDistance);
    for (int v : {nSlot, nFontIndex, nFirstTab, nSecondTab, nExtra, nFlags})
        WriteInt(v);
}

void CQvPrintFile::HorizontalRule(int nStart, int nEnd, int nPenWidth, int nReserved)
{
    WriteOpcode(opHorizontalRule);
    for (int v : {m_nNextRuleId++, nStart, nEnd, nPenWidth, nReserved})
        WriteInt(v);
}

void CQvPrintFile::SetPageFrame(int nPenWidth, int nHorizontalGap, int nVerticalGap)
{
    WriteOpcode(opSetPageFrame);
    for (int v : {nPenWidth, nHorizontalGap, nVerticalGap})
        WriteInt(v);
}

void CQvPrintFile::EndDocument()
{
    if (m_bFinished || !m_pFile)
        return;
    EndLayout();
    WriteOpcode(opEnd);
    m_pFile->SeekToBegin();
    m_bFinished = TRUE;
}

void CQvPrintFile::GetShortDateText(CString& rText) const
{
    QvCountrySettings().FormatDate(CPrintClock::Now(), rText, QvCountrySettings().m_ShortDate);
}

void CQvPrintFile::GetLongDateText(CString& rText) const
{
    QvCountrySettings().FormatDate(CPrintClock::Now(), rText, QvCountrySettings().m_LongDate);
}

void CQvPrintFile::GetTimeText(CString& rText) const
{
    QvCountrySettings().FormatTime(CPrintClock::Now(), rText);
}

// The drawing records.

void CQvPrintFile::BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                                float fWorldWidth, float fWorldHeight, DWORD dwFlags)
{
    WriteOpcode(opBeginPicture);
    for (int v : {nWidth, nHeight, nMarginX, nMarginY})
        WriteInt(v);
    WriteFloats({fOffsetX, fOffsetY, fWorldWidth, fWorldHeight});
    WriteInt(std::int32_t(dwFlags));
}

void CQvPrintFile::EndPicture() { DrawingRecord(opEndPicture); }

void CQvPrintFile::SetMapMode(int nMapMode, BOOL bPush)
{
    DrawingRecord(opSetMapMode);
    WriteInt(nMapMode);
    WriteInt(bPush);
}

void CQvPrintFile::PopMapMode() { DrawingRecord(opPopMapMode); }

void CQvPrintFile::SetViewportOrg(int x, int y, BOOL bPush)
{
    DrawingRecord(opSetViewportOrg);
    WriteInt(x);
    WriteInt(y);
    WriteInt(bPush);
}

void CQvPrintFile::PopViewportOrg() { DrawingRecord(opPopViewportOrg); }

void CQvPrintFile::SetTextAlign(UINT nFlags, BOOL bPush)
{
    DrawingRecord(opSetTextAlign);
    WriteInt(std::int32_t(nFlags));
    WriteInt(bPush);
}

void CQvPrintFile::PopTextAlign() { DrawingRecord(opPopTextAlign); }

void CQvPrintFile::SetTextColor(COLORREF crColor, BOOL bPush)
{
    DrawingRecord(opSetTextColor);
    WriteInt(std::int32_t(crColor));
    WriteInt(bPush);
}

void CQvPrintFile::PopTextColor() { DrawingRecord(opPopTextColor); }

void CQvPrintFile::SetBkColor(COLORREF crColor, BOOL bPush)
{
    DrawingRecord(opSetBkColor);
    WriteInt(std::int32_t(crColor));
    WriteInt(bPush);
}

void CQvPrintFile::PopBkColor() { DrawingRecord(opPopBkColor); }

void CQvPrintFile::SetBkMode(int nBkMode, BOOL bPush)
{
    DrawingRecord(opSetBkMode);
    WriteInt(nBkMode);
    WriteInt(bPush);
}

void CQvPrintFile::PopBkMode() { DrawingRecord(opPopBkMode); }

void CQvPrintFile::SetPolyFillMode(int nMode, BOOL bPush)
{
    DrawingRecord(opSetPolyFillMode);
    WriteInt(nMode);
    WriteInt(bPush);
}

void CQvPrintFile::PopPolyFillMode() { DrawingRecord(opPopPolyFillMode); }

void CQvPrintFile::SetLineWidth(int nSize)
{
    DrawingRecord(opSetLineWidth);
    WriteInt(nSize);
}

void CQvPrintFile::SetTextHeight(int nSize)
{
    DrawingRecord(opSetTextHeight);
    WriteInt(nSize);
}

void CQvPrintFile::SelectPenIndirect(const LOGPEN* pLogPen, BOOL bPush)
{
    DrawingRecord(opSelectPenIndirect);
    WriteLogPen(pLogPen ? *pLogPen : LOGPEN{});
    WriteInt(bPush);
}

void CQvPrintFile::SelectPen(int nStyle, int nWidth, COLORREF crColor, BOOL bPush)
{
    DrawingRecord(opSelectPen);
    WriteInt(nStyle);
    WriteInt(nWidth);
    WriteInt(std::int32_t(crColor));
    WriteInt(bPush);
}

void CQvPrintFile::PopPen() { DrawingRecord(opPopPen); }

void CQvPrintFile::SelectFontIndirect(const LOGFONT* pLogFont, BOOL bPush)
{
    DrawingRecord(opSelectFontIndirect);
    WriteLogFont(pLogFont ? *pLogFont : LOGFONT{});
    WriteInt(bPush);
}

void CQvPrintFile::SelectFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                              BYTE bUnderline, BYTE bStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                              BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, const char* pszFaceName,
                              BOOL bPush)
{
    DrawingRecord(opSelectFont);
    for (int v : {nHeight, nWidth, nEscapement, nOrientation, nWeight})
        WriteInt(v);
    const BYTE bytes[8] = {bItalic, bUnderline, bStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                           nPitchAndFamily};
    WriteRaw(bytes, 8);
    WriteString(pszFaceName);
    WriteInt(bPush);
}

void CQvPrintFile::PopFont() { DrawingRecord(opPopFont); }

void CQvPrintFile::SelectSolidBrush(COLORREF crColor, BOOL bPush)
{
    DrawingRecord(opSelectSolidBrush);
    WriteInt(std::int32_t(crColor));
    WriteInt(bPush);
}

void CQvPrintFile::SelectHatchBrush(int nHatch, COLORREF crColor, BOOL bPush)
{
    DrawingRecord(opSelectHatchBrush);
    WriteInt(nHatch);
    WriteInt(std::int32_t(crColor));
    WriteInt(bPush);
}

void CQvPrintFile::PopBrush() { DrawingRecord(opPopBrush); }

void CQvPrintFile::TextOut(float x, float y, const char* pszText)
{
    DrawingRecord(opTextOut);
    WriteFloats({x, y});
    WriteString(pszText);
}

void CQvPrintFile::DrawText(const char* pszText, float x1, float y1, float x2, float y2, UINT nFormat)
{
    DrawingRecord(opDrawText);
    WriteString(pszText);
    WriteFloats({x1, y1, x2, y2});
    WriteInt(std::int32_t(nFormat));
}

void CQvPrintFile::MoveTo(float x, float y)
{
    DrawingRecord(opMoveTo);
    WriteFloats({x, y});
}

void CQvPrintFile::LineTo(float x, float y)
{
    DrawingRecord(opLineTo);
    WriteFloats({x, y});
}

void CQvPrintFile::Rectangle(float x1, float y1, float x2, float y2)
{
    DrawingRecord(opRectangle);
    WriteFloats({x1, y1, x2, y2});
}

void CQvPrintFile::RoundRect(float x1, float y1, float x2, float y2, float fCornerWidth, float fCornerHeight)
{
    DrawingRecord(opRoundRect);
    WriteFloats({x1, y1, x2, y2, fCornerWidth, fCornerHeight});
}

void CQvPrintFile::Ellipse(float x1, float y1, float x2, float y2)
{
    DrawingRecord(opEllipse);
    WriteFloats({x1, y1, x2, y2});
}

void CQvPrintFile::Circle(float cx, float cy, int nWidth, int nHeight)
{
    DrawingRecord(opCircle);
    WriteFloats({cx, cy});
    WriteInt(nWidth);
    WriteInt(nHeight);
}

void CQvPrintFile::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    DrawingRecord(opArc);
    WriteFloats({x1, y1, x2, y2, xs, ys, xe, ye});
}

void CQvPrintFile::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    DrawingRecord(opChord);
    WriteFloats({x1, y1, x2, y2, xs, ys, xe, ye});
}

void CQvPrintFile::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    DrawingRecord(opPie);
    WriteFloats({x1, y1, x2, y2, xs, ys, xe, ye});
}

void CQvPrintFile::Polyline(const CQvPoint* pPoints, int nCount)
{
    DrawingRecord(opPolyline);
    WritePoints(pPoints, nCount);
}

void CQvPrintFile::Polygon(const CQvPoint* pPoints, int nCount)
{
    DrawingRecord(opPolygon);
    WritePoints(pPoints, nCount);
}

void CQvPrintFile::PolyPolygon(const CQvPoint* pPoints, const int* pCounts, int nPolygons)
{
    DrawingRecord(opPolyPolygon);
    if (!pCounts || nPolygons <= 0) {
        WriteInt(std::max(nPolygons, 0));
        WritePoints(nullptr, 0);
        return;
    }
    WriteInt(nPolygons);
    long long total = 0;
    for (int i = 0; i < nPolygons; ++i) {
        WriteInt(pCounts[i]);
        total += pCounts[i];
    }
    WritePoints(pPoints, int(std::clamp<long long>(total, 0, INT32_MAX)));
}

void CQvPrintFile::DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF crColor, int nSize)
{
    DrawingRecord(opDrawColoredLine);
    WriteFloats({x1, y1, x2, y2});
    WriteInt(std::int32_t(crColor));
    WriteInt(nSize);
}

void CQvPrintFile::DrawDimension(float x1, float y1, float x2, float y2, float fValue, const char* pszFormat,
                                 DWORD dwFlags)
{
    DrawingRecord(opDrawDimension);
    WriteFloats({x1, y1, x2, y2, fValue});
    WriteString(pszFormat ? pszFormat : "%.0f");
    WriteInt(std::int32_t(dwFlags));
}

void CQvPrintFile::DrawArrow(float x1, float y1, float x2, float y2, DWORD dwFlags)
{
    DrawingRecord(opDrawArrow);
    WriteFloats({x1, y1, x2, y2});
    WriteInt(std::int32_t(dwFlags));
}

void CQvPrintFile::DrawLabel(float x1, float y1, float x2, float y2, const char* pszText, DWORD dwFlags)
{
    DrawingRecord(opDrawLabel);
    WriteFloats({x1, y1, x2, y2});
    WriteString(pszText);
    WriteInt(std::int32_t(dwFlags));
}

void CQvPrintFile::DrawAxis(float x1, float y1, float x2, float y2, float fLow, float fHigh, const char* pszFormat,
                            DWORD dwFlags)
{
    DrawingRecord(opDrawAxis);
    WriteFloats({x1, y1, x2, y2, fLow, fHigh});
    WriteString(pszFormat);
    WriteInt(std::int32_t(dwFlags));
}

void CQvPrintFile::DrawRectSymbol(float x1, float y1, float x2, float y2)
{
    DrawingRecord(opDrawRectSymbol);
    WriteFloats({x1, y1, x2, y2});
}

void CQvPrintFile::DrawNumberMarker(float x, float y, COLORREF crColor, COLORREF crTextColor, int nSize, int nNumber,
                                    DWORD dwFlags)
{
    DrawingRecord(opDrawNumberMarker);
    WriteFloats({x, y});
    for (std::int32_t v : {std::int32_t(crColor), std::int32_t(crTextColor), std::int32_t(nSize),
                           std::int32_t(nNumber), std::int32_t(dwFlags)})
        WriteInt(v);
}

void CQvPrintFile::BeginPath() { DrawingRecord(opBeginPath); }
void CQvPrintFile::EndPath() { DrawingRecord(opEndPath); }
void CQvPrintFile::FlattenPath() { DrawingRecord(opFlattenPath); }
void CQvPrintFile::FillPath() { DrawingRecord(opFillPath); }
void CQvPrintFile::StrokePath() { DrawingRecord(opStrokePath); }
void CQvPrintFile::StrokeAndFillPath() { DrawingRecord(opStrokeAndFillPath); }

void CQvPrintFile::SetArcDirection(int nDirection)
{
    m_nArcDirection = nDirection;
    DrawingRecord(opSetArcDirection);
    WriteInt(nDirection);
}

void CQvPrintFile::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    DrawingRecord(opArcTo);
    WriteFloats({x1, y1, x2, y2, xs, ys, xe, ye});
}
