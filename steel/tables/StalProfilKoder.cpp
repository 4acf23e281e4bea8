/*
 * Translates between codes, numbers and names of steel table groups and tables. A lookup by code
 * first cuts off the origin prefix and then compares the remaining path with one of two fixed
 * lists, where the position is the number. Lookups by number index the same lists and answer with
 * an empty code or the unknown name outside them. GeomKind builds on these numbers to choose the
 * model geometry.
 */
#include "steel/tables/StalProfilKoder.h"

#include "steel/tables/ProLibProfilKjoringRec.h"

namespace {

struct SEntry {
    const char* pszCode;
    const char* pszName;
};

// The rows must stand in the order of the group constants: row 3 is "/STL/U" and groupChannel is
// 3. The numbers are also stored in group records and used to compute tree images, so a row put in
// between would shift them all.
constexpr SEntry kGroups[CStalProfilKoder::kGroupCount] = {
    {"/STL/I", "Profiler med I-tverrsnitt"},
    {"/STL/CH", "Profiler med sirkulært rørtverrsnitt"},
    {"/STL/RH", "Profiler med firkant-tverrsnitt"},
    {"/STL/U", "Profiler med U-tverrsnittt"},
    {"/STL/L", "Profiler med L-tverrnsitt"},
    {"/STL/T", "Profiler med T-tverrsnitt"},
    {"/STL/HATT", "Profiler med hatte-tverrsnitt"},
    {"/STL/GEN", "Generelle profiler"},
};

// Rows 7 and 8 share one path, as do rows 15 and 16. A search by path therefore never answers 8 or
// 16; these numbers have to come from elsewhere.
constexpr SEntry kTables[CStalProfilKoder::kTableCount] = {
    {"/STL/I/HEA", "HEA-profiler"},
    {"/STL/I/HEB", "HEB-profiler"},
    {"/STL/I/HEM", "HEM-profiler"},
    {"/STL/I/INP", "INP-profiler"},
    {"/STL/I/IPE", "IPE-profiler"},
    {"/STL/CH/PIPE", "Sirkulære rør-profiler"},
    {"/STL/RH/VKR", "Varmvalsede firkantrør"},
    {"/STL/RH/KKR", "Kaldvalsede liksidige firkantrør"},
    {"/STL/RH/KKR", "Kaldvalsede uliksidige firkantrør"},
    {"/STL/U/UNP", "UNP-profiler"},
    {"/STL/U/PFC", "PFC-profiler"},
    {"/STL/U/UAP", "UAP-profiler"},
    {"/STL/U/UPE", "UPE-profiler"},
    {"/STL/L/LEQ", "Liksidige L-profiler"},
    {"/STL/L/LNEQ", "Uliksidige L-profiler"},
    {"/STL/T/T", "Liksidige T-profiler"},
    {"/STL/T/T", "Uliksidige T-profiler"},
    {"/STL/I/USYM", "Enkeltsymmetriske I-profiler"},
    {"/STL/L/DOBB", "Dobble L-profiler"},
    {"/STL/HATT/HATT", "Hatte-profiler"},
    {"/STL/GEN/GEN", "Generelle profildata"},
};

// Geometry kinds of the model: I, tube, hollow, channel, angle, tee, hat,
// general; 12 for a profile of no known group.
constexpr int kGeomI = 13;
constexpr int kGeomUnknown = 12;

// The list's size is deduced from the array, so one search serves both lists. The whole path has
// to match: "/STL/I/HEA" is not found among the groups, although it starts with "/STL/I".
template <int N>
int IndexOfPath(const SEntry (&entries)[N], const CString& strCode)
{
    CString strPath;
    CStalProfilKoder::SplitPrefix(strCode, strPath);
    for (int i = 0; i < N; ++i)
        if (strPath == entries[i].pszCode)
            return i;
    return -1;
}

} // namespace

const char* CStalProfilKoder::GroupCode(int nGroup)
{
    return nGroup >= 0 && nGroup < kGroupCount ? kGroups[nGroup].pszCode : "";
}

const char* CStalProfilKoder::GroupName(int nGroup)
{
    return nGroup >= 0 && nGroup < kGroupCount ? kGroups[nGroup].pszName : UnknownName();
}

const char* CStalProfilKoder::TableCode(int nTable)
{
    // The kind of an own table, 21, is just past the end and so has no code here.
    return nTable >= 0 && nTable < kTableCount ? kTables[nTable].pszCode : "";
}

const char* CStalProfilKoder::TableName(int nTable)
{
    return nTable >= 0 && nTable < kTableCount ? kTables[nTable].pszName : UnknownName();
}

// "//STD/NOR/STL/I/HEA" splits into "//STD/NOR" and "/STL/I/HEA". A code without a known prefix is
// handed back whole as the path. The loop relies on the origin numbers being consecutive from
// originStandard to originEdited.
CString CStalProfilKoder::SplitPrefix(const CString& strCode, CString& rPath)
{
    for (int nOrigin = CProLibProfilKjoringRec::originStandard; nOrigin <= CProLibProfilKjoringRec::originEdited;
         ++nOrigin) {
        const CString strPrefix = CProLibProfilKjoringRec::OriginPrefix(nOrigin);
        if (strCode.Left(strPrefix.GetLength()) == strPrefix) {
            rPath = strCode.Mid(strPrefix.GetLength());
            return strPrefix;
        }
    }
    rPath = strCode;
    return CString();
}

int CStalProfilKoder::GroupNumberOf(const CString& strCode)
{
    return IndexOfPath(kGroups, strCode);
}

int CStalProfilKoder::TableNumberOf(const CString& strCode)
{
    return IndexOfPath(kTables, strCode);
}

CString CStalProfilKoder::TableNameOf(const CString& strCode)
{
    const int nTable = TableNumberOf(strCode);
    if (nTable >= 0)
        return TableName(nTable);
    // Own tables such as "/STL/I/OPS2" are in no list, so the prefix alone decides their name.
    CString strPath;
    const CString strPrefix = SplitPrefix(strCode, strPath);
    return strPrefix == CProLibProfilKjoringRec::OriginPrefix(CProLibProfilKjoringRec::originWelded) ? WeldedName()
                                                                                                      : UnknownName();
}

// A listed table decides by itself and nGroup is ignored: table 12 gives 13 + 3 = 16. Other
// numbers, such as 21 for an own table, fall back on the group: group 3 gives 16 too, and a
// negative group gives 12.
int CStalProfilKoder::GeomKind(int nTable, int nGroup)
{
    switch (nTable) {
    case 0: case 1: case 2: case 3: case 4: case tableMonoI:
        return kGeomI + groupI;
    case tableTube:
        return kGeomI + groupTube;
    case tableHotHollow: case tableColdHollow: case tableColdHollowUnequal:
        return kGeomI + groupHollow;
    case 9: case 10: case 11: case 12:
        return kGeomI + groupChannel;
    case 13: case 14: case tableDoubleAngle:
        return kGeomI + groupAngle;
    case 15: case 16:
        return kGeomI + groupTee;
    case tableHat:
        return kGeomI + groupHat;
    case tableGeneral:
        return kGeomI + groupGeneral;
    default:
        return nGroup < 0 ? kGeomUnknown : nGroup + kGeomI;
    }
}
