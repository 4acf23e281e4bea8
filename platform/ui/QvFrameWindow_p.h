#pragma once
// Private to the window layer (names Qt): the toolkit side of a frame. A
// frame is a QvMainWindow: bars around the client, which is the first other
// child (a view or a splitter).

#include "platform/ui/QvMainWindow_p.h"
#include "platform/ui/QvWindow_p.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

class QvFrameWindow : public QvWindow {
public:
    QvFrameWindow(CWnd* pFrame, QMainWindow* widget) : QvWindow(pFrame, widget)
    {
        // A bar dropped at a side takes its place at once.
        widget->setAnimated(false);
    }

    QMainWindow* Main() const { return static_cast<QMainWindow*>(Widget()); }

    // The property of a tool bar that names its area (Qt::ToolBarArea);
    // without it a bar goes to the top.
    static constexpr const char* kAreaProperty = "qvToolBarArea";

    // Tool bars and the status bar take their places; true when child was one.
    bool AddBar(QWidget* child)
    {
        if (auto* toolBar = qobject_cast<QToolBar*>(child)) {
            const QVariant area = toolBar->property(kAreaProperty);
            const Qt::ToolBarArea where = area.isValid() ? Qt::ToolBarArea(area.toInt()) : Qt::TopToolBarArea;
            // The bars of a side stack: each takes a row (a column) of its own.
            for (QToolBar* other : Main()->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
                if (other != toolBar && Main()->toolBarArea(other) == where) {
                    Main()->addToolBarBreak(where);
                    break;
                }
            Main()->addToolBar(where, toolBar);
            return true;
        }
        if (auto* statusBar = qobject_cast<QStatusBar*>(child)) {
            Main()->setStatusBar(statusBar);
            return true;
        }
        return false;
    }

    void AddChild(CWnd*, QWidget* child) override
    {
        if (AddBar(child))
            return;
        if (!Main()->centralWidget())
            Main()->setCentralWidget(child);
        else
            child->setParent(Main()->centralWidget());
    }
};
