#pragma once
// CAppAdmStanalTverr: the record factory of the member's section in a
// cross-section run: its list 135 holds the sets of section forces.

#include "statics/model/AppAdministrator.h"

class CAppAdmStanalTverr : public CAppAdministrator {
    DECLARE_DYNCREATE(CAppAdmStanalTverr)
public:
    CQvRecord* CreateChildRecord(int nListId, int nKindValue) override;
};
