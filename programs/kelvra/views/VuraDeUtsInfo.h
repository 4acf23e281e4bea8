#pragma once
// The bindings of the steel part of a steel run's print-content dialog.
// CVuraDeUtsInfo: the print settings; column 0 whether the largest
// utilisations are printed. CVuraDeKombUtsInfo: one row per combination
// choice; columns 0 and 1 the combination, 2 to 7 the checks chosen
// (utilisations, graphics, free and braced buckling, lateral-torsional
// and plate buckling), 8 + n the stresses of span n, as far as the first
// choice has span choices; a row without that span choice shows an empty
// cell.

#include "framework/binding/QvSpreadInfo.h"

class CVuraDeUtsInfo : public CQvSpreadInfo {
public:
    enum : int { colMaxUtilisations = 0 };
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};

class CVuraDeKombUtsInfo : public CQvSpreadInfo {
public:
    enum : int { colCombination = 0, colFirstCheck = 2, kFirstSpanColumn = 8 };
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
    int GetSpanColumnCount() const { return m_nSpans; }

private:
    int m_nSpans = 0;
};
