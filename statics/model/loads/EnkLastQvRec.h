#pragma once
// CEnkLastQvRec: a single load on a member (list 118 of a load case). The
// kind (field 0) selects the record class; the program layer's classes
// give each kind its fixed-end forces, section terms and checks. The run
// record sets the formats and limits of the fields.

#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecord.h"

class CQvEndKreftRec;
class CStavQvElem;
class CTLastSnittRec;

class CEnkLastQvRec : public CQvRecord {
    DECLARE_SERIAL(CEnkLastQvRec)
public:
    enum : int {
        fldKind = 0,      // 0 uniform, 1 point, 2 moment, 3 trapezoid, 6 normal force
        fldMember = 1,
        fldDirection = 2, // 1 X along the member, 2 Z vertical, 3 Y horizontal
        fldValue3 = 3,
        fldPosition = 4,  // of the left edge, from the member's start, mm
        fldExtent = 5,    // mm (trapezoid)
        fldValue = 6,     // q1 kN/m, P kN or M kNm
        fldValue2 = 7,    // q2 of a trapezoid, kN/m
    };
    enum : int { kindUniform = 0, kindPoint = 1, kindMoment = 2, kindTrapezoid = 3, kindNormalForce = 6 };

    int GetKind() { return GetFieldInt(fldKind); }
    CStavQvElem* GetMember();
    float GetPosition() { return GetFieldFloat(fldPosition); }
    // Point and moment loads, which need a load section on each side.
    BOOL IsConcentrated();

    // The load's fixed-end forces into the end-force record; 1 when taken.
    virtual int AddFixedEndForces(int nHingeCode, float length, CQvEndKreftRec* pEndForces) { return 1; }
    // The load's terms at position x into the section's load-case result.
    virtual int AddSectionTerms(int nHingeCode, float length, float x, CTLastSnittRec* pSection) { return 1; }
    virtual int CollectSectionTerms(int nHingeCode, float length, float x, CTLastSnittRec* pSection) { return 1; }
    // For a load that crosses the end of its span: appends its parts to the
    // load case's list 151 and answers their number (rpFirst the first);
    // 0 for a load that stays on its span.
    virtual int SplitAtSpanEnd(float spanLength, CEnkLastQvRec*& rpFirst, BOOL bFirstCall)
    {
        rpFirst = nullptr;
        return 0;
    }
    // The string id of an input error, 0 when valid.
    virtual UINT CheckLoad() { return 0; }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;

protected:
    int m_nKind = 0;
    CQvRecordPtr m_member;
    int m_nDirection = 0;
    int m_nValue3 = 0;
    float m_fPosition = 0;
    float m_fExtent = 0;
    float m_fValue = 0;
    float m_fValue2 = 0;
};
