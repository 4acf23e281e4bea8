/*
 * Keeps the colours of a control as dynamic properties on its Qt widget and shows them through the
 * widget's palette. The read-only colour is only stored; ShowReadOnlyBack chooses between it and
 * the normal background by the field's present state, so QvShowReadOnlyBack has to be called after
 * that state changes.
 */
#include "platform/ui/forms/FormControls.h"

#include "platform/ui/QvControls_p.h"

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

constexpr const char* kBackColourProperty = "qvBackColour";
constexpr const char* kReadOnlyBackProperty = "qvReadOnlyBack";

// Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor FromColorRef(COLORREF c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

bool IsReadOnlyEdit(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return line->isReadOnly();
    const auto* text = qobject_cast<const QPlainTextEdit*>(w);
    return text && text->isReadOnly();
}

// The background of the field's present state.
void ShowReadOnlyBack(CWnd* pWnd, QWidget* w)
{
    const QVariant v = w->property(kReadOnlyBackProperty);
    QvSetBackColour(pWnd, v.isValid() && IsReadOnlyEdit(w) ? COLORREF(v.toUInt()) : kQvNormalBack);
}

} // namespace

int QvGetControlKind(const CWnd* pWnd)
{
    return QvControlKindOf(QvWindow::WidgetOf(pWnd));
}

void QvSetToolTip(CWnd* pWnd, const char* pszText)
{
    if (QWidget* w = QvWindow::WidgetOf(pWnd))
        w->setToolTip(QString::fromUtf8(pszText ? pszText : ""));
}

CString QvGetToolTip(const CWnd* pWnd)
{
    const QWidget* w = QvWindow::WidgetOf(pWnd);
    return w ? CString(w->toolTip().toUtf8().constData()) : CString();
}

void QvSetBackColour(CWnd* pWnd, COLORREF colour)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    // A widget without the property reads as kQvNormalBack, so setting the normal colour on an
    // untouched control leaves its palette alone.
    if (!w || QvGetBackColour(pWnd) == colour)
        return;
    // An invalid QVariant removes the property, which is how the normal background is told from a
    // stored colour.
    w->setProperty(kBackColourProperty, colour == kQvNormalBack ? QVariant() : QVariant(uint(colour)));
    // Starting from the parent's palette drops the Base colour set by an earlier call.
    QPalette palette = w->parentWidget() ? w->parentWidget()->palette() : w->palette();
    if (colour != kQvNormalBack)
        palette.setColor(QPalette::Base, FromColorRef(colour));
    w->setPalette(palette);
}

COLORREF QvGetBackColour(const CWnd* pWnd)
{
    const QWidget* w = QvWindow::WidgetOf(pWnd);
    const QVariant v = w ? w->property(kBackColourProperty) : QVariant();
    return v.isValid() ? COLORREF(v.toUInt()) : kQvNormalBack;
}

void QvSetReadOnlyBackColour(CWnd* pWnd, COLORREF colour)
{
    QWidget* w = QvWindow::WidgetOf(pWnd);
    if (!w)
        return;
    w->setProperty(kReadOnlyBackProperty, colour == kQvNormalBack ? QVariant() : QVariant(uint(colour)));
    ShowReadOnlyBack(pWnd, w);
}

void QvShowReadOnlyBack(CWnd* pWnd)
{
    if (QWidget* w = QvWindow::WidgetOf(pWnd); w && w->property(kReadOnlyBackProperty).isValid())
        ShowReadOnlyBack(pWnd, w);
}
