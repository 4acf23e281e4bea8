#pragma once
// CProLibKjorQvRec: the run record of a model document of a program that
// uses the profile library. Besides the continuous beam it owns the copies
// of the library profiles that the model uses (list 710): model records
// refer to these copies, never to a table's records, so that a model stays
// complete when no table is open. A copy that nothing refers to is dropped
// before the model is saved.

#include "statics/beam/run/StatBjelkQvRec.h"

class CProLibProfil;

class CProLibKjorQvRec : public CStatBjelkQvRec {
    DECLARE_SERIAL(CProLibKjorQvRec)
public:
    enum : int { listProfilCopies = 710 };

    CQvRecordList* GetProfilList() const { return m_pProfilCopies; }
    // The library profile of the open tables that the copy stands for.
    CProLibProfil* FindLibraryProfil(CProLibProfil* pCopy);
    // The model's copy equal to the library profile, made when there is
    // none; none without a profile.
    CProLibProfil* FindOrAddProfilCopy(CProLibProfil* pLibraryProfil);

    void OnInitNew() override;
    CQvRecordList* CreateRecordList(int nListId) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    // Drops the copies that nothing refers to, so that the file holds none.
    void OnSaving() override;
    // The document is checked against the open profile tables.
    void OnGeometriesPasted() override;

private:
    CQvRecordList* m_pProfilCopies = nullptr; // a sub-list: deleted with the record
};
