// Envelopes over the load-factor alternatives, each extreme with the
// values of its alternative, against the alternatives solved one by one;
// the extremes over the combinations, span forces and span displacements.
#include "tests/statics/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace enginetest;

namespace {

constexpr double kSelfWeightG = 4, kLiveQ = 10;

// Two spans: self-weight on both (1.2 / 1.0) and a span-wise live load
// (1.5 / 0) over both.
SBeamEngineInput TwoSpans()
{
    SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
    AddLoadCase(input, {Uniform(0, kSelfWeightG), Uniform(1, kSelfWeightG)});
    AddLoadCase(input, {Uniform(0, kLiveQ), Uniform(1, kLiveQ)});
    return input;
}

// The same beam with the live load of each span a case of its own and
// every factor fixed.
std::unique_ptr<CBeamEngine> Alternative(double fg, double f0, double f1)
{
    SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
    AddLoadCase(input, {Uniform(0, kSelfWeightG), Uniform(1, kSelfWeightG)});
    AddLoadCase(input, {Uniform(0, kLiveQ)});
    AddLoadCase(input, {Uniform(1, kLiveQ)});
    SBeamCombination c;
    c.entries = {SBeamEntry{0, SBeamEntry::kindPermanent, fg, fg, 1}, SBeamEntry{1, SBeamEntry::kindVariable, f0, f0, 1},
                 SBeamEntry{2, SBeamEntry::kindVariable, f1, f1, 1}};
    input.combinations = {c};
    auto pEngine = std::make_unique<CBeamEngine>();
    EXPECT_TRUE(pEngine->Run(input));
    return pEngine;
}

TEST(BeamEnvelopeTest, ExtremesCarryTheValuesOfTheirAlternative)
{
    SBeamEngineInput input = TwoSpans();
    SBeamCombination c;
    c.entries = {SBeamEntry{0, SBeamEntry::kindPermanent, 1.2, 1.0, 1}, SBeamEntry{1, SBeamEntry::kindSpanwise, 1.5, 0, 1}};
    input.combinations = {c};
    CBeamEngine engine;
    ASSERT_TRUE(engine.Run(input));
    ASSERT_EQ(engine.GetResults().combinations[0].alternatives, 8);

    std::vector<std::unique_ptr<CBeamEngine>> singles;
    for (double fg : {1.2, 1.0})
        for (double f0 : {1.5, 0.0})
            for (double f1 : {1.5, 0.0})
                singles.emplace_back(Alternative(fg, f0, f1));

    for (int s = 0; s < 2; ++s)
        for (int j = 0; j <= 20; ++j) {
            const SSectionEnvelope& env = Section(engine, 0, s, j);
            for (int field : {1, 3}) { // vertical moment, vertical shear
                const int value = field == 1 ? 1 : 2;
                double mx = -1e30, mn = 1e30;
                const SSectionEnvelope *pMax = nullptr, *pMin = nullptr;
                for (const auto& p : singles) {
                    const SSectionEnvelope& one = Section(*p, 0, s, j);
                    if (one.f[std::size_t(field)] > mx) {
                        mx = one.f[std::size_t(field)];
                        pMax = &one;
                    }
                    if (one.f[std::size_t(field)] < mn) {
                        mn = one.f[std::size_t(field)];
                        pMin = &one;
                    }
                }
                const double tol = 1e-9 * std::max(1.0, std::fabs(mx) + std::fabs(mn));
                EXPECT_NEAR(env.f[std::size_t(field)], mx, tol) << s << "/" << j;
                EXPECT_NEAR(env.f[std::size_t(field) + 1], mn, tol) << s << "/" << j;
                // The simultaneous values are those of the alternative.
                const auto& withMax = env.with[std::size_t(field)];
                EXPECT_NEAR(withMax[std::size_t(value)], env.f[std::size_t(field)], tol);
                if (std::fabs(mx - mn) > tol) // ties keep the earlier alternative
                    for (int i = 1; i <= 8; ++i) {
                        EXPECT_NEAR(withMax[std::size_t(i)], pMax->with[std::size_t(field)][std::size_t(i)], tol);
                        EXPECT_NEAR(env.with[std::size_t(field) + 1][std::size_t(i)],
                                    pMin->with[std::size_t(field) + 1][std::size_t(i)], tol);
                    }
            }
            // Only G at 1.0 and no live load is all-minimum.
            EXPECT_NEAR(env.f[13], singles[7]->GetResults().combinations[0].sections[std::size_t(s)][std::size_t(j)].f[1],
                        1e-9);
        }
    // The middle support moment: largest with everything, smallest with
    // self-weight at 1.0 alone (hogging positive, in kNm).
    EXPECT_NEAR(Section(engine, 0, 0, 20).f[1], (1.2 * kSelfWeightG + 1.5 * kLiveQ) * kL * kL / 8 / 1e6, 1e-9);
    EXPECT_NEAR(Section(engine, 0, 0, 20).f[2], kSelfWeightG * kL * kL / 8 / 1e6, 1e-9);
}

TEST(BeamEnvelopeTest, ExtremesOverCombinationsOfOneLimitState)
{
    SBeamEngineInput input = TwoSpans();
    SBeamCombination dead, live, service, skipped;
    dead.entries = {SBeamEntry{0, SBeamEntry::kindPermanent, 1.35, 1.35, 1}};
    live.entries = {SBeamEntry{0, SBeamEntry::kindPermanent, 1.2, 1.2, 1}, SBeamEntry{1, SBeamEntry::kindVariable, 1.5, 1.5, 1}};
    service.type = SBeamCombination::typeServiceability;
    service.entries = {SBeamEntry{0, SBeamEntry::kindPermanent, 1, 1, 1}, SBeamEntry{1, SBeamEntry::kindVariable, 1, 1, 1}};
    skipped.type = SBeamCombination::typeSkipped;
    skipped.entries = live.entries;
    input.combinations = {dead, skipped, live, service};
    CBeamEngine engine;
    ASSERT_TRUE(engine.Run(input));
    const auto& r = engine.GetResults();
    EXPECT_FALSE(r.combinations[1].calculated);
    EXPECT_EQ(r.combinations[1].alternatives, 0);
    EXPECT_EQ(r.combinations[1].spanForces[0].f[2], 0) << "a skipped combination's span forces are reset to 0";
    for (int j = 0; j <= 20; ++j) {
        const auto& ext = r.extremes[0].sections[0][std::size_t(j)];
        EXPECT_EQ(ext.f[1], std::max(Section(engine, 0, 0, j).f[1], Section(engine, 2, 0, j).f[1]));
        EXPECT_EQ(ext.f[2], std::min(Section(engine, 0, 0, j).f[2], Section(engine, 2, 0, j).f[2]));
        EXPECT_EQ(r.extremes[1].sections[0][std::size_t(j)].f[1], Section(engine, 3, 0, j).f[1]);
    }
    EXPECT_EQ(r.extremes[0].supports[1].f[3], r.combinations[2].supports[1].f[3]);
    // Span displacements of the serviceability combination: the smallest
    // deflection of span 0 is the smallest of its points.
    double lowest = 1e30;
    for (const auto& d : r.combinations[3].displacements[0])
        lowest = std::min(lowest, d.f[2]);
    EXPECT_EQ(r.combinations[3].spanDisplacements[0].f[3], lowest);
    EXPECT_LT(lowest, 0);
    EXPECT_EQ(r.spanDisplacementExtremes[0].f[3], lowest);
    EXPECT_TRUE(r.combinations[0].displacements.empty()) << "no displacements for an ultimate combination";
}

// The span-force summary: the smallest moment and its position, and the
// marker of a largest moment inside the span.
TEST(BeamEnvelopeTest, SpanForcesOfTheSections)
{
    for (double P : {50000.0, -50000.0}) {
        SBeamEngineInput input = Beam({Pinned(), Roller()});
        AddSingleCombination(input, AddLoadCase(input, {Point(0, 1500, P)}));
        CBeamEngine engine;
        ASSERT_TRUE(engine.Run(input));
        const SSpanForces& f = engine.GetResults().combinations[0].spanForces[0];
        const double M = 0.75 * P * 1500 / 1e6; // reaction x 1500
        EXPECT_NEAR(f.f[2], std::min(-M, 0.0), 1e-9);
        EXPECT_EQ(f.f[1], P > 0 ? 1500 : 0);
        EXPECT_EQ(f.bInteriorPeak, P < 0) << "an upward load peaks inside the span";
        EXPECT_NEAR(f.f[4], 0.75 * P / 1e3, 1e-9) << "shear at the start";
        EXPECT_EQ(f.f[8], 0) << "no axial force";
    }
}

} // namespace

