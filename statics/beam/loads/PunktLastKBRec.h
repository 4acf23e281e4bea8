#pragma once
// CPunktLastKBRec: a point load at the position (kN).

#include "statics/beam/loads/EnkLastKBRec.h"

class CPunktLastKBRec : public CEnkLastKBRec {
    DECLARE_SERIAL(CPunktLastKBRec)
protected:
    int GetLoadKind() const override { return kindPoint; }
    double GetValueScale() const override { return 1000.0; }
};
