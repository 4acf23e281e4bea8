#pragma once
// CStalStavVippView: lateral-torsional buckling of every member for a
// combination.

#include "programs/kelvra/model/results/StalStavVippInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

#include <vector>

class CStalStavVippView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavVippView)
public:
    static const SKBForm kForm;

    CStalStavVippView();

private:
    static constexpr int kHelpContextId = 131099;
    // The relative slenderness is the wider column.
    static constexpr long kWideColumn = 4;
    static const std::vector<SKBGridColumn> kColumns;

    CStalStavVippInfo m_info;
};
