/*
 * Holds the share of one load case in a combination and keeps its factors in step with each other.
 * A change of criterion or long-term share arrives in ValidateFieldChange, which rewrites the
 * dependent factors, partly through SetDefaultFactors. OnAttach gives new entries and entries from
 * older files the values they lack, while IsFieldInFile and GetFormatFlags tie the stored fields
 * to the file version. The owning combination reads the entry through GetEntry and tests it with
 * CheckEntry.
 */
#include "statics/model/loads/EnkKombQvRec.h"

#include "framework/records/QvDataExchange.h"
#include "platform/core/ValueScope.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"

#include <algorithm>

IMPLEMENT_SERIAL(CEnkKombQvRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

namespace {

// The file versions that brought the smallest factor and psi, and the
// long-term share and crack-load coefficient.
constexpr int kFirstVersionWithMinFactor = 604;
constexpr int kFirstVersionWithLongTerm = 607;

} // namespace

void CEnkKombQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    // Both load factors are limited to -3 to 3 and psi to -1 to 1; the long-term share and
    // crack-load coefficient get no fixed limits here, only what the run record may add below.
    constexpr WORD wLimited = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX;
    ExchangeRecord(pDX, &CEnkKombQvRec::m_loadCase, fldLoadCase, 0);
    ExchangeFloat(pDX, &CEnkKombQvRec::m_fMaxFactor, fldMaxFactor, wLimited, 0, "%.2f", 1.0f, -3.0f, 3.0f, 0, 0);
    ExchangeInt(pDX, &CEnkKombQvRec::m_nKind, fldKind, QVF_DEFAULT, 0, nullptr, kindPermanent, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CEnkKombQvRec::m_fMinFactor, fldMinFactor, wLimited, 0, "%.2f", 1.0f, -3.0f, 3.0f, 0, 0);
    ExchangeFloat(pDX, &CEnkKombQvRec::m_fPsi, fldPsi, wLimited, 0, "%.2f", 1.0f, -1.0f, 1.0f, 0, 0);
    ExchangeFloat(pDX, &CEnkKombQvRec::m_fLongTermShare, fldLongTermShare, QVF_DEFAULT, 0, "%.2f", 1.0f, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CEnkKombQvRec::m_fCrackCoefficient, fldCrackCoefficient, QVF_DEFAULT, 0, "%.2f", 1.0f, 0, 0,
                  0, 0);
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, QVL_ENTRIES);
}

CQvRecord* CEnkKombQvRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // The load case is stored as an index, which has meaning only in the run's own load-case list.
    if (nFieldId == fldLoadCase)
        return ResolveInRunList(this, QVL_LOADCASES, nStoredIndex);
    return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
}

CLastQvRec* CEnkKombQvRec::GetLoadCase()
{
    return dynamic_cast<CLastQvRec*>(GetFieldRecord(fldLoadCase));
}

CKombQvRec* CEnkKombQvRec::GetCombination()
{
    return dynamic_cast<CKombQvRec*>(GetOwnerRecord());
}

CLastQvRec* CEnkKombQvRec::GetEntry(float& rMaxFactor, int& rKind)
{
    rMaxFactor = GetFieldFloat(fldMaxFactor);
    rKind = GetFieldInt(fldKind);
    return GetLoadCase();
}

int CEnkKombQvRec::CheckEntry()
{
    if (!GetLoadCase())
        return checkNoLoadCase;
    // Equal factors pass: 0.0 to 1.5 is accepted, 1.2 to 1.0 is crossed. The first fault found is
    // the answer, so a missing load case hides this one.
    if (GetFieldFloat(fldMinFactor) > GetFieldFloat(fldMaxFactor))
        return checkFactorsCrossed;
    CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord());
    // Permanent entries are exempt. For a variable one, a share of 0.6 with a psi of 0.5 is
    // refused.
    if (pRun && pRun->UsesExtraEntryFactors() && GetFieldInt(fldKind) != kindPermanent
        && GetFieldFloat(fldLongTermShare) > GetFieldFloat(fldPsi))
        return checkLongTermAbovePsi;
    return 0;
}

int CEnkKombQvRec::SetDefaultFactors(int a, BOOL bValidated)
{
    // The fields' own defaults remain in force when a is 0, when there is no statics run, or when
    // the run answers FALSE.
    float longTerm = GetDefaultFloat(fldLongTermShare);
    float crack = GetDefaultFloat(fldCrackCoefficient);
    if (a != 0) {
        float runLongTerm = 0, runCrack = 0;
        CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord());
        if (pRun && pRun->GetDefaultEntryFactors(runLongTerm, runCrack)) {
            longTerm = runLongTerm;
            crack = runCrack;
        }
    }
    // Writes nothing when both values already match; if only one differs, both are written.
    if (GetFieldFloat(fldLongTermShare) == longTerm && GetFieldFloat(fldCrackCoefficient) == crack)
        return 1;
    if (bValidated) {
        // The share goes first: should its validation derive a coefficient, the next line still
        // has the last word.
        PutFieldFloat(longTerm, 0, nullptr, fldLongTermShare);
        PutFieldFloat(crack, 0, nullptr, fldCrackCoefficient);
    } else {
        SetFieldFloat(longTerm, fldLongTermShare);
        SetFieldFloat(crack, fldCrackCoefficient);
    }
    return 1;
}

