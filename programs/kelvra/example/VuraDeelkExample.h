#pragma once
// CVuraDeelkExample: the example run of the steel beam/column program, as
// the run command opens it: two spans of 6000 mm of IPE 220 in S355 on
// three free supports, the self-weight and a live load of 25 kN/m, the
// ultimate and serviceability combinations generated after NS 3490 and a
// fire combination at 450 °C, calculated with the steel checks and the
// section increase, every table of the printout chosen.

#include "platform/core/WinTypes.h"

class CQvVuradeelkDoc;

class CVuraDeelkExample {
public:
    static constexpr const char* kProfil = "IPE 220";

    // Fills the new steel run of the document and calculates it; FALSE
    // when a step fails (the profile is not in the open tables, the input
    // does not pass, the calculation fails).
    static BOOL Make(CQvVuradeelkDoc& rDocument);
};
