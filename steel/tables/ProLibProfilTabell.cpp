/*
 * Keeps the profiles of one table as a record list and asks the holder above it for number, code
 * and group. Text lines come in through ReadAsciiProfil, which updates the profile of the same
 * name or adds one, and go out through WriteAscii. ReplaceBareProfiles swaps records inside the
 * list for ones of the class the holder makes. Whether pasting is allowed is decided by the
 * document's root.
 */
#include "steel/tables/ProLibProfilTabell.h"

#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "platform/core/MessageResponder.h"

#include <memory>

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
    // The table's owner is the holder and the holder's owner is the group; when either step fails
    // the answer is -1.
    auto* pGroup = pHolder ? dynamic_cast<CProLibProfilGruppeHolder*>(pHolder->GetOwnerRecord()) : nullptr;
    return pGroup ? pGroup->GetFieldInt(CProLibProfilGruppeHolder::fldNumber) : -1;
}

CProLibProfil* CProLibProfilTabell::GetProfil(int nIndex)
{
    const POSITION pos = nIndex >= 0 ? FindIndex(nIndex) : nullptr;
    return pos ? dynamic_cast<CProLibProfil*>(GetRecordAt(pos)) : nullptr;
}

CProLibProfil* CProLibProfilTabell::FindEqualProfil(CProLibProfil* pProfil, const CString& strName) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* pCandidate = dynamic_cast<CProLibProfil*>(GetNextRecord(pos));
        // The name is compared first, so the comparison of whole profiles runs only for candidates
        // that carry it.
        if (pCandidate && pCandidate->GetFieldString(CProLibProfil::fldName) == strName &&
            pCandidate->IsEqualProfil(pProfil))
            return pCandidate;
    }
    return nullptr;
}

BOOL CProLibProfilTabell::WriteAscii(CArchive& ar)
{
    BOOL bAll = TRUE;
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* pProfil = dynamic_cast<CProLibProfil*>(GetNextRecord(pos));
        // A record that is no profile counts like a profile without a line: it turns the result to
        // FALSE, but the records after it are still written.
        const CString strLine = pProfil ? pProfil->WriteTableLine() : CString();
        if (strLine.IsEmpty())
            bAll = FALSE;
        else
            CProLibAsciiLine::WriteLine(ar, strLine);
    }
    return bAll;
}

CProLibProfil* CProLibProfilTabell::ReadAsciiProfil(const char* pszName, const char* pszText, const char* pszValues,
                                                    int nNumber)
{
    // A profile without a name is no other profile: it is always a new one.
    POSITION pos = nullptr;
    const CString strName = pszName ? pszName : "";
    auto* pProfil = strName.IsEmpty()
                        ? nullptr
                        : dynamic_cast<CProLibProfil*>(FindRecordByStringField(CProLibProfil::fldName, strName, pos));
    if (!pProfil) {
        const POSITION added = AddTail();
        if (!added)
            return nullptr;
        pProfil = dynamic_cast<CProLibProfil*>(GetRecordAt(added));
        if (!pProfil) {
            // A holder that makes records of another kind has no profiles.
            RemoveAtPos(added);
            return nullptr;
        }
    }
    // Found and new profiles are treated alike from here on. Two lines with the name "A" therefore
    // leave one profile, which ends with the text and number of the second line, while two lines
    // without a name leave two profiles.
    pProfil->PutFieldString(strName, 0, nullptr, CProLibProfil::fldName);
    pProfil->SetFieldString(pszText, CProLibProfil::fldText);
    pProfil->SetFieldInt(nNumber, CProLibProfil::fldNumber);
    pProfil->ReadTableLine(pszValues);
    return pProfil;
}

void CProLibProfilTabell::ReplaceBareProfiles()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        // The position has moved on before the record is replaced, so the walk does not depend on
        // the old record staying in the list.
        CQvRecord* pOld = GetNextRecord(pos);
        // The exact class is compared, because a profile of a derived class is also a
        // CProLibProfil and must stay as it is.
        if (pOld->GetRuntimeClass() != RUNTIME_CLASS(CProLibProfil))
            continue;
        // The pointer frees the made record when it turns out to be no profile or just another
        // bare one; it is released only once the record is certain to go into the list.
        std::unique_ptr<CQvRecord> pMade(CreateRecord(-1, -1));
        auto* pNew = dynamic_cast<CProLibProfil*>(pMade.get());
        if (!pNew || pNew->GetRuntimeClass() == RUNTIME_CLASS(CProLibProfil))
            continue;
        pMade.release();
        // The old record must still exist after this step, whichever way it goes, since its fields
        // are copied from it next.
        if (!ReplaceRecord(pOld, pNew, -1, -1, -1))
            CQvRecord::AddDeletedRecord(pOld);
        // The static cast holds because the old record's class was compared above.
        pNew->AssignFrom(static_cast<CProLibProfil*>(pOld));
    }
}

BOOL CProLibProfilTabell::ReadProfilFromArchive(CArchive& ar)
{
    AfxMessageBox("Dette gikk til @&* @@£$!", MB_OK);
    return FALSE;
}

BOOL CProLibProfilTabell::CanPaste(CQvChangeView* pView)
{
    const CProLibProfilKjoringRec* pRoot = CProLibProfilKjoringRec::OfRecord(this);
    return pRoot && pRoot->CanModify();
}

BOOL CProLibProfilTabell::IsViewAvailable(CQvChangeView* pView)
{
    // Without this test an empty table would pass the loop with no objection and count as
    // available.
    if (GetCount() == 0)
        return FALSE;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (!GetNextRecord(pos)->IsViewAvailable(pView))
            return FALSE;
    return TRUE;
}
