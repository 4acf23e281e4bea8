// The printer's text layout: fonts, columns, tab stops, the flowing text
// line by line, tabbed text, measuring and rules.
#include "drawing/PrintFileFormat.h"
#include "drawing/QvPrinter.h"
#include "drawing/QvPrintFileReader.h"
#include "platform/gfx/DC.h"

#include <algorithm>
#include <utility>

using namespace QvPrintFormat;

namespace {

// Letters and digits of Windows-1252, the national letters included.
bool IsAlphanumeric(BYTE ch)
{
    if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
        return true;
    switch (ch) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
        return true;
    default:
        // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
        // letters. WrapLine may break a line after them.
        return ch >= 0xC0 && ch != 0xD7 && ch != 0xF7;
    }
}

constexpr int kMaxFonts = 256; // a line stores the font index in 8 bits

// Sums of pixel values, held within the device's coordinates.
int Pixels(long long v)
{
    // Callers add up in long long first, so that a sum too large for an int is clamped here
    // instead of overflowing on the way.
    return CDC::ClampCoordinate(v);
}

} // namespace

// An index that is negative, past the end or left empty gives the default font. Callers use the
// result without a null test, so the default font must exist before any text is laid out.
CQvFontData* CQvPrinter::FontAt(int nIndex)
{
    if (nIndex >= 0 && nIndex < int(m_fonts.size()) && m_fonts[std::size_t(nIndex)])
        return m_fonts[std::size_t(nIndex)].get();
    return m_pDefaultFont.get();
}

void CQvPrinter::DefineFont()
{
    CQvPrintFileReader& reader = Reader();
    const int index = reader.ReadInt();
    LOGFONT lf;
    reader.ReadLogFont(lf);
    const int size = reader.ReadIntIn(-CQvPrintFileReader::kMaxFontSize, CQvPrintFileReader::kMaxFontSize);
    const COLORREF colour = COLORREF(reader.ReadInt());
    // Checked after all fields are read, so that the reader stands at the next record even when
    // this one is ignored. An index below the current size is refused, so a font once defined is
    // not replaced while columns hold pointers to it.
    if (index < 0 || index >= kMaxFonts || index < int(m_fonts.size()))
        return;
    // A size of 120 at 600 pixels per inch gives 100. A negative size stays negative, which GDI
    // takes as the height of the characters and not of the whole cell.
    lf.lfHeight = MulDiv(size, m_nLogPixelsY, 720);
    // Indexes jumped over become null entries, for which FontAt gives the default font. The fonts
    // themselves do not move when the vector grows.
    m_fonts.resize(std::size_t(index) + 1);
    m_fonts[std::size_t(index)] = std::make_unique<CQvFontData>(lf, colour, *m_pDC);
}

// Selects the font and its colour into the device context. The font selected before is handed back
// through phPrevious for the caller to restore; the old text colour is not. With bMakeCurrent the
// current column takes the font too, and later characters are measured and stored with it.
CQvFontData* CQvPrinter::SelectFontIndex(int nIndex, BOOL bMakeCurrent, HGDIOBJ* phPrevious)
{
    CQvFontData* pFont = FontAt(nIndex);
    const HGDIOBJ hOld = m_pDC->SelectObject(pFont->m_font.GetSafeHandle());
    if (phPrevious)
        *phPrevious = hOld;
    m_pDC->SetTextColor(pFont->m_crColor);
    if (bMakeCurrent && m_pColumn) {
        m_pColumn->m_nFontIndex = BYTE(nIndex);
        m_pColumn->m_pFont = pFont;
    }
    return pFont;
}

void CQvPrinter::SetCurrentColumn(int nId)
{
    // The id is kept even if no such column exists. The current column is then null, and text put
    // meanwhile is dropped.
    m_nCurrentColumnId = nId;
    auto it = m_columns.find(nId);
    if (it == m_columns.end() || !it->second.m_pVariant[0]) {
        m_pColumn = nullptr;
        return;
    }
    // Variant 0 is the column as defined. The others are copies made on first use, so that nested
    // play can move its own position without disturbing variant 0. Variant 1 also takes over the
    // line state, while the rest start with the edges and indents alone.
    std::unique_ptr<CQvTextColInfo>& variant = it->second.m_pVariant[m_nVariant];
    if (!variant)
        variant = std::make_unique<CQvTextColInfo>(*it->second.m_pVariant[0], m_nVariant == 1);
    m_pColumn = variant.get();
}

