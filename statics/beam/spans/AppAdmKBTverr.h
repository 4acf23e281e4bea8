#pragma once
// CAppAdmKBTverr: the strategy of a cross-section point of a
// continuous-beam span: its result lists and its statics object.

#include "statics/model/AppAdministrator.h"

class CAppAdmKBTverr : public CAppAdministrator {
    DECLARE_DYNCREATE(CAppAdmKBTverr)
public:
    void OnAttach(CQvElemData* pOwner, BOOL bRestored) override;
    CQvRecord* CreateChildRecord(int nListId, int nKindValue) override;
    CQvRecordList* CreateChildList(int nListId) override;
};
