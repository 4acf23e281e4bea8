#include "platform/ui/docking/QvBarState_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

// Shows a floating bar when its frame's window shows, unless the bar was
// hidden on purpose meanwhile; it goes with the bar.
class QvShowWithOwner : public QObject {
public:
    QvShowWithOwner(QWidget* bar, QWidget* owner) : QObject(bar), m_bar(bar), m_owner(owner)
    {
        owner->installEventFilter(this);
    }
    ~QvShowWithOwner() override
    {
        if (m_owner)
            m_owner->removeEventFilter(this);
    }
    static QvShowWithOwner* Of(const QWidget* bar)
    {
        // By its class (it has no meta object of its own).
        for (QObject* child : bar->children())
            if (auto* pWait = dynamic_cast<QvShowWithOwner*>(child))
                return pWait;
        return nullptr;
    }
    // Hidden by nobody's wish: an explicit hide marks the bar.
    static bool Waits(const QWidget* bar)
    {
        return bar->isHidden() && !bar->testAttribute(Qt::WA_WState_ExplicitShowHide) && Of(bar);
    }

protected:
    // The frame hears of its showing before its window is on the screen:
    // the bar comes after that.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_owner && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, [this] { ShowBar(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void ShowBar()
    {
        if (!m_owner || !m_owner->isVisible())
            return; // hidden again meanwhile: waits for the next time
        QWidget* bar = m_bar;
        const bool bShow = Waits(bar) && bar->isWindow();
        delete this;
        if (bShow)
            bar->show();
    }

    QWidget* m_bar;
    QPointer<QWidget> m_owner;
};

} // namespace

bool QvParseBarNumbers(const CString& text, std::span<int> numbers)
{
    const char* p = text.c_str();
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        while (*p == ' ' || (n > 0 && *p == ','))
            ++p;
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(p, &end, 10);
        if (end == p || errno == ERANGE || value < -kQvBarMaxExtent * 4 || value > kQvBarMaxExtent * 4)
            return false;
        numbers[n] = int(value);
        p = end;
    }
    while (*p == ' ')
        ++p;
    return *p == '\0';
}

QRect QvKeepOnScreen(const QRect& rect)
{
    QRect area(0, 0, 1024, 768);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    qint64 best = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry() & rect;
        if (const qint64 size = qint64(common.width()) * common.height(); !common.isEmpty() && size > best) {
            best = size;
            area = screen->availableGeometry();
        }
    }
    QRect r(rect.topLeft(), QSize(std::min(rect.width(), area.width()), std::min(rect.height(), area.height())));
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    return r;
}

void QvShowBar(QWidget* bar, bool bShow)
{
    QWidget* owner = bar->parentWidget() ? bar->parentWidget()->window() : nullptr;
    if (!bShow || !bar->isWindow() || !owner || owner->isVisible()) {
        delete QvShowWithOwner::Of(bar);
        bar->setVisible(bShow);
        return;
    }
    bar->hide();
    bar->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    if (!QvShowWithOwner::Of(bar))
        new QvShowWithOwner(bar, owner);
}

bool QvIsBarShown(const QWidget* bar)
{
    return !bar->isHidden() || QvShowWithOwner::Waits(bar);
}
