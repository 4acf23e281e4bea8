#pragma once
// Private to the window layer (names Qt): what the bars and their saved
// states share: the sides of a frame, the numbers of an entry, the limits
// of a restored size, the screen that a floating bar is kept on and how a
// floating bar is shown with its frame.

#include "platform/core/String.h"
#include "platform/ui/ControlBar.h"

#include <QRect>

class QWidget;

#include <span>

// The sides of a frame: a bar's alignment and the toolkit's areas of tool
// bars and of docking bars there.
struct SQvBarSide {
    DWORD align;
    Qt::ToolBarArea toolBarArea;
    Qt::DockWidgetArea dockArea;
};
inline constexpr SQvBarSide kQvBarSides[] = {
    {CBRS_ALIGN_LEFT, Qt::LeftToolBarArea, Qt::LeftDockWidgetArea},
    {CBRS_ALIGN_TOP, Qt::TopToolBarArea, Qt::TopDockWidgetArea},
    {CBRS_ALIGN_RIGHT, Qt::RightToolBarArea, Qt::RightDockWidgetArea},
    {CBRS_ALIGN_BOTTOM, Qt::BottomToolBarArea, Qt::BottomDockWidgetArea},
};

// The smallest and largest size a restored bar takes, in pixels.
constexpr int kQvBarMinExtent = 20;
constexpr int kQvBarMaxExtent = 16384;

// As many decimal numbers as numbers holds, separated by ',' and blanks;
// false when the text holds anything else or a number is out of range.
bool QvParseBarNumbers(const CString& text, std::span<int> numbers);

// The rectangle moved onto the available area of the screen it lies most
// on (the primary screen when it lies on none), and made smaller when it
// does not fit there.
QRect QvKeepOnScreen(const QRect& rect);

// Shows or hides a bar. A floating bar is a tool window that its frame owns
// and keeps above itself; shown before the frame is on the screen, the
// window manager may stack the frame over it for good. Such a bar waits,
// hidden but not by the user, and comes with the frame; hiding it on the
// way gives that up.
void QvShowBar(QWidget* bar, bool bShow);
// Shown, or waiting to come with its frame.
bool QvIsBarShown(const QWidget* bar);
