#pragma once
// CNodeListControlGeom: the list of the cross-section geometries: the
// name 30 wide and the geometry's type 12 wide, both shown only.

#include "framework/grid/NodeListControlStatic.h"

class CNodeListControlGeom : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CNodeListControlGeom)
public:
    enum : int { colName = 1, colType = 2, colCount = 2 };
    static constexpr double kNameWidth = 30.0;
    static constexpr double kTypeWidth = 12.0;

    void InitGrid() override;
};
