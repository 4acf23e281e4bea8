/*
 * Supplies the runtime class data behind CQvDateFmtElement's DECLARE_DYNAMIC.
 */
#include "framework/settings/QvDateFmtElement.h"

IMPLEMENT_DYNAMIC(CQvDateFmtElement, CObject)
