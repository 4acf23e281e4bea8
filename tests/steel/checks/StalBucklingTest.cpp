// The formulas of the stability checks at their limits: where a curve
// starts, the caps of the interaction factors, the fire factor, where
// shear buckling begins, and the critical temperature.
#include "steel/checks/StalBuckling.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(StalBucklingTest, ReductionStartsAtTheCurvesThreshold)
{
    struct SCase {
        double lambda, alpha;
        bool bHotFire;
        double chi;
    };
    const double phi02 = (0.04 + 0.0 + 1.0) / 2.0; // 0.52 at lambda' 0.2
    const double chi02 = 1.0 / (phi02 + std::sqrt(phi02 * phi02 - 0.04));
    const SCase cases[] = {
        {0.19, 0.34, false, 1.0},
        {0.2, 0.34, false, chi02},
        // No curve: alpha 1.0, phi = (1 + 0.8 + 1)/2 = 1.4.
        {1.0, CStalBuckling::ImperfectionFactor(-1), false, 1.0 / (1.4 + std::sqrt(1.4 * 1.4 - 1.0))},
        // In fire above 50 C: times 1/1.2.
        {0.19, 0.34, true, 0.8333333},
    };
    for (const SCase& c : cases) {
        bool bGuard = true;
        EXPECT_NEAR(CStalBuckling::BucklingReduction(c.lambda, c.alpha, c.bHotFire, bGuard), c.chi, 1e-12);
        EXPECT_FALSE(bGuard);
    }
    EXPECT_EQ(CStalBuckling::ImperfectionFactor(4), 0.76);
    EXPECT_EQ(CStalBuckling::ImperfectionFactor(5), 1.0);
    // A slenderness the formula cannot take: chi 0 and the guard.
    bool bGuard = false;
    EXPECT_EQ(CStalBuckling::BucklingReduction(INFINITY, 0.34, false, bGuard), 0.0);
    EXPECT_TRUE(bGuard);
}

TEST(StalBucklingTest, LateralTorsionalReductionStartsAt04)
{
    EXPECT_EQ(CStalBuckling::LtbReduction(0.39, 0.21, false), 1.0);
    const double phi = (1.0 + 0.16) / 2.0;
    EXPECT_NEAR(CStalBuckling::LtbReduction(0.4, 0.21, false), 1.0 / (phi + std::sqrt(phi * phi - 0.16)), 1e-12);
    EXPECT_EQ(CStalBuckling::LtbImperfection(true), 0.21);
    EXPECT_EQ(CStalBuckling::LtbImperfection(false), 0.49);
}

TEST(StalBucklingTest, InteractionFactorsAreCapped)
{
    double mu = 0.0;
    // mu = 0.05 + 0.5 (2 x 2.9 - 4) = 0.95 -> 0.9; k = 1 - 0.9 x 0.5/1 = 0.55.
    EXPECT_NEAR(CStalBuckling::InteractionFactor(0.05, 0.5, 2.9, 0.5, 1.0, 1.0, mu), 0.55, 1e-12);
    EXPECT_EQ(mu, 0.9);
    // A positive mu with n/(gammaM chi) above 1 is dropped.
    EXPECT_EQ(CStalBuckling::InteractionFactor(0.05, 0.5, 2.9, 0.6, 1.0, 0.5, mu), 1.0);
    EXPECT_EQ(mu, 0.0);
    // mu = 1.0 (2 - 4) = -2, k = 1 + 2 x 0.3 = 1.6 -> 1.5.
    EXPECT_EQ(CStalBuckling::InteractionFactor(0.0, 1.0, 1.0, 0.3, 1.0, 1.0, mu), 1.5);
    // mu_LT = (0.5 x 1 - 1) 0.15 < 0: kLT = 1 + 0.075 x 0.4 -> 1.
    EXPECT_EQ(CStalBuckling::LtbInteractionFactor(1.0, 0.5, 0.4, 1.0, 1.0, mu), 1.0);
    EXPECT_NEAR(mu, -0.075, 1e-12);
}

TEST(StalBucklingTest, ShearBucklingBeginsAbove72EpsOverEta)
{
    double chiW = 0.0, lambdaW = 0.0;
    EXPECT_FALSE(CStalBuckling::ShearBuckling(72.0 / 1.2, 1.0, 1.2, chiW, lambdaW));
    EXPECT_TRUE(CStalBuckling::ShearBuckling(60.01, 1.0, 1.2, chiW, lambdaW));
    // lambda_w' = 60.01/86.4 = 0.6946 >= 0.83/1.2 = 0.6917: chi_w = 0.83/lambda_w'.
    EXPECT_NEAR(lambdaW, 60.01 / 86.4, 1e-12);
    EXPECT_NEAR(chiW, 0.83 / lambdaW, 1e-12);
    EXPECT_FALSE(CStalBuckling::ShearBuckling(200.0, 0.0, 1.2, chiW, lambdaW));
    EXPECT_FALSE(CStalBuckling::ShearBuckling(200.0, 1.0, 0.0, chiW, lambdaW));
}

TEST(StalBucklingTest, CriticalTemperature)
{
    struct SCase {
        double mu0;
        int nClass;
        double theta;
    };
    const SCase cases[] = {
        {1.0, 1, 349.1342}, {0.5, 1, 584.6653}, {0.5, 4, 350.0}, {1.01, 1, FLT_MAX},
        // Nothing to carry: at most 1200 C, never infinite.
        {0.0, 1, 1200.0}, {0.001, 1, 1200.0}, {NAN, 1, FLT_MAX},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mu0);
        EXPECT_NEAR(CStalBuckling::CriticalTemperature(c.mu0, c.nClass), c.theta, 1e-3);
    }
}

// C1 pi^2 E Iz/L^2 (sqrt((L/pi)^2 G It/(E Iz) + K^2 + Iw/Iz) - K), K = C2
// zg/1000 - C3 zj: a load above the shear centre lowers Mcr.
TEST(StalBucklingTest, CriticalMomentFallsWithTheLoadAboveTheShearCentre)
{
    CStalBuckling::SCriticalMoment m{1.0, 0.5, 1.0, 0.0, 0.0, 2.1e8, 8.1e7, 5.0, 6.038e-6, 2.012e-7, 1.259e-7};
    const double k = std::numbers::pi * std::numbers::pi * m.E * m.Iz / (m.L * m.L);
    const double bare = k * std::sqrt(std::pow(m.L / std::numbers::pi, 2) * m.G * m.It / (m.E * m.Iz) + m.Iw / m.Iz);
    EXPECT_NEAR(CStalBuckling::CriticalMoment(m), bare, 1e-9 * bare);
    m.zg = 150.0;
    EXPECT_LT(CStalBuckling::CriticalMoment(m), bare);
    m.L = 0.0;
    EXPECT_EQ(CStalBuckling::CriticalMoment(m), 0.0);
}
