#pragma once
// CStalProfilKoder: the two fixed code lists of the steel profile tables.
// A group code path ("/STL/I") gives the group's number and name, a table
// code path ("/STL/I/HEA") the table's; the number is the index in the
// list, -1 for a path the list does not know. A code is an origin prefix
// ("//STD/NOR") followed by such a path.

#include "platform/core/String.h"

class CStalProfilKoder {
public:
    static constexpr int kGroupCount = 8;
    // Table numbers 0-20 have codes; 21 is the kind of a user's own table.
    static constexpr int kTableCount = 21;
    static constexpr int kOwnTableKind = 21;
    enum : int {
        groupI = 0, groupTube = 1, groupHollow = 2, groupChannel = 3, groupAngle = 4, groupTee = 5,
        groupHat = 6, groupGeneral = 7
    };
    enum : int {
        tableHEA = 0, tableINP = 3, tableTube = 5, tableHotHollow = 6, tableColdHollow = 7,
        tableColdHollowUnequal = 8, tableUNP = 9, tableEqualAngle = 13, tableTee = 15, tableMonoI = 17,
        tableDoubleAngle = 18, tableHat = 19, tableGeneral = 20
    };

    static const char* GroupCode(int nGroup);
    static const char* GroupName(int nGroup);
    static const char* TableCode(int nTable);
    static const char* TableName(int nTable);
    static const char* UnknownName() { return "Ukjent profiltabell"; }
    static const char* WeldedName() { return "Oppsveiste profiler"; }
    // The table part of a numbered own table.
    static const char* OwnTablePart() { return "/OPS%i"; }

    // The origin prefix at the start of a code (empty when there is none)
    // and the path after it.
    static CString SplitPrefix(const CString& strCode, CString& rPath);
    // The first group whose path is the code's path, exactly; -1 for none.
    static int GroupNumberOf(const CString& strCode);
    // The first table whose path is the code's path; -1 for none. Tables
    // that share a path give the lower number.
    static int TableNumberOf(const CString& strCode);
    // The name of the table of a code: the table's own, or for an unknown
    // path "Oppsveiste profiler" under the own-table prefix, else
    // "Ukjent profiltabell".
    static CString TableNameOf(const CString& strCode);

    // The kind of model geometry record that fits a profile of the table
    // and group.
    static int GeomKind(int nTable, int nGroup);
    // Images of the table tree (the selected image of each kind; the one
    // before it shows a node without data, the one before that a node with
    // data): the root of a table 2, groups 9g + 5, tables 9g + 8, profiles
    // 9g + 11; 77 for an unknown group.
    enum : int { imageRoot = 2, imageGroup = 5, imageTable = 8, imageProfil = 11 };
    static int Image(int nGroup, int nLevel) { return nGroup < 0 ? 77 : 9 * nGroup + nLevel; }
};
