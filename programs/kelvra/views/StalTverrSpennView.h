#pragma once
// CStalTverrSpennView: the stresses of one span of a steel run, one row per
// cross-section point, for the combination of the selected capacity record
// (none for the member itself). The span's number and length stand above
// the table; the moment and shear columns are headed in U and V for a
// profile designed about its principal axes. "Forrige" and "Neste" step
// from span to span and keep the combination.

#include "beamviews/results/SpanResultView.h"
#include "programs/kelvra/model/results/StalTverrSpennInfo.h"

class CKombQvRec;

class CStalTverrSpennView : public CSpanResultView {
    DECLARE_DYNCREATE(CStalTverrSpennView)
public:
    static const SKBForm kForm;
    // Dunmar's table: its own eleven columns.
    static const SKBForm kDunmarForm;
    // The form of the program: Dunmar's where it shows envelopes.
    static const SKBForm& FormOf(const CBeamProgram& program);

    CStalTverrSpennView();

    CQvSpreadInfo* GetGridInfo() override { return &m_info; }
    CKombQvRec* GetCombination() const override { return m_info.GetCombination(); }

    // The first span, with the combination shown.
    void InitControls() override;

protected:
    CQvRecord* GetShownMember() const override { return m_info.GetMember(); }
    // The stresses of the capacity record, in the program of the view's
    // document.
    int StepKind() const override;
    void ShowMember(CQvRecord* pMember, CKombQvRec* pCombination) override;
    // A steel member (no combination) or a member's capacity record (its
    // combination).
    CQvRecord* FindMember(CQvDataSource* pSource, CKombQvRec*& pCombination) const override;
    // The steel member's capacity record of the combination; the member
    // itself without one.
    CQvRecord* ResultOf(CStavQvElem* pMember, CKombQvRec* pCombination) const override;
    // The moment and shear columns headed for the member's profile; the
    // grid binds its columns anew for the member: their keys too.
    void FormatGrid(CSpreadControl& grid) override;

private:
    CStalTverrSpennInfo m_info;
};
