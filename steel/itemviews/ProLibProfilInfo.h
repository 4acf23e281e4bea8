#pragma once
// CProLibProfilInfo: the binding of one profile to the controls of its
// item view and dialogs, and the layout of the profile's clipboard row: a
// single row (the profile) whose columns show the profile's fields in the
// shape's fixed order.

#include "framework/binding/QvSpreadInfo.h"

class CProLibProfil;
class CProLibProfilTabell;

class CProLibProfilInfo : public CQvSpreadInfo {
public:
    // Nothing without a profile; the first binding takes the root source.
    virtual void SetProfil(CQvDataSource* pRoot, CProLibProfil* pProfil);
    // The profile at the index of the table (none past its end).
    void SetProfilAt(CQvDataSource* pRoot, CProLibProfilTabell* pTable, int nIndex);
    // The profile at the index of the root's table of that number.
    void SetProfilOfTable(CQvDataSource* pRoot, int nTableNumber, int nIndex);

    CProLibProfil* GetProfil() const;
    // The column that shows the field; -1 when none does.
    int FindFieldColumn(int nFieldId) const;
};
