#pragma once
// CStalStavStyrtKnekkInfo: flexural buckling about the horizontal axis
// (braced buckling) of every member of a steel run for a combination.

#include "programs/kelvra/model/results/StalStavTableInfo.h"

class CStalStavStyrtKnekkInfo : public CStalStavTableInfo {
public:
    static std::span<const SStalResultColumn> Table();
    std::span<const SStalResultColumn> Columns() const override { return Table(); }
};
