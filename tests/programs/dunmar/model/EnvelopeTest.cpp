// Dunmar's envelopes: the envelope rule of a load case's entry by the sign
// of each lead, the nested working combination, the single-factor path,
// the long-term shares, the merge into the extremes, the span forces with
// their "**" marker, and a run's extremes by combination type.
#include "tests/programs/dunmar/model/DunmarModelTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/results/CombinationExtremes.h"
#include "statics/beam/results/FeltKreftKBRec.h"
#include "statics/beam/results/KnutForskyKBRec.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "programs/kelvra/model/VuraDeelkStavElem.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<float> Fields(CQvRecord& record, int nFirst, int nLast)
{
    std::vector<float> values;
    for (int i = nFirst; i <= nLast; ++i)
        values.push_back(record.GetFieldFloat(i));
    return values;
}

// Fields from nFirst on against the values, to float precision.
void ExpectFields(CQvRecord& record, int nFirst, const std::vector<float>& expected)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const float e = expected[i];
        EXPECT_NEAR(record.GetFieldFloat(nFirst + int(i)), e, 1e-6f * std::max(1.0f, std::fabs(e)))
            << "field " << nFirst + int(i);
    }
}

void SetFields(CQvRecord& record, int nFirst, const std::vector<float>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        record.SetFieldFloat(values[i], nFirst + int(i));
}

struct SEntry {
    int nKind;
    float maxFactor, minFactor, psi, longTermShare;
};

class EnvelopeTest : public DunmarModelTest {
protected:
    EnvelopeTest() : doc(SteelBeam(1, 6000.0f))
    {
        serviceability = doc->AddCombination(QV_COMB_SERVICEABILITY, "Bruks");
        ultimate = doc->AddCombination(QV_COMB_ULTIMATE, "Brudd");
    }

    // A combination's section record, reset as a run resets it.
    static void Start(CTKombKBSnittRec& record, CKombQvRec* pCombination)
    {
        record.OnInitNew();
        record.SetReference(pCombination);
        record.ResetResult();
    }
    // A load case's section values: M (Nmm), V and R (N).
    static void LoadCase(CTLastKBSnittRec& loadCase, float m, float v, float r = 0.0f)
    {
        SetFields(loadCase, 1, {m, v, r});
    }
    static void Entry(CEnkKombQvRec& entry, const SEntry& e)
    {
        entry.SetFieldInt(e.nKind, CEnkKombQvRec::fldKind);
        entry.SetFieldFloat(e.maxFactor, CEnkKombQvRec::fldMaxFactor);
        entry.SetFieldFloat(e.minFactor, CEnkKombQvRec::fldMinFactor);
        entry.SetFieldFloat(e.psi, CEnkKombQvRec::fldPsi);
        entry.SetFieldFloat(e.longTermShare, CEnkKombQvRec::fldLongTermShare);
    }

    DocumentPtr<CKelvraTestDocument> doc;
    CKombQvRec* serviceability = nullptr;
    CKombQvRec* ultimate = nullptr;
};

