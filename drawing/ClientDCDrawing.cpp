/*
 * Maps world coordinates to device pixels and back for a picture inside a device rectangle. The
 * rectangle less a margin on both sides is the viewport, and the world size is stretched over it,
 * with y counted upwards from its bottom row. Size and position come first, then the margins,
 * which derive the viewport, then the world, and last a fit that evens out the aspect ratio;
 * BeginPicture runs the steps from the margins on. Intermediate results are computed in long
 * double or long long and clamped to the device's range before they are stored or returned as int.
 */
#include "drawing/ClientDCDrawing.h"

#include "platform/gfx/DC.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CClientDCDrawing, CDCDrawing)

namespace {

// Rounding half up on the extended-precision value, held within the
// device's coordinates.
int RoundHalfUpLong(long double v)
{
    if (std::isnan(v))
        return 0;
    const long double lower = std::floor(v);
    const long double r = v - lower >= 0.5L ? std::ceil(v) : lower;
    constexpr long double kMax = CDC::kMaxCoordinate;
    return int(std::clamp<long double>(r, -kMax, kMax));
}

// Sums and differences of device values, held within the device's
// coordinates.
int DeviceValue(long long v)
{
    return CDC::ClampCoordinate(v);
}

// A divisor for the mappings: a world extent of 0 counts as 1.
long double NonZero(float v)
{
    return v == 0 ? 1.0L : v;
}

} // namespace

CClientDCDrawing::CClientDCDrawing() = default;

// The viewport is the whole client area and the world has the same size, so in a 640 x 480 window
// world y = 0 falls on pixel row 479.
CClientDCDrawing::CClientDCDrawing(CDC* pDC, BOOL bOwns, int nClientWidth, int nClientHeight)
{
    AttachDC(pDC, bOwns);
    m_nDeviceWidth = nClientWidth;
    m_nDeviceHeight = nClientHeight;
    m_nViewportWidth = nClientWidth;
    m_nViewportHeight = nClientHeight;
    m_worldSize = CQvSize{float(nClientWidth), float(nClientHeight)};
}

void CClientDCDrawing::CClientDCDrawingCopy(const CClientDCDrawing& source)
{
    m_nArrowSize = source.m_nArrowSize;
    m_nTickSize = source.m_nTickSize;
    m_rcScratch = source.m_rcScratch;
    // Attached before the sizes below are copied, so that the source's values are the ones that
    // remain. A source without a device context leaves the present one in place.
    if (source.m_pDC)
        AttachDC(source.m_pDC, FALSE);
    m_nHorzSize = source.m_nHorzSize;
    m_nHorzRes = source.m_nHorzRes;
    m_nVertSize = source.m_nVertSize;
    m_nVertRes = source.m_nVertRes;
    m_nDeviceWidth = source.m_nDeviceWidth;
    m_nDeviceHeight = source.m_nDeviceHeight;
    m_nViewportWidth = source.m_nViewportWidth;
    m_nViewportHeight = source.m_nViewportHeight;
    m_nPositionX = source.m_nPositionX;
    m_nPositionY = source.m_nPositionY;
    m_nMarginX = source.m_nMarginX;
    m_nMarginY = source.m_nMarginY;
    m_worldSize = source.m_worldSize;
    m_offset = source.m_offset;
    m_mapModes = source.m_mapModes;
    m_textAligns = source.m_textAligns;
    m_bkModes = source.m_bkModes;
    m_fillModes = source.m_fillModes;
    m_textColours = source.m_textColours;
    m_bkColours = source.m_bkColours;
    m_viewportOrigins = source.m_viewportOrigins;
}

// Offset first, then scale, then margin and position. With a viewport of 100 pixels for 200 units,
// offset 0, margin 10 and position 5, x = 50 gives 25 + 10 + 5 = 40.
int CClientDCDrawing::WorldToDeviceX(float x) const
{
    const long double v = (static_cast<long double>(x) + m_offset.x) * m_nViewportWidth / NonZero(m_worldSize.cx);
    return DeviceValue(static_cast<long long>(RoundHalfUpLong(v)) + m_nMarginX + m_nPositionX);
}

