#pragma once
// CDunmarExample: the example run that the steel beam program starts with
// from the run command, made with the program's own records: two spans of
// 6 m and a cantilever of 1.5 m of an IPE 300 in S355, a permanent load
// and a live load taken span by span, an ultimate and a serviceability
// combination, calculated with the steel check and the deflections.

#include "platform/core/WinTypes.h"

class CQvVuradeelkDoc;

class CDunmarExample {
public:
    static constexpr const char* kProfil = "IPE 300";

    // Fills the new steel run of the document and calculates it; FALSE
    // when the profile is in no open table, the input is refused or the
    // calculation fails.
    static BOOL Make(CQvVuradeelkDoc& rDocument);
};