// Each lead's sign chooses the group that takes the tuple x hi, and the
// other group takes it x lo unless lo is 0; q = 0 counts as not positive;
// a negative psi turns the products, so that the largest group keeps the
// larger one.
TEST_F(EnvelopeTest, TheEnvelopeRuleOfALoadCaseEntry)
{
    struct SCase {
        const char* pszName;
        float m, v;
        SEntry entry;
        std::vector<float> groups; // fields 1-14
    };
    const SCase cases[] = {
        {"q > 0, variable, gamma min 0", 2e6f, -3000.0f, {1, 1.5f, 0.0f, 1.0f, 0.0f},
         {3, -4.5f, 0, 0, 0, 0, 0, 0, 0, -4.5f, 3, 0, 0, 0}},
        {"q = 0 goes to the smallest group", 0.0f, 1000.0f, {1, 1.5f, 0.0f, 1.0f, 0.0f},
         {0, 0, 0, 0, 1.5f, 0, 1.5f, 0, 0, 0, 0, 0, 0, 0}},
        {"permanent, both factors", 2e6f, -3000.0f, {0, 1.2f, 1.0f, 1.0f, 0.0f},
         {2.4f, -3.6f, 0, 2, -3, 0, -3, 2, 0, -3.6f, 2.4f, 0, 2, -3}},
        {"psi scales both factors", 2e6f, -3000.0f, {0, 1.2f, 1.0f, 0.5f, 0.0f},
         {1.2f, -1.8f, 0, 1, -1.5f, 0, -1.5f, 1, 0, -1.8f, 1.2f, 0, 1, -1.5f}},
        {"psi 0 adds nothing", 2e6f, -3000.0f, {1, 1.5f, 0.0f, 0.0f, 0.3f},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative psi", 2e6f, -3000.0f, {1, 1.5f, 0.0f, -1.0f, 0.0f},
         {0, 0, 0, -3, 4.5f, 0, 4.5f, -3, 0, 0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTKombKBSnittRec record;
        Start(record, serviceability);
        CTLastKBSnittRec loadCase;
        LoadCase(loadCase, c.m, c.v);
        CEnkKombQvRec entry;
        Entry(entry, c.entry);
        EXPECT_EQ(record.AddLoadCaseEntry(&loadCase, &entry, 0), 1);
        ExpectFields(record, 1, c.groups);
        for (int i = 15; i <= 18; ++i)
            EXPECT_TRUE(std::isfinite(record.GetFieldFloat(i))) << i;
        EXPECT_GE(record.GetFieldFloat(1), record.GetFieldFloat(4));
    }
}

// The near-support shear goes with its group; supports convert moments and
// their parts to kNm, forces to kN; node displacements stay as they are.
TEST_F(EnvelopeTest, SupportsAndNodesFollowTheSameRule)
{
    CEnkKombQvRec entry;
    Entry(entry, {1, 1.5f, 0.5f, 1.0f, 0.0f});

    COpplKKreftKBRec support;
    support.OnInitNew();
    support.ResetResult();
    COpplLKreftKBRec supportCase;
    SetFields(supportCase, 1, {-4e6f, 2000.0f, -1e6f, -2e6f, -1e6f});
    support.AddLoadCaseEntry(&supportCase, &entry, 0);
    ExpectFields(support, 1, (std::vector<float>{-2, 1, -0.5f, -1, -0.5f, -6, 3, -1.5f, -3, -1.5f, 3, -6, -1.5f, -3, -1.5f, 1,
                                  -2, -0.5f, -1, -0.5f}));

    CKnutKForskyKBRec node;
    node.OnInitNew();
    node.ResetResult();
    CKnutLForskyKBRec nodeCase;
    SetFields(nodeCase, 1, {0.002f, -4.0f});
    node.AddLoadCaseEntry(&nodeCase, &entry, 0);
    ExpectFields(node, 1, (std::vector<float>{0.003f, -6, 0.001f, -2, -2, 0.001f, -6, 0.003f}));
}

// A working combination entered "Variabel feltvis" is added with 1.0 in
// every group, also to a group its lead's sign would leave out; a nested
// combination of another kind takes the entry's factors by sign.
TEST_F(EnvelopeTest, ANestedCombinationByItsEntry)
{
    CTKombKBSnittRec nested;
    Start(nested, serviceability);
    SetFields(nested, 1, {3, -1, 0, -2, 1, 0, 4, 2, 0, -5, -1, 0, 0, 0});
    CEnkKombQvRec entry;
    Entry(entry, {CEnkKombQvRec::kindVariableSpanwise, 1.5f, 0.0f, 0.7f, 0.0f});
    CTKombKBSnittRec record;
    Start(record, serviceability);
    EXPECT_EQ(record.AddCombinationEntry(&nested, &entry, 0), 1);
    ExpectFields(record, 1, Fields(nested, 1, 14));

    Entry(entry, {CEnkKombQvRec::kindVariableTotal, 2.0f, 0.5f, 1.0f, 0.0f});
    CTKombKBSnittRec other;
    Start(other, serviceability);
    other.AddCombinationEntry(&nested, &entry, 0);
    // Largest groups: lead 3 > 0 takes x 2, lead 4 > 0 x 2; smallest: -2
    // takes x 2, -5 x 2; none with a positive lead here takes x 0.5.
    ExpectFields(other, 1, (std::vector<float>{6, -2, 0, -4, 2, 0, 8, 4, 0, -10, -2, 0}));
}

// The single-factor path: a permanent load case goes to all four groups
// and the permanent part; a variable one by sign, and to neither for 0;
// another kind is refused. A nested combination is added field by field.
TEST_F(EnvelopeTest, TheSingleFactorPath)
{
    CTKombKBSnittRec record;
    Start(record, ultimate);
    CTLastKBSnittRec loadCase;
    LoadCase(loadCase, 1e6f, -2000.0f, 500.0f);
    EXPECT_EQ(record.AddLoadCase(&loadCase, CEnkKombQvRec::kindPermanent, 2.0f, 0), 1);
    ExpectFields(record, 1, (std::vector<float>{2, -4, 1, 2, -4, 1, -4, 2, 1, -4, 2, 1, 2, -4}));

    CTKombKBSnittRec variable;
    Start(variable, ultimate);
    LoadCase(loadCase, 0.0f, -2000.0f);
    EXPECT_EQ(variable.AddLoadCase(&loadCase, CEnkKombQvRec::kindVariableTotal, 1.5f, 0), 1);
    ExpectFields(variable, 1, (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, -3, 0, 0, 0, 0}));
    EXPECT_EQ(variable.AddLoadCase(&loadCase, CEnkKombQvRec::kindVariableSpanwise, 1.5f, 0), 0);

    variable.AddCombination(&record, 0.5f, 0);
    ExpectFields(variable, 1, (std::vector<float>{1, -2, 0.5f, 1, -2, 0.5f, -2, 1, 0.5f, -5, 1, 0.5f, 1, -2}));
}

// Long-term shares: only for a variable entry of a combination other than
// an ultimate one; both shares weigh with the long-term share over psi,
// capped at 1.0; psi 0 gives ratio 0; the factors follow the shares.
TEST_F(EnvelopeTest, LongTermShares)
{
    struct SCase {
        const char* pszName;
        bool bUltimate;
        float m;
        SEntry entry;
        std::vector<float> shares; // fields 15-18
    };
    const SCase cases[] = {
        {"largest M", false, 2e6f, {1, 1.5f, 0.0f, 1.0f, 0.5f}, {0.5f, 0.7f, 1, 1}},
        {"smallest M, ratio share / psi", false, -2e6f, {1, 1.5f, 0.0f, 0.5f, 0.3f}, {1, 1, 0.6f, 0.76f}},
        {"ratio capped at 1", false, -2e6f, {1, 1.5f, 0.0f, 0.5f, 0.8f}, {1, 1, 1, 1}},
        {"psi 0", false, -2e6f, {1, 1.5f, 1.0f, 0.0f, 0.8f}, {1, 1, 1, 1}},
        {"ultimate combination", true, 2e6f, {1, 1.5f, 0.0f, 1.0f, 0.5f}, {1, 1, 1, 1}},
        {"permanent entry", false, 2e6f, {0, 1.5f, 0.0f, 1.0f, 0.5f}, {1, 1, 1, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTKombKBSnittRec record;
        Start(record, c.bUltimate ? ultimate : serviceability);
        CTLastKBSnittRec loadCase;
        LoadCase(loadCase, c.m, 0.0f);
        CEnkKombQvRec entry;
        Entry(entry, c.entry);
        record.AddLoadCaseEntry(&loadCase, &entry, 0);
        ExpectFields(record, 15, c.shares);
    }
}

// A span-wise entry adds its spans one after the other into a working
// combination's record; added all at once on values held apart (and reset
// there first, as a run resets it), the record ends with the same bits as
// added span by span, the shares included.
TEST_F(EnvelopeTest, SpansAddedAtOnceAsOneByOne)
{
    struct SCase {
        const char* pszName;
        bool bUltimate;
        SEntry entry;
    };
    const SCase cases[] = {
        {"variable, serviceability", false, {1, 1.5f, 0.0f, 0.7f, 0.3f}},
        {"variable, both factors, ultimate", true, {1, 1.5f, 0.4f, 1.0f, 0.0f}},
        {"permanent", false, {0, 1.2f, 1.0f, 1.0f, 0.0f}},
        {"negative psi", false, {1, 1.5f, 0.0f, -0.5f, 0.2f}},
    };
    const std::vector<CTKombKBSnittRec::SLoadValues> spans = {
        {2.1e6f, -3100.0f, 7.0f}, {-1.3e6f, 900.0f, 0.0f}, {0.0f, 1200.0f, -5.0f},
        {3.7e5f, 0.0f, 2.5f},     {-4.9e6f, -2e4f, 1.0f},  {1.1e6f, 333.3f, 0.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CKombQvRec* pCombination = c.bUltimate ? ultimate : serviceability;
        CEnkKombQvRec entry;
        Entry(entry, c.entry);
        CTKombKBSnittRec oneByOne;
        Start(oneByOne, pCombination);
        for (const CTKombKBSnittRec::SLoadValues& span : spans) {
            CTLastKBSnittRec loadCase;
            LoadCase(loadCase, span[0], span[1], span[2]);
            ASSERT_EQ(oneByOne.AddLoadCaseEntry(&loadCase, &entry, 0), 1);
        }
        CTKombKBSnittRec atOnce;
        Start(atOnce, pCombination);
        atOnce.AddLoadCaseEntries(spans, &entry);
        EXPECT_EQ(Fields(atOnce, 1, CTKombKBSnittRec::kFieldCount),
                  Fields(oneByOne, 1, CTKombKBSnittRec::kFieldCount));
        // Reset on the held values first: what the record held before
        // leaves no trace.
        CTKombKBSnittRec reset;
        Start(reset, pCombination);
        SetFields(reset, 1, std::vector<float>(std::size_t(CTKombKBSnittRec::kFieldCount), 0.25f));
        reset.AddLoadCaseEntries(spans, &entry, TRUE);
        EXPECT_EQ(Fields(reset, 1, CTKombKBSnittRec::kFieldCount), Fields(oneByOne, 1, CTKombKBSnittRec::kFieldCount));
    }
}

// A combination's entries added on the held fields of its record end as
// ResetResult and the adds one by one on the record: load cases of either
// kind and nested combinations, in both combination types, whatever the
// record held before.
TEST_F(EnvelopeTest, EntriesAddedOnHeldFieldsAsOnTheRecord)
{
    struct SStep {
        bool bNested;
        SEntry entry;
        std::vector<float> values; // M, V, R of a load case; a nested record's fields
    };
    const std::vector<SStep> steps = {
        {false, {0, 1.2f, 1.0f, 1.0f, 0.0f}, {2.1e6f, -3100.0f, 7.0f}},
        {true,
         {2, 1.5f, 0.0f, 0.7f, 0.3f},
         {3, -1, 0.5f, -2, 1, 0, 4, 2, 0, -5, -1, 0.25f, 0.5f, -0.5f, 0.8f, 1.1f, 0.6f, 1.2f}},
        {false, {1, 1.5f, 0.4f, 0.7f, 0.3f}, {-1.3e6f, 900.0f, 0.0f}},
        {true,
         {1, 2.0f, 0.5f, 1.0f, 0.2f},
         {-1, 2, 0, -3, 1, 0, 2, -1, 0, -4, 1, 0, -0.5f, 0.25f, 0.4f, 1.0f, 0.9f, 1.3f}},
        {false, {1, 1.5f, 0.0f, -0.5f, 0.2f}, {0.0f, 1200.0f, -5.0f}},
    };
    for (CKombQvRec* pCombination : {serviceability, ultimate}) {
        SCOPED_TRACE(pCombination == ultimate ? "ultimate" : "serviceability");
        std::vector<std::unique_ptr<CEnkKombQvRec>> entries;
        std::vector<std::unique_ptr<CTLastKBSnittRec>> loadCases;
        std::vector<std::unique_ptr<CTKombKBSnittRec>> nested;
        CTKombKBSnittRec oneByOne;
        Start(oneByOne, pCombination);
        SetFields(oneByOne, 1, std::vector<float>(std::size_t(CTKombKBSnittRec::kFieldCount), 0.25f));
        oneByOne.ResetResult();
        CTKombKBSnittRec heldRecord;
        Start(heldRecord, pCombination);
        SetFields(heldRecord, 1, std::vector<float>(std::size_t(CTKombKBSnittRec::kFieldCount), 0.25f));
        CTKombKBSnittRec::CHeldCombination held(heldRecord);
        for (const SStep& step : steps) {
            CEnkKombQvRec& entry = *entries.emplace_back(std::make_unique<CEnkKombQvRec>());
            Entry(entry, step.entry);
            const SEntryFactors f = SEntryFactors::Of(&entry, step.bNested);
            if (step.bNested) {
                CTKombKBSnittRec& other = *nested.emplace_back(std::make_unique<CTKombKBSnittRec>());
                Start(other, pCombination);
                SetFields(other, 1, step.values);
                ASSERT_EQ(oneByOne.AddCombinationEntry(&other, &entry, 0), 1);
                held.AddCombination(other, f);
            } else {
                CTLastKBSnittRec& loadCase = *loadCases.emplace_back(std::make_unique<CTLastKBSnittRec>());
                LoadCase(loadCase, step.values[0], step.values[1], step.values[2]);
                ASSERT_EQ(oneByOne.AddLoadCaseEntry(&loadCase, &entry, 0), 1);
                held.AddLoadCase(loadCase, f, CTKombKBSnittRec::AddsLongTermShares(f, pCombination->GetType()));
            }
        }
        held.Store();
        EXPECT_EQ(Fields(heldRecord, 1, CTKombKBSnittRec::kFieldCount),
                  Fields(oneByOne, 1, CTKombKBSnittRec::kFieldCount));
    }
}

// The extremes start at -/+1e20 for the leads; a combination takes over a
// group whose lead it passes, with its share; a tie keeps the first.
TEST_F(EnvelopeTest, MergingIntoTheExtremes)
{
    CTExtrKBSnittRec extreme;
    extreme.OnInitNew();
    extreme.ResetResult();
    ExpectFields(extreme, 1, (std::vector<float>{-1e20f, 0, 0, 1e20f, 0, 0, -1e20f, 0, 0, 1e20f, 0, 0,
                                                         0, 0, 0, 0}));
    CTKombKBSnittRec first, second;
    Start(first, serviceability);
    Start(second, ultimate);
    SetFields(first, 1, {5, 1, 0, -2, 2, 0, 3, 1, 0, -4, 1, 0, 0, 0, 0.4f, 0.64f, 0.2f, 0.52f});
    SetFields(second, 1, {5, 9, 9, -3, 7, 7, 3, 9, 9, -1, 9, 9, 0, 0, 0.9f, 0.94f, 0.8f, 0.88f});
    EXPECT_EQ(extreme.UpdateExtremes(&first, 0), 1);
    EXPECT_EQ(extreme.UpdateExtremes(&second, 0), 1);
    ExpectFields(extreme, 1, (std::vector<float>{5, 1, 0, -3, 7, 7, 3, 1, 0, -4, 1, 0,
                                                         0.4f, 0.64f, 0.8f, 0.88f}));
}

// The span forces from the sections in order: the smallest moment with its
// position, the ends, and "**" when an interior peak of the largest moment
// is above an end value.
TEST_F(EnvelopeTest, TheSpanForcesMarkAnInteriorPeak)
{
    struct SCase {
        const char* pszName;
        std::vector<float> largest;
        const char* pszMarker;
    };
    const SCase cases[] = {
        {"peak inside", {0, 5, 0}, "**"},
        {"rising to the end", {0, 2, 5}, "  "},
        {"peak below both ends", {6, 2, 5, 3, 6}, "  "},
        {"peak above the start only", {0, 5, 3, 6}, "**"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CFeltKreftKBRec span;
        span.OnInitNew();
        span.SetReference(serviceability);
        span.ResetResult();
        const int n = int(c.largest.size());
        for (int i = 0; i < n; ++i) {
            CTKombKBSnittRec section;
            Start(section, serviceability);
            // Largest M, smallest M, largest V, smallest V.
            SetFields(section, 1, {c.largest[std::size_t(i)]});
            SetFields(section, 4, {-float(i)});
            SetFields(section, 7, {10.0f + float(i)});
            SetFields(section, 10, {-10.0f - float(i)});
            EXPECT_EQ(span.UpdateFromSection(&section, i, n, 1000.0f * float(i), -1), 1);
        }
        EXPECT_EQ(std::string(span.GetFieldString(7)), c.pszMarker);
        ExpectFields(span, 1, (std::vector<float>{1000.0f * float(n - 1), -float(n - 1), c.largest.front(),
                                                         10, c.largest.back(), -10.0f - float(n - 1)}));
    }
    // A combination that is not calculated keeps its smallest moment at 0.
    CFeltKreftKBRec skipped;
    skipped.OnInitNew();
    skipped.SetReference(doc->AddCombination(QV_COMB_SKIPPED, "Ikke"));
    skipped.ResetResult();
    EXPECT_EQ(skipped.GetFieldFloat(2), 0.0f);
}

// A run's extremes: index 0 from the ultimate combinations, index 1 from
// the serviceability ones (types 1 and 8); an extreme no combination
// reached keeps its start value; the span forces follow.
TEST_F(EnvelopeTest, TheExtremesOfARunByCombinationType)
{
    EXPECT_EQ(CCombinationExtremes::IndexOf(QV_COMB_ULTIMATE), 0);
    EXPECT_EQ(CCombinationExtremes::IndexOf(QV_COMB_SERVICEABILITY), 1);
    EXPECT_EQ(CCombinationExtremes::IndexOf(QV_COMB_STEELDISPL), 1);
    for (const int nType : {QV_COMB_SKIPPED, QV_COMB_FIRE, QV_COMB_STEEL})
        EXPECT_EQ(CCombinationExtremes::IndexOf(nType), -1) << nType;

    CKombQvRec* pFire = doc->AddCombination(QV_COMB_FIRE, "Brann");
    CStavQvElem* pSpan = doc->SteelSpan(0);
    pSpan->BuildSnitt(0.0f);
    const std::vector<CQvTverrElem*> sections = RecordsOfClass<CQvTverrElem>(pSpan->GetChildListById(QVL_SECTIONS));
    ASSERT_GE(sections.size(), 2u);
    const auto set = [&](CKombQvRec* pCombination, float largest) {
        for (CQvTverrElem* pSection : sections) {
            CTKombSnittRec* pRecord = pSection->FindKombSnittRec(pCombination, -1);
            ASSERT_NE(pRecord, nullptr);
            SetFields(*pRecord, 1, {largest, 0, 0, -largest, 0, 0, 1, 0, 0, -1, 0, 0});
        }
    };
    set(ultimate, 10.0f);
    set(serviceability, 4.0f);
    set(pFire, 99.0f);
    EXPECT_TRUE(CCombinationExtremes::Build(*doc->Run(), TRUE));
    CQvTverrElem* pSection = sections.front();
    EXPECT_EQ(pSection->FindKombSnittRec(nullptr, 0)->GetFieldFloat(1), 10.0f);
    EXPECT_EQ(pSection->FindKombSnittRec(nullptr, 1)->GetFieldFloat(1), 4.0f);
    CFeltKreftQvRec* pExtremeSpan = pSpan->FindFeltKreftRec(nullptr, 1);
    ASSERT_NE(pExtremeSpan, nullptr);
    EXPECT_EQ(pExtremeSpan->GetFieldFloat(2), -4.0f);

    // Without a serviceability combination index 1 keeps its start values.
    serviceability->SetFieldInt(QV_COMB_SKIPPED, CKombQvRec::fldType);
    EXPECT_TRUE(CCombinationExtremes::Build(*doc->Run(), TRUE));
    EXPECT_EQ(pSection->FindKombSnittRec(nullptr, 1)->GetFieldFloat(1), -1e20f);
    EXPECT_EQ(pSection->FindKombSnittRec(nullptr, 1)->GetFieldFloat(4), 1e20f);
    // A failed run merges nothing but answers FALSE.
    EXPECT_FALSE(CCombinationExtremes::Build(*doc->Run(), FALSE));
    EXPECT_EQ(pSection->FindKombSnittRec(nullptr, 0)->GetFieldFloat(1), -1e20f);
}

} // namespace
