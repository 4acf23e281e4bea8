// The continuous-beam calculation against closed-form beams: support
// moments and reactions to round-off, span deflections within 0.5 %,
// springs and hinges, second order against the amplification
// 1 / (1 - N / Ncr); and every way a run fails.
#include "tests/statics/engine/EngineTestSupport.h"

#include "resources/statics_resourcesIds.h"
#include "statics/engine/BeamMemberStatics.h"
#include "statics/matrix/QvMatrise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace enginetest;

namespace {

// Builds small beam models with the helpers of the support header, runs CBeamEngine on them and
// compares single results with hand formulas. The inputs are in N and mm while forces and moments
// in the results are in kN and kNm, so kKilo and kMega convert before comparing; deflections stay
// in mm. Results may be read only after Run has returned true, and the failure tests check that
// the valid flag drops again. Two tables drive the parameterized suites, and the later tests
// follow second order, the hooks, the buckling lengths and the imperfection.
constexpr double q = 10;      // N/mm
constexpr double P = 50000;   // N
constexpr double kMega = 1e6; // Nmm per kNm
constexpr double kKilo = 1e3; // N per kN

// One value of a result and what it should be.
struct SExpect {
    // The kind decides which result table is read and how span and point are used: section kinds
    // need both, while support and node kinds take span as a node number and ignore point.
    enum EWhat { sectionMoment, supportForce, supportMoment, nodeDeflection, sectionDeflection };
    EWhat what;
    int span;  // span, or node for support and node values
    int point; // cross-section point of the span
    double value;
    double relative; // tolerance relative to the value; 0: round-off
};

// The model is a function and not a finished input, so a test builds its own copy when it runs.
// The name becomes part of the test name, where only letters, digits and underscores are allowed
// and duplicates are refused.
struct SClosedForm {
    std::string name;
    std::function<SBeamEngineInput()> model;
    std::vector<SExpect> expect;
};

// Lets the test framework print the name of a case when it reports a parameter, in place of the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SClosedForm& c)
{
    return os << c.name;
}

// Reads one value from combination 0 in N and mm. A table point counts twentieths of a span but
// the run has forty, hence 2 * point: point 10 is section 20, midspan. The slots are f[1] and f[2]
// for the largest and smallest moment of a section, f[3] and f[1] for the force and moment of a
// support, f[4] for a node's deflection and f[1] for a section's.
double Value(const CBeamEngine& engine, const SExpect& e)
{
    const auto& comb = engine.GetResults().combinations[0];
    switch (e.what) {
    case SExpect::sectionMoment: {
        const auto& s = comb.sections[std::size_t(e.span)][std::size_t(2 * e.point)];
        EXPECT_EQ(s.f[1], s.f[2]) << "one alternative: maximum and minimum agree";
        return s.f[1] * kMega;
    }
    case SExpect::supportForce:
        return comb.supports[std::size_t(e.span)].f[3] * kKilo;
    case SExpect::supportMoment:
        return comb.supports[std::size_t(e.span)].f[1] * kMega;
    case SExpect::nodeDeflection:
        return comb.nodes[std::size_t(e.span)].f[4];
    case SExpect::sectionDeflection:
        return comb.displacements[std::size_t(e.span)][std::size_t(2 * e.point)].f[1];
    }
    return 0;
}

SBeamEngineInput Loaded(SBeamEngineInput input, std::initializer_list<SBeamCaseLoad> loads,
                        int nType = SBeamCombination::typeServiceability)
{
    // AddLoadCase is evaluated first, as an argument, so the load case is in the input and its
    // index known before the combination refers to it. The input is taken by value, and the
    // caller's model stays as it was.
    AddSingleCombination(input, AddLoadCase(input, loads), nType);
    return input;
}

// Moments in the calculation's sign: a sagging moment is negative at a
// section, downward deflections are negative.
const double qL2 = q * kL * kL;
// Already divided by EI, so this is a length and the deflection factors below apply to it
// directly.
const double qL4 = q * kL * kL * kL * kL / kSpanEI;

std::vector<SClosedForm> ClosedForms()
{
    std::vector<SClosedForm> cases;
    // Point 5 is the quarter point, where the moment is q * (L / 4) * (3 L / 4) / 2 = 3 q L^2 /
    // 32. Moments and forces are held to round-off, the deflection of a section to 0.5 %.
    cases.push_back({"SimplySupportedUniform",
        [] { return Loaded(Beam({Pinned(), Roller()}), {Uniform(0, q)}); },
        {{SExpect::supportForce, 0, 0, q * kL / 2, 0}, {SExpect::supportForce, 1, 0, q * kL / 2, 0},
         {SExpect::sectionMoment, 0, 10, -qL2 / 8, 0}, {SExpect::sectionMoment, 0, 5, -3 * qL2 / 32, 0},
         {SExpect::sectionDeflection, 0, 10, -5 * qL4 / 384, 0.005}}});
    // The two support moments have opposite signs because they are reactions turning against each
    // other, while the section moment is positive at a hogging end. Midspan keeps 1/8 - 1/12 =
    // 1/24 of q L^2 in sagging, hence the minus.
    cases.push_back({"FixedFixedUniform",
        [] { return Loaded(Beam({Fixed(), Fixed()}), {Uniform(0, q)}); },
        {{SExpect::supportMoment, 0, 0, qL2 / 12, 0}, {SExpect::supportMoment, 1, 0, -qL2 / 12, 0},
         {SExpect::supportForce, 0, 0, q * kL / 2, 0}, {SExpect::sectionMoment, 0, 0, qL2 / 12, 0},
         {SExpect::sectionMoment, 0, 10, -qL2 / 24, 0}, {SExpect::sectionDeflection, 0, 10, -qL4 / 384, 0.005}}});
    cases.push_back({"ProppedCantileverUniform",
        [] { return Loaded(Beam({Fixed(), Roller()}), {Uniform(0, q)}); },
        {{SExpect::supportMoment, 0, 0, qL2 / 8, 0}, {SExpect::supportForce, 0, 0, 5 * q * kL / 8, 0},
         {SExpect::supportForce, 1, 0, 3 * q * kL / 8, 0}, {SExpect::sectionDeflection, 0, 10, -qL4 / 192, 0.005}}});
    // The tip is read twice: the node value comes from the solved system and is held to 1e-9, the
    // section value only to 0.5 %. At midspan P x^2 (3 L - x) / (6 EI) with x = L / 2 gives 5 P
    // L^3 / (48 EI).
    cases.push_back({"CantileverTipLoad",
        [] { return Loaded(Beam({Fixed(), Free()}), {Point(0, kL, P)}); },
        {{SExpect::supportMoment, 0, 0, P * kL, 0}, {SExpect::supportForce, 0, 0, P, 0},
         {SExpect::nodeDeflection, 1, 0, -P * kL * kL * kL / (3 * kSpanEI), 1e-9},
         {SExpect::sectionDeflection, 0, 20, -P * kL * kL * kL / (3 * kSpanEI), 0.005},
         {SExpect::sectionDeflection, 0, 10, -5 * P * kL * kL * kL / (48 * kSpanEI), 0.005}}});
    // The middle support is read from both sides, as the last point of span 0 and the first of
    // span 1, and has to show the same hogging moment. The reactions 3/8 + 10/8 + 3/8 add up to
    // the load on two spans.
    cases.push_back({"TwoSpansUniform",
        [] { return Loaded(Beam({Pinned(), Roller(), Roller()}), {Uniform(0, q), Uniform(1, q)}); },
        {{SExpect::sectionMoment, 0, 20, qL2 / 8, 0}, {SExpect::sectionMoment, 1, 0, qL2 / 8, 0},
         {SExpect::supportForce, 0, 0, 3 * q * kL / 8, 0}, {SExpect::supportForce, 1, 0, 10 * q * kL / 8, 0},
         {SExpect::supportForce, 2, 0, 3 * q * kL / 8, 0}, {SExpect::sectionDeflection, 0, 10, -qL4 / 192, 0.005},
         {SExpect::sectionDeflection, 1, 10, -qL4 / 192, 0.005}}});
    // The unloaded span is lifted at its far end: the moment q L^2 / 16 over the middle support
    // needs a reaction of -q L / 16 there, and 7/16 + 10/16 - 1/16 gives the one loaded span. The
    // moment halfway along the unloaded span is half of that over the support.
    for (bool bFine : {false, true})
        cases.push_back({bFine ? "OneOfTwoSpansLoadedFineMesh" : "OneOfTwoSpansLoaded",
            [bFine] {
                SBeamEngineInput input = Loaded(Beam({Pinned(), Roller(), Roller()}), {Uniform(0, q)});
                input.secondOrder = bFine; // no axial force: the first-order results on the fine mesh
                return input;
            },
            {{SExpect::sectionMoment, 0, 20, qL2 / 16, 0}, {SExpect::sectionMoment, 1, 10, qL2 / 32, 0},
             {SExpect::supportForce, 0, 0, 7 * q * kL / 16, 0}, {SExpect::supportForce, 1, 0, 10 * q * kL / 16, 0},
             {SExpect::supportForce, 2, 0, -q * kL / 16, 0}}});
    // The end reaction 5 P / 16 times L / 2 gives the midspan moment 5 P L / 32. With 22 P / 16 in
    // the middle the reactions make 2 P.
    cases.push_back({"TwoSpansMidpointLoads",
        [] { return Loaded(Beam({Pinned(), Roller(), Roller()}), {Point(0, kL / 2, P), Point(1, kL / 2, P)}); },
        {{SExpect::sectionMoment, 0, 20, 3 * P * kL / 16, 0}, {SExpect::supportForce, 0, 0, 5 * P / 16, 0},
         {SExpect::supportForce, 1, 0, 22 * P / 16, 0}, {SExpect::sectionMoment, 0, 10, -5 * P * kL / 32, 0},
         {SExpect::sectionDeflection, 0, 10, -7 * P * kL * kL * kL / (768 * kSpanEI), 0.005}}});
    // An end span deflects by 5/384 as if simply supported, less 1/160 for the moment q L^2 / 10
    // at its one continuous end: 25/1920 - 12/1920 = 13/1920. The middle span keeps 1/8 - 1/10 =
    // 1/40 of q L^2 at its centre.
    cases.push_back({"ThreeSpansUniform",
        [] {
            return Loaded(Beam({Pinned(), Roller(), Roller(), Roller()}), {Uniform(0, q), Uniform(1, q), Uniform(2, q)});
        },
        {{SExpect::sectionMoment, 0, 20, qL2 / 10, 0}, {SExpect::sectionMoment, 2, 0, qL2 / 10, 0},
         {SExpect::supportForce, 0, 0, 0.4 * q * kL, 0}, {SExpect::supportForce, 1, 0, 1.1 * q * kL, 0},
         {SExpect::supportForce, 3, 0, 0.4 * q * kL, 0}, {SExpect::sectionMoment, 1, 10, -qL2 / 40, 0},
         {SExpect::sectionDeflection, 0, 10, -13 * qL4 / 1920, 0.005}}});
    cases.push_back({"ThreeSpansMidpointLoads",
        [] {
            return Loaded(Beam({Pinned(), Roller(), Roller(), Roller()}),
                          {Point(0, kL / 2, P), Point(1, kL / 2, P), Point(2, kL / 2, P)});
        },
        {{SExpect::sectionMoment, 0, 20, 0.15 * P * kL, 0}, {SExpect::supportForce, 0, 0, 0.35 * P, 0},
         {SExpect::supportForce, 1, 0, 1.15 * P, 0}}});
    cases.push_back({"SpringsAtBothEnds",
        [] {
            // k = 2 EI / L halves the fixed-end moment.
            SBeamEngineInput input = Beam({Pinned(), Roller()});
            // The end moment is q L^2 / 12 times k / (k + 2 EI / L), so this k gives 1/24. Midspan
            // is then left with 1/8 - 1/24 = 1/12.
            input.nodes[0].spring = input.nodes[1].spring = 2 * kSpanEI / kL;
            input.nodes[0].shares = input.nodes[1].shares = {1, 0, 0};
            return Loaded(input, {Uniform(0, q)});
        },
        {{SExpect::sectionMoment, 0, 0, qL2 / 24, 0}, {SExpect::supportMoment, 0, 0, qL2 / 24, 0},
         {SExpect::sectionMoment, 0, 10, -qL2 / 12, 0}, {SExpect::supportForce, 0, 0, q * kL / 2, 0}}});
    cases.push_back({"HingeOverTheMiddleSupport",
        [] {
            SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
            input.spans[0].singlePrismatic = false;
            // The hinge lies at the end of the segment that carries the flag, here over the middle
            // support. Both spans then act as simply supported, and the middle support takes half
            // of each, q L in all.
            input.spans[0].segments[0].hingeV = true;
            return Loaded(input, {Uniform(0, q), Uniform(1, q)});
        },
        {{SExpect::sectionMoment, 0, 20, 0, 0}, {SExpect::sectionMoment, 1, 0, 0, 0},
         {SExpect::supportForce, 1, 0, q * kL, 0}, {SExpect::sectionMoment, 1, 10, -qL2 / 8, 0}}});
    cases.push_back({"HingeAtMidspanBetweenClampedEnds",
        [] {
            SBeamEngineInput input = Beam({Fixed(), Fixed()});
            SBeamSpan& span = input.spans[0];
            span.singlePrismatic = false;
            // The flag on the first half puts the hinge at midspan, where the second half begins.
            // By symmetry no shear passes through it, so each half is a cantilever with q (L /
            // 2)^2 / 2 = q L^2 / 8 at its clamped end.
            span.segments = {SBeamSegment{0, kL / 2, kA, kI, kI, true, false},
                             SBeamSegment{kL / 2, kL, kA, kI, kI, false, false}};
            return Loaded(input, {Uniform(0, q)});
        },
        {{SExpect::supportMoment, 0, 0, qL2 / 8, 0}, {SExpect::sectionMoment, 0, 10, 0, 0},
         {SExpect::supportForce, 0, 0, q * kL / 2, 0}}});
    return cases;
}

class ClosedFormTest : public testing::TestWithParam<SClosedForm> {};

TEST_P(ClosedFormTest, MatchesTheClosedForm)
{
    const SClosedForm& c = GetParam();
    // The table names twentieths of a span; the run takes fortieths, so that
    // the polygon through the points follows a parabolic moment closely
    // enough for the moment-area deflections.
    SBeamEngineInput input = c.model();
    SetSections(input, 40);
    CBeamEngine engine;
    ASSERT_TRUE(engine.Run(input)) << engine.GetMessageId();
    ASSERT_TRUE(engine.GetResults().valid);
    for (const SExpect& e : c.expect) {
        const double got = Value(engine, e);
        // Without a relative tolerance the allowance is 1e-9 of the value but not less than 0.001
        // N or Nmm. The floor is needed for the expected zeros at hinges, where a relative bound
        // would allow nothing.
        const double tolerance = e.relative > 0 ? e.relative * std::fabs(e.value) : 1e-9 * std::max(1e6, std::fabs(e.value));
        EXPECT_NEAR(got, e.value, tolerance) << "kind " << e.what << " at " << e.span << "/" << e.point;
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, ClosedFormTest, testing::ValuesIn(ClosedForms()),
                         [](const testing::TestParamInfo<SClosedForm>& p) { return p.param.name; });

// A simply supported beam under uniform load and a compression of a share
// of its Euler load: second order amplifies the midspan moment and
// deflection by 1 / (1 - N / Ncr) within 2 %.
TEST(BeamEngineSecondOrderTest, AmplifiesByTheEulerRatio)
{
    // The Euler load of a member pinned at both ends. The ratio rests on this length, so it holds
    // for the pinned and roller pair used here and not for other supports.
    const double Ncr = std::numbers::pi * std::numbers::pi * kSpanEI / (kL * kL);
    for (int plane : {2, 3})
        for (double share : {0.1, 0.3, 0.5}) {
            SBeamEngineInput first = Beam({Pinned(), Roller()});
            first.horizontal = plane == 3;
            AddSingleCombination(first, AddLoadCase(first, {Uniform(0, q, plane)}), SBeamCombination::typeServiceability);
            CBeamEngine firstEngine;
            ASSERT_TRUE(firstEngine.Run(first));

            SBeamEngineInput second = first;
            second.secondOrder = true;
            // The force is added to the load case the combination already names, so the
            // combination needs no change. It acts at the roller and points back to the pinned
            // end, which puts the whole span in compression.
            second.loadCases[0].loads.push_back(NormalForce(0, kL, -share * Ncr));
            CBeamEngine secondEngine;
            ASSERT_TRUE(secondEngine.Run(second)) << secondEngine.GetMessageId();
            EXPECT_EQ(secondEngine.GetMesh().Elements().size(), 20u);

            const double amplification = 1 / (1 - share);
            // The plane picks the slot: the vertical moment and deflection are both in f[1], those
            // of plane 3 in f[7] and f[3]. The sections were not refined here, so point 10 is
            // midspan as it stands and is not doubled as in Value.
            const std::size_t moment = plane == 2 ? 1 : 7;   // the maximum of the plane's moment
            const std::size_t deflection = plane == 2 ? 1 : 3;
            const double m1 = Section(firstEngine, 0, 0, 10).f[moment];
            const double m2 = Section(secondEngine, 0, 0, 10).f[moment];
            EXPECT_NEAR(std::fabs(m1), q * kL * kL / 8 / kMega, 1e-9) << plane;
            EXPECT_NEAR(m2 / m1, amplification, 0.02 * amplification) << plane << " " << share;
            const double w1 = firstEngine.GetResults().combinations[0].displacements[0][10].f[deflection];
            const double w2 = secondEngine.GetResults().combinations[0].displacements[0][10].f[deflection];
            EXPECT_NEAR(std::fabs(w1), 5 * q * kL * kL * kL * kL / (384 * kSpanEI), 0.005 * std::fabs(w1)) << plane;
            EXPECT_NEAR(w2 / w1, amplification, 0.02 * amplification) << plane << " " << share;
            // The axial force of a section is in f[5], in kN and negative in compression.
            EXPECT_NEAR(Section(secondEngine, 0, 0, 10).f[5] * kKilo, -share * Ncr, 1e-6 * Ncr) << "compression";
        }
}

// A second-order run with nothing compressed gives the first-order results,
// though its loads are cut into pieces on the fine mesh.
TEST(BeamEngineSecondOrderTest, WithoutAxialForceEqualsFirstOrder)
{
    SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
    AddSingleCombination(input, AddLoadCase(input, {Uniform(0, q), Point(1, 1000, P), Trapezoid(0, 1000, 3500, 2, 12)}));
    CBeamEngine first, second;
    ASSERT_TRUE(first.Run(input));
    // Only this flag changes between the two runs, so a difference can come only from the finer
    // mesh and the second-order path. The tolerance of 1e-6 kNm is 1 Nmm.
    input.secondOrder = true;
    ASSERT_TRUE(second.Run(input));
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j <= 20; ++j)
            // The trapezoid's stored third (a float, 7e-9 off) moves its
            // moments by up to dq c^2 x 7e-9 (1 Nmm here) on the pieces.
            EXPECT_NEAR(Section(second, 0, s, j).f[1], Section(first, 0, s, j).f[1], 1e-6) << s << "/" << j;
}

// A failing model: the code and message it ends with.
struct SFailure {
    std::string name;
    std::function<SBeamEngineInput()> model;
    int code;
    unsigned message;
};

std::ostream& operator<<(std::ostream& os, const SFailure& f)
{
    return os << f.name;
}

// A uniform load plus a compression of share times the Euler load of one span, applied at the far
// end of span 0. With other nodes than the default pair, share still refers to the pinned span.
SBeamEngineInput Compressed(double share, std::initializer_list<SBeamNode> nodes = {Pinned(), Roller()})
{
    SBeamEngineInput input = Beam(nodes);
    input.secondOrder = true;
    const double Ncr = std::numbers::pi * std::numbers::pi * kSpanEI / (kL * kL);
    AddSingleCombination(input, AddLoadCase(input, {Uniform(0, q), NormalForce(0, kL, -share * Ncr)}));
    return input;
}

// The two buckling rows fail in different places. A span has 20 elements, and one of them alone
// has an Euler load of 20^2 = 400 times that of the span. At 1.2 an element is only at 1.2 / 400 =
// 0.003 of its own limit, so the assembled system has to give the negative pivot; at 500 it is at
// 1.25 and has no stiffness matrix at all. Both must end with the same code and message.
std::vector<SFailure> Failures()
{
    return {
        {"NoAxialSupport",
         [] { return Loaded(Beam({Roller(), Roller()}), {Uniform(0, q)}); }, CQvMatrise::errZeroPivot,
         IDS_SOLVER_ZERO_PIVOT},
        {"AxialStiffnessTenOrdersApart",
         [] {
             SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
             // Tiny but not zero, so the axial system still has pivots. This separates the nearly
             // singular code from the zero pivot of the row above, where nothing holds the beam
             // along its axis.
             input.spans[1].segments[0].area = kA * 1e-11;
             return Loaded(input, {Uniform(0, q)});
         },
         CQvMatrise::errNearlySingular, IDS_SOLVER_NEARLY_SINGULAR},
        {"Mechanism", [] { return Loaded(Beam({Pinned(), Free()}), {Uniform(0, q)}); }, CQvMatrise::errZeroPivot,
         IDS_SOLVER_ZERO_PIVOT},
        {"BeyondTheEulerLoad", [] { return Compressed(1.2); }, CQvMatrise::errNegativePivot, IDS_SOLVER_BUCKLING},
        {"ElementBeyondItsEulerLoad", [] { return Compressed(500); }, CQvMatrise::errNegativePivot,
         IDS_SOLVER_BUCKLING},
        {"TooManyNodes",
         [] {
             SBeamEngineInput input = Beam({Pinned(), Roller(), Roller(), Roller(), Roller(), Roller(), Roller(),
                                            Roller(), Roller(), Roller(), Roller(), Roller(), Roller(), Roller(),
                                            Roller(), Roller(), Roller(), Roller(), Roller(), Roller(), Roller(),
                                            Roller(), Roller(), Roller(), Roller(), Roller()});
             input.secondOrder = true; // 25 spans of 20 elements: 501 nodes
             return Loaded(input, {Uniform(0, q)});
         },
         CBeamEngine::errTooManyNodes, IDS_SOLVER_TOO_MANY_NODES},
        {"SpanShorterThanOneMillimetre",
         [] { return Loaded(Beam({Pinned(), Roller()}, 0.5), {Uniform(0, q)}); }, CBeamEngine::errBadModel, 0u},
    };
}

class BeamEngineFailureTest : public testing::TestWithParam<SFailure> {};

TEST_P(BeamEngineFailureTest, FailsCleanlyWithItsMessage)
{
    const SFailure& f = GetParam();
    // The same engine takes both runs, since what an earlier run leaves behind is part of the
    // test.
    CBeamEngine engine;
    // A valid run first: a failure must not leave its results standing.
    ASSERT_TRUE(engine.Run(Loaded(Beam({Pinned(), Roller()}), {Uniform(0, q)})));
    ASSERT_TRUE(engine.GetResults().valid);
    EXPECT_FALSE(engine.Run(f.model()));
    EXPECT_FALSE(engine.GetResults().valid);
    EXPECT_EQ(engine.GetSolverError(), f.code);
    EXPECT_EQ(engine.GetMessageId(), f.message);
}

INSTANTIATE_TEST_SUITE_P(Models, BeamEngineFailureTest, testing::ValuesIn(Failures()),
                         [](const testing::TestParamInfo<SFailure>& p) { return p.param.name; });

TEST(BeamEngineFailureTest, SolverCodesNameTheirMessages)
{
    EXPECT_EQ(CBeamEngine::SolverErrorMessage(CQvMatrise::errZeroPivot), unsigned(IDS_SOLVER_ZERO_PIVOT));
    EXPECT_EQ(CBeamEngine::SolverErrorMessage(CQvMatrise::errNearlySingular), unsigned(IDS_SOLVER_NEARLY_SINGULAR));
    EXPECT_EQ(CBeamEngine::SolverErrorMessage(CQvMatrise::errNegativePivot), unsigned(IDS_SOLVER_BUCKLING));
    // The names cross over here: errNegativePivot gives the buckling message,
    // errNegativePivotBuckling the one for a negative pivot. A code without a text of its own,
    // such as errNotSquare, falls back on the general solver error.
    EXPECT_EQ(CBeamEngine::SolverErrorMessage(CBeamEngine::errNegativePivotBuckling), unsigned(IDS_SOLVER_NEGATIVE_PIVOT));
    EXPECT_EQ(CBeamEngine::SolverErrorMessage(CBeamEngine::errTooManyNodes), unsigned(IDS_SOLVER_TOO_MANY_NODES));
    EXPECT_EQ(CBeamEngine::SolverErrorMessage(CQvMatrise::errNotSquare), unsigned(IDS_SOLVER_ERROR));
}

// A second-order iteration that has not settled within its passes fails
// with its own message; the first pass of a compressed element never
// settles.
TEST(BeamEngineFailureTest, UnsettledDeflectionIteration)
{
    CBeamEngine engine;
    // The same model passes with the engine's own pass limit, so the failure below is due to the
    // limit and not to the load.
    ASSERT_TRUE(engine.Run(Compressed(0.5)));
    // The limit stays on the engine, so the first-order run at the end also has to manage with one
    // pass.
    engine.SetMaxPasses(1);
    EXPECT_FALSE(engine.Run(Compressed(0.5)));
    EXPECT_FALSE(engine.GetResults().valid);
    EXPECT_EQ(engine.GetMessageId(), unsigned(IDS_DEFLECTION_NOT_CONVERGING));
    EXPECT_TRUE(engine.Run(Loaded(Beam({Pinned(), Roller()}), {Uniform(0, q)})))
        << "a first-order run needs one pass per element";
}

// Empty and not derived from std::exception, so the test passes only if the engine lets an
// exception of a foreign type through.
struct SCancel {};

// The cancel exception of the progress window passes through and leaves
// no valid results.
TEST(BeamEngineFailureTest, CancelLeavesNoValidResults)
{
    SBeamEngineInput input = Loaded(Beam({Pinned(), Roller()}), {Uniform(0, q)});
    // A second combination, so that the exception comes at index 1, after combination 0 has been
    // calculated. Partly filled results must not count as valid.
    AddSingleCombination(input, 0);
    CBeamEngine engine;
    ASSERT_TRUE(engine.Run(input));
    EXPECT_THROW(engine.Run(input,
                            [](int nCombination, long long) {
                                if (nCombination == 1)
                                    throw SCancel{};
                            }),
                 SCancel);
    EXPECT_FALSE(engine.GetResults().valid);
}

// The combination hook brackets every calculated combination, not a
// skipped one, and sees its alternatives between its two calls.
TEST(BeamEngineFailureTest, CombinationHookBracketsEachCombination)
{
    SBeamEngineInput input = Loaded(Beam({Pinned(), Roller()}), {Uniform(0, q)});
    // Drops the combination Loaded has added, so the indices in the calls start with the three
    // below.
    input.combinations.clear();
    AddSingleCombination(input, 0);
    AddSingleCombination(input, 0, SBeamCombination::typeSkipped);
    AddSingleCombination(input, 0, SBeamCombination::typeServiceability);
    std::vector<std::string> calls;
    CBeamEngine engine;
    // Both callbacks write to one list, so the order of the strings shows how the calls
    // interleave. A permanent load has one alternative, hence one call between before and after;
    // the skipped combination 1 leaves a gap in the numbers.
    engine.SetCombinationHook([&](int nCombination, bool bBefore) {
        calls.push_back((bBefore ? "before " : "after ") + std::to_string(nCombination));
    });
    ASSERT_TRUE(engine.Run(input, [&](int nCombination, long long) {
        calls.push_back("alternative " + std::to_string(nCombination));
    }));
    const std::vector<std::string> expected = {"before 0", "alternative 0", "after 0", "before 2", "alternative 2",
                                               "after 2"};
    EXPECT_EQ(calls, expected);
}

// The alternative hook sees the forces of every model point after each
// load-factor alternative; refusing one fails the run without a message.
TEST(BeamEngineFailureTest, AlternativeHookSeesEveryAlternative)
{
    SBeamEngineInput input = Loaded(Beam({Pinned(), Roller(), Roller()}), {Uniform(0, q), Uniform(1, q)});
    // One variable entry: the factors 1.5, then 0.
    input.combinations.front().entries.front().kind = SBeamEntry::kindVariable;
    input.combinations.front().entries.front().factorMax = 1.5;
    input.combinations.front().entries.front().factorMin = 0;
    // The points of all spans lie in one row, span after span, so the last point of span 0 has the
    // index of that span's section count less one.
    std::size_t nPoints = 0;
    for (const SBeamSpan& span : input.spans)
        nPoints += span.sections.size();
    std::vector<double> supportMoments;
    CBeamEngine engine;
    engine.SetAlternativeHook([&](int nCombination, const CBeamPointForces& forces) {
        EXPECT_EQ(nCombination, 0);
        EXPECT_EQ(forces.Count(), nPoints);
        // The last point of span 0 lies over the middle support.
        supportMoments.push_back(forces.At(input.spans[0].sections.size() - 1)[1]);
        return true;
    });
    ASSERT_TRUE(engine.Run(input));
    ASSERT_EQ(supportMoments.size(), 2u);
    // The forces handed to the hook are in N and mm, not yet in kNm, and hogging is positive. The
    // first alternative gives 1.5 q L^2 / 8, the second, with factor 0, no moment.
    EXPECT_NEAR(supportMoments[0], 1.5 * qL2 / 8, 1e-6 * qL2);
    EXPECT_NEAR(supportMoments[1], 0.0, 1e-6 * qL2);

    int nCalls = 0;
    // Replaces the first hook. It accepts the first alternative and refuses the second, so the run
    // stops after some work has been done.
    engine.SetAlternativeHook([&](int, const CBeamPointForces&) { return ++nCalls < 2; });
    EXPECT_FALSE(engine.Run(input));
    EXPECT_EQ(engine.GetSolverError(), CBeamEngine::errAlternativeRefused);
    EXPECT_EQ(engine.GetMessageId(), 0u);
    EXPECT_FALSE(engine.GetResults().valid);
}

} // namespace

