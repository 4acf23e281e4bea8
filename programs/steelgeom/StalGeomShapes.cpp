/*
 * Turns a shape code and a table number into a new, empty profile object of the matching class.
 */
#include "programs/steelgeom/StalGeomShapes.h"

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

CStlProfil* CStalGeomShapes::CreateProfil(int nShapeCode, int nTable, bool bDoubleAngleTable)
{
    // The shape decides first and the table only refines it: shapeI with tableINP gives
    // CStlINPProfil, but shapeI with tableUNP gives the plain CStlProfil_I.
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
        // The cast gives both branches of the conditional a common pointer type; the two classes
        // alone need not have one.
        return nTable == tableUNP ? static_cast<CStlProfil*>(new CStlUNPProfil) : new CStlProfil_U;
    case shapeL:
        // Both the flag and the table number are needed for a double angle; otherwise a single one
        // is made.
        return bDoubleAngleTable && nTable == tableDoubleAngle ? static_cast<CStlProfil*>(new CStlDobbel_L_Profil)
                                                               : new CStlProfil_L;
    case shapeT:
        return new CStlProfil_T;
    case shapeHATT:
        return new CStlProfil_HATT;
    case shapeGEN:
        return new CStlProfil_GEN;
    default:
        // An unknown code gives null, which the caller must check for.
        return nullptr;
    }
}
