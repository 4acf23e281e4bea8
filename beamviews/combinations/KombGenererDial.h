#pragma once
// CKombGenererDial: "Generering kombinasjoner", the generation of load
// combinations after NS 3490. The grid gives every load case its load
// category and whether it is dominant, the edit field the reliability
// class; the boxes choose the ultimate and the serviceability
// combinations. Nothing is stored before OK, and OK is one undo step with
// what the generators make.

#include "beamviews/combinations/KombGenererInfo.h"
#include "beamviews/combinations/PalitelighetInfo.h"
#include "statics/app/BjelkeDialog.h"

class CSpinButton;
class CSpreadControl;

class CKombGenererDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CKombGenererDial)
public:
    // pRunRecord: the run whose load cases and combinations are worked.
    explicit CKombGenererDial(CQvRecord* pRunRecord, CWnd* pParentWnd = nullptr);

    // Stores the grid and the class, then generates, all in one action
    // "Egenskaper..."; the dialog stays open while the class is refused.
    void OnOK() override;

    CSpreadControl* GetGrid() const;

protected:
    void InitControls() override;
    // The up-down control of the class gets its wrapper here.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LayOutGrid(CSpreadControl& rGrid);
    void StoreGrid(CSpreadControl& rGrid);
    void Generate();

    CKombGenererInfo m_loadCases;
    CPalitelighetInfo m_reliability;
    CSpinButton* m_pSpin = nullptr; // owned by the form data
    BOOL m_bUltimate = FALSE;
    BOOL m_bServiceability = FALSE;
};
