#include "platform/ui/MessageBoxResponder.h"

#include "platform/ui/QvWindow_p.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace {

struct ButtonKind {
    int answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

const ButtonKind kButtons[] = {
    {IDOK, "OK", QMessageBox::AcceptRole},
    {IDCANCEL, "Avbryt", QMessageBox::RejectRole},
    {IDYES, "Ja", QMessageBox::YesRole},
    {IDNO, "Nei", QMessageBox::NoRole},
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
    box.exec();
    const auto it = answers.find(box.clickedButton());
    return it != answers.end() ? it->second : request.GetDeclineAnswer();
}

void CMessageBoxResponder::Beep(UINT)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}
