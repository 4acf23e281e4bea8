#pragma once
// CForskyFeltKBAlfaView: the displacements of every span, vertical and
// horizontal, of one serviceability combination (titled by its name) or
// as the extremes of the serviceability combinations. Ultimate
// combinations have no displacements.

#include "beamviews/lists/KBFormView.h"
#include "beamviews/results/ForskyFeltKBInfo.h"

class CForskyFeltKBAlfaView : public CKBFormView<CQmtAlfaFormView> {
    DECLARE_DYNCREATE(CForskyFeltKBAlfaView)
public:
    static const SKBForm kForm;
    // The steel beam program's: "fg", "fmax" and "fmin" only.
    static const SKBForm kEnvelopeForm;
    // The form of the program: the envelope form where it shows envelopes.
    static const SKBForm& FormOf(const CBeamProgram& program);

    CForskyFeltKBAlfaView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    CForskyFeltKBInfo& GetInfo() { return m_info; }

    // Bound to the serviceability extremes until a node is selected.
    void InitControls() override;
    // A combination, or the extremes for the member list; FALSE for other
    // sources.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;

private:
    CForskyFeltKBInfo m_info;
};
