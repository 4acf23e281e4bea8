#pragma once
// CTKpsStalAnalSnittView: the check of combined buckling and bending, one row
// per set.

#include "programs/pelsto/model/results/TKpsStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTKpsStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTKpsStalAnalSnittView)
public:
    CTKpsStalAnalSnittView();

private:
    CTKpsStalAnalSnittInfo m_info;
};
