#include "framework/binding/QvDataDestination.h"

IMPLEMENT_DYNAMIC(CQvDataDestination, CObject)
