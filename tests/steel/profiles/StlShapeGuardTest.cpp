// Zero divisors of the hat, hollow, tube and general profiles: a wall or
// section value of 0 never gives a stress that is not a number; the corner
// stresses then fail (the point is not checked) instead of passing, while
// forces of 0 give stresses of 0. Typed dimensions of 0 or less are refused.
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlProfil_U.h"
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

// A profile of a computed table with its dimensions typed in.
template <class T>
CStlProfil* AddTyped(CSteelTableDocument& table, std::initializer_list<std::pair<int, double>> values)
{
    T* pProfil = table.Add<T>();
    EnterValues(*pProfil, values);
    return pProfil;
}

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

// The corners' stresses are formed for all the corners at once, the
// components asked of a shape corner by corner: both give the same float
// at every corner, for the gross and the effective section, with and
// without torsion (a shape that forms a component its own way forms it so
// at the corners too).
TEST(StlShapeGuardTest, CornerStressesAreTheComponentsAtEachCorner)
{
    using I = CStlProfil_I;
    using U = CStlProfil_U;
    using T = CStlProfil_T;
    using L = CStlProfil_L;
    using Hup = CStlProfil_HUP;
    using Ror = CStlProfil_Ror;
    using Hatt = CStlProfil_HATT;
    using Gen = CStlProfil_GEN;
    CSteelTableDocument table(CProLibProfilKjoringRec::originWelded);
    CSteelTableDocument stored(CProLibProfilKjoringRec::originStandard, false, false);
    CStlProfil* const profiles[] = {
        AddTyped<I>(table, {{I::fldHeight, 0.3}, {I::fldWidth, 0.15}, {I::fldFlange, 0.0107}, {I::fldWeb, 0.0071},
                            {I::fldRadius, 0.015}}),
        AddTyped<U>(table, {{U::fldHeight, 0.2}, {U::fldWidth, 0.08}, {U::fldFlange, 0.011}, {U::fldWeb, 0.006},
                            {U::fldRadius, 0.013}}),
        AddTyped<T>(table, {{T::fldHeight, 0.2}, {T::fldWidth, 0.15}, {T::fldFlange, 0.012}, {T::fldWeb, 0.008},
                            {T::fldRadius, 0.01}}),
        AddTyped<L>(table, {{L::fldHeight, 0.1}, {L::fldWidth, 0.065}, {L::fldThickness, 0.01}, {L::fldRadius, 0.01}}),
        AddTyped<Hup>(table, {{Hup::fldH, 0.2}, {Hup::fldB, 0.1}, {Hup::fldT, 0.008}}),
        AddTyped<Ror>(table, {{Ror::fldD, 0.2}, {Ror::fldT, 0.01}}),
        AddTyped<Hatt>(table, {{Hatt::fldH, 0.5}, {Hatt::fldBo, 0.3}, {Hatt::fldBu, 0.4}, {Hatt::fldTfo, 0.02},
                               {Hatt::fldTfu, 0.02}, {Hatt::fldTw, 0.01}}),
        AddStored<Gen>(stored, {{Gen::fldArea, 5e-3f}, {Gen::fldShearArea, 2e-3f}, {Gen::fldWy, 1e-4f},
                                {Gen::fldWz, 5e-5f}, {Gen::fldIt, 2e-7f}}),
    };
    for (CStlProfil* p : profiles) {
        for (const int nClass : {3, 4}) {
            // Only a section with stresses at its corners has an effective one.
            if (nClass == 4 && !p->UsesCornerPoints())
                continue;
            for (const float t : {0.0f, 0.4f}) {
                SCOPED_TRACE(testing::Message() << p->GetRuntimeClass()->m_lpszClassName << " class " << nClass
                                                << " T " << t);
                CSteelTestPoint point;
                point.SetForces({-100, 6, 20, 40, 15, t});
                // An effective section a little smaller than the gross one,
                // its centroid shifted.
                const std::pair<int, float> effective[] = {
                    {CStalKapTverrResult::fldArea, 0.9f * float(p->GetArea(3, nullptr))},
                    {CStalKapTverrResult::fldIy, 0.8f * float(p->GetSecondMoment(CStlProfil::axisY, 3, nullptr))},
                    {CStalKapTverrResult::fldIz, 0.85f * float(p->GetSecondMoment(CStlProfil::axisZ, 3, nullptr))},
                    {CStalKapTverrResult::fldShiftY, 0.002f},
                    {CStalKapTverrResult::fldShiftZ, -0.004f}};
                for (const auto& [nFieldId, fValue] : effective)
                    point.result.SetFieldFloat(fValue, nFieldId);
                ASSERT_TRUE(p->WriteCornerStresses(&point.force, &point.result, point.Corners(), nClass));
                ASSERT_EQ(point.Corners()->GetCount(), p->GetCornerCount());
                // kComponents in the order of the corner record's fields.
                for (int i = 0; i < p->GetCornerCount(); ++i)
                    for (int k = 0; k < int(std::size(kComponents)); ++k) {
                        const double stress = (p->*kComponents[k])(&point.force, &point.result, i, nClass);
                        EXPECT_EQ(point.Component(i, CHjorneSpenning::fldSigmaN + k), double(float(stress)))
                            << i << " " << k;
                    }
            }
        }
    }
}
