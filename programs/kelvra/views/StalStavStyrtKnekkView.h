#pragma once
// CStalStavStyrtKnekkView: flexural buckling about the horizontal axis (braced
// buckling) of every member for a combination.

#include "programs/kelvra/model/results/StalStavStyrtKnekkInfo.h"
#include "programs/kelvra/views/StalStavTableView.h"

class CStalStavStyrtKnekkView : public CStalStavTableView {
    DECLARE_DYNCREATE(CStalStavStyrtKnekkView)
public:
    static const SKBForm kForm;

    CStalStavStyrtKnekkView();

private:
    CStalStavStyrtKnekkInfo m_info;
};
