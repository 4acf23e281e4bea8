#pragma once
// CTKombKBSnittAlfaView: the section forces of one span, one row per
// section: the largest and smallest of every section force, of one
// combination (titled by its name) or as the extremes of the ultimate
// combinations (of the serviceability ones when the run has no ultimate
// combination). The span's number and length stand above the table.
// "Forrige" and "Neste" step from span to span and keep the combination;
// a double-click on a value opens the forces that belong to it.

#include "beamviews/results/SpanResultView.h"
#include "statics/beam/results/TKombKBSnittInfo.h"

class CKombQvRec;

class CTKombKBSnittAlfaView : public CSpanResultView {
    DECLARE_DYNCREATE(CTKombKBSnittAlfaView)
public:
    static const SKBForm kForm;
    // The steel beam program's: "x" and "V1" to "M4".
    static const SKBForm kEnvelopeForm;
    // The form of the program: the envelope form where it shows envelopes.
    static const SKBForm& FormOf(const CBeamProgram& program);

    CTKombKBSnittAlfaView();

    CQvSpreadInfo* GetGridInfo() override { return &m_info; }
    CKombQvRec* GetCombination() const override { return m_info.GetCombination(); }

    // The first span's extremes, when the run has combinations to show.
    void InitControls() override;

protected:
    CQvRecord* GetShownMember() const override { return m_info.GetMember(); }
    // The member with the combination, or with the extremes the run has.
    void ShowMember(CQvRecord* pMember, CKombQvRec* pCombination) override;
    // A member (its extremes) or its span forces of a combination.
    CQvRecord* FindMember(CQvDataSource* pSource, CKombQvRec*& pCombination) const override;
    // The member's span forces of the combination; the member itself
    // without one.
    CQvRecord* ResultOf(CStavQvElem* pMember, CKombQvRec* pCombination) const override;

private:
    CTKombKBSnittInfo m_info;
};