namespace {

// A vertical-only run leaves the loads of the horizontal plane out and
// says so; with both planes they bend plane 3.
TEST(BeamEnvelopeTest, HorizontalLoadsOnlyWithBothPlanes)
{
    SBeamEngineInput input = Beam({Pinned(), Roller()});
    AddSingleCombination(input, AddLoadCase(input, {Uniform(0, kLiveQ), Uniform(0, kLiveQ, 3)}));
    for (bool bHorizontal : {false, true}) {
        input.horizontal = bHorizontal;
        CBeamEngine engine;
        ASSERT_TRUE(engine.Run(input));
        EXPECT_EQ(engine.GetResults().horizontalLoadsLeftOut, !bHorizontal);
        const double mh = Section(engine, 0, 0, 10).f[7];
        EXPECT_NEAR(std::fabs(mh), bHorizontal ? kLiveQ * kL * kL / 8 / 1e6 : 0, 1e-9);
        EXPECT_NEAR(Section(engine, 0, 0, 10).f[1], -kLiveQ * kL * kL / 8 / 1e6, 1e-9);
    }
}

} // namespace

namespace {

// In a second-order run an alternative that changes the axial forces gets
// bending systems of its own: the envelope of a variable normal force is
// that of the two runs with and without it.
TEST(BeamEnvelopeTest, AxialForceOfEachAlternativeEntersTheBending)
{
    const auto model = [](double fMax, double fMin) {
        SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
        input.secondOrder = true;
        AddLoadCase(input, {Uniform(0, kLiveQ), Uniform(1, kSelfWeightG)});
        AddLoadCase(input, {NormalForce(1, kL, -8e5)});
        SBeamCombination c;
        c.entries = {SBeamEntry{0, SBeamEntry::kindPermanent, 1, 1, 1},
                     SBeamEntry{1, SBeamEntry::kindVariable, fMax, fMin, 1}};
        input.combinations = {c};
        return input;
    };
    CBeamEngine both, with, without;
    ASSERT_TRUE(both.Run(model(1, 0)));
    ASSERT_TRUE(with.Run(model(1, 1)));
    ASSERT_TRUE(without.Run(model(0, 0)));
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j <= 20; ++j) {
            const double a = Section(with, 0, s, j).f[1], b = Section(without, 0, s, j).f[1];
            EXPECT_NEAR(Section(both, 0, s, j).f[1], std::max(a, b), 1e-9) << s << "/" << j;
            EXPECT_NEAR(Section(both, 0, s, j).f[2], std::min(a, b), 1e-9) << s << "/" << j;
        }
    EXPECT_GT(std::fabs(Section(with, 0, 1, 10).f[1] - Section(without, 0, 1, 10).f[1]), 1e-3)
        << "the compression matters";
}

} // namespace

