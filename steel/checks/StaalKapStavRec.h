#pragma once
// CStaalKapStavRec: what the check of a member needs for one combination
// (record type 781, list 781 of the member): the equivalent moment factors,
// the constants C1-C3 of the critical moment, the height of the load above
// the shear centre, and the link to the member's result record (list 783).

#include "framework/records/QvRecordPtr.h"
#include "statics/model/results/TKapStavRec.h"

class CStalKapStavResult;

class CStaalKapStavRec : public CTKapStavRec {
    DECLARE_SERIAL(CStaalKapStavRec)
public:
    enum : int {
        fldMemberResult = 2,
        fldBetaMy = 3,
        fldBetaMz = 4,
        fldC1 = 5,
        fldC2 = 6,
        fldC3 = 7,
        fldZg = 8, // load point above the shear centre, mm
    };
    static constexpr int kRecordType = 781;

    CStalKapStavResult* GetMemberResult();
    // The fields' values as the record holds them (the members registered
    // for the fields).
    float GetBetaMy() const { return m_fBetaMy; }
    float GetBetaMz() const { return m_fBetaMz; }
    // Through the validated setter; answers whether the value was taken.
    BOOL SetBetaMy(float value);
    BOOL SetBetaMz(float value);
    float GetC1() const { return m_fC1; }
    float GetC2() const { return m_fC2; }
    float GetC3() const { return m_fC3; }
    float GetZg() const { return m_fZg; }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnDetach(BOOL bClosingOrReplaying) override;

protected:
    CQvRecordPtr m_memberResult;
    float m_fBetaMy = 1.0f;
    float m_fBetaMz = 1.0f;
    float m_fC1 = 1.0f;
    float m_fC2 = 1.0f;
    float m_fC3 = 1.0f;
    float m_fZg = 0;
};
