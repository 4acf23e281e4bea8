#pragma once
// CStalStavFriKnekkInfo: flexural buckling about the vertical axis (free
// buckling) of every member of a steel run for a combination.

#include "programs/kelvra/model/results/StalStavTableInfo.h"

class CStalStavFriKnekkInfo : public CStalStavTableInfo {
public:
    static std::span<const SStalResultColumn> Table();
    std::span<const SStalResultColumn> Columns() const override { return Table(); }
};
