#pragma once
// CBeamEngineRun: the calculation of the continuous beam by the engine:
// the model handed over in the engine's units, the working copies made as
// it meshes, the progress shown per combination, the results written
// through the result records of the run (CRunResultRecords).

#include "statics/beam/run/BeamRun.h"

class CBeamEngine;

class CBeamEngineRun : public CBeamRun {
public:
    using CBeamRun::CBeamRun;

    bool ChecksSectionInertia() const override { return true; }
    bool ResetsWhereItWrites() const override { return false; }
    int Run(CPendingResultResets& pending, BOOL bSecondOrder, BOOL bImperfection, BOOL bHorizontal) override;
    UINT ErrorMessage(int nCode) const override;

private:
    void ShowRunError(const CBeamEngine& engine);
};