void CQvPrinter::ResetColumnPositions()
{
    for (auto& [id, pointers] : m_columns)
        if (pointers.m_pVariant[0])
            pointers.m_pVariant[0]->m_nPosition = 0;
}

// The next SetCurrentColumn makes a fresh copy from variant 0. If the deleted variant is the
// active one, m_pColumn may point into it and has to be cleared.
void CQvPrinter::DeleteColumnCopies(int nVariant)
{
    for (auto& [id, pointers] : m_columns)
        pointers.m_pVariant[nVariant].reset();
    if (m_nVariant == nVariant)
        m_pColumn = nullptr;
}

// The first definition of an id stands, and later ones are ignored. With a reference column the
// left edge counts from that column's right edge: a column at 100 and 400 wide, with x worth 20
// pixels, gives 520. Negative references and widths are codes, not distances.
void CQvPrinter::DefineColumn(int nId, int x, int nWidth, int nReference)
{
    if (m_columns.count(nId))
        return;
    long long left = ToPixelsX(x);
    if (nReference >= 0) {
        auto it = m_columns.find(nReference);
        if (it != m_columns.end() && it->second.m_pVariant[0])
            left += static_cast<long long>(it->second.m_pVariant[0]->m_nLeft) + it->second.m_pVariant[0]->m_nWidth;
    } else if (nReference == kFromLeftMargin) {
        left += m_nLeftMargin;
    }
    // Clamped before the width is worked out, because the widths that reach to the right edge or
    // margin are what remains to the right of this value.
    left = Pixels(left);
    long long width = 0;
    if (nWidth >= 0)
        width = ToPixelsX(nWidth);
    else if (nWidth == kToPrintableRight)
        width = m_nHorzRes - left;
    else if (nWidth == kToRightMargin)
        width = static_cast<long long>(m_nHorzRes) - m_nRightMargin - left;
    m_columns[nId].m_pVariant[0] = std::make_unique<CQvTextColInfo>(int(left), Pixels(width));
    // The first column defined while none is current becomes current, so that text can follow
    // without a separate selection.
    if (!m_pColumn)
        SetCurrentColumn(nId);
}

void CQvPrinter::DefineTextColumn(int nId, int x, const CString& text, int nFontIndex, int nExtra, int nReference)
{
    // As wide as the text in the font, in tenths of a millimetre, and more.
    const long long pixels = FontAt(nFontIndex)->TextWidth(*m_pDC, text.ToCp1252());
    // 300 pixels at 600 per inch come to 1270 and then 127, to which nExtra is added. DefineColumn
    // turns the result back into pixels.
    const long long width = pixels * 2540 / m_nLogPixelsX / 10 + nExtra;
    const int nMax = CQvPrintFileReader::kMaxDistance;
    DefineColumn(nId, x, int(std::clamp<long long>(width, -nMax, nMax)), nReference);
}

void CQvPrinter::RemoveColumn(int nId)
{
    // Only the body removes columns: the nested plays (headers, footers,
    // table heads, blocks measured) hold columns that must stay.
    if (m_nVariant != 0 || m_bReplayingRepeat)
        return;
    auto it = m_columns.find(nId);
    if (it == m_columns.end())
        return;
    // The current column may be any of the variants about to be destroyed with the entry, and
    // m_pColumn would be left dangling.
    for (auto& variant : it->second.m_pVariant)
        if (variant.get() == m_pColumn)
            m_pColumn = nullptr;
    m_columns.erase(it);
}

