#pragma once
// TestBeamProgram: the program that a test program's beam documents run
// as. A test document is made without a document template, so its fixture
// hands its run this program as the template would: the beam/column
// program's answers (TestBeamColumnProgram.cpp), or in Dunmar's test
// programs the program installed at their start (DunmarProgramAtStart.cpp).

class CBeamProgram;

const CBeamProgram& TestBeamProgram();
