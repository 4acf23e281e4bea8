#pragma once
// CStalStavPlakneView: the web's plate buckling of every member for a
// combination; the flange-induced check shows "****" (not checked), "OK"
// or "Ikke OK".

#include "programs/kelvra/model/results/StalStavPlakneInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

#include <vector>

class CStalStavPlakneView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavPlakneView)
public:
    static const SKBForm kForm;

    CStalStavPlakneView();

private:
    static constexpr int kHelpContextId = 131102;
    // The slenderness of the web is the wider column.
    static constexpr long kWideColumn = 4;
    static const std::vector<SKBGridColumn> kColumns;

    CStalStavPlakneInfo m_info;
};
