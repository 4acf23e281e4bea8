/*
 * Fills the frame's context menu with the bars' own toggle actions, so the check marks follow the
 * bars without any bookkeeping here.
 */
#include "platform/ui/QvMainWindow_p.h"

#include <QDockWidget>
#include <QMenu>
#include <QToolBar>

QMenu* QvMainWindow::createPopupMenu()
{
    auto* menu = new QMenu(this);
    // Direct children only: bars nested deeper are not listed.
    const QList<QDockWidget*> docks = findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly);
    for (QDockWidget* dock : docks)
        menu->addAction(dock->toggleViewAction());
    if (!docks.isEmpty())
        menu->addSeparator();
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        menu->addAction(bar->toggleViewAction());
    return menu;
}
