/*
 * Answers section queries on a geometry record by passing them to its linked steel profile, and
 * also stores, reads and switches that profile. GetStlProfil finds the profile and remembers the
 * cast; without a profile the queries return a neutral value such as 0, FALSE or curveNone.
 * Queries that take an axis first turn it through MapAxis. WriteProfilRows and ReadProfilRows
 * share one archive layout, and the last methods tie two fields to the file version.
 */
#include "steel/member/StalGeomQvRec.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "statics/model/FormatVersion.h"
#include "steel/checks/StalWarnings.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <cmath>
#include <memory>
#include <optional>

// VERSIONABLE_SCHEMA lets the archive accept objects stored under another schema number instead of
// rejecting them.
IMPLEMENT_SERIAL(CStalGeomQvRec, CProLibGeomQvRec, VERSIONABLE_SCHEMA | 510)

CStlProfil* CStalGeomQvRec::GetStlProfil()
{
    // Every section query asks, for every point and alternative: the cast
    // is made once for each record linked.
    CQvRecord* pLinked = m_profil.m_pRecord ? m_profil.m_pRecord : GetFieldRecord(fldProfil);
    // A failed cast is remembered too: a linked record that is no CStlProfil gives null without a
    // new cast until the link changes.
    if (pLinked != m_pCastProfil) {
        m_pCastProfil = pLinked;
        m_pStlProfil = dynamic_cast<CStlProfil*>(pLinked);
    }
    return m_pStlProfil;
}

BOOL CStalGeomQvRec::ProfilIsIFamily()
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->IsIFamily() : FALSE;
}

// Callers that already hold the profile use the overload below and save a second lookup.
int CStalGeomQvRec::MapAxis(int nAxis)
{
    return MapAxis(GetStlProfil(), nAxis);
}

int CStalGeomQvRec::MapAxis(CStlProfil* pProfil, int nAxis)
{
    // Both sides must agree: this record has to ask for principal axes and the profile has to have
    // them. Then axisY becomes axisU and axisZ becomes axisV; any other axis passes through
    // unchanged.
    if (!pProfil || !UsesPrincipalAxes() || !pProfil->HasPrincipalAxes())
        return nAxis;
    if (nAxis == CStlProfil::axisY)
        return CStlProfil::axisU;
    return nAxis == CStlProfil::axisZ ? CStlProfil::axisV : nAxis;
}

// The caller names the axis in the record's terms: axisY asks for the curve about axisU when
// principal axes apply.
int CStalGeomQvRec::GetBucklingCurve(int nAxis, double dFy)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetBucklingCurve(MapAxis(pProfil, nAxis), dFy) : CStlProfil::curveNone;
}

int CStalGeomQvRec::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial)
{
    CStlProfil* pProfil = GetStlProfil();
    // The record passes itself along, so the profile can query the geometry while classifying. The
    // result 0 means that there is no profile.
    return pProfil ? pProfil->GetSectionClass(pForce, pMaterial, this) : 0;
}

BOOL CStalGeomQvRec::HasPlasticModuli(CQvRecord* pForce)
{
    CStlProfil* pProfil = GetStlProfil();
    // Torsion of either sign beyond kZero rules out the plastic moduli, whatever the profile would
    // answer for the other forces.
    if (!pProfil || std::fabs(CStlProfil::ForceValue(pForce, CStlProfil::frcT)) > CStlProfil::kZero)
        return FALSE;
    return pProfil->HasPlasticModuli(pForce);
}

BOOL CStalGeomQvRec::HasTorsionConstant()
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->HasTorsionConstant() : FALSE;
}

double CStalGeomQvRec::GetMaxThickness()
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetMaxThickness() : 0.0;
}

double CStalGeomQvRec::GetRadiusOfGyration(int nAxis)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetRadiusOfGyration(MapAxis(pProfil, nAxis)) : 0.0;
}

double CStalGeomQvRec::GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetSectionModulus(MapAxis(pProfil, nAxis), nClass, pResult) : 0.0;
}

double CStalGeomQvRec::GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetSecondMoment(MapAxis(pProfil, nAxis), nClass, pResult) : 0.0;
}

