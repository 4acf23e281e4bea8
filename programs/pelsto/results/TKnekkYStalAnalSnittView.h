#pragma once
// CTKnekkYStalAnalSnittView: flexural buckling about the strong axis, one row
// per set; the buckling curve shows its name.

#include "programs/pelsto/model/results/TKnekkYStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTKnekkYStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTKnekkYStalAnalSnittView)
public:
    CTKnekkYStalAnalSnittView();

private:
    CTKnekkYStalAnalSnittInfo m_info;
};
