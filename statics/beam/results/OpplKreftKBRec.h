#pragma once
// The support forces of a continuous-beam node. Per load case (list 137,
// N and Nmm): 1 vertical support moment, 2 vertical force, 3-5 the moment's
// shares of the spring, the column below and the column above, 6
// horizontal moment, 7 axial force, 8 horizontal force. Per combination
// (138) and over a limit state (142), kN and kNm: the max/min pairs 1/2
// vertical moment, 3/4 vertical force, 5/6 horizontal moment, 7/8 axial
// force, 9/10 horizontal force, 11-16 the three shares, each extreme with
// its accompanying values (list 1266).
//
// Dunmar's records: per load case (N, Nmm) 1 support moment, 2 support
// force, 3-5 the moment's parts of the spring, the column below and the
// column above; per combination and over a limit state (kN, kNm) four
// groups of five: 1-5 largest moment with its force and parts, 6-10
// smallest moment, 11-15 largest force with its moment and parts, 16-20
// smallest force.

#include "statics/beam/results/Accompanied.h"
#include "statics/beam/results/EnvelopeRule.h"
#include "statics/model/results/OpplExtKreftRec.h"
#include "statics/model/results/OpplKKreftRec.h"
#include "statics/model/results/OpplLKreftRec.h"

class COpplLKreftKBRec : public COpplLKreftRec {
    DECLARE_SERIAL(COpplLKreftKBRec)
public:
    static constexpr int kValues = 8;
    static constexpr int kDunmarValues = 5;

    void ResetResult() override;
    // Row R (1 x 7) of the end forces of a member at this node through the
    // transfer T (1 x 3); the node's stiffness shares split the moment.
    int AddEndForceRow(int nCount, const CQvMatrise& row, const CQvMatrise& transfer) override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

private:
    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0, m_f7 = 0, m_f8 = 0;
};

// The envelope fields and accompanying values that the combination and
// extreme records of the support forces share.
class CSupportEnvelope {
public:
    static constexpr int kFieldCount = 16;
    static constexpr int kAccompanied = 10;
    static constexpr int kDunmarFieldCount = 20;

    static constexpr std::initializer_list<int> kSigned = {1, 2, 9, 10, 11, 12, 13, 14, 15, 16};
    // Dunmar's moment fields, shown negated.
    static constexpr std::initializer_list<int> kDunmarSigned = {1, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20};
    // The fields of the running program's layout.
    template <class R>
    static void Exchange(CQvDataExchange* pDX, float R::* const (&members)[kDunmarFieldCount]);
    // Pairs 1-10 at -/+1e20, the shares 0.
    static void InitExtremes(CQvRecord* pRecord, CAccompanyingValues& values);
    static void MergeLoadCase(CQvRecord* pRecord, CAccompanyingValues& values, COpplLKreftKBRec* pLoadCase);
};

class COpplKKreftKBRec
    : public CEnvelopeRule<CAccompanied<COpplKKreftRec, CSupportEnvelope::kFieldCount, COpplLKreftKBRec>,
                           COpplKKreftRec, COpplLKreftRec> {
    DECLARE_SERIAL(COpplKKreftKBRec)
public:
    void ResetResult() override;
    void InitExtremes() { CSupportEnvelope::InitExtremes(this, m_values); }
    void MergeLoadCase(COpplLKreftKBRec* pLoadCase) { CSupportEnvelope::MergeLoadCase(this, m_values, pLoadCase); }
    void CopyResultFrom(CQvRecord* pCombination, COpplKKreftKBRec* pOther);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // A file of the sibling planar program holds four values more after
    // field 0, which are passed over.
    BOOL GetFormatFlags(DWORD& rFlags) override;
    void OnFieldSerialized(int nFieldId, CArchive& ar) override;

protected:
    const CEnvelopeGroups& Groups() const override { return SupportGroups(); }

private:
    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0, m_f7 = 0, m_f8 = 0;
    float m_f9 = 0, m_f10 = 0, m_f11 = 0, m_f12 = 0, m_f13 = 0, m_f14 = 0, m_f15 = 0, m_f16 = 0;
    float m_f17 = 0, m_f18 = 0, m_f19 = 0, m_f20 = 0;
};

class COpplExtKreftKBRec : public CAccompanied<COpplExtKreftRec, CSupportEnvelope::kFieldCount, COpplLKreftKBRec> {
    DECLARE_SERIAL(COpplExtKreftKBRec)
public:
    void ResetResult() override;
    int UpdateExtremes(COpplKKreftRec* pCombination, int nFlag) override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // A file of the sibling planar program holds four values more after
    // field 0, which are passed over.
    BOOL GetFormatFlags(DWORD& rFlags) override;
    void OnFieldSerialized(int nFieldId, CArchive& ar) override;

private:
    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0, m_f7 = 0, m_f8 = 0;
    float m_f9 = 0, m_f10 = 0, m_f11 = 0, m_f12 = 0, m_f13 = 0, m_f14 = 0, m_f15 = 0, m_f16 = 0;
    float m_f17 = 0, m_f18 = 0, m_f19 = 0, m_f20 = 0;
};
