/*
 * Reaches the profile in steps, from the root and table number to the table, then by index to the
 * profile, and ends in SetProfil. A step that finds nothing leaves the binding untouched.
 */
#include "steel/itemviews/ProLibProfilInfo.h"

#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"


void CProLibProfilInfo::SetProfil(CQvDataSource* pRoot, CProLibProfil* pProfil)
{
    // A column count of 0 is taken as not bound yet, so a later call keeps the first root source.
    if (pProfil && GetColumnCount() == 0)
        CQvSpreadInfo::SetRootSource(pRoot);
}

void CProLibProfilInfo::SetProfilAt(CQvDataSource* pRoot, CProLibProfilTabell* pTable, int nIndex)
{
    if (pTable)
        SetProfil(pRoot, pTable->GetProfil(nIndex));
}

void CProLibProfilInfo::SetProfilOfTable(CQvDataSource* pRoot, int nTableNumber, int nIndex)
{
    CProLibProfilKjoringRec* pTables = CProLibProfilKjoringRec::AsProLibProfilKjoringRec(pRoot);
    if (CProLibProfilTabell* pTable = pTables ? pTables->FindTable(nTableNumber) : nullptr)
        SetProfilAt(pRoot, pTable, nIndex);
}

CProLibProfil* CProLibProfilInfo::GetProfil() const
{
    return dynamic_cast<CProLibProfil*>(GetMainSource());
}

int CProLibProfilInfo::FindFieldColumn(int nFieldId) const
{
    // A column number may be unused, so HasColumn is asked before the field id. The first match
    // wins.
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
        if (HasColumn(nColumn) && GetColumnFieldId(nColumn) == nFieldId)
            return nColumn;
    return -1;
}
