/*
 * Builds the controls of dialog templates: for an entry it makes a Qt widget, a class-library
 * object and a link (QvWindow) that joins the two. QvCreateTemplateControls walks the template and
 * hands its entries to QvCreateControl, which looks for a maker among the registered kinds first
 * and then in kControlKinds. The control is placed, attached and given its text before its signals
 * are connected, so these connections do not report the set-up. From then on the signals reach the
 * parent as WM_COMMAND through QvNotifyParent. Text is read and written by QvControlWindow, which
 * chooses the Qt call by the widget's class.
 */
#include "platform/ui/QvControls_p.h"

#include "platform/core/StringTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/QvBitmap_p.h"
#include "platform/ui/QvItemList_p.h"
#include "platform/ui/QvRepaintedItemView_p.h"
#include "platform/ui/Static.h"
#include "platform/ui/updown/QvUpDown_p.h"
#include "platform/ui/updown/SpinButtonCtrl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The dynamic property that keeps the template's kind on the widget. The Qt class alone can't
// tell, for example, a bitmap button from a push button, as both are a QPushButton.
constexpr const char* kQvControlKindProperty = "qvControlKind";

// Multi-line fields keep "\n" in the widget and show CR LF to the program.
QString FromCrLf(const CString& text)
{
    return ToQt(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// A drop-down combo box that tells when its list opens and closes.
class QvComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Empty until ConnectNotifications sets it, so both overrides test it before the call.
    std::function<void(int)> notify;
    void showPopup() override
    {
        // Told before the list shows, so a handler that fills the list on CBN_DROPDOWN runs in
        // time for it.
        if (notify)
            notify(CBN_DROPDOWN);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (notify)
            notify(CBN_CLOSEUP);
    }
};

// The notification of the control that now owns the link.
std::function<void(int)> NotifierOf(QvWindow* pWindow)
{
    // The lambda keeps the link and not the object: Wnd() is asked at each notification, so a
    // later change of owner needs no new connection.
    return [pWindow](int nCode) { QvNotifyParent(pWindow->Wnd(), nCode); };
}

Qt::Alignment TextAlignment(UINT flags)
{
    // Right wins when both flags are set, and neither means left.
    const Qt::Alignment horizontal = (flags & QV_CTL_RIGHT) ? Qt::AlignRight
                                     : (flags & QV_CTL_CENTER) ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

// The layer's object of the control's class and its link.
template <class T>
CWnd* MakeObject(QWidget* widget, QvWindow** ppWindow)
{
    // The instantiations share one signature, so the rows of kControlKinds can hold them as plain
    // function pointers. The link goes back through ppWindow because the caller still has to pass
    // it to QvWindow::Attach.
    auto* pControl = new T;
    *ppWindow = new QvControlWindow(pControl, widget);
    return pControl;
}

// A list-like widget tells the parent when the user changes its selection.
void ConnectSelection(QListWidget* list, const std::function<void(int)>& notify, int nCode)
{
    // After the selection: a click makes the row current before it selects it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, notify, nCode] {
        // Read at each signal: while the property is true on the list, a change of selection is
        // not passed on.
        if (!list->property(kQvSettingProperty).toBool())
            notify(nCode);
    });
}

