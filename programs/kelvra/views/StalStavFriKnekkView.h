#pragma once
// CStalStavFriKnekkView: flexural buckling about the vertical axis (free
// buckling) of every member for a combination.

#include "programs/kelvra/model/results/StalStavFriKnekkInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

class CStalStavFriKnekkView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavFriKnekkView)
public:
    static const SKBForm kForm;

    CStalStavFriKnekkView();

private:
    CStalStavFriKnekkInfo m_info;
};
