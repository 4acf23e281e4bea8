#pragma once
// CStalStavPlakneView: the web's plate buckling of every member for a
// combination; the flange-induced check shows "****" (not checked), "OK"
// or "Ikke OK".

#include "programs/kelvra/model/results/StalStavPlakneInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

class CStalStavPlakneView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavPlakneView)
public:
    static const SKBForm kForm;

    CStalStavPlakneView();

private:
    CStalStavPlakneInfo m_info;
};
