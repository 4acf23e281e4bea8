#pragma once
// CStalStavPlakneInfo: the web's plate buckling of every member of a steel
// run for a combination: the flange-induced check by its key (0 not
// checked, 1 OK, 2 not OK) and the shear buckling.

#include "programs/kelvra/model/results/StalStavTableInfo.h"

class CStalStavPlakneInfo : public CStalStavTableInfo {
public:
    static std::span<const SStalResultColumn> Table();
    std::span<const SStalResultColumn> Columns() const override { return Table(); }
};
