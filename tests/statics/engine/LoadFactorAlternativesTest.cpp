// The load-factor alternatives of a combination: the choices of each
// entry, their depth-first order and count, the all-minimum flag, and the
// span-wise entries expanded member by member in a calculation.
#include "statics/engine/LoadFactorAlternatives.h"
#include "tests/statics/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace enginetest;

namespace {

using Entry = CLoadFactorAlternatives::SEntry;

TEST(LoadFactorAlternativesTest, ChoicesOfOneEntry)
{
    struct SCase {
        double a, b;
        std::vector<double> factors;
    };
    for (const SCase& c : std::vector<SCase>{{1.5, 0, {1.5, 0}},
                                             {1.2, 1.0, {1.2, 1.0}},
                                             {1.2, -0.9, {1.2, -0.9, 0}},
                                             {1.35, 1.35, {1.35}},
                                             {0, 0, {0}},
                                             {-1, 1, {-1, 1, 0}}})
        EXPECT_EQ(CLoadFactorAlternatives::Factors(c.a, c.b), c.factors) << c.a << " " << c.b;
}

struct SLeaf {
    std::vector<double> factors;
    bool allMinimum;
    bool operator==(const SLeaf&) const = default;
};

std::vector<SLeaf> Leaves(const std::vector<Entry>& entries)
{
    std::vector<SLeaf> leaves;
    EXPECT_TRUE(CLoadFactorAlternatives::Enumerate(entries, [&](const std::vector<double>& f, bool bMin) {
        leaves.push_back({f, bMin});
        return true;
    }));
    EXPECT_EQ(CLoadFactorAlternatives::Count(entries), static_cast<long long>(leaves.size()));
    return leaves;
}

TEST(LoadFactorAlternativesTest, DepthFirstInEntryOrder)
{
    const std::vector<Entry> entries{{0, SBeamEntry::kindPermanent, 1.2, 1.0}, {1, SBeamEntry::kindVariable, 1.5, 0}};
    const std::vector<SLeaf> expected{
        {{1.2, 1.5}, false}, {{1.2, 0}, false}, {{1.0, 1.5}, false}, {{1.0, 0}, true}};
    EXPECT_EQ(Leaves(entries), expected);

    const std::vector<SLeaf> one{{{}, true}};
    EXPECT_EQ(Leaves({}), one) << "a combination without entries is solved once";

    // 3 x 1 x 2 alternatives; a variable entry at its minimum is not
    // all-minimum unless the minimum is 0.
    const std::vector<Entry> three{{0, SBeamEntry::kindVariable, 1.2, -0.9},
                                   {1, SBeamEntry::kindPermanent, 1, 1},
                                   {2, SBeamEntry::kindVariable, 0.7, 0.5}};
    const std::vector<SLeaf> leaves = Leaves(three);
    ASSERT_EQ(leaves.size(), 6u);
    EXPECT_EQ(leaves[4].factors, (std::vector<double>{0, 1, 0.7}));
    for (const SLeaf& l : leaves)
        EXPECT_FALSE(l.allMinimum);
}

TEST(LoadFactorAlternativesTest, RefusalStopsTheEnumeration)
{
    const std::vector<Entry> entries{{0, SBeamEntry::kindVariable, 1.5, 0}, {1, SBeamEntry::kindVariable, 1.5, 0}};
    int nCalls = 0;
    EXPECT_FALSE(CLoadFactorAlternatives::Enumerate(entries, [&](const std::vector<double>&, bool) {
        return ++nCalls < 2;
    }));
    EXPECT_EQ(nCalls, 2);
}

// A span-wise entry whose load case loads two of three spans becomes two
// variable entries: four alternatives with the permanent entry's one.
TEST(LoadFactorAlternativesTest, SpanwiseEntryExpandsPerLoadedMember)
{
    SBeamEngineInput input = Beam({Pinned(), Roller(), Roller(), Roller()});
    const int g = AddLoadCase(input, {Uniform(0, 5), Uniform(1, 5), Uniform(2, 5)});
    const int qc = AddLoadCase(input, {Uniform(0, 10), Trapezoid(2, 1000, 2000, 5, 10)});
    SBeamCombination c;
    c.entries = {SBeamEntry{g, SBeamEntry::kindPermanent, 1, 1, 1}, SBeamEntry{qc, SBeamEntry::kindSpanwise, 1.5, 0, 1}};
    input.combinations = {c, c};
    input.combinations[1].entries[1].kind = SBeamEntry::kindVariable;
    CBeamEngine engine;
    ASSERT_TRUE(engine.Run(input));
    EXPECT_EQ(engine.GetResults().combinations[0].alternatives, 4);
    EXPECT_EQ(engine.GetResults().combinations[1].alternatives, 2);
    EXPECT_EQ(engine.GetResults().alternativesSolved, 6);
}

// A trapezoid that runs on into the next member enters the expanded entry
// of each member with its part there: the envelope is that of the two
// parts as load cases of their own.
TEST(LoadFactorAlternativesTest, SpanwiseTrapezoidOverAMemberEnd)
{
    const auto model = [](std::initializer_list<SBeamLoadCase> live) {
        SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()}, 5000);
        AddLoadCase(input, {Uniform(0, 2), Uniform(1, 2)});
        input.loadCases.insert(input.loadCases.end(), live);
        return input;
    };
    SBeamEngineInput spanwise = model({SBeamLoadCase{{Trapezoid(0, 4000, 3000, 3, 9)}}});
    SBeamEngineInput parts
        = model({SBeamLoadCase{{Trapezoid(0, 4000, 1000, 3, 5)}}, SBeamLoadCase{{Trapezoid(1, 0, 2000, 5, 9)}}});
    SBeamCombination c;
    c.entries = {SBeamEntry{0, SBeamEntry::kindPermanent, 1, 1, 1}, SBeamEntry{1, SBeamEntry::kindVariable, 1.5, 0, 1},
                 SBeamEntry{2, SBeamEntry::kindVariable, 1.5, 0, 1}};
    spanwise.combinations = {c};
    spanwise.combinations[0].entries = {c.entries[0], SBeamEntry{1, SBeamEntry::kindSpanwise, 1.5, 0, 1}};
    parts.combinations = {c};
    CBeamEngine a, b;
    ASSERT_TRUE(a.Run(spanwise));
    ASSERT_TRUE(b.Run(parts));
    EXPECT_EQ(a.GetResults().combinations[0].alternatives, 4);
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j <= 20; ++j)
            for (int f = 1; f <= 4; ++f)
                EXPECT_NEAR(Section(a, 0, s, j).f[std::size_t(f)], Section(b, 0, s, j).f[std::size_t(f)], 1e-9)
                    << s << "/" << j << " field " << f;
}

} // namespace
