#pragma once
// CStalStavVippView: lateral-torsional buckling of every member for a
// combination.

#include "programs/kelvra/model/results/StalStavVippInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

class CStalStavVippView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavVippView)
public:
    static const SKBForm kForm;

    CStalStavVippView();

private:
    CStalStavVippInfo m_info;
};
