#pragma once
// The printer's text layout pieces: a font of the print file on the
// printer, a tab stop, and a text column with its pending line, in the
// variants that the replay keeps (main, keep-block copy, header and footer
// copy). All values are printer pixels, within the device's coordinates.

#include "drawing/ClientDCDrawing.h"
#include "platform/core/Object.h"
#include "platform/gfx/GdiObject.h"

#include <array>
#include <memory>
#include <vector>

class CDC;

class CQvFontData : public CObject {
    DECLARE_DYNAMIC(CQvFontData)
public:
    // The font made from the description and measured on the device.
    CQvFontData(const LOGFONT& lf, COLORREF crColor, CDC& dc);

    CFont m_font;
    COLORREF m_crColor = 0;
    TEXTMETRIC m_tm;

    // The width of one character (a Windows-1252 byte), measured once.
    int CharWidth(CDC& dc, BYTE ch);
    // The width of a text of Windows-1252 bytes, within the device's
    // coordinates.
    int TextWidth(CDC& dc, std::string_view bytes);
    // Ascent with both leadings, as a line's upper part counts it.
    int AscentPart() const { return m_tm.tmAscent + m_tm.tmInternalLeading + m_tm.tmExternalLeading; }

private:
    std::array<int, 256> m_widths;
};

class CQvTabData : public CObject {
    DECLARE_DYNAMIC(CQvTabData)
public:
    int m_x = 0;
    int m_nDecimals = 0;
    int m_nKind = 0; // 0 normal, 1 decimal
};

class CQvTextColInfo : public CObject {
    DECLARE_DYNAMIC(CQvTextColInfo)
public:
    enum class Carry { none, flush, newLine };

    CQvTextColInfo(int nLeft, int nWidth);
    // A full copy: everything, the pending line and a copy of the picture.
    CQvTextColInfo(const CQvTextColInfo& other);
    // A copy of the geometry only, or of the geometry and the line state
    // (font, line values, wrap and alignment, a copy of the picture) but no
    // pending characters.
    CQvTextColInfo(const CQvTextColInfo& source, bool bWithLineState);
    ~CQvTextColInfo() override;
    CQvTextColInfo& operator=(const CQvTextColInfo&) = delete;

    int m_nLeft = 0;
    int m_nWidth = 0;
    int m_nLeftIndent = 0;
    int m_nRightIndent = 0;
    int m_nPosition = 0;
    int m_nPendingWidth = 0;
    int m_nLineHeight = 0;
    int m_nAscentPart = 0;
    int m_nDescentPart = 0;
    int m_nTextBesidePicture = 0;
    int m_nPictureFlags = 0;
    BOOL m_bPicturePlaced = FALSE;
    BOOL m_bLineStart = TRUE;
    BYTE m_nWrapMode = 0;
    BYTE m_nAlignment = 0;
    BYTE m_nFontIndex = 0;
    CQvFontData* m_pFont = nullptr; // not owned
    std::unique_ptr<CClientDCDrawing> m_pPicture;
    std::vector<WORD> m_line; // font index x 256 + character
    // A line that did not fit on the page that ended: printed at the top of
    // the next one (and, for a line end, ended there).
    Carry m_carry = Carry::none;

private:
    void CopyPicture(const CQvTextColInfo& other);
};

// The variants of one column id.
class CQvColPointers : public CObject {
    DECLARE_DYNAMIC(CQvColPointers)
public:
    std::unique_ptr<CQvTextColInfo> m_pVariant[3];
};
