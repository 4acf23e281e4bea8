#pragma once
// CStlProfilListInfo: the binding of a table's list view to one table: one
// row per profile in table order, each column one profile field. The first
// binding fixes the root and the columns; later ones only change the table.
// Each shape has its columns and its default table (the first table of its
// group, else the table of its default number; the monosymmetric I and the
// double angles look for their own table first). The named per-shape
// bindings are the shape's definition under the shape's class name.
//
// CStlProfilGruppeInfo: the binding of a table holder's own fields (number,
// code, name, rolled, hot-rolled), shown above the list.

#include "framework/binding/QvSpreadInfo.h"

#include <vector>

class CProLibProfilTabell;

// What both bindings share: the first binding fixes the root and the
// columns (each a field of the main source), later ones only the main
// source; a table is also found by its number.
class CStlProfilTableInfo : public CQvSpreadInfo {
public:
    // Nothing without a table.
    virtual void SetTable(CQvDataSource* pRoot, CProLibProfilTabell* pTable) = 0;
    void SetTableByNumber(CQvDataSource* pRoot, int nNumber);

protected:
    void Bind(CQvDataSource* pRoot, CQvDataSource* pMain, const std::vector<int>& fields);
};

class CStlProfilListInfo : public CStlProfilTableInfo {
public:
    struct SDefinition {
        std::vector<int> fields; // column n shows field fields[n]
        int nGroup;              // the default table: the first of the group,
        int nTable;              // else the table of the number
        bool bOwnTableFirst;     // the table of the number before the group's
    };

    explicit CStlProfilListInfo(const SDefinition& definition) : m_definition(definition) {}

    void SetTable(CQvDataSource* pRoot, CProLibProfilTabell* pTable) override;
    // The default table of the shape; nothing bound when the document has
    // none.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;

private:
    const SDefinition& m_definition;
};

class CStlProfilGruppeInfo : public CStlProfilTableInfo {
public:
    enum : int { colNumber = 0, colCode = 1, colName = 2, colRolled = 3, colHotRolled = 4 };

    // The table's holder.
    void SetTable(CQvDataSource* pRoot, CProLibProfilTabell* pTable) override;
    // The document's first table, else its table number 0.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};

#define QV_STL_PROFIL_LIST_INFOS(X) X(HATT) X(GEN) X(HUP) X(I) X(Usymm_I) X(L) X(Ror) X(T) X(U) X(DobbL)

#define QV_STL_PROFIL_LIST_INFO(shape)                                                                 \
    class CStlProfilListInfo_##shape : public CStlProfilListInfo {                                      \
    public:                                                                                            \
        static const SDefinition kDefinition;                                                          \
        CStlProfilListInfo_##shape() : CStlProfilListInfo(kDefinition) {}                              \
    };

QV_STL_PROFIL_LIST_INFOS(QV_STL_PROFIL_LIST_INFO)

#undef QV_STL_PROFIL_LIST_INFO
