/*
 * Measures fonts and holds the state of text columns for the printer's layout. A font is created
 * once, its metrics are read at once and its character widths when first asked for. A column is
 * copied either whole, with its collected line, or as a variant for nested play that leaves the
 * collected text behind. Copies share the font by pointer, so the fonts must outlive the columns,
 * but each copy owns its picture.
 */
#include "drawing/QvTextColInfo.h"

#include "platform/core/String.h"
#include "platform/gfx/DC.h"

IMPLEMENT_DYNAMIC(CQvFontData, CObject)
IMPLEMENT_DYNAMIC(CQvTabData, CObject)
IMPLEMENT_DYNAMIC(CQvTextColInfo, CObject)
IMPLEMENT_DYNAMIC(CQvColPointers, CObject)

CQvFontData::CQvFontData(const LOGFONT& lf, COLORREF crColor, CDC& dc) : m_crColor(crColor)
{
    // -1 marks a width not measured yet, since 0 could be a real one.
    m_widths.fill(-1);
    m_font.CreateFontIndirect(&lf);
    CFont* pOld = dc.SelectObject(&m_font);
    dc.GetTextMetrics(&m_tm);
    if (pOld)
        dc.SelectObject(pOld);
}

// The width is kept from the first call, so later calls must pass a device context of the same
// resolution.
int CQvFontData::CharWidth(CDC& dc, BYTE ch)
{
    int& width = m_widths[ch];
    if (width < 0) {
        CFont* pOld = dc.SelectObject(&m_font);
        width = dc.GetTextExtent(CString::FromCp1252(std::string_view(reinterpret_cast<const char*>(&ch), 1))).cx;
        if (pOld)
            dc.SelectObject(pOld);
    }
    return width;
}

// Adds up single characters just as the line layout does, so that a measured text and a printed
// one agree.
int CQvFontData::TextWidth(CDC& dc, std::string_view bytes)
{
    long long width = 0;
    for (char ch : bytes)
        width += CharWidth(dc, BYTE(ch));
    return CDC::ClampCoordinate(width);
}

CQvTextColInfo::CQvTextColInfo(int nLeft, int nWidth) : m_nLeft(nLeft), m_nWidth(nWidth) {}

CQvTextColInfo::CQvTextColInfo(const CQvTextColInfo& other)
    : CObject(other),
      m_nLeft(other.m_nLeft),
      m_nWidth(other.m_nWidth),
      m_nLeftIndent(other.m_nLeftIndent),
      m_nRightIndent(other.m_nRightIndent),
      m_nPosition(other.m_nPosition),
      m_nPendingWidth(other.m_nPendingWidth),
      m_nLineHeight(other.m_nLineHeight),
      m_nAscentPart(other.m_nAscentPart),
      m_nDescentPart(other.m_nDescentPart),
      m_nTextBesidePicture(other.m_nTextBesidePicture),
      m_nPictureFlags(other.m_nPictureFlags),
      m_bPicturePlaced(other.m_bPicturePlaced),
      m_bLineStart(other.m_bLineStart),
      m_nWrapMode(other.m_nWrapMode),
      m_nAlignment(other.m_nAlignment),
      m_nFontIndex(other.m_nFontIndex),
      m_pFont(other.m_pFont),
      m_line(other.m_line),
      m_carry(other.m_carry)
{
    CopyPicture(other);
}

CQvTextColInfo::CQvTextColInfo(const CQvTextColInfo& source, bool bWithLineState)
    : m_nLeft(source.m_nLeft),
      m_nWidth(source.m_nWidth),
      m_nLeftIndent(source.m_nLeftIndent),
      m_nRightIndent(source.m_nRightIndent)
{
    // Without the line state the remaining members keep their defaults. With it, the collected
    // line, its width and its carry mark are still left out, so a copy does not print the source's
    // pending text again.
    if (!bWithLineState)
        return;
    m_nPosition = source.m_nPosition;
    m_nLineHeight = source.m_nLineHeight;
    m_nAscentPart = source.m_nAscentPart;
    m_nDescentPart = source.m_nDescentPart;
    m_nTextBesidePicture = source.m_nTextBesidePicture;
    m_nPictureFlags = source.m_nPictureFlags;
    m_bPicturePlaced = source.m_bPicturePlaced;
    m_bLineStart = source.m_bLineStart;
    m_nWrapMode = source.m_nWrapMode;
    m_nAlignment = source.m_nAlignment;
    m_nFontIndex = source.m_nFontIndex;
    m_pFont = source.m_pFont;
    CopyPicture(source);
}

CQvTextColInfo::~CQvTextColInfo() = default;

void CQvTextColInfo::CopyPicture(const CQvTextColInfo& other)
{
    if (!other.m_pPicture)
        return;
    m_pPicture = std::make_unique<CClientDCDrawing>();
    m_pPicture->CClientDCDrawingCopy(*other.m_pPicture);
}