namespace {

// One mesh and the element asked about. The element index runs through the whole mesh, so with the
// fine division of 20 elements a span, 25 lies in span 1 and 19 is the last of span 0. The
// expected length is that of the member around the element, not of the element.
struct SBuckling {
    const char* name;
    std::vector<SBeamNode> nodes;
    bool fine;
    int element;
    int plane;
    double length;
};

// A node with the given indices locked and the others left as a new node has them, for support
// conditions the named helpers do not offer.
SBeamNode Only(std::initializer_list<int> flags)
{
    SBeamNode n;
    for (int f : flags)
        n.locked[std::size_t(f)] = true;
    return n;
}

TEST(BeamEngineBucklingLengthTest, FromTheSupportsAroundTheElement)
{
    const std::vector<SBuckling> cases{
        {"clamped both ends", {Fixed(), Fixed()}, false, 0, 2, 0.5 * kL},
        {"clamped both ends, fine", {Fixed(), Fixed()}, true, 7, 2, 0.5 * kL},
        {"pinned both ends", {Pinned(), Roller()}, false, 0, 2, kL},
        {"cantilever", {Fixed(), Free()}, true, 19, 2, 2 * kL},
        {"second of two pinned spans", {Pinned(), Roller(), Roller()}, true, 25, 2, kL},
        {"clamped to rotation fixed", {Fixed(), Only({6})}, false, 0, 2, 0.7 * kL},
        {"pinned to rotation fixed", {Pinned(), Only({6})}, false, 0, 2, 2 * kL},
        {"plane 3 free at the end", {Fixed(), Only({2, 6})}, false, 0, 3, 2 * kL},
        {"free on both sides", {Only({1, 2}), Only({2})}, false, 0, 3, 4 * kL},
    };
    for (const SBuckling& c : cases) {
        SBeamEngineInput input = Beam({Pinned(), Roller()});
        input.nodes = c.nodes;
        // The one span of the two-node beam is copied until there is a span between each pair of
        // neighbouring nodes, which the mesh needs. Nothing is loaded or solved here, as the
        // length follows from mesh and supports alone.
        input.spans.resize(c.nodes.size() - 1, input.spans[0]);
        CBeamMesh mesh;
        ASSERT_TRUE(mesh.Build(input, c.fine)) << c.name;
        EXPECT_NEAR(CBeamMemberStatics::BucklingLength(mesh, c.element, c.plane), c.length, 1e-9) << c.name;
    }
}

// The bow imperfection of a compressed member: an equivalent load of a bow
// of Lk / 200, amplified by second order; a compression below 1 N
// gets none.
TEST(BeamEngineSecondOrderTest, BowImperfectionOfACompressedMember)
{
    const double Ncr = std::numbers::pi * std::numbers::pi * kSpanEI / (kL * kL);
    // Takes the compression as a positive N and returns the midspan moment in Nmm. There is no
    // transverse load, so a moment can come only from the bow.
    const auto run = [](double N, bool bBow) {
        SBeamEngineInput input = Beam({Pinned(), Roller()});
        input.secondOrder = true;
        input.imperfection = bBow;
        AddSingleCombination(input, AddLoadCase(input, {NormalForce(0, kL, -N)}));
        auto pEngine = std::make_unique<CBeamEngine>();
        EXPECT_TRUE(pEngine->Run(input));
        return Section(*pEngine, 0, 0, 10).f[1] * kMega;
    };
    const double N = 0.3 * Ncr;
    EXPECT_EQ(run(N, false), 0);
    // The pinned member has Lk = L, so the bow is L / 200 and the first-order moment N L / 200. At
    // N = 0.3 Ncr second order raises it by 1 / 0.7 = 1.43.
    EXPECT_NEAR(std::fabs(run(N, true)), N * kL / 200 / (1 - 0.3), 0.02 * N * kL / 200 / 0.7);
    EXPECT_EQ(run(0.999, true), 0) << "below 1 N";
    EXPECT_GT(std::fabs(run(1.01, true)), 0);
}

} // namespace

