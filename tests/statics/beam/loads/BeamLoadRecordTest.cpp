// The beam's single-load records: the scaled terms they add, normal forces at the
// start, conversion between kinds, directions they refuse.
#include "framework/records/QvFieldFlags.h"
#include "statics/beam/loads/JevnLastKBRec.h"
#include "statics/beam/loads/MomentLastKBRec.h"
#include "statics/beam/loads/NormalLastKBRec.h"
#include "statics/beam/loads/PunktLastKBRec.h"
#include "statics/beam/loads/TrapesLastKBRec.h"
#include "statics/model/results/QvEndKreftRec.h"
#include "statics/model/results/TLastSnittRec.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// End-force and section records that sum what they are given and count the
// adds.
class CSumEndForces : public CQvEndKreftRec {
public:
    // Stands in for the real accumulation, so a test sees exactly the matrix that the load hands
    // over. The count of 7 must match the columns of sum, whose two rows are the element's start
    // and end.
    int AddEndForces(int nCount, const CQvMatrise& forces) override
    {
        ++adds;
        EXPECT_EQ(nCount, 7);
        sum.Add(sum, forces);
        return 1;
    }
    // Kept apart from the matrix because a normal force at the start arrives twice: here with its
    // own sign, and with the opposite sign in row 0, column 3 of the end forces.
    void AddStartAxialForce(double force) override { startAxial += force; }
    CQvMatrise sum{2, 7};
    double startAxial = 0;
    int adds = 0;
};

class CSumSection : public CTLastSnittRec {
public:
    int AddSectionVector(const CQvMatrise& vector) override
    {
        ++adds;
        sum.Add(sum, vector);
        return 1;
    }
    CQvMatrise sum{1, 8};
    int adds = 0;
};

// Fills the five value fields in the units of entry. The kind field is not among them, so a test
// that depends on the stored kind has to write it itself.
template <class T>
std::unique_ptr<T> MakeLoad(int direction, float a, float c, float v1, float v2)
{
    auto p = std::make_unique<T>();
    p->SetFieldInt(direction, CEnkLastQvRec::fldDirection);
    p->SetFieldFloat(a, CEnkLastQvRec::fldPosition);
    p->SetFieldFloat(c, CEnkLastQvRec::fldExtent);
    p->SetFieldFloat(v1, CEnkLastQvRec::fldValue);
    p->SetFieldFloat(v2, CEnkLastQvRec::fldValue2);
    return p;
}

// Each record uses its own kind's formulas with the entered value scaled
// to N, N/mm or Nmm, and adds its matrices every time it is asked.
TEST(BeamLoadRecordTest, RecordsAddTheirScaledTerms)
{
    const float L = 4000;
    struct SCase {
        std::unique_ptr<CEnkLastKBRec> load;
        SBeamLoad expected;
    };
    // Expected terms are kind, direction, position, extent and two values. A point load of 7 kN
    // becomes 7000 N and a moment of 5 kNm becomes 5e6 Nmm, while a distributed 2 kN/m stays 2
    // because it equals 2 N/mm.
    SCase cases[] = {
        {MakeLoad<CJevnLastKBRec>(2, 0, 0, 2, 0), {0, 2, 0, 0, 2, 0}},
        {MakeLoad<CPunktLastKBRec>(3, 1500, 0, 7, 0), {1, 3, 1500, 0, 7000, 0}},
        {MakeLoad<CMomentLastKBRec>(3, 1000, 0, 5, 0), {2, 3, 1000, 0, 5e6, 0}},
        {MakeLoad<CTrapesLastKBRec>(2, 500, 2000, 1, 4), {3, 2, 500, 2000, 1, 4}},
        {MakeLoad<CNormalLastKBRec>(1, 1000, 0, 9, 0), {6, 1, 1000, 0, 9000, 0}},
    };
    for (SCase& k : cases) {
        SCOPED_TRACE(k.expected.kind);
        CSumEndForces end;
        CSumSection section;
        CQvMatrise E, S;
        BeamLoadEndForces(k.expected, L, E);
        BeamLoadSectionTerms(k.expected, L, 3000, S);
        // Each record is asked twice, and E and S are doubled below to match. A record that
        // remembered its first answer and skipped the second would leave the sums at half.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(k.load->AddFixedEndForces(0, L, &end), 1);
            EXPECT_EQ(k.load->AddSectionTerms(0, L, 3000, &section), 1);
        }
        E.Add(E, E);
        S.Add(S, S);
        EXPECT_TRUE(end.sum.IsEqual(E));
        EXPECT_TRUE(section.sum.IsEqual(S));
        // Kind 6, the normal force, makes no call here, because its end forces go through
        // AddNormalEndForces instead. Its sum stays zero, so the formula for that kind must give
        // zeros too. Its section terms are still added both times.
        EXPECT_EQ(end.adds, k.expected.kind == 6 ? 0 : 2);
        EXPECT_EQ(section.adds, 2);
    }
}

