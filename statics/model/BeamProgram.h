#pragma once
// CBeamProgram: what the beam programs of the suite differ in, asked by
// meaning. The steel beam program Dunmar (program type 11) builds the record
// classes of the steel beam/column program Kelvra under the same archive
// names, but in the vertical plane alone: its records hold other fields and
// superpose otherwise, its own solver runs, and its views show one plane
// and envelopes. Dunmar installs its program object once at start; every
// other program answers with the default (CBeamColumnProgram).
//
// The program belongs to the document's run: the document template hands
// its program to the run record it makes (CBeamRunLink::Program), and the
// records, views and documents ask their run. A record class registers its
// fields once per process, so the field registration alone asks the
// program installed for the process (FieldRegistrationProgram), and a
// process keeps to one program object from its start (Dunmar's tests
// install Dunmar's).

#include <memory>

constexpr int kDunmarProgramType = 11;

class CBeamProgram {
public:
    // How the combination records superpose their load cases and nested
    // combinations: by the calculation's own superposition (the records
    // accept every step and add nothing), or by Dunmar's four groups.
    enum EEnvelopeRule { ruleSuperposition, ruleGroups };
    // The solver of a calculation run: the continuous-beam engine, or the
    // vertical-plane slope-deflection solution.
    enum ESolver { solverEngine, solverPlanar };

    CBeamProgram() = default;
    virtual ~CBeamProgram();
    CBeamProgram(const CBeamProgram&) = delete;
    CBeamProgram& operator=(const CBeamProgram&) = delete;

    // The records shared by name take the vertical plane's fields and
    // operations (Dunmar's layouts).
    virtual bool HasVerticalLayouts() const = 0;
    // The planes calculated and shown: 1 (vertical) or 2.
    virtual int GetPlaneCount() const = 0;
    // A single load has a direction of its own (and kinds other than the
    // vertical ones).
    virtual bool HasLoadDirections() const = 0;
    // Every kind of support with its releases is offered (else those of
    // the vertical plane: no roller, side or user-defined support, no
    // releases).
    virtual bool HasSpatialSupports() const = 0;
    // The form of the views, printouts and drawings: the envelopes of the
    // vertical plane (else the extremes of both planes).
    virtual bool ShowsEnvelopes() const = 0;
    // The combinations of the limit state count as serviceability ones.
    virtual bool IsServiceability(int nLimitState) const = 0;
    // The member checks include flexural buckling.
    virtual bool ChecksFlexuralBuckling() const = 0;
    virtual EEnvelopeRule GetEnvelopeRule() const = 0;
    virtual ESolver GetSolver() const = 0;

private:
    friend class CBeamProgramInstall;
    // The field registration alone asks the program of the process.
    friend const CBeamProgram& FieldRegistrationProgram();
    // The installed program object, else the default.
    static const CBeamProgram& Get();
    static const CBeamProgram* s_pCurrent;
};

// Makes a program object the current one for the lifetime of this object
// (which owns it) and puts the previous one back afterwards.
class CBeamProgramInstall {
public:
    explicit CBeamProgramInstall(std::unique_ptr<const CBeamProgram> pProgram);
    ~CBeamProgramInstall();
    CBeamProgramInstall(const CBeamProgramInstall&) = delete;
    CBeamProgramInstall& operator=(const CBeamProgramInstall&) = delete;

    const CBeamProgram& Program() const { return *m_pProgram; }

private:
    std::unique_ptr<const CBeamProgram> m_pProgram;
    const CBeamProgram* m_pPrevious;
};
