/*
 * Connects the list views' columns to the fields of a table's profiles and of its holder.
 * SetRootSource picks a starting table from the document's root, and SetTable moves to another
 * one; both end in Bind, which sets root and columns the first time and afterwards changes the
 * main source alone. The shape definitions supply the field order, the group and the default
 * table.
 */
#include "steel/views/StlProfilListInfo.h"

#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_HUP.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlProfil_L.h"
#include "steel/profiles/StlProfil_Ror.h"
#include "steel/profiles/StlProfil_T.h"
#include "steel/profiles/StlProfil_U.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/StalProfilKoder.h"

namespace {

using K = CStalProfilKoder;
constexpr int kNameField = CProLibProfil::fldName;

CProLibProfilKjoringRec* RootOf(CQvDataSource* pSource)
{
    return CProLibProfilKjoringRec::AsProLibProfilKjoringRec(pSource);
}

} // namespace

// The columns and default table of each shape's list.
const CStlProfilListInfo::SDefinition CStlProfilListInfo_HATT::kDefinition{
    {kNameField, CStlProfil_HATT::fldH, CStlProfil_HATT::fldBo, CStlProfil_HATT::fldBu, CStlProfil_HATT::fldTfo,
     CStlProfil_HATT::fldTfu, CStlProfil_HATT::fldRadius, CStlProfil_HATT::fldTw},
    K::groupHat, K::tableHat, false};
const CStlProfilListInfo::SDefinition CStlProfilListInfo_GEN::kDefinition{{kNameField}, K::groupGeneral,
                                                                          K::tableGeneral, false};
const CStlProfilListInfo::SDefinition CStlProfilListInfo_HUP::kDefinition{
    {kNameField, CStlProfil_HUP::fldH, CStlProfil_HUP::fldB, CStlProfil_HUP::fldT}, K::groupHollow, K::tableColdHollow,
    false};
const CStlProfilListInfo::SDefinition CStlProfilListInfo_I::kDefinition{
    {kNameField, CStlProfil_I::fldHeight, CStlProfil_I::fldWidth, CStlProfil_I::fldFlange, CStlProfil_I::fldRadius,
     CStlProfil_I::fldWeb},
    K::groupI, K::tableHEA, false};
const CStlProfilListInfo::SDefinition CStlProfilListInfo_Usymm_I::kDefinition{
    {kNameField, CStlProfil_I::fldHeight, CStlProfil_I::fldWidth, CStlProfil_I::fldFlange, CStlProfil_I::fldRadius,
     CStlProfil_I::fldWeb, CStlUsymm_I_Profil::fldLowerWidth, CStlUsymm_I_Profil::fldLowerFlange},
    K::groupI, K::tableMonoI, true};
const CStlProfilListInfo::SDefinition CStlProfilListInfo_L::kDefinition{
    {kNameField, CStlProfil_L::fldHeight, CStlProfil_L::fldWidth, CStlProfil_L::fldThickness}, K::groupAngle,
    K::tableEqualAngle, false};
const CStlProfilListInfo::SDefinition CStlProfilListInfo_Ror::kDefinition{
    {kNameField, CStlProfil_Ror::fldD, CStlProfil_Ror::fldT}, K::groupTube, K::tableTube, false};
const CStlProfilListInfo::SDefinition CStlProfilListInfo_T::kDefinition{
    {kNameField, CStlProfil_T::fldHeight, CStlProfil_T::fldWidth, CStlProfil_T::fldFlange, CStlProfil_T::fldWeb},
    K::groupTee, K::tableTee, false};
const CStlProfilListInfo::SDefinition CStlProfilListInfo_U::kDefinition{
    {kNameField, CStlProfil_U::fldHeight, CStlProfil_U::fldWidth, CStlProfil_U::fldFlange, CStlProfil_U::fldWeb},
    K::groupChannel, K::tableUNP, false};
// Shares its group with the L shape, hence its own table is tried first.
const CStlProfilListInfo::SDefinition CStlProfilListInfo_DobbL::kDefinition{{kNameField}, K::groupAngle,
                                                                            K::tableDoubleAngle, true};

void CStlProfilTableInfo::Bind(CQvDataSource* pRoot, CQvDataSource* pMain, const std::vector<int>& fields)
{
    // Without a main source an earlier binding stays as it was.
    if (!pMain)
        return;
    // No columns yet marks the first binding. Later calls keep root and columns, so the root they
    // pass is not used.
    const bool bFirst = GetColumnCount() == 0;
    // The base class is named on purpose: the derived classes' SetRootSource comes back here
    // through SetTable, and with no columns set yet the calls would never end.
    if (bFirst)
        CQvSpreadInfo::SetRootSource(pRoot);
    SetMainSource(pMain);
    if (bFirst)
        for (int nColumn = 0; nColumn < int(fields.size()); ++nColumn)
            SetColumn(nColumn, fields[std::size_t(nColumn)]);
}

void CStlProfilTableInfo::SetTableByNumber(CQvDataSource* pRoot, int nNumber)
{
    // A source that is no table root is ignored; a number that is not found gives a null table,
    // which Bind ignores.
    if (CProLibProfilKjoringRec* pTables = RootOf(pRoot))
        SetTable(pRoot, pTables->FindTable(nNumber));
}

void CStlProfilListInfo::SetTable(CQvDataSource* pRoot, CProLibProfilTabell* pTable)
{
    Bind(pRoot, pTable, m_definition.fields);
}

CQvDataSource* CStlProfilListInfo::SetRootSource(CQvDataSource* pSource)
{
    CProLibProfilKjoringRec* pTables = RootOf(pSource);
    if (!pTables)
        return nullptr;
    // The order depends on the definition. DobbL tries its own table, then the first of the angle
    // group; L tries the first of that group, then its default table. Each shape thus makes two
    // tries at most.
    CProLibProfilTabell* pTable = m_definition.bOwnTableFirst ? pTables->FindTable(m_definition.nTable) : nullptr;
    if (!pTable)
        pTable = pTables->GetFirstTableOfGroup(m_definition.nGroup);
    if (!pTable && !m_definition.bOwnTableFirst)
        pTable = pTables->FindTable(m_definition.nTable);
    // When both tries fail the table is null and nothing is bound, yet the source is still
    // returned; null is returned just for a source that is no table root.
    SetTable(pSource, pTable);
    return pSource;
}

void CStlProfilGruppeInfo::SetTable(CQvDataSource* pRoot, CProLibProfilTabell* pTable)
{
    // The place in this list is the info column: the number is column 0, the code column 1 and the
    // hot-rolled flag column 4.
    static const std::vector<int> kHolderFields{colNumber, colCode, colName, colRolled, colHotRolled};
    // Binds the table's owner, the holder, because code, name and flags are read there and not
    // from the table.
    Bind(pRoot, pTable ? pTable->GetOwner() : nullptr, kHolderFields);
}

CQvDataSource* CStlProfilGruppeInfo::SetRootSource(CQvDataSource* pSource)
{
    CProLibProfilKjoringRec* pTables = RootOf(pSource);
    if (!pTables)
        return nullptr;
    // A starting table for the form's fields until a node is selected; if the search with group -1
    // finds none, table number 0 is tried.
    if (CProLibProfilTabell* pFirst = pTables->GetFirstTableOfGroup(-1))
        SetTable(pSource, pFirst);
    else
        SetTableByNumber(pSource, 0);
    return pSource;
}
