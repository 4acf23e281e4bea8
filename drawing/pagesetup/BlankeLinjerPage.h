#pragma once
// CBlankeLinjerPage: the page set-up page "Blanke linjer": the number of
// blank lines of each blank-line type. A count the user types goes to the
// selected type when the focus leaves the edit; one outside 0 to 99 is
// refused with the conversion message and the type keeps its count.

#include "drawing/pagesetup/UtskriftPropPage.h"

#include <vector>

class CBlankeLinjerPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CBlankeLinjerPage)
public:
    CBlankeLinjerPage();

    void LoadFromInfo() override;
    void StoreToInfo() override;
    void InitControls() override;
    void ShowValues() override;
    BOOL ReadValues() override;

protected:
    void OnSelectTextType();
    void OnListDoubleClick();
    void OnCountKillFocus();
    // The typed count into the selected type; FALSE when it is refused.
    BOOL TakeCount();

    DECLARE_MESSAGE_MAP()

private:
    std::vector<WORD> m_counts;
};