namespace {

// Every value a run hands back, bit for bit, folded into one number
// (FNV-1a): the values of this build.
class CResultDigest {
public:
    template <class T>
    void Add(T v)
    {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes)
            m_hash = (m_hash ^ b) * 0x100000001b3ull;
    }
    template <std::size_t N>
    void Add(const std::array<double, N>& values, std::size_t nFirst = 1)
    {
        for (std::size_t i = nFirst; i < N; ++i)
            Add(values[i]);
    }
    // An envelope's fields and the simultaneous values of its extremes,
    // these as the result records keep them.
    template <class E>
    void AddEnvelope(const E& e, std::size_t nExtremes)
    {
        Add(e.f);
        for (std::size_t k = 1; k <= nExtremes; ++k)
            for (std::size_t i = 1; i <= 8; ++i)
                Add(float(e.with[k][i]));
    }
    void Add(const SSpanForces& s)
    {
        Add(s.f);
        Add(s.bInteriorPeak ? 1.0 : 0.0);
    }
    unsigned long long Value() const { return m_hash; }

private:
    unsigned long long m_hash = 0xcbf29ce484222325ull;
};

unsigned long long Digest(const SBeamEngineResults& r)
{
    CResultDigest d;
    for (const SBeamCombinationResults& c : r.combinations) {
        d.Add(double(c.type));
        d.Add(c.calculated ? double(c.alternatives) : -1.0);
        for (const auto& span : c.sections)
            for (const SSectionEnvelope& e : span)
                d.AddEnvelope(e, 12);
        for (const SNodeEnvelope& n : c.nodes)
            d.Add(n.f);
        for (const SSupportEnvelope& s : c.supports)
            d.AddEnvelope(s, 10);
        for (const auto& span : c.displacements)
            for (const SSectionDisplacementEnvelope& e : span) {
                d.Add(e.f);
                d.Add(e.bMarked ? 1.0 : 0.0);
            }
        for (const SSpanForces& s : c.spanForces)
            d.Add(s);
        for (const SSpanDisplacements& s : c.spanDisplacements)
            d.Add(s.f);
    }
    for (const SBeamLimitStateExtremes& x : r.extremes) {
        for (const auto& span : x.sections)
            for (const SSectionEnvelope& e : span)
                d.AddEnvelope(e, 12);
        for (const SNodeExtremes& n : x.nodes)
            d.Add(n.f);
        for (const SSupportEnvelope& s : x.supports)
            d.AddEnvelope(s, 10);
        for (const SSpanForces& s : x.spanForces)
            d.Add(s);
    }
    for (const SSpanDisplacements& s : r.spanDisplacementExtremes)
        d.Add(s.f);
    for (const auto& span : r.displacementExtremes)
        for (const SSectionDisplacementExtremes& e : span)
            d.Add(e.f);
    d.Add(double(r.alternativesSolved));
    d.Add(r.horizontalLoadsLeftOut ? 1.0 : 0.0);
    return d.Value();
}

