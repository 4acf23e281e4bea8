/*
 * Ties the extreme support forces to COpplKKreftRec in MFC's class chain.
 */
#include "statics/model/results/OpplExtKreftRec.h"

IMPLEMENT_SERIAL(COpplExtKreftRec, COpplKKreftRec, VERSIONABLE_SCHEMA | 510)
