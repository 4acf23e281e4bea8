#pragma once
// CClientDCDrawing: a picture in a rectangle of a window or of a printed
// page, with margins, the world's aspect ratio and the y axis up. One world
// unit is one pixel until a picture is begun. Device values stay within the
// device context's coordinates, whatever the world and the sizes.

#include "drawing/DCDrawing.h"

class CClientDCDrawing : public CDCDrawing {
    DECLARE_DYNAMIC(CClientDCDrawing)
public:
    // An empty drawing (viewport 10 x 10) that the printer fills.
    CClientDCDrawing();
    // A drawing on the client area of a window: the window layer hands in
    // the area's device context (owned or not) and its size.
    CClientDCDrawing(CDC* pDC, BOOL bOwns, int nClientWidth, int nClientHeight);

    // Copies the sizes, the mapping and the saved device values of the
    // source onto its device context (not owned); pens, fonts, brushes, the
    // bounds, the arc direction and the orientation are not copied.
    void CClientDCDrawingCopy(const CClientDCDrawing& source);

    int WorldToDeviceX(float x) const override;
    int WorldToDeviceY(float y) const override;
    float DeviceToWorldX(int x) const override;
    float DeviceToWorldY(int y) const override;
    BOOL GetWorldOrigin(CQvPoint& rOrigin) const override;
    // Margins, offset and world size; the device rectangle stays.
    void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                      float fWorldWidth, float fWorldHeight, DWORD dwFlags) override;

    void SetDeviceSize(int nWidth, int nHeight, BOOL bInMm);
    void SetDevicePosition(int x, int y, BOOL bInMm);
    void SetMarginX(int nMargin, BOOL bInMm);
    void SetMarginY(int nMargin, BOOL bInMm);
    void SetMargins(int nMarginX, int nMarginY, BOOL bInMm);
    void SetWorld(float fOffsetX, float fOffsetY, float fWorldWidth, float fWorldHeight);
    // Shrinks the viewport across or down to the world's aspect ratio by
    // growing the margins.
    void FitMarginsToWorld();
    // The same, but the margins stay and the device rectangle shrinks.
    void FitDeviceToWorld();

    // The device rectangle (position and size).
    RECT GetDeviceRect() const;
    int GetDeviceWidth() const { return m_nDeviceWidth; }
    int GetDeviceHeight() const { return m_nDeviceHeight; }
    int GetViewportWidth() const { return m_nViewportWidth; }
    int GetViewportHeight() const { return m_nViewportHeight; }
    int GetMarginX() const { return m_nMarginX; }
    int GetMarginY() const { return m_nMarginY; }

private:
    // The height (bVertical) or width that fits the world's aspect ratio.
    int FittedExtent(bool bVertical) const;

    int m_nDeviceWidth = 0;
    int m_nDeviceHeight = 0;
    int m_nViewportWidth = 10;
    int m_nViewportHeight = 10;
    int m_nPositionX = 0;
    int m_nPositionY = 0;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    CQvSize m_worldSize;
    CQvPoint m_offset;
};
