#pragma once
// CBeamRun: the solver of a beam run record, chosen once after the
// program (CBeamProgram): its part of the input check, its calculation on
// the prepared result records and the text of its errors. The engine run
// (CBeamEngineRun) calculates both planes of the continuous beam; the
// planar run (CBeamPlanarRun) the vertical plane alone. Both read the
// record's model through the read-only view of its input (CBeamRunInput)
// and ask the record only what it leaves to a program built on it (the
// hooks of a calculation) and to tell the user.

#include "platform/core/WinTypes.h"

#include <memory>

class CBeamRunInput;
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
    // A message of the input check: its string id (0: none) and the number
    // it puts in (0: none).
    struct SInputMessage {
        UINT nStringId = 0;
        int nNumber = 0;
    };
    // The solver's own check of the whole model, after the others.
    virtual SInputMessage CheckModel(const CBeamRunInput& /*input*/) const { return {}; }
    // The run resets the combinations' section records and the extremes
    // where it first writes them (unless its changes are recorded).
    virtual bool ResetsWhereItWrites() const = 0;
    // The calculation on the prepared records: 1 when the results are in
    // them; 0 when it failed (its message shown).
    virtual int Run(const CBeamRunInput& input, CPendingResultResets& pending) = 0;
    // The last successful run left out loads of the horizontal plane.
    virtual bool HorizontalLoadsLeftOut() const { return false; }
    // The string id of a solver error.
    virtual UINT ErrorMessage(int nCode) const = 0;
    // The progress window names the step of the calculation.
    static void ShowProgress(UINT nStringId);

protected:
    CStatBjelkQvRec& m_run;
};
