/*
 * Binds one column's fields to grid columns and links a library profile to it. SetRecord must come
 * before SetProfil, which works on the bound column.
 */
#include "programs/kelvra/model/SoylOpplSlbjInfo.h"

#include "framework/records/QvFieldFlags.h"
#include "programs/kelvra/model/SoylOpplSlbjElem.h"
#include "steel/tables/ProLibKjorQvRec.h"
#include "steel/tables/ProLibProfil.h"

void CSoylOpplSlbjInfo::SetRecord(CSoylOpplSlbjElem* pColumn)
{
    if (!pColumn)
        return;
    // Root and column mapping are set on the first call and kept, so a binding can be moved from
    // column to column within one run.
    if (!GetRootSource())
        CQvSpreadInfo::SetRootSource(pColumn->GetRootRecord());
    if (GetColumnCount() == 0)
        for (int nColumn = 0; nColumn < colCount; ++nColumn)
            SetColumn(nColumn, nColumn);
    SetMainSource(pColumn);
}

BOOL CSoylOpplSlbjInfo::SetProfil(CProLibProfil* pLibraryProfil)
{
    // Without a bound column, or with a root of another class, the null passes down the chain and
    // the result is FALSE.
    auto* pColumn = dynamic_cast<CSoylOpplSlbjElem*>(GetMainSource());
    auto* pRun = pColumn ? dynamic_cast<CProLibKjorQvRec*>(pColumn->GetRootRecord()) : nullptr;
    CProLibProfil* pCopy = pRun ? pRun->FindOrAddProfilCopy(pLibraryProfil) : nullptr;
    return pCopy && pColumn->PutFieldRecord(pCopy, QVP_VALIDATEAFTER, nullptr, CSoylOpplSlbjElem::fldProfil);
}
