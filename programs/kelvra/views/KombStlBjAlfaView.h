#pragma once
// CKombStlBjAlfaView: the form of one load combination of a steel run: the
// beam's combination form with the fire type "Brann", the steel
// temperature of a fire combination and, for the combinations the steel
// checks cover (ultimate and fire), the grid of the moment factors C1, C2,
// C3 and the load height zg of every span. What is shown follows the type
// list at once, before the type is stored.

#include "beamviews/combinations/KombKBAlfaView.h"
#include "programs/kelvra/model/VuraDeelkCFaktInfo.h"

class CVuraDeelkCFaktSpreadControl;

class CKombStlBjAlfaView : public CKombKBAlfaView {
    DECLARE_DYNCREATE(CKombStlBjAlfaView)
public:
    // The form of the program: the one-plane form where it shows
    // envelopes.
    static const SKBForm& FormOf(const CBeamProgram& program);
    CKombStlBjAlfaView();

    CVuraDeelkCFaktInfo& GetFactorInfo() { return m_factors; }
    CVuraDeelkCFaktSpreadControl* GetFactorGrid() const;

    // The combination and its moment factors; FALSE without a combination.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    void InitControls() override;
    LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The factor grid for "Brudd" and "Brann" only.
    void ShowFactorGrid();
    // The temperature for "Brann" only.
    void ShowTemperature();

protected:
    CKombKBInfo* CreateSpreadInfo() override;
    // "Brudd", "Bruks", "Beregnes ikke" and "Brann".
    void FillCalcTypeCombo() override;

private:
    // The type the list shows; that of the combination while it shows none.
    int ShownType() const;
    void FormatFactorGrid(CVuraDeelkCFaktSpreadControl& rGrid);

    CVuraDeelkCFaktInfo m_factors;
};
