#pragma once
// The node displacements of the continuous beam: per load case the five
// node values (list 139), per combination five triples max, flagged, min
// (list 140) and over the combinations of a limit state five pairs max,
// min (list 143). The sibling planar program has the first two values.
//
// Dunmar's records: per load case 1 rotation, 2 displacement; per
// combination and over a limit state four groups: 1/2 largest rotation
// with its displacement, 3/4 smallest rotation, 5/6 largest displacement
// with its rotation, 7/8 smallest displacement.

#include "statics/beam/results/EnvelopeRule.h"
#include "statics/model/results/KnutExtForskyRec.h"
#include "statics/model/results/KnutKForskyRec.h"
#include "statics/model/results/KnutLForskyRec.h"

class CKnutLForskyKBRec : public CKnutLForskyRec {
    DECLARE_SERIAL(CKnutLForskyKBRec)
public:
    static constexpr int kValues = 5;
    static constexpr int kDunmarValues = 2;

    void ResetResult() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

private:
    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0;
};

class CKnutKForskyKBRec : public CEnvelopeRule<CKnutKForskyRec, CKnutKForskyRec, CKnutLForskyRec> {
    DECLARE_SERIAL(CKnutKForskyKBRec)
public:
    static constexpr int kFieldCount = 15;
    static constexpr int kDunmarFieldCount = 8;

    void ResetResult() override;
    // Maxima at -1e19, flagged values 0, minima at +1e19.
    void InitExtremes();
    // One alternative's load-case values into the triples; with the flag
    // the flagged value takes a smaller one.
    void MergeLoadCase(CKnutLForskyKBRec* pLoadCase, BOOL bFlag);
    // Type 1 max, 2 flagged, 3 min (1 and 3 exchanged with swap) of the
    // value of a kind (2, 4, 6, 5; any other the first value).
    double GetValue(int nType, int nKind, BOOL bSwap) override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

protected:
    const CEnvelopeGroups& Groups() const override { return NodeGroups(); }

private:
    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0, m_f7 = 0, m_f8 = 0;
    float m_f9 = 0, m_f10 = 0, m_f11 = 0, m_f12 = 0, m_f13 = 0, m_f14 = 0, m_f15 = 0;
};

class CKnutExtForskyKBRec : public CKnutExtForskyRec {
    DECLARE_SERIAL(CKnutExtForskyKBRec)
public:
    static constexpr int kFieldCount = 10;

    void ResetResult() override;
    int UpdateExtremes(CKnutKForskyRec* pCombination, int nFlag) override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

private:
    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0, m_f7 = 0, m_f8 = 0, m_f9 = 0, m_f10 = 0;
};
