#pragma once
// CAppAdmKStalTverr: the strategy of a cross-section point of a steel
// run's beam: its capacity records and its statics object are the steel
// ones; its other lists are those of a beam's cross-section point.

#include "statics/beam/spans/AppAdmKBTverr.h"

class CAppAdmKStalTverr : public CAppAdmKBTverr {
    DECLARE_DYNCREATE(CAppAdmKStalTverr)
public:
    static constexpr int kCapacityListId = 135;

    CQvRecord* CreateChildRecord(int nListId, int nKindValue) override;
};
