#pragma once
// CUtskriftPropPage: the base of the page set-up pages. A page of check
// boxes and texts names them in two tables: each check box shows one
// option bit of the working copy, each edit one of its texts, enabled
// while the check box before it is checked. The page keeps its own copy of
// these values while it is in front.

#include "drawing/pagesetup/QvSideOppsettInfo.h"
#include "framework/dialogs/QvPropertyPage.h"

#include <span>
#include <vector>

// A check box and the option bit it shows.
struct QvOptionCheck {
    int nId;
    DWORD dwBit;
};

// An edit, the text of the working copy it shows and the check box that
// enables it (0: always enabled).
struct QvInfoText {
    int nId;
    CString CQvSideOppsettInfo::*pText;
    int nEnabledBy;
};

class CUtskriftPropPage : public CQvPropertyPage {
    DECLARE_DYNAMIC(CUtskriftPropPage)
public:
    explicit CUtskriftPropPage(UINT nIDTemplate, std::span<const QvOptionCheck> checks = {},
                               std::span<const QvInfoText> texts = {});

    CQvSideOppsettInfo* GetInfo() const;

    void LoadFromInfo() override;
    void StoreToInfo() override;
    void ShowValues() override;
    BOOL ReadValues() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The enabled states that follow the check boxes.
    virtual void UpdateEnabledStates();

private:
    std::span<const QvOptionCheck> m_checks;
    std::span<const QvInfoText> m_texts;
    std::vector<int> m_checkValues;
    std::vector<CString> m_textValues;
};
