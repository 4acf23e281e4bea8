#pragma once
// CEnkKombQvRec: an entry of a load combination (list 120): the load case
// with its largest and smallest load factor, its criterion (0 permanent,
// 1 variable total, 2 variable span by span), the combination factor psi,
// and the long-term share and crack-load coefficient that only some
// programs use. Changing the criterion resets the factors that depend on
// it; the long-term share gives the crack-load coefficient.
//
// Files before version 604 lack fields 3 and 4, before 607 fields 5 and 6.

#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecord.h"

class CKombQvRec;
class CLastQvRec;

class CEnkKombQvRec : public CQvRecord {
    DECLARE_SERIAL(CEnkKombQvRec)
public:
    enum : int {
        fldLoadCase = 0,
        fldMaxFactor = 1,
        fldKind = 2,
        fldMinFactor = 3,
        fldPsi = 4,
        fldLongTermShare = 5,
        fldCrackCoefficient = 6,
    };
    enum : int { kindPermanent = 0, kindVariableTotal = 1, kindVariableSpanwise = 2 };
    // Answers of CheckEntry.
    enum : int { checkNoLoadCase = -1, checkFactorsCrossed = -2, checkLongTermAbovePsi = -3 };

    CLastQvRec* GetLoadCase();
    // The combination that owns the entry, or none.
    CKombQvRec* GetCombination();
    // The load case, its largest factor and its criterion.
    CLastQvRec* GetEntry(float& rMaxFactor, int& rKind);

    // 0 when the entry is sound, else checkNoLoadCase, checkFactorsCrossed,
    // or (only in runs that use the long-term share) checkLongTermAbovePsi.
    virtual int CheckEntry();
    // Fields 5 and 6 to the run's defaults (a non-zero) or their own; with
    // bValidated through the validated setter, else the plain one.
    int SetDefaultFactors(int a, BOOL bValidated);

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    CQvRecordPtr m_loadCase;
    float m_fMaxFactor = 0;
    int m_nKind = 0;
    float m_fMinFactor = 0;
    float m_fPsi = 0;
    float m_fLongTermShare = 0;
    float m_fCrackCoefficient = 0;

private:
    // Set while the entry applies a change of its criterion.
    bool m_bApplyingKind = false;
};
