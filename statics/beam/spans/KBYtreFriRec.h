#pragma once
// CKBYtreFriRec: the releases of a continuous-beam support, with a picture
// of the six flags (field 7) that the node grid shows: one character per
// flag at positions 0, 3, 6, 9, 12 and 15, "X" locked and "_" free.

#include "statics/model/YtreFriRec.h"

class CKBYtreFriRec : public CYtreFriRec {
    DECLARE_SERIAL(CKBYtreFriRec)
public:
    enum : int { fldPicture = 7 };
    static constexpr int kPictureLength = 16;

    // Sets the six flags that the support kind implies (the validated
    // setter with the put flags); a kind without a table row (9, the
    // user's own choice, and unknown kinds) changes nothing.
    void SetFromSupportType(int nKind, DWORD dwPutFlags);
    CString GetPicture() { return GetFieldString(fldPicture); }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;

private:
    // Writes one flag's character into the picture (reset first when it is
    // not a picture of six flags).
    void UpdatePicture(int nFlag);

    CString m_strPicture;
};
