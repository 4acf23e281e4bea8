/*
 * Carries node displacements up through three levels: load-case values are merged into the max,
 * flagged and min triples of a combination, and those triples into the max and min pairs of a
 * limit state. Field ids carry the layout: value i, counted from 0, has the triple 3i + 1 to 3i +
 * 3 and the pair 2i + 1 and 2i + 2. InitExtremes has to run before a combination's first
 * MergeLoadCase, because ResetResult leaves zeros there. Programs with vertical layouts use fewer
 * fields, and under the group rule NodeGroups does the limit state merging instead.
 */
#include "statics/beam/results/KnutForskyKBRec.h"

#include "statics/beam/common/RunProgram.h"
#include "statics/beam/results/EnvelopeGroups.h"
#include "statics/beam/results/ResultFields.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/BeamProgram.h"

IMPLEMENT_SERIAL(CKnutLForskyKBRec, CKnutLForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CKnutKForskyKBRec, CKnutKForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CKnutExtForskyKBRec, CKnutExtForskyRec, VERSIONABLE_SCHEMA | 510)

// Per load case.

void CKnutLForskyKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CKnutLForskyRec::DoFieldExchange(pDX);
    using R = CKnutLForskyKBRec;
    static constexpr float R::*kFields[] = {&R::m_f1, &R::m_f2, &R::m_f3, &R::m_f4, &R::m_f5};
    // The layout is chosen by the program whose fields are being registered, whereas ResetResult
    // asks the program of the record's own run.
    if (FieldRegistrationProgram().HasVerticalLayouts())
        ExchangeResultFloats(pDX, kFields, kDunmarValues, {}, nullptr);
    else
        ExchangeResultFloats(pDX, kFields, {});
}

BOOL CKnutLForskyKBRec::GetFormatFlags(DWORD& rFlags)
{
    return CKnutLForskyRec::GetFormatFlags(rFlags) && ApplySiblingFormat(this, rFlags);
}

// In a sibling document fields 3 to 5 count as absent, which leaves the first two values to be
// read; in other documents the base class alone decides.
BOOL CKnutLForskyKBRec::IsFieldInFile(int nFieldId)
{
    return IsInSiblingFile(this, nFieldId, 3, kValues) && CKnutLForskyRec::IsFieldInFile(nFieldId);
}

void CKnutLForskyKBRec::ResetResult()
{
    SetResultFields(this, 1, ProgramOfRun(*this).HasVerticalLayouts() ? kDunmarValues : kValues, 0.0f);
}

// Per combination.

void CKnutKForskyKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CKnutKForskyRec::DoFieldExchange(pDX);
    using R = CKnutKForskyKBRec;
    // The entries stand in field id order, the order on which the 3i + 1 arithmetic of the merging
    // methods rests.
    static constexpr float R::*kFields[] = {&R::m_f1, &R::m_f2,  &R::m_f3,  &R::m_f4,  &R::m_f5,
                                            &R::m_f6, &R::m_f7,  &R::m_f8,  &R::m_f9,  &R::m_f10,
                                            &R::m_f11, &R::m_f12, &R::m_f13, &R::m_f14, &R::m_f15};
    if (FieldRegistrationProgram().HasVerticalLayouts())
        ExchangeResultFloats(pDX, kFields, kDunmarFieldCount, {}, nullptr);
    else
        ExchangeResultFloats(pDX, kFields, {});
}

BOOL CKnutKForskyKBRec::GetFormatFlags(DWORD& rFlags)
{
    return CKnutKForskyRec::GetFormatFlags(rFlags) && ApplySiblingFormat(this, rFlags);
}

BOOL CKnutKForskyKBRec::IsFieldInFile(int nFieldId)
{
    return IsInSiblingFile(this, nFieldId, 9, kFieldCount) && CKnutKForskyRec::IsFieldInFile(nFieldId);
}

void CKnutKForskyKBRec::ResetResult()
{
    SetResultFields(this, 1, ProgramOfRun(*this).HasVerticalLayouts() ? kDunmarFieldCount : kFieldCount, 0.0f);
}

// The far starts let the first merged value replace both maximum and minimum. The flagged value
// starts at 0, so only a negative value can ever replace it.
void CKnutKForskyKBRec::InitExtremes()
{
    for (int i = 0; i < CKnutLForskyKBRec::kValues; ++i) {
        SetFieldFloat(-kEnvelopeStart, 3 * i + 1);
        SetFieldFloat(0.0f, 3 * i + 2);
        SetFieldFloat(kEnvelopeStart, 3 * i + 3);
    }
}

