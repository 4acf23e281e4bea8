#pragma once
// A run of a design program in the beam program of the tests: the column
// kinds with dimensions are offered wherever its program kind is not 0.

#include "statics/app/BjelkeDocument.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "tests/support/TestBeamProgram.h"

class CDesignTestRun : public CStatBjelkQvRec {
    DECLARE_SERIAL(CDesignTestRun)
public:
    BOOL IsDesignRun() override { return GetProgramKind() != EProgramKind::statics; }
};

class CDesignTestDocument : public CBjelkeDocument {
    DECLARE_DYNCREATE(CDesignTestDocument)
public:
    CDesignTestDocument()
    {
        auto* pRun = new CDesignTestRun;
        pRun->SetProgram(TestBeamProgram());
        SetRootRecord(pRun);
    }
};
