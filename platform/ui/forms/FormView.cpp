/*
 * Builds a scrolling view from a dialog template. CreateWindowObject finds the template and makes
 * the scroll area, its content widget and the base units; OnCreate then needs all of these to
 * place the controls and set the first scroll size. SetScrollSizes and SetScaleToFitSize record
 * the size and mode, and ApplySizes carries them over to the Qt widgets.
 */
#include "platform/ui/forms/FormView.h"

#include "platform/core/Resources.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/QvControls_p.h"

#include <QApplication>
#include <QScrollArea>

IMPLEMENT_DYNAMIC(CFormView, CView)

namespace {

// The area of the controls. Tab and Shift+Tab go round the form's own
// controls, as in a dialog, instead of leaving for the frame's other panes.
class QvFormContent : public QWidget {
protected:
    bool focusNextPrevChild(bool next) override
    {
        QWidget* pFocus = QApplication::focusWidget();
        if (!pFocus || !isAncestorOf(pFocus))
            return QWidget::focusNextPrevChild(next);
        // The focus chain is a ring through the whole window, so the walk passes over widgets
        // outside the form and comes round to its first control after the last. Back at the start,
        // no other control can take the focus and Qt's own handling decides.
        for (QWidget* w = pFocus;;) {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (!w || w == pFocus)
                return QWidget::focusNextPrevChild(next);
            if (isAncestorOf(w) && TakesTab(w)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                // A scroll area puts its widget inside a viewport, so the area is the content's
                // grandparent.
                if (auto* area = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
                    area->ensureWidgetVisible(w);
                return true;
            }
        }
    }

private:
    bool TakesTab(const QWidget* w) const
    {
        // A widget with a focus proxy is passed over because setFocus on it would move the focus
        // to the proxy instead.
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
               w->isVisibleTo(this);
    }
};

// The view's widget is the scrolling area; its controls and child windows
// go on the area's content.
class QvFormViewWindow : public QvWindow {
public:
    QvFormViewWindow(CWnd* pWnd, QScrollArea* area, QWidget* content) : QvWindow(pWnd, area), m_content(content) {}
    void AddChild(CWnd*, QWidget* child) override { child->setParent(m_content); }
    QScrollArea* Area() const { return static_cast<QScrollArea*>(Widget()); }
    QWidget* Content() const { return m_content; }

private:
    QWidget* m_content;
};

QvFormViewWindow* FormWindowOf(const CWnd* pWnd)
{
    return dynamic_cast<QvFormViewWindow*>(QvWindow::Of(pWnd));
}

} // namespace

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

// Horizontal units are quarters of the base width, vertical ones eighths of the base height. With
// base units 6 by 13, x = 40 becomes 60 and y = 16 becomes 26.
void CFormView::MapDialogRect(RECT* lpRect) const
{
    lpRect->left = MulDiv(lpRect->left, m_baseUnits.cx, 4);
    lpRect->right = MulDiv(lpRect->right, m_baseUnits.cx, 4);
    lpRect->top = MulDiv(lpRect->top, m_baseUnits.cy, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, m_baseUnits.cy, 8);
}

QvWindow* CFormView::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    m_pTemplate = CResources::FindDialog(m_nIDTemplate);
    if (!m_pTemplate)
        return nullptr;
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::StrongFocus);
    auto* content = new QvFormContent;
    content->setFont(QvTemplateFont(*m_pTemplate));
    // Measured from the font the content really has, and before OnCreate, whose MapDialogRect
    // calls depend on it.
    m_baseUnits = QvDialogBaseUnits(content->font());
    area->setWidget(content);
    auto* pWindow = new QvFormViewWindow(this, area, content);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, area);
    return pWindow;
}

int CFormView::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    QvFormViewWindow* pWindow = FormWindowOf(this);
    if (!pWindow || !m_pTemplate)
        return -1;
    QvCreateTemplateControls(this, *m_pTemplate, [this](RECT* pRect) { MapDialogRect(pRect); }, pWindow->Content());
    RECT size{0, 0, m_pTemplate->cx, m_pTemplate->cy};
    MapDialogRect(&size);
    SetScrollSizes(MM_TEXT, SIZE{size.right, size.bottom});
    return 0;
}

void CFormView::SetScrollSizes(int, SIZE sizeTotal)
{
    m_sizeTotal = sizeTotal;
    m_bScaleToFit = FALSE;
    ApplySizes();
}

void CFormView::SetScaleToFitSize(SIZE sizeTotal)
{
    m_sizeTotal = sizeTotal;
    m_bScaleToFit = TRUE;
    ApplySizes();
}

void CFormView::ApplySizes()
{
    QvFormViewWindow* pWindow = FormWindowOf(this);
    if (!pWindow)
        return;
    QScrollArea* area = pWindow->Area();
    const Qt::ScrollBarPolicy policy = m_bScaleToFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    area->setHorizontalScrollBarPolicy(policy);
    area->setVerticalScrollBarPolicy(policy);
    // A resizable widget follows the viewport; otherwise it keeps the size given below.
    area->setWidgetResizable(m_bScaleToFit != FALSE);
    if (m_bScaleToFit) {
        // An earlier minimum would keep the content from shrinking with the view.
        pWindow->Content()->setMinimumSize(0, 0);
    } else {
        pWindow->Content()->setMinimumSize(m_sizeTotal.cx, m_sizeTotal.cy);
        // The minimum alone would not make a larger content smaller, so the size is set too.
        pWindow->Content()->resize(m_sizeTotal.cx, m_sizeTotal.cy);
    }
}
