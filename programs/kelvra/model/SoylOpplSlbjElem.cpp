/*
 * Lets a column at a support take its name and stiffness from a steel profile, and moves the
 * column together with that profile between runs. The link in field 10 drives the rest: setting it
 * makes ValidateFieldChange call UpdateFromProfile, which fills the name and Is of a steel-profile
 * column. ReadClipboard relies on this, as it rebuilds the profile, finds or adds the run's copy
 * and links that. The column type decides whether the profile counts, both in the printout and for
 * editing the label.
 */
#include "programs/kelvra/model/SoylOpplSlbjElem.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/QvRecordClipboard.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/SoylOpplSlbjInfo.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/geometry/SoyleGeomKBList.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/model/results/ResultLists.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/profiles/StlHEAProfil.h"
#include "steel/profiles/StlINPProfil.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlProfil_U.h"
#include "steel/profiles/StlUNPProfil.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "steel/tables/ProLibGeomQvRec.h"
#include "steel/tables/ProLibKjorQvRec.h"

#include <cstdint>
#include <memory>
#include <optional>

IMPLEMENT_SERIAL(CSoylOpplSlbjElem, CSoylOpplQvElem, VERSIONABLE_SCHEMA | 510)

namespace {

// The profile's second moment is in m4, Is in mm4.
constexpr double kM4ToMm4 = 1e12;

} // namespace

CStlProfil* CSoylOpplSlbjElem::GetProfil()
{
    // Null stands for an empty link as well as for a linked record that is not a steel profile;
    // the callers here test for it.
    return dynamic_cast<CStlProfil*>(GetFieldRecord(fldProfil));
}

CStlProfil* CSoylOpplSlbjElem::CreateProfil(int nHolderNumber)
{
    // ReadClipboard picks the class by the number that WriteClipboard stored, and that class then
    // reads the profile's rows, so number and class must keep matching. Several tables share a
    // class: 6, 7 and 8 all give CStlProfil_HUP. A number outside 0 to 20 gives the plain
    // CStlProfil, so the result is not null.
    switch (nHolderNumber) {
    case 0:
        return new CStlHEAProfil;
    case 1:
    case 2:
    case 4:
        return new CStlProfil_I;
    case 3:
        return new CStlINPProfil;
    case 5:
        return new CStlProfil_Ror;
    case 6:
    case 7:
    case 8:
        return new CStlProfil_HUP;
    case 9:
        return new CStlUNPProfil;
    case 10:
    case 11:
    case 12:
        return new CStlProfil_U;
    case 13:
    case 14:
        return new CStlProfil_L;
    case 15:
    case 16:
        return new CStlProfil_T;
    // The tables above 16 hold shapes of their own, which their rows need.
    case 17:
        return new CStlUsymm_I_Profil;
    case 18:
        return new CStlDobbel_L_Profil;
    case 19:
        return new CStlProfil_HATT;
    case 20:
        return new CStlProfil_GEN;
    default:
        return new CStlProfil;
    }
}

CQvDialog* CSoylOpplSlbjElem::GetProfilGeometryDialog()
{
    CStlProfil* pProfil = GetProfil();
    return pProfil ? pProfil->CreateGeometryDialog() : nullptr;
}

BOOL CSoylOpplSlbjElem::UpdateFromProfile()
{
    CStlProfil* pProfil = GetProfil();
    // Having nothing to take over is no failure: TRUE lets the change that led here stand for a
    // column of another type or one without a profile.
    if (GetFieldInt(fldType) != typeSteelProfile || !pProfil)
        return TRUE;
    // For example, 0.0000251 m4 times 1e12 gives an Is of 25100000 mm4.
    const double inertia = pProfil->GetSecondMoment(CStlProfil::axisY, 3, nullptr) * kM4ToMm4;
    PutFieldFloat(float(inertia), QVP_VALIDATEAFTER, nullptr, fldInertia);
    PutFieldString(pProfil->GetFieldString(CStlProfil::fldName), QVP_VALIDATEAFTER, nullptr, fldName);
    return TRUE;
}

// The record.

void CSoylOpplSlbjElem::DoFieldExchange(CQvDataExchange* pDX)
{
    CSoylOpplQvElem::DoFieldExchange(pDX);
    ExchangeInfoFlags(pDX, 0);
    ExchangeRecord(pDX, &CSoylOpplSlbjElem::m_profil, fldProfil, 0);
    constexpr WORD kLimited = QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN | QVF_USERMAX;
    ExchangeInheritedFloat(pDX, fldModulus, kLimited, 0, "%.0f", 210000.0f, 100.0f, 0.0f, 100.0f, 1000000.0f);
}

