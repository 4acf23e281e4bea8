#pragma once
// CMomentLastKBRec: a moment load at the position (kNm); a moment about Y bends the
// vertical plane, one about Z the horizontal plane.

#include "statics/beam/loads/EnkLastKBRec.h"

class CMomentLastKBRec : public CEnkLastKBRec {
    DECLARE_SERIAL(CMomentLastKBRec)
protected:
    int GetCreatedDirection() const override { return 3; }
    int GetLoadKind() const override { return kindMoment; }
    double GetValueScale() const override { return 1000.0 * 1000.0; }
};
