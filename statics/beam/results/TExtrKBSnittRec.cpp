/*
 * Collects the extreme section forces of one section by comparing combination records, one at a
 * time, with what the record already holds. ResetResult has to come first, since it sets the
 * values the comparison starts from. UpdateExtremes then follows the envelope rule of the program:
 * groups are merged on fields held apart and written back at the end, while max/min pairs are
 * compared in the record itself, together with their accompanying records. The layout decides
 * which fields are registered and which an old file lacks.
 */
#include "statics/beam/results/TExtrKBSnittRec.h"

#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/BeamProgram.h"

#include <array>

namespace {

// Files before version 607 take format bit 0x10.
constexpr DWORD kOldFileFormat = 0x10;
// Dunmar's record: the four groups, then the long-term shares (from 607).
constexpr int kFirstDunmarShare = 13;

} // namespace

IMPLEMENT_SERIAL(CTExtrKBSnittRec, CTExtrBDSnittRec, VERSIONABLE_SCHEMA | 510)

const std::array<float CTExtrKBSnittRec::*, CTExtrKBSnittRec::kDunmarFieldCount> CTExtrKBSnittRec::kFieldMembers = {
    &CTExtrKBSnittRec::m_f1,  &CTExtrKBSnittRec::m_f2,  &CTExtrKBSnittRec::m_f3,  &CTExtrKBSnittRec::m_f4,
    &CTExtrKBSnittRec::m_f5,  &CTExtrKBSnittRec::m_f6,  &CTExtrKBSnittRec::m_f7,  &CTExtrKBSnittRec::m_f8,
    &CTExtrKBSnittRec::m_f9,  &CTExtrKBSnittRec::m_f10, &CTExtrKBSnittRec::m_f11, &CTExtrKBSnittRec::m_f12,
    &CTExtrKBSnittRec::m_f13, &CTExtrKBSnittRec::m_f14, &CTExtrKBSnittRec::m_f15, &CTExtrKBSnittRec::m_f16};

void CTExtrKBSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CAccompanied::DoFieldExchange(pDX);
    // Without vertical layouts only fields 1 to 12 are registered and m_f13 to m_f16 stay unused.
    // The program comes from the registration context here, whereas the other methods ask the
    // record's run.
    if (FieldRegistrationProgram().HasVerticalLayouts())
        ExchangeResultFloats(pDX, kFieldMembers.data(), kDunmarFieldCount, {1, 4, 8, 11});
    else
        ExchangeResultFloats(pDX, kFieldMembers.data(), kFieldCount, {1, 2, 9, 10});
}

void CTExtrKBSnittRec::ResetResult()
{
    if (ProgramOfRun(*this).HasVerticalLayouts()) {
        SectionGroups().ResetExtremes(this);
        SetResultFields(this, kFirstDunmarShare, kDunmarFieldCount, 0.0f);
        return;
    }
    // Each of the 12 extreme fields gets its accompanying record now, so that a later merge has
    // one to write into.
    m_values.Fill(kFieldCount);
    SetEnvelopeStart(this, 1, kFieldCount, kEnvelopeStart);
}

int CTExtrKBSnittRec::UpdateExtremes(CTKombSnittRec* pCombination, int /*nFlag*/)
{
    // A combination record of another class changes nothing and gives 0.
    auto* pK = dynamic_cast<CTKombKBSnittRec*>(pCombination);
    if (!pK)
        return 0;
    if (ProgramOfRun(*this).GetEnvelopeRule() == CBeamProgram::ruleGroups) {
        MergeCombination(*pK);
        return 1;
    }
    UpdateEnvelopePairs(this, m_values, pK, kFieldCount, [pK](int k) { return pK->GetValueRecord(k); });
    return 1;
}

void CTExtrKBSnittRec::MergeCombination(const CTKombKBSnittRec& rCombination)
{
    CHeldFields combination;
    rCombination.HoldFields(combination);
    MergeFrom(combination);
}

void CTExtrKBSnittRec::MergeCombination(const CTKombKBSnittRec::CFieldValues& combination)
{
    MergeFrom(combination);
}

template <class Combination>
void CTExtrKBSnittRec::MergeFrom(const Combination& combination)
{
    // The record's fields read once; the fields taken over go in in the
    // order of their ids, as the groups and then the shares take them.
    std::array<float, kDunmarFieldCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = this->*kFieldMembers[i];
    CHeldFields extreme;
    extreme.Load(values);
    // The long-term share and factor of a moment go with its group.
    const unsigned taken = SectionGroups().MergeExtremesTo(extreme, combination);
    // Bit n of the result tells that group n was replaced. If only bit 0 is set, combination
    // fields 15 and 16 go to 13 and 14 here, and 15 and 16 here keep the values of the older
    // smallest moment. The target ids are two lower because this record has no permanent part.
    for (const auto [nGroup, nFrom, nTo] : {std::array<int, 3>{0, 15, 13}, std::array<int, 3>{1, 17, 15}})
        if (taken & (1u << nGroup)) {
            extreme.SetFieldFloat(combination.GetFieldFloat(nFrom), nTo);
            extreme.SetFieldFloat(combination.GetFieldFloat(nFrom + 1), nTo + 1);
        }
    extreme.Store(this);
}

BOOL CTExtrKBSnittRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CAccompanied::GetFormatFlags(rFlags))
        return FALSE;
    if (ProgramOfRun(*this).HasVerticalLayouts())
        return ApplyFileVersion(GetFileVersion(), rFlags, CTKombKBSnittRec::kFirstFullVersion, QVFF_OPTIONALFIELDS);
    return ApplySiblingSkips(this, rFlags, CTKombKBSnittRec::kFirstFullVersion, kOldFileFormat);
}

void CTExtrKBSnittRec::OnFieldSerialized(int nFieldId, CArchive& ar)
{
    // Each pair is a field id and the number of values to pass over after it: one before field 1
    // is read, three after field 12.
    SkipSiblingValues(this, ar, nFieldId, {{0, 1}, {kFieldCount, 3}});
}

BOOL CTExtrKBSnittRec::IsFieldInFile(int nFieldId)
{
    // In a version 606 file field 12 is still left to the base class, while 13 to 16 are reported
    // absent.
    if (ProgramOfRun(*this).HasVerticalLayouts() && nFieldId >= kFirstDunmarShare && nFieldId <= kDunmarFieldCount
        && GetFileVersion() < CTKombKBSnittRec::kFirstFullVersion)
        return FALSE;
    return CAccompanied::IsFieldInFile(nFieldId);
}