void CKnutKForskyKBRec::MergeLoadCase(CKnutLForskyKBRec* pLoadCase, BOOL bFlag)
{
    if (!pLoadCase)
        return;
    for (int i = 0; i < CKnutLForskyKBRec::kValues; ++i) {
        // Value i + 1 feeds triple i. With i = 1 and v = -3 just after InitExtremes, fields 4 and
        // 6 both become -3, and field 5 becomes -3 only when bFlag is set. The tests are
        // independent, not else branches, because one value can be both largest and smallest so
        // far.
        const float v = pLoadCase->GetFieldFloat(i + 1);
        if (v > GetFieldFloat(3 * i + 1))
            SetFieldFloat(v, 3 * i + 1);
        if (v < GetFieldFloat(3 * i + 3))
            SetFieldFloat(v, 3 * i + 3);
        if (bFlag && v < GetFieldFloat(3 * i + 2))
            SetFieldFloat(v, 3 * i + 2);
    }
}

// Reads one member of a triple: nKind selects the triple and nType the place in it. Type 1, kind 4
// with swap becomes type 3, so p = 2 and field 9 is returned, the minimum of the third value.
double CKnutKForskyKBRec::GetValue(int nType, int nKind, BOOL bSwap)
{
    if (bSwap && (nType == 1 || nType == 3))
        nType = 4 - nType;
    // A type other than 2 or 3 falls back to the maximum.
    const int p = nType == 2 ? 1 : (nType == 3 ? 2 : 0);
    switch (nKind) {
    case 2:
        return GetFieldFloat(p + 4);
    case 4:
        return GetFieldFloat(p + 7);
    case 6:
        return GetFieldFloat(p + 10);
    case 5:
        return GetFieldFloat(p + 13);
    default:
        return GetFieldFloat(p + 1);
    }
}

// Over the combinations of a limit state.

void CKnutExtForskyKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CKnutExtForskyRec::DoFieldExchange(pDX);
    using R = CKnutExtForskyKBRec;
    static constexpr float R::*kFields[] = {&R::m_f1, &R::m_f2, &R::m_f3, &R::m_f4, &R::m_f5,
                                            &R::m_f6, &R::m_f7, &R::m_f8, &R::m_f9, &R::m_f10};
    if (FieldRegistrationProgram().HasVerticalLayouts())
        ExchangeResultFloats(pDX, kFields, CKnutKForskyKBRec::kDunmarFieldCount, {}, nullptr);
    else
        ExchangeResultFloats(pDX, kFields, {});
}

BOOL CKnutExtForskyKBRec::GetFormatFlags(DWORD& rFlags)
{
    return CKnutExtForskyRec::GetFormatFlags(rFlags) && ApplySiblingFormat(this, rFlags);
}

BOOL CKnutExtForskyKBRec::IsFieldInFile(int nFieldId)
{
    return IsInSiblingFile(this, nFieldId, 9, kFieldCount) && CKnutExtForskyRec::IsFieldInFile(nFieldId);
}

// Unlike the combination record, this one is ready for merging straight after the reset: odd
// fields start low for maxima, even fields high for minima.
void CKnutExtForskyKBRec::ResetResult()
{
    if (ProgramOfRun(*this).HasVerticalLayouts())
        return NodeGroups().ResetExtremes(this);
    SetEnvelopeStart(this, 1, kFieldCount, kEnvelopeStart);
}

int CKnutExtForskyKBRec::UpdateExtremes(CKnutKForskyRec* pCombination, int /*nFlag*/)
{
    if (!pCombination)
        return 0;
    if (ProgramOfRun(*this).GetEnvelopeRule() == CBeamProgram::ruleGroups) {
        NodeGroups().MergeExtremes(this, pCombination);
        return 1;
    }
    // Triples become pairs and the flagged middle value is passed over. For i = 2, source fields 7
    // and 9 go to target fields 5 and 6.
    for (int i = 0; i < CKnutLForskyKBRec::kValues; ++i) {
        const float max = pCombination->GetFieldFloat(3 * i + 1);
        const float min = pCombination->GetFieldFloat(3 * i + 3);
        if (max > GetFieldFloat(2 * i + 1))
            SetFieldFloat(max, 2 * i + 1);
        if (min < GetFieldFloat(2 * i + 2))
            SetFieldFloat(min, 2 * i + 2);
    }
    return 1;
}
