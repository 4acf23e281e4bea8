// The profile object each shape makes for a table number: the classes of
// their own (HEA, INP, monosymmetric I, UNP, and the double angle where the
// program asks for it), the shape's plain class for any other table, and
// none without a shape. Every profile but the general section has a section
// to draw.
#include "steel/geometry/StalGeomShapes.h"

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

#include <gtest/gtest.h>

#include <memory>

namespace {

using G = CStalGeomShapes;

struct SShapeCase {
    int nShape;
    int nTable;
    bool bDoubleAngle;
    const CRuntimeClass* pClass; // none: no profile
};

} // namespace

TEST(StalGeomShapesTest, EachShapeMakesTheProfileOfItsTable)
{
    const SShapeCase cases[] = {
        {G::shapeI, 0, false, RUNTIME_CLASS(CStlHEAProfil)},
        {G::shapeI, 1, false, RUNTIME_CLASS(CStlProfil_I)},
        {G::shapeI, 3, false, RUNTIME_CLASS(CStlINPProfil)},
        {G::shapeI, 17, false, RUNTIME_CLASS(CStlUsymm_I_Profil)},
        {G::shapeI, -1, false, RUNTIME_CLASS(CStlProfil_I)},
        {G::shapeRor, 5, false, RUNTIME_CLASS(CStlProfil_Ror)},
        {G::shapeHUP, 7, false, RUNTIME_CLASS(CStlProfil_HUP)},
        {G::shapeU, 9, false, RUNTIME_CLASS(CStlUNPProfil)},
        {G::shapeU, 10, false, RUNTIME_CLASS(CStlProfil_U)},
        {G::shapeL, 18, false, RUNTIME_CLASS(CStlProfil_L)},
        {G::shapeL, 18, true, RUNTIME_CLASS(CStlDobbel_L_Profil)},
        {G::shapeL, 13, true, RUNTIME_CLASS(CStlProfil_L)},
        {G::shapeT, 15, false, RUNTIME_CLASS(CStlProfil_T)},
        {G::shapeHATT, 19, false, RUNTIME_CLASS(CStlProfil_HATT)},
        {G::shapeGEN, 20, false, RUNTIME_CLASS(CStlProfil_GEN)},
        {G::shapeNone, 0, false, nullptr},
        {21, 0, false, nullptr},
    };
    for (const SShapeCase& c : cases) {
        const std::unique_ptr<CStlProfil> pProfil(G::CreateProfil(c.nShape, c.nTable, c.bDoubleAngle));
        if (!c.pClass) {
            EXPECT_FALSE(pProfil) << c.nShape << " " << c.nTable;
            continue;
        }
        ASSERT_TRUE(pProfil) << c.nShape << " " << c.nTable;
        EXPECT_EQ(pProfil->GetRuntimeClass(), c.pClass) << c.nShape << " " << c.nTable;
        EXPECT_EQ(pProfil->HasGeometry(), c.nShape != G::shapeGEN) << c.nShape << " " << c.nTable;
    }
}

TEST(StalGeomShapesTest, OnlyAnglesReadThePrincipalAxes)
{
    for (int nShape = G::shapeNone; nShape <= G::shapeGEN; ++nShape)
        EXPECT_EQ(G::ReadsPrincipalAxes(nShape), nShape == G::shapeL) << nShape;
}
