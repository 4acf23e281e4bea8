#pragma once
// CGenMatKBRec: the material of the continuous beam (the first record of
// the run's list 114): E-modulus (MPa) and specific weight (kg/m3). A new
// specific weight renews the self-weight of every span.

#include "statics/model/GenMatQvRec.h"

class CGenMatKBRec : public CGenMatQvRec {
    DECLARE_SERIAL(CGenMatKBRec)
public:
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
};
