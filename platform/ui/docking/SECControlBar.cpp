/*
 * Puts a control bar into a QDockWidget of the frame's QMainWindow, docks or floats it, and saves
 * and restores its place. The methods reach the dock through DockOf and the frame through FrameOf,
 * and do nothing or return an empty value when the one they need is missing. Moves read the
 * visibility first and restore it with QvShowBar, so a bar still waiting for its frame goes on
 * waiting. LoadState is built on the same moves as a caller's.
 */
#include "platform/ui/docking/SECControlBar.h"

#include "platform/core/AppProfile.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/docking/QvBarState_p.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>

#include <algorithm>
#include <array>
#include <span>

IMPLEMENT_DYNAMIC(SECControlBar, CControlBar)

namespace {

constexpr const char* kSideKey = "Side";
constexpr const char* kVisibleKey = "Synlig";
constexpr const char* kRectKey = "Rektangel";

// The first matching side in the order of kQvBarSides wins; a style without a side docks at the
// left.
Qt::DockWidgetArea AreaOf(DWORD dwStyle)
{
    for (const auto& side : kQvBarSides)
        if (dwStyle & side.align)
            return side.dockArea;
    return Qt::LeftDockWidgetArea;
}

// The link of a bar: its widget is the client area inside the dock, which
// goes with it.
class QvDockBarWindow : public QvWindow {
public:
    QvDockBarWindow(CWnd* pBar, QDockWidget* dock, QWidget* client) : QvWindow(pBar, client), m_dock(dock) {}
    ~QvDockBarWindow() override
    {
        // The pointer is null when the frame has already deleted the dock, its child. deleteLater
        // leaves time for an event of the dock that is still being handled.
        if (m_dock)
            m_dock->deleteLater();
    }
    QDockWidget* Dock() const { return m_dock; }
    void SetText(const CString& text) override
    {
        if (m_dock)
            m_dock->setWindowTitle(QString::fromUtf8(text.c_str()));
    }

private:
    QPointer<QDockWidget> m_dock;
};

QDockWidget* DockOf(const CWnd* pBar)
{
    auto* pWindow = dynamic_cast<QvDockBarWindow*>(QvWindow::Of(pBar));
    return pWindow ? pWindow->Dock() : nullptr;
}

// A floating dock keeps the frame as its parent, so it is found here too.
QMainWindow* FrameOf(const QDockWidget* dock)
{
    return dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
}

} // namespace

BOOL SECControlBar::Create(CWnd* pParentWnd, const char* lpszWindowName, DWORD dwStyle, UINT nID)
{
    // The rectangle is empty because the dock layout or Float gives the size.
    return CWnd::Create(lpszWindowName, dwStyle | WS_CHILD, RECT{}, pParentWnd, nID);
}

QvWindow* SECControlBar::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* dock = new QDockWidget;
    // The name comes from the ID, so bars of one frame need different IDs to be told apart by it.
    dock->setObjectName(QStringLiteral("bar%1").arg(cs.nID));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    auto* client = new QvPaintWidget;
    dock->setWidget(client);
    auto* pWindow = new QvDockBarWindow(this, dock, client);
    if (auto* frame = qobject_cast<QMainWindow*>(QvWindow::WidgetOf(pParent)))
        frame->addDockWidget(AreaOf(cs.style), dock);
    else
        dock->setFloating(true);
    return pWindow;
}

// 0 stands for floating, and also for a bar without a dock or frame. SaveState stores this value
// and LoadState reads 0 as floating.
DWORD SECControlBar::GetDockSide() const
{
    const QDockWidget* dock = DockOf(this);
    const QMainWindow* frame = FrameOf(dock);
    if (!frame || dock->isFloating())
        return 0;
    const Qt::DockWidgetArea area = frame->dockWidgetArea(const_cast<QDockWidget*>(dock));
    for (const auto& side : kQvBarSides)
        if (side.dockArea == area)
            return side.align;
    return 0;
}

void SECControlBar::DockAt(DWORD dwAlign)
{
    QDockWidget* dock = DockOf(this);
    if (QMainWindow* frame = FrameOf(dock)) {
        // Read before the move, which can itself change the visibility.
        const bool shown = QvIsBarShown(dock);
        dock->setFloating(false);
        frame->addDockWidget(AreaOf(dwAlign), dock);
        QvShowBar(dock, shown);
    }
}

void SECControlBar::Float(const RECT& rcScreen)
{
    // A tool window: its frame owns it and keeps it above itself.
    if (QDockWidget* dock = DockOf(this)) {
        // Must come before hide, which marks the bar as hidden on purpose; QvIsBarShown would then
        // be false even for a bar that was waiting for its frame.
        const bool shown = QvIsBarShown(dock);
        // Hidden while it becomes a window, so that it does not appear at another place first.
        dock->hide();
        dock->setFloating(true);
        dock->setGeometry(rcScreen.left, rcScreen.top, rcScreen.right - rcScreen.left, rcScreen.bottom - rcScreen.top);
        QvShowBar(dock, shown);
    }
}

