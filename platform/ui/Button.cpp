/*
 * Reads and sets the check state of the Qt widget behind a CButton. A QCheckBox is tried first
 * because it alone can have the third state; other buttons are just checked or not. A widget that
 * is not checkable reads as unchecked and ignores a set. The check messages end in the same two
 * methods as direct calls.
 */
#include "platform/ui/Button.h"

#include "platform/ui/QvWindow_p.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>

IMPLEMENT_DYNAMIC(CButton, CWnd)

int CButton::GetCheck() const
{
    const QWidget* w = QvWindow::WidgetOf(this);
    if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
        switch (check->checkState()) {
        case Qt::Checked:
            return BST_CHECKED;
        case Qt::PartiallyChecked:
            return BST_INDETERMINATE;
        default:
            return BST_UNCHECKED;
        }
    }
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    QWidget* w = QvWindow::WidgetOf(this);
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        // The box stays tristate after a later set to checked or unchecked, so the user's clicks
        // then pass through the third state too.
        if (nCheck == BST_INDETERMINATE)
            check->setTristate(true);
        check->setCheckState(nCheck == BST_CHECKED ? Qt::Checked
                             : nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                           : Qt::Unchecked);
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || !button->isCheckable())
        return;
    // An exclusive group keeps one button checked: clearing the checked one
    // needs the group to let go for a moment.
    QButtonGroup* group = button->group();
    // Remembered so that only a group that was exclusive before is made so again. Clearing the
    // checked button leaves the group with none checked.
    const bool exclusive = group && group->exclusive();
    if (exclusive && !nCheck)
        group->setExclusive(false);
    button->setChecked(nCheck == BST_CHECKED);
    if (exclusive && !nCheck)
        group->setExclusive(true);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == BM_GETCHECK)
        return GetCheck();
    if (message == BM_SETCHECK) {
        SetCheck(int(wParam));
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
