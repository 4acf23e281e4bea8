/*
 * Sends the whole click synchronously, then processes pending events; a window without a widget
 * gets nothing.
 */
#include "platform/ui/UiTestContextClick.h"

#include "platform/ui/QvWindow_p.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

void CUiTestContextClick::At(CWnd* pWnd, POINT pt)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    const QPoint at(pt.x, pt.y);
    QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, at);
    // The request carries the point in both widget and screen coordinates.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &request);
    QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, at);
    QApplication::processEvents();
}
