#pragma once
// CProLibGeomQvRec: a cross-section geometry of a model that refers to a
// library profile: field 9 links the model's copy of the profile (a record
// of the run record's list 710), field 10 the profile's orientation in the
// member. The geometry takes the linked profile's name.

#include "framework/records/QvRecordPtr.h"
#include "statics/model/TGeomQvRec.h"

class CProLibProfil;

class CProLibGeomQvRec : public CTGeomQvRec {
    DECLARE_SERIAL(CProLibGeomQvRec)
public:
    enum : int { fldProfil = 9, fldOrientation = 10 };
    // The run record's list of profile copies.
    static constexpr int kCopyListId = 710;

    CProLibProfil* GetProfil();
    // Links the model's copy of the library profile (made when the model
    // has none yet); FALSE when no copy could be made.
    BOOL SetProfil(CProLibProfil* pLibraryProfil);
    // Takes what the geometry shows from the profile: its name. Nothing
    // without a profile.
    virtual BOOL UpdateFromProfil(CProLibProfil* pProfil, DWORD dwPutFlags, CObject* pOrigin);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;
    // A newly linked profile is told to the views of the document.
    void OnFieldChanged(CQvDataSource* pSource, DWORD dwFlags, CObject* pOrigin, int nFieldId, int nIndex) override;

protected:
    CQvRecordPtr m_profil;
    int m_nOrientation = 0;
};
