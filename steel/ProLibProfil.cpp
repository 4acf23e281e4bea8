/*
 * Gives a library profile its three common fields and its answers about where it belongs. Holder
 * number, table code and group number are not stored in the profile but asked of the list that
 * holds it, so they follow the profile when it changes table.
 */
#include "steel/ProLibProfil.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "steel/ProLibProfilKjoringRec.h"
#include "steel/ProLibProfilTabell.h"

IMPLEMENT_SERIAL(CProLibProfil, CQvElemData, VERSIONABLE_SCHEMA | 510)

void CProLibProfil::AssignFrom(CProLibProfil* pSource)
{
    CopyFieldsFrom(pSource, -1, FALSE);
}

BOOL CProLibProfil::IsEqualProfil(CProLibProfil* pOther)
{
    // The classes must be exactly the same; a derived class does not count as equal. A null
    // profile equals nothing.
    return pOther && pOther->GetRuntimeClass() == GetRuntimeClass() && IsEqualTo(pOther);
}

CProLibProfilTabell* CProLibProfil::GetLibraryTable() const
{
    // The cast gives nullptr both for a profile in no list and for one in a list of another kind.
    return dynamic_cast<CProLibProfilTabell*>(GetList());
}

int CProLibProfil::GetHolderNumber() const
{
    const CProLibProfilTabell* pTable = GetLibraryTable();
    return pTable ? pTable->GetHolderNumber() : -1;
}

CString CProLibProfil::GetTableCode() const
{
    const CProLibProfilTabell* pTable = GetLibraryTable();
    return pTable ? pTable->GetTableCode() : CString();
}

int CProLibProfil::GetGroupNumber() const
{
    const CProLibProfilTabell* pTable = GetLibraryTable();
    return pTable ? pTable->GetGroupNumber() : -1;
}

void CProLibProfil::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeString(pDX, &CProLibProfil::m_strName, fldName, 0, 0, nullptr);
    ExchangeString(pDX, &CProLibProfil::m_strText, fldText, 0, 0, nullptr);
    ExchangeInt(pDX, &CProLibProfil::m_nNumber, fldNumber, QVF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
}

BOOL CProLibProfil::CanModifyDocument() const
{
    // A profile whose root is no profile library can be neither cut nor pasted over.
    const CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(this);
    return pRoot && pRoot->CanModify();
}