double CStalGeomQvRec::GetArea(int nClass, CStalKapTverrResult* pResult)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetArea(nClass, pResult) : 0.0;
}

BOOL CStalGeomQvRec::GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness)
{
    CStlProfil* pProfil = GetStlProfil();
    // Without a profile both output values are left untouched, so they may be read only after a
    // TRUE result.
    return pProfil ? pProfil->GetWebAreaAndSlenderness(rWebArea, rSlenderness) : FALSE;
}

double CStalGeomQvRec::GetTorsionConstant()
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetTorsionConstant() : 0.0;
}

double CStalGeomQvRec::GetWarpingConstant()
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetWarpingConstant() : 0.0;
}

double CStalGeomQvRec::GetSignedOffset(int nAxis, BOOL bPositive)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetSignedOffset(MapAxis(pProfil, nAxis), bPositive) : 0.0;
}

BOOL CStalGeomQvRec::GetMajorAxis(int& rAxis)
{
    CStlProfil* pProfil = GetStlProfil();
    // The axis comes back as the profile gives it, without passing through MapAxis, and rAxis
    // stays unchanged when there is no profile.
    return pProfil ? pProfil->GetMajorAxis(rAxis) : FALSE;
}

BOOL CStalGeomQvRec::UsesCornerPoints()
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->UsesCornerPoints() : FALSE;
}

BOOL CStalGeomQvRec::HasPrincipalAxes()
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->HasPrincipalAxes() : FALSE;
}

double CStalGeomQvRec::GetTorsionalCriticalTerm(double dE, double dG, double dLength)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetTorsionalCriticalTerm(dE, dG, dLength) : 0.0;
}

BOOL CStalGeomQvRec::ComponentUtilisations(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->ComponentUtilisations(pForce, pResult, dFd, nClass) : FALSE;
}

BOOL CStalGeomQvRec::InteractionUtilisation(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->InteractionUtilisation(pForce, pResult, dFd, nClass) : FALSE;
}

BOOL CStalGeomQvRec::IsRolled()
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->IsRolled() : FALSE;
}

double CStalGeomQvRec::MinCornerStressNy(CQvRecordList* pCorners)
{
    // The calculation is static and needs only the corners; the profile is fetched just to return
    // 0 when there is none.
    return GetStlProfil() ? CStlProfil::MinCornerStressNy(pCorners) : 0.0;
}

double CStalGeomQvRec::MinCornerStressNz(CQvRecordList* pCorners)
{
    return GetStlProfil() ? CStlProfil::MinCornerStressNz(pCorners) : 0.0;
}

double CStalGeomQvRec::GetMaxAbsValue(CQvRecordList* pCorners, int nCount)
{
    CStlProfil* pProfil = GetStlProfil();
    return pProfil ? pProfil->GetMaxAbsValue(pCorners, nCount) : 0.0;
}

BOOL CStalGeomQvRec::WriteCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult, CQvRecordList* pCorners,
                                         int nClass, std::span<CHjorneSpenning* const>* pWritten)
{
    CStlProfil* pProfil = GetStlProfil();
    if (!pProfil)
        return FALSE;
    // With principal axes another routine does the writing, and it takes no pWritten; that list
    // serves only the call below.
    if (UsesPrincipalAxes())
        return pProfil->WritePrincipalCornerStresses(pForce, pResult, pCorners, nClass);
    return pProfil->WriteCornerStresses(pForce, pResult, pCorners, nClass, pWritten);
}

// Gives the holder number of the library profile that matches this one, or -1 when there is no
// profile or no match.
int CStalGeomQvRec::GetLibraryHolderNumber()
{
    CProLibProfil* pProfil = GetProfil();
    CProLibProfil* pLibrary = pProfil ? pProfil->FindLibraryProfil() : nullptr;
    return pLibrary ? pLibrary->GetHolderNumber() : -1;
}

void CStalGeomQvRec::WriteProfilRows(CArchive& ar)
{
    // The table number is written even without a profile, as -1, because ReadProfilRows reads it
    // before anything else. Its fixed 32-bit type is part of the layout and must match the
    // reader's.
    const int32_t nTable = GetLibraryHolderNumber();
    ar << nTable;
    CProLibProfil* pProfil = GetProfil();
    if (!pProfil)
        return;
    if (std::unique_ptr<CQvSpreadInfo> pRows{pProfil->CreateClipboardInfo()}) {
        pRows->SetMainSource(pProfil);
        pRows->WriteRows(ar);
    }
}

