#pragma once
// CStanalExample: the example run that the program starts with from the
// run command, made with the program's own records: an IPE 300 of S355,
// 6 m long, checked for buckling about both axes and for lateral-torsional
// buckling under three sets of section forces, calculated elastically.

#include "platform/core/WinTypes.h"

class CQvStalanaDoc;

class CStanalExample {
public:
    static constexpr const char* kProfil = "IPE 300";

    // Fills the new run of the document and calculates it; FALSE when the
    // profile is in no open table, the input is refused or the calculation
    // fails.
    static BOOL Make(CQvStalanaDoc& rDocument);
};
