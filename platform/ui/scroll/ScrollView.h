#pragma once
// CScrollView: a view larger than its window. The total size is given in
// logical units of a map mode (MM_TEXT pixels or MM_LOMETRIC tenths of a
// millimetre, y running downward from 0 as negative values); the view keeps
// the device scroll position and shows scroll bars where the total exceeds
// the client area.
//
// Painting goes through an off-screen image of the client area that is
// copied to the screen in one block: OnDraw draws only the part that was
// invalidated (GetClipBox of its device context) and the rest of the image
// stays, so there is no flicker and a small change repaints a small area.
// A client device context (CClientDC) draws on the same image, for
// inverted feedback that the next paint of that area removes.

#include "platform/ui/View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView() = default;

    // Logical units; a negative size counts as 0.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal);
    int GetMapMode() const { return m_nMapMode; }
    SIZE GetTotalSize() const { return m_totalLog; }
    // The top-left corner of the client area in logical units (MM_LOMETRIC:
    // y 0 or below).
    POINT GetScrollPosition() const;
    POINT GetDeviceScrollPosition() const { return m_ptDevice; }
    // Scrolls so that the logical point is at the top-left corner, within
    // the scroll range.
    void ScrollToPosition(POINT pt);
    // Device pixels per logical unit are the screen's (96 per inch without
    // a window).
    void LogicalToDevice(POINT* pPoints, int nCount = 1) const;
    void DeviceToLogical(POINT* pPoints, int nCount = 1) const;
    // The size of the scroll range in device pixels.
    SIZE GetDeviceTotalSize() const { return m_totalDevice; }

    // Scrolls by device pixels (the scroll bars call it); FALSE when the
    // position would not change. Without bDoScroll only the answer is given.
    virtual BOOL OnScrollBy(SIZE sizeScroll, BOOL bDoScroll = TRUE);

protected:
    void OnSize(UINT nType, int cx, int cy) override;
    // Paints the invalid part of the client area through OnDraw.
    void OnPaint() override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    friend class QvScrollArea;
    int Dpi() const;
    // Scroll bar ranges after a change of the total or the client size.
    void UpdateBars();
    POINT ClampPosition(POINT pt) const;

    int m_nMapMode = 1; // MM_TEXT
    SIZE m_totalLog{};
    SIZE m_totalDevice{};
    POINT m_ptDevice{};
};
