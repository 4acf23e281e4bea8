#pragma once
// CKombKopiKBRec: the working copy of a combination during a calculation
// (list 1262): its type and name, and one entry, the working load case at
// factor 1, that holds the factored loads of each load-factor alternative.
// The calculation keeps the combination's envelopes itself and writes
// them into the model's records, so the copy adds no result records to
// the calculation elements and nodes.

#include "statics/model/loads/KombQvRec.h"

class CKombKopiKBRec : public CKombQvRec {
    DECLARE_SERIAL(CKombKopiKBRec)
public:
    BOOL IsWorkingCopy() override { return TRUE; }
    // Stands for the combination, with the working load case as its entry.
    BOOL InitFrom(CKombQvRec* pCombination, CQvRecord* pWorkingLoadCase);
    // The combination of the model.
    CKombQvRec* GetKombinasjon() const { return m_pCombination; }

    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnDetach(BOOL bClosingOrReplaying) override;

private:
    CKombQvRec* m_pCombination = nullptr;
};
