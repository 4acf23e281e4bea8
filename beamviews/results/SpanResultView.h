#pragma once
// CSpanResultView: the base of the forms that show the results of one span,
// of a combination or of the member itself: the span's number and length
// above the table with the combination's title, "Forrige" and "Neste" step
// from span to span and keep the combination, and the overview is the
// combination's summary, else the summary of the section forces.

#include "beamviews/lists/TBasKBSnittAlfaView.h"

class CKombQvRec;
class CSpreadControl;
class CStatBjelkQvRec;

class CSpanResultView : public CTBasKBSnittAlfaView {
    DECLARE_DYNAMIC(CSpanResultView)
public:
    // The combination shown; none for the member's own results.
    virtual CKombQvRec* GetCombination() const = 0;

    // A member, or a result record of a member and a combination; FALSE
    // for other sources.
    BOOL OnChangeView(CQvChangeView* pChangeView) override;
    void OnObjectOverview() override;
    void OnObjectPrevious() override;
    void OnObjectNext() override;
    // Span n with the combination shown.
    void ShowMemberByIndex(int nIndex);

protected:
    // The view's kind of a combination's summary; what the results of a
    // span beside are shown as.
    CSpanResultView(const SKBForm& form, int nSummaryKind, int nStepKind);
    CSpanResultView(FormChoice pfnChoose, int nSummaryKind, int nStepKind);

    CStatBjelkQvRec* GetRun() const;
    // The member shown.
    virtual CQvRecord* GetShownMember() const = 0;
    // The member with the combination (none: the member's own results).
    virtual void ShowMember(CQvRecord* pMember, CKombQvRec* pCombination) = 0;
    // The member the source is, or whose result of a combination it is
    // (the combination then set); none for another source.
    virtual CQvRecord* FindMember(CQvDataSource* pSource, CKombQvRec*& pCombination) const = 0;
    // What shows the member's results of the combination (of the member
    // itself without one); none when it has none.
    virtual CQvRecord* ResultOf(CStavQvElem* pMember, CKombQvRec* pCombination) const = 0;
    // The grid's columns bound anew for the member shown.
    virtual void FormatGrid(CSpreadControl& grid) {}
    // What the results of a span beside are shown as: the kind given.
    virtual int StepKind() const { return m_nStepKind; }

    // The member bound and shown: the title, the span's number, the
    // controls and the grid's rows.
    void ShowSpan(CQvRecord* pMember, const CString& title);

private:
    void StepMember(int nDelta);

    int m_nSummaryKind;
    int m_nStepKind;
};
