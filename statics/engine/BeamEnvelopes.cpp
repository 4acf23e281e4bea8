/*
 * Gathers load results into extremes. A working envelope goes through Init, which sets start
 * values that results are meant to beat, then Merge per alternative, which converts N and Nmm to
 * kN and kNm. SealEnvelopes then copies the section and support envelopes into compact ones whose
 * extremes share float records in one store. The section extremes of a limit state are taken from
 * sealed envelopes and point into their stores, so those stores must live until the extremes are
 * sealed themselves. Support extremes are instead merged from envelopes still in working form.
 */
#include "statics/engine/BeamEnvelopes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kKilo = 1e3;
constexpr double kMega = 1e6;

// Takes v as maximum and minimum of the pair (nMax, nMax + 1); answers
// which of them it set (1 max, 2 min, 3 both, 0 none).
template <std::size_t N>
int MergePair(std::array<double, N>& f, int nMax, double v)
{
    // Both comparisons are strict, so a tie keeps the earlier value and a NaN sets nothing. The
    // first value after Init normally sets both fields, answer 3.
    int nSet = 0;
    if (v > f[std::size_t(nMax)]) {
        f[std::size_t(nMax)] = v;
        nSet |= 1;
    }
    if (v < f[std::size_t(nMax) + 1]) {
        f[std::size_t(nMax) + 1] = v;
        nSet |= 2;
    }
    return nSet;
}

// MergePair, and the simultaneous values s of each extreme it sets.
template <class T, class V>
void MergePairWith(T& env, int nMax, double v, const V& s)
{
    const int nSet = MergePair(env.f, nMax, v);
    if (nSet & 1) {
        env.with[std::size_t(nMax)] = s;
        env.set |= 1u << nMax;
    }
    if (nSet & 2) {
        env.with[std::size_t(nMax) + 1] = s;
        env.set |= 1u << (nMax + 1);
    }
}

template <std::size_t N>
void InitPairs(std::array<double, N>& f, int nFirst, int nLast, double start)
{
    // nFirst must be a maximum field: from 1 to 4, fields 1 and 3 get -start, 2 and 4 get start.
    for (int i = nFirst; i <= nLast; ++i)
        f[std::size_t(i)] = (i - nFirst) % 2 == 0 ? -start : start;
}

// Extremes of pairs (nFirst, nFirst + 1) ... up to nLast, with the
// simultaneous values of fields up to nWith.
template <class T>
void UpdatePairsWith(T& ext, const T& k, int nFirst, int nLast, int nWith)
{
    for (int i = nFirst; i <= nLast; i += 2) {
        const std::size_t mx = std::size_t(i), mn = std::size_t(i) + 1;
        for (const std::size_t e : {mx, mn})
            if (e == mx ? k.f[e] > ext.f[e] : k.f[e] < ext.f[e]) {
                ext.f[e] = k.f[e];
                // Fields above nWith have an extreme but no slot in the with array, so this test
                // also keeps the index in range.
                if (int(e) <= nWith) {
                    ext.with[e] = k.with[e];
                    // The bit is taken over from k together with the values, so that set and with
                    // keep describing the same extreme.
                    ext.set = (ext.set & ~(1u << e)) | (k.set & (1u << e));
                }
            }
    }
}

// Compares magnitudes but keeps the sign: -5 stays against 3 and gives way to -7. On equal
// magnitudes the earlier value stays.
void TakeLarger(double& field, double v)
{
    if (std::fabs(v) > std::fabs(field))
        field = v;
}

// The simultaneous values of extreme k of a working envelope: its own
// copy (null when no alternative set it) or the record it names.
template <class Work>
const SSectionValues* ValuesOf(const Work& w, std::size_t k)
{
    return (w.set >> k) & 1u ? &w.with[k] : nullptr;
}

// Here the pointer itself tells whether the extreme was set: Init clears it to null.
const SAccompanyingValues* ValuesOf(const SSectionExtremesWork& w, std::size_t k)
{
    return w.with[k];
}

SAccompanyingValues RecordOf(const SSectionValues& values)
{
    SAccompanyingValues record{};
    // Value i moves to index i - 1, since a record has no unused index 0; the float cast rounds
    // the value.
    for (std::size_t i = 1; i < values.size(); ++i)
        record[i - 1] = float(values[i]);
    return record;
}

SAccompanyingValues RecordOf(const SAccompanyingValues& record)
{
    return record;
}

