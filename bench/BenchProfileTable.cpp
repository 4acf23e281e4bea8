/*
 * Builds a one-table profile document in memory and makes that table the one profile copies are
 * looked up in. The constructor creates the root, group and table, fills in the profiles and then
 * registers FindInOpenTable, which searches through a file-level pointer. The destructor undoes
 * the registration.
 */
#include "bench/BenchProfileTable.h"

#include "framework/records/QvRecordList.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"

#include <utility>

namespace {

// The finder receives only the copy, so the table reaches it through this pointer. There is one
// slot, so keep a single instance alive at a time.
CProLibProfilTabell* g_pOpenTable = nullptr;

// Returns the first equal profile in table order, or null when no table is open or none matches.
CProLibProfil* FindInOpenTable(CProLibProfil* pCopy)
{
    for (POSITION pos = g_pOpenTable ? g_pOpenTable->GetHeadPosition() : nullptr; pos;)
        if (auto* pProfil = dynamic_cast<CProLibProfil*>(g_pOpenTable->GetNextRecord(pos));
            pProfil && pProfil->IsEqualProfil(pCopy))
            return pProfil;
    return nullptr;
}

} // namespace

CBenchProfileTable::CBenchProfileTable()
{
    SetRootRecord(new CProLibProfilKjoringRec);
    GetRootRecord()->OnInitNew();
    CQvRecordList* pGroups = static_cast<CProLibProfilKjoringRec*>(GetRootRecord())->GetGroupList();
    auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetRecordAt(pGroups->AddTail()));
    auto* pHolder = new CProLibProfilTabellHolder;
    pGroup->GetTableList()->AddTail(pHolder);
    table = pHolder->GetTable();
    constexpr double kHeights[kProfileCount] = {80, 100, 120, 140, 160, 180, 200, 220, 240,
                                                270, 300, 330, 360, 400, 450, 500, 550, 600};
    using I = CStlProfil_I;
    // The order here fixes the table indices: 0 is 80 mm, 17 is 600 mm.
    for (const double h : kHeights) {
        auto* pProfil = new I;
        table->AddTail(pProfil);
        // The formulas work in mm and the fields are stored divided by 1000: h = 200 gives width
        // 62, flange 8.6, web 5.7 and radius 9, so the width is stored as 0.062.
        for (const auto& [nFieldId, value] : {std::pair{I::fldHeight, h}, {I::fldWidth, 0.1 * h + 42.0},
                                              {I::fldFlange, 0.028 * h + 3.0}, {I::fldWeb, 0.016 * h + 2.5},
                                              {I::fldRadius, 0.02 * h + 5.0}})
            pProfil->SetFieldFloat(float(value / 1000.0), nFieldId);
        // Computed from the dimensions, which must therefore be set first.
        for (const CStlProfil::SSectionValue& value : pProfil->ComputedSectionValues())
            pProfil->SetFieldFloat(float(value.dValue), value.nFieldId);
        pProfil->ComputeDerivedValues();
    }
    g_pOpenTable = table;
    CProLibProfil::SetOpenTablesFinder(FindInOpenTable);
}

CBenchProfileTable::~CBenchProfileTable()
{
    CProLibProfil::SetOpenTablesFinder(nullptr);
    g_pOpenTable = nullptr;
}
