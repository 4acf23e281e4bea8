#pragma once
// CMinMaxDialog: the section forces and displacements at one calculation
// section, read-only: of the combination a diagram shows, or the extremes
// over the ultimate or the serviceability combinations. CStaMinMaxDialog
// is the one of the statics programs ("Snittkrefter").

#include "framework/binding/QvSpreadInfo.h"
#include "statics/app/BjelkeDialog.h"

class CKombQvRec;
class CQvTverrElem;

class CMinMaxDialog : public CBjelkeDialog {
    DECLARE_DYNAMIC(CMinMaxDialog)
public:
    // The limit-state code of a view: one combination shown, or the
    // extremes of the ultimate or (without ultimate combinations) the
    // serviceability combinations.
    enum : int { codeCombination = -1, codeUltimate = 0, codeServiceability = 1 };

    // nSpan is 0-based; pCombination the combination shown (none for the
    // extremes).
    CMinMaxDialog(CQvTverrElem* pSection, int nSpan, int nLimitState, CKombQvRec* pCombination, UINT nIDTemplate,
                  CWnd* pParentWnd = nullptr);

    // The records the dialog shows; none where a value group stays empty.
    CQvRecord* GetForces() const;
    CQvRecord* GetDisplacements() const;

protected:
    void InitControls() override;

private:
    CQvTverrElem* m_pSection;
    int m_nSpan;
    int m_nLimitState;
    CKombQvRec* m_pCombination;
    float m_fPosition;
    CQvSpreadInfo m_forces;
    CQvSpreadInfo m_displacements;
};

class CStaMinMaxDialog : public CMinMaxDialog {
    DECLARE_DYNAMIC(CStaMinMaxDialog)
public:
    CStaMinMaxDialog(CQvTverrElem* pSection, int nSpan, int nLimitState, CKombQvRec* pCombination,
                     CWnd* pParentWnd = nullptr);
};