// A tab's place is fixed in pixels when it is defined, from the columns, tabs and measurements
// known at that moment. Later changes to those do not move it, so they have to come first in the
// print file.
void CQvPrinter::DefineTab(bool bDecimal)
{
    CQvPrintFileReader& reader = Reader();
    const int id = reader.ReadInt();
    const int position = reader.ReadDistance();
    const int reference = reader.ReadInt();
    const int fontIndex = reader.ReadInt();
    const int count = reader.ReadDistance();
    const int decimals = bDecimal ? reader.ReadInt() : 0;
    if (m_tabs.count(id))
        return;
    long long x = position;
    if (position >= 0)
        x = ToPixelsX(position);
    else if (position <= kMeasureSlot0 && position >= kMeasureSlot0 - 2)
        x = m_measureLargest[kMeasureSlot0 - position];
    // A reference of zero or more is the id of an earlier tab, and an unknown one adds nothing.
    // Negative references are edges of the current column, with or without its indents.
    if (reference >= 0) {
        auto it = m_tabs.find(reference);
        if (it != m_tabs.end())
            x += it->second.m_x;
    } else if (m_pColumn) {
        const CQvTextColInfo& c = *m_pColumn;
        switch (reference) {
        case kColumnRight: x += static_cast<long long>(c.m_nLeft) + c.m_nWidth; break;
        case kColumnLeft: x += c.m_nLeft; break;
        case kColumnRightIndent: x += static_cast<long long>(c.m_nLeft) + c.m_nWidth - c.m_nRightIndent; break;
        case kColumnLeftIndent: x += static_cast<long long>(c.m_nLeft) + c.m_nLeftIndent; break;
        default: break;
        }
    }
    CQvFontData* pFont = FontAt(fontIndex);
    x += static_cast<long long>(count) * pFont->m_tm.tmAveCharWidth;
    if (bDecimal && decimals > 0) {
        const BYTE sign = m_header[kDecimalSignOffset] ? m_header[kDecimalSignOffset] : BYTE('.');
        // Moves the tab left to where the decimal sign begins, so that the decimals end at the
        // place asked for. With x at 1000, a sign 10 wide, digits 20 wide and two decimals, the
        // tab lands at 950. PutTabbedText relies on this meaning of m_x.
        x -= pFont->CharWidth(*m_pDC, sign) + static_cast<long long>(std::min(decimals, 100)) * pFont->CharWidth(*m_pDC, '0');
    }
    CQvTabData& tab = m_tabs[id];
    tab.m_x = Pixels(x);
    tab.m_nDecimals = decimals;
    tab.m_nKind = bDecimal ? 1 : 0;
}

// Adds a text's width, or the distance between two tabs, to one of three running sums, and keeps
// the largest sum reached for DefineTab. Texts of 120 and 150, each begun with kMeasureNew, leave
// 150 as the largest; without the flag on the second they leave 270.
void CQvPrinter::Measure(bool bText)
{
    CQvPrintFileReader& reader = Reader();
    const int slot = reader.ReadInt();
    const int fontIndex = reader.ReadInt();
    CString text;
    int first = 0, second = 0;
    if (bText) {
        text = reader.ReadString();
    } else {
        first = reader.ReadInt();
        second = reader.ReadInt();
    }
    const int value = reader.ReadInt(); // pixels, a distance, characters or a tab id, by the flags
    const int flags = reader.ReadInt();
    if (slot < 0 || slot > 2)
        return;
    CQvFontData* pFont = FontAt(fontIndex);
    // Only the running sum starts again. The largest value stays, since it has to cover all rows
    // measured so far.
    if (flags & kMeasureNew)
        m_measureCurrent[slot] = 0;
    const int nMax = CQvPrintFileReader::kMaxDistance;
    long long extra = std::clamp(value, -nMax, nMax);
    // The first flag that matches decides what the value means, and without one it is taken as
    // pixels. For a tab, the unclamped value is the id and the extra is the tab's distance from
    // the column's left edge.
    if (flags & kMeasureExtraDistance)
        extra = ToPixelsX(int(extra));
    else if (flags & kMeasureExtraChars)
        extra *= pFont->m_tm.tmAveCharWidth;
    else if (flags & kMeasureExtraToTab) {
        auto it = m_tabs.find(value);
        extra = static_cast<long long>(it != m_tabs.end() ? it->second.m_x : 0) - (m_pColumn ? m_pColumn->m_nLeft : 0);
    }
    long long width = 0;
    if (bText) {
        width = pFont->TextWidth(*m_pDC, text.ToCp1252());
    } else {
        auto a = m_tabs.find(first), b = m_tabs.find(second);
        // If either tab is unknown the width stays 0 and just the extra is added.
        if (a != m_tabs.end() && b != m_tabs.end())
            width = static_cast<long long>(b->second.m_x) - a->second.m_x;
    }
    m_measureCurrent[slot] = Pixels(m_measureCurrent[slot] + extra + width);
    m_measureLargest[slot] = std::max(m_measureLargest[slot], m_measureCurrent[slot]);
}

