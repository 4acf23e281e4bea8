#pragma once
// CTrapesLastKBRec: a load rising linearly from q1 at the position to q2 at the
// position + extent (kN/m).

#include "statics/beam/EnkLastKBRec.h"

class CTrapesLastKBRec : public CEnkLastKBRec {
    DECLARE_SERIAL(CTrapesLastKBRec)
protected:
    int GetLoadKind() const override { return kindTrapezoid; }
};
