#pragma once
// The envelopes of the continuous-beam calculation: per combination over
// its load-factor alternatives (kN, kNm, mm), each extreme with the values
// of the alternative that produced it, and the extremes over all
// combinations of one limit state. Arrays are indexed by the field ids of
// the result records that the run record fills from them (index 0 unused).

#include <array>
#include <cstdint>
#include <vector>

// The values of one load set at a section, N and Nmm: 1 vertical moment,
// 2 vertical shear, 3 third vertical component, 4 axial force,
// 5 horizontal moment, 6 horizontal shear, 7 third horizontal component,
// 8 torsional moment.
using SSectionValues = std::array<double, 9>;

// Start values of an envelope.
inline constexpr double kBeamEnvelopeStart = 1e19;
inline constexpr double kForceEnvelopeStart = 1e20;

// A record of simultaneous values as the result records keep it: fields
// 1-8 (kN, kNm) in their precision.
using SAccompanyingValues = std::array<float, 8>;

// An extreme whose record is none: no alternative set it.
inline constexpr std::uint8_t kNoRecord = 0xFF;

// The simultaneous values of the extremes 1 to N - 1 of an envelope. The
// extremes that one alternative set share their record: the envelope
// names, per extreme field, one of its distinct records, which lie
// together in the store of its combination or limit state (valid while
// that is). The value an extreme is an extreme of (kValueOf) is the
// extreme itself, in full.
template <std::size_t N, const std::array<std::uint8_t, N>& kValueOf>
struct SAccompanyingRecords {
    explicit SAccompanyingRecords(const double* pExtremes) : m_pExtremes(pExtremes) {}
    SAccompanyingRecords(const SAccompanyingRecords&) = delete;
    SAccompanyingRecords& operator=(const SAccompanyingRecords&) = delete;

    // The values of extreme field k, fields 1-8 (index 0 unused); all 0
    // for an extreme no alternative set.
    std::array<double, 9> operator[](std::size_t k) const
    {
        std::array<double, 9> values{};
        const SAccompanyingValues* pRecord = Record(k);
        if (!pRecord)
            return values;
        for (std::size_t i = 1; i < values.size(); ++i)
            values[i] = (*pRecord)[i - 1];
        values[kValueOf[k]] = m_pExtremes[k];
        return values;
    }
    const SAccompanyingValues* Record(std::size_t k) const
    {
        return pRecords && slot[k] != kNoRecord ? pRecords + slot[k] : nullptr;
    }
    void NameAs(const SAccompanyingRecords& other)
    {
        pRecords = other.pRecords;
        slot = other.slot;
    }

    const SAccompanyingValues* pRecords = nullptr; // the first of the envelope's records
    std::array<std::uint8_t, N> slot{};            // per extreme field, its record from the first

private:
    const double* m_pExtremes; // the envelope's fields
};

// An envelope of nFields fields whose extremes 1 to N - 1 name their
// records.
template <std::size_t nFields, std::size_t N, const std::array<std::uint8_t, N>& kValueOf>
struct SCompactEnvelope {
    SCompactEnvelope() = default;
    SCompactEnvelope(const SCompactEnvelope& other) : f(other.f) { with.NameAs(other.with); }
    SCompactEnvelope& operator=(const SCompactEnvelope& other)
    {
        f = other.f;
        with.NameAs(other.with);
        return *this;
    }

    std::array<double, nFields> f{};
    SAccompanyingRecords<N, kValueOf> with{f.data()};
};

// Per extreme field of a section envelope, the value it is an extreme of.
inline constexpr std::array<std::uint8_t, 13> kSectionValueOf{0, 1, 1, 2, 2, 4, 4, 5, 5, 6, 6, 8, 8};

// 1/2 max/min vertical moment, 3/4 vertical shear, 5/6 axial force, 7/8
// horizontal moment, 9/10 horizontal shear, 11/12 torsion; 13-18 the
// largest magnitudes of all-minimum alternatives.
struct SSectionEnvelope : SCompactEnvelope<19, 13, kSectionValueOf> {};

// A section envelope while alternatives are merged into it: every extreme
// with its own copy of the simultaneous values.
struct SSectionEnvelopeWork {
    std::array<double, 19> f{};
    // Per extreme field 1-12: the simultaneous values (fields 1-8, kN, kNm).
    std::array<SSectionValues, 13> with{};
    std::uint32_t set = 0; // the extreme fields an alternative set, by bit

    void Init();
    void Merge(const SSectionValues& load, bool bAllMinimum);
};

// The extremes of a section over the combinations of a limit state while
// they are merged: each extreme names the record of the combination that
// set it (none: all 0).
struct SSectionExtremesWork {
    std::array<double, 19> f{};
    std::array<const SAccompanyingValues*, 13> with{};

