#pragma once
// CTKnekkZStalAnalSnittView: flexural buckling about the weak axis, one row per
// set; the buckling curve shows its name.

#include "programs/pelsto/model/results/TKnekkZStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTKnekkZStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTKnekkZStalAnalSnittView)
public:
    CTKnekkZStalAnalSnittView();

private:
    CTKnekkZStalAnalSnittInfo m_info;
};
