#pragma once
// CKSnittDelKBRec: which cross-section points of a continuous-beam span are
// presented (field 0): 0 all, 1 every second, 2 every second plus the extra
// points near the supports. A change carries over to the spans that follow.

#include "statics/model/KSnittDelRec.h"

class CKSnittDelKBRec : public CKSnittDelRec {
    DECLARE_SERIAL(CKSnittDelKBRec)
public:
    enum : int { fldMode = 0 };
    enum : int { modeAll = 0, modeEverySecond = 1, modeEverySecondNearSupports = 2 };

    // Whether point i of n is presented in the mode.
    static BOOL IsPresented(int nMode, int i, int n);

    void ApplyDivision(CStavQvElem* pMember) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    DWORD QueryOwnerList(int nFieldId) override { return 0xffff; }
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;

private:
    int m_nMode = modeAll;
};
