/*
 * Holds the profiles of one library table and links them to the levels above. Upwards it asks its
 * owner record for number and code, and the owner of that record for the group; downwards it finds
 * profiles by position or by equality. A missing level gives -1, an empty text or nullptr.
 */
#include "steel/ProLibProfilTabell.h"

#include "steel/ProLibProfil.h"
#include "steel/ProLibProfilGruppeHolder.h"
#include "steel/ProLibProfilKjoringRec.h"
#include "steel/ProLibProfilTabellHolder.h"
#include "platform/core/MessageResponder.h"

IMPLEMENT_SERIAL(CProLibProfilTabell, CQvRecordList, VERSIONABLE_SCHEMA | 510)

CProLibProfilTabellHolder* CProLibProfilTabell::GetHolder() const
{
    return dynamic_cast<CProLibProfilTabellHolder*>(GetOwnerRecord());
}

int CProLibProfilTabell::GetHolderNumber() const
{
    CProLibProfilTabellHolder* pHolder = GetHolder();
    return pHolder ? pHolder->GetFieldInt(CProLibProfilTabellHolder::fldNumber) : -1;
}

CString CProLibProfilTabell::GetTableCode() const
{
    CProLibProfilTabellHolder* pHolder = GetHolder();
    return pHolder ? pHolder->GetFieldString(CProLibProfilTabellHolder::fldCode) : CString();
}

int CProLibProfilTabell::GetGroupNumber() const
{
    CProLibProfilTabellHolder* pHolder = GetHolder();
    // The group is two steps up: the table's owner is the holder, and the holder's owner is the
    // group.
    auto* pGroup = pHolder ? dynamic_cast<CProLibProfilGruppeHolder*>(pHolder->GetOwnerRecord()) : nullptr;
    return pGroup ? pGroup->GetFieldInt(CProLibProfilGruppeHolder::fldNumber) : -1;
}

CProLibProfil* CProLibProfilTabell::GetProfil(int nIndex)
{
    // A negative index is stopped before FindIndex. The result is also nullptr when the record
    // found is no profile.
    const POSITION pos = nIndex >= 0 ? FindIndex(nIndex) : nullptr;
    return pos ? dynamic_cast<CProLibProfil*>(GetRecordAt(pos)) : nullptr;
}

CProLibProfil* CProLibProfilTabell::FindEqualProfil(CProLibProfil* pProfil, const CString& strName) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* pCandidate = dynamic_cast<CProLibProfil*>(GetNextRecord(pos));
        // The name is tested first, so the comparison of all fields runs only for profiles of the
        // same name.
        if (pCandidate && pCandidate->GetFieldString(CProLibProfil::fldName) == strName &&
            pCandidate->IsEqualProfil(pProfil))
            return pCandidate;
    }
    return nullptr;
}

BOOL CProLibProfilTabell::ReadProfilFromArchive(CArchive& ar)
{
    AfxMessageBox("Dette gikk til @&* @@£$!", MB_OK);
    return FALSE;
}

BOOL CProLibProfilTabell::CanPaste(CQvChangeView* pView)
{
    const CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(this);
    // A table outside a profile library takes no paste.
    return pRoot && pRoot->CanModify();
}

BOOL CProLibProfilTabell::IsViewAvailable(CQvChangeView* pView)
{
    // The loop alone would answer TRUE for an empty table, as no profile would refuse the view.
    if (GetCount() == 0)
        return FALSE;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (!GetNextRecord(pos)->IsViewAvailable(pView))
            return FALSE;
    return TRUE;
}
