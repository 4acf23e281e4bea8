#pragma once
// CStalStavTableInfo: the common binding of the member-check tables of a
// steel run, one row per member (span): column 0 the member's length,
// column k the field of column k of the table's list, read from the
// member's result record of the combination shown. A member without that
// record shows empty cells. Each table lists only its own columns.

#include "framework/binding/QvSpreadInfo.h"
#include "programs/kelvra/model/results/StalResultColumn.h"

class CKombQvRec;
class CStalStavQvElem;

class CStalStavTableInfo : public CQvSpreadInfo {
public:
    virtual std::span<const SStalResultColumn> Columns() const = 0;

    // The combination (none: the table's extremes, where it has them);
    // bound to the run's members the first time.
    void SetCombination(CQvDataSource* pRoot, CKombQvRec* pCombination);
    CKombQvRec* GetCombination() const { return m_pCombination; }

    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
    // A result record, for the grid to know the fields' formats.
    CQvRecord* CreateRowSource(int nColumn) override;

    // The table with every column of the list under the title, row label
    // "Felt".
    void PrintTable(CQmtPrintFile& rFile, UINT nTitle, int nLevel, int nStyle);

protected:
    // The record the column reads of the member.
    virtual CQvRecord* SourceOf(CStalStavQvElem* pMember, const SStalResultColumn& column);

private:
    CKombQvRec* m_pCombination = nullptr;
};
