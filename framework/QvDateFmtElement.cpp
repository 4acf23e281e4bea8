/*
 * Implements the run-time class of CQvDateFmtElement, with CObject as its base.
 */
#include "framework/QvDateFmtElement.h"

IMPLEMENT_DYNAMIC(CQvDateFmtElement, CObject)
