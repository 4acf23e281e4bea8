/*
 * Registers the statics object of a cross-section point for serialization.
 */
#include "statics/model/StatikkTverr.h"

IMPLEMENT_SERIAL(CStatikkTverr, CStatikkObject, VERSIONABLE_SCHEMA | 510)
