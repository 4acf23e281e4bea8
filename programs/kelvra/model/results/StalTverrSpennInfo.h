#pragma once
// CStalTverrSpennInfo: the stresses of one member of a steel run, one row
// per cross-section point: column 0 the point's distance from the left
// support, columns 1 to 16 the point's result of the combination shown
// (utilisations per force, the governing interaction and its combination
// of forces, the reduced capacities, the biaxial exponents, the stress
// utilisation and the largest von Mises stress). A point without a result
// of the combination, or no combination, shows empty cells. The columns
// are bound once; afterwards only the member and the combination change.

#include "framework/binding/QvSpreadInfo.h"
#include "programs/kelvra/model/results/StalResultColumn.h"

class CBeamProgram;
class CKombQvRec;
class CStatBjelkQvRec;

class CStalTverrSpennInfo : public CQvSpreadInfo {
public:
    // Every column of the running program, the distance (info column 0)
    // first: Kelvra's sixteen after it, or Dunmar's ten.
    static std::span<const SStalResultColumn> Columns(const CBeamProgram& program);
    static std::span<const SStalResultColumn> KelvraColumns();
    static std::span<const SStalResultColumn> DunmarColumns();

    // Member n of the run's members; nothing changes without one.
    void SetMemberByIndex(CStatBjelkQvRec* pRun, int nIndex, CKombQvRec* pCombination);
    void SetMember(CStatBjelkQvRec* pRun, CQvRecord* pMember, CKombQvRec* pCombination);
    CQvRecord* GetMember() const { return m_pMember; }
    CKombQvRec* GetCombination() const { return m_pCombination; }
    // Whether the member's section at its start is designed about its
    // principal axes U and V.
    BOOL UsesPrincipalAxes() const;

    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
    CQvRecord* CreateRowSource(int nColumn) override;

    // The table of the member's points without title or row label.
    void PrintTable(CQmtPrintFile& rFile, int nStyle);

private:
    CQvRecord* m_pMember = nullptr;
    CKombQvRec* m_pCombination = nullptr;
};
