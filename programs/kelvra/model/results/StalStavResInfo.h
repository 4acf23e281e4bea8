#pragma once
// CStalStavResInfo: the member results of a steel run, one row per member:
// the utilisations, the largest von Mises stress, the section class, the
// method, the moment factors and the critical temperature. The moment
// factors come from the member's capacity record of the combination. With
// no combination the table shows the extremes over the ultimate
// combinations: the member's summary, and the moment factors of the
// capacity record of the combination that governs it.

#include "programs/kelvra/model/results/StalStavTableInfo.h"

class CBeamProgram;

class CStalStavResInfo : public CStalStavTableInfo {
public:
    // The info column of the moment factor BetaMy in the program (BetaMz
    // follows it): 9, in Dunmar 7.
    static int BetaMyColumn(const CBeamProgram& program);

    // The program's columns: Kelvra's or Dunmar's.
    static std::span<const SStalResultColumn> Table(const CBeamProgram& program);
    static std::span<const SStalResultColumn> KelvraTable();
    static std::span<const SStalResultColumn> DunmarTable();
    // The columns of the program of the info's run.
    std::span<const SStalResultColumn> Columns() const override;
    CQvRecord* CreateRowSource(int nColumn) override;

    // Whether a critical temperature of the calculated design is not
    // computed in what the table shows: of its fire combination, or with
    // no combination of any of the fire combinations. The note under the
    // table then says why.
    bool HasThetaCrNotComputed();

protected:
    CQvRecord* SourceOf(CStalStavQvElem* pMember, const SStalResultColumn& column) override;
};
