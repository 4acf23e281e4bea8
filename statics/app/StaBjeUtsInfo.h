#pragma once
// The bindings of the print-content dialog. CStaBjeUtsInfo: one row, the
// run's print settings; columns 0 to 17 are its fields 0 to 17, column
// 18 + n the choice of span n. CStaBjeKombUtsInfo: one row per combination
// choice; column 0 the combination's name, 1 its type, 2 to 6 the choice's
// fields 1 to 5, 7 + n the choice of span n.

#include "framework/binding/QvSpreadInfo.h"

class CStaBjeUtsInfo : public CQvSpreadInfo {
public:
    static constexpr int kFirstSpanColumn = 18;
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};

class CStaBjeKombUtsInfo : public CQvSpreadInfo {
public:
    enum : int { colName = 0, colType = 1, colFirstChoice = 2, kFirstSpanColumn = 7 };
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // The span columns show the row's span choices.
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
};
