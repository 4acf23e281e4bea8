#pragma once
// Private to the window layer (names Qt): the widget of an up-down control.

class QWidget;

// The two arrow buttons of a CSpinButtonCtrl inside parent.
QWidget* QvMakeUpDown(QWidget* parent);