// The y axis is turned over, and the 1 taken off puts world 0 on the last row inside the viewport:
// with 100 pixels for 100 units and no margin or position, y = 0 gives row 99 and y = 99 gives row
// 0.
int CClientDCDrawing::WorldToDeviceY(float y) const
{
    const long double v = (static_cast<long double>(y) + m_offset.y) * m_nViewportHeight / NonZero(m_worldSize.cy);
    return DeviceValue(static_cast<long long>(m_nPositionY) + m_nMarginY + m_nViewportHeight - RoundHalfUpLong(v) - 1);
}

float CClientDCDrawing::DeviceToWorldX(int x) const
{
    const int w = m_nViewportWidth != 0 ? m_nViewportWidth : 1;
    return float((static_cast<long double>(x) - m_nMarginX - m_nPositionX) * m_worldSize.cx / w - m_offset.x);
}

float CClientDCDrawing::DeviceToWorldY(int y) const
{
    // The fit of a very flat world can round the viewport to 0 pixels; 1 keeps the division
    // defined.
    const int h = m_nViewportHeight != 0 ? m_nViewportHeight : 1;
    return float((static_cast<long double>(m_nMarginY) + m_nPositionY + m_nViewportHeight - y - 1) * m_worldSize.cy / h -
                 m_offset.y);
}

BOOL CClientDCDrawing::GetWorldOrigin(CQvPoint& rOrigin) const
{
    rOrigin = m_offset;
    return TRUE;
}

// Width, height and flags are ignored; the margins are in mm. SetMargins derives the viewport
// afresh from the device size, which undoes an earlier fit, and the fit comes last because it
// reads both viewport and world.
void CClientDCDrawing::BeginPicture(int, int, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                                    float fWorldWidth, float fWorldHeight, DWORD)
{
    SetMargins(nMarginX, nMarginY, TRUE);
    SetWorld(fOffsetX, fOffsetY, fWorldWidth, fWorldHeight);
    FitMarginsToWorld();
}

void CClientDCDrawing::SetWorld(float fOffsetX, float fOffsetY, float fWorldWidth, float fWorldHeight)
{
    m_offset = CQvPoint(fOffsetX, fOffsetY);
    m_worldSize = CQvSize{fWorldWidth == 0 ? 1.0f : fWorldWidth, fWorldHeight == 0 ? 1.0f : fWorldHeight};
}

// Leaves the viewport as it was; the margins have to be set again afterwards for it to follow the
// new size.
void CClientDCDrawing::SetDeviceSize(int nWidth, int nHeight, BOOL bInMm)
{
    m_nDeviceWidth = bInMm ? MmToPixelsX(nWidth) : DeviceValue(nWidth);
    m_nDeviceHeight = bInMm ? MmToPixelsY(nHeight) : DeviceValue(nHeight);
}

void CClientDCDrawing::SetDevicePosition(int x, int y, BOOL bInMm)
{
    m_nPositionX = bInMm ? MmToPixelsX(x) : DeviceValue(x);
    m_nPositionY = bInMm ? MmToPixelsY(y) : DeviceValue(y);
}

void CClientDCDrawing::SetMarginX(int nMargin, BOOL bInMm)
{
    m_nMarginX = bInMm ? MmToPixelsX(nMargin) : DeviceValue(nMargin);
    // At least 10 pixels remain whatever the margin: a width of 100 with margin 10 leaves 80, with
    // margin 48 it leaves 10 and not 4.
    m_nViewportWidth = std::max(DeviceValue(m_nDeviceWidth - 2LL * m_nMarginX), 10);
}

void CClientDCDrawing::SetMarginY(int nMargin, BOOL bInMm)
{
    m_nMarginY = bInMm ? MmToPixelsY(nMargin) : DeviceValue(nMargin);
    m_nViewportHeight = std::max(DeviceValue(m_nDeviceHeight - 2LL * m_nMarginY), 10);
}

void CClientDCDrawing::SetMargins(int nMarginX, int nMarginY, BOOL bInMm)
{
    SetMarginX(nMarginX, bInMm);
    SetMarginY(nMarginY, bInMm);
}

