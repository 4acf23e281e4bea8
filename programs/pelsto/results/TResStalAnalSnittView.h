#pragma once
// CTResStalAnalSnittView: the summary of the results, one row per set of
// section forces; the stress utilisation column is a little wider.

#include "programs/pelsto/model/results/TResStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTResStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTResStalAnalSnittView)
public:
    CTResStalAnalSnittView();

private:
    CTResStalAnalSnittInfo m_info;
};