void SECControlBar::SetDockedExtent(int nExtent)
{
    const DWORD side = GetDockSide();
    QDockWidget* dock = DockOf(this);
    if (QMainWindow* frame = FrameOf(dock); frame && side) {
        // A bar at the left or right is sized by its width, one at the top or bottom by its
        // height.
        const bool across = side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT;
        frame->resizeDocks({dock}, {std::clamp(nExtent, kQvBarMinExtent, kQvBarMaxExtent)},
                           across ? Qt::Horizontal : Qt::Vertical);
    }
}

void SECControlBar::SetTakesFocus(BOOL bTakesFocus)
{
    QDockWidget* dock = DockOf(this);
    if (!dock)
        return;
    const Qt::FocusPolicy policy = bTakesFocus ? Qt::StrongFocus : Qt::NoFocus;
    // Reaches only the widgets that are inside the dock now; those added later keep their own
    // policy.
    for (QWidget* w : dock->findChildren<QWidget*>())
        w->setFocusPolicy(policy);
}

BOOL SECControlBar::IsShownInFrame() const
{
    const QDockWidget* dock = DockOf(this);
    return dock && QvIsBarShown(dock) ? TRUE : FALSE;
}

RECT SECControlBar::GetBarRect() const
{
    const QDockWidget* dock = DockOf(this);
    if (!dock)
        return RECT{};
    // Screen coordinates when floating, the frame's when docked. QRect::right() is the last pixel
    // inside, so the exclusive edges of the RECT are worked out from the width and height.
    const QRect r = dock->geometry();
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

BOOL SECControlBar::SaveState(const char* pszSection) const
{
    if (!DockOf(this))
        return FALSE;
    const RECT r = GetBarRect();
    CString rect;
    // Left, top, width and height, the order in which LoadState reads them.
    rect.Format("%ld,%ld,%ld,%ld", long(r.left), long(r.top), long(r.right - r.left), long(r.bottom - r.top));
    // The first failed write ends the chain; values written before it stay.
    return CAppProfile::WriteProfileInt(pszSection, kSideKey, int(GetDockSide())) &&
           CAppProfile::WriteProfileInt(pszSection, kVisibleKey, IsShownInFrame() ? 1 : 0) &&
           CAppProfile::WriteProfileString(pszSection, kRectKey, rect);
}

BOOL SECControlBar::LoadState(const char* pszSection)
{
    QDockWidget* dock = DockOf(this);
    QMainWindow* frame = FrameOf(dock);
    const CString sideText = CAppProfile::GetProfileString(pszSection, kSideKey);
    const CString visibleText = CAppProfile::GetProfileString(pszSection, kVisibleKey);
    const CString rectText = CAppProfile::GetProfileString(pszSection, kRectKey);
    // One entry with text is enough to go on; with none the bar stays as it was created.
    if (!frame || (sideText.IsEmpty() && visibleText.IsEmpty() && rectText.IsEmpty()))
        return FALSE;
    std::array<int, 4> side{}, rect{};
    // A number that is neither 0 nor a known side is rejected here, since AreaOf would take it for
    // some side anyway. The bar then stays where it is.
    const bool bSide = QvParseBarNumbers(sideText, std::span(side).first(1)) &&
                       (side[0] == 0 || std::any_of(std::begin(kQvBarSides), std::end(kQvBarSides),
                                                    [&](const auto& s) { return DWORD(side[0]) == s.align; }));
    const bool bRect = QvParseBarNumbers(rectText, rect);
    // With no saved rectangle the extents are still 0 and become kQvBarMinExtent.
    const int cx = std::clamp(rect[2], kQvBarMinExtent, kQvBarMaxExtent);
    const int cy = std::clamp(rect[3], kQvBarMinExtent, kQvBarMaxExtent);
    if (bSide && side[0] == 0) {
        // Floating: where it was, but never off the screen.
        const QRect r = QvKeepOnScreen(QRect(bRect ? rect[0] : 0, bRect ? rect[1] : 0, cx, cy));
        // right() + 1 makes the edge exclusive: left 100 and width 200 give right() 299 and an
        // edge of 300, from which Float gets 200 again.
        Float(RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    } else if (bSide) {
        DockAt(DWORD(side[0]));
        // Must follow DockAt, because SetDockedExtent asks GetDockSide which way to resize.
        if (bRect)
            SetDockedExtent(side[0] == int(CBRS_ALIGN_LEFT) || side[0] == int(CBRS_ALIGN_RIGHT) ? cx : cy);
    }
    std::array<int, 4> visible{};
    // Comes last because Float and DockAt keep the visibility they find. Anything but 0 or 1
    // leaves it unchanged.
    if (QvParseBarNumbers(visibleText, std::span(visible).first(1)) && (visible[0] == 0 || visible[0] == 1))
        QvShowBar(dock, visible[0] == 1);
    return TRUE;
}
