#pragma once
// CStalKonsentrertKraft: the force of a concentrated load in one
// combination and the results of the web check under it (record type 753,
// list 753 of a CStalKonsentrertLast).

#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecord.h"

class CStalKonsentrertKraft : public CQvRecord {
    DECLARE_SERIAL(CStalKonsentrertKraft)
public:
    enum : int {
        fldCombination = 0,
        fldForce = 1,       // Ff, kN
        fldKF = 2,
        fldM1 = 3,
        fldM2 = 4,
        fldL0 = 5,          // fictitious end length, mm
        fldLy = 6,          // effective length, mm
        fldFcr = 7,         // kN
        fldLambdaF = 8,
        fldChiF = 9,
        fldFd = 10,         // kN
        fldUtnF = 11,
    };
    static constexpr int kRecordType = 753;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    CQvRecordPtr m_combination;
    float m_fForce = 0, m_fKF = 0, m_fM1 = 0, m_fM2 = 0, m_fL0 = 0, m_fLy = 0, m_fFcr = 0, m_fLambdaF = 0,
          m_fChiF = 0, m_fFd = 0, m_fUtnF = 0;
};
