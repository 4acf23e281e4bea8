#pragma once
// Private to the window layer (names Qt): mouse keys and the cursor of the
// window under the mouse.

#include "platform/ui/Wnd.h"
#include "platform/ui/mouse/Cursor.h"

#include <Qt>

class QWidget;

// The MK_* flags of a mouse message.
WPARAM QvMouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// Before a mouse message: the window holding the capture, else pWnd, is
// asked for its cursor (WM_SETCURSOR); one that sets none shows its
// default cursor over client.
void QvSetCursorFromWindow(CWnd* pWnd, QWidget* client, UINT nMouseMessage);
// The cursor the widget shows, as SetCursor put it there; null for its
// default cursor.
HCURSOR QvShownCursor(QWidget* widget);
// The window of the handle is going: it no longer holds the capture.
void QvForgetCapture(HWND hWnd);
