/*
 * Presents a combo box or a list widget as one list of items addressed by index, with text, data,
 * selection and search. The constructor settles which of the two the widget is, and the other
 * methods branch on the pointer it set; with neither, the count is 0. Adding and removing items
 * happens with the widget's signals blocked, so these changes do not come back as if the user had
 * made them.
 */
#include "platform/ui/QvItemList_p.h"

#include "platform/ui/QtText_p.h"
#include "platform/ui/QvControls_p.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QVariant>

namespace {

// The widget marked as being set by the program for the lifetime of the
// scope, and given back its old mark on every way out.
class CSettingScope {
public:
    explicit CSettingScope(QObject* object) : m_object(object), m_bOld(object->property(kQvSettingProperty).toBool())
    {
        object->setProperty(kQvSettingProperty, true);
    }
    ~CSettingScope()
    {
        if (m_object)
            m_object->setProperty(kQvSettingProperty, m_bOld);
    }
    CSettingScope(const CSettingScope&) = delete;
    CSettingScope& operator=(const CSettingScope&) = delete;

private:
    QPointer<QObject> m_object;
    // Restoring the old value rather than false keeps the mark in place when one scope is nested
    // in another on the same object.
    bool m_bOld;
};

} // namespace

QvItemList::QvItemList(QWidget* widget)
{
    // QvSimpleCombo declares no Q_OBJECT, so qobject_cast cannot recognise it; its inner list then
    // serves as the item list.
    if (auto* simple = dynamic_cast<QvSimpleCombo*>(widget))
        m_list = simple->List();
    else
        m_list = qobject_cast<QListWidget*>(widget);
    if (!m_list)
        m_combo = qobject_cast<QComboBox*>(widget);
    m_sorted = widget && widget->property(kQvSortedProperty).toBool();
}

int QvItemList::Count() const
{
    return m_combo ? m_combo->count() : m_list ? m_list->count() : 0;
}

CString QvItemList::Text(int nIndex) const
{
    if (nIndex < 0 || nIndex >= Count())
        return CString();
    return FromQt(m_combo ? m_combo->itemText(nIndex) : m_list->item(nIndex)->text());
}

int QvItemList::Insert(int nIndex, const CString& text)
{
    const int count = Count();
    if (nIndex > count)
        return -1;
    const QString item = ToQt(text);
    // A negative index appends, or finds the place by text in a sorted list. The strict comparison
    // puts a new item after its equals: "b" into A, B, C gets index 2. An index given explicitly
    // is used even in a sorted list.
    if (nIndex < 0) {
        nIndex = count;
        if (m_sorted)
            for (int i = 0; i < count; ++i)
                if (QString::compare(item, ToQt(Text(i)), Qt::CaseInsensitive) < 0) {
                    nIndex = i;
                    break;
                }
    }
    const QSignalBlocker blocker(m_combo ? static_cast<QObject*>(m_combo) : m_list);
    if (m_combo) {
        // Setting the current index below overwrites the edit field, so what was typed there is
        // saved and put back.
        const QString edit = m_combo->isEditable() ? m_combo->currentText() : QString();
        // With item 2 current, inserting at 1 moves the selection to 3, while inserting at 3
        // leaves it at 2.
        const int current = m_combo->currentIndex();
        m_combo->insertItem(nIndex, item);
        // A new item never becomes the selection by itself.
        m_combo->setCurrentIndex(current < 0 ? -1 : current + (nIndex <= current ? 1 : 0));
        if (m_combo->isEditable())
            m_combo->setEditText(edit);
    } else {
        m_list->insertItem(nIndex, item);
    }
    return nIndex;
}

bool QvItemList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= Count())
        return false;
    const QSignalBlocker blocker(m_combo ? static_cast<QObject*>(m_combo) : m_list);
    // takeItem hands the item over to the caller, which has to delete it; removeItem needs no such
    // step.
    if (m_combo)
        m_combo->removeItem(nIndex);
    else
        delete m_list->takeItem(nIndex);
    return true;
}

void QvItemList::Clear()
{
    if (!IsValid())
        return;
    const QSignalBlocker blocker(m_combo ? static_cast<QObject*>(m_combo) : m_list);
    if (m_combo)
        m_combo->clear();
    else
        m_list->clear();
}

int QvItemList::Current() const
{
    if (m_combo)
        return m_combo->currentIndex();
    // A list can have a current item that is not selected; that counts as no selection.
    if (m_list && m_list->currentItem() && m_list->currentItem()->isSelected())
        return m_list->currentRow();
    return -1;
}

bool QvItemList::SetCurrent(int nIndex)
{
    if (!IsValid() || nIndex < -1 || nIndex >= Count())
        return false;
    if (m_combo) {
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(nIndex);
        return true;
    }
    // The list's signals are not blocked here, so handlers run during the change and can read the
    // mark.
    const CSettingScope setting(m_list);
    if (nIndex < 0) {
        m_list->clearSelection();
        m_list->setCurrentRow(-1);
    } else {
        m_list->setCurrentRow(nIndex);
    }
    return true;
}

DWORD_PTR QvItemList::Data(int nIndex) const
{
    if (nIndex < 0 || nIndex >= Count())
        return DWORD_PTR(-1);
    // An item that was never given data yields 0; -1 is the answer for a bad index.
    const QVariant data = m_combo ? m_combo->itemData(nIndex) : m_list->item(nIndex)->data(Qt::UserRole);
    return DWORD_PTR(data.value<quintptr>());
}

bool QvItemList::SetData(int nIndex, DWORD_PTR data)
{
    if (nIndex < 0 || nIndex >= Count())
        return false;
    const QVariant value = QVariant::fromValue(quintptr(data));
    if (m_combo)
        m_combo->setItemData(nIndex, value);
    else
        m_list->item(nIndex)->setData(Qt::UserRole, value);
    return true;
}

int QvItemList::Find(int nStartAfter, const CString& text, bool bPrefix) const
{
    const int count = Count();
    const QString wanted = ToQt(text);
    // The search wraps round and tries the starting item last: after 2 of 5 items the order is 3,
    // 4, 0, 1, 2. A start outside the list begins at 0.
    const int start = nStartAfter >= 0 && nStartAfter < count ? nStartAfter + 1 : 0;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        const QString item = ToQt(Text(i));
        const bool match = bPrefix ? item.startsWith(wanted, Qt::CaseInsensitive)
                                   : item.compare(wanted, Qt::CaseInsensitive) == 0;
        if (match)
            return i;
    }
    return -1;
}