// The CEdit of a combo box's edit field, a child of the combo's object.
void AddComboEdit(CWnd* pCombo, QLineEdit* edit)
{
    auto* pEdit = new CEdit;
    auto* pWindow = new QvControlWindow(pEdit, edit);
    // The line edit is a child of the combo widget and Qt deletes it along with the combo, so the
    // link only borrows it.
    pWindow->SetBorrowed();
    QvWindow::SetLayerOwned(pEdit);
    // Attached below the combo's object, so the EN_CHANGE connected next goes to the combo and not
    // to the dialog.
    QvWindow::Attach(pEdit, pWindow, pCombo, QV_COMBO_EDIT_ID, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    // textEdited comes for the user's typing and not for setText, so text that the program or a
    // chosen list item puts into the field sends no EN_CHANGE from here.
    QObject::connect(edit, &QLineEdit::textEdited, pWindow, [pWindow] { QvNotifyParent(pWindow->Wnd(), EN_CHANGE); });
}

// What a template entry's widget is made from.
struct ControlSource {
    // The references last only as long as the caller's entry and text, so a maker may use the
    // struct during its call but must not keep it.
    const QvDialogControl& control;
    const CString& text; // the template text, or the string it names
    QWidget* parent;
    // May be null; MakeRadioButton alone uses it.
    QButtonGroup* radioGroup;
};

QWidget* MakePushButton(const ControlSource& s)
{
    auto* button = new QPushButton(ToQt(s.text), s.parent);
    button->setDefault((s.control.flags & QV_CTL_DEFAULT) != 0);
    // A push button in a QDialog is auto-default otherwise and would take over Enter as soon as it
    // got the focus, whatever the template's default flag says.
    button->setAutoDefault(false);
    return button;
}

// A check box with a third state goes round as the original platform's
// does: unchecked, checked, indeterminate.
class QvCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt's own step adds one to the state: unchecked (0), partially checked (1), checked (2). Here
    // 0 goes to 2, 2 to 1 and 1 back to 0. Boxes with two states keep Qt's step.
    void nextCheckState() override
    {
        if (!isTristate()) {
            QCheckBox::nextCheckState();
            return;
        }
        switch (checkState()) {
        case Qt::Unchecked:
            setCheckState(Qt::Checked);
            break;
        case Qt::Checked:
            setCheckState(Qt::PartiallyChecked);
            break;
        default:
            setCheckState(Qt::Unchecked);
            break;
        }
    }
};

QWidget* MakeCheckBox(const ControlSource& s)
{
    auto* check = new QvCheckBox(ToQt(s.text), s.parent);
    check->setTristate((s.control.flags & QV_CTL_TRISTATE) != 0);
    return check;
}

QWidget* MakeRadioButton(const ControlSource& s)
{
    auto* radio = new QRadioButton(ToQt(s.text), s.parent);
    radio->setAutoExclusive(false); // the template's groups decide
    // The button group unchecks the other radio buttons. Without a group nothing does, as Qt's
    // automatic exclusion is switched off above.
    if (s.radioGroup)
        s.radioGroup->addButton(radio);
    return radio;
}

QWidget* MakeGroupBox(const ControlSource& s)
{
    return new QGroupBox(ToQt(s.text), s.parent);
}

QWidget* MakeEdit(const ControlSource& s)
{
    const UINT flags = s.control.flags;
    if (flags & QV_CTL_MULTILINE) {
        auto* plain = new QPlainTextEdit(FromCrLf(s.text), s.parent);
        plain->setReadOnly((flags & QV_CTL_READONLY) != 0);
        return plain;
    }
    auto* line = new QLineEdit(ToQt(s.text), s.parent);
    line->setReadOnly((flags & QV_CTL_READONLY) != 0);
    line->setAlignment(TextAlignment(flags));
    if (flags & QV_CTL_PASSWORD)
        line->setEchoMode(QLineEdit::Password);
    return line;
}

QWidget* MakeSimpleCombo(const ControlSource& s)
{
    return new QvSimpleCombo(s.parent);
}

// A drop-down combo box, with an edit field or (a list combo) without.
QWidget* MakeDropCombo(const ControlSource& s)
{
    auto* combo = new QvComboWidget(s.parent);
    combo->setEditable(s.control.kind == QV_KIND_DROPCOMBO);
    // By default Qt adds the typed text to the list on Enter; the items are left to the program
    // instead.
    if (combo->isEditable())
        combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCurrentIndex(-1);
    return combo;
}

QWidget* MakeListBox(const ControlSource& s)
{
    return new QvRepaintedItemView<QListWidget>(s.parent);
}

