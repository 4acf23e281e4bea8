#include "platform/ui/forms/FormControls.h"

#include "platform/ui/QvControls_p.h"

#include <QPalette>
#include <QWidget>

namespace {

constexpr const char* kBackColourProperty = "qvBackColour";

QColor FromColorRef(COLORREF c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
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
    if (!w || QvGetBackColour(pWnd) == colour)
        return;
    w->setProperty(kBackColourProperty, colour == kQvNormalBack ? QVariant() : QVariant(uint(colour)));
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
