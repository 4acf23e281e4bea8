/*
 * Ties the extreme record to CKnutKForskyRec in MFC's runtime class chain.
 */
#include "statics/model/results/KnutExtForskyRec.h"

IMPLEMENT_SERIAL(CKnutExtForskyRec, CKnutKForskyRec, VERSIONABLE_SCHEMA | 510)
