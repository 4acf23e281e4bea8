// The calculation model of a continuous beam: where the members are cut,
// which elements carry a moment release, which cross-section points each
// element holds, and which element a position belongs to.
#include "tests/statics/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace enginetest;

namespace {

std::vector<double> Lengths(const CBeamMesh& mesh)
{
    std::vector<double> lengths;
    for (const auto& e : mesh.Elements())
        lengths.push_back(e.length);
    return lengths;
}

std::vector<double> Repeat(double value, int n)
{
    return std::vector<double>(std::size_t(n), value);
}

std::vector<double> Join(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct SCut {
    const char* name;
    bool fine;
    std::vector<SBeamCaseLoad> loads;
    std::vector<double> lengths;
};

TEST(BeamMeshTest, CutsAtSegmentsLoadsAndShareOfTheMember)
{
    // A fine mesh steps by a twentieth of the member, here 300, and halves what is left once it is
    // between one and two steps. Up to the force at 1000 that is 300, 300 and then 400 as 200 +
    // 200; the remaining 5000 gives 15 steps and 500 as 250 + 250. A coarse mesh is cut only where
    // something forces it.
    const std::vector<SCut> cases{
        {"coarse", false, {}, {6000}},
        {"fine", true, {}, Repeat(300, 20)},
        {"normal force at 1000", true, {NormalForce(0, 1000, 1)},
         Join(Join({300, 300, 200, 200}, Repeat(300, 15)), {250, 250})},
        {"normal force at 500, coarse", false, {NormalForce(0, 500, 1)}, {500, 5500}},
        {"normal force at the ends cuts nothing", false, {NormalForce(0, 0, 1), NormalForce(0, 6000, 1)}, {6000}},
        {"fine with a gap of 500", true, {NormalForce(0, 500, 1)},
         Join(Join({250, 250}, Repeat(300, 17)), {200, 200})},
    };
    for (const SCut& c : cases) {
        SBeamEngineInput input = Beam({Pinned(), Roller()});
        input.loadCases.push_back(SBeamLoadCase{c.loads});
        CBeamMesh mesh;
        ASSERT_TRUE(mesh.Build(input, c.fine)) << c.name;
        std::vector<double> got = Lengths(mesh);
        ASSERT_EQ(got.size(), c.lengths.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.lengths[i], 1e-9) << c.name << " element " << i;
        EXPECT_EQ(mesh.Nodes().size(), got.size() + 1);
        // Only the outer nodes stand for nodes of the input. The ones between have no counterpart
        // and must stay unlocked, or the cutting itself would support the beam.
        EXPECT_EQ(mesh.Nodes().front().modelNode, 0);
        EXPECT_EQ(mesh.Nodes().back().modelNode, 1);
        for (std::size_t i = 1; i + 1 < mesh.Nodes().size(); ++i) {
            EXPECT_EQ(mesh.Nodes()[i].modelNode, -1);
            EXPECT_EQ(mesh.Nodes()[i].locked, (std::array<bool, 7>{})) << "a node of the cutting is free";
        }
    }
}

TEST(BeamMeshTest, ReleaseStaysOnTheElementEndingAtItsSegmentEnd)
{
    SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
    SBeamSpan& span = input.spans[0];
    span.singlePrismatic = false;
    // The first segment releases plane 2 at 2000, the second plane 3 at 6000 and has twice the
    // area, so a mix-up of segment or plane shows.
    span.segments = {SBeamSegment{0, 2000, kA, kI, kI, true, false}, SBeamSegment{2000, 6000, 2 * kA, kI, kI, false, true}};
    // The last member's end release needs a rotation restraint to stay.
    input.spans[1].singlePrismatic = false;
    input.spans[1].segments[0].hingeV = true;
    for (bool bFine : {false, true}) {
        CBeamMesh mesh;
        ASSERT_TRUE(mesh.Build(input, bFine));
        for (const auto& e : mesh.Elements()) {
            // A fine mesh splits each segment into several elements, and only the last of them may
            // carry the release; repeating it at each cut would add hinges inside the segment.
            // Span 1 is expected to have none while its end is a roller.
            const double end = e.start + e.length;
            const bool bAtSegmentEnd = e.span == 0 && (std::fabs(end - 2000) < 1e-9);
            EXPECT_EQ(e.hingeV, bAtSegmentEnd) << bFine << " element at " << e.start << " of span " << e.span;
            EXPECT_EQ(e.hingeH, e.span == 0 && std::fabs(end - 6000) < 1e-9) << "plane 3 at the member end";
            EXPECT_EQ(e.area, e.span == 0 && e.start >= 2000 - 1e-9 ? 2 * kA : kA) << "the segment at its start";
        }
    }
    // With the last node fixed against rotation, the release that was dropped above has something
    // to act against and is kept.
    input.nodes[2] = Fixed();
    CBeamMesh mesh;
    ASSERT_TRUE(mesh.Build(input, false));
    EXPECT_TRUE(mesh.Elements().back().hingeV);
}

TEST(BeamMeshTest, ElementsHoldTheirCrossSectionPoints)
{
    SBeamEngineInput input = Beam({Pinned(), Roller()});
    input.spans[0].sections = {0.3, 1000, 3000, 5999.9};
    // The force cuts the member at 3000, so the point there lies on the border and both elements
    // hold it.
    input.loadCases.push_back(SBeamLoadCase{{NormalForce(0, 3000, 1)}});
    CBeamMesh mesh;
    ASSERT_TRUE(mesh.Build(input, false));
    ASSERT_EQ(mesh.Elements().size(), 2u);
    const auto& first = mesh.Elements()[0].sections;
    ASSERT_EQ(first.size(), 4u) << "an added point at 0, then 0.3, 1000 and 3000";
    EXPECT_EQ(first[0].modelSection, -1);
    EXPECT_EQ(first[1].modelSection, 0);
    EXPECT_EQ(first[3].modelSection, 2);
    const auto& second = mesh.Elements()[1].sections;
    // The 5999.9 is 0.1 from the end and serves as the end point, while 0.3 from the start was too
    // far and got an added point at 0.
    ASSERT_EQ(second.size(), 2u) << "3000 again, and 5999.9 close enough to the end";
    EXPECT_EQ(second[0].modelSection, 2);
    EXPECT_EQ(mesh.SectionOwner(0, 2).element, 1) << "a point on a boundary goes to the later element";
    EXPECT_EQ(mesh.SectionOwner(0, 0).element, 0);

    // The force still cuts at 3000 and 6000 lies on the other element, so the second point of this
    // one is an added point.
    input.spans[0].sections = {0, 6000};
    ASSERT_TRUE(mesh.Build(input, false));
    EXPECT_EQ(mesh.Elements()[0].sections.size(), 2u) << "a point at the start needs no added point";
}

TEST(BeamMeshTest, PositionsMapToElements)
{
    SBeamEngineInput input = Beam({Pinned(), Roller(), Roller()});
    CBeamMesh mesh;
    ASSERT_TRUE(mesh.Build(input, false));
    // Starts at a value no lookup here should give, so the offset of 0 has to be written by the
    // call.
    double offset = -1;
    // Positions run on over the members. On a joint the flag picks the side: false gives the later
    // element at offset 0, true the earlier one at its full length. At 12000 no later element
    // exists, so the last one answers even with false.
    EXPECT_EQ(mesh.FindElement(6000, false, offset), 1);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(mesh.FindElement(6000, true, offset), 0);
    EXPECT_EQ(offset, 6000);
    EXPECT_EQ(mesh.FindElement(12000, false, offset), 1);
    EXPECT_EQ(offset, 6000);
    EXPECT_EQ(mesh.FindElement(2500, false, offset), 0);
    EXPECT_EQ(offset, 2500);
    EXPECT_EQ(mesh.FindElement(-1, false, offset), -1);
    EXPECT_EQ(mesh.FindElement(12001, false, offset), -1);
}

TEST(BeamMeshTest, RefusesModelsItCannotCut)
{
    CBeamMesh mesh;
    // Each case starts from a beam that can be built and spoils one thing, so the refusal can only
    // come from that.
    SBeamEngineInput input = Beam({Pinned(), Roller()});
    input.nodes.pop_back();
    EXPECT_FALSE(mesh.Build(input, false)) << "a member without its end node";
    input = Beam({Pinned(), Roller()});
    input.spans[0].segments[0].inertiaV = 0;
    EXPECT_FALSE(mesh.Build(input, false)) << "no second moment";
    input = Beam({Pinned(), Roller()});
    input.modulus = 0;
    EXPECT_FALSE(mesh.Build(input, false)) << "no stiffness modulus";
    EXPECT_FALSE(mesh.Build(SBeamEngineInput{}, false)) << "no member";
}

} // namespace