    void Init();
    // A larger maximum or smaller minimum replaces the value with its
    // simultaneous values.
    void UpdateExtremes(const SSectionEnvelope& k);
};

// Copies working envelopes, in the order of sections[span][point] (sized
// by the caller), into their compact form; the distinct records of each
// one's extremes go to the store, which the envelopes then name.
void SealEnvelopes(const SSectionEnvelopeWork* pWork, std::vector<std::vector<SSectionEnvelope>>& sections,
                   std::vector<SAccompanyingValues>& store);
void SealEnvelopes(const SSectionExtremesWork* pWork, std::vector<std::vector<SSectionEnvelope>>& sections,
                   std::vector<SAccompanyingValues>& store);

// Node displacements of a load set: 1 rotation and 2 displacement of
// plane 2, 3 axial, 4 rotation and 5 displacement of plane 3.
using SNodeValues = std::array<double, 6>;

struct SNodeEnvelope {
    // Per value i (0-4): 3i + 1 max, 3i + 2 the smallest of all-minimum
    // alternatives (from 0), 3i + 3 min.
    std::array<double, 16> f{};
    void Init();
    void Merge(const SNodeValues& load, bool bAllMinimum);
};

struct SNodeExtremes {
    std::array<double, 11> f{}; // pairs (2i + 1 max, 2i + 2 min)
    void Init();
    void UpdateExtremes(const SNodeEnvelope& k);
};

// Support forces of a load set, N and Nmm: 1 vertical moment, 2 vertical
// force, 3-5 the moment's shares (spring, column below, column above),
// 6 horizontal moment, 7 axial force, 8 horizontal force.
using SSupportValues = std::array<double, 9>;

// Per extreme field of a support envelope, the value it is an extreme of.
inline constexpr std::array<std::uint8_t, 11> kSupportValueOf{0, 1, 1, 2, 2, 6, 6, 7, 7, 8, 8};

// 1/2 vertical moment, 3/4 vertical force, 5/6 horizontal moment, 7/8
// axial force, 9/10 horizontal force, each with its simultaneous values
// (kN and kNm); 11-16 the shares.
struct SSupportEnvelope : SCompactEnvelope<17, 11, kSupportValueOf> {};

// A support envelope while alternatives or combinations are merged into it.
struct SSupportEnvelopeWork {
    std::array<double, 17> f{};
    std::array<SSupportValues, 11> with{};
    std::uint32_t set = 0; // the extreme fields an alternative set, by bit
    void Init();
    void Merge(const SSupportValues& load);
    void UpdateExtremes(const SSupportEnvelopeWork& k);
};

// As the section envelopes, per model node.
void SealEnvelopes(const SSupportEnvelopeWork* pWork, std::vector<SSupportEnvelope>& supports,
                   std::vector<SAccompanyingValues>& store);

// Curvature and deflection of a section for one load set, per plane:
// 2 curvature, 3 second integral, 4 first integral (deflection) of
// plane 2; 5, 6, 7 the same of plane 3.
using SDeflectionValues = std::array<double, 8>;

struct SSectionDisplacementEnvelope {
    // (max, flagged, min) per plane and kind: plane 2 deflection 1/9/2,
    // second integral 6/8/11, curvature 5/7/10; plane 3 deflection 3/16/4,
    // second integral 13/15/18, curvature 12/14/17.
    std::array<double, 19> f{};
    bool bMarked = false;
    void Init();
    void Merge(const SDeflectionValues& r, bool bAllMinimum);
};

struct SSectionDisplacementExtremes {
    std::array<double, 5> f{}; // 1/2 max/min deflection plane 2, 3/4 plane 3
    void Init();
    void UpdatePairs(const SSectionDisplacementEnvelope& k);
};

// The span forces of a member for one combination or limit state.
struct SSpanForces {
    // 1 position of the smallest vertical moment, 2 smallest vertical
    // moment, 3/4 largest vertical moment and shear at the start, 5/6 the
    // largest vertical moment and the smallest shear at the end, 8 smallest
    // axial force, 9/10 position and value of the largest horizontal
    // moment, 11/12 of the smallest, 13/14 largest and smallest horizontal
    // shear.
    std::array<double, 15> f{};
    // Field 7: the largest moment inside the span exceeds an end value.
    bool bInteriorPeak = false;

    void Reset(bool bCalculated);
    // The sections of the span in order (K or extreme section envelopes).
    void UpdateFromSection(const SSectionEnvelope& s, int i, int n, double x);

private:
    double m_peak = 0;
    double m_previous = 0;
    bool m_bRising = false;
};

// The span displacements of a member.
struct SSpanDisplacements {
    std::array<double, 7> f{};
    void Reset();
    void Merge(const SSectionDisplacementEnvelope& r);
};
