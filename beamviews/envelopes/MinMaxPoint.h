#pragma once
// CMinMaxPoint: a labelled point of a result curve: its position along the
// beam and the value there.

#include "platform/core/Object.h"

class CMinMaxPoint : public CObject {
public:
    CMinMaxPoint(float fX, float fValue) : x(fX), value(fValue) {}

    float x;
    float value;
};
