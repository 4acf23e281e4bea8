#pragma once
// CTOpplKKreftKBInfo: the support forces of the continuous beam, one row
// per node of list 115: columns 0 to 9 are fields 1 to 10 of the node's
// support-force record of the shown combination (list 138) or, for kind 0
// (ultimate) and 1 (serviceability), of its extreme record at that place
// of list 142. The columns are mapped on the first binding and again
// whenever the info turns from the extremes to one combination. In the
// steel beam program columns 0 to 11 are the fields 11, 14, 15, 16, 19, 20,
// 2, 4, 5, 7, 9 and 10 ("N1" to "M4O").

#include "framework/binding/QvSpreadInfo.h"

class CBeamProgram;
class CKombQvRec;

class CTOpplKKreftKBInfo : public CQvSpreadInfo {
public:
    static constexpr int kColumns = 10;
    // The columns of the running program: 10, or 12 in the steel beam
    // program.
    static int ColumnCount(const CBeamProgram& program);

    // A combination with kind -1, or the extremes of kind 0 or 1.
    void SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination, int nKind);
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;

    BOOL IsMapped() const { return m_bMapped; }

private:
    void MapColumns(const CBeamProgram& program);

    CKombQvRec* m_pCombination = nullptr;
    int m_nKind = -1;
    BOOL m_bMapped = FALSE;
};