// Plays characters up to the zero byte that ends the run. On FALSE the reader stands behind the
// last character handled, and m_bInTextRun tells that the run is unfinished, so a further call
// goes on from there.
BOOL CQvPrinter::PlayTextRun()
{
    CQvPrintFileReader& reader = Reader();
    m_bInTextRun = FALSE;
    for (;;) {
        const BYTE ch = reader.ReadByte();
        if (ch == 0)
            return TRUE;
        if (!PutChar(ch, TRUE)) {
            // The page ended inside the run: the next page goes on with it.
            m_bInTextRun = TRUE;
            return FALSE;
        }
    }
}

BOOL CQvPrinter::PutString(const CString& text, BOOL bNewLine)
{
    for (char ch : text.ToCp1252())
        if (!PutChar(BYTE(ch), bNewLine))
            return FALSE;
    return TRUE;
}

// Appends without checking the width, so wrapping is up to the caller. The line's height is the
// largest ascent plus the largest descent of its characters, which puts mixed fonts on one
// baseline.
void CQvPrinter::AddToLine(CQvTextColInfo& column, BYTE ch, BOOL bNewLine)
{
    CQvFontData* pFont = column.m_pFont ? column.m_pFont : FontAt(column.m_nFontIndex);
    const int width = pFont->CharWidth(*m_pDC, ch);
    if (column.m_line.empty()) {
        column.m_nPendingWidth = 0;
        // An empty line is not necessarily a new one: tabbed texts are printed piece by piece on
        // the same line. They pass bNewLine as FALSE, so the height grown by earlier pieces is
        // kept until NewLine sets m_bLineStart.
        if (column.m_bLineStart || bNewLine) {
            column.m_nLineHeight = column.m_nAscentPart = column.m_nDescentPart = 0;
            column.m_bLineStart = FALSE;
        }
    }
    // The font index goes in the high byte and the character in the low one: font 2 with 'A' (65)
    // is stored as 577. PrintLine and RecomputeLineHeight take it apart again.
    column.m_line.push_back(WORD(column.m_nFontIndex * 256 + ch));
    column.m_nPendingWidth = Pixels(static_cast<long long>(column.m_nPendingWidth) + width);
    column.m_nAscentPart = std::max(column.m_nAscentPart, pFont->AscentPart());
    column.m_nDescentPart = std::max<int>(column.m_nDescentPart, pFont->m_tm.tmDescent);
    column.m_nLineHeight = column.m_nAscentPart + column.m_nDescentPart;
}

// Needed after a line is split, as a tall font in one part must not raise the other. An empty line
// comes out with zero height, which NewLine then lifts to that of the column's font.
void CQvPrinter::RecomputeLineHeight(CQvTextColInfo& column)
{
    column.m_nAscentPart = column.m_nDescentPart = column.m_nPendingWidth = 0;
    for (WORD w : column.m_line) {
        CQvFontData* pFont = FontAt(w >> 8);
        column.m_nPendingWidth = Pixels(static_cast<long long>(column.m_nPendingWidth) + pFont->CharWidth(*m_pDC, BYTE(w & 0xFF)));
        column.m_nAscentPart = std::max(column.m_nAscentPart, pFont->AscentPart());
        column.m_nDescentPart = std::max<int>(column.m_nDescentPart, pFont->m_tm.tmDescent);
    }
    column.m_nLineHeight = column.m_nAscentPart + column.m_nDescentPart;
}

