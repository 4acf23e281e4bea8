/*
 * Implements the run-time class of CQvDataDestination, with CObject as its base.
 */
#include "framework/QvDataDestination.h"

IMPLEMENT_DYNAMIC(CQvDataDestination, CObject)
