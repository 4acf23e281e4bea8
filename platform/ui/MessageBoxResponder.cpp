#include "platform/ui/MessageBoxResponder.h"

#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/help/HelpRequest.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QMouseEvent>
#include <QScreen>
#include <QKeyEvent>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <memory>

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

// The most characters of a text a box shows; no screen holds more.
constexpr qsizetype kMaxShownChars = 20000;
// What a box needs beside its text: the title bar, the margins, the row
// of buttons, in lines of its font.
constexpr int kLinesBesideText = 10;

// A line with a word wider than the box's text is broken inside the word
// here: the box itself would grow to the screen's width first.
QString BreakLongWords(const QString& line, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const QStringList words = line.split(u' ');
    if (std::none_of(words.begin(), words.end(),
                     [&](const QString& word) { return metrics.horizontalAdvance(word) > width; }))
        return line;
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList parts;
    layout.beginLayout();
    for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
        part.setLineWidth(width);
        parts.append(line.mid(part.textStart(), part.textLength()));
    }
    layout.endLayout();
    return parts.join(u'\n');
}

// The text as a box can show it on the screen: where the lines (wrapped as
// the box wraps them, at its narrowest) would make the box taller than the
// screen, they are cut short and "..." stands for the rest.
QString FitToScreen(const QString& text, const QFont& font, const QRect& screen)
{
    const QString cut = QStringLiteral("...");
    const QFontMetrics metrics(font);
    const int lineHeight = std::max(1, metrics.lineSpacing());
    // The box wraps its text no narrower than half the screen or 500
    // pixels, less its icon.
    const int width = std::max(10 * metrics.averageCharWidth(), std::min(screen.width() / 2, 500) - 100);
    const int room = screen.height() - kLinesBesideText * lineHeight;
    const auto height = [&](const QString& lines) {
        return metrics
            .boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap | Qt::TextWrapAnywhere,
                          lines.isEmpty() ? QStringLiteral(" ") : lines)
            .height();
    };
    const bool bLong = text.size() > kMaxShownChars;
    const QStringList lines = (bLong ? text.left(kMaxShownChars) : text).split(u'\n');
    QStringList shown;
    int used = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = BreakLongWords(lines[i], font, width);
        const int h = height(line);
        const bool bLast = i + 1 == lines.size();
        // The last line needs no room for "..." unless the text went on.
        if (used + h + (bLast && !bLong ? 0 : lineHeight) <= room) {
            shown.append(line);
            used += h;
            continue;
        }
        // The longest start of the line that fits with "..." after it.
        qsizetype lo = 0, hi = line.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (used + height(line.left(mid) + cut) <= room)
                lo = mid;
            else
                hi = mid - 1;
        }
        shown.append(line.left(lo) + cut);
        return shown.join(u'\n');
    }
    if (bLong)
        shown.append(cut);
    return shown.join(u'\n');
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

// The box's help: its button "Hjelp" and F1 show the help of the message
// and leave the box open, as the help of a dialog does.
class BoxHelp : public QObject {
public:
    BoxHelp(QMessageBox& box, UINT nHelpId) : m_nHelpId(nHelpId)
    {
        m_pButton = box.addButton(QStringLiteral("Hjelp"), QMessageBox::HelpRole); // no letter: a letter would answer the box
        // F1 wherever the focus is in the box.
        box.installEventFilter(this);
        for (QWidget* pChild : box.findChildren<QWidget*>())
            pChild->installEventFilter(this);
    }
    QAbstractButton* Button() const { return m_pButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                Show();
                return true;
            }
        }
        if (watched != m_pButton)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            // The click is the help's, not an answer that closes the box.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool bInside = m_pButton->rect().contains(mouse->position().toPoint());
            m_pButton->setDown(false);
            if (bInside && mouse->button() == Qt::LeftButton)
                Show();
            return true;
        }
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
            m_pButton->setDown(false);
            Show();
            return true;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
            return true; // the release shows the help
        }
        default:
            return false;
        }
    }

private:
    void Show()
    {
        SHelpTarget target;
        target.kind = SHelpTarget::message;
        target.nId = m_nHelpId;
        CHelpRequests::Show(target);
    }

    UINT m_nHelpId;
    QAbstractButton* m_pButton = nullptr;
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
    const QScreen* screen = owner && owner->isVisible() ? owner->screen() : QGuiApplication::primaryScreen();
    const QString text = QString::fromUtf8(request.text.c_str());
    box.setText(screen ? FitToScreen(text, box.font(), screen->availableGeometry()) : text);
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
    std::unique_ptr<BoxHelp> pHelp;
    if (CHelpRequests::IsAvailable())
        pHelp = std::make_unique<BoxHelp>(box, request.helpId);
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
