#pragma once
// CStalKonsentrertLast: a concentrated load on the web of a steel member
// (record type 752, list 752 of the member): where and how it acts, and per
// combination the force with the results of the web check (list 753, one
// CStalKonsentrertKraft each). The member keeps, copies and stores them;
// the program that checks the web fills the results.

#include "framework/records/QvRecord.h"

class CStalKonsentrertLast : public CQvRecord {
    DECLARE_SERIAL(CStalKonsentrertLast)
public:
    enum : int {
        fldAtEnd = 0,
        fldBetweenStiffeners = 1,
        fldBothSides = 2,
        fldWidth = 3,     // Ss, mm
        fldSpacing = 4,   // a, mm
        fldEndDistance = 5, // c, mm
        fldForce = 6,     // Ff, kN
    };
    static constexpr int kRecordType = 752;
    static constexpr int kForceListId = 753;

    CQvRecordList* GetForceList() const { return m_pForces; }

    void OnInitNew() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    void CopyFrom(CQvRecord* pRecord) override;

protected:
    BOOL m_bAtEnd = FALSE;
    BOOL m_bBetweenStiffeners = FALSE;
    BOOL m_bBothSides = FALSE;
    float m_fWidth = 0, m_fSpacing = 0, m_fEndDistance = 0, m_fForce = 0;

private:
    CQvRecordList* m_pForces = nullptr; // owned through the sub-list registration
};
