/*
 * Asks for the cursor of the window's client widget, or of null without a window object.
 */
#include "platform/ui/UiTestCursor.h"

#include "platform/ui/QvWindow_p.h"
#include "platform/ui/mouse/QvMouse_p.h"

HCURSOR CUiTestCursor::ClientCursor(CWnd* pWnd)
{
    QvWindow* pWindow = QvWindow::Of(pWnd);
    return QvShownCursor(pWindow ? pWindow->ClientWidget() : nullptr);
}
