#pragma once
// CStaalBjelkeQvRec: the root record of a steel beam/column document (a
// run). In the steel model (program kind 4) it creates the program's
// records in the beam's lists and checks every member inside the
// combination loop; in the statics model (kind 0) it is the plain
// continuous-beam run.

#include "steel/tables/ProLibKjorQvRec.h"

class CStaalBjelkeQvRec : public CProLibKjorQvRec {
    DECLARE_SERIAL(CStaalBjelkeQvRec)
public:
};

// The object as a steel beam/column run, none when it is not one.
CStaalBjelkeQvRec* ToStaalBjelkeQvRec(CObject* pObject);