// Tabs and carriage returns are ignored, a line feed ends the line and a form feed the page. FALSE
// tells the caller to stop feeding text.
BOOL CQvPrinter::PutChar(BYTE ch, BOOL bNewLine)
{
    if (!StartPageIfNeeded())
        return FALSE;
    if (ch == 9 || ch == 13)
        return TRUE;
    if (ch == 10)
        return NewLine(TRUE);
    if (ch == 12)
        return NewPage(TRUE);
    if (!m_pColumn)
        return TRUE; // no column: the text is dropped
    CQvTextColInfo& column = *m_pColumn;
    CQvFontData* pFont = column.m_pFont ? column.m_pFont : FontAt(column.m_nFontIndex);
    const int width = pFont->CharWidth(*m_pDC, ch);
    BOOL result = TRUE;
    // With a width of 500 and indents of 50 on both sides, 400 pixels are free, so a character of
    // 12 after 390 wraps. A character wider than the column still goes on an empty line, as
    // wrapping could not give it more room.
    if (column.m_nPendingWidth + width > column.m_nWidth - column.m_nLeftIndent - column.m_nRightIndent &&
        !column.m_line.empty()) {
        if (column.m_nWrapMode == wrapCut)
            return TRUE; // dropped
        result = WrapLine();
    }
    // Done even when WrapLine returned FALSE, because the character has already been taken from
    // the run and would not be read again. The column is looked up anew instead of using the
    // reference taken before the wrap.
    if (m_pColumn)
        AddToLine(*m_pColumn, ch, bNewLine);
    return result;
}

// The line must not be empty, which PutChar ensures; the search below starts at size - 1.
BOOL CQvPrinter::WrapLine()
{
    CQvTextColInfo& column = *m_pColumn;
    std::size_t cut = column.m_line.size();
    if (column.m_nWrapMode == wrapAfterWord) {
        // Looks backwards for the last character that is neither letter nor digit and cuts behind
        // it: "one two" is cut at 4, so "one " is printed and "two" moves down. If that character
        // ends the line, or none is found, the whole line is printed, and a word longer than the
        // column is split.
        for (std::size_t i = column.m_line.size() - 1; i >= 1; --i) {
            if (!IsAlphanumeric(BYTE(column.m_line[i] & 0xFF))) {
                if (i + 1 < column.m_line.size())
                    cut = i + 1;
                break;
            }
        }
    }
    std::vector<WORD> rest(column.m_line.begin() + std::ptrdiff_t(cut), column.m_line.end());
    column.m_line.resize(cut);
    RecomputeLineHeight(column);
    if (!PrintLine(INT_MIN))
        return FALSE;
    column.m_line = std::move(rest);
    RecomputeLineHeight(column);
    if (!column.m_line.empty()) {
        const int index = column.m_line.back() >> 8;
        column.m_nFontIndex = BYTE(index);
        column.m_pFont = FontAt(index);
    }
    // Moves down without printing, since the line now holds the text meant for the next one.
    return NewLine(FALSE);
}

