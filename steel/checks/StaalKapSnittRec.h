#pragma once
// CStaalKapSnittRec: what the check of a cross-section point needs for one
// combination (record type 780, list 135 of the point): the section forces
// and the links to the point's result record (list 782) and to the
// member's capacity record of the same combination (list 781). Files
// before version 616 have no torsional moment and keep the member link
// under id 8.

#include "framework/records/QvRecordPtr.h"
#include "statics/model/results/TKapSnittRec.h"

class CStaalKapStavRec;
class CStalKapTverrResult;

class CStaalKapSnittRec : public CTKapSnittRec {
    DECLARE_SERIAL(CStaalKapSnittRec)
public:
    enum : int {
        fldPointResult = 2,
        fldN = 3,   // kN, compression negative
        fldMz = 4,  // kNm
        fldMy = 5,  // kNm
        fldVz = 6,  // kN
        fldVy = 7,  // kN
        fldT = 8,   // torsional moment, kNm
        fldMemberCapacity = 9,
    };
    static constexpr int kRecordType = 780;
    static constexpr int kFirstVersionWithTorsion = 616;

    CStalKapTverrResult* GetPointResult();
    // The record field 2 links as stored: none while the link is still to
    // be resolved (GetPointResult resolves it).
    CQvRecord* StoredPointResult() const { return m_pointResult.m_pRecord; }
    CStaalKapStavRec* GetMemberCapacity();
    // The section forces as the record holds them (the members registered
    // for fields fldN, fldMz and fldMy).
    float GetN() const { return m_fN; }
    float GetMz() const { return m_fMz; }
    float GetMy() const { return m_fMy; }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    WORD GetFieldIdShift(DWORD dwFormatFlags) override;
    void OnAttach(BOOL bLoadingOrReplaying) override;
    void OnDetach(BOOL bClosingOrReplaying) override;

protected:
    CQvRecordPtr m_pointResult;
    float m_fN = 0;
    float m_fMz = 0;
    float m_fMy = 0;
    float m_fVz = 0;
    float m_fVy = 0;
    float m_fT = 0;
    CQvRecordPtr m_memberCapacity;
};
