/*
 * Registers the neutral statics base class for serialization, with versionable schema 510.
 */
#include "statics/model/StatikkObject.h"

IMPLEMENT_SERIAL(CStatikkObject, CQvRecord, VERSIONABLE_SCHEMA | 510)
