#pragma once
// CQvDunmarApp: the application of the steel beam program Dunmar (program
// type 11, documents ".qvb"): the steel beam/column program's application,
// document and windows in the vertical plane, with the program's own texts
// and settings key over Kelvra's. Its own documents are never converted,
// and the command of a new steel run stays Kelvra's (disabled here). The
// application installs the program's object for its lifetime: every record
// of the process takes Dunmar's layouts and operations, in the program and
// in the tools that run it.

#include "programs/kelvra/app/QvVuradeelkApp.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/DunmarBeamProgram.h"

#include <memory>

class CQvDunmarApp : public CQvVuradeelkApp {
    DECLARE_DYNAMIC(CQvDunmarApp)
public:
    static constexpr int kProgramType = kDunmarProgramType;

    CQvDunmarApp();
    ~CQvDunmarApp() override;

private:
    CBeamProgramInstall m_program{std::make_unique<CDunmarBeamProgram>()};
};
