/*
 * Converts between shape codes and profile classes, and carries a profile's section values into a
 * geometry record. CreateProfil goes from code and table number to a new object, while ShapeOf
 * goes back from an object's class to its code, so a new shape has to be added to both.
 * UpdateFromProfil lets the library level take its values first and then has PutSectionValues
 * write the steel ones. The functions keep no state between calls.
 */
#include "steel/geometry/StalGeomShapes.h"

#include "statics/model/TGeomQvRec.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/tables/ProLibGeomQvRec.h"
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

CStlProfil* CStalGeomShapes::CreateProfil(int nShapeCode, int nTable, bool bDoubleAngleTable)
{
    switch (nShapeCode) {
    case shapeI:
        if (nTable == tableHEA)
            return new CStlHEAProfil;
        if (nTable == tableINP)
            return new CStlINPProfil;
        if (nTable == tableUsymmI)
            return new CStlUsymm_I_Profil;
        return new CStlProfil_I;
    case shapeRor:
        return new CStlProfil_Ror;
    case shapeHUP:
        return new CStlProfil_HUP;
    case shapeU:
        return nTable == tableUNP ? static_cast<CStlProfil*>(new CStlUNPProfil) : new CStlProfil_U;
    case shapeL:
        return bDoubleAngleTable && nTable == tableDoubleAngle ? static_cast<CStlProfil*>(new CStlDobbel_L_Profil)
                                                               : new CStlProfil_L;
    case shapeT:
        return new CStlProfil_T;
    case shapeHATT:
        return new CStlProfil_HATT;
    case shapeGEN:
        return new CStlProfil_GEN;
    default:
        return nullptr;
    }
}

int CStalGeomShapes::ShapeOf(const CStlProfil* pProfil)
{
    // A dynamic_cast also accepts derived classes, so the first match decides. A null pointer
    // fails each cast and ends as shapeNone.
    if (dynamic_cast<const CStlProfil_I*>(pProfil))
        return shapeI;
    if (dynamic_cast<const CStlProfil_Ror*>(pProfil))
        return shapeRor;
    if (dynamic_cast<const CStlProfil_HUP*>(pProfil))
        return shapeHUP;
    if (dynamic_cast<const CStlProfil_U*>(pProfil))
        return shapeU;
    if (dynamic_cast<const CStlProfil_L*>(pProfil))
        return shapeL;
    if (dynamic_cast<const CStlProfil_T*>(pProfil))
        return shapeT;
    if (dynamic_cast<const CStlProfil_HATT*>(pProfil))
        return shapeHATT;
    if (dynamic_cast<const CStlProfil_GEN*>(pProfil))
        return shapeGEN;
    return shapeNone;
}

void CStalGeomShapes::PutSectionValues(CTGeomQvRec& rGeometry, CStlProfil& rProfil, DWORD dwPutFlags,
                                       CObject* pOrigin)
{
    // The profile holds metres; the geometry millimetres. Gross section
    // values: class 3, no result.
    constexpr int kClass = 3;
    const int nRotation = rGeometry.GetFieldInt(CProLibGeomQvRec::fldOrientation);
    // With rotation 1 or 3 the profile's y axis becomes the geometry's first axis, so field 3
    // takes the second moment about y and field 4 the one about z.
    const bool bQuarterTurn = nRotation == 1 || nRotation == 3;
    const int nFirst = bQuarterTurn ? CStlProfil::axisY : CStlProfil::axisZ;
    const int nSecond = bQuarterTurn ? CStlProfil::axisZ : CStlProfil::axisY;
    // The factors are powers of 1000 mm per m: squared for the area, to the fourth for second
    // moments and cubed for moduli. An area of 0.005 m2 becomes 5000 mm2.
    const double values[] = {rProfil.GetArea(kClass, nullptr) * 1e6,
                             rProfil.GetSecondMoment(nFirst, kClass, nullptr) * 1e12,
                             rProfil.GetSecondMoment(nSecond, kClass, nullptr) * 1e12,
                             rProfil.GetSectionModulus(nFirst, kClass, nullptr) * 1e9,
                             rProfil.GetSectionModulus(nSecond, kClass, nullptr) * 1e9};
    // The field number just counts up from the area, so the order of the array must stay that of
    // the fields.
    int nFieldId = CTGeomQvRec::fldArea;
    for (const double value : values)
        rGeometry.PutFieldFloat(float(value), dwPutFlags, pOrigin, nFieldId++);
}

BOOL CStalGeomShapes::UpdateFromProfil(CStalGeomQvRec& rGeometry, CProLibProfil* pProfil, DWORD dwPutFlags,
                                       CObject* pOrigin)
{
    CProLibProfil* pUsed = pProfil ? pProfil : rGeometry.GetProfil();
    if (!pUsed)
        return FALSE;
    // The qualified name switches off virtual dispatch; an override that forwards to this function
    // would otherwise call itself without end.
    rGeometry.CStalGeomQvRec::UpdateFromProfil(pProfil, dwPutFlags, pOrigin);
    // A profile that is not a steel one leaves the section values untouched, yet the answer is
    // still TRUE.
    if (auto* pSteel = dynamic_cast<CStlProfil*>(pUsed))
        PutSectionValues(rGeometry, *pSteel, dwPutFlags, pOrigin);
    return TRUE;
}
