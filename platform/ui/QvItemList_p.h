#pragma once
// Private to the window layer (names Qt): the items of list and combo boxes.

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/WindowDefs.h"

class QComboBox;
class QListWidget;
class QWidget;

// Widget properties of item lists: set while the program changes the
// selection (no notification then), and "keep the items sorted".
inline constexpr const char* kQvSettingProperty = "qvSetting";
inline constexpr const char* kQvSortedProperty = "qvSorted";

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