BOOL CEnkKombQvRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // The rules below read the new value from the field itself, so they belong to the pass after
    // it has been stored.
    if (!(dwFlags & QVP_VALIDATEAFTER))
        return CQvRecord::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
    // Pasted rows skip the reset, so factors pasted along with the criterion are kept.
    if (nFieldId == fldKind && !(dwFlags & QVP_PASTEROWS)) {
        // Stays set until this branch returns, so that a share written by SetDefaultFactors does
        // not derive a coefficient over the run's own.
        const CFlagScope applying(m_bApplyingKind);
        const int nKind = GetFieldInt(fldKind);
        if (nKind == kindPermanent) {
            PutFieldFloat(1.0f, QVP_VALIDATEAFTER, nullptr, fldPsi);
            PutFieldFloat(1.0f, QVP_VALIDATEAFTER, nullptr, fldMinFactor);
        } else if (nKind == kindVariableTotal || nKind == kindVariableSpanwise) {
            // A variable load may be absent where it relieves, hence 0; its psi and largest factor
            // stay as they were.
            PutFieldFloat(0.0f, QVP_VALIDATEAFTER, nullptr, fldMinFactor);
        } else {
            return TRUE;
        }
        const CKombQvRec* pCombination = GetCombination();
        // An entry without an owner counts as ultimate, which leaves fields 5 and 6 untouched.
        const int nType = pCombination ? pCombination->GetType() : QV_COMB_ULTIMATE;
        if (nType == QV_COMB_SERVICEABILITY || nType == QV_COMB_STEEL || nType == QV_COMB_STEELDISPL)
            SetDefaultFactors(nKind == kindPermanent ? 0 : 1, TRUE);
        return TRUE;
    }
    if (nFieldId == fldLongTermShare && !m_bApplyingKind) {
        // A share of 0.5 gives 0.7 and a share of 1 gives 1.0; a share of 0 would give 0.4 and is
        // raised to the floor of 0.5.
        const double crack = std::max(0.5, 0.6 * GetFieldFloat(fldLongTermShare) + 0.4);
        // The nested validation of field 6 falls through to the base rule.
        PutFieldFloat(float(crack), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_PASTEROWS, nullptr,
                      fldCrackCoefficient);
    }
    return CQvRecord::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

void CEnkKombQvRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CQvRecord::OnAttach(bLoadingOrReplaying);
    // The argument is also set for replayed changes; the document mode singles out reading a file,
    // so replayed entries keep the factors they had.
    const bool bReading = bLoadingOrReplaying && GetDocumentMode() == QV_MODE_READING;
    const int nKind = GetFieldInt(fldKind);
    // A file of version 603 has no smallest factor, so its variable entries get the 0 that
    // choosing the criterion would give.
    if (bReading && GetFileVersion() < kFirstVersionWithMinFactor
        && (nKind == kindVariableTotal || nKind == kindVariableSpanwise))
        SetFieldFloat(0.0f, fldMinFactor);
    // Covers newly added entries as well as old files. The plain setter is used, so the values go
    // in without the validated path.
    if (!bLoadingOrReplaying || (bReading && GetFileVersion() < kFirstVersionWithLongTerm)) {
        const CKombQvRec* pCombination = GetCombination();
        if (pCombination && pCombination->GetType() == QV_COMB_SERVICEABILITY && nKind != kindPermanent)
            SetDefaultFactors(1, FALSE);
    }
}

BOOL CEnkKombQvRec::GetFormatFlags(DWORD& rFlags)
{
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithLongTerm, QVFF_OPTIONALFIELDS);
}

BOOL CEnkKombQvRec::IsFieldInFile(int nFieldId)
{
    // A file of version 605 holds fields 3 and 4 but not 5 and 6. These limits must match the ones
    // OnAttach uses, or missing fields would not be filled.
    const int nVersion = GetFileVersion();
    switch (nFieldId) {
    case fldMinFactor:
    case fldPsi:
        return nVersion >= kFirstVersionWithMinFactor;
    case fldLongTermShare:
    case fldCrackCoefficient:
        return nVersion >= kFirstVersionWithLongTerm;
    default:
        return CQvRecord::IsFieldInFile(nFieldId);
    }
}
