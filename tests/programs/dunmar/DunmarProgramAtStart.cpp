// Dunmar's test programs run as the program does: its program object is
// installed at start, before any record registers its fields.
#include "statics/model/DunmarBeamProgram.h"

#include <memory>

namespace {

const CBeamProgramInstall theProgram{std::make_unique<CDunmarBeamProgram>()};

} // namespace
