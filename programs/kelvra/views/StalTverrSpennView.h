#pragma once
// CStalTverrSpennView: the stresses of one span of a steel run, one row per
// cross-section point, for the combination of the selected capacity record
// (none for the member itself). The span's number and length stand above
// the table; the moment and shear columns are headed in U and V for a
// profile designed about its principal axes. "Forrige" and "Neste" step
// from span to span and keep the combination.

#include "beamviews/lists/TBasKBSnittAlfaView.h"
#include "programs/kelvra/model/results/StalTverrSpennInfo.h"

class CKombQvRec;

class CStalTverrSpennView : public CTBasKBSnittAlfaView {
    DECLARE_DYNCREATE(CStalTverrSpennView)
public:
    static const SKBForm kForm;

    CStalTverrSpennView();

    CQvSpreadInfo* GetGridInfo() override { return &m_info; }
    CStalTverrSpennInfo& GetStressInfo() { return m_info; }
    CKombQvRec* GetCombination() const { return m_info.GetCombination(); }

    // The first span, with the combination shown.
    void InitControls() override;
    // A member (no combination) or a member's capacity record (its
    // combination); FALSE for other sources.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    // The member results of the combination; without one the summary of
    // the section forces.
    void OnObjectOverview() override;
    void OnObjectPrevious() override;
    void OnObjectNext() override;
    // Span n with the combination shown.
    void SelectMember(int nIndex);

private:
    void ShowMember(CQvRecord* pMember, CKombQvRec* pCombination);
    void StepMember(int nDelta);

    CStalTverrSpennInfo m_info;
};
