#pragma once
// CForskyFeltKBInfo: the span displacements of the continuous beam, one
// row per member: columns 0 to 5 the fields 2, 3, 1, 4, 5 and 6 of the
// member's displacement record of the combination shown, or, for the
// extremes, of its first record (the serviceability extremes). The steel
// beam program has the first three ("fg", "fmax", "fmin").

#include "framework/binding/QvSpreadInfo.h"

class CBeamProgram;
class CKombQvRec;

class CForskyFeltKBInfo : public CQvSpreadInfo {
public:
    static constexpr int kColumns = 6;
    // The columns of the program: 6, or 3 in the steel beam
    // program.
    static int ColumnCount(const CBeamProgram& program);

    // A combination with kind -1, or the extremes; the columns are mapped
    // the first time.
    void SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination, int nKind);
    CKombQvRec* GetCombination() const { return m_pCombination; }

    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;

private:
    CKombQvRec* m_pCombination = nullptr;
    int m_nKind = -1;
};