namespace {

// Two normal forces at one element start, from two load cases of one
// alternative, act as their sum: the element's axial force for second
// order counts both.
TEST(BeamEngineSecondOrderTest, NormalForcesAtOnePointAddUp)
{
    const auto run = [](std::vector<SBeamLoadCase> cases) {
        SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
        // Both flags are set because both effects depend on the axial force of an element, and a
        // force that was overwritten instead of added would change the moments too.
        input.secondOrder = input.imperfection = true;
        input.loadCases = std::move(cases);
        SBeamCombination c;
        for (int i = 0; i < int(input.loadCases.size()); ++i)
            c.entries.push_back(SBeamEntry{i, SBeamEntry::kindPermanent, 1, 1, 1});
        // One combination holds the permanent entries of all load cases, so they act together in a
        // single alternative.
        input.combinations = {c};
        auto pEngine = std::make_unique<CBeamEngine>();
        EXPECT_TRUE(pEngine->Run(input));
        return pEngine;
    };
    const auto one = run({SBeamLoadCase{{Uniform(0, q), Uniform(1, q), NormalForce(1, 0, -3e5)}}});
    // -1e5 and -2e5 make the -3e5 of the single case. The force acts at the start of span 1 and
    // compresses span 0 against the pinned node, so both the moments and the axial forces have to
    // agree.
    const auto two = run({SBeamLoadCase{{Uniform(0, q), Uniform(1, q), NormalForce(1, 0, -1e5)}},
                          SBeamLoadCase{{NormalForce(1, 0, -2e5)}}});
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j <= 20; ++j) {
            EXPECT_NEAR(Section(*two, 0, s, j).f[1], Section(*one, 0, s, j).f[1], 1e-9) << s << "/" << j;
            EXPECT_NEAR(Section(*two, 0, s, j).f[5], Section(*one, 0, s, j).f[5], 1e-9) << s << "/" << j;
        }
}

} // namespace
