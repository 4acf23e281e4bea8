/*
 * Binds a steel profile to the columns of a grid. SetRootSource picks a default profile from the
 * table document and hands it on for binding; SetProfil sets the root source and creates the
 * columns the first time, and afterwards only swaps the main source. The constructors at the end
 * give each shape its column order, default group and default table.
 */
#include "steel/itemviews/StlProfilInfo.h"

#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"

#include <array>
#include <numeric>


void CStlProfilInfo::SetProfil(CQvDataSource* pRoot, CProLibProfil* pProfil)
{
    if (!pProfil)
        return;
    const bool bFirst = GetColumnCount() == 0;
    // The qualified call skips this class's own SetRootSource, which would look up a default
    // profile and come back here while there are still no columns.
    if (bFirst)
        CQvSpreadInfo::SetRootSource(pRoot);
    SetMainSource(pProfil);
    if (bFirst)
        for (int nColumn = 0; nColumn < int(m_columnFields.size()); ++nColumn)
            SetColumn(nColumn, m_columnFields[nColumn]);
}

CQvDataSource* CStlProfilInfo::SetRootSource(CQvDataSource* pRoot)
{
    const CProLibProfilKjoringRec* pTables = CProLibProfilKjoringRec::AsProLibProfilKjoringRec(pRoot);
    // A root of another class, a shape with kNoGroup and a group that yields no profile all fall
    // back to the default table.
    CProLibProfil* pFirst =
        pTables && m_nDefaultGroup != kNoGroup ? pTables->GetFirstProfilOfGroup(m_nDefaultGroup) : nullptr;
    if (pFirst)
        SetProfil(pRoot, pFirst);
    else
        SetProfilOfTable(pRoot, m_nDefaultTable, 0);
    return pRoot;
}

namespace {

// Column c shows field c.
template <int N>
constexpr std::array<int, N> Identity()
{
    std::array<int, N> fields{};
    for (int c = 0; c < N; ++c)
        fields[c] = c;
    return fields;
}

constexpr auto kFieldsHATT = Identity<25>();
// The position in a list is the column and the value its field: here column 3 shows field 4 and
// column 7 shows field 3.
constexpr int kFieldsGEN[] = {0, 1, 2, 4, 5, 6, 7, 3, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kFieldsHUP[] = {0, 1, 2, 3, 4, 17, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 13, 18};
constexpr auto kFieldsI = Identity<20>();
constexpr auto kFieldsUsymmI = Identity<25>();
constexpr int kFieldsL[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                            16, 31, 17, 18, 19, 20, 25, 26, 23, 24, 27, 28, 29, 30, 21, 22};
constexpr int kFieldsRor[] = {0, 1, 2, 3, 4, 13, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kFieldsT[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 20, 19, 14, 17, 18, 15, 16};
constexpr int kFieldsU[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 21, 19, 20};
// Not a full permutation: the 24 columns leave out fields such as 15, 16 and 18, so a search for
// their column must expect none.
constexpr int kFieldsDobbL[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 31, 17, 25, 26, 23, 24, 21, 22, 32};

} // namespace

// The base keeps only a span of the list, so a list passed here must have static storage.
#define QV_STL_PROFIL_INFO_IMPL(Name, Base, fields, group, table) \
    Name::Name() : Base(fields, group, table) {}

QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_HATT, CStlProfilInfo, kFieldsHATT, 6, 19)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_GEN, CStlProfilInfo, kFieldsGEN, 7, 20)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_HUP, CStlProfilInfo, kFieldsHUP, 2, 7)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_I, CStlProfilInfo, kFieldsI, 0, 0)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_Usymm_I, CStlProfilInfo_I, kFieldsUsymmI, kNoGroup, 17)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_L, CStlProfilInfo, kFieldsL, 4, 13)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_Ror, CStlProfilInfo, kFieldsRor, 1, 5)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_T, CStlProfilInfo, kFieldsT, 5, 15)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_U, CStlProfilInfo, kFieldsU, 3, 9)
QV_STL_PROFIL_INFO_IMPL(CStlProfilInfo_DobbL, CStlProfilInfo, kFieldsDobbL, kNoGroup, 18)
