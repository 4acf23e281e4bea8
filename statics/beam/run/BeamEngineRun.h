#pragma once
// CBeamEngineRun: the calculation of the continuous beam by the engine:
// the model handed over in the engine's units, the working copies made as
// it meshes, the progress shown per combination, the results written
// through the result records of the run (CRunResultRecords).

#include "statics/beam/run/BeamRun.h"

class CBeamEngine;
class CBeamMesh;
class CKombQvRec;

class CBeamEngineRun : public CBeamRun {
public:
    using CBeamRun::CBeamRun;

    bool ChecksSectionInertia() const override { return true; }
    bool ResetsWhereItWrites() const override { return false; }
    int Run(const CBeamRunInput& input, CPendingResultResets& pending) override;
    bool HorizontalLoadsLeftOut() const override { return m_bHorizontalLeftOut; }
    UINT ErrorMessage(int nCode) const override;

private:
    void ShowRunError(const CBeamEngine& engine);
    // The working copies of the calculation model: its nodes (list 1264),
    // its elements with their points (1263) and the working load case
    // (1261); false when one could not be made.
    static bool FillWorkingCopies(const CBeamRunInput& input, const CBeamMesh& mesh);
    // The working copy of a combination that the run calculates (list
    // 1262), kept to the end of the run.
    static void AddWorkingCombination(const CBeamRunInput& input, CKombQvRec* pCombination);

    bool m_bHorizontalLeftOut = false;
};