// Numbers the distinct records of the extremes 1 to N - 1 of a working
// envelope in their order; answers how many. Values are told apart by
// their bits: every extreme keeps exactly what it was merged with, the
// sign of a zero too.
template <class Work, std::size_t N>
std::size_t NameRecords(const Work& w, std::array<std::uint8_t, N>& slot)
{
    // firstField[r] is the extreme that first brought record r. If extremes 1 and 3 hold the same
    // values and 2 holds others, the slots become 0, 1, 0 and two records are counted.
    std::array<std::size_t, N> firstField{};
    std::size_t n = 0;
    for (std::size_t k = 1; k < N; ++k) {
        slot[k] = kNoRecord;
        const auto* pValues = ValuesOf(w, k);
        if (!pValues)
            continue;
        std::size_t r = 0;
        // Compares the contents, not the addresses, so equal records of different combinations are
        // merged too. Working values are compared as doubles, before RecordOf rounds them.
        while (r < n && std::memcmp(ValuesOf(w, firstField[r]), pValues, sizeof *pValues) != 0)
            ++r;
        if (r == n)
            firstField[n++] = k;
        slot[k] = std::uint8_t(r);
    }
    return n;
}

// The working envelopes in order into the compact ones that forEach(fn)
// hands to fn, their records into the store, sized once to them all.
template <class Work, class ForEach>
void Seal(const Work* pWork, std::vector<SAccompanyingValues>& store, const ForEach& forEach)
{
    // The first pass copies the extremes and counts the records. forEach must visit the envelopes
    // in the order of pWork in both passes, because w simply steps along.
    std::size_t nRecords = 0;
    const Work* w = pWork;
    forEach([&](auto& e) {
        e.f = w->f;
        nRecords += NameRecords(*w, e.with.slot);
        ++w;
    });
    // The store must not be one that the working envelopes point into, since it is emptied before
    // their records are read.
    store.clear();
    // The envelopes keep raw pointers into the store. Without the full reservation a later
    // push_back could move it and leave earlier pointers dangling.
    store.reserve(nRecords);
    w = pWork;
    forEach([&](auto& e) {
        // The address where this envelope's first record is about to be placed.
        e.with.pRecords = store.data() + store.size();
        std::size_t n = 0;
        // NameRecords hands out numbers in rising order, so slot n is first met at the extreme
        // that introduced it. Slots 0, 1, 0, 2 store the values of extremes 1, 2 and 4. kNoRecord
        // never matches, as n stays below it.
        for (std::size_t k = 1; k < e.with.slot.size(); ++k)
            if (e.with.slot[k] == n) {
                store.push_back(RecordOf(*ValuesOf(*w, k)));
                ++n;
            }
        ++w;
    });
}

} // namespace

void SealEnvelopes(const SSectionEnvelopeWork* pWork, std::vector<std::vector<SSectionEnvelope>>& sections,
                   std::vector<SAccompanyingValues>& store)
{
    Seal(pWork, store, [&](const auto& fn) {
        for (auto& span : sections)
            for (SSectionEnvelope& e : span)
                fn(e);
    });
}

// The records that the extremes point to must still be alive here; they are copied, so the sealed
// envelopes no longer depend on the combinations' stores.
void SealEnvelopes(const SSectionExtremesWork* pWork, std::vector<std::vector<SSectionEnvelope>>& sections,
                   std::vector<SAccompanyingValues>& store)
{
    Seal(pWork, store, [&](const auto& fn) {
        for (auto& span : sections)
            for (SSectionEnvelope& e : span)
                fn(e);
    });
}

void SealEnvelopes(const SSupportEnvelopeWork* pWork, std::vector<SSupportEnvelope>& supports,
                   std::vector<SAccompanyingValues>& store)
{
    Seal(pWork, store, [&](const auto& fn) {
        for (SSupportEnvelope& e : supports)
            fn(e);
    });
}

void SSectionEnvelopeWork::Init()
{
    InitPairs(f, 1, 12, kBeamEnvelopeStart);
    // The magnitude fields start from 0 because TakeLarger compares absolute values; a start of
    // 1e19 would never be replaced.
    std::fill(f.begin() + 13, f.end(), 0.0);
    set = 0; // the values of an extreme count once it is set
}

void SSectionEnvelopeWork::Merge(const SSectionValues& load, bool bAllMinimum)
{
    SSectionValues s{};
    // Moments (1, 5, 8) go from Nmm to kNm, forces from N to kN: 2.5e6 becomes 2.5 and 4000
    // becomes 4.
    for (int i = 1; i <= 8; ++i)
        s[std::size_t(i)] = load[std::size_t(i)] / (i == 1 || i == 5 || i == 8 ? kMega : kKilo);
    // The order must match kSectionValueOf. Values 3 and 7 have no extreme of their own and travel
    // only in s.
    const std::array<double, 6> q{s[1], s[2], s[4], s[5], s[6], s[8]};
    for (std::size_t j = 0; j < q.size(); ++j) {
        // For j = 2, the axial force, the magnitude goes to field 15 and the pair is 5/6.
        if (bAllMinimum)
            TakeLarger(f[13 + j], q[j]);
        MergePairWith(*this, int(2 * j + 1), q[j], s);
    }
}

