#pragma once
// CFeltKreftKBInfo: the span forces of the continuous beam, one row per
// member: column 0 the span's length, columns 1 to 14 the fields 1 to 14
// of the member's span-force record of the combination shown, or, for the
// extremes, of its record of the limit state (0 ultimate, 1
// serviceability). A span without the record shows empty cells. The
// steel beam program has columns 0 to 7 (no horizontal forces).

#include "framework/binding/QvSpreadInfo.h"

class CBeamProgram;
class CKombQvRec;

class CFeltKreftKBInfo : public CQvSpreadInfo {
public:
    static constexpr int kColumns = 15;
    // The columns of the program: 15, or 8 in the steel beam
    // program.
    static int ColumnCount(const CBeamProgram& program);

    // A combination with kind -1, or the extremes of kind 0 or 1; the
    // columns are mapped the first time.
    void SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination, int nKind);
    CKombQvRec* GetCombination() const { return m_pCombination; }
    int GetKind() const { return m_nKind; }

    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;

private:
    CKombQvRec* m_pCombination = nullptr;
    int m_nKind = -1;
};
