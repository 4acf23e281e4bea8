#pragma once
// CTKombKBSnittGrafView: the section-force diagrams of the selected
// combination, or the extremes of all combinations, along the beam. The
// diagrams are built anew on every selection and after every calculation;
// a click with the min/max tool opens the values at the nearest section.

#include "beamviews/envelopes/MinMaxDialogHost.h"
#include "beamviews/graphics/BjelkeGraphicsView.h"

class CBeamRunLink;
class CKombQvRec;
class CMinMaxFigure;
class CQmtDocument;

class CTKombKBSnittGrafView : public CBjelkeGraphicsView, public CMinMaxDialogHost {
    DECLARE_DYNCREATE(CTKombKBSnittGrafView)
public:
    // The bands: world x from -500, 50000 wide, shown 5000 wide.
    static constexpr float kViewWidth = 5000.0f;
    static constexpr float kWorldWidth = 50000.0f;
    static constexpr float kOriginX = 500.0f;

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
    // The saved-view kind, grid step and snap of the diagrams.
    void ResetViewSettings();
    LRESULT OnCalcEnd(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void Rebuild();
    // The steel beam program's envelope diagrams of the vertical plane:
    // moment and shear, deflection for serviceability.
    void AddEnvelopeFigures(CQmtDocument* pDocument, CBeamRunLink* pRun, DWORD dwStatus);
    void AddEnvelopeFigure(CQmtDocument* pDocument, CMinMaxFigure* pFigure);

    CKombQvRec* m_pCombination = nullptr; // the run's
};
