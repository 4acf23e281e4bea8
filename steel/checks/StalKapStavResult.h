#pragma once
// CStalKapStavResult: what the check of a member found for one combination
// (record type 783, list 783 of the member): buckling curves, reduction
// factors and slendernesses, the critical moment, the capacities and
// interaction factors, the utilisations, the web checks and the critical
// temperature in fire. The web checks came with file version 612, the
// critical temperature with 613.

#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecord.h"

#include <cfloat>

class CStaalKapStavRec;

class CStalKapStavResult : public CQvRecord {
    DECLARE_SERIAL(CStalKapStavResult)
public:
    enum : int {
        fldCapacity = 0,
        fldCurveY = 1,
        fldCurveZ = 2,
        fldClass = 3,
        fldImperfectionY = 4,
        fldImperfectionZ = 5,
        fldBetaA = 6,
        fldBetaW = 7,
        fldChiY = 8,
        fldChiZ = 9,     // chi_z, or chi_T when smaller
        fldChiLT = 10,
        fldLambdaY = 11,
        fldLambdaZ = 12,
        fldRelLambdaY = 13,
        fldRelLambdaZ = 14, // lambda_z', or lambda_T'
        fldRelLambdaLT = 15,
        fldMcr = 16,     // kNm
        fldNkyd = 17,    // kN
        fldNkzd = 18,    // kN
        fldMdb = 19,     // kNm
        fldNChiY = 20,   // n / chi_y of the governing point
        fldNChiZ = 21,
        fldMuY = 22,
        fldMuZ = 23,
        fldMuLT = 24,
        fldKy = 25,
        fldKz = 26,
        fldKLT = 27,
        fldUtnY = 28,
        fldUtnZ = 29,
        fldUtnLT = 30,
        fldUtnS = 31,
        fldVonMises = 32, // MPa
        fldMethod = 33,   // "Elastisk" or "Plastisk"
        fldWebBuckling = 34, // flange-induced: 0 not checked, 1 OK, 2 not OK
        fldShearBuckling = 35,
        fldChiW = 36,
        fldLambdaW = 37,
        fldPlateBuckling = 38, // 0 "****", 1 "OK", 2 "Ikke OK"
        fldThetaCr = 39,  // critical temperature, C; not computed outside fire
    };
    static constexpr int kRecordType = 783;
    static constexpr int kFirstVersionWithWeb = 612;
    static constexpr int kFirstVersionWithTemperature = 613;

    CStaalKapStavRec* GetCapacity();
    // The combination of the capacity record.
    CQvRecord* GetCombination();
    double Value(int nFieldId) { return GetFieldFloat(nFieldId); }

    // The critical temperature's field holds kThetaCrNotComputed, which no
    // temperature reaches, where none was computed: outside fire, and for a
    // member that needs a stability check or fails at 20 C.
    static constexpr float kThetaCrNotComputed = FLT_MAX;
    bool IsThetaCrComputed() { return GetFieldFloat(fldThetaCr) < kThetaCrNotComputed; }
    void SetThetaCrNotComputed() { SetFieldFloat(kThetaCrNotComputed, fldThetaCr); }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

protected:
    CQvRecordPtr m_capacity;
    int m_nCurveY = -1, m_nCurveZ = -1, m_nClass = 0;
    float m_fImperfectionY = 0, m_fImperfectionZ = 0, m_fBetaA = 0, m_fBetaW = 0;
    float m_fChiY = 0, m_fChiZ = 0, m_fChiLT = 0;
    float m_fLambdaY = 0, m_fLambdaZ = 0, m_fRelLambdaY = 0, m_fRelLambdaZ = 0, m_fRelLambdaLT = 0;
    float m_fMcr = 0, m_fNkyd = 0, m_fNkzd = 0, m_fMdb = 0;
    float m_fNChiY = 0, m_fNChiZ = 0;
    float m_fMuY = 0, m_fMuZ = 0, m_fMuLT = 0, m_fKy = 0, m_fKz = 0, m_fKLT = 0;
    float m_fUtnY = 0, m_fUtnZ = 0, m_fUtnLT = 0, m_fUtnS = 0, m_fVonMises = 0;
    CString m_strMethod;
    int m_nWebBuckling = 0;
    float m_fShearBuckling = 0, m_fChiW = 0, m_fLambdaW = 0;
    int m_nPlateBuckling = 0;
    float m_fThetaCr = kThetaCrNotComputed;
};
