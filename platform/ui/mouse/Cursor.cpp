#include "platform/ui/mouse/Cursor.h"

#include "platform/ui/QvWindow_p.h"
#include "platform/ui/mouse/QvMouse_p.h"

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {

constexpr std::uintptr_t kResourceBase = 0x100000;

std::map<UINT, int>& CursorResources()
{
    static std::map<UINT, int> resources;
    return resources;
}

struct SCursorState {
    HCURSOR hCurrent = nullptr;
    QPointer<QWidget> widget; // where the current cursor shows
};

SCursorState& State()
{
    static SCursorState state;
    return state;
}

const char* const kCursorProperty = "qvCursorSet";

bool ShapeOf(int nIdc, Qt::CursorShape& rShape)
{
    static const std::map<int, Qt::CursorShape> shapes = {
        {IDC_ARROW, Qt::ArrowCursor},     {IDC_IBEAM, Qt::IBeamCursor},     {IDC_WAIT, Qt::WaitCursor},
        {IDC_CROSS, Qt::CrossCursor},     {IDC_SIZENWSE, Qt::SizeFDiagCursor}, {IDC_SIZENESW, Qt::SizeBDiagCursor},
        {IDC_SIZEWE, Qt::SizeHorCursor},  {IDC_SIZENS, Qt::SizeVerCursor},  {IDC_SIZEALL, Qt::SizeAllCursor},
    };
    const auto it = shapes.find(nIdc);
    if (it == shapes.end())
        return false;
    rShape = it->second;
    return true;
}

HCURSOR MakeHandle(std::uintptr_t value)
{
    return reinterpret_cast<HCURSOR>(value);
}

// The shape a handle shows.
bool ShapeOfHandle(HCURSOR hCursor, Qt::CursorShape& rShape)
{
    const auto value = reinterpret_cast<std::uintptr_t>(hCursor);
    if (value < kResourceBase)
        return ShapeOf(int(value), rShape);
    const auto it = CursorResources().find(UINT(value - kResourceBase));
    return it != CursorResources().end() && ShapeOf(it->second, rShape);
}

void ShowOn(QWidget* widget, HCURSOR hCursor)
{
    if (!widget)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (hCursor && ShapeOfHandle(hCursor, shape)) {
        widget->setCursor(shape);
        widget->setProperty(kCursorProperty, true);
    } else if (widget->property(kCursorProperty).toBool()) {
        widget->unsetCursor();
        widget->setProperty(kCursorProperty, false);
    }
}

} // namespace

HCURSOR LoadStandardCursor(int nIdc)
{
    Qt::CursorShape shape;
    return ShapeOf(nIdc, shape) ? MakeHandle(std::uintptr_t(nIdc)) : nullptr;
}

HCURSOR LoadCursorResource(UINT nResourceId)
{
    return CursorResources().count(nResourceId) ? MakeHandle(kResourceBase + nResourceId) : nullptr;
}

void RegisterCursorResource(UINT nResourceId, int nIdcShape)
{
    CursorResources()[nResourceId] = nIdcShape;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    SCursorState& state = State();
    const HCURSOR hOld = state.hCurrent;
    state.hCurrent = hCursor;
    ShowOn(state.widget, hCursor);
    return hOld;
}

HCURSOR GetCursor()
{
    return State().hCurrent;
}

WPARAM QvMouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM keys = 0;
    keys |= (buttons & Qt::LeftButton) ? MK_LBUTTON : 0;
    keys |= (buttons & Qt::RightButton) ? MK_RBUTTON : 0;
    keys |= (modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0;
    keys |= (modifiers & Qt::ControlModifier) ? MK_CONTROL : 0;
    return keys;
}

void QvSetCursorFromWindow(CWnd* pWnd, QWidget* client, UINT nMouseMessage)
{
    CWnd* pTarget = CWnd::GetCapture() ? CWnd::GetCapture() : pWnd;
    QWidget* widget = pTarget == pWnd ? client : QvWindow::Of(pTarget) ? QvWindow::Of(pTarget)->ClientWidget() : nullptr;
    SCursorState& state = State();
    state.widget = widget;
    const HWND hWnd = pTarget->GetSafeHwnd();
    if (!pTarget->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(WORD(HTCLIENT), WORD(nMouseMessage)))) {
        state.hCurrent = nullptr;
        ShowOn(state.widget, nullptr);
    }
}
