#pragma once
// Private to the window layer: the preview window's widget, which the test
// hooks press keys and buttons on.

#include "platform/ui/print/PrintPreviewWnd.h"

#include <QWidget>

class QAction;

// The preview's widget for a preview window, or null.
QWidget* QvPreviewWidget(const CPrintPreviewWnd* pPreview);
// The tool bar's button of a command, or null.
QWidget* QvPreviewButton(const CPrintPreviewWnd* pPreview, UINT nID);
