/*
 * Fills a drop-down list with record names and turns the selection back into a record. Only the
 * name text links the two steps, so a sorted list box still finds its record, but records with
 * equal names all resolve to the first one.
 */
#include "beamviews/properties/RecordNameChoice.h"

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "platform/ui/ComboBox.h"

namespace {

constexpr int kNameField = 0;

} // namespace

void FillRecordNames(CComboBox* pCombo, CQvRecordList* pList, CQvRecord* pSelected)
{
    if (!pCombo || !pList)
        return;
    pCombo->ResetContent();
    for (int i = 0; i < pList->GetCount(); ++i)
        pCombo->AddString(pList->GetAt(i)->GetFieldString(kNameField));
    pCombo->SetCurSel(pSelected ? pCombo->FindStringExact(-1, pSelected->GetFieldString(kNameField)) : -1);
}

CQvRecord* GetChosenRecord(CComboBox* pCombo, CQvRecordList* pList)
{
    const int nSel = pCombo ? pCombo->GetCurSel() : -1;
    if (!pList || nSel < 0)
        return nullptr;
    CString name;
    pCombo->GetLBText(nSel, name);
    for (int i = 0; i < pList->GetCount(); ++i)
        if (pList->GetAt(i)->GetFieldString(kNameField) == name)
            return pList->GetAt(i);
    return nullptr;
}
