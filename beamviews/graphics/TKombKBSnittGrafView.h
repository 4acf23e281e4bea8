#pragma once
// CTKombKBSnittGrafView: the section-force diagrams of the selected
// combination, or the extremes of all combinations, along the beam. The
// diagrams are built anew on every selection and after every calculation;
// a click with the min/max tool opens the values at the nearest section.

#include "beamviews/envelopes/MinMaxDialogHost.h"
#include "beamviews/graphics/BjelkeGraphicsView.h"

class CKombQvRec;

class CTKombKBSnittGrafView : public CBjelkeGraphicsView, public CMinMaxDialogHost {
    DECLARE_DYNCREATE(CTKombKBSnittGrafView)
public:
    CTKombKBSnittGrafView();

    void OnInitialUpdate() override;
    // A combination node, or a span-force node of one, shows its
    // combination; any other node the extremes.
    BOOL OnChangeView(CObject* pChangeView) override;
    CBjelkeGraphicsFrame* GetOwningFrame() const override { return GetParentGraphicsFrame(); }
    std::unique_ptr<CDialog> CreateMinMaxDialog(CQvTverrElem* pSection, int nSpan) override;
    // The diagrams of the combination shown, by what the calculation holds.
    virtual void BuildFigures();

    // None: the extremes.
    CKombQvRec* GetCombination() const { return m_pCombination; }

protected:
    LRESULT OnCalcEnd(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void Rebuild();

    CKombQvRec* m_pCombination = nullptr; // the run's
};
