/*
 * Answers the two hooks that need the owner's full type; without an owner, no view and no root
 * record.
 */
#include "statics/model/AppAdministrator.h"

#include "statics/model/QvElemData.h"

IMPLEMENT_DYNCREATE(CAppAdministrator, CObject)

BOOL CAppAdministrator::IsViewAvailable(CQvElemData* pOwner, CQvChangeView* pView)
{
    return pOwner ? pOwner->HasViewData() : FALSE;
}

CQvRecord* CAppAdministrator::GetRootRecord() const
{
    return m_pOwner ? m_pOwner->GetRootRecord() : nullptr;
}