void SSectionExtremesWork::Init()
{
    InitPairs(f, 1, 12, kBeamEnvelopeStart);
    std::fill(f.begin() + 13, f.end(), 0.0);
    with = {};
}

// Takes over the six pairs only; fields 13-18 stay at the 0 of Init. On a tie the earlier
// combination keeps its record.
void SSectionExtremesWork::UpdateExtremes(const SSectionEnvelope& k)
{
    for (std::size_t mx = 1; mx <= 11; mx += 2) {
        const std::size_t mn = mx + 1;
        if (k.f[mx] > f[mx]) {
            f[mx] = k.f[mx];
            // Stores an address inside the store of k's combination, not a copy.
            with[mx] = k.with.Record(mx);
        }
        if (k.f[mn] < f[mn]) {
            f[mn] = k.f[mn];
            with[mn] = k.with.Record(mn);
        }
    }
}

void SNodeEnvelope::Init()
{
    for (std::size_t i = 0; i < 5; ++i) {
        f[3 * i + 1] = -kBeamEnvelopeStart;
        f[3 * i + 2] = 0;
        f[3 * i + 3] = kBeamEnvelopeStart;
    }
}

void SNodeEnvelope::Merge(const SNodeValues& load, bool bAllMinimum)
{
    for (std::size_t i = 0; i < 5; ++i) {
        const double v = load[i + 1];
        f[3 * i + 1] = std::max(f[3 * i + 1], v);
        f[3 * i + 3] = std::min(f[3 * i + 3], v);
        // The middle field starts from 0, so it records only negative values of all-minimum
        // alternatives.
        if (bAllMinimum && v < f[3 * i + 2])
            f[3 * i + 2] = v;
    }
}

void SNodeExtremes::Init()
{
    InitPairs(f, 1, 10, kBeamEnvelopeStart);
}

void SNodeExtremes::UpdateExtremes(const SNodeEnvelope& k)
{
    // Triples become pairs and the middle field is dropped: for i = 2, fields 7 and 9 go to 5 and
    // 6.
    for (std::size_t i = 0; i < 5; ++i) {
        f[2 * i + 1] = std::max(f[2 * i + 1], k.f[3 * i + 1]);
        f[2 * i + 2] = std::min(f[2 * i + 2], k.f[3 * i + 3]);
    }
}

void SSupportEnvelopeWork::Init()
{
    InitPairs(f, 1, 10, kForceEnvelopeStart);
    // The shares start from 0, not from the large start values, so their maximum never falls below
    // 0 and their minimum never rises above it. Shares of 3 and 5 give 5 and 0.
    std::fill(f.begin() + 11, f.end(), 0.0);
    set = 0;
}

void SSupportEnvelopeWork::Merge(const SSupportValues& load)
{
    SSupportValues s{};
    for (int i = 1; i <= 8; ++i)
        s[std::size_t(i)] = load[std::size_t(i)] / (i == 2 || i == 7 || i == 8 ? kKilo : kMega);
    const std::array<double, 5> q{s[1], s[2], s[6], s[7], s[8]};
    for (std::size_t j = 0; j < q.size(); ++j)
        MergePairWith(*this, int(2 * j + 1), q[j], s);
    // Values 3, 4 and 5 go to the pairs 11/12, 13/14 and 15/16, without simultaneous values.
    for (std::size_t k = 0; k < 3; ++k)
        MergePair(f, int(11 + 2 * k), s[3 + k]);
}

void SSupportEnvelopeWork::UpdateExtremes(const SSupportEnvelopeWork& k)
{
    // Pairs up to 15/16 are compared, but just fields 1-10 carry simultaneous values.
    UpdatePairsWith(*this, k, 1, 15, 10);
}

namespace {

// (value of the deflection record, max, flagged, min) of the displacement
// table; the flagged field is taken from the record as listed.
struct SDisplacementField {
    int r, nMax, nFlagged, nMin;
};
constexpr std::array<SDisplacementField, 6> kDisplacementFields{{
    {4, 1, 9, 2}, {3, 6, 8, 11}, {2, 5, 7, 10}, {7, 3, 16, 4}, {6, 13, 15, 18}, {5, 12, 14, 17},
}};
// The flagged fields that merge takes and the record value each takes.
struct SFlaggedSource {
    int nField, r;
};
constexpr std::array<SFlaggedSource, 6> kFlaggedSources{{
    {9, 4}, {8, 3}, {7, 3}, {16, 7}, {15, 6}, {14, 6},
}};

} // namespace

