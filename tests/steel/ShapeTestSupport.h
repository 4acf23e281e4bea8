#pragma once
// A profile table for the shape tests: a table document of a given origin
// (0 standard, 1 the user's own, 2 an edited standard table) with one group
// and one holder whose rolled and hot-rolled flags the test chooses.

#include "framework/document/QmtDocument.h"
#include "steel/ProLibProfilTabell.h"
#include "steel/ProLibProfilTabellHolder.h"

// A holder with the steel tables' flags: field 3 rolled, field 4 hot-rolled.
class CTestSteelHolder : public CProLibProfilTabellHolder {
    DECLARE_SERIAL(CTestSteelHolder)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override;

    BOOL m_bRolled = TRUE;
    BOOL m_bHotRolled = TRUE;
};

class CShapeTable {
public:
    CShapeTable(int nOrigin, bool bRolled, bool bHotRolled);
    ~CShapeTable();
    CShapeTable(const CShapeTable&) = delete;
    CShapeTable& operator=(const CShapeTable&) = delete;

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
    CTestSteelHolder* m_pHolder = nullptr;
};

// A profile with the dimensions set plainly (as a table line does), then its
// derived and section values computed.
template <class T>
T* AddProfil(CShapeTable& table, std::initializer_list<std::pair<int, double>> values)
{
    T* pProfil = table.Add<T>();
    for (const auto& [nFieldId, dValue] : values)
        pProfil->SetFieldFloat(float(dValue), nFieldId);
    pProfil->ComputeDerivedValues();
    return pProfil;
}