BOOL CSoylOpplSlbjElem::IsKnownType(int nType)
{
    // Type 4 is added to the types that the base accepts.
    return nType == typeSteelProfile || CSoylOpplQvElem::IsKnownType(nType);
}

BOOL CSoylOpplSlbjElem::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // Runs once the new profile is in place, because UpdateFromProfile reads it back through the
    // link. While QVP_MORE is set the update is put off, and the call goes to the base like any
    // other field.
    if (nFieldId == fldProfil && (dwFlags & QVP_VALIDATEAFTER) && !(dwFlags & QVP_MORE))
        return UpdateFromProfile();
    const BOOL bAccepted = CSoylOpplQvElem::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
    // The base handles the type first, as UpdateLabelEditing reads the type back from the record.
    if (nFieldId == fldType && (dwFlags & QVP_VALIDATEAFTER))
        UpdateLabelEditing();
    return bAccepted;
}

CQvRecord* CSoylOpplSlbjElem::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // The stored index counts in the run's own list of profile copies, so the link resolves
    // without the library tables.
    if (nFieldId == fldProfil)
        return ResolveInRunList(this, CProLibGeomQvRec::kCopyListId, nStoredIndex);
    return CSoylOpplQvElem::ResolvePointer(nFieldId, nStoredIndex);
}

// Views.

void CSoylOpplSlbjElem::UpdateLabelEditing()
{
    // The name of a steel-profile column is the profile's.
    if (CQvChangeView* pView = GetChangeView(0, TRUE))
        pView->SetLabelEditable(GetFieldInt(fldType) != typeSteelProfile);
}

CQvChangeView* CSoylOpplSlbjElem::GetChangeView(int nKind, BOOL bQueryOnly)
{
    const auto setup = [this](CQvChangeView* pView) {
        SetupBeamChangeView(pView, "CSoylOpplSlbjView", 0, "CKnuteOpplKBGrafFrame", kBeamGraphicFlags,
                            {CKelvraClipboard::Format(CKelvraClipboard::oneColumn)});
        // Set here as well because UpdateLabelEditing reaches a view that already exists, while
        // this covers one that is just being set up.
        pView->SetLabelEditable(GetFieldInt(fldType) != typeSteelProfile);
    };
    // The call names CQvElemData directly, passing over the column's immediate base, so the view
    // gets its set-up from the function above.
    const auto get = [&](BOOL bQuery) { return CQvElemData::GetChangeView(nKind, bQuery); };
    return BeamChangeViewOf(get, bQueryOnly, setup);
}

// The clipboard.

void CSoylOpplSlbjElem::WriteClipboard(CArchive& ar)
{
    // The column's rows go first, then the holder number, then the profile's rows. ReadClipboard
    // takes them in this order, and nothing in between marks where one part ends.
    CSoylOpplSlbjInfo info;
    info.SetRecord(this);
    info.WriteRows(ar);
    CStlProfil* pProfil = GetProfil();
    CProLibProfil* pLibrary = pProfil ? pProfil->FindLibraryProfil() : nullptr;
    const int nHolder = pLibrary ? pLibrary->GetHolderNumber() : -1;
    // Without an open table that holds the profile its class is unknown to
    // a reader: the column goes without it.
    std::unique_ptr<CQvSpreadInfo> pRows{nHolder != -1 ? pProfil->CreateClipboardInfo() : nullptr};
    // The number depends on the row binding, not just on the holder: a profile that yields no
    // binding is written as -1. A reader that meets any other number can therefore count on rows
    // following it.
    ar << std::int32_t(pRows ? nHolder : -1);
    if (pRows) {
        pRows->SetMainSource(pProfil);
        pRows->WriteRows(ar);
    }
}

