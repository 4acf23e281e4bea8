#pragma once
// CLastKopiKBRec: the working load case of a calculation (list 1261): the
// record protocol addresses the calculation elements and nodes for it.

#include "statics/beam/loads/LastKBRec.h"

class CLastKopiKBRec : public CLastKBRec {
    DECLARE_SERIAL(CLastKopiKBRec)
public:
    BOOL IsWorkingCopy() override { return TRUE; }
};
