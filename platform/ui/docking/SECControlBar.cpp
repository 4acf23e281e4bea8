#include "platform/ui/docking/SECControlBar.h"

#include "platform/core/AppProfile.h"
#include "platform/ui/QvWindow_p.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

IMPLEMENT_DYNAMIC(SECControlBar, CControlBar)

namespace {

constexpr const char* kSideKey = "Side";
constexpr const char* kVisibleKey = "Synlig";
constexpr const char* kRectKey = "Rektangel";
// The smallest and largest size a restored bar takes, in pixels.
constexpr int kMinExtent = 20;
constexpr int kMaxExtent = 16384;

const struct {
    DWORD align;
    Qt::DockWidgetArea area;
} kSides[] = {
    {CBRS_ALIGN_LEFT, Qt::LeftDockWidgetArea},
    {CBRS_ALIGN_TOP, Qt::TopDockWidgetArea},
    {CBRS_ALIGN_RIGHT, Qt::RightDockWidgetArea},
    {CBRS_ALIGN_BOTTOM, Qt::BottomDockWidgetArea},
};

Qt::DockWidgetArea AreaOf(DWORD dwStyle)
{
    for (const auto& side : kSides)
        if (dwStyle & side.align)
            return side.area;
    return Qt::LeftDockWidgetArea;
}

// The link of a bar: its widget is the client area inside the dock, which
// goes with it.
class QvDockBarWindow : public QvWindow {
public:
    QvDockBarWindow(CWnd* pBar, QDockWidget* dock, QWidget* client) : QvWindow(pBar, client), m_dock(dock) {}
    ~QvDockBarWindow() override
    {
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

QMainWindow* FrameOf(const QDockWidget* dock)
{
    return dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
}

// Up to four decimal numbers separated by ',' and blanks; false when the
// text holds anything else or a number is out of range.
bool ParseNumbers(const CString& text, std::array<int, 4>& numbers, int nWanted)
{
    const char* p = text.c_str();
    for (int n = 0; n < nWanted; ++n) {
        while (*p == ' ' || (n > 0 && *p == ','))
            ++p;
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(p, &end, 10);
        if (end == p || errno == ERANGE || value < -kMaxExtent * 4 || value > kMaxExtent * 4)
            return false;
        numbers[std::size_t(n)] = int(value);
        p = end;
    }
    while (*p == ' ')
        ++p;
    return *p == '\0';
}

} // namespace

BOOL SECControlBar::Create(CWnd* pParentWnd, const char* lpszWindowName, DWORD dwStyle, UINT nID)
{
    return CWnd::Create(lpszWindowName, dwStyle | WS_CHILD, RECT{}, pParentWnd, nID);
}

QvWindow* SECControlBar::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* dock = new QDockWidget;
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

DWORD SECControlBar::GetDockSide() const
{
    const QDockWidget* dock = DockOf(this);
    const QMainWindow* frame = FrameOf(dock);
    if (!frame || dock->isFloating())
        return 0;
    const Qt::DockWidgetArea area = frame->dockWidgetArea(const_cast<QDockWidget*>(dock));
    for (const auto& side : kSides)
        if (side.area == area)
            return side.align;
    return 0;
}

void SECControlBar::DockAt(DWORD dwAlign)
{
    QDockWidget* dock = DockOf(this);
    if (QMainWindow* frame = FrameOf(dock)) {
        const bool shown = !dock->isHidden();
        dock->setFloating(false);
        frame->addDockWidget(AreaOf(dwAlign), dock);
        dock->setVisible(shown);
    }
}

void SECControlBar::Float(const RECT& rcScreen)
{
    if (QDockWidget* dock = DockOf(this)) {
        dock->setFloating(true);
        dock->setGeometry(rcScreen.left, rcScreen.top, rcScreen.right - rcScreen.left, rcScreen.bottom - rcScreen.top);
    }
}

void SECControlBar::SetDockedExtent(int nExtent)
{
    const DWORD side = GetDockSide();
    QDockWidget* dock = DockOf(this);
    if (QMainWindow* frame = FrameOf(dock); frame && side) {
        const bool across = side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT;
        frame->resizeDocks({dock}, {std::clamp(nExtent, kMinExtent, kMaxExtent)},
                           across ? Qt::Horizontal : Qt::Vertical);
    }
}

void SECControlBar::SetTakesFocus(BOOL bTakesFocus)
{
    QDockWidget* dock = DockOf(this);
    if (!dock)
        return;
    const Qt::FocusPolicy policy = bTakesFocus ? Qt::StrongFocus : Qt::NoFocus;
    for (QWidget* w : dock->findChildren<QWidget*>())
        w->setFocusPolicy(policy);
}

BOOL SECControlBar::IsShownInFrame() const
{
    const QDockWidget* dock = DockOf(this);
    return dock && !dock->isHidden() ? TRUE : FALSE;
}

RECT SECControlBar::GetBarRect() const
{
    const QDockWidget* dock = DockOf(this);
    if (!dock)
        return RECT{};
    const QRect r = dock->geometry();
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

BOOL SECControlBar::SaveState(const char* pszSection) const
{
    if (!DockOf(this))
        return FALSE;
    const RECT r = GetBarRect();
    CString rect;
    rect.Format("%ld,%ld,%ld,%ld", long(r.left), long(r.top), long(r.right - r.left), long(r.bottom - r.top));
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
    if (!frame || (sideText.IsEmpty() && visibleText.IsEmpty() && rectText.IsEmpty()))
        return FALSE;
    std::array<int, 4> side{}, rect{};
    const bool bSide = ParseNumbers(sideText, side, 1) &&
                       (side[0] == 0 || std::any_of(std::begin(kSides), std::end(kSides),
                                                    [&](const auto& s) { return DWORD(side[0]) == s.align; }));
    const bool bRect = ParseNumbers(rectText, rect, 4);
    const int cx = std::clamp(rect[2], kMinExtent, kMaxExtent);
    const int cy = std::clamp(rect[3], kMinExtent, kMaxExtent);
    if (bSide && side[0] == 0) {
        // Floating: where it was, but never off the screen.
        QRect area(0, 0, 1024, 768);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        QRect r(bRect ? rect[0] : area.left(), bRect ? rect[1] : area.top(), std::min(cx, area.width()),
                std::min(cy, area.height()));
        r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
        r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
        Float(RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    } else if (bSide) {
        DockAt(DWORD(side[0]));
        if (bRect)
            SetDockedExtent(side[0] == int(CBRS_ALIGN_LEFT) || side[0] == int(CBRS_ALIGN_RIGHT) ? cx : cy);
    }
    std::array<int, 4> visible{};
    if (ParseNumbers(visibleText, visible, 1) && (visible[0] == 0 || visible[0] == 1))
        dock->setVisible(visible[0] == 1);
    return TRUE;
}
