#pragma once
// CStalStavStyrtKnekkView: flexural buckling about the horizontal axis (braced
// buckling) of every member for a combination.

#include "programs/kelvra/model/results/StalStavStyrtKnekkInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

#include <vector>

class CStalStavStyrtKnekkView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavStyrtKnekkView)
public:
    static const SKBForm kForm;

    CStalStavStyrtKnekkView();

private:
    static constexpr int kHelpContextId = 131099;
    // The slenderness about the axis is the wider column.
    static constexpr long kWideColumn = 4;
    static const std::vector<SKBGridColumn> kColumns;

    CStalStavStyrtKnekkInfo m_info;
};
