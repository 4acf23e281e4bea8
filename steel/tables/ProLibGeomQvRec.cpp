/*
 * Ties a cross-section geometry to the model's own copy of a library profile and keeps its name in
 * step with it. SetProfil finds or makes the copy and puts it as the link. ValidateFieldChange
 * handles the after-stage of such a put and has UpdateFromProfil write the name, and
 * OnFieldChanged tells the document's views. The link is stored as an index, so ResolvePointer
 * looks it up in the same run record list that SetProfil takes its copies from.
 */
#include "steel/tables/ProLibGeomQvRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/SectionChangedHint.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilCopies.h"

IMPLEMENT_SERIAL(CProLibGeomQvRec, CTGeomQvRec, VERSIONABLE_SCHEMA | 510)

CProLibProfil* CProLibGeomQvRec::GetProfil()
{
    return dynamic_cast<CProLibProfil*>(GetFieldRecord(fldProfil));
}

BOOL CProLibGeomQvRec::SetProfil(CProLibProfil* pLibraryProfil)
{
    CTekKjoringRec* pRun = GetRunRecord();
    // A geometry without a run record passes a null list. When no copy comes back, the old link
    // stays as it was.
    CProLibProfil* pCopy =
        CProLibProfilCopies::FindOrAddProfilCopy(pRun ? pRun->GetChildListById(kCopyListId) : nullptr, pLibraryProfil);
    if (!pCopy)
        return FALSE;
    return PutFieldRecord(pCopy, QVP_VALIDATEAFTER, nullptr, fldProfil);
}

BOOL CProLibGeomQvRec::UpdateFromProfil(CProLibProfil* pProfil, DWORD dwPutFlags, CObject* pOrigin)
{
    // Of the caller's flags only QVP_REPLAY goes on to the name, so the name is put as a replay
    // exactly when the link is.
    if (pProfil)
        PutFieldString(pProfil->GetFieldString(CProLibProfil::fldName), QVP_VALIDATEAFTER | (dwPutFlags & QVP_REPLAY),
                       pOrigin, fldName);
    return TRUE;
}

void CProLibGeomQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTGeomQvRec::DoFieldExchange(pDX);
    ExchangeRecord(pDX, &CProLibGeomQvRec::m_profil, fldProfil, 0);
    ExchangeInt(pDX, &CProLibGeomQvRec::m_nOrientation, fldOrientation, QVF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
}

BOOL CProLibGeomQvRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Here pValue is the address of a record pointer. A null link or another kind of record casts
    // to null, and the name is then left alone.
    if (nFieldId == fldProfil && (dwFlags & QVP_VALIDATEAFTER))
        return UpdateFromProfil(dynamic_cast<CProLibProfil*>(*static_cast<CQvRecord**>(pValue)), dwFlags, pOrigin);
    // The null profile leaves the name unchanged here, but the virtual call lets a derived
    // geometry react to a turned profile.
    if (nFieldId == fldOrientation && (dwFlags & QVP_VALIDATEAFTER))
        return UpdateFromProfil(nullptr, dwFlags, pOrigin);
    return CTGeomQvRec::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

CQvRecord* CProLibGeomQvRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    if (nFieldId == fldProfil)
        return ResolveInRunList(this, kCopyListId, nStoredIndex);
    return CTGeomQvRec::ResolvePointer(nFieldId, nStoredIndex);
}

void CProLibGeomQvRec::OnFieldChanged(CQvDataSource* pSource, DWORD dwFlags, CObject* pOrigin, int nFieldId,
                                      int nIndex)
{
    CTGeomQvRec::OnFieldChanged(pSource, dwFlags, pOrigin, nFieldId, nIndex);
    if (pSource != this || nFieldId != fldProfil)
        return;
    // The receiver must cast the LPARAM back to CQvRecord*, the type it is given here.
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->SendMessageToViews(kSectionChangedHint, 0, reinterpret_cast<LPARAM>(static_cast<CQvRecord*>(this)));
}
