#pragma once
// What the tests of the section shapes share: a cross-section point under
// one combination (its force record linked to its point result, which owns
// the corner stresses, and S235 steel), and a profile-table document whose
// table computes its section values (the user's own table) or keeps them
// (a standard table).

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"

#include <cstring>
#include <memory>

class CShapePoint {
public:
    CShapePoint()
    {
        m_material.ApplyFieldDefaults();
        m_result.OnInitNew();
        m_force.SetFieldRecord(&m_result, CStaalKapSnittRec::fldPointResult);
    }
    // kN and kNm, compression negative.
    void SetForces(double N, double Mz, double My, double Vz, double Vy, double T)
    {
        const double values[] = {N, Mz, My, Vz, Vy, T};
        for (int i = 0; i < 6; ++i)
            m_force.SetFieldFloat(float(values[i]), CStaalKapSnittRec::fldN + i);
    }
    CQvRecordList* Corners() { return m_result.GetCornerList(); }
    // A stress component of corner i (fields of CHjorneSpenning).
    double Component(int nCorner, int nFieldId)
    {
        CQvRecord* pCorner = Corners()->GetAt(nCorner);
        return pCorner ? pCorner->GetFieldFloat(nFieldId) : -1e30;
    }
    double Result(int nFieldId) { return m_result.GetFieldFloat(nFieldId); }

    CStaalMatQvRec m_material;
    CStalKapTverrResult m_result;
    CStaalKapSnittRec m_force; // refers to the result: goes first
};

// A table holder whose field 3 says whether the table's profiles are
// rolled, as the steel holders have it.
class CShapeTestHolder : public CProLibProfilTabellHolder {
    DECLARE_SERIAL(CShapeTestHolder)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        CProLibProfilTabellHolder::DoFieldExchange(pDX);
        ExchangeBool(pDX, &CShapeTestHolder::m_bRolled, 3, 0, 0, FALSE);
    }
    BOOL m_bRolled = FALSE;
};

class CShapeTableDocument : public CQmtDocument {
public:
    // Origin 1 (the user's own table) computes section values, origin 0 (a
    // standard table) keeps them.
    explicit CShapeTableDocument(int nOrigin, BOOL bRolled = FALSE)
    {
        SetRootRecord(new CProLibProfilKjoringRec);
        CProLibProfilKjoringRec* pRoot = Root();
        pRoot->OnInitNew();
        pRoot->SetFieldInt(nOrigin, CProLibProfilKjoringRec::fldOrigin);
        CQvRecordList* pGroups = pRoot->GetGroupList();
        auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetRecordAt(pGroups->AddTail()));
        pGroup->SetFieldString("//OPS/NOR/STL/L", CProLibProfilGruppeHolder::fldCode);
        auto* pHolder = new CShapeTestHolder;
        pGroup->GetTableList()->AddTail(pHolder);
        pHolder->SetFieldString("//OPS/NOR/STL/L/OPS0", CProLibProfilTabellHolder::fldCode);
        pHolder->SetFieldBool(bRolled, 3);
        m_pTable = pHolder->GetTable();
    }
    CProLibProfilKjoringRec* Root() const { return static_cast<CProLibProfilKjoringRec*>(GetRootRecord()); }

    template <class T>
    T* Add(const char* pszName)
    {
        auto* pProfil = new T;
        m_pTable->AddTail(pProfil);
        pProfil->SetFieldString(pszName, T::fldName);
        return pProfil;
    }

private:
    CProLibProfilTabell* m_pTable = nullptr;
};

// The value list of a table line: what follows its seventh ";".
inline const char* TableLineValues(const CString& strLine)
{
    const char* p = strLine.c_str();
    for (int n = 0; n < 7 && p; ++n) {
        p = std::strchr(p, ';');
        if (p)
            ++p;
    }
    return p ? p : "";
}
