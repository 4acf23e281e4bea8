/*
 * Builds a document around a steel table root of a chosen origin and fills its tables with
 * profiles whose values are set by field id.
 */
#include "tests/steel/ProfilWindowsTestSupport.h"

#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

namespace {
constexpr int kFloatField = 4;
}

CProfilTableDocument::CProfilTableDocument(int nOrigin)
{
    SetRootRecord(new CProfilTestRoot);
    Root()->OnInitNew();
    Root()->SetFieldInt(nOrigin, CProLibProfilKjoringRec::fldOrigin);
}

CProLibProfilTabell* CProfilTableDocument::Table(int nGroup, int nKind)
{
    return Root()->CreateTable(nGroup, nKind, 0);
}

CProLibProfil* CProfilTableDocument::AddProfil(CProLibProfilTabell* pTable, const char* pszName,
                                               std::initializer_list<std::pair<int, double>> values)
{
    // The cast gives null when the table's records are not CStlProfil; the record just added then
    // stays in the table.
    auto* pProfil = dynamic_cast<CStlProfil*>(pTable->GetRecordAt(pTable->AddTail()));
    if (!pProfil)
        return nullptr;
    pProfil->SetFieldString(pszName, CProLibProfil::fldName);
    for (const auto& [nFieldId, dValue] : values) {
        // Fields of other types take the value cut to an integer, so 2.9 becomes 2.
        if (pProfil->GetFieldType(nFieldId) == kFloatField)
            pProfil->SetFieldFloat(float(dValue), nFieldId);
        else
            pProfil->SetFieldInt(int(dValue), nFieldId);
    }
    pProfil->ComputeDerivedValues();
    pProfil->ComputeSectionValues();
    return pProfil;
}
