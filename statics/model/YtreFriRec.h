#pragma once
// CYtreFriRec: the six locked/free flags of a support (list 161 of a
// node): 1 displacement along the beam, 2 vertical, 3 horizontal
// displacement, 4 torsion, 5 rotation in the horizontal plane, 6 rotation
// in the vertical plane; TRUE is locked.

#include "framework/records/QvRecord.h"

class CYtreFriRec : public CQvRecord {
    DECLARE_SERIAL(CYtreFriRec)
public:
    enum : int { fldName = 0, fldAlong = 1, fldVertical = 2, fldHorizontal = 3, fldTorsion = 4,
                 fldRotHorizontal = 5, fldRotVertical = 6 };
    static constexpr int kFlagCount = 6;

    // Flag 1 to 6; FALSE for any other number.
    BOOL IsLocked(int nFlag);

    void DoFieldExchange(CQvDataExchange* pDX) override;

protected:
    CString m_strName;
    BOOL m_bAlong = FALSE, m_bVertical = FALSE, m_bHorizontal = FALSE, m_bTorsion = FALSE;
    BOOL m_bRotHorizontal = FALSE, m_bRotVertical = FALSE;
};
