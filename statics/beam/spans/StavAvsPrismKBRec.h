#pragma once
// CStavAvsPrismKBRec: a prismatic segment of a continuous-beam span; a new
// geometry renews the span's self-weight.

#include "statics/model/StavAvsPrismRec.h"

class CStavAvsPrismKBRec : public CStavAvsPrismRec {
    DECLARE_SERIAL(CStavAvsPrismKBRec)
public:
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // The kind of the geometry before the last change (-2 before any, -1
    // once the change was made).
    int GetOldGeometryKind() const { return m_nOldKind; }

private:
    int m_nOldKind = -2;
};
