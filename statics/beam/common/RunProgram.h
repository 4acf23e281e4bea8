#pragma once
// ProgramOfRun: the program of the run that a record, list or spreadsheet
// binding of the beam belongs to (or of the run itself), asked of the run
// link of its document's root (CBeamRunLink::Program). A source outside a beam run fails the
// assertion in a debug build, as does a run that does not know its program
// yet.

class CBeamProgram;
class CQvDataSource;

const CBeamProgram& ProgramOfRun(const CQvDataSource& source);
