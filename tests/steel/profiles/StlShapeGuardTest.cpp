// Zero divisors of the hat, hollow, tube and general profiles: a wall or
// section value of 0 never gives a stress that is not a number; the corner
// stresses then fail (the point is not checked) instead of passing, while
// forces of 0 give stresses of 0. Typed dimensions of 0 or less are refused.
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "tests/steel/SteelTestSupport.h"

#include "framework/records/QvFieldFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A profile of a standard table (nothing computed) with the values given.
template <class T>
CStlProfil* AddStored(CSteelTableDocument& table, std::initializer_list<std::pair<int, float>> values)
{
    T* pProfil = table.Add<T>();
    for (const auto& [nFieldId, fValue] : values)
        pProfil->SetFieldFloat(fValue, nFieldId);
    return pProfil;
}

using Component = double (CStlProfil::*)(CQvRecord*, CStalKapTverrResult*, int, int);
const Component kComponents[] = {&CStlProfil::GetAxialStress,  &CStlProfil::GetBendingStressY,
                                 &CStlProfil::GetBendingStressZ, &CStlProfil::GetShearStressY,
                                 &CStlProfil::GetShearStressZ, &CStlProfil::GetTorsionStress};

} // namespace

TEST(StlShapeGuardTest, ZeroWallsGiveNoNumberlessStress)
{
    struct SShape {
        const char* pszName;
        std::function<CStlProfil*(CSteelTableDocument&)> make;
    };
    const SShape shapes[] = {
        {"hollow, t 0",
         [](CSteelTableDocument& t) {
             return AddStored<CStlProfil_HUP>(t, {{CStlProfil_HUP::fldH, 0.2f}, {CStlProfil_HUP::fldB, 0.1f}});
         }},
        {"tube, t 0",
         [](CSteelTableDocument& t) { return AddStored<CStlProfil_Ror>(t, {{CStlProfil_Ror::fldD, 0.2f}}); }},
        {"hat, tw 0",
         [](CSteelTableDocument& t) {
             using H = CStlProfil_HATT;
             return AddStored<H>(t, {{H::fldH, 0.5f}, {H::fldBo, 0.3f}, {H::fldBu, 0.4f}, {H::fldTfo, 0.02f},
                                     {H::fldTfu, 0.02f}, {H::fldArea, 0.014f}, {H::fldIy, 1e-4f}, {H::fldIz, 1e-4f},
                                     {H::fldWy, 1e-3f}, {H::fldWy2, 1e-3f}, {H::fldWz, 1e-3f}, {H::fldCy, 0.25f}});
         }},
        {"general, Aliv 0",
         [](CSteelTableDocument& t) { return AddStored<CStlProfil_GEN>(t, {{CStlProfil_GEN::fldArea, 5e-3f}}); }},
    };
    for (const SShape& shape : shapes) {
        SCOPED_TRACE(shape.pszName);
        CSteelTableDocument table(0, false, false);
        CStlProfil* p = shape.make(table);
        CSteelTestPoint point;
        point.SetForces({-100, 10, 20, 30, 40, 5});
        for (Component component : kComponents)
            for (int i = -1; i < p->GetCornerCount(); ++i)
                EXPECT_FALSE(std::isnan((p->*component)(&point.force, &point.result, i, 3))) << i;
        EXPECT_FALSE(p->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
        const int nClass = p->GetSectionClass(&point.force, &point.material, nullptr);
        EXPECT_TRUE(nClass >= 1 && nClass <= 4);
        for (int nFieldId = CStalKapTverrResult::fldArea; nFieldId <= CStalKapTverrResult::fldShiftZ; ++nFieldId)
            EXPECT_TRUE(std::isfinite(point.result.Value(nFieldId))) << nFieldId;

        point.SetForces({});
        ASSERT_TRUE(p->WriteCornerStresses(&point.force, &point.result, point.Corners(), 3));
        for (int i = 0; i < p->GetCornerCount(); ++i)
            for (int k = CHjorneSpenning::fldSigmaN; k <= CHjorneSpenning::fldTauT; ++k)
                EXPECT_EQ(point.Component(i, k), 0.0) << i << " " << k;
    }
}

TEST(StlShapeGuardTest, TypedWallsAndOuterDimensionsMustBePositive)
{
    using H = CStlProfil_HATT;
    using T = CStlProfil_Ror;
    CSteelTableDocument table(1, false, false);
    CStlProfil* pHat = table.AddProfil<H>({{H::fldH, 0.5}, {H::fldBo, 0.3}, {H::fldBu, 0.4}, {H::fldTfo, 0.02},
                                            {H::fldTfu, 0.02}, {H::fldTw, 0.01}});
    CStlProfil* pTube = table.AddProfil<T>({{T::fldD, 0.2}, {T::fldT, 0.01}});
    struct SCase {
        CStlProfil* pProfil;
        int nFieldId;
    };
    const SCase cases[] = {{pHat, H::fldH},  {pHat, H::fldBo}, {pHat, H::fldBu}, {pHat, H::fldTfo},
                           {pHat, H::fldTfu}, {pHat, H::fldTw}, {pTube, T::fldD}, {pTube, T::fldT}};
    for (const SCase& c : cases) {
        const float fOld = c.pProfil->GetFieldFloat(c.nFieldId);
        for (float fBad : {0.0f, -0.01f, std::numeric_limits<float>::quiet_NaN()}) {
            EXPECT_FALSE(c.pProfil->PutFieldFloat(fBad, kTyped, nullptr, c.nFieldId)) << c.nFieldId << " " << fBad;
            EXPECT_EQ(c.pProfil->GetFieldFloat(c.nFieldId), fOld);
        }
    }
    const float fArea = pHat->GetFieldFloat(H::fldArea);
    // The radius may be 0 and changes no section value.
    EXPECT_TRUE(pHat->PutFieldFloat(0.0f, kTyped, nullptr, H::fldRadius));
    EXPECT_EQ(pHat->GetFieldFloat(H::fldArea), fArea);
    // A typed wall recomputes the own table's values.
    EXPECT_TRUE(pTube->PutFieldFloat(0.02f, kTyped, nullptr, T::fldT));
    EXPECT_FLOAT_EQ(pTube->GetFieldFloat(T::fldArea), float(3.141592653589793 * (0.01 - 0.0064)));
}
