#pragma once
// RecordAt: the record at an index of a list as a T; none outside the list
// or where the record there is of another class.

#include "framework/records/QvRecordList.h"

template <class T>
T* RecordAt(CQvRecordList* pList, int nIndex)
{
    return pList && nIndex >= 0 && nIndex < pList->GetCount() ? dynamic_cast<T*>(pList->GetAt(nIndex)) : nullptr;
}
