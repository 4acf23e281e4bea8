/*
 * Nested waits are counted in g_depth, and each Begin pushes one override cursor while a GUI
 * application exists; Restore pushes another only when a wait is still counted but the toolkit has
 * no override cursor left.
 */
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace {

int g_depth = 0;

bool HaveGui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void CWaitCursor::Begin()
{
    ++g_depth;
    if (HaveGui())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void CWaitCursor::End()
{
    if (g_depth == 0)
        return;
    --g_depth;
    if (HaveGui() && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    if (HaveGui() && g_depth > 0 && !QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

int CWaitCursor::GetDepth()
{
    return g_depth;
}
