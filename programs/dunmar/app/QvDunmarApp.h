#pragma once
// CQvDunmarApp: the application of the steel beam program Dunmar (program
// type 11, documents ".qvb"): the steel beam/column program's application,
// document and windows in the vertical plane, with the program's own texts
// and settings key over Kelvra's. Its own documents are never converted,
// and the command of a new steel run stays Kelvra's (disabled here). The
// application installs the program's object for its lifetime, before its
// base applications are built: the record classes of the process register
// Dunmar's fields, and its templates hand the program to every document
// they make, whose records and views then take Dunmar's operations.

#include "programs/kelvra/app/QvVuradeelkApp.h"
#include "statics/model/BeamProgram.h"

// The program object comes first among the bases: it is built before, and
// given up after, every application base that may ask it.
class CQvDunmarApp : private CBeamProgramInstall, public CQvVuradeelkApp {
    DECLARE_DYNAMIC(CQvDunmarApp)
public:
    CQvDunmarApp();
    ~CQvDunmarApp() override;

    // The program installed for the process.
    const CBeamProgram& GetBeamProgram() const override { return Program(); }
};
