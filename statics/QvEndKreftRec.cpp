/*
 * Makes CQvEndKreftRec creatable by name from an archive, with versionable schema 510.
 */
#include "statics/QvEndKreftRec.h"

IMPLEMENT_SERIAL(CQvEndKreftRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