void CSoylOpplSlbjElem::ReadClipboard(CArchive& ar)
{
    CSoylOpplSlbjInfo info;
    info.SetRecord(this);
    info.ReadRowsInPlace(ar);
    std::int32_t nHolder = -1;
    ar >> nHolder;
    // The block ends here for a column without a profile. Its own rows have been read and the link
    // is left as it was.
    if (nHolder == -1)
        return;
    auto* pRun = dynamic_cast<CProLibKjorQvRec*>(GetRootRecord());
    // This profile is a carrier for the rows and is deleted when the function ends, which is why
    // the column must be linked to the run's copy and not to it.
    const std::unique_ptr<CStlProfil> pProfil{CreateProfil(nHolder)};
    {
        // The temporary profile belongs to the document while its rows are
        // read, without an undo of its own.
        CQmtDocument* pDocument = GetDocument();
        // The lock lasts to the end of this block, so that linking the profile further down is
        // outside it. It is optional because there may be no document or no undo list to lock.
        std::optional<CQvUndoList::CItemLock> items;
        if (CQvUndoList* pUndo = pDocument ? pDocument->GetUndoList() : nullptr)
            items.emplace(*pUndo);
        pProfil->SetDocument(pDocument);
        const std::unique_ptr<CQvSpreadInfo> pRows{pProfil->CreateClipboardInfo()};
        // Rows that no profile class reads cannot be skipped.
        if (!pRows || !pRun)
            AfxThrowArchiveException(CArchiveException::badClass);
        pRows->SetMainSource(pProfil.get());
        pRows->ReadRowsInPlace(ar);
    }
    CProLibProfil* pCopy = pRun->FindOrAddProfilCopy(pProfil.get());
    if (!pCopy)
        AfxThrowArchiveException(CArchiveException::badClass);
    // The column's type was read with its rows, so for a steel-profile column this put also renews
    // the name and Is from the profile, over the values that came with those rows.
    PutFieldRecord(pCopy, QVP_VALIDATEAFTER, nullptr, fldProfil);
    // Is comes from the profile's rows in other units.
    CQvSpreadInfo::CheckDerivedNumbers(this);
}

COleDataSource* CSoylOpplSlbjElem::CopyToClipboard()
{
    return CKelvraClipboard::Copy(CKelvraClipboard::oneColumn, [this](CArchive& ar) { WriteClipboard(ar); });
}

void CSoylOpplSlbjElem::PasteFromClipboard(COleDataObject* pDataObject)
{
    // The paste goes to the list, which adds a column; this column only leads the way to it and
    // keeps its values. Without a list of that class nothing happens.
    auto* pList = dynamic_cast<CSoyleGeomKBList*>(GetList());
    std::vector<BYTE> block;
    if (pList && CQvRecordClipboard::GetBlock(pDataObject, CKelvraClipboard::Format(CKelvraClipboard::oneColumn), block))
        pList->PasteOneColumn(block);
}

// The printout.

void CSoylOpplSlbjElem::PrintColumn(CQmtPrintFile* pFile)
{
    if (!pFile)
        return;
    CSoylOpplSlbjInfo info;
    info.SetRecord(this);
    const bool bSteel = GetFieldInt(fldType) == typeSteelProfile;
    CString name;
    info.FormatCell(name, CSoylOpplSlbjInfo::colName, 0, 0, 0);
    // The profile is left out for other column types even when one is still linked, so their
    // heading shows the column's own name.
    CStlProfil* pProfil = bSteel ? GetProfil() : nullptr;
    const CString profilName = pProfil ? pProfil->GetFieldString(CStlProfil::fldName) : CString();
    // A column named S1 with a profile named P1 gets P1 in the heading and S1 in an id column of
    // its own. When the names are equal, or there is no profile, the heading shows the column's
    // name and the id column is dropped.
    const bool bRenamed = pProfil && profilName != name;
    PrintTitleLine(pFile, AfxLoadString(bSteel ? IDS_SOYLE_HEADING_STEEL : IDS_COLUMN_HEADING_GENERAL) + ": "
                              + (bRenamed ? profilName : name));
    const int nGroup = pFile->AddGroup(&info, 0, 0, 0, 0, 0, 0, 1);
    using I = CSoylOpplSlbjInfo;
    if (bRenamed)
        AddGroupColumns(pFile, nGroup, {{I::colName, IDS_SOYLE_ID, IDS_SOYLE_ID_SYMBOL, 0, 0}});
    AddGroupColumns(pFile, nGroup,
                    {
                        {I::colType, IDS_COLUMN_TYPE, IDS_COLUMN_TYPE_SYMBOL, 0, IDS_SOYLE_TYPE_0},
                        {I::colLength, IDS_COLUMN_LENGTH, IDS_COLUMN_LENGTH_SYMBOL, IDS_UNIT_MM, 0},
                        {I::colInertia, IDS_GEOMETRY_INERTIA, IDS_COLUMN_INERTIA_SYMBOL, IDS_UNIT_MM4, 0},
                        {I::colFixity, IDS_COLUMN_FIXITY, IDS_COLUMN_FIXITY_SYMBOL, 0, 0},
                        {I::colModulus, IDS_COLUMN_MODULUS, IDS_COLUMN_MODULUS_SYMBOL, IDS_MATERIAL_MODULUS_UNIT, 0},
                    });
    // The group was given the address of the local binding, so it has to be printed before this
    // function returns.
    pFile->PrintGroups();
}
