#pragma once
// CStalStavFriKnekkView: flexural buckling about the vertical axis (free
// buckling) of every member for a combination.

#include "programs/kelvra/model/results/StalStavFriKnekkInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

#include <vector>

class CStalStavFriKnekkView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavFriKnekkView)
public:
    static const SKBForm kForm;

    CStalStavFriKnekkView();

private:
    static constexpr int kHelpContextId = 131099;
    // The slenderness about the axis is the wider column.
    static constexpr long kWideColumn = 4;
    static const std::vector<SKBGridColumn> kColumns;

    CStalStavFriKnekkInfo m_info;
};