void SSectionDisplacementEnvelope::Init()
{
    for (const SDisplacementField& d : kDisplacementFields) {
        f[std::size_t(d.nMax)] = -kBeamEnvelopeStart;
        f[std::size_t(d.nFlagged)] = 0;
        f[std::size_t(d.nMin)] = kBeamEnvelopeStart;
    }
    bMarked = false;
}

void SSectionDisplacementEnvelope::Merge(const SDeflectionValues& r, bool bAllMinimum)
{
    for (const SDisplacementField& d : kDisplacementFields) {
        const double v = r[std::size_t(d.r)];
        f[std::size_t(d.nMax)] = std::max(f[std::size_t(d.nMax)], v);
        f[std::size_t(d.nMin)] = std::min(f[std::size_t(d.nMin)], v);
    }
    if (!bAllMinimum)
        return;
    // Stays set until the next Init, once one all-minimum alternative has been merged.
    bMarked = true;
    for (const SFlaggedSource& s : kFlaggedSources)
        TakeLarger(f[std::size_t(s.nField)], r[std::size_t(s.r)]);
}

void SSectionDisplacementExtremes::Init()
{
    InitPairs(f, 1, 4, kBeamEnvelopeStart);
}

// Only the deflections of both planes are carried on; their field numbers 1-4 are the same in both
// types.
void SSectionDisplacementExtremes::UpdatePairs(const SSectionDisplacementEnvelope& k)
{
    f[1] = std::max(f[1], k.f[1]);
    f[2] = std::min(f[2], k.f[2]);
    f[3] = std::max(f[3], k.f[3]);
    f[4] = std::min(f[4], k.f[4]);
}

void SSpanForces::Reset(bool bCalculated)
{
    f = {};
    // Without a calculation the smallest moment starts at 0, so only a negative one can replace
    // it.
    f[2] = bCalculated ? kForceEnvelopeStart : 0;
    // Below ordinary moments, so a span without a peak does not set bInteriorPeak.
    m_peak = -kForceEnvelopeStart;
    f[8] = kForceEnvelopeStart;
    f[10] = -kForceEnvelopeStart;
    f[12] = kForceEnvelopeStart;
    f[13] = -kForceEnvelopeStart;
    f[14] = kForceEnvelopeStart;
    bInteriorPeak = false;
    m_previous = 0;
    m_bRising = false;
}

// Call it after Reset with i running from 0 to n - 1, because the peak search remembers the
// previous section. Positions belong to the first section that reaches the extreme.
void SSpanForces::UpdateFromSection(const SSectionEnvelope& s, int i, int n, double x)
{
    const double m = s.f[1];
    if (i == 0) {
        f[3] = m;
        f[4] = s.f[3];
        m_bRising = false;
    } else {
        // A peak is recorded when the moment falls after a rise. Equal neighbours leave the state
        // alone: 2, 5, 5, 3 records 5 at the fourth section. A rise that lasts to the end records
        // nothing.
        if (m_bRising && m < m_previous) {
            m_bRising = false;
            m_peak = std::max(m_peak, m_previous);
        }
        if (!m_bRising && m > m_previous)
            m_bRising = true;
    }
    m_previous = m;
    if (s.f[2] < f[2]) {
        f[2] = s.f[2];
        f[1] = x;
    }
    f[8] = std::min(f[8], s.f[6]);
    if (s.f[7] > f[10]) {
        f[10] = s.f[7];
        f[9] = x;
    }
    if (s.f[8] < f[12]) {
        f[12] = s.f[8];
        f[11] = x;
    }
    f[13] = std::max(f[13], s.f[9]);
    f[14] = std::min(f[14], s.f[10]);
    if (i + 1 == n) {
        f[5] = m;
        f[6] = s.f[4];
        // True when the peak exceeds at least one end: with ends 10 and 4 a peak of 6 counts, with
        // ends 10 and 8 it does not.
        bInteriorPeak = !(m >= m_peak && f[3] >= m_peak);
    }
}

void SSpanDisplacements::Reset()
{
    f = {};
    // Field 5 stays at 0 because it is merged by magnitude.
    f[1] = f[4] = -kForceEnvelopeStart;
    f[2] = f[3] = f[6] = kForceEnvelopeStart;
}

void SSpanDisplacements::Merge(const SSectionDisplacementEnvelope& r)
{
    f[1] = std::max({f[1], r.f[1], r.f[2]});
    f[3] = std::min({f[3], r.f[1], r.f[2]});
    f[2] = std::min(f[2], r.f[9]);
    f[4] = std::max({f[4], r.f[3], r.f[4]});
    f[6] = std::min({f[6], r.f[3], r.f[4]});
    TakeLarger(f[5], r.f[16]);
}
