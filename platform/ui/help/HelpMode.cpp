/*
 * Finds what a window is help for and runs the help mode. Begin installs an event filter on the
 * application, which turns the next click into a target through HelpTargets::Of and passes it to
 * CHelpRequests. The mode ends with that click, Escape, End or the program losing activation.
 * After a click the filter stays installed, though no longer active, until it has swallowed the
 * mouse release.
 */
#include "platform/ui/help/HelpMode.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/QvWindow_p.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <memory>

namespace HelpTargets {

SHelpTarget Of(CWnd* pWnd)
{
    SHelpTarget target;
    CWnd* pChild = nullptr;
    // pChild trails one step behind p, so it is the direct child through which the walk reached p.
    // If the starting window itself answers, there is no child and the control is 0.
    for (CWnd* p = pWnd; p; pChild = p, p = p->GetParent()) {
        const UINT nControl = pChild ? UINT(pChild->GetDlgCtrlID()) : 0;
        // A dialog without a template id is asked for a help context like other windows.
        if (auto* pDialog = dynamic_cast<CDialog*>(p); pDialog && pDialog->GetTemplateID()) {
            target.kind = SHelpTarget::dialog;
            target.nId = pDialog->GetTemplateID();
            target.nControlId = nControl;
            return target;
        }
        if (const UINT nId = CHelpRequests::ContextOf(p)) {
            target.kind = SHelpTarget::context;
            target.nId = nId;
            target.nControlId = nControl;
            return target;
        }
        if (p->IsFrameWnd())
            break; // the frame's views were asked
    }
    return target;
}

} // namespace HelpTargets

namespace {

// Watches the events of the program while the help mode lasts, and the
// release of the click that ended it, which goes nowhere either.
class HelpModeFilter : public QObject {
public:
    bool IsActive() const { return m_bActive; }
    // The help cursor goes; the filter goes too unless a release is due.
    void Stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Remove();

    bool m_bActive = true;
    bool m_bSwallowRelease = false;
};

// The pointer clears itself if the application deletes the filter, its child.
QPointer<HelpModeFilter>& TheFilter()
{
    static QPointer<HelpModeFilter> filter;
    return filter;
}

void HelpModeFilter::Stop()
{
    if (!m_bActive)
        return;
    m_bActive = false;
    // Undoes the one override set in Begin; the check of m_bActive above keeps it from being
    // undone twice.
    QGuiApplication::restoreOverrideCursor();
    if (!m_bSwallowRelease)
        Remove();
}

void HelpModeFilter::Remove()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // Begin may have installed a new filter while this one waited for its release; that one must
    // stay registered.
    if (TheFilter() == this)
        TheFilter() = nullptr;
    deleteLater(); // it may be inside its own event
}

bool HelpModeFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bActive) {
        if (m_bSwallowRelease && event->type() == QEvent::MouseButtonRelease) {
            m_bSwallowRelease = false;
            Remove();
            return true;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Qt delivers a press to the native window object before the widget; letting that one
        // through brings the press here again with the widget.
        if (!watched->isWidgetType())
            return false;
        CWnd* pWnd = QvWindow::FromWidget(static_cast<QWidget*>(watched));
        const SHelpTarget target = pWnd ? HelpTargets::Of(pWnd) : SHelpTarget();
        // Set before Stop, which would otherwise remove the filter and let the release reach the
        // window.
        m_bSwallowRelease = true;
        // The mode ends before the help is shown, so clicks in anything Show opens work normally.
        Stop();
        if (pWnd)
            CHelpRequests::Show(target);
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            Stop();
            return true;
        }
        return false;
    case QEvent::ApplicationDeactivate:
        Stop();
        return false;
    default:
        return false;
    }
}

} // namespace

void CHelpMode::Begin()
{
    if (IsActive() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* pFilter = new HelpModeFilter;
    pFilter->setParent(QCoreApplication::instance());
    TheFilter() = pFilter;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
    QCoreApplication::instance()->installEventFilter(pFilter);
}

BOOL CHelpMode::IsActive()
{
    return TheFilter() && TheFilter()->IsActive();
}

void CHelpMode::End()
{
    if (TheFilter())
        TheFilter()->Stop();
}
