#pragma once
// Private to the window layer (names Qt): the controls of dialog templates:
// their widgets, the layer's objects for them, and the items of list and
// combo boxes.

#include "platform/core/ResourceModule.h"
#include "platform/ui/QvWindow_p.h"

#include <QRect>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;

// Creates the control of a template entry inside the dialog's widget: the
// widget, its toolkit link and the layer's object of the control's class
// (CButton, CEdit, CComboBox ...), a child of pDialog that deletes itself.
// Radio buttons join radioGroup.
CWnd* QvCreateControl(CWnd* pDialog, const QvDialogControl& control, const QRect& rect, QButtonGroup* radioGroup);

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

// The items of a list box or combo box, whichever widget holds them.
// Indexes are 0-based; LB_ERR (-1) answers a missing item.
class QvItemList {
public:
    explicit QvItemList(QWidget* widget);
    bool IsValid() const { return m_combo || m_list; }
    int Count() const;
    CString Text(int nIndex) const;
    // At nIndex (-1: the end, or the sorted place in a sorted list); the
    // index it got.
    int Insert(int nIndex, const CString& text);
    bool Remove(int nIndex);
    void Clear();
    int Current() const;
    // Without telling the parent; -1 clears the selection.
    bool SetCurrent(int nIndex);
    DWORD_PTR Data(int nIndex) const;
    bool SetData(int nIndex, DWORD_PTR data);
    // The first item after nStartAfter (-1: from the start, wrapping round)
    // whose text equals the text, or (bPrefix) begins with it, ignoring case.
    int Find(int nStartAfter, const CString& text, bool bPrefix) const;

private:
    QComboBox* m_combo = nullptr;
    QListWidget* m_list = nullptr;
    bool m_sorted = false;
};
