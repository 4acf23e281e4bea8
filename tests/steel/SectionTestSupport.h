#pragma once
// Support of the section tests of the hat, general, hollow and tube
// profiles: a profile table of a given origin (0 standard, 1 the user's own,
// 2 an edited standard table) with one holder whose rolled and hot-rolled
// flags the test chooses, and a cross-section point: the forces of one
// combination linked to their point result, which owns the corner records,
// with a steel material of fy 235.

#include "framework/document/QmtDocument.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"

#include <initializer_list>
#include <utility>

class CStlProfil;

// A holder with the steel tables' flags: field 3 rolled, field 4 hot-rolled.
class CSectionTestHolder : public CProLibProfilTabellHolder {
    DECLARE_SERIAL(CSectionTestHolder)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override;

    BOOL m_bRolled = TRUE;
    BOOL m_bHotRolled = TRUE;
};

class CSectionTestTable {
public:
    CSectionTestTable(int nOrigin, bool bRolled, bool bHotRolled);
    ~CSectionTestTable();
    CSectionTestTable(const CSectionTestTable&) = delete;
    CSectionTestTable& operator=(const CSectionTestTable&) = delete;

    // A new profile of the class at the end of the table.
    template <class T>
    T* Add()
    {
        T* pProfil = new T;
        m_pHolder->GetTable()->AddTail(pProfil);
        return pProfil;
    }

private:
    CQmtDocument* m_pDocument;
    CSectionTestHolder* m_pHolder = nullptr;
};

// A profile with the dimensions set plainly (as a table line does), then its
// derived and section values computed.
template <class T>
T* AddProfil(CSectionTestTable& table, std::initializer_list<std::pair<int, double>> values)
{
    T* pProfil = table.Add<T>();
    for (const auto& [nFieldId, dValue] : values)
        pProfil->SetFieldFloat(float(dValue), nFieldId);
    pProfil->ComputeDerivedValues();
    return pProfil;
}

// The value list of a profile's table line.
CString ValuesOfLine(const CString& strLine);

struct SSectionForces {
    float n = 0, mz = 0, my = 0, vz = 0, vy = 0, t = 0;
};

class CSectionTestPoint {
public:
    CSectionTestPoint();

    void SetForces(const SSectionForces& forces);
    CQvRecordList* Corners() { return result.GetCornerList(); }
    // The corners written for class 3, then the section class; -1 when the
    // corners could not be written.
    int Classify(CStlProfil& rProfil);
    // Component (a corner record field) at corner i.
    double Component(int nCorner, int nFieldId);

    CStaalKapSnittRec force;
    CStalKapTverrResult result;
    CStaalMatQvRec material;
};
