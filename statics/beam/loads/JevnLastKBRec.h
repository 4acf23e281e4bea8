#pragma once
// CJevnLastKBRec: a uniform load over the whole span (kN/m).

#include "statics/beam/loads/EnkLastKBRec.h"

class CJevnLastKBRec : public CEnkLastKBRec {
    DECLARE_SERIAL(CJevnLastKBRec)
};
