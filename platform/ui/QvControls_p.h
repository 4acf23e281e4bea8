#pragma once
// Private to the window layer (names Qt): the controls of dialog templates:
// their widgets and the layer's objects for them.

#include "platform/core/ResourceModule.h"
#include "platform/ui/QvWindow_p.h"

#include <QFont>
#include <QRect>

#include <functional>

class QButtonGroup;
class QLineEdit;
class QListWidget;

// Creates the control of a template entry inside the dialog's widget: the
// widget, its toolkit link and the layer's object of the control's class
// (CButton, CEdit, CComboBox ...), a child of pDialog that deletes itself.
// Radio buttons join radioGroup.
// The widget goes into parentWidget when given, else into the dialog's.
CWnd* QvCreateControl(CWnd* pDialog, const QvDialogControl& control, const QRect& rect, QButtonGroup* radioGroup,
                      QWidget* parentWidget = nullptr);

// Every control of a template, in its order, as children of pForm (a
// dialog or a form view) whose widgets go into parentWidget (the form's own
// widget when null); mapRect turns dialog units into pixels. Radio buttons
// form a group from one control marked GROUP to the next; a text's mnemonic
// takes the focus to the next control that can have it.
void QvCreateTemplateControls(CWnd* pForm, const QvDialogResource& res, const std::function<void(RECT*)>& mapRect,
                              QWidget* parentWidget = nullptr);

// "MS Sans Serif" 8 in a template stands for the user interface's font.
QFont QvTemplateFont(const QvDialogResource& res);
// Pixels per 4 horizontal and 8 vertical dialog units of the font: the
// average width of the letters and the height of the font, as the dialog
// units of the original platform measure them.
SIZE QvDialogBaseUnits(const QFont& font);

// The control kind of a template's control (QvControlKind), kept on its
// widget; QV_KIND_OTHER for any other window.
int QvControlKindOf(const QWidget* widget);

// A kind of control that a component above the window layer makes (the
// grid): its widget for a template entry and the layer's object for it.
using QvMakeControlWidget = QWidget* (*)(const QvDialogControl& control, QWidget* parent);
using QvMakeControlObject = CWnd* (*)(QWidget* widget, QvWindow** ppWindow);
void QvRegisterControlKind(int kind, QvMakeControlWidget makeWidget, QvMakeControlObject makeObject);

// Tells the control's parent: WM_COMMAND with the control's id and the code.
void QvNotifyParent(CWnd* pControl, int nCode);

// The link of a control: its window text as its widget shows it.
class QvControlWindow : public QvWindow {
public:
    using QvWindow::QvWindow;
    void SetText(const CString& text) override;
    CString Text() const override;
};

// A simple combo box: an edit field over a list that is always shown.
class QvSimpleCombo : public QWidget {
public:
    explicit QvSimpleCombo(QWidget* parent = nullptr);
    QLineEdit* Edit() const { return m_edit; }
    QListWidget* List() const { return m_list; }

private:
    QLineEdit* m_edit;
    QListWidget* m_list;
};
