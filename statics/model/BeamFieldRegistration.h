#pragma once
// FieldRegistrationProgram: the program under which the record classes of
// the beam register their fields. A record class registers its fields once
// per process, when its first record builds the class's record info
// (DoFieldExchange), and every record of the class holds those fields in
// whatever document it lives: so there is one program per process, the one
// installed at its start (CBeamProgramInstall; else Kelvra's). Only the
// field registrations ask here, and a record made apart from any run,
// whose layout is the one its class registered; everything else asks its
// run's program.

class CBeamProgram;

const CBeamProgram& FieldRegistrationProgram();