// Works in tenths of a millimetre, because pixels need not be square. 500 pixels across at 5 per
// mm are 1000 tenths; a world of 2 to 1 then needs 500 tenths of height, which at 10 pixels per mm
// is 500 pixels. Callers rule out zero resolutions, sizes and world extents first, as these are
// divisors here.
int CClientDCDrawing::FittedExtent(bool bVertical) const
{
    const long double vwMm = static_cast<long double>(m_nViewportWidth) * m_nHorzSize * 10 / m_nHorzRes;
    const long double vhMm = static_cast<long double>(m_nViewportHeight) * m_nVertSize * 10 / m_nVertRes;
    if (bVertical)
        return RoundHalfUpLong(m_nVertRes * (m_worldSize.cy * vwMm / m_worldSize.cx) / (m_nVertSize * 10.0L));
    return RoundHalfUpLong(m_nHorzRes * (m_worldSize.cx * vhMm / m_worldSize.cy) / (m_nHorzSize * 10.0L));
}

void CClientDCDrawing::FitMarginsToWorld()
{
    if (m_nHorzRes <= 0 || m_nVertRes <= 0 || m_nHorzSize <= 0 || m_nVertSize <= 0 || m_worldSize.cx == 0 ||
        m_worldSize.cy == 0 || m_nViewportHeight == 0)
        return;
    const long double vwMm = static_cast<long double>(m_nViewportWidth) * m_nHorzSize * 10 / m_nHorzRes;
    const long double vhMm = static_cast<long double>(m_nViewportHeight) * m_nVertSize * 10 / m_nVertRes;
    const long double aspect = static_cast<long double>(m_worldSize.cx) / m_worldSize.cy;
    // A world wider than the viewport is limited by the width, so the height gives way. With
    // square pixels, a 400 x 300 device without margins and a 200 x 100 world, the fitted height
    // is 200, the margin 50 and the viewport 400 x 200.
    if (aspect > vwMm / vhMm) {
        m_nMarginY = DeviceValue((static_cast<long long>(m_nDeviceHeight) - FittedExtent(true)) / 2);
        // Taken from the rounded margin, not from the fitted height, so that viewport and both
        // margins add up to the device height; an odd remainder goes to the viewport.
        m_nViewportHeight = DeviceValue(m_nDeviceHeight - 2LL * m_nMarginY);
    } else if (aspect < vwMm / vhMm) {
        m_nMarginX = DeviceValue((static_cast<long long>(m_nDeviceWidth) - FittedExtent(false)) / 2);
        m_nViewportWidth = DeviceValue(m_nDeviceWidth - 2LL * m_nMarginX);
    }
}

void CClientDCDrawing::FitDeviceToWorld()
{
    if (m_nHorzRes <= 0 || m_nVertRes <= 0 || m_nHorzSize <= 0 || m_nVertSize <= 0 || m_worldSize.cx == 0 ||
        m_worldSize.cy == 0 || m_nViewportHeight == 0)
        return;
    const long double vwMm = static_cast<long double>(m_nViewportWidth) * m_nHorzSize * 10 / m_nHorzRes;
    const long double vhMm = static_cast<long double>(m_nViewportHeight) * m_nVertSize * 10 / m_nVertRes;
    const long double aspect = static_cast<long double>(m_worldSize.cx) / m_worldSize.cy;
    // The same choice of axis, but the viewport takes the fitted extent and the device size
    // follows. A 400 x 300 device with margins of 10 has a viewport of 380 x 280; a 2 to 1 world
    // makes it 380 x 190 and the device 400 x 210. The position stays, so the top left corner does
    // not move.
    if (aspect > vwMm / vhMm) {
        m_nViewportHeight = FittedExtent(true);
        m_nDeviceHeight = DeviceValue(m_nViewportHeight + 2LL * m_nMarginY);
    } else if (aspect < vwMm / vhMm) {
        m_nViewportWidth = FittedExtent(false);
        m_nDeviceWidth = DeviceValue(m_nViewportWidth + 2LL * m_nMarginX);
    }
}

RECT CClientDCDrawing::GetDeviceRect() const
{
    // Right and bottom are position plus size, one past the last pixel as usual for a RECT.
    return RECT{m_nPositionX, m_nPositionY, DeviceValue(static_cast<long long>(m_nPositionX) + m_nDeviceWidth),
                DeviceValue(static_cast<long long>(m_nPositionY) + m_nDeviceHeight)};
}
