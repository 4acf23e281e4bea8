/*
 * Adds just the table m_info to CStanalResultView; the constructor hands it to the base class,
 * which does the showing.
 */
#pragma once
// CTVippStalAnalSnittView: lateral-torsional buckling, one row per set.

#include "programs/pelsto/model/results/TVippStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTVippStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTVippStalAnalSnittView)
public:
    CTVippStalAnalSnittView();

private:
    CTVippStalAnalSnittInfo m_info;
};
