#pragma once
// CTKombKBSnittInfo: the section forces of one span, one row per section
// of the member: column 0 the section's distance from the left support,
// columns 1 to 10 the fields 1 to 10 of the section's result of the
// combination shown, or, for the extremes, of its extreme record of the
// limit state (0 ultimate, 1 serviceability). In the steel beam program
// columns 1 to 8 are the envelope's fields 5, 4, 2, 1, 7, 8, 10 and 11.

#include "framework/binding/QvSpreadInfo.h"

class CKombQvRec;
class CStatBjelkQvRec;

class CTKombKBSnittInfo : public CQvSpreadInfo {
public:
    static constexpr int kColumns = 11;
    // The columns of the running program: 11, or 9 in the steel beam
    // program.
    static int ColumnCount();

    // Member n of the run's members; nothing changes without one.
    void SetMemberByIndex(CStatBjelkQvRec* pRun, int nIndex, CKombQvRec* pCombination, int nKind);
    // The member's sections with the combination (kind -1) or the extremes
    // of kind 0 or 1; the columns are mapped the first time.
    void SetMember(CStatBjelkQvRec* pRun, CQvRecord* pMember, CKombQvRec* pCombination, int nKind);
    CQvRecord* GetMember() const { return m_pMember; }
    CKombQvRec* GetCombination() const { return m_pCombination; }
    int GetKind() const { return m_nKind; }

    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;

private:
    CQvRecord* m_pMember = nullptr;
    CKombQvRec* m_pCombination = nullptr;
    int m_nKind = -1;
    bool m_bMapped = false;
};
