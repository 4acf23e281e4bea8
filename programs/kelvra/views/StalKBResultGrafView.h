#pragma once
// CStalKBResultGrafView: the utilisations along the beam of a steel run:
// free and braced flexural buckling, lateral-torsional buckling, the
// stresses without buckling, and the largest von Mises stress, of one
// ultimate or fire combination or of the extremes over the ultimate
// combinations. The diagrams exist only while the steel design results
// do: they are built anew on every selection, after every calculation and
// whenever the design results come or go.

#include "beamviews/graphics/TKombKBSnittGrafView.h"

class CKombQvRec;

class CStalKBResultGrafView : public CTKombKBSnittGrafView {
    DECLARE_DYNCREATE(CStalKBResultGrafView)
public:
    // The mode before the first status message: the document's status
    // then tells whether the design results exist.
    static constexpr int kModeUnknown = -1;

    void OnInitialUpdate() override;
    // A combination, or a member's capacity record (its combination), is
    // shown; the run, no source or no node the extremes; other sources
    // are the section-force view's.
    BOOL OnChangeView(CObject* pChangeView) override;
    void BuildFigures() override;

    int GetDesignMode() const { return m_nDesignMode; }

protected:
    LRESULT OnCalcStatusChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void Rebuild();

    CKombQvRec* m_pShown = nullptr;
    int m_nDesignMode = kModeUnknown;
};
