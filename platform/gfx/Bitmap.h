#pragma once
// CBitmap: a picture of whole pixels that a device context copies onto
// itself with a raster operation (BitBlt). The picture is kept as plain
// colours, so it is the same on every device.

#include "platform/core/Object.h"
#include "platform/gfx/GdiDefs.h"

#include <vector>

class CDC;

// Raster operations of a copy.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCAND = 0x008800C6;

// The system bitmaps that LoadOEMBitmap knows.
constexpr UINT OBM_CHECK = 32760;

// What GetBitmap tells of a bitmap.
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

class CBitmap : public CObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    // A picture of nWidth by nHeight pixels, all white; FALSE (and no
    // picture) for a size that is not positive or too large.
    BOOL CreateBitmap(int nWidth, int nHeight);
    // A system bitmap: OBM_CHECK is the check mark, black on white; FALSE
    // (and no picture) for any other id.
    BOOL LoadOEMBitmap(UINT nIDBitmap);
    BOOL DeleteObject();

    BOOL IsNull() const { return m_nWidth == 0; }
    // The size; FALSE without a picture.
    int GetBitmap(BITMAP* pBitmap) const;
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // The colour of a pixel; 0xFFFFFFFF outside the picture.
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<COLORREF> m_pixels; // row by row from the top
};

// Copies nWidth by nHeight pixels of the bitmap from (xSrc, ySrc) to the
// logical point (x, y) of the device context with SRCCOPY or SRCAND (the
// bitmap takes the place of the class library's memory device context);
// only the part inside the bitmap is copied. FALSE for another operation,
// no bitmap, nothing to copy, or a device that holds no pixels.
BOOL QvBitBlt(CDC& dc, int x, int y, int nWidth, int nHeight, const CBitmap& bitmap, int xSrc, int ySrc, DWORD dwRop);
