#pragma once
// CBeamRun: the solver of a beam run record, chosen once after the
// program (CBeamProgram): its part of the input check, its calculation on
// the prepared result records and the text of its errors. The engine run
// (CBeamEngineRun) calculates both planes of the continuous beam; the
// planar run (CBeamPlanarRun) the vertical plane alone.

#include "platform/core/WinTypes.h"

#include <memory>

class CPendingResultResets;
class CStatBjelkQvRec;

class CBeamRun {
public:
    explicit CBeamRun(CStatBjelkQvRec& run) : m_run(run) {}
    virtual ~CBeamRun();
    CBeamRun(const CBeamRun&) = delete;
    CBeamRun& operator=(const CBeamRun&) = delete;

    // The run of the program's solver for the record.
    static std::unique_ptr<CBeamRun> Make(CStatBjelkQvRec& run);

    // The input check of the spans' sections asks for the second moment of
    // the vertical plane too (else the solver's model check does).
    virtual bool ChecksSectionInertia() const = 0;
    // The solver's own check of the whole model, after the others.
    virtual void CheckModel() {}
    // The run resets the combinations' section records and the extremes
    // where it first writes them (unless its changes are recorded).
    virtual bool ResetsWhereItWrites() const = 0;
    // The calculation on the prepared records: 1 when the results are in
    // them; 0 when it failed (its message shown).
    virtual int Run(CPendingResultResets& pending, BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal) = 0;
    // The string id of a solver error.
    virtual UINT ErrorMessage(int nCode) const = 0;

protected:
    CStatBjelkQvRec& m_run;
};
