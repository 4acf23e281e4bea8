/*
 * Registers the record class with MFC for versionable archiving, schema 510.
 */
#include "statics/results/OpplLKreftRec.h"

IMPLEMENT_SERIAL(COpplLKreftRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
