#pragma once
// Private to the window layer (names Qt): what the bars and their saved
// states share: the sides of a frame, the numbers of an entry, the limits
// of a restored size and the screen that a floating bar is kept on.

#include "platform/core/String.h"
#include "platform/ui/ControlBar.h"

#include <QRect>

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

// The rectangle moved onto the available area of the primary screen, and
// made smaller when it does not fit there.
QRect QvKeepOnScreen(const QRect& rect);
