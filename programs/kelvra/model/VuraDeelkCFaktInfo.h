#pragma once
// CVuraDeelkCFaktInfo: the moment factors of one steel combination, one row
// per member of the run (list 111): columns 0 to 3 show C1, C2, C3 and the
// load height zg of the member's capacity record of the combination. The
// combination's form, printout and clipboard rows use it.

#include "framework/binding/QvSpreadInfo.h"

class CKombQvRec;

class CVuraDeelkCFaktInfo : public CQvSpreadInfo {
public:
    enum : int { colC1, colC2, colC3, colZg, colCount };

    // The combination whose capacity records the rows show; with a
    // selector other than -1 the rows show none. The first call binds the
    // rows to the run's members.
    void SetRecord(CQvDataSource* pRoot, CKombQvRec* pCombination, int nSelector = -1);
    CKombQvRec* GetCombination() const { return m_pCombination; }

    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
    // A capacity record, for the type of a column.
    CQvRecord* CreateRowSource(int nColumn) override;
    // The capacity record of the row's member for the combination; a
    // member without one makes its own (the factors typed for it then have
    // a record that the checks find). None with a selector or without a
    // steel member at the row.
    CQvRecord* GiveRowSource(int nRow);

private:
    CKombQvRec* m_pCombination = nullptr;
    int m_nSelector = -1;
};
