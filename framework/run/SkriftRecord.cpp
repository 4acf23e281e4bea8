/*
 * Stores a LOGFONT, with its size and colour, as separate record fields and puts it together
 * again. GetLimits is the one table of ranges: DoFieldExchange hands them to the column infos, and
 * SetLogFont clamps to them before it calls the setters, so the numbers it stores fit the limits
 * declared for the file. GetLogFont returns the members as they are, without checking them again.
 */
#include "framework/run/SkriftRecord.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CSkriftRecord, CQvRecord, VERSIONABLE_SCHEMA | 510)

namespace {

// Heights and widths in pixels: a size of the font dialog (up to 1638 pt)
// on a device of up to 720 dots per inch.
constexpr LONG kMaxPixels = 16380;

} // namespace

CSkriftRecord::SLimits CSkriftRecord::GetLimits(int nFieldId)
{
    switch (nFieldId) {
    // 1638 points at 720 dots per inch are 1638 * 720 / 72 = 16380 pixels. The range goes below
    // zero because a negative LOGFONT height is valid and asks for the character height instead of
    // the cell height.
    case F_HEIGHT:
    case F_WIDTH: return {-kMaxPixels, kMaxPixels};
    case F_ESCAPEMENT:
    case F_ORIENTATION: return {-3600, 3600}; // tenths of a degree
    case F_WEIGHT: return {0, 1000};
    case F_OUTPRECISION: return {0, 10};
    case F_QUALITY: return {0, 6};
    // The value is clamped, not masked: 0x22 passes unchanged, while 0x62 becomes 0x5F and so
    // changes its low bits as well.
    case F_PITCHANDFAMILY: return {0, 0x5F}; // families up to decorative, pitch bits
    case F_SIZE: return {1, 16380};          // tenths of a point, as the font dialog allows
    case F_COLOUR: return {0, 0xFFFFFF};     // red, green and blue
    // Italic, underline and strike-out (any number but 0 is on), the
    // character set and the clip precision (bits) take every byte.
    default: return {0, 255};
    }
}

void CSkriftRecord::DoFieldExchange(CQvDataExchange* pDX)
{
    constexpr WORD kLimited = QVF_FIXEDMIN | QVF_FIXEDMAX;
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    int CSkriftRecord::*const ints[] = {&CSkriftRecord::m_nHeight, &CSkriftRecord::m_nWidth,
                                        &CSkriftRecord::m_nEscapement, &CSkriftRecord::m_nOrientation,
                                        &CSkriftRecord::m_nWeight};
    // Relies on the five ids following F_HEIGHT without a gap, in the order of the array; the byte
    // loop below relies on the same from F_ITALIC on.
    for (int i = 0; i < 5; ++i) {
        const SLimits limits = GetLimits(F_HEIGHT + i);
        ExchangeInt(pDX, ints[i], F_HEIGHT + i, kLimited, 0, nullptr, 0, int(limits.nMin), int(limits.nMax), 0, 0);
    }
    BYTE CSkriftRecord::*const bytes[] = {&CSkriftRecord::m_nItalic,        &CSkriftRecord::m_nUnderline,
                                          &CSkriftRecord::m_nStrikeOut,     &CSkriftRecord::m_nCharSet,
                                          &CSkriftRecord::m_nOutPrecision,  &CSkriftRecord::m_nClipPrecision,
                                          &CSkriftRecord::m_nQuality,       &CSkriftRecord::m_nPitchAndFamily};
    for (int i = 0; i < 8; ++i) {
        const SLimits limits = GetLimits(F_ITALIC + i);
        ExchangeByte(pDX, bytes[i], F_ITALIC + i, kLimited, 0, nullptr, 0, BYTE(limits.nMin), BYTE(limits.nMax), 0,
                     0);
    }
    ExchangeString(pDX, &CSkriftRecord::m_strFaceName, F_FACENAME, 0, 0, nullptr);
    const SLimits size = GetLimits(F_SIZE);
    ExchangeInt(pDX, &CSkriftRecord::m_nSize, F_SIZE, kLimited, 0, nullptr, 0, int(size.nMin), int(size.nMax), 0, 0);
    const SLimits colour = GetLimits(F_COLOUR);
    ExchangeLong(pDX, &CSkriftRecord::m_nColour, F_COLOUR, kLimited, 0, nullptr, 0, colour.nMin, colour.nMax, 0, 0);
}

void CSkriftRecord::GetLogFont(LOGFONT& rFont, int& rSize, LONG& rColour)
{
    rFont = LOGFONT{};
    rFont.lfHeight = m_nHeight;
    rFont.lfWidth = m_nWidth;
    rFont.lfEscapement = m_nEscapement;
    rFont.lfOrientation = m_nOrientation;
    rFont.lfWeight = m_nWeight;
    rFont.lfItalic = m_nItalic;
    rFont.lfUnderline = m_nUnderline;
    rFont.lfStrikeOut = m_nStrikeOut;
    rFont.lfCharSet = m_nCharSet;
    rFont.lfOutPrecision = m_nOutPrecision;
    rFont.lfClipPrecision = m_nClipPrecision;
    rFont.lfQuality = m_nQuality;
    rFont.lfPitchAndFamily = m_nPitchAndFamily;
    // At most 31 characters go into the 32 of lfFaceName, and no terminator is copied: the zero
    // fill at the top supplies it.
    const CString face = m_strFaceName.Left(LF_FACESIZE - 1);
    std::memcpy(rFont.lfFaceName, face.c_str(), std::size_t(face.GetLength()));
    rSize = m_nSize;
    rColour = m_nColour;
}

void CSkriftRecord::SetLogFont(const LOGFONT& font, int nSize, LONG nColour)
{
    // Out-of-range numbers are moved to the nearest limit, not refused: a weight of 1200 is stored
    // as 1000, a size of 0 as 1 and a colour of -1 as 0.
    const auto bounded = [](int nFieldId, LONG value) {
        const SLimits limits = GetLimits(nFieldId);
        return std::clamp(value, limits.nMin, limits.nMax);
    };
    const LONG numbers[] = {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight};
    for (int i = 0; i < 5; ++i)
        SetFieldInt(int(bounded(F_HEIGHT + i, numbers[i])), F_HEIGHT + i);
    const BYTE bytes[] = {font.lfItalic,       font.lfUnderline,    font.lfStrikeOut,
                          font.lfCharSet,      font.lfOutPrecision, font.lfClipPrecision,
                          font.lfQuality,      font.lfPitchAndFamily};
    for (int i = 0; i < 8; ++i)
        SetFieldByte(BYTE(bounded(F_ITALIC + i, bytes[i])), F_ITALIC + i);
    // A face name that fills the whole array has no terminator, so the length search stops at
    // LF_FACESIZE.
    SetFieldString(CString(font.lfFaceName, int(strnlen(font.lfFaceName, LF_FACESIZE))), F_FACENAME);
    SetFieldInt(int(bounded(F_SIZE, nSize)), F_SIZE);
    SetFieldLong(bounded(F_COLOUR, nColour), F_COLOUR);
}
