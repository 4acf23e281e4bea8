#pragma once
// Private to the window layer (names Qt): the widget of a scroll view, with
// the off-screen image of its client area and the part of it still to be
// painted.

#include "platform/ui/scroll/QvBufferedImage_p.h"

#include <QAbstractScrollArea>

class CScrollView;

class QvScrollArea : public QAbstractScrollArea {
public:
    explicit QvScrollArea(CScrollView* pView);

    QvBufferedImage& Buffer() { return m_buffer; }
    void InvalidateClient(const QRect& rect) { m_buffer.Invalidate(viewport(), rect); }
    // The scroll bars take the view's range and position.
    void SetBars(int nRangeX, int nPageX, int nPosX, int nRangeY, int nPageY, int nPosY);

    static QvScrollArea* Of(const CWnd* pWnd);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    CScrollView* m_pView;
    QvBufferedImage m_buffer;
    bool m_bSettingBars = false;
};

// The window of a scroll view: its client is the viewport.
class QvScrollWindow : public QvWindow {
public:
    QvScrollWindow(CScrollView* pView, QvScrollArea* area);
    QWidget* ClientWidget() const override;
    void InvalidateClient(const RECT* pRect) override;
    QImage* ClientImage() override;
};
