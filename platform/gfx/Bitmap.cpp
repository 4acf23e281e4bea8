/*
 * Keeps a picture as a row-by-row array of colours and copies rectangles of it to a Qt painter
 * device. CreateBitmap and LoadOEMBitmap drop the old picture before they look at their arguments,
 * so a refused call leaves the bitmap null. Width, height and pixel array change together, which
 * is what lets the pixel functions index the array after checking the size alone. QvBitBlt cuts
 * the request down to the picture, maps the target point and leaves the raster operation to the
 * device.
 */
#include "platform/gfx/Bitmap.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/QtPainterDevice_p.h"

#include <algorithm>
#include <array>
#include <string_view>

IMPLEMENT_DYNAMIC(CBitmap, CObject)

namespace {

// The largest side of a picture; more is a mistake of the caller.
constexpr int kMaxSide = 16384;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

// The system check mark, '#' black.
constexpr std::array<std::string_view, 13> kCheckMark = {
    ".............", ".............", "..........#..", ".........##..", "..#.....###..",
    "..##...###...", "..###.###....", "...#####.....", "....###......", ".....#.......",
    ".............", ".............", ".............",
};

} // namespace

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight)
{
    DeleteObject();
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kMaxSide || nHeight > kMaxSide)
        return FALSE;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_pixels.assign(std::size_t(nWidth) * std::size_t(nHeight), kWhite);
    return TRUE;
}

BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap)
{
    DeleteObject();
    if (nIDBitmap != OBM_CHECK)
        return FALSE;
    CreateBitmap(int(kCheckMark[0].size()), int(kCheckMark.size()));
    // The new picture is all white, so only the black pixels need setting.
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x)
            if (kCheckMark[std::size_t(y)][std::size_t(x)] == '#')
                SetPixel(x, y, kBlack);
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    const BOOL bHad = !IsNull();
    m_nWidth = m_nHeight = 0;
    m_pixels.clear();
    return bHad;
}

int CBitmap::GetBitmap(BITMAP* pBitmap) const
{
    if (!pBitmap || IsNull())
        return 0;
    *pBitmap = BITMAP{};
    pBitmap->bmWidth = m_nWidth;
    pBitmap->bmHeight = m_nHeight;
    // Four bytes a pixel, in step with the 32 bits that BITMAP reports by default.
    pBitmap->bmWidthBytes = m_nWidth * 4;
    return int(sizeof(BITMAP));
}

COLORREF CBitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return 0xFFFFFFFF;
    return m_pixels[std::size_t(y) * std::size_t(m_nWidth) + std::size_t(x)];
}

COLORREF CBitmap::SetPixel(int x, int y, COLORREF crColor)
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return 0xFFFFFFFF;
    // Dropping the top byte means a stored colour can never equal 0xFFFFFFFF, the answer for a
    // point outside.
    m_pixels[std::size_t(y) * std::size_t(m_nWidth) + std::size_t(x)] = crColor & 0xFFFFFF;
    return crColor & 0xFFFFFF;
}

BOOL QvBitBlt(CDC& dc, int x, int y, int nWidth, int nHeight, const CBitmap& bitmap, int xSrc, int ySrc, DWORD dwRop)
{
    auto* pDevice = dynamic_cast<CQtPainterDevice*>(&dc.GetDevice());
    if (!pDevice || bitmap.IsNull() || (dwRop != SRCCOPY && dwRop != SRCAND))
        return FALSE;
    const int x0 = std::max(xSrc, 0);
    const int y0 = std::max(ySrc, 0);
    // The sum is widened so that a large offset plus width cannot overflow before it is cut to the
    // picture.
    const int x1 = int(std::min<long long>(static_cast<long long>(xSrc) + nWidth, bitmap.GetWidth()));
    const int y1 = int(std::min<long long>(static_cast<long long>(ySrc) + nHeight, bitmap.GetHeight()));
    if (x1 <= x0 || y1 <= y0)
        return FALSE;
    // The target moves by what was cut off at the left and top: with xSrc -3, nWidth 10 and x 20,
    // columns 0 to 6 are copied and start at 23.
    POINT origin{CDC::ClampCoordinate(static_cast<long long>(x) + (x0 - xSrc)),
                 CDC::ClampCoordinate(static_cast<long long>(y) + (y0 - ySrc))};
    dc.LPtoDP(&origin);
    // Only the corner is mapped; the size stays in bitmap pixels, so the map mode does not stretch
    // the picture.
    const RECT dest{origin.x, origin.y, origin.x + (x1 - x0), origin.y + (y1 - y0)};
    return pDevice->BitBlt(dest, bitmap, POINT{x0, y0}, dwRop) ? TRUE : FALSE;
}
