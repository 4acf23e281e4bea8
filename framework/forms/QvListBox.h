#pragma once
// CQvListBox: a bound list box. It shows the field's value as its selected
// item (a value that is no item becomes one) and stores a new selection at
// once, unless the form stores on OK.

#include "framework/forms/QvControlFlags.h"
#include "framework/forms/QvListRules.h"
#include "framework/forms/QvStringMap.h"
#include "platform/ui/ListBox.h"

#include <memory>

class CQvControlSource;
class CQvSpreadInfo;

class CQvListBox : public CListBox {
    DECLARE_DYNAMIC(CQvListBox)
public:
    CQvListBox();
    ~CQvListBox() override;

    BOOL AttachToForm(UINT nID, CWnd* pForm);
    void SetKeyedList(BOOL bKeyed);
    void SetIndexBinding(BOOL bIndex);
    // Appends the strings nFirstId, nFirstId + 1, ... (nCount of them).
    void AddStringResources(UINT nFirstId, int nCount);
    CQvControlSource* GetControlSource() const { return m_pSource.get(); }
    CQvSpreadInfo* GetSpreadInfo() const;

    void ShowCell(const CQvDataCell& cell);
    void Store();

    LRESULT OnAttachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnDetachSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnReconnect(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnCellChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);

protected:
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnCopy();
    void OnPaste();
    BOOL OnSelChange();

    BYTE m_nFlags = 0;
    std::unique_ptr<CQvControlSource> m_pSource;
    std::unique_ptr<CQvStringMap> m_pMap;

    DECLARE_MESSAGE_MAP()

private:
    class Items;
    BOOL IsIndexBinding() const { return (m_nFlags & kQvCtlIndexBinding) != 0; }
    const CQvStringMap* Map() const { return (m_nFlags & kQvCtlKeyedList) ? m_pMap.get() : nullptr; }
};
