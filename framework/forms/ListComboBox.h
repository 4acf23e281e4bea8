#pragma once
// CListComboBox: a bound drop-down list (no typing). It shows the field's
// value as its selected item and stores a new selection at once, unless
// the form stores on OK.

#include "framework/forms/QvComboBox.h"
#include "framework/forms/QvListRules.h"

class CListComboBox : public CQvComboBox {
    DECLARE_DYNAMIC(CListComboBox)
public:
    CListComboBox();
    ~CListComboBox() override;

    CQvControlSource* GetControlSource() const override { return m_pSource.get(); }
    void AttachSource(CQvSpreadInfo* pInfo, int nColumn, int nRow) override;
    void DetachSource() override;
    CQvSpreadInfo* GetSpreadInfo() const override;

    void ShowCell(const CQvDataCell& cell);
    void Store();

    LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnCellChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanChangeLimits(WPARAM wParam, LPARAM lParam);

protected:
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnCopy();
    void OnPaste();
    void OnChangeLimits();
    BOOL OnSelChange();

    std::unique_ptr<CQvControlSource> m_pSource;

    DECLARE_MESSAGE_MAP()

private:
    class Items;
    const CQvStringMap* Map() const { return IsKeyedList() ? m_pMap.get() : nullptr; }
};