QWidget* MakeLabel(const ControlSource& s)
{
    auto* label = new QLabel(ToQt(s.text), s.parent);
    // TextAlignment centres vertically; a label's text starts at the top of its rectangle, so that
    // part is taken out and replaced.
    label->setAlignment((TextAlignment(s.control.flags) & ~Qt::AlignVCenter) | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// The text of a picture is the id of its bitmap.
QWidget* MakePicture(const ControlSource& s)
{
    auto* label = new QLabel(s.parent);
    label->setPixmap(QPixmap::fromImage(QvLoadBitmap(s.control.textId)));
    label->setAlignment(TextAlignment(s.control.flags));
    return label;
}

// A frame, or a filled rectangle.
QWidget* MakeFrame(const ControlSource& s)
{
    const bool bRect = s.control.kind == QV_KIND_RECT;
    auto* frame = new QFrame(s.parent);
    frame->setFrameShape(bRect ? QFrame::Panel : QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    if (bRect) {
        // A child widget does not fill its background by default; without this the colour role set
        // next would not show.
        frame->setAutoFillBackground(true);
        frame->setBackgroundRole(QPalette::Mid);
    }
    return frame;
}

QWidget* MakeTree(const ControlSource& s)
{
    auto* tree = new QvRepaintedItemView<QTreeWidget>(s.parent);
    tree->setHeaderHidden(true);
    return tree;
}

QWidget* MakeUpDown(const ControlSource& s)
{
    return QvMakeUpDown(s.parent);
}

// A control of a kind that no component made: an empty framed place holds
// its id and rectangle.
QWidget* MakePlaceholder(const ControlSource& s)
{
    auto* frame = new QFrame(s.parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// One row per control kind: how its widget is made and the class of the
// layer's object for it.
struct ControlKind {
    int kind;
    QWidget* (*makeWidget)(const ControlSource&);
    CWnd* (*makeObject)(QWidget*, QvWindow**);
};

// A new built-in kind needs a row here, or FindControlKind falls back on kPlaceholderKind. Kinds
// that share a maker are either told apart in it by control.kind (MakeDropCombo, MakeFrame) or
// treated alike (MakePushButton, MakeLabel).
constexpr ControlKind kControlKinds[] = {
    {QV_KIND_PUSHBUTTON, MakePushButton, MakeObject<CButton>},
    {QV_KIND_BITMAPBUTTON, MakePushButton, MakeObject<CButton>},
    {QV_KIND_USERBUTTON, MakePushButton, MakeObject<CButton>},
    {QV_KIND_CHECKBOX, MakeCheckBox, MakeObject<CButton>},
    {QV_KIND_RADIOBUTTON, MakeRadioButton, MakeObject<CButton>},
    {QV_KIND_GROUPBOX, MakeGroupBox, MakeObject<CButton>},
    {QV_KIND_EDIT, MakeEdit, MakeObject<CEdit>},
    {QV_KIND_SIMPLECOMBO, MakeSimpleCombo, MakeObject<CComboBox>},
    {QV_KIND_DROPCOMBO, MakeDropCombo, MakeObject<CComboBox>},
    {QV_KIND_LISTCOMBO, MakeDropCombo, MakeObject<CComboBox>},
    {QV_KIND_LISTBOX, MakeListBox, MakeObject<CListBox>},
    {QV_KIND_TEXT, MakeLabel, MakeObject<CStatic>},
    {QV_KIND_ICON, MakeLabel, MakeObject<CStatic>},
    {QV_KIND_PICTURE, MakePicture, MakeObject<CStatic>},
    {QV_KIND_RECT, MakeFrame, MakeObject<CStatic>},
    {QV_KIND_FRAME, MakeFrame, MakeObject<CStatic>},
    {QV_KIND_TREE, MakeTree, MakeObject<CWnd>},
    {QV_KIND_SPIN, MakeUpDown, MakeObject<CSpinButtonCtrl>},
};
// FindControlKind returns a reference to this row, so it needs static storage just as the table
// does.
constexpr ControlKind kPlaceholderKind{QV_KIND_OTHER, MakePlaceholder, MakeObject<CWnd>};

// Kinds that components above the layer make.
struct RegisteredKind {
    int kind;
    QvMakeControlWidget makeWidget;
    QvMakeControlObject makeObject;
};

std::vector<RegisteredKind>& RegisteredKinds()
{
    // Built at the first call, so a component may register its kind from a static initializer,
    // whatever the order in which the sources are initialized.
    static std::vector<RegisteredKind> kinds;
    return kinds;
}

const ControlKind& FindControlKind(int kind)
{
    for (const ControlKind& row : kControlKinds)
        if (row.kind == kind)
            return row;
    return kPlaceholderKind;
}

// The template's rectangle (a drop-down combo box's height includes its
// list) and flags on the widget.
void PlaceControl(QWidget* widget, const QvDialogControl& c, const QRect& rect)
{
    // An entry of 100 by 80 pixels gives a field 100 wide and as high as its size hint; the 80 is
    // dropped.
    if (c.kind == QV_KIND_DROPCOMBO || c.kind == QV_KIND_LISTCOMBO)
        widget->setGeometry(QRect(rect.topLeft(), QSize(rect.width(), widget->sizeHint().height())));
    else
        widget->setGeometry(rect);
    widget->setProperty(kQvSortedProperty, (c.flags & QV_CTL_SORT) != 0);
    widget->setEnabled(!(c.flags & QV_CTL_DISABLED));
    // An explicit hide lasts when the dialog is shown later; a child that was merely not shown yet
    // would appear with it.
    widget->setVisible(!(c.flags & QV_CTL_HIDDEN));
}

DWORD StyleOf(UINT flags)
{
    // The hidden and disabled flags are read here and in PlaceControl. The two must agree, or the
    // style given to Attach would differ from the widget's state.
    DWORD style = WS_CHILD | ((flags & QV_CTL_HIDDEN) ? 0 : WS_VISIBLE);
    if (flags & QV_CTL_DISABLED)
        style |= WS_DISABLED;
    if (flags & QV_CTL_GROUP)
        style |= WS_GROUP;
    if (flags & QV_CTL_TABSTOP)
        style |= WS_TABSTOP;
    return style;
}

// Notifications to the parent, always from the object that owns the link
// then (a wrapper may have taken the control over).
void ConnectNotifications(CWnd* pControl, QvWindow* pWindow, QWidget* widget)
{
    // The tests below are not exclusive: a drop-down combo passes both the QvComboWidget and the
    // QComboBox test and needs both.
    const std::function<void(int)> notify = NotifierOf(pWindow);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::clicked, pWindow, [notify] { notify(BN_CLICKED); });
    // textChanged comes for setText too, so a text set by the program is also reported, unlike in
    // a combo's edit field.
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        QObject::connect(line, &QLineEdit::textChanged, pWindow, [notify] { notify(EN_CHANGE); });
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        QObject::connect(plain, &QPlainTextEdit::textChanged, pWindow, [notify] { notify(EN_CHANGE); });
    // QvComboWidget has no Q_OBJECT macro, so qobject_cast can't be used for it.
    if (auto* dropCombo = dynamic_cast<QvComboWidget*>(widget))
        dropCombo->notify = notify;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // activated comes when the user chooses an item, even the one already current, and not
        // when the program calls setCurrentIndex.
        QObject::connect(combo, qOverload<int>(&QComboBox::activated), pWindow, [notify] {
            notify(CBN_SELCHANGE);
            notify(CBN_SELENDOK);
        });
        // Null for a list combo, which has no edit field to wrap.
        if (combo->lineEdit())
            AddComboEdit(pControl, combo->lineEdit());
    }
    if (auto* simple = dynamic_cast<QvSimpleCombo*>(widget)) {
        // The inner list gets no object of its own, so its selection goes out as the combo's
        // CBN_SELCHANGE and not as LBN_SELCHANGE.
        ConnectSelection(simple->List(), notify, CBN_SELCHANGE);
        AddComboEdit(pControl, simple->Edit());
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        ConnectSelection(list, notify, LBN_SELCHANGE);
        QObject::connect(list, &QListWidget::itemDoubleClicked, pWindow, [notify] { notify(LBN_DBLCLK); });
    }
}

} // namespace

void QvRegisterControlKind(int kind, QvMakeControlWidget makeWidget, QvMakeControlObject makeObject)
{
    auto& kinds = RegisteredKinds();
    const auto it = std::find_if(kinds.begin(), kinds.end(), [kind](const RegisteredKind& k) { return k.kind == kind; });
    // Registering a kind again replaces its makers, so the vector holds at most one row for a
    // kind. A registered kind also goes before a built-in row of the same number, because
    // QvCreateControl searches here first.
    if (it != kinds.end())
        *it = {kind, makeWidget, makeObject};
    else
        kinds.push_back({kind, makeWidget, makeObject});
}

void QvNotifyParent(CWnd* pControl, int nCode)
{
    // Without an object or a parent nothing is sent. Otherwise the id goes into the low word and
    // the code into the high word, each cut to 16 bits: id 1001 with code 5 gives 5 * 65536 + 1001
    // = 328681.
    if (!pControl)
        return;
    if (CWnd* pParent = pControl->GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(pControl->GetDlgCtrlID()), WORD(nCode)),
                             reinterpret_cast<LPARAM>(pControl->GetSafeHwnd()));
}

void QvControlWindow::SetText(const CString& text)
{
    // The first class that matches takes the text. A widget that matches none, such as a list box,
    // a tree, a frame or a combo without an edit field, is left as it is.
    QWidget* w = Widget();
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(ToQt(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(ToQt(text));
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(ToQt(text));
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(ToQt(text));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(FromCrLf(text));
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        combo->setEditText(ToQt(text));
    else if (auto* simple = dynamic_cast<QvSimpleCombo*>(w))
        simple->Edit()->setText(ToQt(text));
}

CString QvControlWindow::Text() const
{
    const QWidget* w = Widget();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return FromQt(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return FromQt(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return FromQt(group->title());
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return FromQt(line->text());
    // Undoes FromCrLf, so text set with CR LF reads back the same. Text set with a bare "\n" comes
    // back with CR LF.
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return FromQt(plain->toPlainText().replace(QLatin1String("\n"), QLatin1String("\r\n")));
    // No test for an edit field here, unlike in SetText: a list combo can't be given a text but
    // does report its current item's.
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return FromQt(combo->currentText());
    if (const auto* simple = dynamic_cast<const QvSimpleCombo*>(w))
        return FromQt(simple->Edit()->text());
    return CString();
}

QvSimpleCombo::QvSimpleCombo(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit), m_list(new QvRepaintedItemView<QListWidget>)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // Both parts were made without a parent; adding them to the layout makes them children of this
    // widget, which then deletes them. The list's stretch of 1 gives it the height that the edit
    // field leaves.
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);
    // Giving the focus to the combo puts it into the edit field.
    setFocusProxy(m_edit);
    // Choosing an item in the list shows it in the edit field.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list loses its current item, for instance when it is cleared.
        // There is no item to read then, and the field keeps its text.
        if (row >= 0 && !m_list->property(kQvSettingProperty).toBool())
            m_edit->setText(m_list->item(row)->text());
    });
}

CWnd* QvCreateControl(CWnd* pDialog, const QvDialogControl& c, const QRect& rect, QButtonGroup* radioGroup,
                      QWidget* parentWidget)
{
    // A string id other than 0 goes before the literal text of the entry.
    const CString text = c.textId ? AfxLoadString(c.textId) : CString(c.text);
    QWidget* parent = parentWidget ? parentWidget : QvWindow::WidgetOf(pDialog);
    QWidget* widget = nullptr;
    QvWindow* pWindow = nullptr;
    CWnd* pControl = nullptr;
    const auto registered = std::find_if(RegisteredKinds().begin(), RegisteredKinds().end(),
                                         [&](const RegisteredKind& k) { return k.kind == c.kind; });
    if (registered != RegisteredKinds().end()) {
        // A registered maker gets the bare entry, without the loaded string or the radio group.
        // The string reaches its control through SetInitialText below.
        widget = registered->makeWidget(c, parent);
        pControl = registered->makeObject(widget, &pWindow);
    } else {
        const ControlKind& kind = FindControlKind(c.kind);
        widget = kind.makeWidget({c, text, parent, radioGroup});
        pControl = kind.makeObject(widget, &pWindow);
    }
    // Taken from the entry and not from the row found, so a placeholder still tells which kind the
    // template asked for.
    widget->setProperty(kQvControlKindProperty, c.kind);
    PlaceControl(widget, c, rect);
    QvWindow::SetLayerOwned(pControl);
    QvWindow::Attach(pControl, pWindow, pDialog, c.id, StyleOf(c.flags));
    if (!text.IsEmpty())
        QvWindow::SetInitialText(pControl, text);
    // Connected last: if this came earlier, the initial text of an edit field would send EN_CHANGE
    // to a dialog that is still being built.
    ConnectNotifications(pControl, pWindow, widget);
    return pControl;
}

void QvCreateTemplateControls(CWnd* pForm, const QvDialogResource& res, const std::function<void(RECT*)>& mapRect,
                              QWidget* parentWidget)
{
    QWidget* widget = parentWidget ? parentWidget : QvWindow::WidgetOf(pForm);
    QButtonGroup* group = nullptr;
    // Labels met since the last control that takes the focus. The next such control becomes the
    // buddy of them all, so a label's mnemonic letter leads to the control after it. Labels left
    // at the end get no buddy.
    std::vector<QLabel*> withoutBuddy;
    for (std::size_t i = 0; i < res.nControls; ++i) {
        const QvDialogControl& control = res.controls[i];
        // The group flag on a control of whatever kind ends the current radio group. With radio A,
        // radio B, a flagged edit field and radio C, A and B exclude each other and C starts a
        // group of its own.
        if (control.flags & QV_CTL_GROUP)
            group = nullptr;
        // The first radio button after a break makes the group, flagged or not. The group is a
        // child of the form's widget and is deleted with it.
        if (control.kind == QV_KIND_RADIOBUTTON && !group)
            group = new QButtonGroup(widget);
        // Edges are mapped and not sizes: x 10 with cx 50 goes in as 10 to 60, and the width is
        // taken from the mapped edges. Controls that touch in the template thus still touch when
        // mapRect rounds.
        RECT rect{control.x, control.y, control.x + control.cx, control.y + control.cy};
        mapRect(&rect);
        CWnd* pControl =
            QvCreateControl(pForm, control, QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                            control.kind == QV_KIND_RADIOBUTTON ? group : nullptr, widget);
        QWidget* made = QvWindow::WidgetOf(pControl);
        if (auto* label = qobject_cast<QLabel*>(made)) {
            withoutBuddy.push_back(label);
        } else if (made && made->focusPolicy() != Qt::NoFocus) {
            for (QLabel* text : withoutBuddy)
                text->setBuddy(made);
            withoutBuddy.clear();
        }
    }
}

QFont QvTemplateFont(const QvDialogResource& res)
{
    // Face and size must both match exactly for the application's font to be used; the same face
    // in size 10 is built as the template names it.
    if (std::strcmp(res.fontFace, "MS Sans Serif") == 0 && res.fontSize == 8)
        return QApplication::font();
    QFont font(QString::fromUtf8(res.fontFace));
    font.setPointSize(res.fontSize);
    return font;
}

SIZE QvDialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded to the nearest pixel in integers: 338 pixels
    // give 338 / 26 = 13, and (13 + 1) / 2 = 7 for an exact 6.5. The lower bound of 1 keeps both
    // units above zero for a font without usable metrics.
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return SIZE{std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())};
}

int QvControlKindOf(const QWidget* widget)
{
    // A null widget, or one without the property such as the edit field inside a combo, counts as
    // QV_KIND_OTHER.
    const QVariant kind = widget ? widget->property(kQvControlKindProperty) : QVariant();
    return kind.isValid() ? kind.toInt() : QV_KIND_OTHER;
}