// Both calls return 1 although nothing reaches the records, so the return value does not tell
// whether a term was added. The adds counters show it.
TEST(BeamLoadRecordTest, TrapezoidWithoutExtentAddsNothing)
{
    CSumEndForces end;
    CSumSection section;
    auto load = MakeLoad<CTrapesLastKBRec>(2, 500, 0, 1, 4);
    EXPECT_EQ(load->AddFixedEndForces(0, 4000, &end), 1);
    EXPECT_EQ(load->AddSectionTerms(0, 4000, 3000, &section), 1);
    EXPECT_EQ(end.adds, 0);
    EXPECT_EQ(section.adds, 0);
}

// Two normal forces on one element start both count in its start axial
// force.
TEST(BeamLoadRecordTest, NormalForcesOnTheStartAccumulate)
{
    CSumEndForces end;
    // At position 0 the load belongs to the element's start: 3 kN and 5 kN add up to 8000 N in
    // startAxial and to -8000 in row 0.
    MakeLoad<CNormalLastKBRec>(1, 0, 0, 3, 0)->AddNormalEndForces(4000, &end);
    MakeLoad<CNormalLastKBRec>(1, 0, 0, 5, 0)->AddNormalEndForces(4000, &end);
    // Position 4000 equals the element length, so this load goes to row 1 as -2000 and leaves
    // startAxial alone.
    MakeLoad<CNormalLastKBRec>(1, 4000, 0, 2, 0)->AddNormalEndForces(4000, &end);
    EXPECT_EQ(end.startAxial, 8000.0);
    EXPECT_EQ(end.sum.Element(0, 3), -8000.0);
    EXPECT_EQ(end.sum.Element(1, 3), -2000.0);
    EXPECT_EQ(end.adds, 3);
}

// A plain function template, so that its address fits the function pointer in the table below. The
// new record is built as its final class first, and CopyFrom then applies that class's rules to
// the old values.
template <class T>
std::unique_ptr<CEnkLastKBRec> Converted(CEnkLastKBRec& old)
{
    auto p = std::make_unique<T>();
    p->CopyFrom(&old);
    return p;
}

