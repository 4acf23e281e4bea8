#pragma once
// CTExtrKBSnittRec: the extreme section forces of a continuous-beam section
// over the combinations of one limit state (list 141: 0 ultimate, 1
// serviceability): the max/min pairs 1-12 of the combination records, each
// with the accompanying values of the combination that gave it.
//
// Dunmar's record holds the four groups 1-12 of its combination records,
// then 13/14 the long-term share and factor of the largest M, 15/16 those
// of the smallest M (absent before version 607).

#include "statics/beam/results/Accompanied.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/model/results/TExtrBDSnittRec.h"

#include <array>

class CTExtrKBSnittRec final : public CAccompanied<CTExtrBDSnittRec, 12, CTilhLastKBSnittRec> {
    DECLARE_SERIAL(CTExtrKBSnittRec)
public:
    static constexpr int kFieldCount = 12;

    // Every maximum at -1e19, every minimum at +1e19.
    void ResetResult() override;
    // A larger maximum or smaller minimum of the combination record
    // replaces the extreme together with its accompanying values.
    int UpdateExtremes(CTKombSnittRec* pCombination, int nFlag) override;
    // Dunmar's merge of UpdateExtremes, for a combination record known to
    // be one of this program. Only with Dunmar's layout.
    void MergeCombination(const CTKombKBSnittRec& rCombination);
    // The same with the combination record's fields held apart.
    void MergeCombination(const CTKombKBSnittRec::CFieldValues& combination);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // Files of version 606 or older lack nothing here but take format bit
    // 0x10; a file of the sibling planar program holds one value more
    // after field 0 and three after field 12, which are passed over.
    BOOL GetFormatFlags(DWORD& rFlags) override;
    void OnFieldSerialized(int nFieldId, CArchive& ar) override;
    BOOL IsFieldInFile(int nFieldId) override;

private:
    // MergeCombination on anything that reads fields as a record does.
    template <class Combination>
    void MergeFrom(const Combination& combination);

    static constexpr int kDunmarFieldCount = 16;
    // The members of Dunmar's fields 1 to kDunmarFieldCount.
    static const std::array<float CTExtrKBSnittRec::*, kDunmarFieldCount> kFieldMembers;

    float m_f1 = 0, m_f2 = 0, m_f3 = 0, m_f4 = 0, m_f5 = 0, m_f6 = 0;
    float m_f7 = 0, m_f8 = 0, m_f9 = 0, m_f10 = 0, m_f11 = 0, m_f12 = 0;
    float m_f13 = 0, m_f14 = 0, m_f15 = 0, m_f16 = 0;
};
