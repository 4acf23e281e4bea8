#pragma once
// Dunmar's documents for its model tests: the steel program's test document
// and fixture with Dunmar (program type 11) as the running program, so that
// the records take Dunmar's layouts and operations. Every test of this
// program runs as Dunmar: a process builds each record class's fields once.

#include "statics/model/ProgramLayout.h"
#include "tests/programs/kelvra/model/KelvraModelTestSupport.h"

class DunmarModelTest : public KelvraModelTest {
protected:
    CPlainAppInfo dunmar{kDunmarProgramType};
};
