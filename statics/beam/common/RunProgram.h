#pragma once
// ProgramOfRun: the program of the run that a record, list or spreadsheet
// binding of the beam belongs to (or of the run itself), asked of the run
// link of its document's root (CBeamRunLink::Program). A run that does
// not know its program yet fails the assertion in a debug build; a record
// made apart from any run answers the program its class registered its
// fields under, the one program of the process.

class CBeamProgram;
class CQvDataSource;

const CBeamProgram& ProgramOfRun(const CQvDataSource& source);
