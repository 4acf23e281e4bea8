/*
 * Stores the sheet before calling the virtual Load, so an override can already use GetSheet.
 */
#include "framework/dialogs/QvPropertyInfo.h"

IMPLEMENT_DYNCREATE(CQvPropertyInfo, CObject)

int CQvPropertyInfo::Attach(CQvPropertySheet* pSheet, int nMode)
{
    m_pSheet = pSheet;
    return nMode ? Load() : 0;
}