// Prints the collected line at x, or by the column's alignment if x is INT_MIN, and empties it.
// The position does not move down; that is NewLine's work, which lets PutTabbedText print several
// pieces side by side.
BOOL CQvPrinter::PrintLine(int x)
{
    if (!m_pColumn)
        return TRUE;
    CQvTextColInfo& column = *m_pColumn;
    if (column.m_line.empty()) {
        column.m_nPendingWidth = 0;
        return TRUE;
    }
    if (!StartPageIfNeeded())
        return FALSE;
    // A line taller than the whole body is printed at its top all the same:
    // a new page would not give it more room.
    if ((m_nMode == modeNotStarted || m_nMode == modeBody) && column.m_nPosition > 0 &&
        BodyTop() + column.m_nPosition + column.m_nLineHeight > BottomLimit()) {
        if (!NewPage(FALSE)) {
            // The line is not cleared on this path. The carry mark makes ResolveCarries print it
            // on the next page, and a mark already set is left as it is.
            if (m_nMode == modePageEnded && column.m_carry == CQvTextColInfo::Carry::none)
                column.m_carry = CQvTextColInfo::Carry::flush;
            return FALSE;
        }
        StartPageIfNeeded();
    }
    // For a column at 100, 500 wide and without indents, a line of 200 starts at 400 if aligned
    // right and at 250 if centred.
    if (x == INT_MIN) {
        x = column.m_nLeft + column.m_nLeftIndent;
        if (column.m_nAlignment == 1)
            x = column.m_nLeft + column.m_nWidth - column.m_nPendingWidth - column.m_nRightIndent;
        else if (column.m_nAlignment == 2)
            x = column.m_nLeft + column.m_nLeftIndent +
                (column.m_nWidth - column.m_nPendingWidth - column.m_nRightIndent - column.m_nLeftIndent) / 2;
    }
    // Without output the rest still runs, so that positions and line state change just as they do
    // when printing.
    if (OutputAllowed()) {
        // With TA_UPDATECP the device ignores the coordinates given to TextOut and goes on where
        // the last text ended. Runs in different fonts thus join up on the baseline set by MoveTo.
        const UINT oldAlign = m_pDC->SetTextAlign(TA_BASELINE | TA_UPDATECP);
        m_pDC->MoveTo(x, BodyTop() + column.m_nPosition + column.m_nAscentPart);
        HGDIOBJ hOldFont = 0;
        bool first = true;
        std::size_t i = 0;
        while (i < column.m_line.size()) {
            const int index = column.m_line[i] >> 8;
            std::string run;
            for (; i < column.m_line.size() && (column.m_line[i] >> 8) == index; ++i)
                run += char(column.m_line[i] & 0xFF);
            HGDIOBJ hPrevious = 0;
            SelectFontIndex(index, FALSE, &hPrevious);
            // Just the first handle is the font from before this line; later ones are fonts
            // selected by this loop.
            if (first)
                hOldFont = hPrevious, first = false;
            m_pDC->TextOut(0, 0, CString::FromCp1252(run));
        }
        if (hOldFont)
            m_pDC->SelectObject(hOldFont);
        m_pDC->SetTextAlign(oldAlign);
    }
    // Records the furthest right edge of the text printed while the column has a picture.
    if (column.m_pPicture)
        column.m_nTextBesidePicture = std::max(column.m_nTextBesidePicture, x + column.m_nPendingWidth);
    column.m_line.clear();
    column.m_nPendingWidth = 0;
    return TRUE;
}

// With bPrint FALSE the collected text is thrown away instead of printed.
BOOL CQvPrinter::FlushLine(BOOL bPrint)
{
    if (!m_pColumn)
        return TRUE;
    if (bPrint)
        return PrintLine(INT_MIN);
    m_pColumn->m_line.clear();
    m_pColumn->m_nPendingWidth = 0;
    return TRUE;
}

// Prints what is pending in the columns of the active variant, stopping at the first that fails.
// PrintLine works on m_pColumn, so each is made current in turn and the former one is put back at
// the end, also after a failure.
BOOL CQvPrinter::FlushColumns()
{
    CQvTextColInfo* pCurrent = m_pColumn;
    BOOL result = TRUE;
    for (auto& [id, pointers] : m_columns) {
        if (!pointers.m_pVariant[m_nVariant])
            continue;
        m_pColumn = pointers.m_pVariant[m_nVariant].get();
        if (!FlushLine(TRUE)) {
            result = FALSE;
            break;
        }
    }
    m_pColumn = pCurrent;
    return result;
}

BOOL CQvPrinter::NewLine(BOOL bPrint)
{
    if (!m_pColumn)
        return TRUE;
    CQvTextColInfo& column = *m_pColumn;
    CQvFontData* pFont = column.m_pFont ? column.m_pFont : FontAt(column.m_nFontIndex);
    // Gives a blank line a height too. Nothing resets the parts until a character is added, so a
    // blank line is as tall as the line before it or the column's font, whichever is larger.
    column.m_nAscentPart = std::max(column.m_nAscentPart, pFont->AscentPart());
    column.m_nDescentPart = std::max<int>(column.m_nDescentPart, pFont->m_tm.tmDescent);
    column.m_nLineHeight = column.m_nAscentPart + column.m_nDescentPart;
    if (bPrint && !PrintLine(INT_MIN)) {
        // The line end could not take place either. Turning the mark into newLine makes
        // ResolveCarries move down after printing the line.
        if (column.m_carry == CQvTextColInfo::Carry::flush)
            column.m_carry = CQvTextColInfo::Carry::newLine;
        return FALSE;
    }
    column.m_bLineStart = TRUE;
    column.m_nPosition = Pixels(static_cast<long long>(column.m_nPosition) + column.m_nLineHeight);
    if (Measuring() && m_nMode == modeBody)
        ++m_nBlockLinesCounted;
    // Tests whether another line of the same height would fit. With the body's top at 200, a
    // height of 50 and a limit of 3200, position 2900 ends at 3150 and stays on the page, while
    // 2960 ends at 3210 and does not.
    if (BodyTop() + column.m_nPosition + column.m_nLineHeight <= BottomLimit()) {
        if (Measuring() && m_nBlockLinesWanted > 0 && m_nBlockLinesCounted >= m_nBlockLinesWanted) {
            m_nMode = modeStopped;
            return FALSE;
        }
        return TRUE;
    }
    // Measuring stops where the page is full instead of starting another. modeStopped tells this
    // apart from a page that ended.
    if (Measuring()) {
        m_nMode = modeStopped;
        return FALSE;
    }
    if (m_nMode == modeBody)
        return NewPage(FALSE);
    return TRUE;
}

