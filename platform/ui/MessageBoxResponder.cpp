#include "platform/ui/MessageBoxResponder.h"

#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <map>

namespace {

struct ButtonKind {
    int answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

// The letters answer the box as on the original platform: J, N, A.
const ButtonKind kButtons[] = {
    {IDOK, "OK", QMessageBox::AcceptRole},
    {IDCANCEL, "&Avbryt", QMessageBox::RejectRole},
    {IDYES, "&Ja", QMessageBox::YesRole},
    {IDNO, "&Nei", QMessageBox::NoRole},
};

QMessageBox::Icon IconOf(UINT icon)
{
    switch (icon) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The normal cursor while the box waits for the user, the wait cursor
// again afterwards.
class NormalCursorScope {
public:
    NormalCursorScope() : m_waiting(QGuiApplication::overrideCursor() != nullptr)
    {
        if (m_waiting)
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~NormalCursorScope()
    {
        if (m_waiting)
            QGuiApplication::restoreOverrideCursor();
    }
    NormalCursorScope(const NormalCursorScope&) = delete;
    NormalCursorScope& operator=(const NormalCursorScope&) = delete;

private:
    bool m_waiting;
};

// The window that was active, its active document window and the focus
// come back when the box goes: closing a box must not bring another
// document to the front.
class ActiveWindowScope {
public:
    ActiveWindowScope()
        : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget())
    {
        if (auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd()))
            if (CMDIChildWnd* pChild = pMain->MDIGetActive())
                m_hChild = pChild->GetSafeHwnd();
    }
    ~ActiveWindowScope()
    {
        if (auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd()))
            if (CWnd* pChild = m_hChild ? CWnd::FromHandle(m_hChild) : nullptr; pChild && pMain->MDIGetActive() != pChild)
                pMain->MDIActivate(pChild);
        if (m_window && m_window->isVisible())
            m_window->activateWindow();
        if (m_focus && m_focus->isVisible() && m_focus->isEnabled())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    ActiveWindowScope(const ActiveWindowScope&) = delete;
    ActiveWindowScope& operator=(const ActiveWindowScope&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
    HWND m_hChild = nullptr;
};

} // namespace

int CMessageBoxResponder::Answer(const CMessageBoxRequest& request)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return request.GetDeclineAnswer();
    QWidget* owner = QvWindow::WidgetOf(AfxGetMainWnd());
    QMessageBox box(owner && owner->isVisible() ? owner : nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromUtf8(request.caption.c_str()));
    box.setText(QString::fromUtf8(request.text.c_str()));
    box.setIcon(IconOf(request.GetIcon()));
    std::map<QAbstractButton*, int> answers;
    for (const int answer : request.GetAnswers()) {
        for (const ButtonKind& kind : kButtons) {
            if (kind.answer != answer)
                continue;
            QPushButton* button = box.addButton(QString::fromUtf8(kind.text), kind.role);
            answers[button] = answer;
            if (answer == request.GetDefaultAnswer())
                box.setDefaultButton(button);
            if (answer == IDCANCEL || (answer == IDOK && request.GetAnswers().size() == 1))
                box.setEscapeButton(button);
        }
    }
    NormalCursorScope cursor;
    ActiveWindowScope active;
    box.exec();
    const auto it = answers.find(box.clickedButton());
    return it != answers.end() ? it->second : request.GetDeclineAnswer();
}

void CMessageBoxResponder::Beep(UINT)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}