// A load whose kind the user changes keeps its values, drops the fields
// its new kind does not use and takes a direction its new kind can carry.
TEST(BeamLoadRecordTest, KindConversion)
{
    struct SCase {
        std::unique_ptr<CEnkLastKBRec> old;
        int oldKind;
        std::unique_ptr<CEnkLastKBRec> (*convert)(CEnkLastKBRec&);
        int direction;
        float a, c, q2;
    };
    // A moment and a transverse load that bend the beam in the same plane have different direction
    // numbers, so 2 and 3 swap between them: a trapezoid in 2 becomes a moment in 3, and back.
    // Moment to moment keeps 2. From a normal force, whose direction 1 the others cannot carry, a
    // moment gets 3 and a trapezoid 2.
    SCase cases[] = {
        {MakeLoad<CTrapesLastKBRec>(2, 100, 200, 3, 4), 3, Converted<CJevnLastKBRec>, 2, 0, 0, 0},
        {MakeLoad<CTrapesLastKBRec>(3, 100, 200, 3, 4), 3, Converted<CPunktLastKBRec>, 3, 100, 0, 0},
        {MakeLoad<CTrapesLastKBRec>(2, 100, 200, 3, 4), 3, Converted<CMomentLastKBRec>, 3, 100, 0, 0},
        {MakeLoad<CTrapesLastKBRec>(3, 100, 200, 3, 4), 3, Converted<CMomentLastKBRec>, 2, 100, 0, 0},
        {MakeLoad<CNormalLastKBRec>(1, 100, 0, 3, 0), 6, Converted<CMomentLastKBRec>, 3, 100, 0, 0},
        {MakeLoad<CNormalLastKBRec>(1, 100, 0, 3, 0), 6, Converted<CTrapesLastKBRec>, 2, 100, 0, 0},
        {MakeLoad<CMomentLastKBRec>(2, 100, 0, 3, 0), 2, Converted<CMomentLastKBRec>, 2, 100, 0, 0},
        {MakeLoad<CMomentLastKBRec>(2, 100, 0, 3, 0), 2, Converted<CPunktLastKBRec>, 3, 100, 0, 0},
        {MakeLoad<CMomentLastKBRec>(3, 100, 0, 3, 0), 2, Converted<CTrapesLastKBRec>, 2, 100, 0, 0},
        {MakeLoad<CPunktLastKBRec>(3, 100, 0, 3, 0), 1, Converted<CNormalLastKBRec>, 1, 100, 0, 0},
        {MakeLoad<CPunktLastKBRec>(3, 100, 0, 3, 0), 1, Converted<CTrapesLastKBRec>, 3, 100, 0, 0},
    };
    for (SCase& k : cases) {
        // The old kind must be stored before the conversion runs, since MakeLoad does not set it.
        k.old->SetFieldInt(k.oldKind, CEnkLastQvRec::fldKind);
        SCOPED_TRACE(testing::Message() << k.oldKind << " -> " << k.direction);
        const std::unique_ptr<CEnkLastKBRec> load = k.convert(*k.old);
        EXPECT_EQ(load->GetFieldInt(CEnkLastQvRec::fldDirection), k.direction);
        EXPECT_EQ(load->GetFieldFloat(CEnkLastQvRec::fldPosition), k.a);
        EXPECT_EQ(load->GetFieldFloat(CEnkLastQvRec::fldExtent), k.c);
        // The number is kept as entered, without rescaling, even where its unit changes from kN/m
        // to kN or kNm.
        EXPECT_EQ(load->GetFieldFloat(CEnkLastQvRec::fldValue), 3.0f);
        EXPECT_EQ(load->GetFieldFloat(CEnkLastQvRec::fldValue2), k.q2);
    }
}

// Only a normal force may act along the member.
TEST(BeamLoadRecordTest, DirectionXIsRefusedForTransverseLoads)
{
    const std::unique_ptr<CEnkLastKBRec> loads[] = {MakeLoad<CJevnLastKBRec>(2, 0, 0, 1, 0),
        MakeLoad<CPunktLastKBRec>(2, 0, 0, 1, 0), MakeLoad<CMomentLastKBRec>(2, 0, 0, 1, 0),
        MakeLoad<CTrapesLastKBRec>(2, 0, 0, 1, 0)};
    for (const auto& load : loads) {
        // The refused 1 must leave the stored 2 untouched; the 3 that follows shows that the check
        // does not block a valid change.
        EXPECT_FALSE(load->PutFieldInt(1, QVP_VALIDATEBEFORE, nullptr, CEnkLastQvRec::fldDirection));
        EXPECT_EQ(load->GetFieldInt(CEnkLastQvRec::fldDirection), 2);
        EXPECT_TRUE(load->PutFieldInt(3, QVP_VALIDATEBEFORE, nullptr, CEnkLastQvRec::fldDirection));
        EXPECT_EQ(load->GetFieldInt(CEnkLastQvRec::fldDirection), 3);
    }
    // Starts in direction 2 so that the accepted 1 is a real change.
    auto normal = MakeLoad<CNormalLastKBRec>(2, 0, 0, 1, 0);
    EXPECT_TRUE(normal->PutFieldInt(1, QVP_VALIDATEBEFORE, nullptr, CEnkLastQvRec::fldDirection));
    EXPECT_EQ(normal->GetFieldInt(CEnkLastQvRec::fldDirection), 1);
}

} // namespace
