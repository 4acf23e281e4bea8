/*
 * Gives CQvMinMaxData its runtime class; the limits are worked out in the header.
 */
#include "framework/forms/QvMinMaxData.h"

IMPLEMENT_DYNAMIC(CQvMinMaxData, CObject)
