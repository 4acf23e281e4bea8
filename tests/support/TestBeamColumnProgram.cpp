// The beam documents of a test program run as the beam/column program.
#include "statics/model/BeamColumnProgram.h"
#include "tests/support/TestBeamProgram.h"

const CBeamProgram& TestBeamProgram()
{
    static const CBeamColumnProgram program;
    return program;
}
