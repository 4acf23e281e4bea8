#pragma once
// CTPlakneStalAnalSnittView: plate buckling of the web, one row per set; the
// flange-induced check shows OK or Ikke OK.

#include "programs/pelsto/model/results/TPlakneStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTPlakneStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTPlakneStalAnalSnittView)
public:
    CTPlakneStalAnalSnittView();

private:
    CTPlakneStalAnalSnittInfo m_info;
};
