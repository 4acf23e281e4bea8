/*
 * Registers the record class with MFC for versionable archiving, schema 510.
 */
#include "statics/results/KnutExtForskyRec.h"

IMPLEMENT_SERIAL(CKnutExtForskyRec, CKnutKForskyRec, VERSIONABLE_SCHEMA | 510)