BOOL CQvPrinter::NewLines(int nCount)
{
    // Blank lines end at the page's end, as a line taller than the body
    // prints at the top of its page: a blank line never starts a page (nor
    // breaks off a table head repeated at the top of one), and those of a
    // page header or footer stop before the header or footer takes more
    // than a third of the page, so that any count leaves the body its room.
    const bool bPageEntry = m_nMode == modeRecordHeader || m_nMode == modeRecordFooter ||
                            m_nMode == modePlayHeader || m_nMode == modePlayFooter;
    const bool bBody = m_nMode == modeNotStarted || m_nMode == modeBody;
    const long long nEntryLimit = (m_nVertRes - m_nTopMargin - m_nBottomMargin) / 3;
    for (int i = 0; i < nCount; ++i) {
        // The first line end is carried out whatever the room left, and it also prints pending
        // text. The limits apply to the blank lines after it.
        if (i > 0 && m_pColumn && !Measuring()) {
            // Where the line after this blank one would start and end.
            const long long nNextEnd = static_cast<long long>(m_pColumn->m_nPosition) + 2LL * m_pColumn->m_nLineHeight;
            if (bPageEntry && nNextEnd > nEntryLimit)
                break;
            if (bBody && BodyTop() + nNextEnd > BottomLimit())
                break;
        }
        if (!NewLine(TRUE))
            return FALSE;
    }
    return TRUE;
}

void CQvPrinter::ResolveCarries()
{
    // Lines that did not fit on the page before are printed at the top of
    // this one (and, for a line end, ended here).
    CQvTextColInfo* pCurrent = m_pColumn;
    for (auto& [id, pointers] : m_columns) {
        CQvTextColInfo* pColumn = pointers.m_pVariant[0].get();
        if (!pColumn || pColumn->m_carry == CQvTextColInfo::Carry::none)
            continue;
        // The mark is taken off before printing, because PrintLine sets a new one only where there
        // is none.
        const CQvTextColInfo::Carry carry = std::exchange(pColumn->m_carry, CQvTextColInfo::Carry::none);
        m_pColumn = pColumn;
        if (PrintLine(INT_MIN) && carry == CQvTextColInfo::Carry::newLine) {
            pColumn->m_bLineStart = TRUE;
            // Moves down directly and not through NewLine, which could end the page that has just
            // begun.
            pColumn->m_nPosition = Pixels(static_cast<long long>(pColumn->m_nPosition) + pColumn->m_nLineHeight);
        }
    }
    m_pColumn = pCurrent;
}

