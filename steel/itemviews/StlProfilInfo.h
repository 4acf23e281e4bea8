#pragma once
// The grid infos of the steel shapes: each binds one profile of its shape
// with the columns in the shape's fixed order (the order of the profile's
// clipboard row), and finds its shape's default profile in a table
// document: the first profile of its default group, else the first of its
// default table.

#include "steel/itemviews/ProLibProfilInfo.h"

#include <span>

class CStlProfilInfo : public CProLibProfilInfo {
public:
    static constexpr int kNoGroup = -1;

    // The first binding takes the root source and creates the columns;
    // later bindings only show another profile.
    void SetProfil(CQvDataSource* pRoot, CProLibProfil* pProfil) override;
    CQvDataSource* SetRootSource(CQvDataSource* pRoot) override;

    // The field each column shows, in column order.
    std::span<const int> GetColumnFields() const { return m_columnFields; }

protected:
    CStlProfilInfo(std::span<const int> columnFields, int nDefaultGroup, int nDefaultTable)
        : m_columnFields(columnFields), m_nDefaultGroup(nDefaultGroup), m_nDefaultTable(nDefaultTable)
    {
    }

private:
    std::span<const int> m_columnFields;
    int m_nDefaultGroup;
    int m_nDefaultTable;
};

#define QV_STL_PROFIL_INFO(Name, Base)                                                                       \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        Name();                                                                                              \
                                                                                                             \
    protected:                                                                                               \
        using Base::Base;                                                                                    \
    };

QV_STL_PROFIL_INFO(CStlProfilInfo_HATT, CStlProfilInfo)
QV_STL_PROFIL_INFO(CStlProfilInfo_GEN, CStlProfilInfo)
QV_STL_PROFIL_INFO(CStlProfilInfo_HUP, CStlProfilInfo)
QV_STL_PROFIL_INFO(CStlProfilInfo_I, CStlProfilInfo)
QV_STL_PROFIL_INFO(CStlProfilInfo_Usymm_I, CStlProfilInfo_I)
QV_STL_PROFIL_INFO(CStlProfilInfo_L, CStlProfilInfo)
QV_STL_PROFIL_INFO(CStlProfilInfo_Ror, CStlProfilInfo)
QV_STL_PROFIL_INFO(CStlProfilInfo_T, CStlProfilInfo)
QV_STL_PROFIL_INFO(CStlProfilInfo_U, CStlProfilInfo)
QV_STL_PROFIL_INFO(CStlProfilInfo_DobbL, CStlProfilInfo)

#undef QV_STL_PROFIL_INFO
