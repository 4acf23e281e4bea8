#pragma once
// COpplKKreftKBAlfaView: the support forces of every support node, of one
// combination (titled by its name) or as the extremes of the ultimate or
// the serviceability combinations, as the node asks; a run without
// combinations of the state asked for shows the other state's extremes
// and says so in the title. A double-click on a value opens the forces
// that belong to it.

#include "beamviews/lists/KBFormView.h"
#include "statics/beam/results/TOpplKKreftKBInfo.h"

class COpplKKreftKBAlfaView : public CKBFormView<CQmtAlfaFormView> {
    DECLARE_DYNCREATE(COpplKKreftKBAlfaView)
public:
    static const SKBForm kForm;
    // The steel beam program's: "N1" to "M4O".
    static const SKBForm kEnvelopeForm;
    // The form of the program: the envelope form where it shows envelopes.
    static const SKBForm& FormOf(const CBeamProgram& program);

    COpplKKreftKBAlfaView();

    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }
    CTOpplKKreftKBInfo& GetInfo() { return m_info; }

    // Bound to the ultimate extremes until a node is selected.
    void InitControls() override;
    // By the node's view kind: 1 ultimate and 2 serviceability extremes,
    // 6 the combination; FALSE for other kinds.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;

private:
    CTOpplKKreftKBInfo m_info;
};
