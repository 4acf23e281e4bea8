/*
 * Takes a window's pixels either by rendering its widget again or by cutting them from the backing
 * store; without a widget the picture is empty.
 */
#include "platform/ui/UiTestWindowPicture.h"

#include "platform/ui/QvWindow_p.h"
#include "platform/ui/UiTestPicture_p.h"

#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QWidget>

CUiTest::Picture QvWindowPicture(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    return w ? QvTestPicture(w->grab().toImage()) : CUiTest::Picture{};
}

CUiTest::Picture QvShownWindowPicture(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    QBackingStore* store = w ? w->backingStore() : nullptr;
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    const qreal ratio = image->devicePixelRatio();
    // The store counts device pixels: at ratio 2, a widget at (10, 20) sized 100x50 is cut at (20,
    // 40), 200x100.
    const QRect rect(w->mapTo(w->window(), QPoint()) * ratio, w->size() * ratio);
    QImage part = image->copy(rect);
    part.setDevicePixelRatio(1);
    return QvTestPicture(part);
}
