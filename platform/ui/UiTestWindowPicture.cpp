#include "platform/ui/UiTestWindowPicture.h"

#include "platform/ui/QvWindow_p.h"
#include "platform/ui/UiTestPicture_p.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

CUiTest::Picture QvWindowPicture(CWnd* pWnd)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    return w ? QvTestPicture(w->grab().toImage()) : CUiTest::Picture{};
}
