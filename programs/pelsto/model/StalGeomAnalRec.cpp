#include "programs/pelsto/model/StalGeomAnalRec.h"

#include "programs/steelgeom/StalGeomShapes.h"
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
    CProLibProfil* pUsed = pProfil ? pProfil : GetProfil();
    if (!pUsed)
        return FALSE;
    CStalGeomQvRec::UpdateFromProfil(pProfil, dwPutFlags, pOrigin);
    if (auto* pSteel = dynamic_cast<CStlProfil*>(pUsed))
        CStalGeomShapes::PutSectionValues(*this, *pSteel, dwPutFlags, pOrigin);
    return TRUE;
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

void CStalGeomAnalRec::OnInitNew()
{
    CQvRecord::OnInitNew();
}
