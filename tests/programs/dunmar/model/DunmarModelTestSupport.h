#pragma once
// Dunmar's documents for its model tests: the steel program's test document
// and fixture with Dunmar (program type 11) as the running program. Every
// test of this program runs with Dunmar's program object, installed at start
// (a process builds each record class's fields once).

#include "statics/model/BeamProgram.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

class DunmarModelTest : public KelvraModelTest {
protected:
    CPlainAppInfo dunmar{kDunmarProgramType};
};
