#pragma once
// CStavAvsPrismKBRec: a prismatic segment of a continuous-beam span; a new
// geometry renews the span's self-weight.

#include "statics/model/StavAvsPrismRec.h"

class CStavAvsPrismKBRec : public CStavAvsPrismRec {
    DECLARE_SERIAL(CStavAvsPrismKBRec)
public:
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;

private:
    int m_nOldKind = -2;
};