// The archive does not say whether rows follow the table number, so bExpectProfil has to tell.
// When no profile is expected or can be created, only the number has been consumed.
BOOL CStalGeomQvRec::ReadProfilRows(CArchive& ar, BOOL bExpectProfil)
{
    int32_t nTable = -1;
    ar >> nTable;
    std::unique_ptr<CStlProfil> pProfil{bExpectProfil ? CreateProfil(int(nTable)) : nullptr};
    if (!pProfil)
        return FALSE;
    {
        // The temporary profile belongs to the document while its rows are
        // read, without an undo of its own.
        CQmtDocument* pDocument = GetDocument();
        // Optional because a document may be missing or have no undo list. The lock ends with this
        // block, so the SetProfil call after it runs outside the lock.
        std::optional<CQvUndoList::CItemLock> items;
        if (CQvUndoList* pUndo = pDocument ? pDocument->GetUndoList() : nullptr)
            items.emplace(*pUndo);
        pProfil->SetDocument(pDocument);
        std::unique_ptr<CQvSpreadInfo> pRows{pProfil->CreateClipboardInfo()};
        if (!pRows)
            return FALSE;
        pRows->SetMainSource(pProfil.get());
        pRows->ReadRowsInPlace(ar);
    }
    // The temporary profile is still owned here and is deleted on return.
    return SetProfil(pProfil.get());
}

// Steps to the entry after the current one in the library table and stops at the end without
// wrapping round. The position is sought through the library profile, since the record's own
// profile need not be the table's entry.
BOOL CStalGeomQvRec::SelectNextProfilInTable()
{
    CProLibProfil* pProfil = GetProfil();
    if (!pProfil)
        return FALSE;
    CProLibProfil* pLibrary = pProfil->FindLibraryProfil();
    if (!pLibrary) {
        // Raised whatever the run's state of the warnings.
        const CQmtDocument::CWarningsScope warnings(GetDocument(), TRUE);
        CStalWarnings::Raise(this, CStalWarnings::warnNoTableToSearch);
        return FALSE;
    }
    CProLibProfilTabell* pTable = pLibrary->GetLibraryTable();
    const int nIndex = pTable ? pTable->IndexOf(pLibrary) : -1;
    // In a table of 12, index 10 leads to entry 11, while index 11 fails because 12 < 12 is false.
    // A missing table also gives index -1, so the first test keeps pTable from being used when
    // null.
    auto* pNext = nIndex >= 0 && nIndex + 1 < pTable->GetCount()
                      ? dynamic_cast<CProLibProfil*>(pTable->GetAt(nIndex + 1))
                      : nullptr;
    if (!pNext || !SetProfil(pNext))
        return FALSE;
    // Views are refreshed only after the profile has really been replaced; the null sender means
    // that no view is left out.
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->UpdateAllViews(nullptr, kHintProfilChanged, nullptr);
    return TRUE;
}

void CStalGeomQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CProLibGeomQvRec::DoFieldExchange(pDX);
    // The base exchanges its fields first; the flag follows and defaults to FALSE.
    ExchangeBool(pDX, &CStalGeomQvRec::m_bFlag, fldFlag, QVF_DEFAULT, 0, FALSE);
}

BOOL CStalGeomQvRec::GetFormatFlags(DWORD& rFlags)
{
    // The file version is applied only when the base has delivered its flags.
    return CProLibGeomQvRec::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithOrientation, QVFF_OPTIONALFIELDS);
}

BOOL CStalGeomQvRec::IsFieldInFile(int nFieldId)
{
    // Files from before kFirstVersionWithOrientation hold neither field. Reporting them as present
    // would make the reader expect data that was never stored.
    if ((nFieldId == fldOrientation || nFieldId == fldFlag) && GetFileVersion() < kFirstVersionWithOrientation)
        return FALSE;
    return CProLibGeomQvRec::IsFieldInFile(nFieldId);
}
