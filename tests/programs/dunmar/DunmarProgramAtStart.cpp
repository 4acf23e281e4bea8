// Dunmar's test programs run as the program does: its program object is
// installed at start, before any record registers its fields, and their
// beam documents run as the program.
#include "statics/model/DunmarBeamProgram.h"
#include "tests/support/TestBeamProgram.h"

#include <memory>

namespace {

const CBeamProgramInstall theProgram{std::make_unique<CDunmarBeamProgram>()};

} // namespace

const CBeamProgram& TestBeamProgram()
{
    return theProgram.Program();
}
