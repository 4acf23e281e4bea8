#pragma once
// CStaBjeBerInfo: the binding of a run's calculation settings to the
// controls of the calculation-options dialog: one row, the first record of
// list 1211, with columns 0 to 4 on the settings' fields 0 to 4. Dunmar's
// settings bind only the statics (column 0) and the displacements (column
// 2, its field 1).

#include "framework/binding/QvSpreadInfo.h"

class CStaBjeBerInfo : public CQvSpreadInfo {
public:
    static constexpr int kColumnCount = 5;

    // Binds the settings of the run, if it has them.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
