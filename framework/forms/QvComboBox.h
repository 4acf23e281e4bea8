#pragma once
// CQvComboBox: the base of the data-bound combo boxes. Its items may come
// from a keyed item map (a keyed list), refilled on the next drop-down after
// the map changed; with index binding the field holds the selected
// position, or its key in a keyed list, instead of the item's text.

#include "framework/forms/QvControlFlags.h"
#include "framework/forms/QvStringMap.h"
#include "platform/ui/ComboBox.h"

#include <memory>

class CQvControlSource;
class CQvSpreadInfo;

class CQvComboBox : public CComboBox {
    DECLARE_DYNAMIC(CQvComboBox)
public:
    CQvComboBox();
    ~CQvComboBox() override;

    virtual CQvControlSource* GetControlSource() const = 0;
    virtual void AttachSource(CQvSpreadInfo* pInfo, int nColumn, int nRow) = 0;
    virtual void DetachSource() = 0;
    virtual CQvSpreadInfo* GetSpreadInfo() const = 0;
    // Refills a keyed list whose map changed; answers 0.
    virtual int FillListIfChanged();

    // Takes over the form's child nID, noting the kind of form.
    BOOL AttachToForm(UINT nID, CWnd* pForm);
    void SetKeyedList(BOOL bKeyed);
    void SetIndexBinding(BOOL bIndex);
    BOOL IsKeyedList() const { return (m_nFlags & kQvCtlKeyedList) != 0; }
    BOOL IsIndexBinding() const { return (m_nFlags & kQvCtlIndexBinding) != 0; }
    void AddItem(WORD wKey, const char* pszText);
    void AddItemResource(WORD wKey, UINT nStringId);
    // The list anew from the map, the selected text kept.
    void FillList();
    CString GetItemText(int nIndex) const;
    // The key of the item whose text is shown; -1 without a map,
    // CQvStringMap::kNotFound when no item has the text.
    int GetItemKey() const;
    void SelectByKey(WORD wKey);
    const CQvStringMap* GetItemMap() const { return m_pMap.get(); }

    LRESULT OnAttachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnDetachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnReconnect(WPARAM wParam, LPARAM lParam);

protected:
    BOOL OnDropDown();

    BYTE m_nFlags = 0;
    std::unique_ptr<CQvStringMap> m_pMap;

    DECLARE_MESSAGE_MAP()
};
