/*
 * Hands out cursor handles for standard shapes and numbered resources, and shows the current one
 * on a Qt widget. A handle is the address of a map element that stays for the program's life, so
 * callers may keep it and need not free it; just the QCursor inside comes and goes with the
 * application. On a mouse message QvSetCursorFromWindow notes the widget and sends WM_SETCURSOR,
 * and a SetCursor call made by the handler shows its cursor on that widget. A property on the
 * widget records the handle, which ShowOn and QvShownCursor read back.
 */
#include "platform/ui/mouse/Cursor.h"

#include "platform/core/CursorResource.h"
#include "platform/core/Resources.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/mouse/QvMouse_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <limits>
#include <map>
#include <optional>

// A cursor: a standard shape, or a picture with its hot spot. Its Qt
// cursor is made at its first show and let go with the application.
struct QvCursorHandle {
    Qt::CursorShape shape = Qt::ArrowCursor; // Qt::BitmapCursor for a picture
    QImage picture;
    QPoint hotSpot;
    std::optional<QCursor> cursor;
};

namespace {

// Handles live in maps, whose elements never move, for the program's life.
std::map<int, QvCursorHandle>& StandardCursors()
{
    static std::map<int, QvCursorHandle> cursors = [] {
        const std::pair<int, Qt::CursorShape> shapes[] = {
            {IDC_ARROW, Qt::ArrowCursor},       {IDC_IBEAM, Qt::IBeamCursor},
            {IDC_WAIT, Qt::WaitCursor},         {IDC_CROSS, Qt::CrossCursor},
            {IDC_SIZENWSE, Qt::SizeFDiagCursor}, {IDC_SIZENESW, Qt::SizeBDiagCursor},
            {IDC_SIZEWE, Qt::SizeHorCursor},    {IDC_SIZENS, Qt::SizeVerCursor},
            {IDC_SIZEALL, Qt::SizeAllCursor},
        };
        std::map<int, QvCursorHandle> standard;
        for (const auto& [nIdc, shape] : shapes)
            standard[nIdc].shape = shape;
        return standard;
    }();
    return cursors;
}

// The resources registered with a standard shape.
std::map<UINT, QvCursorHandle>& ShapeResources()
{
    static std::map<UINT, QvCursorHandle> resources;
    return resources;
}

// The resources loaded from their pictures.
std::map<UINT, QvCursorHandle>& PictureResources()
{
    static std::map<UINT, QvCursorHandle> resources;
    return resources;
}

// SetCursor changes the handle, QvSetCursorFromWindow the widget as well. The QPointer turns null
// when the widget is deleted, and ShowOn then does nothing.
struct SCursorState {
    HCURSOR hCurrent = nullptr;
    QPointer<QWidget> widget; // where the current cursor shows
};

SCursorState& State()
{
    static SCursorState state;
    return state;
}

// Holds the handle as a number. Its presence marks a cursor that was set here, as opposed to one
// the widget got from other code.
const char* const kCursorProperty = "qvCursorSet";

bool g_bReleaseRegistered = false;

// The Qt cursors go with the application (a picture's pixmap may not
// outlive the GUI); the next application makes them anew.
void ReleaseQtCursors()
{
    // The handles themselves stay valid; the next show fills in their Qt cursors again.
    for (auto& [nIdc, handle] : StandardCursors())
        handle.cursor.reset();
    for (auto* resources : {&ShapeResources(), &PictureResources()})
        for (auto& [nId, handle] : *resources)
            handle.cursor.reset();
    // The routine runs once for each registration, so the next application must register it anew.
    g_bReleaseRegistered = false;
}

const QCursor& QtCursorOf(QvCursorHandle& handle)
{
    // Made this late because a pixmap needs a running GUI application, while a handle with its
    // QImage can be loaded before there is one.
    if (!handle.cursor) {
        if (handle.shape == Qt::BitmapCursor)
            handle.cursor.emplace(QPixmap::fromImage(handle.picture), handle.hotSpot.x(), handle.hotSpot.y());
        else
            handle.cursor.emplace(handle.shape);
        if (!g_bReleaseRegistered) {
            qAddPostRoutine(ReleaseQtCursors);
            g_bReleaseRegistered = true;
        }
    }
    return *handle.cursor;
}

// The picture of a cursor resource, or a null image when it is unfit.
QImage PictureOf(const QvCursorResource& res)
{
    // fromData takes the length as an int, so a larger size would not survive the cast below.
    if (res.size > std::size_t(std::numeric_limits<int>::max()))
        return QImage();
    QImage picture = QImage::fromData(res.bytes, int(res.size));
    // The hot spot must lie on the picture: at 32 x 32 pixels 31 is the last valid coordinate and
    // 32 is refused.
    if (picture.isNull() || picture.width() > QV_MAX_CURSOR_SIDE || picture.height() > QV_MAX_CURSOR_SIDE ||
        !picture.rect().contains(res.xHotSpot, res.yHotSpot))
        return QImage();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

void ShowOn(QWidget* widget, HCURSOR hCursor)
{
    if (!widget)
        return;
    if (hCursor) {
        widget->setCursor(QtCursorOf(*hCursor));
        widget->setProperty(kCursorProperty, QVariant::fromValue(reinterpret_cast<quintptr>(hCursor)));
    } else if (widget->property(kCursorProperty).isValid()) {
        // Only a cursor set through this function is taken off; one from other code stays.
        // Clearing the property makes a second call do nothing.
        widget->unsetCursor();
        widget->setProperty(kCursorProperty, QVariant());
    }
}

} // namespace

HCURSOR LoadStandardCursor(int nIdc)
{
    const auto it = StandardCursors().find(nIdc);
    return it == StandardCursors().end() ? nullptr : &it->second;
}

HCURSOR LoadCursorResource(UINT nResourceId)
{
    // A picture already loaded comes first, then the picture in the resources, and last a
    // registered shape. A shape thus serves as the substitute for a missing or unfit picture.
    auto& pictures = PictureResources();
    if (const auto it = pictures.find(nResourceId); it != pictures.end())
        return &it->second;
    if (const QvCursorResource* res = CResources::FindCursor(nResourceId)) {
        QImage picture = PictureOf(*res);
        if (!picture.isNull()) {
            // The entry is made only once the picture has passed. An earlier one would be found by
            // the lookup above at the next call and pass for a loaded cursor.
            QvCursorHandle& handle = pictures[nResourceId];
            handle.shape = Qt::BitmapCursor;
            handle.picture = std::move(picture);
            handle.hotSpot = QPoint(res->xHotSpot, res->yHotSpot);
            return &handle;
        }
    }
    const auto it = ShapeResources().find(nResourceId);
    return it == ShapeResources().end() ? nullptr : &it->second;
}

void RegisterCursorResource(UINT nResourceId, int nIdcShape)
{
    const auto standard = StandardCursors().find(nIdcShape);
    // An unknown shape number is ignored and leaves an earlier registration as it was.
    if (standard == StandardCursors().end())
        return;
    QvCursorHandle& handle = ShapeResources()[nResourceId];
    handle.shape = standard->second.shape;
    // The handle is changed in place, so callers that hold it get the new shape. The old Qt cursor
    // must go, or QtCursorOf would keep returning it; a widget that shows it changes at its next
    // SetCursor.
    handle.cursor.reset();
}

BOOL GetCursorPicture(HCURSOR hCursor, SIZE* pSize, POINT* pHotSpot)
{
    // A handle with a standard shape has no picture to measure; the caller's variables are then
    // left untouched.
    if (!hCursor || hCursor->shape != Qt::BitmapCursor)
        return FALSE;
    if (pSize)
        *pSize = SIZE{hCursor->picture.width(), hCursor->picture.height()};
    if (pHotSpot)
        *pHotSpot = POINT{hCursor->hotSpot.x(), hCursor->hotSpot.y()};
    return TRUE;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    SCursorState& state = State();
    const HCURSOR hOld = state.hCurrent;
    // Recorded even when no widget is noted, so GetCursor and the next caller's return value are
    // right without one.
    state.hCurrent = hCursor;
    ShowOn(state.widget, hCursor);
    return hOld;
}

HCURSOR GetCursor()
{
    return State().hCurrent;
}

HCURSOR QvShownCursor(QWidget* widget)
{
    if (!widget || !widget->testAttribute(Qt::WA_SetCursor))
        return nullptr;
    const auto hCursor = reinterpret_cast<HCURSOR>(widget->property(kCursorProperty).value<quintptr>());
    // The property can outlast the cursor: when other code has since set a different one on the
    // widget, the comparison fails and the result is null.
    return hCursor && widget->cursor() == QtCursorOf(*hCursor) ? hCursor : nullptr;
}

WPARAM QvMouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Left button with Shift gives MK_LBUTTON | MK_SHIFT. Buttons and modifiers not listed here
    // leave no trace in the result.
    WPARAM keys = 0;
    keys |= (buttons & Qt::LeftButton) ? MK_LBUTTON : 0;
    keys |= (buttons & Qt::RightButton) ? MK_RBUTTON : 0;
    keys |= (modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0;
    keys |= (modifiers & Qt::ControlModifier) ? MK_CONTROL : 0;
    return keys;
}

void QvSetCursorFromWindow(CWnd* pWnd, QWidget* client, UINT nMouseMessage)
{
    // While a window holds the capture it decides on the cursor, even with the mouse over another
    // window.
    CWnd* pTarget = CWnd::GetCapture() ? CWnd::GetCapture() : pWnd;
    // The client widget passed in belongs to pWnd; for a different holder of the capture its own
    // is looked up, and null is allowed.
    QWidget* widget = pTarget == pWnd ? client : QvWindow::Of(pTarget) ? QvWindow::Of(pTarget)->ClientWidget() : nullptr;
    SCursorState& state = State();
    // Must be set before the message goes out, because a SetCursor in the handler shows its cursor
    // on this widget.
    state.widget = widget;
    const HWND hWnd = pTarget->GetSafeHwnd();
    if (!pTarget->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(WORD(HTCLIENT), WORD(nMouseMessage)))) {
        // Zero means that the handler left the cursor alone, so the one shown before is taken off,
        // even one the handler has just set. state.widget is read again because the handler may
        // have deleted the widget.
        state.hCurrent = nullptr;
        ShowOn(state.widget, nullptr);
    }
}
