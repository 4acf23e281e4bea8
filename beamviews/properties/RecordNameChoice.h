#pragma once
// A drop-down list that chooses a record of a list by its name (field 0),
// as the property dialogs choose geometries and columns.

class CComboBox;
class CQvRecord;
class CQvRecordList;

// The names of the list's records in list order, the name of pSelected
// selected (nothing selected without it).
void FillRecordNames(CComboBox* pCombo, CQvRecordList* pList, CQvRecord* pSelected);
// The first record of the list whose name is selected; none without a
// selection.
CQvRecord* GetChosenRecord(CComboBox* pCombo, CQvRecordList* pList);
