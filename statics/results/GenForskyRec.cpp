/*
 * Registers the record class with MFC for versionable archiving, schema 510.
 */
#include "statics/results/GenForskyRec.h"

IMPLEMENT_SERIAL(CGenForskyRec, CQvResultRec, VERSIONABLE_SCHEMA | 510)
