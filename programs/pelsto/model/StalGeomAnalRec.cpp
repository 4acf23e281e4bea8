#include "programs/pelsto/model/StalGeomAnalRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomQvInfo.h"
#include "programs/pelsto/model/StanalChangeViews.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/profiles/StlProfil.h"

IMPLEMENT_SERIAL(CStalGeomAnalRec, CStalGeomQvRec, VERSIONABLE_SCHEMA | 510)

#define QV_STALGEOM_ANAL_SHAPE(name, group)                                                                 \
    IMPLEMENT_SERIAL(CStalGeom_##name##_AnalRec, CStalGeomAnalRec, VERSIONABLE_SCHEMA | 510)               \
    int CStalGeom_##name##_AnalRec::GetClassKind() const { return CStalGeomShapes::shape##name; }

QV_STAL_FOR_EACH_SHAPE(QV_STALGEOM_ANAL_SHAPE)
#undef QV_STALGEOM_ANAL_SHAPE

int CStalGeomAnalRec::GetClassKind() const
{
    return CStalGeomShapes::shapeNone;
}

CStlProfil* CStalGeomAnalRec::CreateProfil(int nTable)
{
    // The cross-section program makes a double angle for its table.
    return CStalGeomShapes::CreateProfil(GetClassKind(), nTable, true);
}

BOOL CStalGeomAnalRec::UsesPrincipalAxes()
{
    return CStalGeomShapes::ReadsPrincipalAxes(GetClassKind()) && GetFieldInt(fldFlag);
}

BOOL CStalGeomAnalRec::UpdateFromProfil(CProLibProfil* pProfil, DWORD dwPutFlags, CObject* pOrigin)
{
    return CStalGeomShapes::UpdateFromProfil(*this, pProfil, dwPutFlags, pOrigin);
}

UINT CStalGeomAnalRec::CheckOwnInput()
{
    return GetStlProfil() ? 0 : IDS_STANAL_NO_PROFILE;
}

CStalGeomAnalRec* CStalGeomAnalRec::CreateByShape(int nShapeCode)
{
    switch (nShapeCode) {
    case CStalGeomShapes::shapeI:
        return new CStalGeom_I_AnalRec;
    case CStalGeomShapes::shapeRor:
        return new CStalGeom_Ror_AnalRec;
    case CStalGeomShapes::shapeHUP:
        return new CStalGeom_HUP_AnalRec;
    case CStalGeomShapes::shapeNone:
    case CStalGeomShapes::shapeU:
        return new CStalGeom_U_AnalRec;
    case CStalGeomShapes::shapeL:
        return new CStalGeom_L_AnalRec;
    case CStalGeomShapes::shapeT:
        return new CStalGeom_T_AnalRec;
    case CStalGeomShapes::shapeHATT:
        return new CStalGeom_HATT_AnalRec;
    case CStalGeomShapes::shapeGEN:
        return new CStalGeom_GEN_AnalRec;
    default:
        return nullptr;
    }
}

int CStalGeomAnalRec::ListImageOf(int nShapeCode)
{
    return 3 * nShapeCode - 22;
}

void CStalGeomAnalRec::SetListImage()
{
    CQvRecordList* pList = GetList();
    if (CQvChangeView* pView = pList ? pList->GetChangeView(0, TRUE) : nullptr)
        pView->SetImage(ListImageOf(GetClassKind()));
}

BOOL CStalGeomAnalRec::SetupChangeView(CQvChangeView* pView, BOOL bNew)
{
    if (!pView)
        return FALSE;
    if (bNew)
        CStanalChangeViews::Setup(*pView, CStanalChangeViews::kGeometryView, CStanalChangeViews::kProfileGraphic,
                                  CStanalClipboard::formatGeometry);
    pView->SetImage(ListImageOf(GetClassKind()));
    return TRUE;
}

void CStalGeomAnalRec::CopyRows(CArchive& ar)
{
    CStalGeomQvInfo info;
    info.SetRootSource(GetRootRecord());
    info.WriteRows(ar);
    WriteProfilRows(ar);
}

void CStalGeomAnalRec::PasteRows(CArchive& ar)
{
    CStalGeomQvInfo info;
    info.SetRootSource(GetRootRecord());
    info.ReadRowsInPlace(ar);
    if (ReadProfilRows(ar, GetFieldInt(fldKind) != CStalGeomShapes::shapeNone))
        NotifyChange(this, 0, nullptr, fldProfil, -1, FALSE);
}

void CStalGeomAnalRec::CopyFrom(CQvRecord* pRecord)
{
    SetListImage();
    CStalGeomQvRec::CopyFrom(pRecord);
}

void CStalGeomAnalRec::OnInitNew()
{
    CQvRecord::OnInitNew();
}

void CStalGeomAnalRec::Print(CQmtPrintFile& rFile, BOOL bPropertyRows)
{
    CStalGeomQvInfo info;
    info.SetRootSource(CStalAnalyseQvRec::Of(this));
    CStlProfil* pProfil = GetStlProfil();
    const BOOL bUV = UsesPrincipalAxes();
    const BOOL bDrawing = pProfil && pProfil->HasGeometry();
    if (bDrawing)
        pProfil->SetDrawingExtents(&rFile, bUV);
    using I = CStalGeomQvInfo;
    struct SRow {
        int nColumn;
        int nShownBy; // the column that must be set, -1: always
        UINT nLabel, nSymbol, nSymbolUV, nUnit;
    };
    const SRow rows[] = {
        {I::colName, -1, IDS_PROFIL_NAME_LONG, 0, 0, 0},
        {I::colSpan, -1, IDS_STANAL_GEOM_SPAN, IDS_STANAL_GEOM_SPAN_SHORT, 0, IDS_STANAL_GEOM_SPAN_UNIT},
        {I::colLengthY, I::colBucklingY, IDS_STANAL_GEOM_LKY, IDS_STANAL_GEOM_LKY_SHORT, IDS_STANAL_GEOM_LKU_SHORT,
         IDS_STANAL_GEOM_LKY_UNIT},
        {I::colLengthZ, I::colBucklingZ, IDS_STANAL_GEOM_LKZ, IDS_STANAL_GEOM_LKZ_SHORT, IDS_STANAL_GEOM_LKV_SHORT,
         IDS_STANAL_GEOM_LKZ_UNIT},
        {I::colLengthLT, I::colLateral, IDS_STANAL_GEOM_LLT, IDS_STANAL_GEOM_LLT_SHORT, 0, IDS_STANAL_GEOM_LLT_UNIT},
    };
    const auto isSet = [&info](int nColumn) {
        BOOL bSet = FALSE;
        return info.GetCellBool(bSet, nColumn, 0) && bSet;
    };
    const int nGroup = rFile.AddGroup(&info, IDS_STANAL_GEOMETRY, 1, 0, 0, 0, 0, 0);
    for (const SRow& row : rows)
        if (row.nShownBy < 0 || isSet(row.nShownBy))
            rFile.AddGroupColumn(nGroup, row.nColumn, row.nLabel, bUV && row.nSymbolUV ? row.nSymbolUV : row.nSymbol,
                                 row.nUnit, 0, nullptr);
    if (pProfil && pProfil->HasPrincipalAxes())
        rFile.AddGroupColumn(nGroup, I::colPrincipalAxes, IDS_STANAL_GEOM_UV, IDS_STANAL_GEOM_UV_SHORT, 0, 0, nullptr);
    rFile.PrintGroups();
    if (!pProfil)
        return;
    if (bPropertyRows)
        pProfil->GetPropertyRows(&rFile, GetFieldString(fldName) != pProfil->GetFieldString(fldName));
    if (bDrawing) {
        pProfil->DrawSection(&rFile, bUV);
        rFile.EndPicture();
    }
}
