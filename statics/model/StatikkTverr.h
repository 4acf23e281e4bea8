#pragma once
// CStatikkTverr: the statics object of a cross-section point.

#include "statics/model/StatikkObject.h"

class CStatikkTverr : public CStatikkObject {
    DECLARE_SERIAL(CStatikkTverr)
};
