#pragma once
// CTSpeStalAnalSnittView: the section check, one row per set, in narrow
// columns; the governing combination of forces is printed only.

#include "programs/pelsto/model/results/TSpeStalAnalSnittInfo.h"
#include "programs/pelsto/results/StanalResultView.h"

class CTSpeStalAnalSnittView : public CStanalResultView {
    DECLARE_DYNCREATE(CTSpeStalAnalSnittView)
public:
    CTSpeStalAnalSnittView();

private:
    CTSpeStalAnalSnittInfo m_info;
};
