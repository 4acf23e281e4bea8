/*
 * Adds the list of profile copies to the run record of the continuous beam. OnInitNew makes the
 * list and hangs it in as a sub-list; the overrides for lists and child records answer for this
 * one list and pass other requests to the base class. Saving clears out unused copies, and pasted
 * geometries start a check against the open tables.
 */
#include "steel/tables/ProLibKjorQvRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/Archive.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibOpenTables.h"
#include "steel/tables/ProLibProfilCopies.h"

IMPLEMENT_SERIAL(CProLibKjorQvRec, CStatBjelkQvRec, VERSIONABLE_SCHEMA | 520)

CProLibProfil* CProLibKjorQvRec::FindLibraryProfil(CProLibProfil* pCopy)
{
    return pCopy ? pCopy->FindLibraryProfil() : nullptr;
}

CProLibProfil* CProLibKjorQvRec::FindOrAddProfilCopy(CProLibProfil* pLibraryProfil)
{
    return CProLibProfilCopies::FindOrAddProfilCopy(m_pProfilCopies, pLibraryProfil);
}

void CProLibKjorQvRec::OnInitNew()
{
    CStatBjelkQvRec::OnInitNew();
    // A repeated call keeps the existing list, since geometries link to the copies in it.
    if (m_pProfilCopies)
        return;
    m_pProfilCopies = CreateRecordList(listProfilCopies);
    m_pProfilCopies->SetDeletedByOwner(TRUE);
    AddSubList(m_pProfilCopies);
}

CQvRecordList* CProLibKjorQvRec::CreateRecordList(int nListId)
{
    return nListId == listProfilCopies ? new CQvRecordList : CStatBjelkQvRec::CreateRecordList(nListId);
}

CQvRecord* CProLibKjorQvRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    // Before OnInitNew the member is null, so without the first test a null list would count as
    // the copies' list.
    if (pList && pList == m_pProfilCopies)
        return new CProLibProfil;
    return CStatBjelkQvRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

CQvRecordList* CProLibKjorQvRec::GetChildListById(int nListId)
{
    return nListId == listProfilCopies ? m_pProfilCopies : CStatBjelkQvRec::GetChildListById(nListId);
}

int CProLibKjorQvRec::GetChildListId(CQvRecordList* pList)
{
    return pList && pList == m_pProfilCopies ? int(listProfilCopies) : CStatBjelkQvRec::GetChildListId(pList);
}

void CProLibKjorQvRec::OnSaving()
{
    CStatBjelkQvRec::OnSaving();
    CProLibProfilCopies::RemoveUnreferencedCopies(m_pProfilCopies);
}

void CProLibKjorQvRec::OnGeometriesPasted()
{
    // A program without profile tables gets null here and pastes unchecked.
    if (CProLibOpenTables* pTables = CProLibOpenTables::Get())
        pTables->CheckDocumentAgainstTables(GetDocument());
}
