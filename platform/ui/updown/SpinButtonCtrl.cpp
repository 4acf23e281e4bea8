/*
 * Builds the two-arrow widget of an up-down control and turns its clicks and Up or Down keys into
 * UDN_DELTAPOS notifications. Both inputs meet in Notify, which sends WM_NOTIFY to the control's
 * parent. When the notification is reflected, OnChildNotify hands it to the overridable
 * OnDeltaPos.
 */
#include "platform/ui/updown/SpinButtonCtrl.h"

#include "platform/ui/QvWindow_p.h"
#include "platform/ui/updown/QvUpDown_p.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

// Two arrow buttons, one above the other, that repeat while held.
class QvUpDownWidget : public QWidget {
public:
    explicit QvUpDownWidget(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        AddArrow(layout, Qt::UpArrow, -1);
        AddArrow(layout, Qt::DownArrow, 1);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Up)
            Notify(-1);
        else if (event->key() == Qt::Key_Down)
            Notify(1);
        else
            QWidget::keyPressEvent(event);
    }

private:
    void AddArrow(QVBoxLayout* layout, Qt::ArrowType arrow, int nDelta)
    {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // The buttons refuse the focus so that arrow keys reach keyPressEvent of the widget.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Equal stretch shares the height evenly: 20 pixels give each arrow 10.
        layout->addWidget(button, 1);
        connect(button, &QToolButton::clicked, this, [this, nDelta] { Notify(nDelta); });
    }

    // The parent hears of the step from the object that owns the control now.
    void Notify(int nDelta)
    {
        CWnd* pControl = QvWindow::FromWidget(this);
        CWnd* pParent = pControl ? pControl->GetParent() : nullptr;
        if (!pParent)
            return;
        const UINT nID = UINT(pControl->GetDlgCtrlID());
        // iPos is always 0, so a handler can use only iDelta. The structure lives on the stack;
        // its pointer must not be kept after the call.
        NMUPDOWN notify{{pControl->GetSafeHwnd(), nID, UDN_DELTAPOS}, 0, nDelta};
        pParent->SendMessage(WM_NOTIFY, WPARAM(nID), reinterpret_cast<LPARAM>(&notify));
    }
};

} // namespace

QWidget* QvMakeUpDown(QWidget* parent)
{
    return new QvUpDownWidget(parent);
}

BOOL CSpinButtonCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // The message is tested before lParam is read as a header, and the code before the wider cast,
    // which works because hdr is NMUPDOWN's first member.
    if (message == WM_NOTIFY && pHeader && pHeader->code == UDN_DELTAPOS)
        return OnDeltaPos(*reinterpret_cast<const NMUPDOWN*>(lParam), pResult);
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CSpinButtonCtrl::OnDeltaPos(const NMUPDOWN&, LRESULT*)
{
    return FALSE;
}