// Three spans in both planes: self-weight, a span-wise live load, a
// horizontal load, a compressive normal force; two ultimate combinations,
// a skipped one and two serviceability ones, one of each with all of them.
SBeamEngineInput ManyCombinations(bool bSecondOrder)
{
    SBeamEngineInput input = Beam({Pinned(), Roller(), Roller(), Roller()});
    input.spans[1].length = 4500;
    input.spans[1].segments[0].x2 = 4500;
    SetSections(input, 20);
    input.horizontal = true;
    input.secondOrder = input.imperfection = bSecondOrder;
    const int nSelf = AddLoadCase(input, {Uniform(0, kSelfWeightG), Uniform(1, kSelfWeightG), Uniform(2, kSelfWeightG)});
    const int nLive = AddLoadCase(input, {Uniform(0, kLiveQ), Point(1, 1500, 30000), Trapezoid(2, 1000, 3000, 2, 12)});
    const int nWind = AddLoadCase(input, {Uniform(0, 1.5, 3), Uniform(1, -1.5, 3), Uniform(2, 1.5, 3)});
    const int nAxial = AddLoadCase(input, {NormalForce(2, kL, -3e5)});
    using E = SBeamEntry;
    SBeamCombination a, b, skipped, service, quasi;
    a.entries = {E{nSelf, E::kindPermanent, 1.2, 1.0, 1}, E{nLive, E::kindSpanwise, 1.5, 0, 1},
                 E{nWind, E::kindVariable, 1.5, 0, 0.6}, E{nAxial, E::kindVariable, 1.5, 0, 1}};
    b.entries = {E{nSelf, E::kindPermanent, 1.35, 1.35, 1}, E{nWind, E::kindVariable, 1.5, -1.5, 1}};
    skipped.type = SBeamCombination::typeSkipped;
    skipped.entries = a.entries;
    service.type = quasi.type = SBeamCombination::typeServiceability;
    service.entries = {E{nSelf, E::kindPermanent, 1, 1, 1}, E{nLive, E::kindSpanwise, 1, 0, 1},
                       E{nAxial, E::kindVariable, 1, 0, 1}};
    quasi.entries = {E{nSelf, E::kindPermanent, 1, 1, 1}, E{nWind, E::kindVariable, 1, 0, 0.3}};
    input.combinations = {a, skipped, b, service, quasi};
    return input;
}

// The run's values do not move with the way the engine keeps them: every
// value of a run of several combinations is pinned as it was calculated.
TEST(BeamEnvelopeTest, EveryValueOfAManyCombinationRunStaysAsCalculated)
{
    for (const auto& [bSecondOrder, expected] :
         {std::pair{false, 0x67b4b63094810385ull}, std::pair{true, 0x99b00f907acc66edull}}) {
        CBeamEngine engine;
        ASSERT_TRUE(engine.Run(ManyCombinations(bSecondOrder)));
        EXPECT_EQ(engine.GetResults().combinations[0].alternatives, 64) << bSecondOrder;
        EXPECT_EQ(Digest(engine.GetResults()), expected)
            << std::hex << "0x" << Digest(engine.GetResults()) << " second order " << bSecondOrder;
    }
}

} // namespace
