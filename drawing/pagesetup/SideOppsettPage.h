#pragma once
// CSideOppsettPage: the page set-up page "Sideoppsett": page numbering,
// margins, frames and the general options, with the commands that fetch
// and store the standard page layout and print templates (".vqb").

#include "drawing/pagesetup/UtskriftPropPage.h"

class CSideOppsettPage : public CUtskriftPropPage {
    DECLARE_DYNAMIC(CSideOppsettPage)
public:
    CSideOppsettPage();

    void LoadFromInfo() override;
    void StoreToInfo() override;
    void InitControls() override;
    void ShowValues() override;
    // Stops at the first number that cannot be read; the later fields keep
    // their values.
    BOOL ReadValues() override;

protected:
    void UpdateEnabledStates() override;
    void OnLoadStandard();
    void OnSaveStandard();
    void OnLoadTemplate();
    void OnSaveTemplate();
    // The shown values into the working copy first; FALSE when one cannot
    // be read.
    BOOL TakeOverShownValues();
    // The loaded working copy shown on this page.
    void ShowLoadedValues();

    DECLARE_MESSAGE_MAP()

private:
    float m_fTopMargin = 0;
    float m_fBottomMargin = 0;
    float m_fLeftMargin = 0;
    float m_fRightMargin = 0;
    float m_fPenWidth = 0;
    int m_nFirstPage = 0;
};