// Prints the text in one piece at a tab, without wrapping or handling control characters. Flowing
// text still pending is printed first, since both use the column's line buffer. With an unknown
// tab or no column the text is dropped.
BOOL CQvPrinter::PutTabbedText(const CString& text, int nTabId, int nAlignment)
{
    if (!FlushLine(TRUE))
        return FALSE;
    if (nTabId == kFlowingText)
        return PutString(text, TRUE);
    auto it = m_tabs.find(nTabId);
    if (it == m_tabs.end() || !m_pColumn)
        return TRUE;
    if (!StartPageIfNeeded())
        return FALSE;
    const CQvTabData tab = it->second;
    const std::string bytes = text.ToCp1252();
    auto put = [&](std::string_view part) {
        for (char ch : part)
            AddToLine(*m_pColumn, BYTE(ch), FALSE);
    };
    if (tab.m_nKind == 0) {
        put(bytes);
        const int pending = m_pColumn->m_nPendingWidth;
        int x = tab.m_x;
        // Alignment 1 ends the text at the tab, 2 centres it there and 0 starts it there. Any
        // other value is reported as a bad index.
        if (nAlignment == 1)
            x -= pending;
        else if (nAlignment == 2)
            x -= pending / 2;
        else if (nAlignment != 0)
            CQvPrintFileReader::Fail(CArchiveException::badIndex);
        return PrintLine(x);
    }
    const char sign = char(m_header[kDecimalSignOffset] ? m_header[kDecimalSignOffset] : '.');
    // The last sign counts: with a comma as sign, "1.234,56" splits at 5, so "1.234" ends at the
    // tab and ",56" begins there. Without a sign the whole text ends at the tab, and a text
    // beginning with '*' starts there.
    std::size_t split = bytes.rfind(sign);
    if (!bytes.empty() && bytes[0] == '*')
        split = 0;
    else if (split == std::string::npos)
        split = bytes.size();
    put(std::string_view(bytes).substr(0, split));
    if (!PrintLine(tab.m_x - m_pColumn->m_nPendingWidth) || !m_pColumn)
        return FALSE;
    put(std::string_view(bytes).substr(split));
    return PrintLine(tab.m_x);
}

// Draws a line across at half the height of the current text line and leaves the position
// unchanged. All fields are read before any return, to keep the reader at the start of the next
// record.
void CQvPrinter::HorizontalRule()
{
    CQvPrintFileReader& reader = Reader();
    reader.ReadInt(); // rule id
    const int start = reader.ReadInt();
    const int end = reader.ReadInt();
    int penWidth = reader.ReadDistance();
    reader.ReadInt(); // reserved
    if (!m_pColumn)
        return;
    CQvTextColInfo& c = *m_pColumn;
    // An empty line still has the height of the text before it. Without this, a rule after a large
    // heading would sit too low and the next NewLine would leave a large gap.
    if (c.m_line.empty() && c.m_nAscentPart > m_nDefaultLineHeight) {
        c.m_nLineHeight = c.m_nAscentPart = m_nDefaultLineHeight;
        c.m_nDescentPart = 0;
    }
    if (!OutputAllowed())
        return;
    if (penWidth < 0)
        penWidth = 10;
    const int y = BodyTop() + c.m_nPosition + c.m_nLineHeight / 2;
    int x1 = c.m_nLeft + c.m_nLeftIndent;
    // Codes choose an edge of the page, frame, margin or column. Any other value keeps the
    // column's edge with its indent, as at the right end below.
    switch (start) {
    case kFromPrintableLeft: x1 = 0; break;
    case kFromFrameLeft: x1 = m_nLeftMargin - m_nFrameGapX; break;
    case kFromLeftMargin: x1 = m_nLeftMargin; break;
    case kColumnLeft: x1 = c.m_nLeft; break;
    default: break;
    }
    int x2 = c.m_nLeft + c.m_nWidth - c.m_nRightIndent;
    switch (end) {
    case kToPrintableRight: x2 = m_nHorzRes; break;
    case kToFrameRight: x2 = m_nHorzRes - m_nRightMargin + m_nFrameGapX; break;
    case kToRightMargin: x2 = m_nHorzRes - m_nRightMargin; break;
    case kColumnRight: x2 = c.m_nLeft + c.m_nWidth; break;
    default: break;
    }
    // A width of 10 at 600 pixels per inch gives 2 pixels. One that rounds to 0 still draws, as
    // GDI makes such a pen one pixel wide.
    CPen pen(PS_SOLID, MulDiv(penWidth, m_nLogPixelsY, 2540), 0);
    CPen* pOld = m_pDC->SelectObject(&pen);
    m_pDC->MoveTo(x1, y);
    m_pDC->LineTo(x2, y);
    // The pen is destroyed on leaving the method and must not be selected in the device context
    // then.
    if (pOld)
        m_pDC->SelectObject(pOld);
}
